#pragma once

#include "edit/EditSettings.h"
#include "kit/RowsModel.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The edit history of the current photo as rows: its undo list (oldest first), the present
// settings, then its redo list from the next redo on. Clicking a row walks undo or redo to it.
class EditHistoryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The current photo whose history is shown, and the undo and redo that walk it.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    // Roles label and place; place is -1 before the present state, 0 the present, 1 after it.
    Q_PROPERTY(velmora::ui::RowsModel* rows READ rowsModel CONSTANT)
    Q_PROPERTY(int presentIndex READ presentIndex NOTIFY changed)

public:
    explicit EditHistoryState(QObject* parent = nullptr);

    // The label of the step from `before` to `after`: the titles of the modules it touched,
    // in rail order, or "Chỉnh sửa" when none.
    static QString label(const EditSettings& before, const EditSettings& after);

    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    bool hasCurrent() const;
    // Each row: {step, label, place}, step counting from the photo's opening.
    QVariantList rows() const;
    RowsModel* rowsModel() { return &m_rows; }
    int presentIndex() const;

    // Makes row `index` the present state: undo steps back, redo steps forward.
    Q_INVOKABLE void activate(int index);
    // "Đặt lại về ảnh gốc": every target back to the neutral edit, one undoable step each.
    Q_INVOKABLE void resetToOriginal();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    PhotoRef current() const { return m_selection ? m_selection->current() : nullptr; }

    QPointer<SelectionState> m_selection;
    QPointer<Editing> m_editing;
    QMetaObject::Connection m_moved, m_edited;
    RowsModel m_rows{{"label", "place"}, QStringLiteral("step"), this};
};

}  // namespace velmora::ui
