/*
 * Serves a shared collection of presets and LUTs: listing, reading, posting, deleting and acting
 * on items, plus two test routes that seed and dump the collection. The items live in one JSON
 * array inside the ServiceState, reached through items and findItem as references into that array,
 * so each handler holds the state's mutex from its first line to its reply. The ordinary routes
 * then ask callerOf who is calling, and stop if it has already answered. Handlers that change an
 * item call state.save before replying, and items read through the ordinary routes pass through
 * shown, which strips the private keys.
 */
#include "CommunityRoutes.h"

#include "Crypto.h"
#include "Replies.h"
#include "ServiceState.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace testservice {
namespace {

using httplib::Request;
using httplib::Response;

constexpr long long kMaxPage = 100;

std::string lower(std::string text) {
    // The unsigned char parameter is needed because std::tolower is undefined for negative values,
    // which the bytes of UTF-8 letters become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The user of the request's token; none without a token. A token that names nobody is a 401.
struct Caller {
    std::optional<std::string> user;
    bool refused = false;
};

// There are three outcomes: no header gives an anonymous caller, a known token gives its user, and
// any other header gives refused. When refused is set the 401 is already in res, so the handler
// must return without replying again. Routes that need an account still have to test user
// themselves.
Caller callerOf(ServiceState& state, const Request& req, Response& res) {
    if (!req.has_header("Authorization")) return {};
    const std::string header = req.get_header_value("Authorization");
    auto user = header.starts_with("Bearer ") ? state.userForToken(header.substr(7)) : std::nullopt;
    if (!user) {
        reply(res, 401, {{"error", "unauthorized"}});
        return {std::nullopt, true};
    }
    return {user, false};
}

// Creates the array on first use, so callers can loop or append at once. The reference points into
// the shared state and is to be used only while the mutex is held.
Json& items(ServiceState& state) {
    Json& all = state.data()["community"];
    if (!all.is_array()) all = Json::array();
    return all;
}

// The pointer leads into the stored array, so writing through it changes the record itself. It
// must not be used after an item is added or erased, as that can move the elements. With duplicate
// ids the first one wins.
Json* findItem(ServiceState& state, const std::string& id) {
    for (Json& item : items(state))
        if (item.value("id", "") == id) return &item;
    return nullptr;
}

// The item as a caller sees it: liked and mine for that caller, the owner and likers left out.
Json shown(const Json& stored, const std::optional<std::string>& user, bool withPayload) {
    // The work is done on a copy, so the stored record keeps the keys erased here. liked and mine
    // are computed from stored, which still holds likedBy and owner, and both are false for an
    // anonymous caller.
    Json item = stored;
    const Json likers = stored.value("likedBy", Json::array());
    item["liked"] = user && std::find(likers.begin(), likers.end(), Json(*user)) != likers.end();
    item["mine"] = user && stored.value("owner", "") == *user;
    for (const char* hidden : {"owner", "likedBy", "reports", "pictures"}) item.erase(hidden);
    // Listings leave the payload out; only the route for a single item sends it.
    if (!withPayload) item.erase("payload");
    return item;
}

// An empty query matches every item. Otherwise one hit is enough, as a case-folded substring of
// the title, the description or a tag: "film" finds an item tagged "OldFilm".
bool matchesQuery(const Json& item, const std::string& query) {
    if (query.empty()) return true;
    const std::string q = lower(query);
    if (lower(item.value("title", "")).find(q) != std::string::npos) return true;
    if (lower(item.value("description", "")).find(q) != std::string::npos) return true;
    for (const Json& tag : item.value("tags", Json::array()))
        if (tag.is_string() && lower(tag.get<std::string>()).find(q) != std::string::npos) return true;
    return false;
}

long long number(const std::string& text, long long fallback) {
    // The limit of 12 digits keeps std::stoll within range, so it cannot throw. "25" gives 25,
    // while an empty text, "-5" or a 13-digit number gives the fallback.
    if (text.empty() || !std::all_of(text.begin(), text.end(), ::isdigit) || text.size() > 12) return fallback;
    return std::stoll(text);
}

}  // namespace

void installCommunityRoutes(httplib::Server& server, ServiceState& state) {
    server.Get("/v1/community/items", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Caller caller = callerOf(state, req, res);
        if (caller.refused) return;
        const std::string kind = req.get_param_value("kind");
        const std::string sort = req.get_param_value("sort");
        const bool mine = req.get_param_value("mine") == "1";
        if ((kind != "photo_preset" && kind != "lut") || (sort != "new" && sort != "popular"))
            return reply(res, 400, {{"message", "kind hoặc sort không hợp lệ"}});
        if (mine && !caller.user) return reply(res, 401, {{"error", "unauthorized"}});
        // A missing limit becomes 30, "500" is cut to 100 and "0" is raised to 1, so a page has
        // room for at least one item.
        const long long limit = std::clamp(number(req.get_param_value("limit"), 30), 1LL, kMaxPage);
        const long long offset = number(req.get_param_value("offset"), 0);
        std::vector<Json> found;
        for (const Json& item : items(state)) {
            const bool owned = caller.user && item.value("owner", "") == *caller.user;
            if (item.value("kind", "") != kind || (mine && !owned)) continue;
            // A hidden item stays visible to its owner and drops out of the list for others.
            if (item.value("status", "") == "hidden" && !owned) continue;
            if (!matchesQuery(item, req.get_param_value("q"))) continue;
            found.push_back(item);
        }
        const auto popularity = [](const Json& item) {
            return item.value("downloads", 0LL) + item.value("likes", 0LL);
        };
        // Both orders put the largest first, and the stable sort leaves ties in stored order.
        // createdAt is compared as text, which follows time as long as the stamps share one ISO
        // format. Sorting works on the copies in found, so the stored array keeps its own order.
        std::stable_sort(found.begin(), found.end(), [&](const Json& a, const Json& b) {
            if (sort == "popular") return popularity(a) > popularity(b);
            return a.value("createdAt", "") > b.value("createdAt", "");
        });
        Json page = Json::array();
        // With 45 matches, offset 30 and limit 30, this sends indexes 30 to 44, and hasMore is
        // false because 60 is not below 45. An offset past the end gives an empty page rather than
        // an error.
        for (long long i = offset; i < (long long)found.size() && i < offset + limit; ++i)
            page.push_back(shown(found[std::size_t(i)], caller.user, false));
        reply(res, 200, {{"items", page}, {"hasMore", offset + limit < (long long)found.size()}});
    });

    server.Get(R"(/v1/community/items/([^/]+))", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Caller caller = callerOf(state, req, res);
        if (caller.refused) return;
        const Json* item = findItem(state, req.matches[1].str());
        if (!item) return reply(res, 404, {{"message", "không tìm thấy"}});
        reply(res, 200, {{"item", shown(*item, caller.user, true)}});
    });

    server.Post("/v1/community/items", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Caller caller = callerOf(state, req, res);
        if (caller.refused) return;
        if (!caller.user) return reply(res, 401, {{"error", "unauthorized"}});
        const Json body = Json::parse(req.body, nullptr, false);
        const auto text = [&](const char* key) { return body.contains(key) && body[key].is_string(); };
        // is_object is tested first, and each key is checked with contains before it is read,
        // because operator[] on a const Json must not be given a missing key.
        if (!body.is_object() || !text("kind") || !text("title") || !text("description") || !text("payload") ||
            !body.contains("tags") || !body["tags"].is_array())
            return reply(res, 400, {{"message", "thiếu thông tin"}});
        const std::string id = "c-" + randomToken(8);
        const Json& user = state.data()["users"][*caller.user];
        Json item{{"id", id},
                  {"kind", body["kind"]},
                  {"title", body["title"]},
                  {"description", body["description"]},
                  {"tags", body["tags"]},
                  {"downloads", 0},
                  {"likes", 0},
                  {"createdAt", "2024-05-01T10:20:30.000Z"},
                  // The account's name; an account without one is shown without a name, never its address.
                  {"author", {{"name", user.value("name", "")}}},
                  {"payload", body["payload"]},
                  {"owner", *caller.user}};
        // The thumbnail is optional; when it is absent or not a string the item simply has no
        // thumbnailURL.
        if (text("thumbnail")) item["thumbnailURL"] = body["thumbnail"];
        items(state).push_back(item);
        state.save();
        reply(res, 200, {{"id", id}});
    });

    server.Delete(R"(/v1/community/items/([^/]+))", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Caller caller = callerOf(state, req, res);
        if (caller.refused) return;
        if (!caller.user) return reply(res, 401, {{"error", "unauthorized"}});
        Json& all = items(state);
        // Searches the array directly instead of calling findItem, because erase needs an
        // iterator.
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const Json& item) { return item.value("id", "") == req.matches[1].str(); });
        if (found == all.end()) return reply(res, 404, {{"message", "không tìm thấy"}});
        // Ownership is tested after existence, so an unknown id gives 404 and another user's item
        // gives 403.
        if (found->value("owner", "") != *caller.user) return reply(res, 403, {{"message", "không phải của bạn"}});
        all.erase(found);
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    server.Post(R"(/v1/community/items/([^/]+)/(like|unlike|download|report|before|after))",
                [&state](const Request& req, Response& res) {
                    std::lock_guard lock(state.mutex());
                    const std::string action = req.matches[2].str();
                    const Caller caller = callerOf(state, req, res);
                    if (caller.refused) return;
                    Json* item = findItem(state, req.matches[1].str());
                    if (!item) return reply(res, 404, {{"message", "không tìm thấy"}});
                    // Downloads are counted before the sign-in test below, so an anonymous caller
                    // may add one. The other actions need a user.
                    if (action == "download") {
                        (*item)["downloads"] = item->value("downloads", 0LL) + 1;
                        state.save();
                        return reply(res, 200, {{"downloads", (*item)["downloads"]}});
                    }
                    if (!caller.user) return reply(res, 401, {{"error", "unauthorized"}});
                    if (action == "like" || action == "unlike") {
                        // A repeated like adds no second entry, and unlike from a user who is not
                        // in the list removes nothing. likes is taken from the length of the list
                        // rather than counted up or down, so the two agree after each call: two
                        // likers and one unlike leave 1.
                        Json likers = item->value("likedBy", Json::array());
                        const auto at = std::find(likers.begin(), likers.end(), Json(*caller.user));
                        if (action == "like" && at == likers.end()) likers.push_back(*caller.user);
                        if (action == "unlike" && at != likers.end()) likers.erase(at);
                        (*item)["likedBy"] = likers;
                        (*item)["likes"] = likers.size();
                        state.save();
                        return reply(res, 200, {{"liked", action == "like"}, {"likes", likers.size()}});
                    }
                    if (action == "report") {
                        // Each report is appended, so the same user can appear more than once. The
                        // first push_back turns the missing reports key into an array.
                        const Json body = Json::parse(req.body, nullptr, false);
                        if (!body.is_object() || !body.contains("reason") || !body["reason"].is_string())
                            return reply(res, 400, {{"message", "thiếu lý do"}});
                        (*item)["reports"].push_back({{"user", *caller.user}, {"reason", body["reason"]}});
                        state.save();
                        return reply(res, 200, {{"ok", true}});
                    }
                    // before / after: the owner's JPEG.
                    if (item->value("owner", "") != *caller.user)
                        return reply(res, 403, {{"message", "không phải của bạn"}});
                    // Both the declared type and the first two bytes, the JPEG start marker, must
                    // fit. The picture is not decoded here.
                    if (req.get_header_value("Content-Type") != "image/jpeg" || !req.body.starts_with("\xFF\xD8"))
                        return reply(res, 415, {{"message", "cần ảnh JPEG"}});
                    (*item)["pictures"][action] = req.body.size();
                    // pictures holds only the byte count of each upload, not its content. The
                    // compare links appear once both sides have arrived, in either order, so a
                    // lone "before" leaves the item without them.
                    if ((*item)["pictures"].contains("before") && (*item)["pictures"].contains("after"))
                        (*item)["compare"] = {
                            {"before", "/v1/community/items/" + item->value("id", "") + "/before.jpg"},
                            {"after", "/v1/community/items/" + item->value("id", "") + "/after.jpg"}};
                    state.save();
                    reply(res, 200, {{"ok", true}});
                });

    // {"item": stored as given ("id" made when absent), "ownerToken"?} -> {"id"}
    server.Post("/test/community/items", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("item") || !body["item"].is_object())
            return reply(res, 400, {{"message", "item missing"}});
        // Apart from a missing id and the owner, nothing is filled in or checked, so a test can
        // set keys the ordinary route does not take, such as a "hidden" status or its own
        // createdAt.
        Json item = body["item"];
        if (!item.contains("id")) item["id"] = "c-" + randomToken(8);
        // A token that names nobody is passed over without an error, and an owner given inside the
        // item then stays.
        if (body.contains("ownerToken"))
            if (const auto owner = state.userForToken(body.value("ownerToken", ""))) item["owner"] = *owner;
        items(state).push_back(item);
        state.save();
        reply(res, 200, {{"id", item["id"]}});
    });

    server.Get("/test/community/items", [&state](const Request&, Response& res) {
        std::lock_guard lock(state.mutex());
        // Sends the records as stored, without shown, so a test can see the owner, likedBy,
        // reports and pictures keys.
        reply(res, 200, items(state));
    });
}

}  // namespace testservice
