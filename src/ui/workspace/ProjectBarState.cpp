#include "ProjectBarState.h"

#include "library/Library.h"

#include <algorithm>

namespace velmora::ui {

QObject* ProjectBarState::library() const { return m_library; }

void ProjectBarState::setLibrary(QObject* library) {
    auto* typed = qobject_cast<Library*>(library);
    if (typed == m_library) return;
    if (m_library) disconnect(m_library, nullptr, this, nullptr);
    m_library = typed;
    if (m_library) {
        for (auto signal : {&Library::itemsChanged, &Library::albumsChanged, &Library::sourceChanged,
                            &Library::visibleChanged})
            connect(m_library, signal, this, &ProjectBarState::refresh);
        connect(m_library, &Library::photoEdited, this, &ProjectBarState::refresh);
    }
    Q_EMIT libraryChanged();
    refresh();
}

void ProjectBarState::refresh() {
    if (!m_library) return;
    const LibrarySource& source = m_library->source();
    const auto photos = m_library->photos(source);
    m_title = QString::fromStdString(m_library->title(source));
    m_photoCount = int(photos.size());
    m_editedCount = int(std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->isEdited(); }));
    m_exportedCount =
        int(std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->exportedURL().has_value(); }));
    const Album* album = source.kind == LibrarySource::Kind::Album ? m_library->album(source.albumID) : nullptr;
    m_isProject = album && album->kind.isSession();
    Q_EMIT changed();
}

}  // namespace velmora::ui
