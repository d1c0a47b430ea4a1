/*
 * Copies what the list needs out of a PhotoItem, so that filtering and thumbnail keys work from
 * the row alone. A row does not follow later changes to its photo; of() has to be called again.
 */
#include "library/PhotoRow.h"

#include "library/PhotoItem.h"
#include "library/SearchText.h"

namespace velmora {

PhotoRow PhotoRow::of(const PhotoItem& photo) {
    PhotoRow row;
    row.id = photo.id;
    row.searchName = photo.name();
    row.name = QString::fromStdString(row.searchName);
    row.rating = photo.rating();
    row.flag = photo.flag();
    row.label = photo.label();
    row.edited = photo.isEdited();
    row.exported = photo.exportedURL().has_value();
    row.blurry = photo.blurry();
    row.keywords = photo.keywords();
    if (photo.meta) {
        row.camera = photo.meta->camera;
        row.lens = photo.meta->lens;
    }
    row.captured = photo.meta && photo.meta->captureDate ? *photo.meta->captureDate : photo.added;
    row.added = photo.added;
    return row;
}

bool PhotoRow::matches(std::string_view text) const {
    // A blank text already matches here. Each field is searched alone, so "sunset 50mm" is not
    // found when "sunset" is a keyword and "50mm" stands only in the lens.
    if (searchMatches(searchName, text)) return true;
    for (const auto& keyword : keywords)
        if (searchMatches(keyword, text)) return true;
    if (camera && searchMatches(*camera, text)) return true;
    if (lens && searchMatches(*lens, text)) return true;
    return false;
}

QString PhotoRow::thumbnailKey() const { return QString::fromStdString(id.string() + (edited ? "_e" : "_q")); }

}  // namespace velmora
