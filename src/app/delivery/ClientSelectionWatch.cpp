/*
 * Tracks which submitted picks the user has looked at and which were already announced. Both are
 * maps from gallery id to the submittedAt text, kept under separate keys, so announcing a
 * submission doesn't mark it as seen. Stamps are compared for equality only, so a changed stamp
 * makes a gallery new again and brings another notice.
 */
#include "delivery/ClientSelection.h"

#include "delivery/GalleryWatcher.h"
#include "delivery/NimbraNotifications.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <algorithm>

// The "new" marks of submitted picks, and the notices about them.

namespace velmora {
namespace {

constexpr const char* kSeenKey = "nimbraSeenSubmits";
constexpr const char* kNotifiedKey = "nimbraNotified";

json::Json textObject(const std::map<std::string, std::string>& map) {
    // An empty map must be stored as {} and not as null: storedTexts() accepts only an object, and
    // otherwise the next pass would count as the first again.
    json::Json object = json::Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

// The stored map, or none when the key is missing or holds anything but texts.
std::optional<std::map<std::string, std::string>> storedTexts(const std::optional<json::Json>& stored) {
    if (!stored || !stored->is_object()) return std::nullopt;
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : stored->items()) {
        // One value of another kind discards the whole map, which notifySubmissions() then treats
        // as a first pass.
        if (!value.is_string()) return std::nullopt;
        map[key] = value.get<std::string>();
    }
    return map;
}

}  // namespace

void ClientSelection::startWatching() {
    // Later calls do nothing, so there is one watcher per object.
    if (m_watcher) return;
    m_watcher = std::make_unique<GalleryWatcher>(*this, m_clock);
    m_watcher->start();
}

void ClientSelection::notifySubmissions() {
    // Returns before anything is stored, so a pass without a token doesn't use up the silent first
    // one.
    if (!token()) return;
    const auto stored = storedTexts(m_defaults.json(kNotifiedKey));
    // The first pass ever records what was submitted before, silently.
    const bool firstPass = !stored;
    std::map<std::string, std::string> notified = stored.value_or(std::map<std::string, std::string>{});
    for (const Remote& gallery : m_galleries) {
        if (!gallery.submittedAt) continue;
        const auto known = notified.find(gallery.id);
        if (known != notified.end() && known->second == *gallery.submittedAt) continue;
        // Recorded before the check below, so a submission met while notices are unavailable is
        // not announced later. With t1 stored, a gallery now at t2 is stored as t2 and posts once;
        // the next pass finds them equal.
        notified[gallery.id] = *gallery.submittedAt;
        if (firstPass || !m_notices.available()) continue;
        m_notices.post(localized(QT_TRANSLATE_NOOP("Velmora", "Khách đã chọn ảnh ♥")),
                       localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%@: %n ảnh"), gallery.hearts, {gallery.title}),
                       gallery.id);
    }
    m_defaults.setJson(kNotifiedKey, textObject(notified));
}

bool ClientSelection::isNew(const Remote& gallery) const {
    if (!gallery.submittedAt) return false;
    const auto seen = m_seenSubmits.find(gallery.id);
    return seen == m_seenSubmits.end() || seen->second != *gallery.submittedAt;
}

bool ClientSelection::isNew(const std::string& gallery) const {
    const auto found = std::find_if(m_galleries.begin(), m_galleries.end(),
                                    [&](const Remote& remote) { return remote.id == gallery; });
    // An id that is not in the list is never new.
    return found != m_galleries.end() && isNew(*found);
}

std::vector<ClientSelection::Remote> ClientSelection::newSelections() const {
    std::vector<Remote> fresh;
    std::copy_if(m_galleries.begin(), m_galleries.end(), std::back_inserter(fresh),
                 [this](const Remote& gallery) { return isNew(gallery); });
    return fresh;
}

void ClientSelection::markSeen(const std::string& gallery) {
    const auto found = std::find_if(m_galleries.begin(), m_galleries.end(),
                                    [&](const Remote& remote) { return remote.id == gallery; });
    if (found == m_galleries.end() || !found->submittedAt) return;
    const auto seen = m_seenSubmits.find(gallery);
    // Already seen at this stamp: no write and no signal.
    if (seen != m_seenSubmits.end() && seen->second == *found->submittedAt) return;
    m_seenSubmits[gallery] = *found->submittedAt;
    m_defaults.setJson(kSeenKey, textObject(m_seenSubmits));
    // Emitted last, so a listener that asks isNew() gets the updated answer.
    Q_EMIT seenSubmitsChanged();
}

}  // namespace velmora
