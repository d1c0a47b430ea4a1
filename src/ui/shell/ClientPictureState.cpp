/*
 * Works out which picture the client window shows and signals when it may have changed. A new
 * library, a new preview and a report from the photo watch all end in pictureChanged. No picture
 * is stored here: picture() asks source() afresh at each read.
 */
#include "shell/ClientPictureState.h"

#include "library/Library.h"
#include "library/PhotoItem.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

namespace velmora::ui {

ClientPictureState::ClientPictureState(QObject* parent) : LibraryView(parent) {}

void ClientPictureState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {}, {.selectionState = {&SelectionState::currentIDChanged}},
                     [this] { refresh(); }))
        return;
    // m_preview holds a single connection, so the old one is cut before it is overwritten;
    // otherwise the previous library's rendering would go on calling refresh().
    QObject::disconnect(m_preview);
    if (m_library)
        m_preview = connect(m_library->rendering(), &Rendering::previewChanged, this, &ClientPictureState::refresh);
    Q_EMIT libraryChanged();
    refresh();
}

void ClientPictureState::refresh() {
    m_current.follow(m_library, this, [this] { Q_EMIT pictureChanged(); });
    Q_EMIT pictureChanged();
}

ClientPictureState::Source ClientPictureState::source() const {
    if (!m_library) return Source::None;
    if (m_library->rendering()->preview()) return Source::Preview;
    const PhotoRef current = m_library->selectionState()->current();
    if (!current) return Source::None;
    if (current->before) return Source::Before;
    if (current->thumbnail()) return Source::Thumbnail;
    return Source::None;
}

PictureRef ClientPictureState::picture() const {
    switch (source()) {
    // source() has already checked the library, the photo and the image, so these chains need no
    // null checks of their own.
    case Source::Preview: return PictureRef(m_library->rendering()->preview());
    case Source::Before: return PictureRef(m_library->selectionState()->current()->before);
    case Source::Thumbnail: return PictureRef(m_library->selectionState()->current()->thumbnail());
    case Source::None: break;
    }
    return {};
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_ClientPictureState.cpp"
