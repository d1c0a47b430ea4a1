#include "Routes.h"

#include "AIRoutes.h"
#include "AlbumStore.h"
#include "CommunityRoutes.h"
#include "Crypto.h"
#include "FaultPlan.h"
#include "GalleryRoutes.h"
#include "GoogleRoutes.h"
#include "PresetRoutes.h"
#include "Replies.h"
#include "ServiceState.h"
#include "UploadRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <utility>

namespace testservice {
namespace {

using httplib::Request;
using httplib::Response;

std::string percentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string percentEncode(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += char(c);
        else out += {'%', kDigits[c >> 4], kDigits[c & 0xF]};
    }
    return out;
}

std::map<std::string, std::string> parseForm(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            const std::string name = percentDecode(pair.substr(0, equals));
            if (!fields.contains(name))
                fields[name] = equals == std::string::npos ? "" : percentDecode(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return fields;
}

Json parseBody(const Request& req) { return Json::parse(req.body, nullptr, false); }

// Test controls that live only as long as the process: scripted replies and the request log.
struct Controls {
    std::mutex mutex;
    Json requests = Json::array();
    Json scripts = Json::array();  // {method, path, status, body, times}
    // Held replies go out once the test releases their name; a release may come before the request.
    std::set<std::string> released;
    std::condition_variable releasedChanged;
    std::set<std::string> holding;                     // names of the requests waiting for their release now
    std::map<const Request*, std::size_t> dropsAfter;  // requests whose reply is cut after so many bytes
    // The order requests came in: a stalled one is logged long after those that came behind it.
    std::uint64_t arrivals = 0;
    std::map<const Request*, std::uint64_t> arrival;
};

// A reply whose headers promise `body` (at least one byte more than is kept), of which only
// `kept` bytes go out before the connection goes down.
void cutReply(Response& res, std::string body, std::size_t kept, const std::string& type) {
    kept = std::min(kept, body.size());
    const std::size_t length = std::max(body.size(), kept + 1);
    res.set_content_provider(length, type,
                             [body = std::move(body), kept](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset >= kept) return false;
                                 return sink.write(body.data() + offset, kept - offset);
                             });
}

// The fault of a request that never reaches its route; false when the route still answers.
bool faultBefore(const InjectedFault& fault, const Request& req, Response& res) {
    // The body stays unread: the connection cannot carry another request.
    res.set_header("Connection", "close");
    switch (fault.kind) {
    case InjectedFault::Kind::Error:
        res.status = fault.status;
        if (fault.retryAfter) res.set_header("Retry-After", std::to_string(fault.retryAfterSeconds));
        res.set_content(Json{{"message", "injected " + std::to_string(fault.status)}}.dump(), "application/json");
        return true;
    case InjectedFault::Kind::Stall:
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.stallMs));
        cutReply(res, std::string(64, ' '), 0, "application/json");
        return true;
    case InjectedFault::Kind::DropBefore:
        res.status = 200;
        cutReply(res, std::string(64, ' '), fault.keptBytes, "application/json");
        return true;
    case InjectedFault::Kind::DropAfter:
    case InjectedFault::Kind::None: break;
    }
    (void)req;
    return false;
}

}  // namespace

void installRoutes(httplib::Server& server, ServiceState& state, std::shared_ptr<FaultPlan> faults) {
    auto controls = std::make_shared<Controls>();
    installGoogleRoutes(server, state);
    installAIRoutes(server, state);
    // One store of albums behind both: a photo uploaded to a live album is the one its gallery lists.
    auto albums = std::make_shared<AlbumStore>(state.folder() / "albums.json");
    // The uploads first: "/v1/gallery/defaults" goes before the galleries' "/v1/gallery/<id>".
    installUploadRoutes(server, state, albums);
    installGalleryRoutes(server, state, albums);
    installPresetRoutes(server, state);
    installCommunityRoutes(server, state);

    // The signed-in user of a request, or a 401 reply.
    const auto authorized = [&state](const Request& req, Response& res) -> std::optional<std::string> {
        auto user = state.userForToken(bearer(req));
        if (!user) reply(res, 401, {{"error", "unauthorized"}});
        return user;
    };

    server.set_pre_routing_handler([controls, faults](const Request& req, Response& res) {
        if (!req.path.starts_with("/test/")) {
            {
                std::lock_guard lock(controls->mutex);
                controls->arrival[&req] = ++controls->arrivals;
            }
            const InjectedFault fault = faults->decide(req.method, req.path);
            if (faultBefore(fault, req, res)) return httplib::Server::HandlerResponse::Handled;
            if (fault.kind == InjectedFault::Kind::DropAfter) {
                std::lock_guard lock(controls->mutex);
                controls->dropsAfter[&req] = fault.keptBytes;
            }
            const std::string length = req.get_header_value("Content-Length");
            if (!length.empty()) faults->carry(req.path, std::size_t(std::strtoull(length.c_str(), nullptr, 10)));
        }
        int delay = 0;
        std::string hold;
        bool passOn = false;
        {
            std::lock_guard lock(controls->mutex);
            const auto script = std::find_if(controls->scripts.begin(), controls->scripts.end(), [&](const Json& s) {
                return s["times"].get<int>() > 0 && s["method"] == req.method && s["path"] == req.path &&
                       (!s.contains("target") || s["target"] == req.target);
            });
            if (script == controls->scripts.end()) return httplib::Server::HandlerResponse::Unhandled;
            if (const int skip = script->value("skip", 0); skip > 0) {
                (*script)["skip"] = skip - 1;
                return httplib::Server::HandlerResponse::Unhandled;
            }
            (*script)["times"] = (*script)["times"].get<int>() - 1;
            passOn = script->value("passOn", false);
            delay = std::clamp(script->value("delayMs", 0), 0, 30000);
            hold = script->value("hold", std::string());
            if (!passOn) {  // a held or slowed request without a reply of its own goes on to its route
                res.status = (*script)["status"].get<int>();
                // The reply goes out before the request's body is read, so the body would stay in the
                // connection and be taken for the client's next request on it: this connection ends here.
                if (req.has_header("Content-Length") || req.has_header("Transfer-Encoding"))
                    res.set_header("Connection", "close");
                if (const auto headers = script->find("headers"); headers != script->end() && headers->is_object())
                    for (const auto& [name, value] : headers->items()) res.set_header(name, value.get<std::string>());
                const std::string type = script->value("contentType", "application/json");
                if (const auto drop = script->find("dropAfterBytes"); drop != script->end() && drop->is_number()) {
                    // The headers go out with the body's length, then the connection goes down after
                    // that many bytes of it.
                    const std::string body = script->value("body", std::string());
                    const std::size_t kept = std::min(drop->get<std::size_t>(), body.size());
                    res.set_content_provider(std::max(body.size(), kept + 1), type,
                                             [body, kept](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                 if (offset >= kept) return false;
                                                 return sink.write(body.data() + offset, kept - offset);
                                             });
                } else if (const auto size = script->value("bodyBytes", std::size_t(0)); size > 0) {
                    if (script->value("chunked", false)) {  // no Content-Length: the client learns the size as it reads
                        res.set_chunked_content_provider(
                            type, [size, sent = std::size_t(0)](std::size_t, httplib::DataSink& sink) mutable {
                                const std::string chunk(std::min<std::size_t>(size - sent, 64 * 1024), 'x');
                                if (!sink.write(chunk.data(), chunk.size())) return false;
                                sent += chunk.size();
                                if (sent == size) sink.done();
                                return true;
                            });
                    } else {
                        res.set_content(std::string(size, 'x'), type);
                    }
                } else if (const auto file = script->value("bodyFile", std::string()); !file.empty()) {
                    std::ifstream in(file, std::ios::binary);
                    res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), type);
                } else {
                    res.set_content(script->value("body", std::string()), type);
                }
            }
        }
        // A race the test orders itself: the reply waits for its release (bounded, so a test that
        // never releases cannot keep the service from stopping).
        if (!hold.empty()) {
            std::unique_lock lock(controls->mutex);
            controls->holding.insert(hold);
            controls->releasedChanged.wait_for(lock, std::chrono::seconds(60),
                                               [&] { return controls->released.contains(hold); });
            controls->released.erase(hold);
            controls->holding.erase(hold);
        }
        // A slow service: the reply waits on this worker thread, with the controls free meanwhile.
        if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        return passOn ? httplib::Server::HandlerResponse::Unhandled : httplib::Server::HandlerResponse::Handled;
    });

    // Logged before the reply goes out (a logger runs after it is written): a client that has its
    // reply and asks for the log at once always finds its request there.
    server.set_post_routing_handler([controls](const Request& req, Response& res) {
        if (req.path.starts_with("/test/")) return;
        std::lock_guard lock(controls->mutex);
        // The route did its work; its reply is lost on the way.
        if (const auto drop = controls->dropsAfter.find(&req); drop != controls->dropsAfter.end()) {
            const std::string type = res.get_header_value("Content-Type");
            cutReply(res, std::exchange(res.body, {}), drop->second, type.empty() ? "application/json" : type);
            res.set_header("Connection", "close");
            controls->dropsAfter.erase(drop);
        }
        Json entry{{"method", req.method}, {"target", req.target}, {"path", req.path}, {"status", res.status}};
        if (const auto came = controls->arrival.find(&req); came != controls->arrival.end()) {
            entry["arrival"] = came->second;
            controls->arrival.erase(came);
        }
        // Bytes are logged by their count: JSON cannot carry them.
        const std::string type = req.get_header_value("Content-Type");
        const bool bytes = type.starts_with("image/") || type == "application/octet-stream";
        entry["body"] = bytes ? Json("<" + std::to_string(req.body.size()) + " bytes>") : Json(req.body);
        // A storage address keeps the bytes it read for itself; a request faulted before its route read none.
        if (const auto received = res.headers.find("X-Test-Received-Bytes"); received != res.headers.end()) {
            entry["receivedBytes"] = std::strtoull(received->second.c_str(), nullptr, 10);
            res.headers.erase(received);
        } else if (req.method == "PUT") {
            entry["receivedBytes"] = req.body.size();
        }
        Json headers = Json::object();
        for (const char* name : {"Content-Length", "Content-Range", "X-Upload-Content-Type", "X-Upload-Content-Length",
                                 "X-Goog-Upload-Content-Type", "X-Goog-Upload-Protocol"})
            if (req.has_header(name)) headers[name] = req.get_header_value(name);
        entry["headers"] = headers;
        entry["authorization"] = req.has_header("Authorization") ? Json(req.get_header_value("Authorization")) : Json();
        entry["contentType"] = req.has_header("Content-Type") ? Json(req.get_header_value("Content-Type")) : Json();
        controls->requests.push_back(entry);
    });

    // Account ------------------------------------------------------------------------------

    server.Get("/v1/me", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        if (auto user = authorized(req, res)) reply(res, 200, {{"user", state.data()["users"][*user]}});
    });

    server.Post("/v1/me/terms", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        const Json body = parseBody(req);
        if (!body.is_object() || !body.contains("version")) return reply(res, 400, {{"message", "version missing"}});
        state.data()["users"][*user]["termsVersion"] = body["version"];
        if (body.contains("emailNews")) state.data()["users"][*user]["emailNews"] = body["emailNews"];
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    server.Put("/v1/me/email-news", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        const Json body = parseBody(req);
        if (!body.is_object() || !body.contains("on") || !body["on"].is_boolean())
            return reply(res, 400, {{"message", "on missing"}});
        state.data()["users"][*user]["emailNews"] = body["on"];
        state.save();
        reply(res, 200, {{"ok", true}, {"emailNews", body["on"]}});
    });

    server.Delete("/v1/me", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        state.deleteUser(*user);
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // Sign-in ------------------------------------------------------------------------------

    // Google's authorisation page: the user "chooses" login_hint (or a fixed test account) and
    // is sent back to the redirect URI with a code bound to the PKCE challenge.
    server.Get("/o/oauth2/v2/auth", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const std::string redirect = req.get_param_value("redirect_uri");
        const std::string code = "code-" + randomToken(12);
        state.data()["codes"][code] = {
            {"challenge", req.get_param_value("code_challenge")},
            {"method", req.get_param_value("code_challenge_method")},
            {"redirect_uri", redirect},
            {"client_id", req.get_param_value("client_id")},
            {"scope", req.get_param_value("scope")},
            {"email", req.has_param("login_hint") ? req.get_param_value("login_hint")
                                                  : std::string("google.user@example.test")}};
        state.save();
        res.set_redirect(redirect + "?code=" + percentEncode(code) +
                         "&state=" + percentEncode(req.get_param_value("state")));
    });

    // Code exchange (PKCE checked) and refresh. The code exchange answers with an identity token
    // for the service's sign-in and with Google API tokens for the requested scope.
    server.Post("/token", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto form = parseForm(req.body);
        const auto issueAccess = [&] {
            const std::string access = "gaccess-" + randomToken(12);
            state.data()["googleAccess"][access] =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count() +
                3600;
            return access;
        };
        if (form["grant_type"] == "refresh_token") {
            auto& refreshes = state.data()["googleRefresh"];
            if (!refreshes.contains(form["refresh_token"]))
                return reply(res, 400,
                             {{"error", "invalid_grant"}, {"error_description", "Token has been expired or revoked."}});
            const std::string access = issueAccess();
            state.save();
            return reply(res, 200, {{"access_token", access}, {"expires_in", 3599}, {"token_type", "Bearer"}});
        }
        auto& codes = state.data()["codes"];
        const auto found = codes.find(form["code"]);
        if (form["grant_type"] != "authorization_code" || found == codes.end())
            return reply(res, 400, {{"error", "invalid_grant"}, {"error_description", "unknown code"}});
        const Json grant = *found;
        codes.erase(found);
        if (grant["method"] != "S256" || grant["challenge"] != base64URL(sha256(form["code_verifier"])))
            return reply(res, 400, {{"error", "invalid_grant"}, {"error_description", "code verifier mismatch"}});
        if (grant["redirect_uri"] != form["redirect_uri"] || grant["client_id"] != form["client_id"])
            return reply(res, 400, {{"error", "invalid_grant"}, {"error_description", "redirect or client mismatch"}});
        // Shaped like Google's: the claims in the middle part.
        const std::string idToken = base64URL(Json{{"alg", "RS256"}}.dump()) + "." +
                                    base64URL(Json{{"email", grant["email"]}}.dump()) + "." + randomToken(16);
        state.data()["idTokens"][idToken] = {{"provider", "google"}, {"email", grant["email"]}};
        const std::string refresh = "grefresh-" + randomToken(12);
        const std::string scope = grant.value("scope", "");
        state.data()["googleRefresh"][refresh] = {{"email", grant["email"]}, {"scope", scope}};
        const std::string access = issueAccess();
        state.save();
        reply(res, 200,
              {{"id_token", idToken},
               {"token_type", "Bearer"},
               {"access_token", access},
               {"refresh_token", refresh},
               {"expires_in", 3599},
               {"scope", scope}});
    });

    server.Post("/v1/auth/google", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = parseBody(req);
        auto& idTokens = state.data()["idTokens"];
        const auto found = body.is_object() ? idTokens.find(body.value("id_token", "")) : idTokens.end();
        if (found == idTokens.end() || (*found)["provider"] != "google")
            return reply(res, 401, {{"message", "invalid id_token"}});
        const std::string user = state.userForEmail((*found)["email"]);
        idTokens.erase(found);
        const std::string token = state.issueToken(user);
        state.save();
        reply(res, 200, {{"token", token}, {"user", state.data()["users"][user]}});
    });

    server.Post("/v1/auth/apple", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = parseBody(req);
        auto& idTokens = state.data()["idTokens"];
        const auto found = body.is_object() ? idTokens.find(body.value("id_token", "")) : idTokens.end();
        if (found == idTokens.end() || (*found)["provider"] != "apple")
            return reply(res, 401, {{"message", "invalid id_token"}});
        if ((*found)["nonceHash"] != hex(sha256(body.value("nonce", ""))))
            return reply(res, 401, {{"message", "nonce mismatch"}});
        const std::string user = state.userForEmail((*found)["email"], body.value("name", ""));
        idTokens.erase(found);
        const std::string token = state.issueToken(user);
        state.save();
        reply(res, 200, {{"token", token}, {"user", state.data()["users"][user]}});
    });

    // Apple posts its answer here; the window is sent on to the app's link.
    server.Post("/v1/auth/apple/callback", [](const Request& req, Response& res) {
        auto form = parseForm(req.body);
        std::string query;
        for (const char* name : {"state", "id_token", "user", "error"})
            if (form.contains(name))
                query += std::string(query.empty() ? "?" : "&") + name + "=" + percentEncode(form[name]);
        res.set_redirect("velmora-auth://apple" + query);
    });

    // Developer sign-in of the headless scenarios: {"name"} -> {"token"} of a user of that name,
    // the same user for the same name.
    server.Post("/v1/crew/auth/dev", [&state](const Request& req, Response& res) {
        const Json body = parseBody(req);
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string() ||
            body["name"].get<std::string>().empty())
            return reply(res, 400, {{"message", "name missing"}});
        std::lock_guard lock(state.mutex());
        const std::string name = body["name"];
        std::string slug;
        for (const char c : name) slug += std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '-';
        const std::string user = state.userForEmail("dev-" + slug + "@example.test", name);
        const std::string token = state.issueToken(user);
        state.save();
        reply(res, 200, {{"token", token}});
    });

    // Web sign-in: the signed-in app approves the pair code a web page shows. The code is kept as
    // sent, so tests see exactly what the app typed.
    server.Post("/v1/crew/auth/pair/approve", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        const Json body = parseBody(req);
        if (!body.is_object() || !body.contains("code") || !body["code"].is_string())
            return reply(res, 400, {{"message", "code missing"}});
        state.data()["pairApprovals"].push_back({{"user", *user}, {"code", body["code"]}});
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // Usage events -------------------------------------------------------------------------

    server.Post("/v1/events", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        state.data()["usage"].push_back(parseBody(req));
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // Diagnostics reports: kept as received (the payload is a JSON text inside the body) --------

    server.Post("/v1/diagnostics", [&state](const Request& req, Response& res) {
        const Json body = parseBody(req);
        if (!body.is_object() || !body.contains("payload") || !body["payload"].is_string())
            return reply(res, 400, {{"message", "payload missing"}});
        std::lock_guard lock(state.mutex());
        state.data()["diagnostics"].push_back(body);
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // Studio profile -----------------------------------------------------------------------

    server.Get("/v1/studio", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        Json studio = state.data()["studios"].value(*user, Json::object());
        const bool logo = std::filesystem::exists(state.logoFile(*user));
        // The brand shows on guest pages once the studio has both its name and its logo.
        Json info{{"logo", logo}, {"brand", logo && studio.contains("name")}};
        if (studio.contains("name")) info["name"] = studio["name"];
        if (studio.contains("contact")) info["contact"] = studio["contact"];
        reply(res, 200, info);
    });

    server.Post("/v1/studio", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        const Json body = parseBody(req);
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string())
            return reply(res, 400, {{"message", "name missing"}});
        Json studio{{"name", body["name"]}};
        if (body.contains("contact")) studio["contact"] = body["contact"];
        state.data()["studios"][*user] = studio;
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    server.Get("/v1/studio/logo", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        std::ifstream file(state.logoFile(*user), std::ios::binary);
        if (!file) return reply(res, 404, {{"message", "no logo"}});
        res.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "image/png");
    });

    server.Post("/v1/studio/logo", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        if (req.get_header_value("Content-Type") != "image/png" || !req.body.starts_with("\x89PNG"))
            return reply(res, 415, {{"message", "expected a PNG"}});
        std::ofstream(state.logoFile(*user), std::ios::binary | std::ios::trunc) << req.body;
        reply(res, 200, {{"ok", true}});
    });

    server.Post("/v1/studio/logo/delete", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        auto user = authorized(req, res);
        if (!user) return;
        std::error_code ignored;
        std::filesystem::remove(state.logoFile(*user), ignored);
        reply(res, 200, {{"ok", true}});
    });

    // Announcements ------------------------------------------------------------------------

    // Signed-out users get the list too; a token, when sent, must be valid.
    server.Get("/v1/promos", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        if (req.has_header("Authorization") && !authorized(req, res)) return;
        reply(res, 200, state.data()["promos"]);
    });

    server.Post(R"(/v1/promos/(.+)/event)", [&state, authorized](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        if (req.has_header("Authorization") && !authorized(req, res)) return;
        state.data()["events"].push_back(
            {{"id", req.matches[1].str()}, {"target", req.target}, {"event", parseBody(req)}});
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // Test controls ------------------------------------------------------------------------

    // {"email", "name"?, "lifetime"? (seconds, may be negative), "token"? (that exact token, which
    // never expires)} -> {"token", "user"}
    server.Post("/test/users", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = parseBody(req);
        const std::string user = state.userForEmail(body.value("email", "user@example.test"), body.value("name", ""));
        std::string token = body.value("token", "");
        if (token.empty()) token = state.issueToken(user, body.value("lifetime", 30LL * 24 * 3600));
        else state.data()["tokens"][token] = user;
        state.save();
        reply(res, 200, {{"token", token}, {"user", state.data()["users"][user]}});
    });

    // Apple's identity token for an e-mail, bound to the SHA-256 (hex) of the flow's nonce.
    server.Post("/test/apple/id-token", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        const Json body = parseBody(req);
        const std::string idToken = "aid-" + randomToken(16);
        state.data()["idTokens"][idToken] = {
            {"provider", "apple"}, {"email", body.value("email", "")}, {"nonceHash", body.value("nonceHash", "")}};
        state.save();
        reply(res, 200, {{"id_token", idToken}});
    });

    // {"method", "path", "status", "body" (raw text), "times"?, "contentType"?, "delayMs"?,
    //  "target"? (only the request with this path and query), "headers"? (object of texts), "bodyBytes"? (that many "x"
    //  instead of the body), "chunked"?, "bodyFile"? (a file the test wrote, sent as the body), "dropAfterBytes"? (the
    //  connection drops after that many bytes of the body), "hold"? (a name: the reply waits until POST /test/release
    //  {"name"} names it), "passOn"? (true: no reply of its own, the request goes on to its route once held or
    //  delayed), "skip"? (that many matching requests first go on to their route untouched)}
    server.Post("/test/script", [controls](const Request& req, Response& res) {
        Json script = parseBody(req);
        if (!script.is_object()) return reply(res, 400, {{"message", "bad script"}});
        if (!script.contains("times")) script["times"] = 1;
        std::lock_guard lock(controls->mutex);
        controls->scripts.push_back(script);
        reply(res, 200, {{"ok", true}});
    });

    // A fault plan (FaultPlan.h) for every route but these controls; DELETE turns it off, GET
    // gives the plan and every fault injected so far.
    server.Post("/test/faults", [faults](const Request& req, Response& res) {
        const Json plan = parseBody(req);
        if (const auto problem = faults->set(plan.is_object() && plan.contains("venueSeed")
                                                 ? FaultPlan::venue(plan.value("venueSeed", 0ULL))
                                                 : plan))
            return reply(res, 400, {{"message", *problem}});
        reply(res, 200, {{"ok", true}});
    });
    server.Delete("/test/faults", [faults](const Request&, Response& res) {
        faults->clear();
        reply(res, 200, {{"ok", true}});
    });
    server.Get("/test/faults", [faults](const Request&, Response& res) {
        reply(res, 200, {{"plan", faults->plan()}, {"log", faults->log()}});
    });

    server.Post("/test/release", [controls](const Request& req, Response& res) {
        const Json body = parseBody(req);
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string())
            return reply(res, 400, {{"message", "name missing"}});
        {
            std::lock_guard lock(controls->mutex);
            controls->released.insert(body["name"].get<std::string>());
        }
        controls->releasedChanged.notify_all();
        reply(res, 200, {{"ok", true}});
    });

    // The names of held requests that have arrived and wait for their release.
    server.Get("/test/held", [controls](const Request&, Response& res) {
        std::lock_guard lock(controls->mutex);
        reply(res, 200, Json(controls->holding));
    });

    server.Get("/test/requests", [controls](const Request&, Response& res) {
        std::lock_guard lock(controls->mutex);
        reply(res, 200, controls->requests);
    });

    server.Delete("/test/requests", [controls](const Request&, Response& res) {
        std::lock_guard lock(controls->mutex);
        controls->requests = Json::array();
        reply(res, 200, {{"ok", true}});
    });

    // The raw reply of GET /v1/promos, stored as given (tests send malformed ones too).
    server.Put("/test/promos", [&state](const Request& req, Response& res) {
        std::lock_guard lock(state.mutex());
        state.data()["promos"] = parseBody(req);
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    server.Get(R"(/test/(events|usage|users|studios|diagnostics|pairApprovals))",
               [&state](const Request& req, Response& res) {
                   std::lock_guard lock(state.mutex());
                   reply(res, 200, state.data()[req.matches[1].str()]);
               });
}

}  // namespace testservice
