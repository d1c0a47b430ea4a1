/*
 * Computes the project bar's title, counts and project flag from the browsed source. Each setter
 * takes a part, connects its change signals to refresh and ends in partMoved, which announces the
 * part and derives everything again. Nothing is adjusted step by step: refresh recounts the whole
 * photo list and then emits one changed for all five values.
 */
#include "workspace/ProjectBarState.h"

#include "delivery/ExportQueue.h"

#include <algorithm>

namespace velmora::ui {

void ProjectBarState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged, &BrowsingState::visibleChanged}, this, &ProjectBarState::refresh);
    partMoved();
}

void ProjectBarState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged}, this, &ProjectBarState::refresh);
    partMoved();
}

void ProjectBarState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    if (m_editing) m_editing.keep(connect(m_editing, &Editing::photoEdited, this, &ProjectBarState::refresh));
    partMoved();
}

void ProjectBarState::setExports(Exports* exports) {
    if (!m_exports.hold(exports)) return;
    // An exported photo changes only itself; the queue tells when one is written.
    if (m_exports)
        m_exports.keep(connect(&m_exports->queue(), &ExportQueue::photoFinished, this, &ProjectBarState::refresh));
    partMoved();
}

void ProjectBarState::partMoved() {
    Q_EMIT partsChanged();
    refresh();
}

void ProjectBarState::refresh() {
    if (!m_browsing) return;
    const LibrarySource& source = m_browsing->source();
    // All three counts come from this one list, so they agree with each other within a refresh.
    const auto photos = m_browsing->photos(source);
    m_title = QString::fromStdString(m_browsing->title(source));
    m_photoCount = int(photos.size());
    m_editedCount = int(std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->isEdited(); }));
    m_exportedCount = int(
        std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->exportedURL().has_value(); }));
    // Null for a source that is no album, while no catalog is set, or when the catalog does not
    // find the ID; isProject is then false.
    const Album* album =
        source.kind == LibrarySource::Kind::Album && m_catalog ? m_catalog->album(source.albumID) : nullptr;
    m_isProject = album && album->kind.isSession();
    Q_EMIT changed();
}

}  // namespace velmora::ui
