#pragma once

#include "edit/ManualRetouch.h"
#include "kit/HeldPart.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/PhotoItem.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include <functional>

namespace velmora::ui {

// What the retouch and body tools (their panels and their on-image overlays) share: the current
// photo's manual retouch layer, the tool modes, the retouch selections, and `changed` after every
// change of any of them. Without a current photo, or without the parts, reads give an empty layer
// and writes do nothing.
class RetouchToolState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ANONYMOUS
    // The tool modes: the tool, the brushes, the marks and manual switches, a two-finger gesture.
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    // The selected spot or area, the height band, the heal brush's feather and visualisation.
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    // The undoable write of the current photo's manual retouch.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)

public:
    using SelectedPhotoView::SelectedPhotoView;

    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* tools);
    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    bool hasCurrent() const { return current() != nullptr; }

Q_SIGNALS:
    void partsChanged();
    void changed();

protected:
    // The current photo's manual retouch; an empty one without a current photo.
    const ManualRetouch& manual() const;
    // Stores a changed copy of the current photo's manual retouch with undo; false without one or
    // without the editing part.
    bool changeManual(const std::function<void(ManualRetouch&)>& change);
    // Runs after every change of what the tool shows; the base announces `changed`.
    virtual void refresh();

private:
    // The manual retouch is all the tools read of the photo.
    void currentPhotoChanged() override;
    void currentPhotoMoved() override;

    HeldPart<EditToolState> m_editTools;
    HeldPart<EditOperations> m_operations;
    QPointer<Editing> m_editing;
    ShownSlice<ManualRetouch> m_shown;
};

}  // namespace velmora::ui
