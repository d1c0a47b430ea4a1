/*
 * Builds the sorted, hashed list an upload starts from, compares such a list with an album's
 * contents, and keeps the resulting clashes across restarts. The JSON functions define the saved
 * form of a clash. The store reads that form once, in its constructor; from then on its map in
 * memory is what counts, and each change writes the whole map back through store(). Picks that are
 * superseded or forgotten go to the discard callback, while take() leaves them to its caller.
 */
#include "library/CloudFiles.h"

#include "delivery/CloudVideo.h"
#include "delivery/LiveShare.h"
#include "delivery/UploadQueueRecords.h"
#include "library/Importer.h"
#include "library/NaturalOrder.h"
#include "library/PickedFiles.h"
#include "util/UserDefaults.h"

#include <QUrl>

#include <algorithm>
#include <map>
#include <set>

namespace velmora {

// The path is saved as a file URL, which from_json insists on when reading. The hash key is left
// out when there is no hash, and its absence reads back as none.
void to_json(json::Json& j, const CloudFile& file) {
    j = json::Json{{"file", QUrl::fromLocalFile(QString::fromStdString(file.file.string())).toString().toStdString()},
                   {"name", file.name},
                   {"temp", file.temp}};
    if (file.hash) j["hash"] = *file.hash;
}

// Throws when file, name or temp is missing or the URL is not local; only the hash is optional.
void from_json(const json::Json& j, CloudFile& file) {
    const QUrl url(QString::fromStdString(j.at("file").get<std::string>()));
    if (!url.isLocalFile()) throw std::invalid_argument("a picked file is a local file");
    file.file = url.toLocalFile().toStdString();
    file.name = j.at("name").get<std::string>();
    file.temp = j.at("temp").get<bool>();
    file.hash = j.contains("hash") ? std::optional(j["hash"].get<std::string>()) : std::nullopt;
}

void to_json(json::Json& j, const CloudConflict& conflict) {
    json::Json old;
    gallery::writeFields(old, conflict.old);
    j = json::Json{{"pick", conflict.pick}, {"old", old}};
}

void from_json(const json::Json& j, CloudConflict& conflict) {
    conflict.pick = j.at("pick").get<CloudFile>();
    gallery::readFields(j.at("old"), conflict.old);
}

namespace cloudfiles {

namespace {

bool isVideo(const std::filesystem::path& file) { return CloudVideo::typeOf(file).has_value(); }

std::vector<std::filesystem::path> videos(const std::vector<std::filesystem::path>& picked) {
    return pickedFiles(picked, isVideo);
}

}  // namespace

// Images and videos are gathered separately, so they are sorted together afterwards to mix by
// name. A video of exactly kLargestVideo is still taken; a larger one is only counted.
Prepared prepare(const std::vector<std::filesystem::path>& picked) {
    Prepared prepared;
    std::vector<std::filesystem::path> files = Importer::dropRAWDuplicates(Importer::imageFiles(picked), false);
    for (const auto& video : videos(picked)) {
        if (CloudVideo::size(video) <= kLargestVideo) files.push_back(video);
        else ++prepared.largeVideos;
    }
    sortByFileName(files);
    // temp is false because these are the picked files themselves, which discarding must leave in
    // place.
    for (const auto& file : files)
        prepared.files.push_back({file, file.filename().string(), false, LiveShare::fingerprint(file)});
    return prepared;
}

std::string defaultAlbumName(const QDateTime& when) {
    // The quoted h is literal text, so 14:07 ends the name as 14h07.
    return "Album " + when.toString(QStringLiteral("dd-MM-yyyy HH'h'mm")).toStdString();
}

// A stem the album lacks makes a file fresh. A known stem is identical only if both sides have a
// hash and the two are equal: "ab" against "ab" is skipped, while "ab" against "cd", or against no
// hash, is a conflict. Picked files are not compared with each other, so two with one new stem are
// both fresh.
Sorted sortAgainst(const std::vector<CloudFile>& files, const std::vector<gallery::AlbumFile>& album) {
    std::map<std::string, const gallery::AlbumFile*> byStem;
    // The map points into album, so it must not outlive that vector.
    for (const gallery::AlbumFile& held : album) byStem.try_emplace(uploadStem(held.n), &held);  // the first wins
    Sorted sorted;
    for (const CloudFile& file : files) {
        const auto held = byStem.find(uploadStem(file.name));
        if (held == byStem.end()) sorted.fresh.push_back(file);
        else if (file.hash && held->second->hash && *file.hash == *held->second->hash) sorted.identical.push_back(file);
        else sorted.conflicts.push_back({file, *held->second});
    }
    return sorted;
}

}  // namespace cloudfiles

// Loads leniently: an entry that does not parse or whose picked file is gone is left out, and an
// album with none left gets no key. Nothing is written back here, so the saved value keeps such
// entries until the next store().
CloudConflictStore::CloudConflictStore(UserDefaults& defaults, std::function<void(const CloudFile&)> discard)
    : m_defaults(defaults), m_discard(std::move(discard)) {
    const auto stored = m_defaults.json(kKey);
    if (!stored || !stored->is_object()) return;
    for (const auto& [album, list] : stored->items()) {
        if (!list.is_array()) continue;
        std::vector<CloudConflict> kept;
        for (const auto& entry : list) {
            auto conflict = json::fromJson<CloudConflict>(entry);
            std::error_code error;
            if (conflict && std::filesystem::exists(conflict->pick.file, error)) kept.push_back(std::move(*conflict));
        }
        if (!kept.empty()) m_conflicts[album] = std::move(kept);
    }
}

// A new clash supersedes an earlier one with the same stem. With A and B waiting, recording a new
// B discards the old B's pick and leaves A followed by the new B. Clashes within found are not
// checked against each other.
void CloudConflictStore::record(const std::string& album, const std::vector<CloudConflict>& found) {
    std::set<std::string> stems;
    for (const CloudConflict& conflict : found) stems.insert(uploadStem(conflict.pick.name));
    std::vector<CloudConflict> list;
    for (const CloudConflict& earlier : m_conflicts[album]) {
        if (stems.contains(uploadStem(earlier.pick.name))) m_discard(earlier.pick);
        else list.push_back(earlier);
    }
    list.insert(list.end(), found.begin(), found.end());
    m_conflicts[album] = std::move(list);
    store();
}

// m_discard is not called, so the caller must send or discard the returned picks. An album without
// clashes gives an empty list, but the map is still saved and m_changed still runs if set.
std::vector<CloudConflict> CloudConflictStore::take(const std::string& album) {
    std::vector<CloudConflict> list;
    if (const auto found = m_conflicts.find(album); found != m_conflicts.end()) {
        list = std::move(found->second);
        m_conflicts.erase(found);
    }
    store();
    return list;
}

// take() saves the shortened map first, so the stored list no longer names these picks when they
// are discarded.
void CloudConflictStore::forget(const std::string& album) {
    for (const CloudConflict& conflict : take(album)) m_discard(conflict.pick);
}

void CloudConflictStore::store() {
    // Starting from an object saves an empty map as {} rather than null. m_changed comes last,
    // after the new value has been handed to the defaults.
    json::Json all = json::Json::object();
    for (const auto& [album, list] : m_conflicts) all[album] = list;
    m_defaults.setJson(kKey, all);
    if (m_changed) m_changed();
}

}  // namespace velmora
