// What Google delivery remembers: the upload history file, and in user defaults the folder and
// album of each project, the Drive file of each uploaded name and the edit fingerprint each
// photo had when it went to Drive.
#include "delivery/GoogleDrive.h"

#include "delivery/LiveShare.h"
#include "util/FileIO.h"
#include "util/Paths.h"
#include "util/UserDefaults.h"

#include <set>

namespace velmora {
namespace {

// Counts records, not files; one record can list the files of several batches.
constexpr std::size_t kHistoryLimit = 500;

// A missing value and one that does not decode both give an empty map, so callers have no error to
// handle.
std::map<std::string, GoogleAlbumRef> albumMap(const UserDefaults& defaults, const char* key) {
    const auto stored = defaults.json(key);
    if (!stored) return {};
    auto decoded = json::fromJson<std::map<std::string, GoogleAlbumRef>>(*stored);
    return decoded ? std::move(*decoded) : std::map<std::string, GoogleAlbumRef>{};
}

// A dictionary of texts; one value that is not text makes it read as empty.
std::map<std::string, std::string> textMap(const UserDefaults& defaults, const char* key) {
    const auto stored = defaults.json(key);
    if (!stored) return {};
    auto decoded = json::fromJson<std::map<std::string, std::string>>(*stored);
    return decoded ? std::move(*decoded) : std::map<std::string, std::string>{};
}

// If encoding fails, the value already stored under the key stays as it was.
void storeMap(UserDefaults& defaults, const char* key, const auto& map) {
    if (const auto encoded = json::toJson(map)) defaults.setJson(key, *encoded);
}

}  // namespace

// A missing or undecodable file leaves m_history as it is. No signal is sent, unlike in
// saveHistory.
void GoogleDrive::loadHistory() {
    const auto text = files::read(m_historyFile);
    if (!text) return;
    if (auto history = json::decode<std::vector<UploadRecord>>(*text)) m_history = std::move(*history);
}

// A failure to write is ignored: the list in memory stays.
void GoogleDrive::saveHistory() {
    if (const auto text = json::encode(m_history)) {
        paths::ensureDirectory(m_historyFile.parent_path());
        (void)files::writeAtomically(m_historyFile, *text);
    }
    Q_EMIT historyChanged();
}

// An unknown id removes nothing, but the file is still written and historyChanged is still
// emitted.
void GoogleDrive::removeHistory(const Uuid& id) {
    std::erase_if(m_history, [&](const UploadRecord& record) { return record.id == id; });
    saveHistory();
}

void GoogleDrive::clearHistory() {
    m_history.clear();
    saveHistory();
}

// Merges the records of one album into one group, in the order the albums first appear in
// m_history. Title and date come from the first record met, while counts add up: records of 20 and
// 15 files give a group of 35. A failed record adds 0 but can still open a group.
std::vector<GoogleDrive::AlbumGroup> GoogleDrive::historyAlbums() const {
    std::vector<AlbumGroup> groups;
    std::map<std::pair<bool, std::string>, std::size_t> byKey;  // (keyed by id, key) -> group
    for (const UploadRecord& record : m_history) {
        // Records without an album id are grouped by title. The flag keeps such a title from
        // matching an album id with the same text.
        const std::pair<bool, std::string> key{record.albumID.has_value(), record.albumID.value_or(record.albumTitle)};
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
            // Keeps an index, not a pointer, because push_back may move the groups to new memory.
            byKey.emplace(key, groups.size());
            groups.push_back({record.albumTitle, record.albumURL, record.count, record.date});
            continue;
        }
        AlbumGroup& group = groups[found->second];
        group.count += record.count;
        if (!group.url) group.url = record.albumURL;
    }
    return groups;
}

// Successful batches of one run share a record; a failed batch gets its own, with count 0 and the
// number of jobs in failed. New records go to the front of the list.
void GoogleDrive::record(const std::vector<Job>& jobs, const std::optional<AlbumRef>& album,
                         const std::optional<std::string>& error) {
    if (jobs.empty()) return;
    std::vector<std::string> names;
    for (const Job& job : jobs) names.push_back(job.file.filename().string());
    if (!error && m_runRecordID) {
        const auto entry = std::find_if(m_history.begin(), m_history.end(),
                                        [&](const UploadRecord& record) { return record.id == *m_runRecordID; });
        // The run's record is extended only if it is still in the history and belongs to the same
        // album. If the user removed it, or the run moved to another project, a new record is
        // made. Batches of 20 and 15 files for one album thus end as one record of 35.
        if (entry != m_history.end() && entry->albumID && album && album->id == *entry->albumID) {
            entry->count += (long long)jobs.size();
            entry->date = Date::now();
            entry->files.insert(entry->files.end(), names.begin(), names.end());
            saveHistory();
            return;
        }
    }
    UploadRecord made;
    made.date = Date::now();
    if (album) {
        made.albumID = album->id;
        made.albumTitle = album->title;
        made.albumURL = album->url;
    } else {
        made.albumTitle = jobs.front().albumTitle;
    }
    made.count = error ? 0 : (long long)jobs.size();
    made.failed = error ? (long long)jobs.size() : 0;
    made.error = error;
    made.files = std::move(names);
    // Read before the move in the next statement. A failure leaves the id alone, so a later
    // success in the run can still extend the earlier record.
    if (!error) m_runRecordID = made.id;
    m_history.insert(m_history.begin(), std::move(made));
    // The oldest entries sit at the end, so shrinking from 501 to 500 drops the one inserted
    // first.
    if (m_history.size() > kHistoryLimit) m_history.resize(kHistoryLimit);
    saveHistory();
}

std::map<std::string, GoogleDrive::AlbumRef> GoogleDrive::albums() const {
    return albumMap(m_defaults, kGoogleDriveFoldersKey);
}

void GoogleDrive::setAlbums(const std::map<std::string, AlbumRef>& albums) {
    storeMap(m_defaults, kGoogleDriveFoldersKey, albums);
}

std::optional<GoogleDrive::AlbumRef> GoogleDrive::album(const Uuid& project) const {
    const auto all = albums();
    const auto found = all.find(project.string());
    if (found == all.end()) return std::nullopt;
    return found->second;
}

std::map<std::string, GoogleDrive::AlbumRef> GoogleDrive::photosAlbums() const {
    return albumMap(m_defaults, kGooglePhotosAlbumsKey);
}

void GoogleDrive::setPhotosAlbums(const std::map<std::string, AlbumRef>& albums) {
    storeMap(m_defaults, kGooglePhotosAlbumsKey, albums);
}

std::map<std::string, std::string> GoogleDrive::files() const { return textMap(m_defaults, kGoogleDriveFilesKey); }
void GoogleDrive::setFiles(const std::map<std::string, std::string>& files) {
    storeMap(m_defaults, kGoogleDriveFilesKey, files);
}
// Decodes the stored map on first use and keeps it in m_prints. The reference is valid only until
// setPrints, which discards that map.
const std::map<std::string, std::string>& GoogleDrive::prints() const {
    if (!m_prints) m_prints = textMap(m_defaults, kGoogleDrivePrintsKey);
    return *m_prints;
}

void GoogleDrive::setPrints(const std::map<std::string, std::string>& prints) {
    // Stores first and resets afterwards, so the argument may even be the map that prints()
    // returned. The next read decodes what was actually stored.
    storeMap(m_defaults, kGoogleDrivePrintsKey, prints);
    m_prints.reset();
}

std::optional<std::string> GoogleDrive::sentPrint(const Uuid& photo) const {
    const auto& all = prints();
    const auto found = all.find(photo.string());
    if (found == all.end()) return std::nullopt;
    return found->second;
}

void GoogleDrive::markChanged(const std::vector<Uuid>& photos) {
    // Works on a copy, since the cached map is const. Photos without a print get none, so they
    // still count as not sent; the others get "?", which replaces the fingerprint of what was
    // sent.
    auto all = prints();
    for (const Uuid& photo : photos)
        if (const auto found = all.find(photo.string()); found != all.end()) found->second = "?";
    setPrints(all);
}

// Collects the prints that lack the "2:" prefix, skipping keys that are not ids and photos without
// settings. The loop runs over the cached map itself, so settingsOf must not cause a call to
// setPrints.
std::vector<LegacyPrint> GoogleDrive::legacyPrints(
    const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf) const {
    std::vector<LegacyPrint> legacy;
    for (const auto& [key, value] : prints()) {
        if (value.starts_with("2:")) continue;
        const auto id = Uuid::parse(key);
        if (!id) continue;
        if (auto settings = settingsOf(*id)) legacy.push_back({key, value, std::move(*settings)});
    }
    return legacy;
}

// Writes a new print only where the stored value is still the one the upgrade started from. If a
// print was read as "abc" and markChanged has since made it "?", the upgrade is dropped and the
// mark stays. Nothing is written when no print changed.
void GoogleDrive::applyUpgradedPrints(const std::vector<UpgradedPrint>& upgraded) {
    auto all = prints();
    bool changed = false;
    for (const UpgradedPrint& print : upgraded) {
        const auto found = all.find(print.key);  // a print changed since it was read is newer
        if (found == all.end() || found->second != print.stored) continue;
        found->second = print.current;
        changed = true;
    }
    if (changed) setPrints(all);
}

// Runs the three steps back to back. The check on the stored value matters when a caller runs them
// separately.
void GoogleDrive::upgradePrints(const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf) {
    applyUpgradedPrints(upgradedPrints(legacyPrints(settingsOf)));
}

}  // namespace velmora
