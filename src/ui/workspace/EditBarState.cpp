#include "workspace/EditBarState.h"

#include "inspector/SettingsBinding.h"
#include "kit/LibraryBinding.h"

#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"

namespace velmora::ui {

int EditBarState::currentPosition(const Library& library) {
    const auto& id = library.selectionState()->currentID();
    if (!id) return 0;
    const auto& visible = library.browsing()->visible();
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (visible[i]->id == *id) return int(i) + 1;
    return 0;
}

QString EditBarState::positionLine(const Library& library) {
    const PhotoRef photo = library.selectionState()->current();
    const QString name = photo ? QString::fromStdString(photo->name()) : QString();
    return tr("%1 / %2").arg(currentPosition(library)).arg(library.browsing()->visible().size()) +
           QStringLiteral(" · ") + name;
}

void EditBarState::setLibrary(Library* library) {
    const auto refresh = [this] { Q_EMIT changed(); };
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged},
                      .browsing = {&BrowsingState::sourceChanged, &BrowsingState::visibleChanged},
                      .selectionState = {&SelectionState::currentIDChanged},
                      .presetUse = {&PresetUse::clipboardChanged}},
                     refresh))
        return;
    if (m_library) connect(m_library->editing(), &Editing::photoEdited, this, refresh);
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

QString EditBarState::title() const {
    return m_library ? QString::fromStdString(m_library->browsing()->title(m_library->browsing()->source()))
                     : QString();
}

QString EditBarState::positionLine() const { return m_library ? positionLine(*m_library) : QString(); }

bool EditBarState::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

bool EditBarState::autoToneOn() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && photo->settings().basic.autoTone;
}

bool EditBarState::canUndo() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && !photo->undoStack.empty();
}

bool EditBarState::canRedo() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && !photo->redoStack.empty();
}

bool EditBarState::canPaste() const { return m_library && m_library->presetUse()->clipboard().has_value(); }

bool EditBarState::isProject() const {
    if (!m_library) return false;
    const LibrarySource& source = m_library->browsing()->source();
    if (source.kind != LibrarySource::Kind::Album) return false;
    const Album* album = m_library->catalog().album(source.albumID);
    return album && album->kind.isSession();
}

void EditBarState::toggleAutoTone() {
    if (!m_library) return;
    SettingsBinding binding;
    binding.setSelectionState(m_library->selectionState());
    binding.setEditing(m_library->editing());
    binding.setPath(QStringLiteral("basic.autoTone"));
    binding.write(!binding.value().toBool());
}

void EditBarState::undo() {
    if (m_library) m_library->editing()->undo();
    Q_EMIT changed();
}

void EditBarState::redo() {
    if (m_library) m_library->editing()->redo();
    Q_EMIT changed();
}

void EditBarState::openCopy() {
    if (m_library) m_library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Copy);
}

void EditBarState::paste() {
    if (m_library) m_library->presetUse()->pasteSettings();
}

void EditBarState::openSync() {
    if (m_library && m_library->selectionState()->current())
        m_library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

}  // namespace velmora::ui
