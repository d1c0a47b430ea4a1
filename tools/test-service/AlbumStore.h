#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace testservice {

using Json = nlohmann::json;

// Every cloud album, whichever route made it (the photographer's app creating a live album, or a
// test seeding one), held once so that each path answers from one record in one shape:
//   {owner, remote: {…the album as listed…}, created?: {…the creation request…},
//    photos: [{i, n, uid, complete?, trashed?, …the upload's and the seed's own keys…}],
//    hearted: [i], note?, shares: [...], requests: [...], nextI?, wmdone?, facesFile?, trashed?, …}
// A photo without "complete" was seeded whole. The received bytes live in `blobs` under
// "<id>/<i>/<kind>" and only in memory; the albums are kept in the state folder, so a service
// started again on it finds them. All access holds the mutex.
struct AlbumStore {
    explicit AlbumStore(std::filesystem::path file);

    std::mutex mutex;
    std::map<std::string, Json> byId;
    std::map<std::string, std::string> blobs;
    long long nextId = 1;

    std::string newId(const char* prefix) { return prefix + std::to_string(nextId++); }
    void save() const;

private:
    void load();
    std::filesystem::path m_file;
};

inline bool isTrashed(const Json& item) { return item.value("trashed", false); }
// Seeded photos count as complete; uploaded ones once the service holds all their copies.
inline bool isComplete(const Json& photo) { return photo.value("complete", true); }
// Shown to the photographer and the guests: complete and not in the trash.
inline bool isShown(const Json& photo) { return isComplete(photo) && !isTrashed(photo); }

// The album's listed figures follow what it holds.
void recountAlbum(Json& album);

}  // namespace testservice
