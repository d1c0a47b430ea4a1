#pragma once

#include "service/Promo.h"

#include <QDateTime>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class UserDefaults;

// The service's announcements: fetched list, cached in the user defaults so cards show at once
// on the next start, the choice of the card each place shows, and the events of what the user
// did with a card, reported under an anonymous device identifier. Every failure is silent.
class PromoStore : public QObject {
    Q_OBJECT
public:
    enum class Slot { Home, Me, Cloud, Pick };

    struct Setup {
        std::string app;                   // "photo"
        std::vector<std::string> screens;  // screens an action may open: "community"
        std::function<std::optional<std::string>()> token;
    };

    struct Dependencies {
        UserDefaults* defaults = nullptr;             // null: UserDefaults::standard()
        std::function<QDateTime()> now;               // empty: the clock
        std::function<bool()> interfaceIsVietnamese;  // empty: the system's first UI language
    };

    static constexpr const char* kCacheKey = "promoCache";
    static constexpr const char* kDeviceKey = "promoDevice";
    static constexpr const char* kEnabledKey = "showPromos";

    static PromoStore& shared();
    // Loads the cached list, expired announcements left out.
    PromoStore();
    explicit PromoStore(Dependencies dependencies, QObject* parent = nullptr);

    static std::string slotText(Slot slot);

    void setSetup(Setup setup) { m_setup = std::move(setup); }
    const std::vector<Promo>& promos() const { return m_promos; }
    bool enabled() const;

    // Fetches the list unless one was started within the hour and force is false.
    QCoro::Task<> refresh(bool force);
    // The first unexpired announcement for the slot (only notices while switched off).
    std::optional<Promo> promo(Slot slot) const;
    void viewed(const Promo& promo, Slot slot);
    void dismiss(const Promo& promo, Slot slot);
    QCoro::Task<> send(Promo promo, std::string kind, Slot slot);
    // Events sent and not answered yet: at none, the service has every event reported so far.
    int eventsUnderWay() const { return m_eventsUnderWay; }
    std::string device();

Q_SIGNALS:
    void promosChanged();

private:
    void setPromos(std::vector<Promo> promos);
    void storeCache();
    QDateTime now() const;

    UserDefaults& m_defaults;
    std::function<QDateTime()> m_now;
    std::function<bool()> m_vietnamese;
    std::vector<Promo> m_promos;
    std::optional<Setup> m_setup;
    std::optional<QDateTime> m_lastFetch;  // memory only: the first refresh of a run always fetches
    std::set<std::string> m_shown;
    int m_eventsUnderWay = 0;
};

}  // namespace velmora
