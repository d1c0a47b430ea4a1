#include "util/Paths.h"

#include <QDateTime>

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace velmora::paths {
namespace {

std::filesystem::path fromQt(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace

// Folders are named explicitly rather than from the application name, so engines, tests and
// headless modes agree on them whether or not an application object exists.
std::filesystem::path appData() {
    return fromQt(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "Velmora Photo";
}

std::filesystem::path logs() {
    // Qt 6.4 has no state location; follow the XDG rule directly.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "Velmora";
    return fromQt(QDir::homePath()) / ".local" / "state" / "Velmora";
}

std::filesystem::path cache() {
    return fromQt(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) / "Velmora Photo";
}

std::filesystem::path resources() {
    if (const char* folder = std::getenv("VELMORA_RESOURCES"); folder && *folder) return folder;
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path(error) : executable.parent_path()) / "resources";
}

std::filesystem::path temporary() { return fromQt(QDir::tempPath()); }

bool ensureDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

bool ensurePrivateDirectory(const std::filesystem::path& folder) {
    if (folder.has_parent_path() && !ensureDirectory(folder.parent_path())) return false;
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    if ((info.st_mode & 07777) != 0700) ::chmod(folder.c_str(), 0700);
    return true;
}

std::filesystem::path unreadableAside(const std::filesystem::path& file) {
    const std::string stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::filesystem::path aside = file;
    aside += ".unreadable-" + stamp;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = file;
        aside += ".unreadable-" + stamp + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace velmora::paths
