#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One safe path component from a title given by the service: "/" and NUL become "-", the
// ends are trimmed, and "", ".", ".." and names starting with a dot become "Album".
std::string folderComponent(std::string_view title);
// `root` / folderComponent(title), provided the result stays inside `root`.
std::optional<std::filesystem::path> folderUnder(const std::filesystem::path& root, std::string_view title);
// `path` with a leading `home` followed by "/" (or `home` itself) shown as "~".
QString homeShortened(const QString& path, const QString& home);

}  // namespace velmora
