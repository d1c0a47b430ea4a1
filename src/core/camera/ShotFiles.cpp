#include "camera/ShotFiles.h"

#include "util/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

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

// Makes a new name in the folder last through a power cut; best effort, as some file systems
// cannot sync a folder.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string safeShotName(std::string_view cameraName, std::uint32_t handle) {
    const auto slash = cameraName.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? cameraName : cameraName.substr(slash + 1);
    const bool unsafe = last.empty() || last.front() == '.' || std::any_of(last.begin(), last.end(), [](char c) {
                            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                        });
    if (unsafe) return "IMG_" + std::to_string(handle) + ".JPG";
    return std::string(last);
}

Result<std::filesystem::path> saveUniqueFile(const std::filesystem::path& folder, const std::string& name,
                                             std::span<const std::uint8_t> bytes) {
    paths::ensureDirectory(folder);
    for (int counter = 0; counter < kMaxSuffix; ++counter) {
        const std::filesystem::path path = folder / candidate(name, counter);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
        if (::fsync(fd) != 0 || ::close(std::exchange(fd, -1)) != 0) {
            const std::string reason = std::strerror(errno);
            if (fd >= 0) ::close(fd);
            ::unlink(path.c_str());
            return failure(reason);
        }
        syncFolder(folder);
        return path;
    }
    return failure(std::strerror(EEXIST));
}

Result<SpoolFile> SpoolFile::create(const std::filesystem::path& folder) {
    paths::ensureDirectory(folder);
    std::string pattern = (folder / ".download-XXXXXX").string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return failure(std::strerror(errno));
    return SpoolFile(fd, pattern);
}

SpoolFile::SpoolFile(SpoolFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)), m_size(other.m_size) {
    other.m_path.clear();
}

SpoolFile::~SpoolFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_path.empty()) ::unlink(m_path.c_str());
}

bool SpoolFile::write(std::span<const std::uint8_t> chunk) {
    std::size_t written = 0;
    while (written < chunk.size()) {
        const ssize_t step = ::write(m_fd, chunk.data() + written, chunk.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) return false;
        written += std::size_t(step);
    }
    m_size += chunk.size();
    return true;
}

Result<std::filesystem::path> SpoolFile::commit(const std::string& name) {
    if (m_fd < 0 || m_path.empty()) return failure(std::strerror(EBADF));
    if (::fsync(m_fd) != 0) return failure(std::strerror(errno));
    if (::close(std::exchange(m_fd, -1)) != 0) return failure(std::strerror(errno));
    ::chmod(m_path.c_str(), 0644);
    const std::filesystem::path folder = m_path.parent_path();
    for (int counter = 0; counter < kMaxSuffix; ++counter) {
        const std::filesystem::path path = folder / candidate(name, counter);
        // link() never replaces an existing name, so a file already there is never lost.
        if (::link(m_path.c_str(), path.c_str()) != 0) {
            if (errno == EEXIST) continue;
            return failure(std::strerror(errno));
        }
        ::unlink(m_path.c_str());
        m_path.clear();
        syncFolder(folder);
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
