#include "service/PromoStore.h"

#include "service/Api.h"
#include "util/JsonFields.h"
#include "util/UserDefaults.h"
#include "util/Uuid.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

namespace velmora {
namespace {

constexpr double kTimeout = 20;            // seconds
constexpr qint64 kRefreshInterval = 3600;  // seconds between unforced fetches

struct PromoList {
    std::vector<Promo> promos;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("promos", &PromoList::promos);
    }
};
void from_json(const json::Json& j, PromoList& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const PromoList& reply) { json::writeFields(j, reply); }

bool systemSpeaksVietnamese() {
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(u"vi");
}

std::string queryItem(const std::string& name, const std::string& value) {
    return API::segment(name) + "=" + API::segment(value);
}

}  // namespace

PromoStore& PromoStore::shared() {
    static PromoStore* store =
        new PromoStore(Dependencies{}, QCoreApplication::instance());  // owned by the application
    return *store;
}

PromoStore::PromoStore(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_defaults(dependencies.defaults ? *dependencies.defaults : UserDefaults::standard()),
      m_now(std::move(dependencies.now)),
      m_vietnamese(dependencies.interfaceIsVietnamese ? std::move(dependencies.interfaceIsVietnamese)
                                                      : std::function<bool()>(systemSpeaksVietnamese)) {
    const auto cached = m_defaults.json(kCacheKey);
    if (!cached) return;
    auto list = json::fromJson<std::vector<Promo>>(*cached);
    if (!list) return;
    const QDateTime moment = now();
    std::erase_if(*list, [&](const Promo& promo) { return promo.expired(moment); });
    m_promos = std::move(*list);
}

PromoStore::PromoStore() : PromoStore(Dependencies{}) {}

QDateTime PromoStore::now() const { return m_now ? m_now() : QDateTime::currentDateTimeUtc(); }

std::string PromoStore::slotText(Slot slot) {
    switch (slot) {
    case Slot::Home: return "home";
    case Slot::Me: return "me";
    case Slot::Cloud: return "cloud";
    case Slot::Pick: return "pick";
    }
    return "home";
}

bool PromoStore::enabled() const { return m_defaults.boolean(kEnabledKey, true); }

void PromoStore::setPromos(std::vector<Promo> promos) {
    m_promos = std::move(promos);
    Q_EMIT promosChanged();
}

void PromoStore::storeCache() {
    if (const auto encoded = json::toJson(m_promos)) m_defaults.setJson(kCacheKey, *encoded);
}

std::string PromoStore::device() {
    if (const auto stored = m_defaults.string(kDeviceKey)) return *stored;
    const std::string created = Uuid::random().string();
    m_defaults.setString(kDeviceKey, created);
    return created;
}

QCoro::Task<> PromoStore::refresh(bool force) {
    if (!m_setup) co_return;
    const QDateTime moment = now();
    if (!force && m_lastFetch && m_lastFetch->secsTo(moment) <= kRefreshInterval) co_return;
    m_lastFetch = moment;

    std::string screens;
    for (const auto& screen : m_setup->screens) screens += (screens.empty() ? "" : ",") + screen;
    const std::string path = "/v1/promos?" + queryItem("app", m_setup->app) + "&" +
                             queryItem("platform", API::kPlatform) + "&" +
                             queryItem("lang", m_vietnamese() ? "vi" : "en") + "&" +
                             queryItem("ver", QCoreApplication::applicationVersion().toStdString()) + "&" +
                             queryItem("screens", screens) + "&" + queryItem("d", device());
    const auto token = m_setup->token ? m_setup->token() : std::nullopt;

    QPointer<PromoStore> self(this);
    const auto reply = co_await API::request<std::optional<PromoList>>(path, "GET", token, std::nullopt, kTimeout);
    if (!self || !reply || !*reply) co_return;
    setPromos(std::move((*reply)->promos));
    storeCache();
}

std::optional<Promo> PromoStore::promo(Slot slot) const {
    const std::string text = slotText(slot);
    const QDateTime moment = now();
    const bool showAll = enabled();
    for (const Promo& promo : m_promos) {
        if (std::find(promo.slots.begin(), promo.slots.end(), text) == promo.slots.end()) continue;
        if (promo.expired(moment)) continue;
        if (showAll || promo.kind == "notice") return promo;
    }
    return std::nullopt;
}

void PromoStore::viewed(const Promo& promo, Slot slot) {
    if (!m_shown.insert(promo.id + slotText(slot)).second) return;
    [[maybe_unused]] auto task = send(promo, "view", slot);
}

void PromoStore::dismiss(const Promo& promo, Slot slot) {
    auto remaining = m_promos;
    std::erase_if(remaining, [&](const Promo& listed) { return listed.id == promo.id; });
    setPromos(std::move(remaining));
    storeCache();
    [[maybe_unused]] auto task = send(promo, "dismiss", slot);
}

QCoro::Task<> PromoStore::send(Promo promo, std::string kind, Slot slot) {
    const json::Json event{{"kind", kind}, {"slot", slotText(slot)}, {"platform", API::kPlatform}, {"d", device()}};
    const auto token = m_setup && m_setup->token ? m_setup->token() : std::nullopt;
    QPointer<PromoStore> self(this);
    ++m_eventsUnderWay;
    // The id goes in as one encoded segment: "/" or ".." in it cannot reach another resource.
    co_await API::request<json::Json>("/v1/promos/" + API::segment(promo.id) + "/event", "POST", token, event,
                                      kTimeout);
    if (self) --m_eventsUnderWay;
}

}  // namespace velmora
