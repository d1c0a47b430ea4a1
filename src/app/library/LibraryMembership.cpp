// Album membership: adding photos to an album, taking them out, and the albums that hold a photo.
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "util/Localized.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

void Library::add(const std::vector<Uuid>& ids, const Uuid& albumID) { m_projects->add(ids, albumID); }

void Library::remove(const std::set<Uuid>& ids, const Uuid& fromAlbum) { m_projects->remove(ids, fromAlbum); }

void Library::removeOffering(const std::set<Uuid>& ids, const Uuid& fromAlbum) {
    const Album* album = m_catalog.album(fromAlbum);
    if (!album || album->kind.isSmart()) return;
    const std::vector<Uuid> order = album->photoIDs;
    const std::string name = album->name;
    const auto taken = std::count_if(order.begin(), order.end(), [&](const Uuid& id) { return ids.contains(id); });
    if (taken == 0) return;
    remove(ids, fromAlbum);
    const std::string message = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã gỡ %n ảnh khỏi “%@”"), taken, {name});
    trashBin()->setUndoOffer(TrashBin::UndoOffer{
        .id = Uuid::random(), .message = message, .undo = [self = QPointer<Library>(this), ids, order, fromAlbum] {
            if (self) self->putBack(ids, order, fromAlbum);
        }});
}

// The album's order from before, with what was added since at the end; photos that have left
// the library meanwhile stay out.
void Library::putBack(const std::set<Uuid>& ids, const std::vector<Uuid>& order, const Uuid& albumID) {
    Album* target = m_catalog.albumToChange(albumID);
    if (!target) return;
    const std::set<Uuid> now(target->photoIDs.begin(), target->photoIDs.end());
    std::vector<Uuid> restored;
    std::vector<PhotoRef> back;
    for (const Uuid& id : order) {
        if (now.contains(id)) restored.push_back(id);
        else if (const PhotoRef item = ids.contains(id) ? photo(id) : nullptr) {
            restored.push_back(id);
            back.push_back(item);
        }
    }
    const std::set<Uuid> kept(restored.begin(), restored.end());
    for (const Uuid& id : target->photoIDs)
        if (!kept.contains(id)) restored.push_back(id);
    target->photoIDs = std::move(restored);
    const std::optional<LiveGallery> live = target->kind.isSession() ? target->live : std::nullopt;
    m_catalog.announce(PhotoCatalog::Change::Albums);
    m_browsing->refreshVisible(true);
    scheduleSave();
    if (live && live->on && !back.empty()) m_uploads->shareLive(back, *live);
}

std::vector<Album> Library::albumsContaining(const PhotoItem& item) const {
    std::vector<Album> holding;
    for (const Album& a : albums())
        if (!a.kind.isSmart() && std::find(a.photoIDs.begin(), a.photoIDs.end(), item.id) != a.photoIDs.end())
            holding.push_back(a);
    return holding;
}

}  // namespace velmora
