#include "UploadRoutes.h"

#include "AlbumStore.h"
#include "Replies.h"
#include "ServiceState.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace testservice {
namespace {

using httplib::Request;
using httplib::Response;

// The albums (AlbumStore.h) as the uploads use them, and what only these routes keep. An uploaded
// photo: {i, uid, n, r, hash?, m?, f, complete, everComplete, open, parts: {n: etag}, partsDone}.
struct Uploads {
    explicit Uploads(std::shared_ptr<AlbumStore> albums)
        : store(std::move(albums)), mutex(store->mutex), albums(store->byId), blobs(store->blobs) {}
    std::shared_ptr<AlbumStore> store;
    std::mutex& mutex;
    std::map<std::string, Json>& albums;
    std::map<std::string, std::string>& blobs;
    bool noAddresses = false;
    bool keepFaceData = true;  // false: face data is answered but never recorded, as by a broken service
    bool keepStamps = false;   // true: a replaced photo keeps its old stamp, as by a broken service
    long long partSize = 10LL << 20;
    int open = 0;  // items announced and not yet complete
    int mostOpen = 0;
    Json drops = Json::array();              // {path, afterBytes, times}
    std::map<std::string, Json> remembered;  // by user: the options of their last album made with "remember"
    std::optional<Json> defaultsReply;       // set by a test: the defaults reply of every user, as given

    // Caller holds the mutex. The account's quota after a change: the photos of all its albums, not
    // of the one album the reply is about.
    Json usage(const std::string& owner) const {
        std::size_t used = 0;
        for (const auto& [id, album] : albums) {
            if (album.value("owner", "") != owner || isTrashed(album) || !album.contains("photos")) continue;
            for (const Json& photo : album["photos"]) used += isTrashed(photo) ? 0 : 1;
        }
        return {{"used", used}, {"max", 1000}};
    }

    // Caller holds the mutex. The bytes stay in memory: an item left incomplete by a restart is
    // sent again whole, as a real service would ask.
    void save() const { store->save(); }
};

// The album feed's next stamp: completions and removals each take one.
long long nextFeedStamp(Json& album) {
    long long stamp = album.value("feedSeq", 0LL);
    for (const Json& photo : album["photos"]) stamp = std::max(stamp, photo.value("s", 0LL));
    album["feedSeq"] = ++stamp;
    return stamp;
}

// A photo of the album that has not gone to the trash.
Json* itemOf(Json& album, long long index) {
    for (auto& item : album["photos"])
        if (item["i"] == index && !isTrashed(item)) return &item;
    return nullptr;
}

// The photos the album holds or is receiving, those in the trash left out.
long long heldCount(const Json& album) {
    return std::count_if(album["photos"].begin(), album["photos"].end(),
                         [](const Json& photo) { return !isTrashed(photo); });
}

// A new album as the gallery list shows it and the uploads fill it.
Json newAlbum(const std::string& owner, const std::string& id, const Json& created, const std::string& link,
              const std::string& guestLink) {
    Json remote{{"id", id},
                {"title", created.value("title", "Album " + id)},
                {"link", link},
                {"guestLink", guestLink},
                {"hearts", 0},
                {"count", 0},
                {"bytes", 0},
                {"createdAt", "2026-12-31T00:00:00.000Z"},
                {"expiresAt", "2027-01-30T00:00:00.000Z"}};
    for (const char* key : {"full", "faces", "requests"})
        if (created.value(key, false)) remote[key] = true;
    if (created.value("pin", Json()).is_string()) remote["pin"] = created["pin"];
    return {{"owner", owner},           {"remote", remote},         {"created", created},
            {"photos", Json::array()},  {"hearted", Json::array()}, {"shares", Json::array()},
            {"requests", Json::array()}};
}

bool holdsAll(const Uploads& uploads, const std::string& id, const Json& item) {
    const std::string prefix = id + "/" + std::to_string(item["i"].get<long long>()) + "/";
    for (const char* kind : {"t", "v"})
        if (!uploads.blobs.contains(prefix + kind)) return false;
    if (item.value("f", 0LL) > 0 && !uploads.blobs.contains(prefix + "f")) return false;
    if (item.contains("m") && !item.value("partsDone", false)) return false;
    return true;
}

Json partsState(const Uploads& uploads, const Json& item) {
    const long long size = item["m"].value("size", 0LL);
    const long long parts = std::max(1LL, (size + uploads.partSize - 1) / uploads.partSize);
    return {{"part", uploads.partSize}, {"parts", parts}, {"done", item.value("partsDone", false)}};
}

}  // namespace

void installUploadRoutes(httplib::Server& server, ServiceState& state, std::shared_ptr<AlbumStore> albums) {
    auto uploads = std::make_shared<Uploads>(std::move(albums));

    // The caller's album, else a reply of 401 or 404. Holds the uploads' mutex.
    const auto owned = [uploads, &state](const Request& req, Response& res) -> Json* {
        std::optional<std::string> user;
        {
            std::lock_guard lock(state.mutex());
            user = state.userForToken(bearer(req));
        }
        if (!user) {
            reply(res, 401, {{"error", "unauthorized"}});
            return nullptr;
        }
        const auto found = uploads->albums.find(req.matches[1].str());
        if (found == uploads->albums.end() || found->second["owner"] != *user || isTrashed(found->second)) {
            reply(res, 404, {{"message", "không có album này"}});
            return nullptr;
        }
        return &found->second;
    };

    server.Post("/v1/gallery", [uploads, &state](const Request& req, Response& res) {
        std::optional<std::string> user;
        {
            std::lock_guard lock(state.mutex());
            user = state.userForToken(bearer(req));
        }
        if (!user) return reply(res, 401, {{"error", "unauthorized"}});
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("title")) return reply(res, 400, {{"message", "title missing"}});
        std::lock_guard lock(uploads->mutex);
        const std::string id = uploads->store->newId("u");
        const Json& made = uploads->albums[id] =
            newAlbum(*user, id, body, host(req) + "/c/" + id, host(req) + "/g/" + id);
        Json album{{"id", id},
                   {"link", made["remote"]["link"]},
                   {"guestLink", made["remote"]["guestLink"]},
                   {"expiresAt", made["remote"]["expiresAt"]},
                   {"usage", uploads->usage(*user)}};
        if (body.value("full", false)) album["full"] = true;
        if (body.contains("pin")) album["pin"] = body["pin"];
        if (body.value("remember", false))
            uploads->remembered[*user] = {{"days", body.value("days", 30)},
                                          {"full", body.value("full", false)},
                                          {"pin", body.contains("pin")},
                                          {"faces", body.value("faces", false)},
                                          {"requests", body.value("requests", false)}};
        uploads->save();
        reply(res, 200, album);
    });

    // The account's remembered album options; never a PIN, only whether one was asked for.
    server.Get("/v1/gallery/defaults", [uploads, &state](const Request& req, Response& res) {
        std::optional<std::string> user;
        {
            std::lock_guard lock(state.mutex());
            user = state.userForToken(bearer(req));
        }
        if (!user) return reply(res, 401, {{"error", "unauthorized"}});
        std::lock_guard lock(uploads->mutex);
        if (uploads->defaultsReply) return reply(res, 200, *uploads->defaultsReply);
        const auto found = uploads->remembered.find(*user);
        reply(res, 200, found == uploads->remembered.end() ? Json::object() : found->second);
    });

    // {"reply": any JSON, wrong types included}: every defaults request gets it; {} or no "reply"
    // goes back to the remembered options.
    server.Post("/test/gallery/defaults", [uploads](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        std::lock_guard lock(uploads->mutex);
        if (body.is_object() && body.contains("reply")) uploads->defaultsReply = body["reply"];
        else uploads->defaultsReply.reset();
        reply(res, 200, Json::object());
    });

    server.Post(R"(/v1/gallery/([^/]+)/add)", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        Json* album = owned(req, res);
        if (!album) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("items") || !body["items"].is_array() || body["items"].empty())
            return reply(res, 400, {{"message", "items missing"}});
        const Json& announced = body["items"][0];
        const std::string id = req.matches[1].str();
        Json* item = nullptr;
        for (auto& existing : (*album)["photos"])
            if (!isTrashed(existing) && existing["uid"] == announced.value("uid", "")) item = &existing;
        const bool replacing = announced.value("r", false);
        Json entry;
        if (item && (*item)["complete"].get<bool>() && !replacing) {
            entry = {{"i", (*item)["i"]}, {"ready", true}, {"new", false}};
        } else {
            if (!item) {
                // Indices are never reused, also after photos were removed.
                const long long next = std::max((*album).value("nextI", 0LL), (long long)(*album)["photos"].size() + 1);
                (*album)["nextI"] = next + 1;
                (*album)["photos"].push_back({{"i", next},
                                              {"uid", announced.value("uid", "")},
                                              {"n", ""},
                                              {"complete", false},
                                              {"everComplete", false},
                                              {"parts", Json::object()}});
                item = &(*album)["photos"].back();
            }
            const std::string prefix = id + "/" + std::to_string((*item)["i"].get<long long>()) + "/";
            if ((*item)["complete"].get<bool>()) {  // replaced: everything goes up again
                (*item)["complete"] = false;
                for (const char* kind : {"t", "v", "f"}) uploads->blobs.erase(prefix + kind);
            }
            if (announced.value("name", Json()).is_string()) (*item)["n"] = announced["name"];
            for (const char* key : {"t", "v", "w", "h", "f", "r", "hash", "m"})
                if (announced.contains(key)) (*item)[key] = announced[key];
            if (!(*item).value("open", false)) {
                (*item)["open"] = true;
                uploads->mostOpen = std::max(uploads->mostOpen, ++uploads->open);
            }
            entry = {{"i", (*item)["i"]}, {"ready", false}, {"new", !(*item)["everComplete"].get<bool>()}};
            if (!uploads->noAddresses) {
                entry["t"] = host(req) + "/storage/" + prefix + "t";
                entry["v"] = host(req) + "/storage/" + prefix + "v";
                if (announced.value("f", 0LL) > 0) entry["f"] = host(req) + "/storage/" + prefix + "f";
            }
            if (announced.contains("m")) entry["m"] = partsState(*uploads, *item);
            uploads->save();
        }
        Json added{{"photos", Json::array({entry})}, {"usage", uploads->usage((*album)["owner"].get<std::string>())}};
        for (const char* feature : {"faces", "requests"})
            if ((*album)["remote"].value(feature, false)) added[feature] = true;
        reply(res, 200, added);
    });

    // Storage addresses: no token, the bytes as the body.
    server.Put(R"(/storage/([^/]+)/(\d+)/(t|v|f|w|part/\d+))", [uploads](const Request& req, Response& res,
                                                                         const httplib::ContentReader& content) {
        std::optional<std::size_t> dropAfter;
        bool replyLost = false;
        {
            std::lock_guard lock(uploads->mutex);
            for (auto& drop : uploads->drops)
                if (drop["path"] == req.path && drop["times"].get<int>() > 0) {
                    drop["times"] = drop["times"].get<int>() - 1;
                    if (drop.value("afterStoring", false)) replyLost = true;
                    else dropAfter = drop["afterBytes"].get<std::size_t>();
                    break;
                }
        }
        std::string body;
        const bool whole = content([&](const char* data, std::size_t length) {
            body.append(data, length);
            return !dropAfter || body.size() < *dropAfter;
        });
        // The connection goes down part way: the headers go out, then nothing.
        const auto cut = [&res] {
            res.set_content_provider(1, "text/plain",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        };
        if (dropAfter) return cut();
        // A body the client broke off is no copy: storage keeps only a whole one, as a real store does.
        const std::string length = req.get_header_value("Content-Length");
        if (!whole || (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) != body.size())) {
            res.set_header("X-Test-Received-Bytes", std::to_string(body.size()));
            return cut();
        }
        std::lock_guard lock(uploads->mutex);
        const std::string key = req.matches[1].str() + "/" + req.matches[2].str() + "/" + req.matches[3].str();
        uploads->blobs[key] = body;
        if (replyLost) return cut();
        // For the request log (Routes.cpp), which takes it off the reply: what reached the service.
        res.set_header("X-Test-Received-Bytes", std::to_string(body.size()));
        if (req.matches[3].str().starts_with("part/"))
            res.set_header("ETag", "\"e-" + req.matches[3].str().substr(5) + "-" + std::to_string(body.size()) + "\"");
        res.status = 200;
    });

    server.Post(R"(/v1/gallery/([^/]+)/photo/(\d+)/(t|v|f|w))", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        if (!owned(req, res)) return;
        uploads->blobs[req.matches[1].str() + "/" + req.matches[2].str() + "/" + req.matches[3].str()] = req.body;
        reply(res, 200, {{"ok", true}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/vparts)", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        if (!owned(req, res)) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("i") || !body.contains("n"))
            return reply(res, 400, {{"message", "i, n"}});
        Json urls = Json::object();
        if (!uploads->noAddresses)
            for (const auto& n : body["n"])
                urls[std::to_string(n.get<long long>())] = host(req) + "/storage/" + req.matches[1].str() + "/" +
                                                           std::to_string(body["i"].get<long long>()) + "/part/" +
                                                           std::to_string(n.get<long long>());
        reply(res, 200, {{"urls", urls}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/vpart/(\d+)/(\d+))", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        if (!owned(req, res)) return;
        uploads->blobs[req.matches[1].str() + "/" + req.matches[2].str() + "/part/" + req.matches[3].str()] = req.body;
        reply(res, 200, {{"etag", "\"e-" + req.matches[3].str() + "-" + std::to_string(req.body.size()) + "\""}});
    });

    // The parts are accepted when every one is held and each receipt is the one handed out.
    server.Post(R"(/v1/gallery/([^/]+)/vdone)", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        Json* album = owned(req, res);
        if (!album) return;
        const Json body = Json::parse(req.body, nullptr, false);
        Json* item = body.is_object() ? itemOf(*album, body.value("i", 0LL)) : nullptr;
        if (!item || !item->contains("m") || !body.contains("parts")) return reply(res, 400, {{"message", "no video"}});
        const long long parts = partsState(*uploads, *item)["parts"];
        const std::string prefix =
            req.matches[1].str() + "/" + std::to_string((*item)["i"].get<long long>()) + "/part/";
        long long matched = 0;
        for (const auto& receipt : body["parts"]) {
            const std::string n = std::to_string(receipt.value("n", 0LL));
            const auto blob = uploads->blobs.find(prefix + n);
            if (blob == uploads->blobs.end() ||
                receipt.value("e", "") != "\"e-" + n + "-" + std::to_string(blob->second.size()) + "\"")
                return reply(res, 400, {{"message", "phần " + n + " không khớp"}});
            ++matched;
        }
        if (matched != parts) return reply(res, 400, {{"message", "thiếu phần"}});
        (*item)["partsDone"] = true;
        (*item)["vdone"] = body["parts"];
        uploads->save();
        reply(res, 200, {{"ok", true}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/done)", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        Json* album = owned(req, res);
        if (!album) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("i") || !body["i"].is_array())
            return reply(res, 400, {{"message", "i"}});
        Json ready = Json::array();
        for (const auto& index : body["i"]) {
            Json* item = index.is_number() ? itemOf(*album, index.get<long long>()) : nullptr;
            if (!item || !holdsAll(*uploads, req.matches[1].str(), *item)) continue;
            // When the service came to hold the photo, on this machine's clock (the live road bench):
            // a "done" repeated for a photo already held leaves the moment it first was.
            // Each completion, a replacement's too, gets the album feed's next stamp.
            if (!(*item)["complete"].get<bool>() && !(uploads->keepStamps && item->contains("s")))
                (*item)["s"] = nextFeedStamp(*album);
            if (!(*item)["complete"].get<bool>())
                (*item)["completedAtMs"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count();
            (*item)["complete"] = true;
            (*item)["everComplete"] = true;
            if ((*item).value("open", false)) {
                (*item)["open"] = false;
                --uploads->open;
            }
            ready.push_back(index);
        }
        recountAlbum(*album);
        uploads->save();
        reply(res, 200, {{"ready", ready}});
    });

    // Watermarked previews: the sizes are announced, the previews go to the addresses handed out
    // (kept as "<id>/<i>/w" blobs), and "wmdone" marks those the service holds. Each "wmdone"
    // body is kept in the album's "wmdone" list.
    server.Post(R"(/v1/gallery/([^/]+)/wm)", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        if (!owned(req, res)) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.value("items", Json()).is_array())
            return reply(res, 400, {{"message", "items missing"}});
        Json urls = Json::array();
        for (const auto& item : body["items"]) {
            Json url{{"i", item.value("i", 0LL)}};
            if (!uploads->noAddresses)
                url["w"] =
                    host(req) + "/storage/" + req.matches[1].str() + "/" + std::to_string(item.value("i", 0LL)) + "/w";
            urls.push_back(url);
        }
        reply(res, 200, {{"urls", urls}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/wmdone)", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        Json* album = owned(req, res);
        if (!album) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.value("i", Json()).is_array()) return reply(res, 400, {{"message", "i"}});
        (*album)["wmdone"].push_back(body);
        Json ready = Json::array();
        for (const auto& index : body["i"]) {
            Json* item = index.is_number() ? itemOf(*album, index.get<long long>()) : nullptr;
            const std::string key = req.matches[1].str() + "/" + index.dump() + "/w";
            if (!item || !uploads->blobs.contains(key)) continue;
            (*item)["wm"] = 1;
            ready.push_back(index);
        }
        uploads->save();
        reply(res, 200, {{"ready", ready}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/facedata)", [uploads, owned](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        Json* album = owned(req, res);
        if (!album) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.value("items", Json()).is_array())
            return reply(res, 400, {{"message", "items missing"}});
        long long saved = 0;
        if (!uploads->keepFaceData) return reply(res, 200, {{"saved", saved}});
        for (const auto& entry : body["items"]) {
            Json* item = itemOf(*album, entry.value("i", 0LL));
            if (!item || !entry.value("f", Json()).is_string()) continue;
            (*item)["fx"] = 1;
            (*item)["face"] = entry["f"];
            ++saved;
        }
        uploads->save();
        reply(res, 200, {{"saved", saved}});
    });

    // The guest feed of an album, by the code its guest or client link ends in: its title, the
    // complete photos stamped after "after" (each with its index, file name, stamp and whether
    // its full-size file is served), the feed's sequence number, which grows with every
    // completion and removal, and the brand of the owner's studio. Cache breakers are not examined.
    server.Get(R"(/v1/q/([^/]+))", [uploads, &state](const Request& req, Response& res) {
        long long after = 0;
        if (req.has_param("after")) after = std::atoll(req.get_param_value("after").c_str());
        Json body;
        std::string owner;
        {
            std::lock_guard lock(uploads->mutex);
            const auto found = uploads->albums.find(req.matches[1].str());
            if (found == uploads->albums.end()) return reply(res, 404, {{"message", "không có album này"}});
            if (isTrashed(found->second)) return reply(res, 404, {{"message", "không có album này"}});
            const Json& album = found->second;
            Json photos = Json::array();
            for (const auto& item : album["photos"]) {
                if (!isShown(item)) continue;
                const long long stamp = item.value("s", item["i"].get<long long>());
                if (stamp <= after) continue;
                const bool full =
                    uploads->blobs.contains(found->first + "/" + std::to_string(item["i"].get<long long>()) + "/f");
                photos.push_back({{"i", item["i"]}, {"n", item.value("n", "")}, {"s", stamp}, {"f", full ? 1 : 0}});
            }
            body = {{"title", album["remote"].value("title", "")},
                    {"photos", photos},
                    {"seq", album.value("feedSeq", (long long)album["photos"].size())}};
            owner = album.value("owner", "");
        }
        std::lock_guard lock(state.mutex());
        const Json studio = state.data()["studios"].value(owner, Json::object());
        if (studio.contains("name")) {
            Json brand{{"name", studio["name"]}};
            if (std::filesystem::exists(state.logoFile(owner)))
                brand["logo"] = host(req) + "/v1/q/" + req.matches[1].str() + "/logo";
            body["brand"] = brand;
        }
        reply(res, 200, body);
    });

    // A photo's file as a guest downloads it: the full-size copy with "?full=1" when the album
    // holds one, else the view copy, as an attachment under the photo's own name.
    server.Get(R"(/v1/q/([^/]+)/dl/(\d+))", [uploads](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        const auto found = uploads->albums.find(req.matches[1].str());
        if (found == uploads->albums.end() || isTrashed(found->second))
            return reply(res, 404, {{"message", "không có album này"}});
        Json* item = itemOf(found->second, std::atoll(req.matches[2].str().c_str()));
        if (!item || !isShown(*item)) return reply(res, 404, {{"message", "không có ảnh này"}});
        const std::string prefix = found->first + "/" + std::to_string((*item)["i"].get<long long>()) + "/";
        auto blob = uploads->blobs.find(prefix + "f");
        if (req.get_param_value("full") != "1" || blob == uploads->blobs.end())
            blob = uploads->blobs.find(prefix + "v");
        if (blob == uploads->blobs.end()) return reply(res, 404, {{"message", "không có ảnh này"}});
        res.set_header("Content-Disposition", "attachment; filename=\"" + item->value("n", "photo.jpg") + "\"");
        res.set_content(blob->second, "image/jpeg");
    });

    // Test controls -----------------------------------------------------------------------------

    // {"token", "id"?, "requests"?, "faces"?} -> {"id"}: an album of the token's user.
    server.Post("/test/uploads/albums", [uploads, &state](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        std::optional<std::string> user;
        {
            std::lock_guard lock(state.mutex());
            user = state.userForToken(body.is_object() ? body.value("token", "") : "");
        }
        if (!user) return reply(res, 400, {{"message", "unknown token"}});
        std::lock_guard lock(uploads->mutex);
        const std::string id = body.value("id", uploads->store->newId("u"));
        Json created = Json::object();
        for (const char* feature : {"requests", "faces"})
            if (body.contains(feature)) created[feature] = body[feature];
        uploads->albums[id] = newAlbum(*user, id, created, host(req) + "/c/" + id, host(req) + "/g/" + id);
        uploads->save();
        reply(res, 200, {{"id", id}});
    });

    // {"requests"?, "faces"?}: the album's guest features change, as when the photographer switches them.
    server.Post(R"(/test/uploads/albums/([^/]+)/features)", [uploads](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad features"}});
        std::lock_guard lock(uploads->mutex);
        const auto found = uploads->albums.find(req.matches[1].str());
        if (found == uploads->albums.end()) return reply(res, 404, {{"message", "no such album"}});
        for (const char* feature : {"requests", "faces"})
            if (body.contains(feature)) {
                found->second["created"][feature] = body[feature];
                found->second["remote"][feature] = body[feature];
            }
        uploads->save();
        reply(res, 200, {{"ok", true}});
    });

    // {"noAddresses"?, "partSize"?, "keepFaceData"?, "keepStamps"?}
    server.Post("/test/uploads/config", [uploads](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad config"}});
        std::lock_guard lock(uploads->mutex);
        uploads->noAddresses = body.value("noAddresses", uploads->noAddresses);
        uploads->partSize = std::max(1LL, body.value("partSize", uploads->partSize));
        uploads->keepFaceData = body.value("keepFaceData", uploads->keepFaceData);
        uploads->keepStamps = body.value("keepStamps", uploads->keepStamps);
        reply(res, 200, {{"ok", true}});
    });

    // {"path", "afterBytes", "times"?}: that storage PUT loses its connection after so many bytes of
    // its body; with "afterStoring": true instead, the body is stored and the reply is lost.
    server.Post("/test/uploads/drop", [uploads](const Request& req, Response& res) {
        Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("path")) return reply(res, 400, {{"message", "path missing"}});
        if (!body.contains("times")) body["times"] = 1;
        if (!body.contains("afterBytes")) body["afterBytes"] = 1;
        std::lock_guard lock(uploads->mutex);
        uploads->drops.push_back(body);
        reply(res, 200, {{"ok", true}});
    });

    server.Get("/test/uploads/figures", [uploads](const Request&, Response& res) {
        std::lock_guard lock(uploads->mutex);
        reply(res, 200, {{"open", uploads->open}, {"mostOpen", uploads->mostOpen}});
    });

    server.Get(R"(/test/uploads/albums/([^/]+))", [uploads](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        const auto found = uploads->albums.find(req.matches[1].str());
        if (found == uploads->albums.end()) return reply(res, 404, {{"message", "no such album"}});
        // The record, with the photos not in the trash as the uploads name them.
        Json held = found->second;
        held["items"] = Json::array();
        for (Json photo : found->second["photos"]) {
            if (isTrashed(photo)) continue;
            photo["name"] = photo["n"];
            held["items"].push_back(photo);
        }
        reply(res, 200, held);
    });

    // The bytes received for "<album>/<i>/<kind>" ("t", "v", "f", "part/<n>").
    server.Get(R"(/test/uploads/blobs/(.+))", [uploads](const Request& req, Response& res) {
        std::lock_guard lock(uploads->mutex);
        const auto found = uploads->blobs.find(req.matches[1].str());
        if (found == uploads->blobs.end()) return reply(res, 404, {{"message", "nothing stored"}});
        res.set_content(found->second, "application/octet-stream");
    });
}

}  // namespace testservice
