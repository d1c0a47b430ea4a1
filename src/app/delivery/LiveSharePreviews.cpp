// The gallery passes: the watermarked previews guests browse before they ask for photos, and the
// face data of their selfie search, made from the view copies the service already holds. Every
// failure is quiet: a photo left out is offered again by a later pass.
#include "delivery/LiveShare.h"

#include "delivery/ClientSelection.h"
#include "delivery/GalleryCall.h"
#include "delivery/GalleryPaths.h"
#include "delivery/UploadCalls.h"
#include "delivery/WatermarkPreview.h"
#include "service/OffMainThread.h"
#include "service/Studio.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace velmora {

namespace {

// What a pass reads of the gallery: its files with their preview and face-data states.
struct PassFile {
    std::int64_t i = 0;
    std::optional<std::int64_t> wm;
    std::optional<std::int64_t> fx;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("i", r.i);
        visit("wm", r.wm);
        visit("fx", r.fx);
    }
};
void from_json(const json::Json& j, PassFile& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PassFile& r) { gallery::writeFields(j, r); }

struct PassGallery {
    std::optional<std::vector<PassFile>> files;
    std::optional<bool> requests;
    std::optional<bool> faces;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("files", r.files);
        visit("requests", r.requests);
        visit("faces", r.faces);
    }
};
void from_json(const json::Json& j, PassGallery& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PassGallery& r) { gallery::writeFields(j, r); }

struct PreviewAddress {
    std::int64_t i = 0;
    std::optional<std::string> w;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("i", r.i);
        visit("w", r.w);
    }
};
void from_json(const json::Json& j, PreviewAddress& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PreviewAddress& r) { gallery::writeFields(j, r); }

struct PreviewAddresses {
    std::vector<PreviewAddress> urls;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("urls", r.urls);
    }
};
void from_json(const json::Json& j, PreviewAddresses& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PreviewAddresses& r) { gallery::writeFields(j, r); }

struct PreviewsReady {
    std::vector<std::int64_t> ready;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("ready", r.ready);
    }
};
void from_json(const json::Json& j, PreviewsReady& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PreviewsReady& r) { gallery::writeFields(j, r); }

struct FacesSaved {
    std::int64_t saved = 0;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("saved", r.saved);
    }
};
void from_json(const json::Json& j, FacesSaved& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const FacesSaved& r) { gallery::writeFields(j, r); }

constexpr double kViewTimeout = 60;

// One view copy of the gallery: the body of an answer of exactly 200, else none.
QCoro::Task<std::optional<QByteArray>> viewCopy(std::string gallery, std::int64_t index, std::string token) {
    const auto path =
        gallery::ServicePath("/v1/g").id(gallery).word("img").word(std::to_string(index)).word("v").text();
    if (!path) co_return std::nullopt;
    auto outgoing = API::buildRequest(*path, "GET", token, std::nullopt, kViewTimeout);
    if (!outgoing) co_return std::nullopt;
    outgoing->maxReplyBytes = API::kMaxMediaReply;
    auto exchange = API::exchange(std::move(*outgoing));
    auto reply = co_await exchange;
    if (!reply || reply->status != 200) co_return std::nullopt;
    co_return std::move(reply->body);
}

}  // namespace

// Passes -----------------------------------------------------------------------------------------

void LiveShare::makePreviews(const std::string& gallery, bool force) { startPass(Pass::Previews, gallery, force); }

void LiveShare::indexFaces(const std::string& gallery, bool force) { startPass(Pass::Faces, gallery, force); }

void LiveShare::startPass(Pass pass, const std::string& gallery, bool force) {
    PassState& state = m_passes[int(pass)];
    if (state.busy.contains(gallery)) return;
    const auto current = token();
    if (!current) return;
    if (pass == Pass::Faces && !faceReader().offered()) return;  // the face models are known missing
    const double now = m_clock.monotonic();
    if (!force)
        if (const auto last = state.started.find(gallery);
            last != state.started.end() && now - last->second < kPassInterval)
            return;
    state.started[gallery] = now;
    state.busy.insert(gallery);
    [[maybe_unused]] auto task = runPass(pass, gallery, *current);
}

QCoro::Task<> LiveShare::runPass(Pass pass, std::string gallery, std::string token) {
    QPointer<LiveShare> self(this);
    // The gallery leaves the busy set on every way out.
    struct Done {
        QPointer<LiveShare> engine;
        Pass pass;
        std::string gallery;
        ~Done() {
            if (engine) engine->m_passes[int(pass)].busy.erase(gallery);
        }
    } done{self, pass, gallery};

    const bool previews = pass == Pass::Previews;
    if (previews) {
        auto load = loadStudioName(true);
        co_await load;
        if (!self) co_return;
    }
    auto ask = gallery::call<std::optional<PassGallery>>("GET", gallery::galleryPath(gallery), token);
    auto reply = co_await ask;
    if (!self || !reply || !*reply) co_return;
    const PassGallery& state = **reply;
    if (!(previews ? state.requests : state.faces).value_or(false)) co_return;

    std::set<std::int64_t> listed;
    if (previews) {
        auto guests = albums().photos(gallery);
        const auto photos = co_await guests;
        if (!self) co_return;
        if (photos)
            for (const auto& photo : photos->photos) listed.insert(photo.i);
    }
    std::vector<std::int64_t> todo;
    for (const PassFile& file : state.files.value_or(std::vector<PassFile>{})) {
        if ((previews ? file.wm : file.fx).value_or(0) == 1) continue;
        if (previews && !listed.contains(file.i)) continue;
        todo.push_back(file.i);
    }
    if (todo.empty()) co_return;

    const int total = int(todo.size());
    setPassProgress(pass, gallery, PassProgress{0, total});
    const std::size_t batchSize = previews ? kPreviewBatch : kFaceBatch;
    int finished = 0;
    for (std::size_t start = 0; start < todo.size(); start += batchSize) {
        const std::size_t end = std::min(todo.size(), start + batchSize);
        ViewBatch batch;  // one batch of view copies held at a time
        for (std::size_t k = start; k < end; ++k) {
            auto download = viewCopy(gallery, todo[k], token);
            auto bytes = co_await download;
            if (!self) co_return;
            if (bytes) batch.emplace_back(todo[k], std::move(*bytes));
        }
        if (!batch.empty()) {
            if (previews) {
                auto send = sendPreviews(gallery, std::move(batch), token, m_studioName);
                co_await send;
            } else {
                auto send = sendFaces(gallery, std::move(batch), token, &faceReader());
                co_await send;
            }
            if (!self) co_return;
        }
        finished += int(end - start);
        setPassProgress(pass, gallery, PassProgress{finished, total});
    }
    setPassProgress(pass, gallery, std::nullopt);
}

void LiveShare::setPassProgress(Pass pass, const std::string& gallery, std::optional<PassProgress> progress) {
    auto& map = m_passes[int(pass)].progress;
    if (progress) map[gallery] = *progress;
    else map.erase(gallery);
    Q_EMIT passProgressChanged(QString::fromStdString(gallery));
}

QCoro::Task<> LiveShare::loadStudioName(bool force) {
    const double now = m_clock.monotonic();
    // Set before the load: a failing load is not repeated by unforced calls within the interval.
    if (!force && m_studioNameAt && now - *m_studioNameAt <= kPassInterval) co_return;
    m_studioNameAt = now;
    QPointer<LiveShare> self(this);
    Studio& studio = m_deps.studio ? *m_deps.studio : Studio::shared();
    auto load = studio.load();
    co_await load;
    if (!self) co_return;
    const auto& info = studio.info();
    m_studioName = info && info->name ? *info->name : std::string();
}

ClientSelection& LiveShare::albums() const { return m_deps.albums ? *m_deps.albums : ClientSelection::shared(); }

FaceReader& LiveShare::faceReader() const { return m_deps.faces ? *m_deps.faces : FaceReader::project(); }

// The hand-over ---------------------------------------------------------------------------------

QCoro::Task<int> LiveShare::sendPreviews(std::string gallery, ViewBatch batch, std::string token,
                                         std::string studioName) {
    WatermarkPreview::loadFont();  // here, on the main thread: the workers only draw with it
    auto drawing = offMainThread([batch = std::move(batch), studioName] {
        ViewBatch made;
        for (const auto& [index, bytes] : batch)
            if (auto preview = WatermarkPreview::make(bytes, studioName)) made.emplace_back(index, std::move(*preview));
        return made;
    });
    const ViewBatch previews = co_await drawing;
    if (previews.empty()) co_return 0;  // a view that could not be marked is never sent

    json::Json items = json::Json::array();
    for (const auto& [index, preview] : previews) items.push_back({{"i", index}, {"w", preview.size()}});
    auto announce = upload::call<PreviewAddresses>(gallery::galleryPath(gallery, {"wm"}), token, {{"items", items}});
    const auto addresses = co_await announce;
    if (!addresses) co_return 0;

    std::vector<std::int64_t> sent;
    for (const auto& [index, preview] : previews) {
        const auto address = std::find_if(addresses->urls.begin(), addresses->urls.end(),
                                          [index = index](const PreviewAddress& url) { return url.i == index; });
        const auto target =
            address != addresses->urls.end() && address->w ? upload::handedOutURL(*address->w) : std::nullopt;
        UploadResult<API::RawReply> result;
        if (target) {
            auto put = upload::put(*target, "image/jpeg", preview, kViewTimeout);
            result = co_await put;
        } else {
            const std::string number = std::to_string(index);
            auto post = upload::post(gallery::galleryPath(gallery, {"photo", number, "w"}), token, "image/jpeg",
                                     preview, kViewTimeout);
            result = co_await post;
        }
        if (result && result->status >= 200 && result->status <= 299) sent.push_back(index);
    }
    if (sent.empty()) co_return 0;
    auto finish =
        upload::call<PreviewsReady>(gallery::galleryPath(gallery, {"wmdone"}), token, {{"i", sent}, {"v", 2}});
    const auto ready = co_await finish;
    co_return ready ? int(ready->ready.size()) : 0;
}

QCoro::Task<int> LiveShare::sendFaces(std::string gallery, ViewBatch batch, std::string token, FaceReader* faces) {
    auto reading = offMainThread([batch = std::move(batch), faces] {
        std::vector<std::pair<std::int64_t, QByteArray>> records;
        for (const auto& [index, bytes] : batch) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
            const auto vectors = faces->vectors({data, std::size_t(bytes.size())});
            if (!vectors) continue;
            records.emplace_back(
                index, QByteArray(reinterpret_cast<const char*>(vectors->data()), qsizetype(vectors->size())));
        }
        return records;
    });
    const auto records = co_await reading;
    if (records.empty()) co_return 0;
    json::Json items = json::Json::array();
    for (const auto& [index, record] : records) items.push_back({{"i", index}, {"f", record.toBase64().toStdString()}});
    auto send = upload::call<FacesSaved>(gallery::galleryPath(gallery, {"facedata"}), token, {{"items", items}});
    const auto saved = co_await send;
    co_return saved ? int(saved->saved) : 0;
}

}  // namespace velmora
