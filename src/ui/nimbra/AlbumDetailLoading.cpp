/*
 * Loads the album's photos, links and requests, and keeps them fresh while it is on screen. appear
 * starts a load and, for a live album, a chain of timed polls; leave ends the chain by changing
 * m_visit. Upload progress triggers further loads at a limited rate. Two counters discard stale
 * work: m_loads for loads and m_visit for polls.
 */
#include "nimbra/AlbumDetailState.h"

#include "delivery/ClientSelection.h"
#include "library/Navigation.h"
#include "library/Uploads.h"
#include "service/Studio.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {

void AlbumDetailState::appear() {
    m_onScreen = true;
    // Each visit has its own number, so a timer left from an earlier visit can't carry on beside
    // the new chain.
    const std::uint64_t visit = ++m_visit;
    m_lastSent = sending().sent(m_id);
    load();
    if (live()) schedulePoll(visit);
    takePendingRawCopy();
}

void AlbumDetailState::leave() {
    m_onScreen = false;
    ++m_visit;  // the poll ends at its next wake
}

void AlbumDetailState::load() { loadTask(this, ++m_loads); }

QCoro::Task<> AlbumDetailState::loadTask(QPointer<AlbumDetailState> self, std::uint64_t number) {
    if (!self || self->m_id.empty()) co_return;
    const std::string id = self->m_id;
    // Read once before the first wait, so one load keeps to the same set of requests throughout.
    const bool live = self->live();
    const bool requestsOn = self->m_album && self->m_album->requests.value_or(false);
    QPointer<ClientSelection> albums = &self->selection();
    QPointer<Studio> studio = &self->studio();
    self->m_loading = true;
    Q_EMIT self->changed();

    // Only the newest load writes: an older one that answers last would drop newer uploads.
    const auto newest = [&] { return self && self->m_loads == number && self->m_id == id; };
    auto photos = co_await albums->photos(id);
    if (!albums) co_return;
    // A failed fetch keeps the photos already shown. They are displayed before links and requests
    // arrive, so a slow answer there doesn't hold them back.
    if (newest() && photos) {
        self->m_photos = std::move(photos->photos);
        self->m_hearts = std::move(photos->hearts);
        self->showRows();
        Q_EMIT self->changed();
    }
    if (live) {
        auto shares = co_await albums->shares(id);
        if (!albums) co_return;
        if (newest() && shares) self->m_shares = std::move(*shares);
        auto requests = co_await albums->requests(id);
        if (!albums) co_return;
        if (newest() && requests) self->m_requests = std::move(*requests);
    }
    if (!self) co_return;
    if (newest()) self->showLists();
    if (requestsOn) self->sending().makePreviews(id);
    // An overtaken load leaves m_loading set for the newer one to clear. If load 4 starts while
    // load 3 waits, only 4 ends the loading state and emits loaded.
    if (newest()) {
        self->m_loading = false;
        Q_EMIT self->changed();
        Q_EMIT self->loaded();
    }
    albums->markSeen(id);
    if (studio) co_await studio->load();
}

void AlbumDetailState::uploadsProgressed() {
    if (m_id.empty()) return;
    const std::int64_t sent = sending().sent(m_id);
    if (sent == m_lastSent) return;
    m_lastSent = sent;
    const double now = clock().now();
    // Reloads are spaced out by kReloadGap only while uploads are pending. Once pending reaches 0
    // the gap is ignored, so the last photo sent is not left out of the view.
    if (sending().pending(m_id) > 0 && now - m_lastReload <= kReloadGap) return;
    m_lastReload = now;
    reloadTask(this);
}

QCoro::Task<> AlbumDetailState::reloadTask(QPointer<AlbumDetailState> self) {
    // Takes a load number as load() does, but awaits loadTask so that the galleries are refreshed
    // after it, and only when nothing is left to upload.
    const std::uint64_t number = ++self->m_loads;
    const std::string id = self->m_id;
    QPointer<ClientSelection> albums = &self->selection();
    co_await loadTask(self, number);
    if (!self || !albums) co_return;
    if (self->sending().pending(id) == 0) co_await albums->refreshGalleries();
}

void AlbumDetailState::schedulePoll(std::uint64_t visit) {
    QPointer<AlbumDetailState> self(this);
    clock().after(kPollSeconds, [self, visit] {
        if (self && self->m_visit == visit) pollTask(self, visit);
    });
}

// Visit 0 is never current, so a round asked for by hand schedules no other.
void AlbumDetailState::pollRequests() { pollTask(this, 0); }

QCoro::Task<> AlbumDetailState::pollTask(QPointer<AlbumDetailState> self, std::uint64_t visit) {
    if (!self || !self->live()) co_return;
    const std::string id = self->m_id;
    QPointer<ClientSelection> albums = &self->selection();
    auto fetched = co_await albums->requests(id);
    if (!self || self->m_id != id) co_return;
    // A failed fetch or an unchanged list causes no redraw, yet the next round is still scheduled
    // below.
    if (fetched && *fetched != self->m_requests) {
        std::vector<std::string> names;
        // New names are gathered before m_requests is overwritten, since the old list tells which
        // ids were known. A known request whose content changed updates the rows without a
        // message.
        for (const auto& request : *fetched)
            if (std::none_of(self->m_requests.begin(), self->m_requests.end(),
                             [&](const auto& known) { return known.id == request.id; }))
                names.push_back(request.name);
        self->m_requests = std::move(*fetched);
        self->showLists();
        Q_EMIT self->changed();
        if (!names.empty() && self->m_navigation) {
            std::string joined;
            for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
            self->m_navigation->setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "📩 Yêu cầu mới từ %@"), {joined}));
        }
    }
    if (self->m_onScreen && self->m_visit == visit) self->schedulePoll(visit);
}

void AlbumDetailState::takePendingRawCopy() {
    if (!m_uploads || m_id.empty()) return;
    Uploads& uploads = *m_uploads;
    if (uploads.pendingRawCopy() != m_id) return;
    // Cleared before the signal, so the wish is carried out once and not again on the next appear.
    uploads.setPendingRawCopy(std::nullopt);
    Q_EMIT rawCopyRequested();
}

}  // namespace velmora::ui
