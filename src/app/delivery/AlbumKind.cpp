/*
 * Writes the title of an edited-photos album and later tells the album's kind from its live flag
 * and the ending of that title.
 */
#include "delivery/AlbumKind.h"

#include "delivery/GalleryRecords.h"
#include "util/Localized.h"

#include <QString>

namespace velmora {
namespace {

constexpr const char* kEditedPhotos = QT_TRANSLATE_NOOP("Velmora", "Ảnh đã chỉnh");

// Canonical equivalence: a title typed with decomposed marks still ends with the same words.
QString composed(const std::string& text) {
    return QString::fromStdString(text).normalized(QString::NormalizationForm_C);
}

}  // namespace

std::string editedAlbumTitle(const std::string& projectName) { return projectName + " · " + localized(kEditedPhotos); }

AlbumKind albumKind(const gallery::Remote& album) {
    if (!album.live.value_or(false)) return AlbumKind::Pick;
    const QString title = composed(album.title);
    // Only the ending counts, so a live album titled just "Ảnh đã chỉnh" is Edited too. An album
    // without the flag has already left as Pick, whatever its title.
    for (const std::string& suffix : {localized(kEditedPhotos), std::string(kEditedPhotos)})
        if (title.endsWith(composed(suffix), Qt::CaseSensitive)) return AlbumKind::Edited;
    return AlbumKind::Live;
}

}  // namespace velmora
