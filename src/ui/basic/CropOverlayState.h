#pragma once

#include "kit/SelectedPhotoView.h"
#include "library/Editing.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QRectF>

#include <optional>

namespace velmora::ui {

// The crop frame over the drawn photo of `width` × `height` points: a drag moves the frame or
// resizes it by a corner as a draft; only the end of the drag writes the photo's crop, once.
class CropOverlayState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The undoable write of the crop, and the edits the frame follows.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed)
    // The shown frame in points: the draft while a drag runs, else the stored crop.
    Q_PROPERTY(QRectF frame READ frame NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)

public:
    using SelectedPhotoView::SelectedPhotoView;

    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    double width() const { return m_width; }
    void setWidth(double width);
    double height() const { return m_height; }
    void setHeight(double height);
    QRectF frame() const;
    bool dragging() const { return m_draft.has_value(); }

    // A drag by (dx, dy) since it began: corner -1 moves the frame, 0…3 resize by that corner.
    Q_INVOKABLE void drag(int corner, double dx, double dy);
    // The end of the drag: the draft becomes the photo's crop.
    Q_INVOKABLE void finish();

Q_SIGNALS:
    void editingChanged();
    void changed();

private:
    void currentPhotoChanged() override { Q_EMIT changed(); }
    QRectF stored() const;

    QPointer<Editing> m_editing;
    QMetaObject::Connection m_edits;
    double m_width = 0;
    double m_height = 0;
    std::optional<QRectF> m_start;
    std::optional<QRectF> m_draft;
};

}  // namespace velmora::ui
