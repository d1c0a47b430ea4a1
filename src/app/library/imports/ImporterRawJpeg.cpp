// The RAW+JPEG choice of a project: every pair among its photos switches to the chosen file.
#include "library/Importer.h"

#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/ThumbnailStore.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {

// Photos keep their ids, so album memberships need no change; a photo whose partner is already
// a library photo of its own stays as it is.
void Importer::setPreferJPEG(bool useJPEG, const Uuid& project) {
    PhotoCatalog& catalog = m_parts.catalog;
    Album* found = catalog.albumToChange(project);
    if (!found) return;
    found->preferJPEG = useJPEG;
    catalog.announce(PhotoCatalog::Change::Albums);

    // One listings object is handed to every pairFile call in the loop.
    FolderListings listings;
    std::vector<Uuid> switched;
    // The batch stays open until the function returns, so the signals and the save request below
    // go out while it is still held.
    const PhotoCatalog::Batch batch(catalog);
    for (const PhotoRef& photo : m_parts.browsing.photos(LibrarySource::album(project))) {
        // Copies are skipped here because the inner loop moves them along with their original.
        // With useJPEG true, a RAW photo gives true != true and goes on, while a JPEG gives false
        // != true and is left alone.
        if (photo->copyOf || EditRenderer::isRAW(photo->url) != useJPEG) continue;
        const auto pair = pairFile(photo->url, listings);
        if (!pair || m_parts.catalog.photoAtPath(pair->string())) continue;
        const Uuid original = photo->id;
        // Taken by value, since replacePhoto changes the catalog while the loop runs.
        const std::vector<PhotoRef> held = m_parts.catalog.items();
        for (const PhotoRef& member : held) {
            // The original and its copies must name the same file, so they move together, whether
            // or not the copies are in this project.
            if (member->id != original && member->copyOf != original) continue;
            PhotoRecord record = member->record();
            record.path = pair->string();
            auto moved = std::make_shared<PhotoItem>(record);
            catalog.replacePhoto(member, moved);
            // The id is unchanged while the file behind it is new, so the thumbnail stored under
            // that id has to go before a fresh one is requested.
            ThumbnailStore::shared().forget(moved->id);
            m_parts.rendering.refreshThumbnail(moved, 0);
            switched.push_back(moved->id);
        }
    }
    if (!switched.empty()) {
        Q_EMIT filesSwitched(switched);
        const std::optional<Uuid>& currentID = m_parts.selection.currentID();
        if (currentID && std::find(switched.begin(), switched.end(), *currentID) != switched.end())
            Q_EMIT currentFileSwitched();
        m_parts.browsing.refreshVisible(true);
    }
    m_parts.catalog.scheduleSave();
    if (switched.empty()) {
        m_parts.navigation.setLastMessage(std::nullopt);
        return;
    }
    // Copies count too: one photo with two copies reports 3.
    m_parts.navigation.setLastMessage(localizedCount(useJPEG ? QT_TRANSLATE_N_NOOP("Velmora", "Đã dùng JPEG cho %n ảnh")
                                                             : QT_TRANSLATE_N_NOOP("Velmora", "Đã dùng RAW cho %n ảnh"),
                                                     switched.size()));
}

}  // namespace velmora
