#include "workspace/EditBarState.h"

#include "inspector/SettingsBinding.h"
#include "kit/LibraryBinding.h"

#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/LibraryParts.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"

namespace velmora::ui {

int EditBarState::currentPosition(const Library& library) {
    const auto& id = selectionStateOf(library).currentID();
    if (!id) return 0;
    const auto& visible = browsingOf(library).visible();
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (visible[i]->id == *id) return int(i) + 1;
    return 0;
}

QString EditBarState::positionLine(const Library& library) {
    const PhotoRef photo = selectionStateOf(library).current();
    const QString name = photo ? QString::fromStdString(photo->name()) : QString();
    return tr("%1 / %2").arg(currentPosition(library)).arg(browsingOf(library).visible().size()) +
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
    if (m_library) connect(&editingOf(*m_library), &Editing::photoEdited, this, refresh);
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

QString EditBarState::title() const {
    return m_library ? QString::fromStdString(browsingOf(*m_library).title(browsingOf(*m_library).source()))
                     : QString();
}

QString EditBarState::positionLine() const { return m_library ? positionLine(*m_library) : QString(); }

bool EditBarState::hasCurrent() const { return m_library && selectionStateOf(*m_library).current(); }

bool EditBarState::autoToneOn() const {
    const PhotoRef photo = m_library ? selectionStateOf(*m_library).current() : nullptr;
    return photo && photo->settings().basic.autoTone;
}

bool EditBarState::canUndo() const {
    const PhotoRef photo = m_library ? selectionStateOf(*m_library).current() : nullptr;
    return photo && !photo->undoStack.empty();
}

bool EditBarState::canRedo() const {
    const PhotoRef photo = m_library ? selectionStateOf(*m_library).current() : nullptr;
    return photo && !photo->redoStack.empty();
}

bool EditBarState::canPaste() const { return m_library && presetUseOf(*m_library).clipboard().has_value(); }

bool EditBarState::isProject() const {
    if (!m_library) return false;
    const LibrarySource& source = browsingOf(*m_library).source();
    if (source.kind != LibrarySource::Kind::Album) return false;
    const Album* album = catalogOf(*m_library).album(source.albumID);
    return album && album->kind.isSession();
}

void EditBarState::toggleAutoTone() {
    SettingsBinding binding;
    binding.setLibrary(m_library);
    binding.setPath(QStringLiteral("basic.autoTone"));
    binding.write(!binding.value().toBool());
}

void EditBarState::undo() {
    if (m_library) editingOf(*m_library).undo();
    Q_EMIT changed();
}

void EditBarState::redo() {
    if (m_library) editingOf(*m_library).redo();
    Q_EMIT changed();
}

void EditBarState::openCopy() {
    if (m_library) windowRequestsOf(*m_library).setCopySheet(MainWindowRequests::CopySheetMode::Copy);
}

void EditBarState::paste() {
    if (m_library) presetUseOf(*m_library).pasteSettings();
}

void EditBarState::openSync() {
    if (m_library && selectionStateOf(*m_library).current())
        windowRequestsOf(*m_library).setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

}  // namespace velmora::ui
