#pragma once

#include "edit/Preset.h"
#include "library/Album.h"
#include "library/PhotoRecord.h"
#include "library/Snapshot.h"
#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// One trashed project, album, set of photos, preset or snapshot, kept in the catalog.
struct TrashEntry {
    enum class Kind { Project, Album, Photos, Preset, Snapshot };

    Uuid id;
    Kind kind = Kind::Photos;
    Date deletedAt;
    std::string title;
    std::optional<velmora::Album> album;
    std::vector<PhotoRecord> photos;
    std::map<std::string, std::vector<Uuid>> memberships;  // photo id (upper case) -> album ids
    std::map<std::string, std::string> files;              // path before -> path in the trash folder
    std::optional<velmora::Preset> preset;
    std::optional<Uuid> photoID;
    std::optional<velmora::Snapshot> snapshot;

    static constexpr double kRetentionSeconds = 30 * 86'400.0;
    // Whole days left before the entry expires (rounded down), never below 0.
    long long daysLeft(Date now = Date::now()) const;

    // True once the retention period from deletedAt is over.
    bool expired(Date now = Date::now()) const {
        return deletedAt.secondsSince2001 + kRetentionSeconds < now.secondsSince2001;
    }

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &TrashEntry::id);
        visit("kind", &TrashEntry::kind);
        visit("deletedAt", &TrashEntry::deletedAt);
        visit("title", &TrashEntry::title);
        visit("album", &TrashEntry::album);
        visit("photos", &TrashEntry::photos);
        visit("memberships", &TrashEntry::memberships);
        visit("files", &TrashEntry::files);
        visit("preset", &TrashEntry::preset);
        visit("photoID", &TrashEntry::photoID);
        visit("snapshot", &TrashEntry::snapshot);
    }

    friend bool operator==(const TrashEntry&, const TrashEntry&) = default;
};

constexpr auto enumStrings(TrashEntry::Kind) {
    using K = TrashEntry::Kind;
    return std::array{std::pair{K::Project, std::string_view("project")},
                      std::pair{K::Album, std::string_view("album")}, std::pair{K::Photos, std::string_view("photos")},
                      std::pair{K::Preset, std::string_view("preset")},
                      std::pair{K::Snapshot, std::string_view("snapshot")}};
}

void to_json(json::Json&, const TrashEntry&);
void from_json(const json::Json&, TrashEntry&);

}  // namespace velmora
