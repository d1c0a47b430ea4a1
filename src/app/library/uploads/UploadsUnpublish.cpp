// Taking photos off a project's cloud albums when they leave the project or the library. The
// confirmation waits for the service: it is shown only once every album concerned removed them.
#include "library/Uploads.h"

#include "library/Navigation.h"
#include "library/PhotoCatalog.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "util/Localized.h"

#include <QPointer>

#include <memory>

#include <qcoro/qcorotask.h>

namespace velmora {

// The removals of one call, told together once the last has answered.
struct Uploads::Removals {
    int pending = 0;
    bool failed = false;
};

void Uploads::unpublish(const std::set<Uuid>& ids, const std::vector<Uuid>& albumIDs) {
    if (ids.empty()) return;
    auto removals = std::make_shared<Removals>();
    std::vector<std::pair<std::vector<std::string>, std::string>> requests;
    for (const Uuid& albumID : albumIDs) {
        const Album* project = m_parts.catalog.album(albumID);
        if (!project || !project->kind.isSession()) continue;
        std::set<std::string> uids;
        for (const Uuid& id : project->photoIDs)
            if (ids.contains(id)) uids.insert(id.string());
        if (uids.empty()) continue;
        // Before the engine is first used nothing of these photos can wait in it.
        if (!m_liveShare && !project->live && !project->delivery) continue;
        LiveShare& engine = liveShare();
        for (const Uuid& id : project->photoIDs)
            if (ids.contains(id)) {
                engine.takeAwaitedExport(id);
                engine.refreshTargets().erase(id);
            }
        for (const LiveGallery& gallery : cloudAlbums(*project)) {
            engine.cancel(uids, gallery.id);
            requests.emplace_back(std::vector<std::string>(uids.begin(), uids.end()), gallery.id);
        }
    }
    if (requests.empty()) return;
    removals->pending = int(requests.size());
    QPointer<Uploads> self(this);
    for (auto& [uids, gallery] : requests) {
        // A job of these photos that is uploading now would put a photo back after the removal: the
        // removal goes once it has finished, and what it left queued goes first.
        auto running = std::make_shared<int>(0);
        auto send = [self, removals, uids, gallery] {
            if (!self) return;
            self->liveShare().cancel(std::set<std::string>(uids.begin(), uids.end()), gallery);
            [[maybe_unused]] auto task = self->removeFromGallery(uids, gallery, removals);
        };
        std::vector<std::string> busy;
        for (const std::string& uid : uids)
            if (liveShare().running().contains(gallery + "/" + uid)) busy.push_back(gallery + "/" + uid);
        if (busy.empty()) {
            send();
            continue;
        }
        *running = int(busy.size());
        for (const std::string& key : busy)
            liveShare().afterRunning(key, [running, send] {
                if (--*running == 0) send();
            });
    }
}

QCoro::Task<> Uploads::removeFromGallery(std::vector<std::string> uids, std::string gallery,
                                         std::shared_ptr<Removals> removals) {
    QPointer<Uploads> self(this);
    ClientSelection& albums = clientAlbums();
    const bool signedIn = liveShare().token().has_value();
    auto removal = albums.removePhotos(std::move(uids), std::move(gallery));
    const bool removed = co_await removal;
    if (!self) co_return;
    removals->failed = removals->failed || !removed;
    if (--removals->pending > 0) co_return;
    if (!removals->failed)
        m_parts.navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã xoá cả trên Nimbra")));
    else if (!signedIn)
        m_parts.navigation.setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đăng nhập tài khoản Velmora để giao ảnh live")));
    else
        m_parts.navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa xoá được ảnh — kiểm tra mạng")));
}

}  // namespace velmora
