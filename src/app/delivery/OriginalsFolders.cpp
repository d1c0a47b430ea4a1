/*
 * Turns a title into a folder directly under a root and shortens paths for display.
 */
#include "delivery/OriginalsFolders.h"

#include "delivery/SourceIndex.h"

namespace velmora {

std::string folderComponent(std::string_view title) {
    std::string name(title);
    for (char& c : name)
        if (c == '/' || c == '\0') c = '-';
    QString trimmed = QString::fromStdString(name).trimmed();
    // Tested after trimming, so " .." becomes "Album" too.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('.'))) return "Album";
    return trimmed.toStdString();
}

std::optional<std::filesystem::path> folderUnder(const std::filesystem::path& root, std::string_view title) {
    const std::filesystem::path base = standardPath(root);
    const std::filesystem::path folder = standardPath(base / folderComponent(title));
    // Both sides are in standard form, so comparing the parent is enough to prove a direct child.
    if (folder.parent_path() != base) return std::nullopt;
    return folder;
}

QString homeShortened(const QString& path, const QString& home) {
    if (home.isEmpty() || home == QLatin1String("/")) return path;
    if (path == home) return QStringLiteral("~");
    // The closing "/" keeps a home of "/home/u" from shortening "/home/u2/x".
    const QString prefix = home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/');
    if (path.startsWith(prefix)) return QStringLiteral("~/") + path.mid(prefix.size());
    return path;
}

}  // namespace velmora
