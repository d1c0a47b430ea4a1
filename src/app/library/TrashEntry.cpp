/*
 * Works out how many whole days a trash entry has left and converts entries to and from JSON.
 * Writing and reading use the same eleven keys, so a change to one side needs the same change on
 * the other.
 */
#include "library/TrashEntry.h"

#include <algorithm>
#include <cmath>

namespace velmora {

long long TrashEntry::daysLeft(Date now) const {
    const double left = deletedAt.secondsSince2001 + kRetentionSeconds - now.secondsSince2001;
    // Rounds down, then stops at zero: 100,000 seconds left give 1 day, 86,399 give 0, and an
    // entry past its time gives 0 rather than a negative count.
    return std::max(0LL, static_cast<long long>(std::floor(left / 86'400)));
}

void to_json(json::Json& j, const TrashEntry& e) {
    json::write(j, "id", e.id);
    json::write(j, "kind", e.kind);
    json::write(j, "deletedAt", e.deletedAt);
    json::write(j, "title", e.title);
    json::write(j, "album", e.album);
    json::write(j, "photos", e.photos);
    json::write(j, "memberships", e.memberships);
    json::write(j, "files", e.files);
    json::write(j, "preset", e.preset);
    json::write(j, "photoID", e.photoID);
    json::write(j, "snapshot", e.snapshot);
}

void from_json(const json::Json& j, TrashEntry& e) {
    json::requireObject(j);
    json::require(j, "id", e.id);
    json::require(j, "kind", e.kind);
    json::require(j, "deletedAt", e.deletedAt);
    json::require(j, "title", e.title);
    json::require(j, "album", e.album);
    json::require(j, "photos", e.photos);
    json::require(j, "memberships", e.memberships);
    json::require(j, "files", e.files);
    json::require(j, "preset", e.preset);
    json::require(j, "photoID", e.photoID);
    json::require(j, "snapshot", e.snapshot);
}

}  // namespace velmora
