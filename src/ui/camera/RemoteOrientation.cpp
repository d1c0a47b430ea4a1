/*
 * Keeps one table that ties each orientation to its stored text and its translatable title, and
 * answers the lookups in both directions from it.
 */
#include "camera/RemoteOrientation.h"

#include "util/Localized.h"

namespace velmora::ui {
namespace {

struct Entry {
    RemoteOrientation::Kind kind;
    std::string_view raw;
    const char* title;
};

constexpr Entry kEntries[] = {
    {RemoteOrientation::Kind::Landscape, "landscape", QT_TRANSLATE_NOOP("Velmora", "Tự xoay")},
    {RemoteOrientation::Kind::Portrait, "portrait", QT_TRANSLATE_NOOP("Velmora", "Dọc")},
    {RemoteOrientation::Kind::LandscapeTopLeft, "landscapeTopLeft", QT_TRANSLATE_NOOP("Velmora", "Ngang trái")},
    {RemoteOrientation::Kind::LandscapeTopRight, "landscapeTopRight", QT_TRANSLATE_NOOP("Velmora", "Ngang phải")},
};

const Entry& entry(RemoteOrientation::Kind kind) {
    for (const auto& e : kEntries)
        if (e.kind == kind) return e;
    // Reached only by a kind outside the table, as each enumerator has a row; the first row then
    // keeps the returned reference valid.
    return kEntries[0];
}

}  // namespace

std::string_view RemoteOrientation::rawValue(Kind kind) { return entry(kind).raw; }

std::optional<RemoteOrientation::Kind> RemoteOrientation::fromRawValue(std::string_view text) {
    for (const auto& e : kEntries)
        if (e.raw == text) return e.kind;
    // Case counts too: "portrait" is found, while "Portrait" or an empty text gives none.
    return std::nullopt;
}

QString RemoteOrientation::title(Kind kind) { return QString::fromStdString(localized(entry(kind).title)); }

}  // namespace velmora::ui
