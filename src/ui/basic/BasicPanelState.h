#pragma once

#include "kit/HeldPart.h"
#include "library/EditOperations.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The basic panel's ties to the editing operations: the colour sync block, which brings the
// other selected photos in line with the current one, and the white-balance eyedropper.
class BasicPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The selection the sync counts, and the operations that hold the match and the armed pick.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    // From the second selected photo on, and while a match runs even if the selection shrank.
    Q_PROPERTY(bool syncShown READ syncShown NOTIFY changed)
    // The selected photos other than the current one, never below 0.
    Q_PROPERTY(int syncCount READ syncCount NOTIFY changed)
    Q_PROPERTY(QString syncTitle READ syncTitle NOTIFY changed)
    Q_PROPERTY(bool matching READ matching NOTIFY changed)
    // What the running match is doing; empty while idle.
    Q_PROPERTY(QString matchProgress READ matchProgress NOTIFY changed)
    Q_PROPERTY(bool whiteBalancePicking READ whiteBalancePicking NOTIFY changed)

public:
    using QObject::QObject;

    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);
    bool syncShown() const;
    int syncCount() const;
    QString syncTitle() const;
    bool matching() const;
    QString matchProgress() const;
    bool whiteBalancePicking() const;

    // Starts the colour match of the selection to the current photo; nothing while one runs.
    Q_INVOKABLE void matchColors();
    // Ends the running match after the photo in hand; the photos already matched stay so.
    Q_INVOKABLE void cancelMatch();
    // Arms the white-balance pick (taking over from the point colour's) or disarms it.
    Q_INVOKABLE void toggleWhiteBalancePick();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    HeldPart<SelectionState> m_selection;
    HeldPart<EditOperations> m_operations;
};

}  // namespace velmora::ui
