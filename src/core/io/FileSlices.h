#pragma once

#include "util/OpenFile.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace velmora {

// A file open for reading whose bytes are read in slices side by side, on the cores the calling
// thread's pool has: a read into fresh memory spends most of its time on the kernel's faulting in
// and zeroing of the pages it fills, which one thread does page after page.
class SlicedFile {
public:
    explicit SlicedFile(const std::filesystem::path& file) : m_file(file) {}

    bool valid() const { return m_file.fd() >= 0; }
    // The file's size now; 0 when it cannot be told.
    std::uint64_t size() const;
    // `into.size()` bytes from `offset` on into `into`. False when the file holds fewer bytes
    // there or a read fails; `into` is then partly written.
    bool read(std::uint64_t offset, std::span<std::uint8_t> into) const;

private:
    bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) const;
    OpenFile m_file;
};

}  // namespace velmora
