#include "service/CatalogLocation.h"

#include "util/Paths.h"

#include <QChar>
#include <QList>
#include <QString>

#include <cstdlib>

namespace velmora::catalog {
namespace {

constexpr int kOwnerLimit = 64;  // Unicode scalars

bool keptInOwner(char32_t c) {
    if (c == U'_' || c == U'-') return true;
    const auto category = QChar::category(c);
    return QChar::isLetterOrNumber(c) || category == QChar::Mark_NonSpacing ||
           category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
}

}  // namespace

std::string cleanedOwner(std::string_view owner) {
    const QString text = QString::fromUtf8(owner.data(), qsizetype(owner.size()));
    std::u32string kept;
    for (const char32_t c : text.toUcs4()) {
        if (!keptInOwner(c)) continue;
        kept.push_back(c);
        if (int(kept.size()) == kOwnerLimit) break;
    }
    return QString::fromUcs4(kept.data(), qsizetype(kept.size())).toStdString();
}

bool hasOverride() {
    const char* path = std::getenv("VELMORA_CATALOG");
    return path && *path;
}

std::filesystem::path catalogPath(const std::optional<std::string>& owner) {
    if (hasOverride()) return std::getenv("VELMORA_CATALOG");
    const auto folder = paths::appData();
    paths::ensurePrivateDirectory(folder);  // the user's photos and their records
    if (!owner) return folder / "catalog.glintcat.json";
    return folder / ("catalog-" + cleanedOwner(*owner) + ".glintcat.json");
}

}  // namespace velmora::catalog
