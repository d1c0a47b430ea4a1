// Google Photos: one album per project, files sent as raw bytes for upload tokens, then added
// to the album in one request per batch.
#include "delivery/GoogleDrive.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

#include <QFile>
#include <QPointer>
#include <QStringDecoder>

namespace velmora {
namespace {

constexpr const char* kPhotosHome = "https://photos.google.com/";
// 200 shifted by 20 bits is 209,715,200 bytes; a file of exactly that size is still accepted.
constexpr qint64 kMaxPhotoBytes = 200LL << 20;  // Google Photos takes no larger photo

// Holds the answer to the album request. The id is needed to add photos, while productUrl is only
// a link for the user, and ensurePhotosAlbum puts kPhotosHome in its place when it is absent.
struct MadeAlbum {
    std::string id;
    std::optional<std::string> productUrl;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &MadeAlbum::id);
        visit("productUrl", &MadeAlbum::productUrl, fields::lenient);
    }
};
void from_json(const json::Json& j, MadeAlbum& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const MadeAlbum& reply) { json::writeFields(j, reply); }

}  // namespace

// Returns the stored album without asking Google, or creates one and stores it under the project's
// id. The stored title is the full one with the prefix, as it appears in Google Photos.
QCoro::Task<GoogleDrive::Reply<GoogleDrive::AlbumRef>> GoogleDrive::ensurePhotosAlbum(Uuid project, std::string title) {
    if (const auto known = photosAlbums(); known.contains(project.string())) co_return known.at(project.string());
    const std::string fullTitle = "Velmora · " + title;
    const auto url = endpoint(m_photosAPI, "/v1/albums");
    if (!url) co_return tl::unexpected(url.error());
    API::Outgoing outgoing{QNetworkRequest(*url), "POST", jsonBody({{"album", {{"title", fullTitle}}}})};
    outgoing.request.setTransferTimeout(60000);
    outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json; charset=UTF-8"));
    QPointer<GoogleDrive> self(this);
    const auto reply = co_await send(std::move(outgoing));
    if (!self) co_return tl::unexpected(Error{API::TransportError{0, "cancelled"}});
    if (!reply) co_return tl::unexpected(reply.error());
    const auto made = API::decodeReply<MadeAlbum>(reply->body);
    if (!made) co_return tl::unexpected(googleError(made.error()));
    AlbumRef album{made->id, made->productUrl.value_or(kPhotosHome), fullTitle};
    // Read again after the await, so albums stored for other projects during the request are kept.
    auto stored = photosAlbums();
    stored[project.string()] = album;
    setPhotosAlbums(stored);
    co_return album;
}

// Works in two stages: each file's bytes are exchanged for an upload token, then one request turns
// the tokens into photos in the album. An error in the first stage returns before that request, so
// none of the batch reaches the album. The jobs are taken by value and live in the coroutine's
// frame, which keeps the file reference valid across the awaits.
QCoro::Task<GoogleDrive::Reply<void>> GoogleDrive::uploadToPhotos(std::vector<Job> jobs, AlbumRef album) {
    QPointer<GoogleDrive> self(this);
    json::Json items = json::Json::array();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::filesystem::path& file = jobs[i].file;
        const std::string name = file.filename().string();
        setActivity(progressLine(i, file));
        QFile source(QString::fromStdString(file.string()));
        // The size is tested before readAll, because the whole file is held in memory as the
        // request body.
        if (!source.open(QIODevice::ReadOnly) || source.size() > kMaxPhotoBytes)
            co_return tl::unexpected(Error{Failure{
                localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được tệp %@ (đã bị xoá hoặc di chuyển?)"), {name})}});
        const auto url = endpoint(m_photosAPI, "/v1/uploads");
        if (!url) co_return tl::unexpected(url.error());
        API::Outgoing outgoing{QNetworkRequest(*url), "POST", source.readAll()};
        outgoing.request.setTransferTimeout(300000);
        outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
        outgoing.request.setRawHeader("X-Goog-Upload-Content-Type", QByteArray::fromStdString(mime(file)));
        // The raw protocol carries the bytes alone, so the file name has to follow later, in the
        // item beside the token.
        outgoing.request.setRawHeader("X-Goog-Upload-Protocol", "raw");
        const auto reply = co_await send(std::move(outgoing));
        if (!self) co_return Reply<void>{};
        if (!reply) co_return tl::unexpected(reply.error());
        QStringDecoder utf8(QStringDecoder::Utf8);  // invalid sequences become replacement characters
        // The whole reply body is the token, as plain text and not JSON.
        const std::string token = QString(utf8(reply->body)).toStdString();
        items.push_back({{"simpleMediaItem", {{"uploadToken", token}, {"fileName", name}}}});
    }
    const auto url = endpoint(m_photosAPI, "/v1/mediaItems:batchCreate");
    if (!url) co_return tl::unexpected(url.error());
    API::Outgoing create{QNetworkRequest(*url), "POST", jsonBody({{"albumId", album.id}, {"newMediaItems", items}})};
    create.request.setTransferTimeout(60000);
    create.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json; charset=UTF-8"));
    const auto reply = co_await send(std::move(create));
    if (!self) co_return Reply<void>{};
    if (!reply) co_return tl::unexpected(reply.error());
    const auto parsed =
        json::parse(std::string_view(reply->body.constData(), std::size_t(reply->body.size())), API::kMaxReplyElements);
    if (!parsed || !parsed->is_object())
        co_return tl::unexpected(Error{API::CodingError{parsed ? "expected an object" : parsed.error().message}});
    // A reply without this list, or with null in its place, counts as success.
    const json::Json* results = json::member(*parsed, "newMediaItemResults");
    if (!results || results->is_null()) co_return Reply<void>{};
    if (!results->is_array()) co_return tl::unexpected(Error{API::CodingError{"newMediaItemResults is not a list"}});
    // The request as a whole can succeed while single photos are refused, so each result is
    // checked. The first refusal fails the whole batch, although other photos in it may have been
    // added.
    for (const json::Json& result : *results) {
        const json::Json* status = result.is_object() ? json::member(result, "status") : nullptr;
        if (!status || !status->is_object()) continue;
        // A status without a code reads as 0, which means success. A status with code 3 and
        // message "bad" ends the batch with "Google Photos: bad"; a missing message shows as "?".
        const auto code = json::value<long long>(*status, "code", 0);
        if (code == 0) continue;
        co_return tl::unexpected(Error{Failure{"Google Photos: " + json::value<std::string>(*status, "message", "?")}});
    }
    co_return Reply<void>{};
}

}  // namespace velmora
