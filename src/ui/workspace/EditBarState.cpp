/*
 * Derives the edit toolbar's texts and flags from the current photo and from parts that are set
 * one by one. Nothing derived is cached: signals from the parts lead to changed, and the getters
 * then compute afresh. A part that is not set makes its getters answer empty or false and its
 * actions do nothing. The actions pass the work on to the editing, preset and window parts.
 */
#include "workspace/EditBarState.h"

#include "inspector/SettingsBinding.h"

namespace velmora::ui {

// Matches by id in a linear scan. A current photo that the visible list does not contain gives 0,
// the same as no current photo.
int EditBarState::currentPosition(const SelectionState& selection, const BrowsingState& browsing) {
    const auto& id = selection.currentID();
    if (!id) return 0;
    const auto& visible = browsing.visible();
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (visible[i]->id == *id) return int(i) + 1;
    return 0;
}

QString EditBarState::positionLine(const SelectionState& selection, const BrowsingState& browsing) {
    const PhotoRef photo = selection.current();
    const QString name = photo ? QString::fromStdString(photo->name()) : QString();
    // The name is appended after both arg calls, so a percent sign in a file name is never taken
    // for a placeholder. Without a photo the line reads like "0 / 12 · ".
    return tr("%1 / %2").arg(currentPosition(selection, browsing)).arg(browsing.visible().size()) +
           QStringLiteral(" · ") + name;
}

// The setters share one pattern: stop if hold reports no change, connect to the signals that
// affect the derived values, then announce the new part.
void EditBarState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged, &BrowsingState::visibleChanged}, this,
                      [this] { Q_EMIT changed(); });
    partMoved();
}

void EditBarState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged}, this, [this] { Q_EMIT changed(); });
    partMoved();
}

void EditBarState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    if (m_editing) m_editing.keep(connect(m_editing, &Editing::photoEdited, this, [this] { Q_EMIT changed(); }));
    partMoved();
}

void EditBarState::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    m_presetUse.follow({&PresetUse::clipboardChanged}, this, [this] { Q_EMIT changed(); });
    partMoved();
}

// No signal is followed here because no displayed value is derived from this part; it only
// receives requests.
void EditBarState::setWindowRequests(MainWindowRequests* requests) {
    if (!m_windowRequests.hold(requests)) return;
    partMoved();
}

// Two signals, since partsChanged covers the properties that name the parts, while changed covers
// the values computed from them, which a swapped part can alter too.
void EditBarState::partMoved() {
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

QString EditBarState::title() const {
    return m_browsing ? QString::fromStdString(m_browsing->title(m_browsing->source())) : QString();
}

QString EditBarState::positionLine() const {
    return m_selection && m_browsing ? positionLine(*m_selection, *m_browsing) : QString();
}

bool EditBarState::hasCurrent() const { return current() != nullptr; }

bool EditBarState::autoToneOn() const {
    const PhotoRef photo = current();
    return photo && photo->settings().basic.autoTone;
}

bool EditBarState::canUndo() const {
    const PhotoRef photo = current();
    return photo && !photo->undoStack.empty();
}

bool EditBarState::canRedo() const {
    const PhotoRef photo = current();
    return photo && !photo->redoStack.empty();
}

bool EditBarState::canPaste() const { return m_presetUse && m_presetUse->clipboard().has_value(); }

// Needs both parts: browsing tells which album is shown, the catalog what kind it is. The source
// kind is checked before albumID is used, and an id the catalog does not find counts as no
// project.
bool EditBarState::isProject() const {
    if (!m_browsing || !m_catalog) return false;
    const LibrarySource& source = m_browsing->source();
    if (source.kind != LibrarySource::Kind::Album) return false;
    const Album* album = m_catalog->album(source.albumID);
    return album && album->kind.isSession();
}

// A short-lived SettingsBinding reads and writes the field by its path, so the toggle takes the
// same route as other bound settings. It needs both the selection and editing parts.
void EditBarState::toggleAutoTone() {
    if (!m_selection || !m_editing) return;
    SettingsBinding binding;
    binding.setSelectionState(m_selection);
    binding.setEditing(m_editing);
    binding.setPath(QStringLiteral("basic.autoTone"));
    binding.write(!binding.value().toBool());
}

// Emits changed whether or not an editing part is set, so that canUndo and canRedo are read again.
void EditBarState::undo() {
    if (m_editing) m_editing->undo();
    Q_EMIT changed();
}

void EditBarState::redo() {
    if (m_editing) m_editing->redo();
    Q_EMIT changed();
}

void EditBarState::openCopy() {
    if (m_windowRequests) m_windowRequests->setCopySheet(MainWindowRequests::CopySheetMode::Copy);
}

void EditBarState::paste() {
    if (m_presetUse) m_presetUse->pasteSettings();
}

// Unlike openCopy, this also asks for a current photo before opening the sheet.
void EditBarState::openSync() {
    if (m_windowRequests && current()) m_windowRequests->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

}  // namespace velmora::ui
