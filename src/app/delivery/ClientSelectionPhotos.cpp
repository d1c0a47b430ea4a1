/*
 * Reads a gallery as its guests see it, forms its image and video addresses, and finds the photos
 * that show a selfie's face. The search turns the selfie into a vector, gets an index of face
 * records, either downloaded or built by localFaceIndex from view copies, and matches the two.
 * Reading faces and matching go through offMainThread; members are touched on the calling side,
 * between awaits, after a QPointer check. m_localFaces keeps the vectors of each gallery, so a
 * later search downloads only photos it lacks.
 */
#include "delivery/ClientSelection.h"

#include "analysis/FaceIndex.h"
#include "delivery/GalleryCall.h"
#include "delivery/GalleryPaths.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"

#include <QPointer>

#include <limits>

// The guest view of a gallery, its addresses, and the selfie search.

namespace velmora {
namespace {

constexpr double kFaceTimeout = 60;  // seconds
constexpr std::size_t kChunk = 6;    // view copies downloaded at once for the local index

// Joins the words behind the gallery id: {"img", "7", "v"} gives /v1/g/<gallery>/img/7/v, and no
// words address the gallery itself.
std::optional<std::string> guestPath(const std::string& gallery, std::initializer_list<std::string_view> words = {}) {
    gallery::ServicePath path("/v1/g");
    path.id(gallery);
    for (std::string_view word : words) path.word(word);
    return path.text();
}

// A view and not a copy: the QByteArray must outlive the span.
std::span<const std::uint8_t> bytes(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

// A GET of raw bytes with the bearer token; the reply whatever its status.
QCoro::Task<API::Reply<API::RawReply>> fetch(std::optional<std::string> path, std::string token) {
    // A path that could not be formed becomes an ordinary error here, so callers may pass the
    // optional on untested.
    if (!path) co_return tl::unexpected(API::Error{API::CodingError{"an id that cannot go into a path"}});
    auto outgoing = API::buildRequest(*path, "GET", token, std::nullopt, kFaceTimeout);
    if (!outgoing) co_return tl::unexpected(outgoing.error());
    co_return co_await API::exchange(std::move(*outgoing));
}

// The view copy of one photo, or nothing when it does not come with status 200.
QCoro::Task<std::optional<std::pair<std::int64_t, QByteArray>>> viewCopy(std::string gallery, std::int64_t photo,
                                                                         std::string token) {
    auto path = guestPath(gallery, {"img", std::to_string(photo), "v"});
    auto reply = co_await fetch(std::move(path), std::move(token));
    // fetch hands on any status, so without this test the body of an error reply would be read as
    // an image.
    if (!reply || reply->status != 200) co_return std::nullopt;
    co_return std::pair{photo, std::move(reply->body)};
}

// Widens the 32-bit record keys to the 64-bit photo ids used elsewhere and keeps their order.
std::vector<std::int64_t> keys(const std::vector<std::uint32_t>& matches) { return {matches.begin(), matches.end()}; }

// Looks up FaceIndex::shared() in each call instead of storing it, so making the reader does not
// touch the index.
class ProjectFaceReader final : public FaceReader {
public:
    std::optional<std::vector<float>> selfie(std::span<const std::uint8_t> image) override {
        return FaceIndex::shared().selfie(image);
    }
    std::optional<std::vector<std::int8_t>> vectors(std::span<const std::uint8_t> jpeg) override {
        return FaceIndex::shared().vectors(jpeg);
    }
    bool offered() override { return FaceIndex::shared().isOffered(); }
};

}  // namespace

FaceReader& FaceReader::project() {
    // Made on the first call and kept until the process ends, so callers may hold the reference.
    static ProjectFaceReader reader;
    return reader;
}

QCoro::Task<std::optional<ClientSelection::GuestPhotos>> ClientSelection::photos(std::string gallery) {
    // Unlike the other calls, one without a token still goes, unauthorised.
    const auto token = this->token();
    auto path = guestPath(gallery);
    if (!path) co_return std::nullopt;
    auto reply = co_await API::request<std::optional<gallery::GuestView>>(std::move(*path), "GET", token, std::nullopt,
                                                                          gallery::kCallTimeout);
    // Two layers are tested: the request may fail, or it may succeed and hold no view.
    if (!reply || !*reply) co_return std::nullopt;
    GuestPhotos guest;
    // A view without a photo list counts as an empty gallery, not as a failure.
    guest.photos = (*reply)->photos.value_or(std::vector<AlbumPhoto>{});
    guest.hearts.insert((*reply)->hearts.begin(), (*reply)->hearts.end());
    co_return guest;
}

// Reads the PIN from m_galleries, so an address carries it only once the list has been loaded with
// that gallery. With PIN "1&2" the result is "&p=1%262".
std::string ClientSelection::pinQuery(const std::string& gallery) const {
    const auto listed = std::find_if(m_galleries.begin(), m_galleries.end(),
                                     [&](const Remote& remote) { return remote.id == gallery; });
    if (listed == m_galleries.end() || !listed->pin) return {};
    // The PIN is a query value: percent-encoded, so "&" or "#" in it cannot add or cut parameters.
    return "&p=" + API::segment(*listed->pin);
}

std::optional<QUrl> ClientSelection::guestURL(const std::string& gallery, const AlbumPhoto& photo,
                                              const char* kind) const {
    // A photo without s still sends the parameter, as s=0, so the PIN part can follow with "&".
    const std::string stamp = std::to_string(photo.s.value_or(0));
    const std::string index = std::to_string(photo.i);
    const auto path =
        std::string_view(kind) == "vid" ? guestPath(gallery, {"vid", index}) : guestPath(gallery, {"img", index, kind});
    if (!path) return std::nullopt;
    // Photo 7 with s = 3 and PIN 1234 gives /v1/g/<gallery>/img/7/t?s=3&p=1234 for kind "t"; a
    // video has /vid/7 in place of /img/7/t.
    auto url = API::serviceURL(*path + "?s=" + stamp + pinQuery(gallery));
    if (!url) return std::nullopt;
    return *url;
}

std::optional<QUrl> ClientSelection::thumbURL(const std::string& gallery, const AlbumPhoto& photo) const {
    return guestURL(gallery, photo, "t");
}

std::optional<QUrl> ClientSelection::viewURL(const std::string& gallery, const AlbumPhoto& photo) const {
    return guestURL(gallery, photo, "v");
}

std::optional<QUrl> ClientSelection::videoURL(const std::string& gallery, const AlbumPhoto& photo) const {
    return guestURL(gallery, photo, "vid");
}

QCoro::Task<std::optional<std::vector<std::int64_t>>> ClientSelection::photosWithFaceOf(
    QByteArray selfie, std::string gallery, bool indexed, std::vector<std::int64_t> photos) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    QPointer<ClientSelection> self(this);
    // The worker gets the reader's address and its own selfie, not `this`, so it touches no member
    // if the object goes away meanwhile. The reader itself must outlive the search.
    FaceReader* faces = &m_faces;
    // Made before it is awaited: g++ 12 destroys a lambda of a co_await operand twice.
    auto reading = offMainThread([faces, selfie] { return faces->selfie(bytes(selfie)); });
    const auto vector = co_await reading;
    if (!self) co_return std::nullopt;
    // Tested before anything is downloaded: a selfie without a usable face costs no request.
    if (!vector) {
        setError(localized(
            QT_TRANSLATE_NOOP("Velmora", "Không thấy khuôn mặt trong ảnh — chọn ảnh rõ mặt, nhìn thẳng, đủ sáng")));
        co_return std::nullopt;
    }

    std::vector<std::uint8_t> index;
    // With the service's index `photos` is not used, and the search covers whatever that index
    // holds; the list narrows only the local one.
    if (indexed) {
        auto path = gallery::galleryPath(gallery, {"faces"});
        auto reply = co_await fetch(std::move(path), *token);
        if (!self) co_return std::nullopt;
        if (!reply) {
            setError(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa đọc được khuôn mặt của album — kiểm tra mạng")));
            co_return std::nullopt;
        }
        // The body of a refusal may hold the service's own message, which goes before the general
        // line. Taken as an index, such a body would be matched as if it were face records.
        if (reply->status != 200) {
            const auto refusal = json::decode<API::Err>(std::string_view(reply->body.constData(), reply->body.size()));
            setError(refusal && refusal->message
                         ? *refusal->message
                         : localized(QT_TRANSLATE_NOOP("Velmora", "Chưa đọc được khuôn mặt của album")));
            co_return std::nullopt;
        }
        index.assign(reply->body.begin(), reply->body.end());
    } else {
        index = co_await localFaceIndex(gallery, std::move(photos), *token);
        if (!self) co_return std::nullopt;
    }
    auto matching = offMainThread(
        [selfieVector = *vector, index = std::move(index)] { return FaceIndex::matches(selfieVector, index); });
    const auto matched = co_await matching;
    // An empty list is an answer, that no photo matched; nullopt above means the search could not
    // be carried out. Only locals are used by now, so `self` is not checked again.
    co_return keys(matched);
}

// Downloads and reads the photos missing from the cache, then writes the wanted part of the cache
// as index records. A photo that does not arrive or cannot be read is not cached, so the next
// search tries it again. It sets no error: such photos are just absent from the index.
QCoro::Task<std::vector<std::uint8_t>> ClientSelection::localFaceIndex(std::string gallery,
                                                                       std::vector<std::int64_t> photos,
                                                                       std::string token) {
    QPointer<ClientSelection> self(this);
    // This search's own copy: an overlapping one stores its own, and the last to end decides.
    const auto cached = m_localFaces.find(gallery);
    FaceCache cache = cached == m_localFaces.end() ? FaceCache{} : cached->second;
    std::vector<std::int64_t> missing;
    for (std::int64_t photo : photos)
        if (!cache.contains(photo)) missing.push_back(photo);

    FaceReader* faces = &m_faces;
    // With 14 missing photos the chunks are 6, 6 and 2: the last starts at 12 and min cuts its end
    // from 18 to 14. A chunk is read before the next one starts, so at most six view copies are
    // held at a time.
    for (std::size_t start = 0; start < missing.size(); start += kChunk) {
        const std::size_t end = std::min(missing.size(), start + kChunk);
        // Tasks start as they are made: the chunk's downloads run side by side.
        std::vector<QCoro::Task<std::optional<std::pair<std::int64_t, QByteArray>>>> downloads;
        for (std::size_t k = start; k < end; ++k) downloads.push_back(viewCopy(gallery, missing[k], token));
        std::vector<std::pair<std::int64_t, QByteArray>> copies;
        for (auto& download : downloads)
            if (auto copy = co_await download) copies.push_back(std::move(*copy));
        auto reading = offMainThread([faces, copies = std::move(copies)] {
            // The worker returns its blocks instead of writing to the cache, which is changed only
            // after the await.
            std::vector<std::pair<std::int64_t, std::vector<std::int8_t>>> blocks;
            for (const auto& [photo, body] : copies)
                if (auto block = faces->vectors(bytes(body))) blocks.emplace_back(photo, std::move(*block));
            return blocks;
        });
        auto read = co_await reading;
        if (!self) co_return {};
        for (auto& [photo, block] : read) cache[photo] = std::move(block);
    }
    // Stored once, after the last chunk, and before the filter below, so photos from earlier
    // searches stay cached.
    m_localFaces[gallery] = cache;

    // The cache can hold photos this search did not ask for; without the set they could turn up
    // among the matches.
    const std::set<std::int64_t> wanted(photos.begin(), photos.end());
    std::vector<std::uint8_t> index;
    for (const auto& [photo, block] : cache) {
        // A block shorter than one vector holds no face and would add a record with nothing to
        // match.
        if (!wanted.contains(photo) || block.size() < std::size_t(FaceIndex::kVectorSize)) continue;
        // A record's key holds 0 to 4,294,967,295 only.
        if (photo < 0 || photo > std::int64_t(std::numeric_limits<std::uint32_t>::max())) continue;
        // The range test above keeps this cast exact: 4,294,967,296 would wrap to 0, and a match
        // would then name photo 0.
        FaceIndex::appendRecord(index, std::uint32_t(photo), block);
    }
    co_return index;
}

}  // namespace velmora
