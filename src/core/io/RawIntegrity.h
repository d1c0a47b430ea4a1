#pragma once

// LibRaw that tells whether the RAW file it read was whole: a card pulled out mid-write leaves a
// file whose header is intact and whose pixel data stops halfway, which LibRaw develops with
// made-up pixels unless asked.

#include <libraw/libraw.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class CheckedLibRaw : public LibRaw {
public:
    // Quiet (data errors are noted, not printed) and within the memory budget.
    CheckedLibRaw();
    ~CheckedLibRaw() override;

    // open_file through a stream that notes every read past the file's end.
    int openChecked(const std::filesystem::path& file);
    // Why the raw data is not all there: after opening, whether the data the file's layout
    // names ends within it; after unpacking, also whether the decoder ran past the end or met
    // data it could not decode. Absent for a whole file.
    std::optional<std::string> damage() const;
    // Where the file's layout says its pixel data ends: the end of its one raw strip; none when
    // the layout does not say it reliably (no strip, or many).
    std::optional<std::uint64_t> dataEnd() const;
    bool storedUncompressed() const;

private:
    class WatchedStream;
    std::unique_ptr<WatchedStream> m_stream;
    bool m_dataError = false;
};

// Why a RAW file is damaged, as cheaply as its kind allows, for every file of an import: from its
// layout alone for compressed data in one stated strip, else by unpacking its pixel data (no
// development). Absent when whole, or when LibRaw cannot open it.
std::optional<std::string> rawDamage(const std::filesystem::path& file);

}  // namespace velmora
