#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace velmora {

// A file opened for reading, its descriptor closed when this goes; fd() is negative when it could
// not be opened. Not inherited by started programs.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) : m_fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace velmora
