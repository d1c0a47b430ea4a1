#include "workspace/ProjectBarState.h"

#include "kit/LibraryBinding.h"

#include "delivery/ExportQueue.h"
#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"

#include <algorithm>

namespace velmora::ui {

void ProjectBarState::setLibrary(Library* library) {
    const bool changed = bindLibrary(m_library, library, this, {},
                                     {.catalog = {&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged},
                                      .browsing = {&BrowsingState::sourceChanged, &BrowsingState::visibleChanged}},
                                     [this] { refresh(); });
    if (!changed) return;
    if (m_library) {
        connect(m_library->editing(), &Editing::photoEdited, this, &ProjectBarState::refresh);
        // An exported photo changes only itself; the queue tells when one is written.
        connect(&m_library->exports()->queue(), &ExportQueue::photoFinished, this, &ProjectBarState::refresh);
    }
    Q_EMIT libraryChanged();
    refresh();
}

void ProjectBarState::refresh() {
    if (!m_library) return;
    const LibrarySource& source = m_library->browsing()->source();
    const auto photos = m_library->browsing()->photos(source);
    m_title = QString::fromStdString(m_library->browsing()->title(source));
    m_photoCount = int(photos.size());
    m_editedCount = int(std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->isEdited(); }));
    m_exportedCount = int(
        std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->exportedURL().has_value(); }));
    const Album* album =
        source.kind == LibrarySource::Kind::Album ? m_library->catalog().album(source.albumID) : nullptr;
    m_isProject = album && album->kind.isSession();
    Q_EMIT changed();
}

}  // namespace velmora::ui
