/*
 * Presents the current photo's undo stack, present settings and redo stack as one timeline. A new
 * selection, a new editing part or an edit emits changed, which rebuilds the row model from
 * rows(). activate walks the timeline through Editing, and a row's step is the index it expects.
 */
#include "workspace/EditHistoryState.h"

#include "library/EditModule.h"
#include "library/EditModuleRules.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

#include <QStringList>
#include <QVariantMap>

namespace velmora::ui {

// Compares module by module, so a step that touched two modules gets both titles joined by a
// comma.
QString EditHistoryState::label(const EditSettings& before, const EditSettings& after) {
    QStringList titles;
    for (EditModule module : kEditModules)
        if (differs(module, before, after)) titles << QString::fromStdString(title(module));
    return titles.isEmpty() ? tr("Chỉnh sửa") : titles.join(QStringLiteral(", "));
}

EditHistoryState::EditHistoryState(QObject* parent) : QObject(parent) {
    // Connected in the constructor, ahead of outside listeners, so with direct connections the row
    // model is already rebuilt when they react to changed.
    connect(this, &EditHistoryState::changed, this, [this] { m_rows.setRows(rows()); });
}

void EditHistoryState::setSelectionState(SelectionState* selection) {
    if (selection == m_selection) return;
    // Without this the former selection, if still alive, would go on triggering refreshes.
    disconnect(m_moved);
    m_selection = selection;
    if (m_selection)
        m_moved = connect(m_selection, &SelectionState::currentPhotoChanged, this, &EditHistoryState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void EditHistoryState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    disconnect(m_edited);
    m_editing = editing;
    if (m_editing) m_edited = connect(m_editing, &Editing::photoEdited, this, [this] { Q_EMIT changed(); });
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

bool EditHistoryState::hasCurrent() const { return current() != nullptr; }

int EditHistoryState::presentIndex() const {
    const PhotoRef photo = current();
    return photo ? int(photo->undoStack.size()) : 0;
}

QVariantList EditHistoryState::rows() const {
    const PhotoRef photo = current();
    if (!photo) return {};
    // Pointers avoid copying each settings state; they are used only within this call, while the
    // stacks are left untouched.
    std::vector<const EditSettings*> states;
    states.reserve(photo->undoStack.size() + 1 + photo->redoStack.size());
    for (const EditSettings& state : photo->undoStack) states.push_back(&state);
    states.push_back(&photo->settings());
    // The next redo is at the back of its stack, hence the reverse walk. With undo A, B, present C
    // and redo stack E, D, the rows are A, B, C, D, E with places -1, -1, 0, 1, 1.
    for (auto it = photo->redoStack.rbegin(); it != photo->redoStack.rend(); ++it) states.push_back(&*it);

    const int present = int(photo->undoStack.size());
    QVariantList rows;
    rows.reserve(int(states.size()));
    for (int i = 0; i < int(states.size()); ++i) {
        // A row's label names the change that led to it from the row before, and row 0 has none
        // before it.
        rows.append(QVariantMap{
            {QStringLiteral("step"), i},
            {QStringLiteral("label"), i == 0 ? tr("Lúc mở ảnh") : label(*states[i - 1], *states[i])},
            {QStringLiteral("place"), i < present    ? -1
                                      : i == present ? 0
                                                     : 1},
        });
    }
    return rows;
}

void EditHistoryState::activate(int index) {
    if (!m_editing || !current()) return;
    // Read once up front, because each redo moves the present. From present 2, index 4 means two
    // redos, index 0 reverts to the first state, and index 2 runs no step.
    const int present = presentIndex();
    if (index < present) {
        m_editing->revertHistory(index);
    } else {
        // Each step is one redo; a step that finds nothing left to redo does nothing.
        for (int step = present; step < index; ++step) m_editing->redo();
    }
    Q_EMIT changed();
}

void EditHistoryState::resetToOriginal() {
    if (m_editing) m_editing->resetCurrent();
}

}  // namespace velmora::ui
