#pragma once

// Where new shots land: the names a camera gives its files are outside input, so only a plain
// file name is ever joined to the download folder, and a file is created only when it is new.

#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// The camera's file name reduced to its last path component; "IMG_<handle>.JPG" when nothing
// safe is left (empty, ".", "..", a leading dot, NUL or another control character).
std::string safeShotName(std::string_view cameraName, std::uint32_t handle);

// Writes the bytes to a file created exclusively in the folder (made when missing): the name
// itself, else "<stem>_1.<ext>", "<stem>_2.<ext>", … The file is synced to disk before the path
// is returned; a partly written one is removed.
Result<std::filesystem::path> saveUniqueFile(const std::filesystem::path& folder, const std::string& name,
                                             std::span<const std::uint8_t> bytes);

// A large download written straight to disk: a hidden temporary file in the download folder,
// removed unless it is committed under its final name.
class SpoolFile {
public:
    static Result<SpoolFile> create(const std::filesystem::path& folder);
    SpoolFile(SpoolFile&& other) noexcept;
    SpoolFile& operator=(SpoolFile&&) = delete;
    ~SpoolFile();

    bool write(std::span<const std::uint8_t> chunk);
    std::uint64_t size() const { return m_size; }
    // Syncs the file to disk and gives it its unique name in the folder (the rules of saveUniqueFile).
    Result<std::filesystem::path> commit(const std::string& name);

private:
    SpoolFile(int fd, std::filesystem::path path) : m_fd(fd), m_path(std::move(path)) {}
    int m_fd = -1;
    std::filesystem::path m_path;  // empty once committed or moved from
    std::uint64_t m_size = 0;
};

// The download folder while no project is active: private to the user (mode 0700), inside the
// app's cache folder, never the shared temporary folder.
std::filesystem::path privateDownloadFolder();

}  // namespace velmora
