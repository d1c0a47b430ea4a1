/*
 * Keeps each account's presets and LUTs in the JSON document held by ServiceState and serves them
 * over HTTP. A handler locks the state's mutex, turns the token into a user, checks its input, and
 * only then reaches into that user's part of the document. Handlers under /v1 take the token from
 * the Authorization header, those under /test from the JSON body. Whatever changes a record saves
 * the state before it replies, still under the lock.
 */
#include "PresetRoutes.h"

#include "Replies.h"
#include "ServiceState.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>

namespace testservice {
namespace {

using httplib::Request;
using httplib::Response;

std::string upper(std::string text) {
    // Taking unsigned char matters: std::toupper is undefined for the negative values a plain char
    // can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// Checks the 8-4-4-4-12 hex layout only, in either case; version and variant digits are not looked
// at. The pattern is static, so it is compiled once.
bool isUUID(const std::string& text) {
    static const std::regex form("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$");
    return std::regex_match(text, form);
}

// An empty result means the 401 is already written, so the caller just returns. It takes no lock
// itself: call it with state.mutex() held.
std::optional<std::string> userOf(ServiceState& state, const Request& req, Response& res) {
    const std::string header = req.get_header_value("Authorization");
    auto user = header.starts_with("Bearer ") ? state.userForToken(header.substr(7)) : std::nullopt;
    if (!user) reply(res, 401, {{"error", "unauthorized"}});
    return user;
}

// Gives a reference into the shared document, to be used only while the mutex is held. Missing
// levels are created as empty objects, so even a read can add an entry in memory, which reaches
// storage with the next save.
Json& accountPart(ServiceState& state, const char* part, const std::string& user) {
    Json& all = state.data()[part];
    if (!all.is_object()) all = Json::object();
    if (!all.contains(user)) all[user] = Json::object();
    return all[user];
}

}  // namespace

// The handlers keep a reference to state, so it must outlive the server's use of them.
void installPresetRoutes(httplib::Server& server, ServiceState& state) {
    server.Get("/v1/presets", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const auto user = userOf(state, req, res);
        if (!user) return;
        Json list = Json::array();
        // Records marked deleted are listed too; that is how another client learns of a deletion.
        for (const auto& [id, record] : accountPart(state, "presets", *user).items()) list.push_back(record);
        reply(res, 200, {{"presets", list}});
    });

    server.Put(R"(/v1/presets/([^/]+))", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const auto user = userOf(state, req, res);
        if (!user) return;
        const std::string id = req.matches[1].str();
        // With exceptions off, bad JSON gives a discarded value, which fails is_object() below and
        // ends in the 400.
        const Json body = Json::parse(req.body, nullptr, false);
        // Each contains() must come before its lookup: body is const, and operator[] on a const
        // object may not be asked for a missing key.
        if (!isUUID(id) || !body.is_object() || !body.contains("name") || !body["name"].is_string() ||
            !body.contains("kind") || !body["kind"].is_string() || !body.contains("settings") ||
            !body["settings"].is_object() || !body.contains("updatedAt") || !body["updatedAt"].is_number())
            return reply(res, 400, {{"message", "preset không hợp lệ"}});
        // Built from the checked fields alone: other fields of the body are dropped, and the id
        // comes from the path. As the whole record is replaced, a PUT on a deleted preset also
        // clears its deleted mark.
        const Json record{{"id", upper(id)},
                          {"name", body["name"]},
                          {"kind", body["kind"]},
                          {"settings", body["settings"]},
                          {"updatedAt", body["updatedAt"]}};
        // The upper-case key makes ids that differ only in case one preset. The stored updatedAt
        // is not compared; the last PUT to arrive stays.
        accountPart(state, "presets", *user)[upper(id)] = record;
        state.save();
        reply(res, 200, {{"preset", record}});
    });

    // The deletion is kept as a record marked deleted at the client's time, as a second machine
    // must learn of it.
    server.Delete(R"(/v1/presets/([^/]+))", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const auto user = userOf(state, req, res);
        if (!user) return;
        const std::string id = upper(req.matches[1].str());
        const std::string at = req.get_param_value("at");
        // all_of is true for an empty text, hence the separate empty() test. Only digits pass:
        // "1500" is stored as the number 1500.0, while "-5" and "1.5" get the 400.
        if (!isUUID(id) || at.empty() || !std::all_of(at.begin(), at.end(), ::isdigit))
            return reply(res, 400, {{"message", "thiếu thời điểm xoá"}});
        Json& presets = accountPart(state, "presets", *user);
        // Read before the record is overwritten, since the name outlives the deletion while kind
        // and settings do not. An id never stored still gets a deleted record, with an empty name.
        const std::string name = presets.contains(id) ? presets[id].value("name", "") : "";
        presets[id] = {{"id", id}, {"name", name}, {"deleted", true}, {"updatedAt", std::stod(at)}};
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    server.Get("/v1/luts", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const auto user = userOf(state, req, res);
        if (!user) return;
        Json list = Json::array();
        // Ids only; a client fetches name and cube text one LUT at a time.
        for (const auto& [id, file] : accountPart(state, "luts", *user).items()) list.push_back({{"id", id}});
        reply(res, 200, {{"luts", list}});
    });

    server.Put(R"(/v1/luts/([^/]+))", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const auto user = userOf(state, req, res);
        if (!user) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string() || !body.contains("cube") ||
            !body["cube"].is_string())
            return reply(res, 400, {{"message", "LUT không hợp lệ"}});
        // Unlike presets, the id is neither checked as a UUID nor upper-cased, so "abc" and "ABC"
        // are two LUTs.
        accountPart(state, "luts", *user)[req.matches[1].str()] = {{"name", body["name"]}, {"cube", body["cube"]}};
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    server.Get(R"(/v1/luts/([^/]+))", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const auto user = userOf(state, req, res);
        if (!user) return;
        const Json& luts = accountPart(state, "luts", *user);
        const auto found = luts.find(req.matches[1].str());
        if (found == luts.end()) return reply(res, 404, {{"message", "không có LUT này"}});
        reply(res, 200, {{"lut", *found}});
    });

    // {"token", "preset": a record kept as given (key: its "id" in upper case)}
    server.Post("/test/account/presets", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = Json::parse(req.body, nullptr, false);
        // value() throws on anything but an object, so is_object() is asked first. A body that is
        // no object leaves user empty, which also keeps the checks below from touching it.
        const auto user = body.is_object() ? state.userForToken(body.value("token", "")) : std::nullopt;
        if (!user || !body.contains("preset") || !body["preset"].is_object())
            return reply(res, 400, {{"message", "token or preset missing"}});
        // Only the key is upper-cased; the id inside the record keeps its case. A preset without
        // an id lands under the empty key.
        accountPart(state, "presets", *user)[upper(body["preset"].value("id", ""))] = body["preset"];
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // {"token", "id", "name", "cube"}: a LUT file on the account under any id, matching or not.
    server.Post("/test/account/luts", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = Json::parse(req.body, nullptr, false);
        const auto user = body.is_object() ? state.userForToken(body.value("token", "")) : std::nullopt;
        if (!user || !body.contains("id")) return reply(res, 400, {{"message", "token or id missing"}});
        // A missing name or cube is stored as empty text rather than refused.
        accountPart(state, "luts", *user)[body.value("id", "")] = {{"name", body.value("name", "")},
                                                                   {"cube", body.value("cube", "")}};
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // The account's records as stored: {"token"} -> {"presets": {...}, "luts": {...}}
    server.Post("/test/account", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = Json::parse(req.body, nullptr, false);
        const auto user = body.is_object() ? state.userForToken(body.value("token", "")) : std::nullopt;
        if (!user) return reply(res, 400, {{"message", "token missing"}});
        // An account with nothing stored answers with two empty objects, not null, because
        // accountPart creates them.
        reply(res, 200,
              {{"presets", accountPart(state, "presets", *user)}, {"luts", accountPart(state, "luts", *user)}});
    });
}

}  // namespace testservice
