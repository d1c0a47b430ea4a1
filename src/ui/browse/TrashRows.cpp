/*
 * Builds the display row of a trash entry. trashRow() joins the icon and kind line chosen by
 * look() with the days left and the cover found by trashCover(), while two separate helpers word
 * the days left for a short label and for a full detail line.
 */
#include "browse/TrashRows.h"

#include "library/PhotoCatalog.h"
#include "util/Localized.h"

#include <cmath>

namespace velmora::ui {
namespace {

// A preset that holds nothing but a LUT: made elsewhere, carrying a LUT, and with every other
// basic adjustment at its default.
bool holdsOnlyALut(const Preset& preset) {
    if (preset.builtIn || !preset.source() || !preset.settings.basic.extra.lut) return false;
    BasicAdjustments rest = preset.settings.basic;
    // Clearing the LUT on a copy lets one comparison with the defaults cover the remaining basic
    // fields.
    rest.extra.lut.reset();
    return rest == EditSettings{}.basic;
}

struct Look {
    const char* icon;
    std::string detail;
};

Look look(const TrashEntry& entry) {
    using Kind = TrashEntry::Kind;
    switch (entry.kind) {
    case Kind::Project:
        return {"camera.on.rectangle",
                localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Dự án · %n ảnh"), entry.photos.size())};
    case Kind::Album: return {"rectangle.stack", localized(QT_TRANSLATE_NOOP("Velmora", "Album"))};
    case Kind::Photos:
        // Entries that carry files get their own icon and wording, but the number is still that of
        // the photos: 3 photos with 2 files show 3.
        if (!entry.files.empty())
            return {"doc.on.doc",
                    localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh và file gốc"), entry.photos.size())};
        return {"photo.on.rectangle", localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh"), entry.photos.size())};
    case Kind::Preset:
        if (entry.preset && holdsOnlyALut(*entry.preset))
            return {"cube", localized(QT_TRANSLATE_NOOP("Velmora", "LUT"))};
        return {"slider.horizontal.3", localized(QT_TRANSLATE_NOOP("Velmora", "Preset"))};
    case Kind::Snapshot:
        return {"camera.metering.center.weighted", localized(QT_TRANSLATE_NOOP("Velmora", "Snapshot"))};
    }
    return {"trash", {}};
}

}  // namespace

std::string trashDaysLabel(int days) {
    // Zero and negative values both read as today; counting starts at 1.
    if (days < 1) return localized(QT_TRANSLATE_NOOP("Velmora", "Hôm nay"));
    return localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ngày"), days);
}

std::string trashDetailLine(const std::string& detail, int daysLeft) {
    return detail + " · " + localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "còn %n ngày"), daysLeft);
}

// For an album, tries its chosen cover first, then its photos in order. Each id is sought among
// the entry's own photos and then in the live catalog, because an album's photos may still be
// there. If the cover is in neither place but the next photo is live, that photo is used.
// Otherwise the entry's first photo serves, or nothing when it has none.
std::optional<PhotoRecord> trashCover(const TrashEntry& entry, const PhotoCatalog& catalog) {
    if (entry.album) {
        std::vector<Uuid> candidates;
        if (entry.album->coverID) candidates.push_back(*entry.album->coverID);
        candidates.insert(candidates.end(), entry.album->photoIDs.begin(), entry.album->photoIDs.end());
        for (const Uuid& id : candidates) {
            for (const PhotoRecord& record : entry.photos) {
                if (record.id == id) return record;
            }
            if (const PhotoRef live = catalog.photo(id)) return live->record();
        }
    }
    if (entry.photos.empty()) return std::nullopt;
    return entry.photos.front();
}

TrashRow trashRow(const TrashEntry& entry, const PhotoCatalog& catalog, Date now) {
    Look kind = look(entry);
    return {.id = entry.id,
            .title = entry.title,
            .icon = kind.icon,
            .detail = std::move(kind.detail),
            .daysLeft = int(entry.daysLeft(now)),
            .photo = trashCover(entry, catalog)};
}

}  // namespace velmora::ui
