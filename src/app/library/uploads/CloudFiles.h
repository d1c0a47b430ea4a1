#pragma once

#include "delivery/GalleryRecords.h"
#include "util/Json.h"

#include <QDateTime>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class UserDefaults;

// A picked file on its way to a cloud album: the album names it by its file name, and its file
// hash tells whether an album photo of the same stem is the same file.
struct CloudFile {
    std::filesystem::path file;
    std::string name;
    bool temp = false;  // an app-made copy that may be deleted once it is no longer needed
    std::optional<std::string> hash;

    friend bool operator==(const CloudFile&, const CloudFile&) = default;
};
void to_json(json::Json& j, const CloudFile& file);
void from_json(const json::Json& j, CloudFile& file);

// A picked file set aside because the album holds another photo of the same stem.
struct CloudConflict {
    CloudFile pick;
    gallery::AlbumFile old;

    friend bool operator==(const CloudConflict&, const CloudConflict&) = default;
};
void to_json(json::Json& j, const CloudConflict& conflict);
void from_json(const json::Json& j, CloudConflict& conflict);

namespace cloudfiles {

inline constexpr std::int64_t kLargestVideo = 5LL * 1024 * 1024 * 1024;

// The photos and videos among picked files and folders (hidden entries skipped, links not
// followed, a RAW with a JPEG twin dropped, videos over 5 GiB counted apart), sorted by name as a
// file browser does, each with its file hash. Reads the disk: not on the GUI thread.
struct Prepared {
    std::vector<CloudFile> files;
    int largeVideos = 0;
};
Prepared prepare(const std::vector<std::filesystem::path>& picked);

// "Album 05-03-2025 14h30".
std::string defaultAlbumName(const QDateTime& when);

// Picked files against an album's file list: new, the same file already there (same stem, both
// hashes present and equal), or a different photo under the same stem.
struct Sorted {
    std::vector<CloudFile> fresh;
    std::vector<CloudFile> identical;
    std::vector<CloudConflict> conflicts;
};
Sorted sortAgainst(const std::vector<CloudFile>& files, const std::vector<gallery::AlbumFile>& album);

}  // namespace cloudfiles

// The name conflicts of the albums, kept under "cloudConflicts" in the settings store across
// launches; every change is written at once. `discard` deletes an app-made copy of a pick that is
// given up.
class CloudConflictStore {
public:
    using Conflicts = std::map<std::string, std::vector<CloudConflict>>;
    static constexpr const char* kKey = "cloudConflicts";

    CloudConflictStore(UserDefaults& defaults, std::function<void(const CloudFile&)> discard);

    const Conflicts& conflicts() const { return m_conflicts; }
    // New conflicts of the album replace its earlier ones of the same stems, after the others.
    void record(const std::string& album, const std::vector<CloudConflict>& found);
    // The album's conflicts, gone from the store (saved) before the caller acts on them.
    std::vector<CloudConflict> take(const std::string& album);
    // Drops the album's conflicts and their app-made copies.
    void forget(const std::string& album);
    // Hears every change once it is stored.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void store();

    UserDefaults& m_defaults;
    std::function<void(const CloudFile&)> m_discard;
    std::function<void()> m_changed;
    Conflicts m_conflicts;
};

}  // namespace velmora
