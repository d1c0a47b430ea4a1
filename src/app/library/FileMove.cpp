#include "library/FileMove.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool taken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool copyThenRemove(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(from, error)) || taken(to)) return false;
    if (!fs::copy_file(from, to, fs::copy_options::none, error)) {
        if (error != std::errc::file_exists) fs::remove(to, error);  // a partial copy of ours
        return false;
    }
    if (const auto modified = fs::last_write_time(from, error); !error) fs::last_write_time(to, modified, error);
    fs::remove(from, error);
    if (!error) return true;
    fs::remove(to, error);
    return false;
}

}  // namespace

bool moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    switch (errno) {
    case EXDEV: return copyThenRemove(from, to);
    case EINVAL:
    case ENOSYS: {
        // The file system cannot refuse a replacement by itself: look first.
        if (taken(to)) return false;
        std::error_code error;
        fs::rename(from, to, error);
        return !error;
    }
    default: return false;
    }
}

}  // namespace velmora
