/*
 * Plays Google's Drive and Photos HTTP endpoints for tests, keeping files, upload sessions and
 * albums in memory. The handlers share one Google object and lock its mutex while they use it,
 * whereas the tokens live in ServiceState under a mutex of its own. A Drive upload takes two
 * steps: a POST or PATCH checks the token and opens a session, then PUTs carry the bytes until the
 * total is reached and the file is stored. Photos work in a similar way, with the bytes exchanged
 * for an upload token that a batchCreate call then turns into an album item. The routes under
 * /test issue and expire tokens, plan dropped connections, reset the store and show what it holds.
 */
#include "GoogleRoutes.h"

#include "Crypto.h"
#include "Replies.h"
#include "ServiceState.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace testservice {
namespace {

using httplib::Request;
using httplib::Response;

// The errors array appears only when a reason is given; without one the body holds just code and
// message.
void googleError(Response& res, int status, const std::string& message, const std::string& reason = {}) {
    Json error{{"code", status}, {"message", message}};
    if (!reason.empty()) error["errors"] = Json::array({{{"reason", reason}, {"message", message}}});
    reply(res, status, {{"error", error}});
}

// Unix time in whole seconds, the unit in which googleAccess stores its expiry times.
long long now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Folders and files share this type and differ only by mimeType. The tree exists solely through
// parents, so a folder holds no list of its children.
struct DriveFile {
    std::string id, name, mimeType;
    std::vector<std::string> parents;
    std::string content;  // bytes of a file; empty for a folder
};

// What an upload has gathered between its opening request and its last chunk. Nothing reaches
// Google::files before then, so a PATCH leaves the old content readable until the new one is
// complete.
struct Session {
    std::optional<std::string> replacing;  // PATCH: the file whose content is replaced
    std::string name;
    std::vector<std::string> parents;
    std::string mimeType;
    // When still -1, the first PUT that carries a valid range fills it in.
    long long total = -1;  // X-Upload-Content-Length; -1 when not given
    std::string received;
};

// Matches a chunk by exact method and path. An entry whose times has fallen to 0 stays in the list
// but no longer matches.
struct Fault {
    std::string method, path;
    // Counted from the start of the chunk, not from the start of the file.
    long long afterBytes = 0;  // bytes of the chunk kept before the connection drops
    int times = 1;
};

// Handlers hold mutex for every use of the other fields. It is not recursive, so driveDisabled,
// which locks it itself, must be called before a handler takes the lock.
struct Google {
    std::mutex mutex;
    std::map<std::string, DriveFile> files;
    std::map<std::string, Session> sessions;
    std::vector<Fault> faults;
    Json albums = Json::object();                // id -> {id, title, productUrl, items: []}
    std::map<std::string, std::string> uploads;  // upload token -> bytes
    int subfolders = 0;                          // folders made inside a folder, named "album-<n>"
    std::string disabledFlag;                    // while this file exists the Drive API is off
};

// While the flag file exists every Drive request is refused as Google refuses an API that the
// project has not switched on.
bool driveDisabled(Google& google, Response& res) {
    // An empty path means Drive is on. The file is looked up anew on each request, so creating or
    // deleting it takes effect at once.
    std::string flag;
    {
        // The path is copied under the lock, which is released before the disk is touched and
        // before the caller locks the same mutex.
        std::lock_guard lock(google.mutex);
        flag = google.disabledFlag;
    }
    // With an error code exists() does not throw; a path that cannot be examined counts as absent,
    // which leaves Drive on.
    std::error_code ignored;
    if (flag.empty() || !std::filesystem::exists(flag, ignored)) return false;
    Json error{{"code", 403},
               {"message", "Google Drive API has not been used in project 0 before or it is disabled."},
               {"status", "PERMISSION_DENIED"},
               {"errors", Json::array({{{"reason", "accessNotConfigured"}}})},
               {"details", Json::array({{{"reason", "SERVICE_DISABLED"}}})}};
    reply(res, 403, {{"error", error}});
    return true;
}

// A valid access token; otherwise a 401 in Google's form.
bool authorized(ServiceState& state, const Request& req, Response& res) {
    // This lock ends on return, before the handler locks google->mutex, so the two mutexes are
    // never held together here. Keep that order to rule out a deadlock.
    std::lock_guard lock(state.mutex());
    const auto& access = state.data()["googleAccess"];
    const auto found = access.find(bearer(req));
    // A token is refused from the very second of its expiry, with the same answer as an unknown
    // one.
    if (found != access.end() && found->get<long long>() > now()) return true;
    googleError(res, 401, "Request had invalid authentication credentials.");
    return false;
}

// Size is the byte count of the content, so a folder reports 0. The content itself is left out.
Json metadata(const DriveFile& file) {
    Json j{{"id", file.id},
           {"name", file.name},
           {"mimeType", file.mimeType},
           {"parents", file.parents},
           {"size", file.content.size()}};
    return j;
}

// False for an unknown id as well as for an ordinary file, so callers answer 404 in both cases.
// The caller must hold the mutex.
bool isFolder(const Google& google, const std::string& id) {
    const auto found = google.files.find(id);
    return found != google.files.end() && found->second.mimeType == "application/vnd.google-apps.folder";
}

// "bytes a-b/total" or "bytes */total"; the first is none for the second form.
struct ContentRange {
    // Either both are set or neither is; last is inclusive.
    std::optional<long long> first, last;
    long long total = -1;
};
std::optional<ContentRange> parseRange(const std::string& header) {
    if (!header.starts_with("bytes ")) return std::nullopt;
    const std::string spec = header.substr(6);
    const auto slash = spec.find('/');
    if (slash == std::string::npos) return std::nullopt;
    ContentRange range;
    // stoll throws on text without a leading number and on values too large for long long; both
    // become an empty result, which the PUT handler answers with 400.
    try {
        range.total = std::stoll(spec.substr(slash + 1));
        const std::string span = spec.substr(0, slash);
        if (span != "*") {
            const auto dash = span.find('-');
            if (dash == std::string::npos) return std::nullopt;
            range.first = std::stoll(span.substr(0, dash));
            range.last = std::stoll(span.substr(dash + 1));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return range;
}

}  // namespace

// state is captured by reference and must outlive the server's handlers. The Google object is kept
// alive by the handlers that share it, and its contents are not saved through state.
void installGoogleRoutes(httplib::Server& server, ServiceState& state) {
    auto google = std::make_shared<Google>();

    // Drive folders and file lookup ----------------------------------------------------------

    server.Post("/drive/v3/files", [&state, google](const Request& req, Response& res) {
        // The switched-off check comes first, so a disabled Drive answers 403 even to a bad token.
        // Whichever check fails has already written the reply.
        if (driveDisabled(*google, res) || !authorized(state, req, res)) return;
        // With exceptions off, malformed JSON gives a discarded value, which is not an object and
        // so ends in the 400 below.
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("name")) return googleError(res, 400, "name missing");
        std::lock_guard lock(google->mutex);
        DriveFile file{"f-" + randomToken(9), body["name"], body.value("mimeType", "application/octet-stream"), {}, {}};
        // A bad parent returns before the file is stored, so a refused request leaves nothing
        // behind and uses up no folder number.
        for (const auto& parent : body.value("parents", Json::array())) {
            if (!isFolder(*google, parent))
                return googleError(res, 404, "File not found: " + parent.get<std::string>() + ".");
            file.parents.push_back(parent);
        }
        // Only a folder inside another folder gets a predictable id: the first after a reset is
        // "album-1", the next "album-2". Top-level folders keep their random id.
        if (file.mimeType == "application/vnd.google-apps.folder" && !file.parents.empty())
            file.id = "album-" + std::to_string(++google->subfolders);
        google->files[file.id] = file;
        reply(res, 200, {{"id", file.id}, {"webViewLink", "https://drive.google.com/drive/folders/" + file.id}});
    });

    server.Get(R"(/drive/v3/files/([^/]+))", [&state, google](const Request& req, Response& res) {
        if (driveDisabled(*google, res) || !authorized(state, req, res)) return;
        std::lock_guard lock(google->mutex);
        const auto found = google->files.find(req.matches[1].str());
        if (found == google->files.end()) return googleError(res, 404, "File not found.");
        reply(res, 200, metadata(found->second));
    });

    // Resumable uploads ------------------------------------------------------------------------

    const auto openSession = [&state, google](const Request& req, Response& res, std::optional<std::string> replacing) {
        // Shared by POST, which passes no file id, and PATCH, which passes the id of the file to
        // replace.
        if (driveDisabled(*google, res) || !authorized(state, req, res)) return;
        if (req.get_param_value("uploadType") != "resumable")
            return googleError(res, 400, "uploadType must be resumable");
        // Metadata is optional, so an empty body counts as an empty object, while a body that is
        // present but malformed is refused.
        const Json body = Json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
        if (!body.is_object()) return googleError(res, 400, "bad metadata");
        std::lock_guard lock(google->mutex);
        Session session;
        session.replacing = replacing;
        // Must come before the name lookup below, where operator[] would insert an empty file
        // under an unknown id.
        if (replacing && !google->files.contains(*replacing))
            return googleError(res, 404, "File not found: " + *replacing + ".");
        session.name = body.value("name", replacing ? google->files[*replacing].name : std::string("Untitled"));
        for (const auto& parent : body.value("parents", Json::array())) {
            if (!isFolder(*google, parent))
                return googleError(res, 404, "File not found: " + parent.get<std::string>() + ".");
            session.parents.push_back(parent);
        }
        session.mimeType = req.get_header_value("X-Upload-Content-Type");
        if (req.has_header("X-Upload-Content-Length"))
            session.total = std::stoll(req.get_header_value("X-Upload-Content-Length"));
        const std::string id = randomToken(12);
        // Stored only after all checks have passed, so a refused request opens no session.
        google->sessions[id] = session;
        res.status = 200;
        // Built from the client's own Host header, so the follow-up PUTs go to the address and
        // port it already uses.
        res.set_header("Location", "http://" + req.get_header_value("Host") +
                                       "/upload/drive/v3/files?uploadType=resumable&upload_id=" + id);
    };
    server.Post("/upload/drive/v3/files",
                [openSession](const Request& req, Response& res) { openSession(req, res, std::nullopt); });
    server.Patch(R"(/upload/drive/v3/files/([^/]+))",
                 [openSession](const Request& req, Response& res) { openSession(req, res, req.matches[1].str()); });

    // Takes one chunk, or a question about progress, for the session named by upload_id. The reply
    // is 308 while bytes are missing and 200 with the file's id once all have arrived.
    server.Put("/upload/drive/v3/files", [google](const Request& req, Response& res) {
        if (driveDisabled(*google, res)) return;
        std::lock_guard lock(google->mutex);
        const auto found = google->sessions.find(req.get_param_value("upload_id"));
        if (found == google->sessions.end()) return googleError(res, 404, "upload session not found");
        Session& session = found->second;
        // Without Content-Range the body counts as the whole upload: 10 bytes become 0-9/10. An
        // empty body becomes first 0, last -1, total 0, which passes the length check below and
        // completes an empty file.
        auto range = req.has_header("Content-Range")
                         ? parseRange(req.get_header_value("Content-Range"))
                         : std::optional<ContentRange>(
                               ContentRange{0, (long long)req.body.size() - 1, (long long)req.body.size()});
        if (!range) return googleError(res, 400, "bad Content-Range");
        // The total is fixed by the opening header or by the first valid range, and every later
        // range must repeat it.
        if (session.total < 0) session.total = range->total;
        if (range->total != session.total) return googleError(res, 400, "total differs from the session's");
        // The "*" form carries no data, so it skips this block: it changes no received bytes, uses
        // up no fault and goes straight to the progress check.
        if (range->first) {
            const long long first = *range->first, length = (long long)req.body.size();
            // A chunk may start at or before the end of what has arrived, but not beyond it, as
            // that would leave a gap. With 500 bytes received, "bytes 300-599/1000" with a
            // 300-byte body is accepted, since 599 - 300 + 1 = 300.
            if (first > (long long)session.received.size() || *range->last - first + 1 != length)
                return googleError(res, 400, "chunk does not continue the upload");
            long long kept = length;
            const auto fault = std::find_if(google->faults.begin(), google->faults.end(), [&](const Fault& f) {
                return f.times > 0 && f.method == req.method && f.path == req.path;
            });
            if (fault != google->faults.end()) {
                // A matching chunk uses up one of the times even when afterBytes is at least its
                // length, in which case the whole chunk is kept and nothing drops.
                fault->times -= 1;
                kept = std::min(kept, fault->afterBytes);
            }
            // Cuts off whatever the chunk sends again before appending it: 500 received bytes
            // shrink to 300, then 300 new ones make 600.
            session.received.resize(std::size_t(first));
            session.received.append(req.body, 0, std::size_t(kept));
            if (kept < length) {
                // The connection goes down part way: the headers go out, the body never does.
                res.status = 200;
                res.set_content_provider(64, "application/json",
                                         [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            }
        }
        if ((long long)session.received.size() < session.total) {
            res.status = 308;
            // Range names the last byte held, inclusive. With nothing received there is no such
            // byte, and size() - 1 would wrap round, so the header is left out.
            if (!session.received.empty())
                res.set_header("Range", "bytes=0-" + std::to_string(session.received.size() - 1));
            return;
        }
        DriveFile* file = nullptr;
        // The file may have been deleted since the session was opened, so it is looked up again. A
        // replacement keeps its id, name and parents.
        if (session.replacing) {
            const auto existing = google->files.find(*session.replacing);
            if (existing == google->files.end()) return googleError(res, 404, "File not found.");
            file = &existing->second;
        } else {
            const std::string id = "f-" + randomToken(9);
            file = &(google->files[id] = DriveFile{id, session.name, session.mimeType, session.parents, {}});
        }
        file->content = std::move(session.received);
        // An upload opened without a content type leaves a replaced file's type as it was.
        if (!session.mimeType.empty()) file->mimeType = session.mimeType;
        const Json answer{{"id", file->id}, {"name", file->name}};
        // Leaves the session reference dangling, so it must follow the last use of it. A further
        // PUT with this upload_id gets 404.
        google->sessions.erase(found);
        reply(res, 200, answer);
    });

    // Photos -------------------------------------------------------------------------------------

    server.Post("/v1/albums", [&state, google](const Request& req, Response& res) {
        // The Photos routes check only the token; the flag that switches Drive off does not affect
        // them.
        if (!authorized(state, req, res)) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("album") || !body["album"].contains("title"))
            return googleError(res, 400, "album title missing");
        std::lock_guard lock(google->mutex);
        const std::string id = "a-" + randomToken(9);
        // items stays in the store and is shown by /test/photos; the reply to the client leaves it
        // out.
        google->albums[id] = {{"id", id},
                              {"title", body["album"]["title"]},
                              {"productUrl", "https://photos.google.com/lr/album/" + id},
                              {"items", Json::array()}};
        reply(res, 200,
              {{"id", id}, {"title", body["album"]["title"]}, {"productUrl", google->albums[id]["productUrl"]}});
    });

    server.Post("/v1/uploads", [&state, google](const Request& req, Response& res) {
        if (!authorized(state, req, res)) return;
        if (req.get_header_value("X-Goog-Upload-Protocol") != "raw")
            return googleError(res, 400, "protocol must be raw");
        std::lock_guard lock(google->mutex);
        const std::string token = "upload-" + randomToken(12);
        google->uploads[token] = req.body;
        res.status = 200;
        // The reply is the bare token as plain text, not JSON. The client passes it back as
        // uploadToken in batchCreate.
        res.set_content(token, "text/plain");
    });

    server.Post("/v1/mediaItems:batchCreate", [&state, google](const Request& req, Response& res) {
        if (!authorized(state, req, res)) return;
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return googleError(res, 400, "bad request");
        std::lock_guard lock(google->mutex);
        const std::string album = body.value("albumId", "");
        // An unknown album fails the whole request before any upload token is used up, so the same
        // tokens can be sent again.
        if (!google->albums.contains(album)) return googleError(res, 400, "Invalid album id");
        Json results = Json::array();
        for (const auto& item : body.value("newMediaItems", Json::array())) {
            const Json simple = item.value("simpleMediaItem", Json::object());
            const std::string token = simple.value("uploadToken", "");
            const auto upload = google->uploads.find(token);
            // An unknown token fails only its own item. The others go ahead and the reply is still
            // 200, so a client has to read the status of each result.
            if (upload == google->uploads.end()) {
                results.push_back(
                    {{"uploadToken", token},
                     {"status",
                      {{"code", 3},
                       {"message", "Failed: There was an error while trying to create this media item."}}}});
                continue;
            }
            const std::string id = "m-" + randomToken(9);
            // Records only the size of the picture; the bytes themselves go with the upload entry
            // erased below.
            google->albums[album]["items"].push_back(
                {{"id", id}, {"filename", simple.value("fileName", "")}, {"size", upload->second.size()}});
            // Each token works once: a second item naming it, even in the same batch, gets the
            // failure entry. The size has to be read before this.
            google->uploads.erase(upload);
            results.push_back({{"uploadToken", token},
                               {"status", {{"message", "Success"}}},
                               {"mediaItem", {{"id", id}, {"filename", simple.value("fileName", "")}}}});
        }
        reply(res, 200, {{"newMediaItemResults", results}});
    });

    // Test controls ---------------------------------------------------------------------------------

    // {"email", "scope"?, "refresh"?} -> {"refresh", "access"}: a connection made without the
    // browser, on the given refresh token or a new one.
    server.Post("/test/google/tokens", [&state](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        std::lock_guard lock(state.mutex());
        // Giving a refresh token that already exists overwrites its email and scope and adds a new
        // access token; earlier access tokens stay valid until they expire.
        const std::string refresh = body.value("refresh", "grefresh-" + randomToken(12));
        const std::string access = "gaccess-" + randomToken(12);
        state.data()["googleRefresh"][refresh] = {{"email", body.value("email", "google.user@example.test")},
                                                  {"scope", body.value("scope", "")}};
        // Valid for 3600 seconds by the clock that authorized() compares against.
        state.data()["googleAccess"][access] = now() + 3600;
        state.save();
        reply(res, 200, {{"refresh", refresh}, {"access", access}});
    });

    // Every access token stops working, as they do after an hour.
    server.Post("/test/google/expire", [&state](const Request&, Response& res) {
        std::lock_guard lock(state.mutex());
        // Refresh tokens are left in place, so a client can be tested on renewing its access.
        state.data()["googleAccess"] = Json::object();
        state.save();
        reply(res, 200, {{"ok", true}});
    });

    // {"method", "path", "afterBytes", "times"?}: the chunk's connection drops after that many bytes.
    server.Post("/test/google/fault", [google](const Request& req, Response& res) {
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"message", "bad fault"}});
        std::lock_guard lock(google->mutex);
        // The defaults aim at the chunk PUT, the one handler that consults this list. With
        // afterBytes 0 nothing of the chunk is kept. Of several matching faults the earliest added
        // is used up first.
        google->faults.push_back({body.value("method", "PUT"), body.value("path", "/upload/drive/v3/files"),
                                  body.value("afterBytes", 0LL), body.value("times", 1)});
        reply(res, 200, {{"ok", true}});
    });

    // {"disabledFlag"?}: Drive as new (no files, uploads, albums or faults; folder numbers from 1),
    // switched off while the file at that path exists.
    server.Post("/test/drive/reset", [google](const Request& req, Response& res) {
        // An empty body is allowed and leaves Drive switched on. Tokens are untouched, since they
        // live in ServiceState.
        const Json body = Json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
        std::lock_guard lock(google->mutex);
        google->files.clear();
        google->sessions.clear();
        google->faults.clear();
        google->albums = Json::object();
        google->uploads.clear();
        google->subfolders = 0;
        google->disabledFlag = body.is_object() ? body.value("disabledFlag", "") : "";
        reply(res, 200, {{"ok", true}});
    });

    server.Get("/test/drive", [google](const Request&, Response& res) {
        std::lock_guard lock(google->mutex);
        Json files = Json::array();
        // Listed in order of id, as the map keeps them, not in order of creation.
        for (const auto& [id, file] : google->files) files.push_back(metadata(file));
        reply(res, 200, files);
    });

    server.Get(R"(/test/drive/([^/]+)/content)", [google](const Request& req, Response& res) {
        std::lock_guard lock(google->mutex);
        const auto found = google->files.find(req.matches[1].str());
        if (found == google->files.end()) return reply(res, 404, {{"message", "no such file"}});
        res.set_content(found->second.content, "application/octet-stream");
    });

    // The user deletes a file or folder on Drive.
    server.Delete(R"(/test/drive/([^/]+))", [google](const Request& req, Response& res) {
        std::lock_guard lock(google->mutex);
        // Removes just this entry: files that name it as a parent stay, and an id that does not
        // exist still gets ok. An open session replacing this file ends in 404 on its last chunk.
        google->files.erase(req.matches[1].str());
        reply(res, 200, {{"ok", true}});
    });

    server.Get("/test/photos", [google](const Request&, Response& res) {
        std::lock_guard lock(google->mutex);
        // An object keyed by album id, with the items that batchCreate added to each album.
        reply(res, 200, google->albums);
    });
}

}  // namespace testservice
