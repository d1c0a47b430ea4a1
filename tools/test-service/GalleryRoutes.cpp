/*
 * Serves the gallery API of the test service: the photographer's routes under /v1/gallery, the
 * guest's under /v1/g, and the controls under /test/galleries that seed and change albums. The
 * handlers share one Galleries object, which wraps the album store and holds each album as a Json
 * object. A handler usually takes the gallery mutex, finds the album through owned, guestMayView
 * or seeded, edits the Json in place and replies. Those helpers send the refusal themselves, so a
 * handler just returns when they fail. Where both locks are needed at once, the gallery mutex
 * comes before the state's mutex.
 */
#include "GalleryRoutes.h"

#include "AlbumStore.h"
#include "Crypto.h"
#include "Replies.h"
#include "ServiceState.h"

#include <httplib.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testservice {
namespace {

using httplib::Request;
using httplib::Response;

// Sets the purge date that an item gets on its way to the trash. These routes only report that
// date; none of them removes an item because it has passed.
constexpr long long kTrashDays = 30;

// "2024-05-01T10:00:00.000Z", `offset` seconds from now.
std::string isoDate(long long offset = 0) {
    const auto now = std::chrono::system_clock::now() + std::chrono::seconds(offset);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long long millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // gmtime_r fills a local struct, where gmtime would share one static buffer between the
    // server's threads.
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03lldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

// A small JPEG of one colour, different per photo, so the views show something.
std::string generatedJpeg(long long index, bool thumb) {
    const int side = thumb ? 48 : 160;
    std::vector<unsigned char> rgb(std::size_t(side) * side * 3);
    // The operators run from left to right, so red lies in 60…239, green in 90…239 and blue in
    // 120…239. Photo 1 becomes (97, 143, 191).
    for (std::size_t p = 0; p < rgb.size(); p += 3) {
        rgb[p] = (unsigned char)(60 + index * 37 % 180);
        rgb[p + 1] = (unsigned char)(90 + index * 53 % 150);
        rgb[p + 2] = (unsigned char)(120 + index * 71 % 120);
    }
    std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitCompress(), &tjDestroy);
    // A null pointer makes TurboJPEG allocate the output, which is why the bytes are copied into
    // the string first and the buffer then goes back through tjFree. The pitch of 0 in the call
    // below means rows without padding.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (!handle || tjCompress2(handle.get(), rgb.data(), side, 0, side, TJPF_RGB, &jpeg, &size, TJSAMP_420, 80, 0) != 0)
        return {};
    std::string bytes(reinterpret_cast<const char*>(jpeg), size);
    tjFree(jpeg);
    return bytes;
}

// The zip download of an album without a file of its own: bytes that tell their offset.
std::string zipPattern(std::size_t size) {
    std::string bytes(size, '\0');
    // k * 131 repeats after 256 bytes, so on its own it would make all 64 KiB pieces alike. Adding
    // k / 65536 shifts each piece by one: byte 0 is 0 and byte 65536 is 1. A download resumed at
    // the wrong piece therefore shows up in the content.
    for (std::size_t k = 0; k < size; ++k) bytes[k] = char((k * 131 + k / 65536) & 0xff);
    return bytes;
}

// Reads the whole file into memory. A path that cannot be opened gives an empty string, not an
// error.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The albums (AlbumStore.h) as the photographer's side uses them, and what only these routes keep.
// A seeded photo may name a picture the test wrote ("file"); items in the trash carry
// "trashed", "purgeAt" and "order"; a trashed gallery "deletedAt" too.
struct Galleries {
    // `mutex` and `byId` are references into the store, bound through the `store` member. Members
    // are initialised in the order of their declaration, so `store` must stay declared before
    // them, and holding it keeps both references valid. The store passed in must not be null.
    explicit Galleries(std::shared_ptr<AlbumStore> albums)
        : store(std::move(albums)), mutex(store->mutex), byId(store->byId) {}
    std::shared_ptr<AlbumStore> store;
    std::mutex& mutex;
    std::map<std::string, Json>& byId;
    std::map<std::string, Json> usage;  // per owner; null leaves "usage" out of the list
    long long trashOrder = 0;           // the trash lists items in the order they went there
};

// Returns the first item whose `key` equals `value`, or null. Json compares by type, so the text
// "3" does not find the number 3. The pointer leads into the array and is void once something is
// added to or erased from that array.
Json* findItem(Json& list, const char* key, const Json& value) {
    for (auto& item : list)
        if (item.value(key, Json()) == value) return &item;
    return nullptr;
}

bool trashed(const Json& item) { return isTrashed(item); }

// Serves photos, shares and whole galleries alike; one counter numbers them all from 1. An item
// that is already in the trash gets a new date and moves to the end of the order.
void toTrash(Galleries& galleries, Json& item, const std::string& purgeAt) {
    item["trashed"] = true;
    item["purgeAt"] = purgeAt;
    item["order"] = ++galleries.trashOrder;
}

// Undoes what toTrash() wrote. A gallery's "deletedAt" is not part of that, so the restore route
// erases it separately.
void fromTrash(Json& item) {
    item.erase("trashed");
    item.erase("purgeAt");
    item.erase("order");
}

// Counts the photos that isShown accepts, not the length of the array, since trashed photos stay
// in the array until they are purged.
long long livePhotos(const Json& gallery) {
    return std::count_if(gallery["photos"].begin(), gallery["photos"].end(), isShown);
}

void recount(Json& gallery) { recountAlbum(gallery); }

// The bytes the upload left for a photo's copy ("t", "v", "f"), else none.
const std::string* uploaded(const Galleries& galleries, const std::string& id, const Json& photo, const char* kind) {
    // The thumbnail of photo 3 in gallery g1 has the key "g1/3/t". The result points into the
    // store, so it may be used only while the gallery mutex is held.
    const auto blob = galleries.store->blobs.find(id + "/" + std::to_string(photo["i"].get<long long>()) + "/" + kind);
    return blob == galleries.store->blobs.end() ? nullptr : &blob->second;
}

// A photo's picture: the uploaded copy, else the file the test gave, else a generated one.
std::string pictureOf(const Galleries& galleries, const std::string& id, const Json& photo, const char* kind) {
    if (const std::string* bytes = uploaded(galleries, id, photo, kind)) return *bytes;
    const std::string file = photo.value("file", std::string());
    // A file given by the test serves every kind alike. Only a generated picture differs by kind:
    // 48 pixels a side for "t", 160 for the others.
    return file.empty() ? generatedJpeg(photo["i"], std::string(kind) == "t") : fileBytes(file);
}

}  // namespace

// The handlers keep the Galleries object alive through their shared_ptr, but hold `state` by
// reference, so `state` must outlive the server. httplib tries routes in the order they are
// registered: "/v1/gallery/trash" has to come before the pattern for one gallery, which would
// otherwise take "trash" for an id.
void installGalleryRoutes(httplib::Server& server, ServiceState& state, std::shared_ptr<AlbumStore> albums) {
    auto galleries = std::make_shared<Galleries>(std::move(albums));

    const auto userOf = [&state](const Request& req) {
        // owned calls this while it runs under the gallery mutex, so the state's mutex is the
        // inner lock. Code that takes the gallery mutex while holding the state's could deadlock
        // with it.
        std::lock_guard lock(state.mutex());
        return state.userForToken(bearer(req));
    };
    // The caller's own gallery (trashed ones only when asked), else a reply of 401 or 404.
    const auto owned = [galleries, userOf](const Request& req, Response& res, const std::string& id,
                                           bool inTrash = false) -> Json* {
        // The caller must hold the gallery mutex, before the call and for as long as it uses the
        // pointer. Null means that the reply has already been written.
        const auto user = userOf(req);
        if (!user) {
            reply(res, 401, {{"error", "unauthorized"}});
            return nullptr;
        }
        const auto found = galleries->byId.find(id);
        // `inTrash` selects one side and does not widen the search: false finds live galleries
        // only, true trashed ones only. Another user's gallery gets the same 404 as an unknown id,
        // so the reply does not reveal that it exists.
        if (found == galleries->byId.end() || found->second["owner"] != *user || trashed(found->second) != inTrash) {
            reply(res, 404, {{"message", "không có album này"}});
            return nullptr;
        }
        return &found->second;
    };
    const auto newId = [galleries](const char* prefix) { return galleries->store->newId(prefix); };

    // The trash ---------------------------------------------------------------------------------

    server.Get("/v1/gallery/trash", [galleries, userOf](const Request& req, Response& res) {
        const auto user = userOf(req);
        if (!user) return reply(res, 401, {{"error", "unauthorized"}});
        std::lock_guard lock(galleries->mutex);
        // Each entry is paired with its "order", because the walk below goes by gallery id while
        // the lists must follow the order of trashing across all of the user's galleries.
        std::vector<std::pair<long long, Json>> albums, shares, photos;
        for (auto& [id, gallery] : galleries->byId) {
            if (gallery["owner"] != *user) continue;
            const std::string title = gallery["remote"]["title"];
            if (trashed(gallery)) {
                Json album{{"id", id},
                           {"title", title},
                           {"count", livePhotos(gallery)},
                           {"deletedAt", gallery["deletedAt"]},
                           {"purgeAt", gallery["purgeAt"]}};
                if (gallery["remote"].contains("thumb")) album["thumb"] = gallery["remote"]["thumb"];
                albums.emplace_back(gallery["order"], album);
            }
            // Shares and photos trashed on their own are listed whether or not their gallery is in
            // the trash too. Live ones inside a trashed gallery are not listed; the gallery's
            // entry stands for them.
            for (const auto& share : gallery["shares"])
                if (trashed(share))
                    shares.emplace_back(share["order"], Json{{"id", share["id"]},
                                                             {"galleryId", id},
                                                             {"albumTitle", title},
                                                             {"title", share["title"]},
                                                             {"count", share["count"]},
                                                             {"purgeAt", share["purgeAt"]}});
            for (const auto& photo : gallery["photos"])
                if (trashed(photo))
                    photos.emplace_back(photo["order"],
                                        Json{{"galleryId", id},
                                             {"albumTitle", title},
                                             {"i", photo["i"]},
                                             {"thumb", host(req) + "/v1/g/" + id + "/img/" +
                                                           std::to_string(photo["i"].get<long long>()) + "/t?s=0"},
                                             {"purgeAt", photo["purgeAt"]}});
        }
        // Compares the order numbers alone and then moves the items out, so a vector can be passed
        // through this only once.
        const auto inOrder = [](std::vector<std::pair<long long, Json>>& items) {
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            Json list = Json::array();
            for (auto& [order, item] : items) list.push_back(std::move(item));
            return list;
        };
        reply(res, 200, {{"galleries", inOrder(albums)}, {"shares", inOrder(shares)}, {"photos", inOrder(photos)}});
    });

    // Each round purges a few items, so a large trash takes several rounds ("more").
    server.Post("/v1/gallery/trash/empty", [galleries, userOf](const Request& req, Response& res) {
        const auto user = userOf(req);
        if (!user) return reply(res, 401, {{"error", "unauthorized"}});
        std::lock_guard lock(galleries->mutex);
        // Shared by all of the user's galleries in this round. A gallery with 120 trashed photos
        // takes three rounds of 50, 50 and 20, and the first two answer "more": true.
        int budget = 50;
        for (auto it = galleries->byId.begin(); it != galleries->byId.end();) {
            Json& gallery = it->second;
            if (gallery["owner"] != *user) {
                ++it;
                continue;
            }
            // The && charges the budget only for an item that is in the trash. erase() returns the
            // position after the removed item, which keeps the walk valid while the array shrinks.
            for (Json* list : {&gallery["photos"], &gallery["shares"]})
                for (auto item = list->begin(); item != list->end() && budget > 0;)
                    item = trashed(*item) && budget-- > 0 ? list->erase(item) : std::next(item);
            // A trashed gallery costs one unit however many live photos go with it. Once the
            // budget is used up it stays for a later round.
            if (trashed(gallery) && budget > 0) {
                --budget;
                it = galleries->byId.erase(it);
            } else {
                ++it;
            }
        }
        // Looks at what is really left and not at the budget: exactly 50 trashed photos use the
        // budget up, yet nothing remains and "more" is false.
        bool more = false;
        for (auto& [id, gallery] : galleries->byId) {
            if (gallery["owner"] != *user) continue;
            more = more || trashed(gallery) ||
                   std::any_of(gallery["photos"].begin(), gallery["photos"].end(), trashed) ||
                   std::any_of(gallery["shares"].begin(), gallery["shares"].end(), trashed);
        }
        reply(res, 200, {{"ok", true}, {"more", more}});
    });

    // The list, picks and files ----------------------------------------------------------------

    server.Get("/v1/gallery", [galleries, userOf](const Request& req, Response& res) {
        const auto user = userOf(req);
        if (!user) return reply(res, 401, {{"error", "unauthorized"}});
        std::lock_guard lock(galleries->mutex);
        Json list = Json::array();
        long long used = 0;
        for (auto& [id, gallery] : galleries->byId) {
            if (gallery["owner"] != *user || trashed(gallery)) continue;
            list.push_back(gallery["remote"]);
            used += livePhotos(gallery);
        }
        Json body{{"galleries", list}};
        // Three cases: without an entry the quota is worked out as the shown photos of the
        // galleries listed above, out of 5000; a null entry drops the key from the reply; any
        // other value is sent as the test gave it.
        const auto usage = galleries->usage.find(*user);
        if (usage == galleries->usage.end()) body["usage"] = {{"used", used}, {"max", 5000}};
        else if (!usage->second.is_null()) body["usage"] = usage->second;
        reply(res, 200, body);
    });

    // One gallery as the photographer reads it: the client's picks (the hearted photos' names,
    // their count, the note and submission time) and the files with their preview and face-data
    // states, and the guest features the gallery has.
    server.Get(R"(/v1/gallery/([^/]+))", [galleries, owned](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = owned(req, res, req.matches[1].str());
        if (!gallery) return;
        Json hearted = Json::array(), files = Json::array();
        // "hearted" holds photo numbers, which this loop turns into names in the order of the
        // photos, not of the hearting. With a.jpg, b.jpg and c.jpg as photos 1 to 3, the hearts
        // [3, 1] give ["a.jpg", "c.jpg"]. A hearted photo that is not shown drops out of both the
        // names and the count.
        for (const auto& photo : (*gallery)["photos"]) {
            if (!isShown(photo)) continue;
            Json file{{"i", photo["i"]}, {"n", photo["n"]}, {"uid", photo["uid"]}};
            // Copied only when present, so the client sees a missing key and not a null.
            for (const char* key : {"hash", "wm", "fx"})
                if (photo.contains(key)) file[key] = photo[key];
            files.push_back(file);
            if (std::find((*gallery)["hearted"].begin(), (*gallery)["hearted"].end(), photo["i"]) !=
                (*gallery)["hearted"].end())
                hearted.push_back(photo["n"]);
        }
        // "remote" is the part of the record that the list sends as it is. Its "requests" is the
        // on/off setting; the gallery's own "requests", one level up, is the array of what guests
        // asked for.
        const Json& remote = (*gallery)["remote"];
        Json detail{{"hearted", hearted},
                    {"count", hearted.size()},
                    {"files", files},
                    {"requests", remote.value("requests", false)},
                    {"faces", remote.value("faces", false)}};
        if (gallery->contains("note")) detail["note"] = (*gallery)["note"];
        if (remote.contains("submittedAt")) detail["submittedAt"] = remote["submittedAt"];
        reply(res, 200, detail);
    });

    // Settings ----------------------------------------------------------------------------------

    server.Post(R"(/v1/gallery/([^/]+)/(cover|title|keep|pin|faces|reqmode))",
                [galleries, owned](const Request& req, Response& res) {
                    std::lock_guard lock(galleries->mutex);
                    Json* gallery = owned(req, res, req.matches[1].str());
                    if (!gallery) return;
                    // With exceptions switched off, a body that is not JSON parses to a discarded
                    // value, which is_object() then refuses. The other handlers that read a body
                    // rely on the same two steps.
                    const Json body = Json::parse(req.body, nullptr, false);
                    if (!body.is_object()) return reply(res, 400, {{"message", "bad body"}});
                    const std::string setting = req.matches[2].str();
                    Json& remote = (*gallery)["remote"];
                    remote["updatedAt"] = isoDate();
                    if (setting == "cover" && body.contains("i")) {
                        remote["cover"] = body["i"];
                    } else if (setting == "title" && body.value("title", Json()).is_string()) {
                        remote["title"] = body["title"];
                        return reply(res, 200, {{"title", body["title"]}});
                    } else if (setting == "keep" && body.value("days", Json()).is_number_integer()) {
                        // The days count from now, not from the present expiry date: 7 days is
                        // 604800 seconds ahead.
                        remote["expiresAt"] = isoDate(body["days"].get<long long>() * 86400);
                        return reply(res, 200, {{"days", body["days"]}});
                    } else if (setting == "pin") {
                        // A body without "pin" removes the PIN, so {} opens the gallery to guests
                        // again.
                        if (body.contains("pin")) remote["pin"] = body["pin"];
                        else remote.erase("pin");
                    } else if ((setting == "faces" || setting == "reqmode") && body.value("on", Json()).is_boolean()) {
                        // The route calls the second setting "reqmode", but it is stored as
                        // "requests", the name that the list and the detail reply use.
                        remote[setting == "faces" ? "faces" : "requests"] = body["on"];
                        // Face search switched off deletes the face data; switching it on again
                        // waits for the app to send it anew.
                        if (setting == "faces" && !body["on"].get<bool>())
                            for (auto& photo : (*gallery)["photos"]) {
                                photo.erase("fx");
                                photo.erase("face");
                            }
                        recount(*gallery);
                    } else {
                        return reply(res, 400, {{"message", "bad " + setting}});
                    }
                    reply(res, 200, {{"ok", true}});
                });

    // Private links -----------------------------------------------------------------------------

    server.Get(R"(/v1/gallery/([^/]+)/shares)", [galleries, owned](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = owned(req, res, req.matches[1].str());
        if (!gallery) return;
        Json shares = Json::array();
        // Trashed shares remain in the same array with their marks, so each reader has to filter
        // them out.
        for (const auto& share : (*gallery)["shares"])
            if (!trashed(share)) shares.push_back(share);
        reply(res, 200, {{"shares", shares}});
    });

    // Used for links the photographer makes and for accepted guest requests. The caller must hold
    // the gallery mutex. Adding to "shares" can move the array, so pointers to other shares are
    // void afterwards; the new share is therefore returned as a copy.
    const auto makeShare = [newId](const Request& req, Json& gallery, const std::string& title, const Json& photos) {
        const std::string id = newId("s");
        Json share{{"id", id},    {"link", host(req) + "/s/" + id}, {"title", title},
                   {"i", photos}, {"count", photos.size()},         {"createdAt", isoDate()}};
        gallery["shares"].push_back(share);
        return share;
    };

    server.Post(R"(/v1/gallery/([^/]+)/shares)", [galleries, owned, makeShare](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = owned(req, res, req.matches[1].str());
        if (!gallery) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.value("title", Json()).is_string() || !body.value("i", Json()).is_array())
            return reply(res, 400, {{"message", "title and i needed"}});
        reply(res, 200, makeShare(req, *gallery, body["title"], body["i"]));
    });

    server.Post(R"(/v1/gallery/([^/]+)/shares/([^/]+)(/delete|/restore|/purge)?)",
                [galleries, owned](const Request& req, Response& res) {
                    std::lock_guard lock(galleries->mutex);
                    // The group is optional; when the path has no suffix it is an empty string,
                    // which leads to the edit branch at the end.
                    const std::string action = req.matches[3].str();
                    const bool inTrash = action == "/restore" || action == "/purge";
                    Json* gallery = owned(req, res, req.matches[1].str());
                    if (!gallery) return;
                    Json& shares = (*gallery)["shares"];
                    Json* share = findItem(shares, "id", req.matches[2].str());
                    // Restore and purge need a trashed share, delete and edit a live one. A second
                    // delete of the same share therefore gets a 404, like an unknown id.
                    if (!share || trashed(*share) != inTrash)
                        return reply(res, 404, {{"message", "không có link này"}});
                    if (action == "/delete") {
                        toTrash(*galleries, *share, isoDate(kTrashDays * 86400));
                    } else if (action == "/restore") {
                        fromTrash(*share);
                    } else if (action == "/purge") {
                        // erase() needs an iterator, so the share is looked up again by value; its
                        // id keeps it from matching another one. `share` is void after this line.
                        shares.erase(std::find(shares.begin(), shares.end(), *share));
                    } else {
                        const Json body = Json::parse(req.body, nullptr, false);
                        if (!body.is_object()) return reply(res, 400, {{"message", "bad body"}});
                        if (body.contains("title")) (*share)["title"] = body["title"];
                        // "count" is stored next to the photo list and must change together with
                        // it, because the trash list reads it without looking at "i".
                        if (body.contains("i")) {
                            (*share)["i"] = body["i"];
                            (*share)["count"] = body["i"].size();
                        }
                        return reply(res, 200, *share);
                    }
                    reply(res, 200, {{"ok", true}});
                });

    // Guest requests ----------------------------------------------------------------------------

    server.Get(R"(/v1/gallery/([^/]+)/requests)", [galleries, owned](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = owned(req, res, req.matches[1].str());
        if (gallery) reply(res, 200, {{"requests", (*gallery)["requests"]}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/requests/([^/]+)(/accept|/decline)?)",
                [galleries, owned, makeShare](const Request& req, Response& res) {
                    std::lock_guard lock(galleries->mutex);
                    Json* gallery = owned(req, res, req.matches[1].str());
                    if (!gallery) return;
                    Json* request = findItem((*gallery)["requests"], "id", req.matches[2].str());
                    if (!request) return reply(res, 404, {{"message", "không có yêu cầu này"}});
                    const std::string action = req.matches[3].str();
                    if (action == "/accept") {
                        // The request's name becomes the link's title and its "h" list the link's
                        // photos, so {"name": "Family", "h": [2, 5]} gives a share called Family
                        // with a count of 2. `request` stays valid through the call, as makeShare
                        // adds to a different array.
                        const Json share = makeShare(req, *gallery, (*request)["name"], (*request)["h"]);
                        (*request)["status"] = "accepted";
                        (*request)["shareId"] = share["id"];
                        (*request)["link"] = share["link"];
                        recount(*gallery);
                        return reply(res, 200, {{"request", *request}, {"share", share}});
                    }
                    if (action == "/decline") {
                        (*request)["status"] = "declined";
                        recount(*gallery);
                        return reply(res, 200, {{"request", *request}});
                    }
                    // Without a suffix the route edits the request's lists and leaves its status
                    // as it was. A list missing from the body keeps its old value.
                    const Json body = Json::parse(req.body, nullptr, false);
                    if (!body.is_object()) return reply(res, 400, {{"message", "bad body"}});
                    if (body.contains("h")) (*request)["h"] = body["h"];
                    if (body.contains("p")) (*request)["p"] = body["p"];
                    reply(res, 200, {{"request", *request}});
                });

    // The guest view ----------------------------------------------------------------------------

    // The owner's token, or no token and the gallery's PIN when it has one.
    const auto guestMayView = [userOf](const Request& req, Response& res, const Json& gallery) {
        // Sending the header is enough to choose this branch: a wrong token gets a 401 even when
        // the gallery has no PIN or the right PIN is in the query. The owner's token passes
        // without the PIN.
        if (req.has_header("Authorization")) {
            const auto user = userOf(req);
            if (!user || gallery["owner"] != *user) {
                reply(res, 401, {{"error", "unauthorized"}});
                return false;
            }
            return true;
        }
        const Json& remote = gallery["remote"];
        // A missing "p" parameter reads as an empty string and so fails against a PIN that is set.
        // The 403 lets a client tell a needed PIN from the 401 of a bad token.
        if (remote.contains("pin") && req.get_param_value("p") != remote["pin"].get<std::string>()) {
            reply(res, 403, {{"message", "cần mã PIN"}});
            return false;
        }
        return true;
    };

    server.Get(R"(/v1/g/([^/]+))", [galleries, guestMayView](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        const auto found = galleries->byId.find(req.matches[1].str());
        // Checked before the PIN, so a gallery in the trash looks unknown to guests and to its
        // owner alike.
        if (found == galleries->byId.end() || trashed(found->second))
            return reply(res, 404, {{"message", "không có album này"}});
        if (!guestMayView(req, res, found->second)) return;
        Json photos = Json::array();
        for (const auto& photo : found->second["photos"]) {
            if (!isShown(photo)) continue;
            Json item{{"i", photo["i"]}, {"n", photo["n"]}};
            for (const char* key : {"s", "m", "d"})
                if (photo.contains(key)) item[key] = photo[key];
            photos.push_back(item);
        }
        // The hearts go out as photo numbers, as stored, whereas the photographer's detail reply
        // turns them into names.
        reply(res, 200, {{"photos", photos}, {"hearts", found->second["hearted"]}});
    });

    server.Get(R"(/v1/g/([^/]+)/img/(\d+)/(t|v))", [galleries, guestMayView](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        const auto found = galleries->byId.find(req.matches[1].str());
        // Unlike the other guest routes, this one does not refuse a trashed gallery. The trash
        // list points its thumbnails here, and such a check would break those of photos in trashed
        // galleries.
        if (found == galleries->byId.end()) return reply(res, 404, {{"message", "không có album này"}});
        if (!guestMayView(req, res, found->second)) return;
        // The path gives text and "i" is a number, so without the conversion nothing would match.
        // The route's pattern lets only digits through.
        Json* photo = findItem(found->second["photos"], "i", std::stoll(req.matches[2].str()));
        if (!photo || !isComplete(*photo)) return reply(res, 404, {{"message", "không có ảnh này"}});
        res.set_content(pictureOf(*galleries, found->first, *photo, req.matches[3].str() == "t" ? "t" : "v"),
                        "image/jpeg");
    });

    // The full-size file of a photo ("?full=1"): the file the test gave, else a generated picture. Slow replies and
    // refusals come from /test/script.
    server.Get(R"(/v1/g/([^/]+)/dl/(\d+))", [galleries, guestMayView](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        const auto found = galleries->byId.find(req.matches[1].str());
        if (found == galleries->byId.end() || trashed(found->second))
            return reply(res, 404, {{"message", "không có album này"}});
        if (!guestMayView(req, res, found->second)) return;
        Json* photo = findItem(found->second["photos"], "i", std::stoll(req.matches[2].str()));
        if (!photo || !isShown(*photo)) return reply(res, 404, {{"message", "không có ảnh này"}});
        // Without an uploaded full-size copy, pictureOf is asked for "v" and falls back from the
        // uploaded view to the test's file and then to a generated picture. The query does not
        // change the reply.
        const bool full = uploaded(*galleries, found->first, *photo, "f") != nullptr;
        res.set_content(pictureOf(*galleries, found->first, *photo, full ? "f" : "v"), "image/jpeg");
    });

    // A guest hearts or un-hearts one photo: {"i", "on"}.
    server.Post(R"(/v1/g/([^/]+)/heart)", [galleries, guestMayView](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        const auto found = galleries->byId.find(req.matches[1].str());
        if (found == galleries->byId.end() || trashed(found->second))
            return reply(res, 404, {{"message", "không có album này"}});
        if (!guestMayView(req, res, found->second)) return;
        const Json body = Json::parse(req.body, nullptr, false);
        // value() gives null for a missing key, so one type check covers both an absent and a
        // mistyped field.
        if (!body.is_object() || !body.value("i", Json()).is_number_integer() || !body.value("on", Json()).is_boolean())
            return reply(res, 400, {{"message", "i, on"}});
        Json* photo = findItem(found->second["photos"], "i", body["i"]);
        if (!photo || !isShown(*photo)) return reply(res, 404, {{"message", "không có ảnh này"}});
        Json& hearted = found->second["hearted"];
        const auto at = std::find(hearted.begin(), hearted.end(), body["i"]);
        // Hearting twice leaves one entry and un-hearting a photo without a heart changes nothing;
        // both answer ok, so a client may repeat the request. `at` is void after the push, but the
        // next line cannot use it then, as it needs "on" to be false.
        if (body["on"].get<bool>() && at == hearted.end()) hearted.push_back(body["i"]);
        if (!body["on"].get<bool>() && at != hearted.end()) hearted.erase(at);
        recount(found->second);
        galleries->store->save();
        reply(res, 200, {{"ok", true}});
    });

    // A guest sends the hearted photos to the photographer: {"note"?}.
    server.Post(R"(/v1/g/([^/]+)/submit)", [galleries, guestMayView](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        const auto found = galleries->byId.find(req.matches[1].str());
        if (found == galleries->byId.end() || trashed(found->second))
            return reply(res, 404, {{"message", "không có album này"}});
        if (!guestMayView(req, res, found->second)) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad submission"}});
        // A submission without a note keeps the earlier one, while the submission time is replaced
        // each time.
        if (body.value("note", Json()).is_string()) found->second["note"] = body["note"];
        found->second["remote"]["submittedAt"] = isoDate();
        recount(found->second);
        galleries->store->save();
        reply(res, 200, {{"ok", true}});
    });

    server.Get(R"(/v1/gallery/([^/]+)/faces)", [galleries, owned](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = owned(req, res, req.matches[1].str());
        if (!gallery) return;
        // The seed stores only a path, and the file is read anew for each request, so a test can
        // rewrite it between two downloads.
        const std::string file = gallery->value("facesFile", std::string());
        if (file.empty()) return reply(res, 404, {{"message", "album chưa có dữ liệu khuôn mặt"}});
        res.set_content(fileBytes(file), "application/octet-stream");
    });

    // The whole album as one zip file ("?full=1": the originals), streamed in pieces: the file the
    // test gave as "zipFile", else 3 MiB of a fixed pattern. Faults come from /test/script.
    server.Get(R"(/v1/gallery/([^/]+)/zip)", [galleries, owned](const Request& req, Response& res) {
        std::shared_ptr<const std::string> body;
        {
            // The lock covers only the lookup and the loading. httplib calls the provider after
            // this handler has returned, so the bytes must live on in the shared_ptr that the
            // provider holds, not in the gallery.
            std::lock_guard lock(galleries->mutex);
            Json* gallery = owned(req, res, req.matches[1].str());
            if (!gallery) return;
            const std::string file = gallery->value("zipFile", std::string());
            body = std::make_shared<const std::string>(file.empty() ? zipPattern(3 << 20) : fileBytes(file));
        }
        res.set_content_provider(body->size(), "application/zip",
                                 [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     // `length` is what is still to be sent, and httplib calls
                                     // again with a higher offset until it is done. The 3 MiB
                                     // pattern sent whole takes 48 pieces of 64 KiB. A range
                                     // request starts at its own offset and needs nothing more
                                     // here.
                                     const std::size_t piece = std::min<std::size_t>(length, 64 << 10);
                                     return sink.write(body->data() + offset, piece);
                                 });
    });

    // Removal, deletion and restoring -----------------------------------------------------------

    server.Post(R"(/v1/gallery/([^/]+)/remove)", [galleries, owned](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = owned(req, res, req.matches[1].str());
        if (!gallery) return;
        const Json body = Json::parse(req.body, nullptr, false);
        // When the body has both lists, "i" is used and "uid" is ignored.
        const bool byIndex = body.is_object() && body.value("i", Json()).is_array();
        const bool byUid = body.is_object() && body.value("uid", Json()).is_array();
        if (!byIndex && !byUid) return reply(res, 400, {{"message", "i or uid needed"}});
        Json removed = Json::array();
        for (auto& photo : (*gallery)["photos"]) {
            const Json& wanted = byIndex ? body["i"] : body["uid"];
            const Json& key = byIndex ? photo["i"] : photo["uid"];
            // Photos that are not shown are passed over, so removing one twice does not renew its
            // purge date. Unknown numbers are ignored as well, and "removed" names just the photos
            // that this call moved.
            if (!isShown(photo) || std::find(wanted.begin(), wanted.end(), key) == wanted.end()) continue;
            toTrash(*galleries, photo, isoDate(kTrashDays * 86400));
            removed.push_back({{"i", photo["i"]}, {"uid", photo["uid"]}});
        }
        // An open guest page learns of a removal from the feed's sequence number.
        if (!removed.empty()) {
            // The new number must exceed both the last feed number and the highest "s" of the
            // photos. With a feedSeq of 7 and photos up to 9 it becomes 10; with a feedSeq of 12
            // it becomes 13.
            long long seq = gallery->value("feedSeq", 0LL);
            for (const Json& photo : (*gallery)["photos"]) seq = std::max(seq, photo.value("s", 0LL));
            (*gallery)["feedSeq"] = seq + 1;
        }
        recount(*gallery);
        galleries->store->save();
        reply(res, 200, {{"removed", removed}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/(delete|restore|purge))", [galleries, owned](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        const std::string action = req.matches[2].str();
        const std::string id = req.matches[1].str();
        // Delete looks for a live gallery, restore and purge for a trashed one; the wrong state
        // ends in a 404.
        Json* gallery = owned(req, res, id, action != "delete");
        if (!gallery) return;
        if (action == "delete") {
            (*gallery)["deletedAt"] = isoDate();
            toTrash(*galleries, *gallery, isoDate(kTrashDays * 86400));
        } else if (action == "restore") {
            // The marks of the photos and shares inside are not touched, so an item that was
            // trashed on its own is still in the trash after its gallery is restored.
            gallery->erase("deletedAt");
            fromTrash(*gallery);
        } else {
            // `gallery` points into the erased entry, so nothing may read it after this. The whole
            // gallery goes at once, hence "more" is false.
            galleries->byId.erase(id);
            return reply(res, 200, {{"ok", true}, {"more", false}});
        }
        reply(res, 200, {{"ok", true}});
    });

    server.Post(R"(/v1/gallery/([^/]+)/photos/(restore|purge))", [galleries, owned](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = owned(req, res, req.matches[1].str());
        if (!gallery) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.value("i", Json()).is_array()) return reply(res, 400, {{"message", "i needed"}});
        Json& photos = (*gallery)["photos"];
        // Each number is looked up afresh, because a purge shifts the array. Unknown, live and
        // repeated numbers are skipped. "i" is stored in the photo and is not its position, so
        // purging photo 2 of three leaves photos 1 and 3 with their numbers.
        for (const auto& index : body["i"]) {
            Json* photo = findItem(photos, "i", index);
            if (!photo || !trashed(*photo)) continue;
            if (req.matches[2].str() == "restore") fromTrash(*photo);
            else photos.erase(std::find(photos.begin(), photos.end(), *photo));
        }
        recount(*gallery);
        reply(res, 200, {{"ok", true}});
    });

    // Test controls -----------------------------------------------------------------------------

    // {"token", "gallery": {…the listed fields; id, link, dates and figures filled in when left out…},
    //  "photos"?: [{"n", "uid"?, "s"?, "hash"?, "file"? (a picture the test wrote)}], "facesFile"?,
    //  "zipFile"? (the album's zip download)}
    //  -> the gallery as listed. Photos are numbered from 1 in the order given.
    server.Post("/test/galleries", [galleries, &state, newId](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad seed"}});
        std::optional<std::string> owner;
        {
            // The state's lock ends with this block, before the gallery mutex is taken. Holding
            // both in this order would be the reverse of what owned does, and the two could block
            // each other.
            std::lock_guard lock(state.mutex());
            owner = state.userForToken(body.value("token", ""));
        }
        if (!owner) return reply(res, 400, {{"message", "unknown token"}});
        std::lock_guard lock(galleries->mutex);
        Json remote = body.value("gallery", Json::object());
        const std::string id = remote.value("id", newId("g"));
        remote["id"] = id;
        const Json defaults{{"title", "Album " + id},
                            {"link", host(req) + "/a/" + id},
                            {"bytes", 0},
                            {"createdAt", isoDate()},
                            {"expiresAt", isoDate(90 * 86400)}};
        // Only missing keys are filled in, so a test can fix the dates, the link or the title and
        // leave the rest to the defaults.
        for (const auto& [key, value] : defaults.items())
            if (!remote.contains(key)) remote[key] = value;
        Json gallery{{"owner", *owner},          {"remote", remote},        {"photos", Json::array()},
                     {"hearted", Json::array()}, {"shares", Json::array()}, {"requests", Json::array()}};
        long long index = 1;
        for (Json photo : body.value("photos", Json::array())) {
            // Overwrites a number that the seed may carry, so the position in the list decides.
            // The first photo without a uid gets "UID-1".
            photo["i"] = index++;
            if (!photo.contains("uid")) photo["uid"] = "UID-" + std::to_string(photo["i"].get<long long>());
            gallery["photos"].push_back(photo);
        }
        if (body.contains("facesFile")) gallery["facesFile"] = body["facesFile"];
        if (body.contains("zipFile")) gallery["zipFile"] = body["zipFile"];
        // A seed with both figures is stored without a recount, so a list can claim 1200 photos
        // with none behind them. With just one of the two the recount still runs.
        const bool fixedFigures = remote.contains("count") && remote.contains("hearts");
        if (!fixedFigures) recount(gallery);
        // Seeding an id that exists replaces the whole gallery, with its hearts, shares and
        // requests.
        galleries->byId[id] = gallery;
        reply(res, 200, gallery["remote"]);
    });

    // {"token", "usage": {…} or null}: what the list reports as the account's quota.
    server.Post("/test/galleries/usage", [galleries, &state](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad usage"}});
        std::optional<std::string> owner;
        {
            std::lock_guard lock(state.mutex());
            owner = state.userForToken(body.value("token", ""));
        }
        if (!owner) return reply(res, 400, {{"message", "unknown token"}});
        std::lock_guard lock(galleries->mutex);
        // A body without "usage" stores null, the same as an explicit null. From then on the list
        // no longer works out the figure for this account.
        galleries->usage[*owner] = body.value("usage", Json());
        reply(res, 200, {{"ok", true}});
    });

    // Finds a gallery for the test controls by id alone: no token is needed and trashed ones are
    // found too. As with owned, the caller holds the gallery mutex, and null means that the 404
    // has been written.
    const auto seeded = [galleries](const Request& req, Response& res) -> Json* {
        const auto found = galleries->byId.find(req.matches[1].str());
        if (found == galleries->byId.end()) {
            reply(res, 404, {{"message", "no such gallery"}});
            return nullptr;
        }
        return &found->second;
    };

    // A guest hearts photos and submits: {"hearts": [i], "note"?, "submittedAt"?}.
    server.Post(R"(/test/galleries/([^/]+)/submit)", [galleries, seeded](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = seeded(req, res);
        if (!gallery) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad submission"}});
        (*gallery)["hearted"] = body.value("hearts", Json::array());
        // The hearts above are replaced as a whole, and an absent list clears them, while an
        // absent note leaves the old one in place.
        if (body.contains("note")) (*gallery)["note"] = body["note"];
        (*gallery)["remote"]["submittedAt"] = body.value("submittedAt", isoDate());
        recount(*gallery);
        reply(res, 200, (*gallery)["remote"]);
    });

    // A guest asks for photos: {"name", "note"?, "h": [i], "p": [i]} -> the request.
    server.Post(R"(/test/galleries/([^/]+)/requests)", [galleries, seeded, newId](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = seeded(req, res);
        if (!gallery) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad request"}});
        // The missing fields get defaults, so {} is enough for a request. The status starts as
        // "new" and changes through the accept and decline routes.
        Json request{{"id", newId("r")},
                     {"name", body.value("name", "Khách")},
                     {"h", body.value("h", Json::array())},
                     {"p", body.value("p", Json::array())},
                     {"status", "new"},
                     {"createdAt", isoDate()}};
        if (body.contains("note")) request["note"] = body["note"];
        (*gallery)["requests"].push_back(request);
        recount(*gallery);
        reply(res, 200, request);
    });

    // Moves items to the trash with a purge date: {"gallery"?: true, "photos"?: [i], "shares"?: [id],
    // "purgeAt"?} (30 days ahead when left out). Items go there in the order given.
    server.Post(R"(/test/galleries/([^/]+)/trash)", [galleries, seeded](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        Json* gallery = seeded(req, res);
        if (!gallery) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad trash"}});
        // One date serves all the items of this call, and a past date is accepted too.
        const std::string purgeAt = body.value("purgeAt", isoDate(kTrashDays * 86400));
        // Photos are marked before shares, and the gallery last, whatever the order of the keys in
        // the body. On a fresh counter, "photos": [3, 1] gives photo 3 the order 1 and photo 1 the
        // order 2. Numbers and ids that are not found are skipped.
        for (const auto& index : body.value("photos", Json::array()))
            if (Json* photo = findItem((*gallery)["photos"], "i", index)) toTrash(*galleries, *photo, purgeAt);
        for (const auto& id : body.value("shares", Json::array()))
            if (Json* share = findItem((*gallery)["shares"], "id", id)) toTrash(*galleries, *share, purgeAt);
        // Marks the gallery alone; its photos and shares keep their own state.
        if (body.value("gallery", false)) {
            (*gallery)["deletedAt"] = isoDate();
            toTrash(*galleries, *gallery, purgeAt);
        }
        recount(*gallery);
        reply(res, 200, {{"ok", true}});
    });

    // Returns the whole stored record, including the owner, the trash marks and the file paths
    // that the other replies leave out, so a test can check what its requests changed.
    server.Get(R"(/test/galleries/([^/]+))", [galleries, seeded](const Request& req, Response& res) {
        std::lock_guard lock(galleries->mutex);
        if (Json* gallery = seeded(req, res)) reply(res, 200, *gallery);
    });
}

}  // namespace testservice
