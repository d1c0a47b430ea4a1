/*
 * Keeps the list of cloud galleries and the details of single ones in step with the service, and
 * tells listeners when something differs. A refresh takes the token from the upload engine, awaits
 * the reply, stores it through setters that signal only real changes, and may hand follow-up work
 * back to the engine. The list is ordered by latest activity, which mixes the service's dates with
 * the engine's upload times, so it can also be reordered without a request. Both refreshes share
 * one error text.
 */
#include "delivery/ClientSelection.h"

#include "delivery/GalleryCall.h"
#include "delivery/GalleryDates.h"
#include "delivery/GalleryPaths.h"
#include "delivery/GalleryWatcher.h"
#include "delivery/LiveShare.h"
#include "delivery/NimbraNotifications.h"
#include "service/Usage.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <chrono>

namespace velmora {
namespace {

// An engine found when first asked for: the shared one is made only when a call needs it.
class SharedEngineLink final : public UploadEngineLink {
public:
    explicit SharedEngineLink(LiveShare* engine = nullptr) : m_engine(engine) {}
    std::optional<std::string> token() override { return engine().token(); }
    std::map<std::string, QDateTime> lastUpload() override { return engine().lastUpload(); }
    void indexFaces(const std::string& gallery, bool force) override { engine().indexFaces(gallery, force); }
    void makePreviews(const std::string& gallery, bool force) override { engine().makePreviews(gallery, force); }
    void forgetPrint(const std::string& key) override { engine().forgetPrint(key); }

private:
    // Looked up on each call, so building a link with no engine does not create the shared
    // LiveShare.
    LiveShare& engine() { return m_engine ? *m_engine : LiveShare::shared(); }
    LiveShare* m_engine;
};

}  // namespace

// The link keeps a plain pointer and does not own the engine, which must outlive it.
std::unique_ptr<UploadEngineLink> UploadEngineLink::to(LiveShare& engine) {
    return std::make_unique<SharedEngineLink>(&engine);
}

namespace {

// Monotonic seconds, and the activity the shell reports.
class SystemWatchClock final : public ClientSelection::WatchClock {
public:
    explicit SystemWatchClock(const ClientSelection& owner) : m_owner(owner) {}
    // A steady clock does not jump when the system time is changed, so differences between two
    // readings stay meaningful. A single reading is not a time of day.
    double now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    bool active() override { return m_owner.applicationActive(); }

private:
    const ClientSelection& m_owner;
};

UploadEngineLink& sharedEngine() {
    static SharedEngineLink link;
    return link;
}

// The stored map when every key and value is a text; otherwise empty.
std::map<std::string, std::string> textMap(const std::optional<json::Json>& stored) {
    std::map<std::string, std::string> map;
    if (!stored || !stored->is_object()) return map;
    for (const auto& [key, value] : stored->items()) {
        // One value that is not a text discards the entries already copied as well: {"a": "x",
        // "b": 1} gives an empty map, not just "a".
        if (!value.is_string()) return {};
        map[key] = value.get<std::string>();
    }
    return map;
}

// The latest readable date of a gallery, or its upload time; none counts as the distant past.
std::optional<QDateTime> lastActivity(const ClientSelection::Remote& gallery,
                                      const std::map<std::string, QDateTime>& lastUpload) {
    // Created on 1 May, submitted on 3 May and uploaded to on 2 May gives 3 May. Dates that cannot
    // be read are passed over, and the result is empty when none is left.
    std::optional<QDateTime> latest;
    const auto consider = [&latest](const std::optional<QDateTime>& date) {
        if (date && (!latest || *date > *latest)) latest = date;
    };
    consider(gallery::serviceDate(gallery.createdAt));
    if (gallery.submittedAt) consider(gallery::serviceDate(*gallery.submittedAt));
    if (gallery.updatedAt) consider(gallery::serviceDate(*gallery.updatedAt));
    if (const auto upload = lastUpload.find(gallery.id); upload != lastUpload.end() && upload->second.isValid())
        consider(upload->second);
    return latest;
}

std::vector<std::string> ids(const std::vector<ClientSelection::Remote>& galleries) {
    std::vector<std::string> list;
    list.reserve(galleries.size());
    for (const auto& gallery : galleries) list.push_back(gallery.id);
    return list;
}

}  // namespace

// The first call has to come after the application object exists, since that object becomes the
// parent and deletes the selection. The reference must not be used beyond the application's life.
ClientSelection& ClientSelection::shared() {
    static ClientSelection* selection =
        new ClientSelection(Dependencies{}, QCoreApplication::instance());  // owned by the app
    return *selection;
}

// Each dependency left null falls back to the app's shared one, or to a clock made here. That
// clock only stores the reference to this unfinished object. Members are initialised in the order
// of their declaration, so m_ownClock must be declared before m_clock, and m_defaults before
// m_seenSubmits, which reads from it.
ClientSelection::ClientSelection(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_engine(dependencies.engine ? *dependencies.engine : sharedEngine()),
      m_faces(dependencies.faces ? *dependencies.faces : FaceReader::project()),
      m_notices(dependencies.notices ? *dependencies.notices : NimbraNotifications::shared()),
      m_usageCounter(dependencies.usage ? *dependencies.usage : Usage::shared()),
      m_defaults(dependencies.defaults ? *dependencies.defaults : UserDefaults::shared()),
      m_ownClock(dependencies.clock ? nullptr : std::make_unique<SystemWatchClock>(*this)),
      m_clock(dependencies.clock ? *dependencies.clock : *m_ownClock),
      m_seenSubmits(textMap(m_defaults.json("nimbraSeenSubmits"))) {}

ClientSelection::ClientSelection() : ClientSelection(Dependencies{}) {}

ClientSelection::~ClientSelection() = default;

std::optional<std::string> ClientSelection::token() { return m_engine.token(); }

void ClientSelection::count(const char* usageEvent) { m_usageCounter.add(usageEvent); }

void ClientSelection::setError(std::optional<std::string> error) {
    if (error == m_error) return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

// A refusal from the service is shown in its own words; any other error shows ownMessage,
// translated only now, so callers pass the untranslated source text.
void ClientSelection::fail(const API::Error& error, const char* ownMessage) {
    const API::Failure* refusal = API::asFailure(error);
    setError(refusal ? refusal->text() : localized(ownMessage));
}

void ClientSelection::setLoadingGalleries(bool loading) {
    if (loading == m_loadingGalleries) return;
    m_loadingGalleries = loading;
    Q_EMIT loadingGalleriesChanged();
}

// Compares whole galleries, so a changed field signals even when the order is the same.
void ClientSelection::setGalleries(std::vector<Remote> galleries) {
    if (galleries == m_galleries) return;
    m_galleries = std::move(galleries);
    Q_EMIT galleriesChanged();
}

QCoro::Task<> ClientSelection::refreshGalleries() {
    const auto token = this->token();
    if (!token) co_return;
    setLoadingGalleries(true);
    // The selection can be destroyed while the request is under way. The guarded pointer turns
    // null then, and no member may be touched after the await until it has been checked.
    QPointer<ClientSelection> self(this);
    auto reply = co_await gallery::call<gallery::GalleryList>("GET", "/v1/gallery", *token);
    if (!self) co_return;
    if (reply) {
        // Upload times are read after the await, so an upload recorded during the request counts.
        // The reply's list is copied here, which leaves it whole for the two loops below.
        setGalleries(latestFirst(reply->galleries, m_engine.lastUpload()));
        if (reply->usage != m_usage) {
            m_usage = reply->usage;
            Q_EMIT usageChanged();
        }
        for (const Remote& gallery : reply->galleries)
            if (gallery.faces == true) m_engine.indexFaces(gallery.id, false);
        for (const Remote& gallery : reply->galleries)
            if (gallery.requests == true) m_engine.makePreviews(gallery.id, false);
        setError(std::nullopt);
    } else {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa tải được danh sách album — kiểm tra mạng"));
    }
    // Reached after success and failure alike, so a failed request does not leave the loading flag
    // set.
    setLoadingGalleries(false);
}

// The id is taken by value because it is used again after the await, when a caller's string might
// be gone.
QCoro::Task<> ClientSelection::refresh(std::string id) {
    const auto token = this->token();
    if (!token) co_return;
    QPointer<ClientSelection> self(this);
    auto reply = co_await gallery::call<Detail>("GET", gallery::galleryPath(id), *token);
    if (!self) co_return;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa tải được lựa chọn — kiểm tra mạng"));
        co_return;
    }
    const auto known = m_details.find(id);
    // Signals for a gallery seen for the first time or a detail that differs; an identical reply
    // leaves the stored one alone. A failed request has returned earlier, so the last known detail
    // stays.
    if (known == m_details.end() || known->second != *reply) {
        m_details[id] = std::move(*reply);
        Q_EMIT detailsChanged();
    }
    setError(std::nullopt);
}

std::vector<ClientSelection::Remote> ClientSelection::latestFirst(std::vector<Remote> galleries,
                                                                  const std::map<std::string, QDateTime>& lastUpload) {
    std::vector<std::pair<std::optional<QDateTime>, Remote>> dated;
    dated.reserve(galleries.size());
    // std::move here is only a cast; the gallery is moved from inside emplace_back, after
    // lastActivity has returned, so the order of the two arguments does not matter.
    for (Remote& gallery : galleries) dated.emplace_back(lastActivity(gallery, lastUpload), std::move(gallery));
    // Strictly later first; the distant past (none) is later than nothing.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first && (!b.first || *a.first > *b.first); });
    std::vector<Remote> sorted;
    sorted.reserve(dated.size());
    for (auto& [date, gallery] : dated) sorted.push_back(std::move(gallery));
    return sorted;
}

void ClientSelection::reorder() {
    std::vector<Remote> sorted = latestFirst(m_galleries, m_engine.lastUpload());
    // Both lists hold the same galleries, so comparing the ids is enough to tell whether the order
    // moved.
    if (ids(sorted) == ids(m_galleries)) return;
    m_galleries = std::move(sorted);
    Q_EMIT galleriesChanged();
}

}  // namespace velmora
