#include "workspace/EditHistoryState.h"

#include "kit/LibraryBinding.h"

#include "library/EditModule.h"
#include "library/EditModuleRules.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <QStringList>
#include <QVariantMap>

namespace velmora::ui {

QString EditHistoryState::label(const EditSettings& before, const EditSettings& after) {
    QStringList titles;
    for (EditModule module : kEditModules)
        if (differs(module, before, after)) titles << QString::fromStdString(title(module));
    return titles.isEmpty() ? tr("Chỉnh sửa") : titles.join(QStringLiteral(", "));
}

EditHistoryState::EditHistoryState(QObject* parent) : LibraryView(parent) {
    connect(this, &EditHistoryState::changed, this, [this] { m_rows.setRows(rows()); });
}

void EditHistoryState::setLibrary(Library* library) {
    const auto refresh = [this] { Q_EMIT changed(); };
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged}, .selectionState = {&SelectionState::currentIDChanged}},
                     refresh))
        return;
    if (m_library) connect(m_library->editing(), &Editing::photoEdited, this, refresh);
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

bool EditHistoryState::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

int EditHistoryState::presentIndex() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo ? int(photo->undoStack.size()) : 0;
}

QVariantList EditHistoryState::rows() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    if (!photo) return {};
    std::vector<const EditSettings*> states;
    states.reserve(photo->undoStack.size() + 1 + photo->redoStack.size());
    for (const EditSettings& state : photo->undoStack) states.push_back(&state);
    states.push_back(&photo->settings());
    for (auto it = photo->redoStack.rbegin(); it != photo->redoStack.rend(); ++it) states.push_back(&*it);

    const int present = int(photo->undoStack.size());
    QVariantList rows;
    rows.reserve(int(states.size()));
    for (int i = 0; i < int(states.size()); ++i) {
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
    if (!m_library || !m_library->selectionState()->current()) return;
    const int present = presentIndex();
    if (index < present) {
        m_library->editing()->revertHistory(index);
    } else {
        // Each step is one redo; a step that finds nothing left to redo does nothing.
        for (int step = present; step < index; ++step) m_library->editing()->redo();
    }
    Q_EMIT changed();
}

void EditHistoryState::resetToOriginal() {
    if (m_library) m_library->editing()->resetCurrent();
}

}  // namespace velmora::ui
