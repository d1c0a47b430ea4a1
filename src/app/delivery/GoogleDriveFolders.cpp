// Drive: the app's root folder "Velmora", one folder per project, and resumable uploads that
// replace the file sent earlier under the same name.
#include "delivery/GoogleDrive.h"

#include "util/JsonFields.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QFile>
#include <QPointer>

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr const char* kRootFolderName = "Velmora";
// Stands in as a folder's link, with the folder's id appended, when Drive's answer carries no
// webViewLink.
constexpr const char* kDriveFolderAddress = "https://drive.google.com/drive/folders/";
constexpr int kMaxRootRestarts = 1;  // one new root serves a root the user deleted
// Resumes in a row that did not move the confirmed byte; then the upload fails and the queue
// tries the batch again.
constexpr int kMaxStalledResumes = 3;

void setJSONType(QNetworkRequest& request) {
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json; charset=UTF-8"));
}

// Holds the answer to a finished upload. The session is opened with fields=id, so the id is the
// one value read from it.
struct Made {
    std::string id;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &Made::id);
    }
};
void from_json(const json::Json& j, Made& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const Made& reply) { json::writeFields(j, reply); }

// Holds the answer to a folder request. The link is optional here because ensureAlbum can build
// one from the id.
struct CreatedReply {
    std::string id;
    std::optional<std::string> webViewLink;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &CreatedReply::id);
        visit("webViewLink", &CreatedReply::webViewLink);
    }
};
void from_json(const json::Json& j, CreatedReply& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const CreatedReply& reply) { json::writeFields(j, reply); }

// The bytes the server holds: the end of "bytes=0-N" plus one; 0 without a Range header.
std::optional<std::int64_t> confirmedBytes(const API::RawReply& reply) {
    // A header of "bytes=0-524287" gives 524288, which is also the offset of the next byte to
    // send. A header with no dash or no number after it gives nullopt, which uploadFile treats as
    // a failed upload rather than as zero bytes.
    const QByteArray range = reply.header("Range");
    if (range.isEmpty()) return 0;
    const qsizetype dash = range.lastIndexOf('-');
    bool ok = false;
    const qint64 last = range.mid(dash + 1).trimmed().toLongLong(&ok);
    if (dash < 0 || !ok || last < 0) return std::nullopt;
    return last + 1;
}

// Fills in the default port before comparing, so an https address without a port matches the same
// host with :443. The host is compared without regard to case. A relative address has an empty
// scheme and so does not match an https one.
bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

}  // namespace

std::string GoogleDrive::mime(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    // Lower-cases the extension so that "IMG.HEIC" and "img.heic" get the same type. The lambda
    // takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes. An extension not tested below, or none, is sent as JPEG.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "png") return "image/png";
    if (extension == "heic" || extension == "heif") return "image/heic";
    if (extension == "tif" || extension == "tiff") return "image/tiff";
    return "image/jpeg";
}

// Returns the project's remembered folder without a request, or makes it inside the root folder,
// making the root first if none is stored. Both ids are kept in user defaults. Each co_await lets
// other code run and may outlive this object, so self is tested before a member is used again.
QCoro::Task<GoogleDrive::Reply<GoogleDrive::AlbumRef>> GoogleDrive::ensureAlbum(Uuid project, std::string title) {
    QPointer<GoogleDrive> self(this);
    for (int restarts = 0;; ++restarts) {
        if (const auto known = album(project)) co_return *known;
        std::string parent;
        if (const auto root = m_defaults.string(kGoogleDriveRootKey)) {
            parent = *root;
        } else {
            const auto made = co_await makeFolder(kRootFolderName, std::nullopt);
            if (!self) co_return tl::unexpected(Error{API::TransportError{0, "cancelled"}});
            if (!made) co_return tl::unexpected(made.error());
            // Stored before the project folder is requested, so that if that request fails the
            // next call reuses this root instead of making a second one.
            m_defaults.setString(kGoogleDriveRootKey, made->id);
            parent = made->id;
        }
        const auto folder = co_await makeFolder(title, parent);
        if (!self) co_return tl::unexpected(Error{API::TransportError{0, "cancelled"}});
        if (!folder) {
            const Failure* failure = asGoogleFailure(folder.error());
            // A 404 on creating a child means the parent id is no longer valid. The first one
            // drops the stored root and goes round again: restarts becomes 1, a new root is made
            // and the folder is requested inside it. A second 404 is returned as an error, so the
            // loop cannot go on making roots.
            if (failure && failure->status == 404 && restarts < kMaxRootRestarts) {
                m_defaults.remove(kGoogleDriveRootKey);  // the root was deleted on Drive
                continue;
            }
            co_return tl::unexpected(folder.error());
        }
        AlbumRef made{folder->id, folder->webViewLink.value_or(kDriveFolderAddress + folder->id), title};
        // The map is read again after the awaits, so entries stored for other projects in the
        // meantime are not overwritten.
        auto stored = albums();
        stored[project.string()] = made;
        setAlbums(stored);
        co_return made;
    }
}

QCoro::Task<GoogleDrive::Reply<GoogleDrive::Created>> GoogleDrive::makeFolder(std::string name,
                                                                              std::optional<std::string> parent) {
    const auto url = endpoint(m_api, "/drive/v3/files?fields=id,webViewLink");
    if (!url) co_return tl::unexpected(url.error());
    // Drive has no separate request for folders: a folder is a file without content that carries
    // this type. Without "parents" it lands at the top of the user's Drive, which is how the root
    // is made.
    json::Json body{{"name", name}, {"mimeType", "application/vnd.google-apps.folder"}};
    if (parent) body["parents"] = json::Json::array({*parent});
    API::Outgoing outgoing{QNetworkRequest(*url), "POST", jsonBody(body)};
    outgoing.request.setTransferTimeout(60000);
    setJSONType(outgoing.request);
    const auto reply = co_await send(std::move(outgoing));
    if (!reply) co_return tl::unexpected(reply.error());
    const auto created = API::decodeReply<CreatedReply>(reply->body);
    if (!created) co_return tl::unexpected(googleError(created.error()));
    co_return Created{created->id, created->webViewLink};
}

// Decides between replacing and creating. If an earlier upload left a Drive id under this folder
// and name, that file's content is replaced. If there is no such id, or Drive answers 404 for it,
// the file is sent as a new one.
QCoro::Task<GoogleDrive::Reply<void>> GoogleDrive::uploadFile(std::filesystem::path file, std::string name,
                                                              std::string mime, std::string folder) {
    QPointer<GoogleDrive> self(this);
    // Folder id and file name together, for example "F1/a.jpg", so equal names in two projects
    // stay apart. The other overload builds the same key when it stores the id, and the two must
    // match or each upload would create another file.
    const std::string key = folder + "/" + name;
    const auto known = files();
    if (const auto found = known.find(key); found != known.end()) {
        // The arguments are copied here, not moved, because the call at the end needs them again
        // after a 404.
        const auto replaced = co_await uploadFile(file, name, mime, folder, found->second);
        if (!self) co_return Reply<void>{};
        const Failure* failure = replaced ? nullptr : asGoogleFailure(replaced.error());
        if (replaced || !failure || failure->status != 404) co_return replaced;
        auto current = files();  // the Drive file was deleted: send it as a new one
        current.erase(key);
        setFiles(current);
    }
    co_return co_await uploadFile(std::move(file), std::move(name), std::move(mime), std::move(folder), std::nullopt);
}

// Opens a resumable session, then sends the file in chunks until the server answers with something
// other than 308. The server's count of received bytes, not the count of bytes sent, decides where
// the next chunk starts.
QCoro::Task<GoogleDrive::Reply<void>> GoogleDrive::uploadFile(std::filesystem::path file, std::string name,
                                                              std::string mime, std::string folder,
                                                              std::optional<std::string> replacing) {
    QPointer<GoogleDrive> self(this);
    const Error unreadable{
        Failure{localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được tệp %@ (đã bị xoá hoặc di chuyển?)"),
                          {file.filename().string()})}};
    QFile source(QString::fromStdString(file.string()));
    if (!source.open(QIODevice::ReadOnly)) co_return tl::unexpected(unreadable);
    // Taken once and announced both in the session request and in each Content-Range. If the file
    // shrinks during the upload, a read comes up short and the upload ends as unreadable.
    const std::int64_t size = source.size();

    const auto url = endpoint(
        m_api, replacing ? "/upload/drive/v3/files/" + API::segment(*replacing) + "?uploadType=resumable&fields=id"
                         : "/upload/drive/v3/files?uploadType=resumable&fields=id");
    if (!url) co_return tl::unexpected(url.error());
    json::Json body = json::Json::object();
    // A replacement sends an empty object, so only the content changes and the Drive file keeps
    // its name and folder.
    if (!replacing) body = {{"name", name}, {"parents", json::Json::array({folder})}};
    API::Outgoing session{QNetworkRequest(*url), replacing ? "PATCH" : "POST", jsonBody(body)};
    session.request.setTransferTimeout(60000);
    setJSONType(session.request);
    session.request.setRawHeader("X-Upload-Content-Type", QByteArray::fromStdString(mime));
    session.request.setRawHeader("X-Upload-Content-Length", QByteArray::number(size));
    const auto opened = co_await send(std::move(session));
    if (!self) co_return Reply<void>{};
    if (!opened) co_return tl::unexpected(opened.error());
    // The bearer token goes with every chunk, so the session must stay on the API's own host.
    const QUrl location = QUrl::fromEncoded(opened->header("Location"), QUrl::StrictMode);
    if (!location.isValid() || !sameOrigin(location, *url))
        co_return tl::unexpected(
            Error{Failure{localized(QT_TRANSLATE_NOOP("Velmora", "Google Drive không nhận ảnh"))}});

    // Captures location and mime by reference. Both live in the coroutine's frame, so they stay
    // valid across the awaits below.
    const auto chunkRequest = [&](const QByteArray& range, QByteArray bytes) {
        API::Outgoing put{QNetworkRequest(location), "PUT", std::move(bytes)};
        put.request.setTransferTimeout(300000);
        put.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(mime));
        put.request.setRawHeader("Content-Range", range);
        return put;
    };
    std::int64_t offset = 0;
    int stalled = 0;
    std::optional<API::RawReply> finished;
    while (!finished) {
        const std::int64_t length = std::min(m_chunkBytes, size - offset);
        QByteArray bytes;
        if (length > 0) {
            if (!source.seek(offset)) co_return tl::unexpected(unreadable);
            bytes = source.read(length);
            if (bytes.size() != length) co_return tl::unexpected(unreadable);
        }
        const QByteArray range = length == 0
                                     ? "bytes */" + QByteArray::number(size)
                                     : "bytes " + QByteArray::number(offset) + "-" +
                                           QByteArray::number(offset + length - 1) + "/" + QByteArray::number(size);
        auto sent = co_await send(chunkRequest(range, std::move(bytes)), {.resumable = true});
        if (!self) co_return Reply<void>{};
        // Only a dropped connection is resumed; another kind of error ends the upload just below.
        // The answer to the query replaces sent, so it takes the same path as the answer to a
        // chunk. If the last chunk did arrive and just its answer was lost, the query returns the
        // finished file.
        if (!sent && std::holds_alternative<API::TransportError>(sent.error())) {
            // The connection dropped mid-chunk: ask the session how much arrived.
            if (++stalled > kMaxStalledResumes) co_return tl::unexpected(sent.error());
            sent = co_await send(chunkRequest("bytes */" + QByteArray::number(size), {}), {.resumable = true});
            if (!self) co_return Reply<void>{};
        }
        if (!sent) co_return tl::unexpected(sent.error());
        if (sent->status != 308) {
            finished = std::move(*sent);
            break;
        }
        const auto confirmed = confirmedBytes(*sent);
        if (!confirmed || *confirmed > size || *confirmed < 0)
            co_return tl::unexpected(
                Error{Failure{localized(QT_TRANSLATE_NOOP("Velmora", "Google Drive không nhận ảnh"))}});
        // Progress clears the counter, so a long upload survives many drops as long as the
        // confirmed byte keeps moving.
        if (*confirmed > offset) stalled = 0;
        else if (++stalled > kMaxStalledResumes)
            co_return tl::unexpected(
                Error{Failure{localized(QT_TRANSLATE_NOOP("Velmora", "Google Drive không nhận ảnh"))}});
        // The server may keep part of a chunk. If 100-199 was sent and 150 bytes are confirmed,
        // the next chunk starts at 150, and the seek above reads the file again from there.
        offset = *confirmed;
    }
    const auto made = API::decodeReply<Made>(finished->body);
    if (!made) co_return tl::unexpected(googleError(made.error()));
    // Remembers the Drive id so that the next upload under this name replaces the file. The map is
    // read afresh because other uploads may have changed it during the awaits.
    auto known = files();
    known[folder + "/" + name] = made->id;
    setFiles(known);
    co_return Reply<void>{};
}

}  // namespace velmora
