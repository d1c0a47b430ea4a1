// The remote settings: the menu read once after connecting, current values refreshed while a
// screen watches them, values set and stepped.

#include "camera/wifi/LumixWiFi.h"

#include "util/Localized.h"

#include <set>

namespace velmora {

// One refresh pass, kept alive by the reply callbacks that share it. Results gather in fresh and
// replace m_settings only at the end, so no half-read list is published.
struct SettingsRefresh {
    std::string host;
    std::int64_t gen = 0;
    bool all = false;
    std::set<std::string> shown;  // ids of the list when the refresh began
    std::vector<std::pair<std::string, std::string>> catalog;
    std::vector<WiFiSetting> fresh;
    std::function<void()> done;
};

// Chains two requests, menu then lens, and then starts a full refresh. A failed menu request
// leaves the map empty and the chain still goes on; without lens apertures the menu's own "focal"
// list stays.
void LumixWiFi::loadSettings(const std::string& host, std::int64_t gen) {
    call(host, "mode=getinfo&type=allmenu", 15, [this, host, gen](FetchResult menu) {
        auto lists = std::make_shared<std::map<std::string, std::vector<std::string>>>();
        if (menu && result(*menu) == "ok") *lists = menuValues(*menu);
        if (!isCurrent(gen)) return;
        call(host, "mode=getinfo&type=lens", 5, [this, host, gen, lists](FetchResult lens) {
            if (lens) {
                if (auto apertures = apertureValues(*lens); !apertures.empty())
                    (*lists)["focal"] = std::move(apertures);
            }
            if (!isCurrent(gen)) return;
            m_menuValues = std::move(*lists);
            std::string keys;
            for (const auto& [key, values] : m_menuValues)
                keys += (keys.empty() ? "" : " ") + key + "(" + std::to_string(values.size()) + ")";
            log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: thông số đọc được từ menu máy: %@"), {keys}), false);
            // Asks for the whole catalog, because the filter on listed ids would skip everything
            // while m_settings is empty.
            refreshSettings(host, gen, true);
        });
    });
}

void LumixWiFi::refreshSettings(const std::string& host, std::int64_t gen, bool all, std::function<void()> done) {
    auto refresh = std::make_shared<SettingsRefresh>();
    refresh->host = host;
    refresh->gen = gen;
    refresh->all = all;
    for (const auto& setting : m_settings) refresh->shown.insert(setting.id);
    refresh->catalog = catalog();
    refresh->done = std::move(done);
    refreshEntry(std::move(refresh), 0);
}

// Asks for one catalog entry and calls itself with the next index from the reply, so a pass has
// one request out at a time. An entry whose reply fails or lacks the value is left out of the
// published list, and later passes with all false do not ask for it.
void LumixWiFi::refreshEntry(std::shared_ptr<SettingsRefresh> refresh, std::size_t index) {
    // Also runs done when the connection has changed, so a caller waiting on the pass still hears
    // of its end.
    const auto finish = [&refresh] {
        if (refresh->done) refresh->done();
    };
    while (index < refresh->catalog.size() && !refresh->all && !refresh->shown.contains(refresh->catalog[index].first))
        ++index;
    if (index == refresh->catalog.size()) {
        if (isCurrent(refresh->gen) && refresh->fresh != m_settings) publish(m_settings, std::move(refresh->fresh));
        return finish();
    }
    if (!isCurrent(refresh->gen)) return finish();
    const std::string id = refresh->catalog[index].first;
    call(refresh->host, "mode=getsetting&type=" + id, 4, [this, refresh, index, id](FetchResult reply) {
        if (reply && result(*reply) == "ok") {
            if (auto current = attribute(id, *reply)) {
                const auto menu = m_menuValues.find(id);
                refresh->fresh.push_back({id, refresh->catalog[index].second, std::move(current),
                                          menu != m_menuValues.end() ? menu->second : fallbackValues(id)});
            }
        }
        refreshEntry(refresh, index + 1);
    });
}

// Counts watchers: the first starts a polling task, later ones share it, the last to leave cancels
// it. The floor of zero keeps an unmatched off from swallowing the next on: 0 stays 0, then on
// gives 1.
void LumixWiFi::watchSettings(bool on) {
    m_settingsWatchers = std::max(0, m_settingsWatchers + (on ? 1 : -1));
    if (m_settingsWatchers == 0) {
        if (auto task = std::exchange(m_settingsTask, nullptr)) task->cancel();
        return;
    }
    if (m_settingsTask) return;
    m_settingsTask = std::make_shared<Task>();
    settingsTick(m_settingsTask, m_host, m_generation);
}

// One round waits, refreshes the listed settings and starts the next round from done, so a slow
// camera stretches the interval instead of making rounds overlap.
void LumixWiFi::settingsTick(std::shared_ptr<Task> task, std::string host, std::int64_t gen) {
    if (task->cancelled) return;
    // The wait ends at the timer or at a cancel, whichever comes first; either way the checks
    // below follow, so a cancel during the wait still lets one refresh run while connected.
    auto resumed = std::make_shared<bool>(false);
    // The timer and a cancel share this function, and resumed lets only the first through. The
    // timer may fire after the remote is gone, hence the weak pointer.
    auto resume = [resumed, task, self = std::weak_ptr<LumixWiFi*>(m_self), host, gen] {
        if (std::exchange(*resumed, true)) return;
        // wake holds resume and resume holds task, so clearing it breaks a reference cycle.
        task->wake = nullptr;
        const auto alive = self.lock();
        if (!alive) return;
        LumixWiFi& remote = **alive;
        if (!remote.isCurrent(gen) || !remote.isConnected()) return;
        remote.refreshSettings(host, gen, false, remote.guarded([task, host, gen](LumixWiFi& again) {
            again.settingsTick(task, host, gen);
        }));
    };
    // Posted, not called directly: resume clears task->wake and would destroy this function while
    // it is running.
    task->wake = [this, resume] { m_loop.post(resume); };
    m_loop.after(kSettingsRefresh, resume);
}

// Shows the new value at once, sends it, then reads the setting back whatever the answer was, so a
// refused value gives way to the one the camera reports.
void LumixWiFi::set(std::string id, std::string value) {
    if (!isConnected()) return;
    auto entry = std::find_if(m_settings.begin(), m_settings.end(), [&](const WiFiSetting& s) { return s.id == id; });
    if (entry == m_settings.end()) return;
    std::vector<WiFiSetting> shown = m_settings;
    shown[std::size_t(entry - m_settings.begin())].current = value;
    publish(m_settings, std::move(shown));

    const std::string host = m_host;
    const std::int64_t gen = m_generation;
    command(host, "mode=setsetting&type=" + id + "&value=" + percentEncodeAlphanumerics(value),
            [this, host, id, value, gen](std::string word) {
                if (word != "ok") log("Wi-Fi: " + id + "=" + value + " → " + word, true);
                if (!isCurrent(gen)) return;
                call(host, "mode=getsetting&type=" + id, 4, [this, id](FetchResult reply) {
                    if (!reply) return;
                    const auto reported = attribute(id, *reply);
                    // Searched again because the list may have been replaced while the requests
                    // ran.
                    auto entry = std::find_if(m_settings.begin(), m_settings.end(),
                                              [&](const WiFiSetting& s) { return s.id == id; });
                    if (!reported || entry == m_settings.end() || entry->current == reported) return;
                    std::vector<WiFiSetting> confirmed = m_settings;
                    confirmed[std::size_t(entry - m_settings.begin())].current = reported;
                    publish(m_settings, std::move(confirmed));
                });
            });
}

void LumixWiFi::step(const std::string& id, int by) {
    const auto entry =
        std::find_if(m_settings.begin(), m_settings.end(), [&](const WiFiSetting& s) { return s.id == id; });
    // An empty list must leave here: last would be -1, below the lower bound given to clamp.
    if (entry == m_settings.end() || entry->values.empty()) return;
    const long long last = static_cast<long long>(entry->values.size()) - 1;
    // Stops at the ends instead of wrapping: with five values, index 3 and by 4 make 7, clamped to
    // 4. An unknown current value counts as index 0.
    const long long k = std::clamp(static_cast<long long>(entry->currentIndex().value_or(0)) + by, 0LL, last);
    set(id, entry->values[std::size_t(k)]);
}

}  // namespace velmora
