#pragma once

#include "library/PhotoRecord.h"
#include "library/TrashEntry.h"
#include "util/Date.h"
#include "util/Uuid.h"

#include <optional>
#include <string>

namespace velmora {
class PhotoCatalog;
}

namespace velmora::ui {

// What one row of the local trash shows for an entry: its picture (the cover photo, else the
// symbol), title, kind line and days left.
struct TrashRow {
    Uuid id;
    std::string title;
    std::string icon;    // symbol shown when there is no cover photo
    std::string detail;  // the kind or size, without the days left
    int daysLeft = 0;
    std::optional<PhotoRecord> photo;
};

// The days-left label of a photo cell: "Hôm nay" below one day, else the number of days.
std::string trashDaysLabel(int days);
// A row's second line: its detail and the days left ("Album · còn 12 ngày").
std::string trashDetailLine(const std::string& detail, int daysLeft);
// The entry's album cover or first member still at hand, else its first own photo.
std::optional<PhotoRecord> trashCover(const TrashEntry& entry, const PhotoCatalog& catalog);
TrashRow trashRow(const TrashEntry& entry, const PhotoCatalog& catalog, Date now);

}  // namespace velmora::ui
