/*
 * Keeps the albums and the id counter in one JSON file, read by the constructor and rewritten
 * whole by save. The blobs are not written, so after a restart albums return without their bytes.
 * recountAlbum changes only the record it is given and leaves saving to its caller.
 */
#include "AlbumStore.h"

#include <algorithm>
#include <fstream>

namespace testservice {

AlbumStore::AlbumStore(std::filesystem::path file) : m_file(std::move(file)) { load(); }

void AlbumStore::save() const {
    // The text goes to a sibling file first, and the inner block closes that stream before the
    // rename puts it in place of m_file.
    const auto temporary = std::filesystem::path(m_file).concat(".new");
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << Json{{"albums", byId}, {"nextId", nextId}}.dump();
    }
    std::filesystem::rename(temporary, m_file);
}

void AlbumStore::load() {
    std::ifstream in(m_file);
    if (!in) return;
    const Json stored = Json::parse(in, nullptr, false);
    if (!stored.is_object()) return;
    if (stored.contains("albums") && stored["albums"].is_object())
        for (const auto& [id, album] : stored["albums"].items()) {
            byId[id] = album;
            // No upload runs across a restart.
            for (auto& photo : byId[id]["photos"]) photo["open"] = false;
        }
    nextId = stored.value("nextId", nextId);
}

void recountAlbum(Json& album) {
    Json& remote = album["remote"];
    remote["count"] = std::count_if(album["photos"].begin(), album["photos"].end(), isShown);
    remote["hearts"] = album["hearted"].size();
    // Without this flag, pendingRequests is left as it was.
    if (remote.value("requests", false)) {
        remote["pendingRequests"] =
            std::count_if(album["requests"].begin(), album["requests"].end(),
                          [](const Json& request) { return request.value("status", "") == "new"; });
    }
}

}  // namespace testservice
