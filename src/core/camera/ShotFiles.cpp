#include "camera/ShotFiles.h"

#include "util/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmora {
namespace {

constexpr int kMaxSuffix = 100000;  // a folder this crowded is a fault, not a naming problem

std::string candidate(const std::string& name, int counter) {
    if (counter == 0) return name;
    const auto dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
    return stem + "_" + std::to_string(counter) + extension;
}

}  // namespace

std::string safeShotName(std::string_view cameraName, std::uint32_t handle) {
    const auto slash = cameraName.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? cameraName : cameraName.substr(slash + 1);
    const bool unsafe = last.empty() || last.front() == '.' ||
                        std::any_of(last.begin(), last.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (unsafe) return "IMG_" + std::to_string(handle) + ".JPG";
    return std::string(last);
}

Result<std::filesystem::path> saveUniqueFile(const std::filesystem::path& folder, const std::string& name,
                                             std::span<const std::uint8_t> bytes) {
    paths::ensureDirectory(folder);
    for (int counter = 0; counter < kMaxSuffix; ++counter) {
        const std::filesystem::path path = folder / candidate(name, counter);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return failure(std::strerror(errno));
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) {
                const std::string reason = std::strerror(errno);
                ::close(fd);
                ::unlink(path.c_str());
                return failure(reason);
            }
            written += std::size_t(step);
        }
        if (::close(fd) != 0) {
            const std::string reason = std::strerror(errno);
            ::unlink(path.c_str());
            return failure(reason);
        }
        return path;
    }
    return failure(std::strerror(EEXIST));
}

std::filesystem::path privateDownloadFolder() {
    const std::filesystem::path folder = paths::cache() / "Tether Downloads";
    paths::ensureDirectory(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
    ::chmod(folder.c_str(), 0700);  // also when an earlier run made it with looser rights
    return folder;
}

}  // namespace velmora
