#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/EditOperations.h"
#include "library/Editing.h"
#include "library/Rendering.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The colour mixer's point colours: the eyedropper, one swatch per picked colour of the current
// photo, and the shifts and range of the selected one. Writes replace the photo's list with undo;
// the selection and the armed eyedropper live in the edit operations.
class PointColorState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The selected point and the armed eyedropper; the undoable write of the photo's points; the
    // preview's drag mode.
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    // Each swatch: {color, selected}, in list order.
    // Roles swatchColour and selected.
    Q_PROPERTY(velmora::ui::RowsModel* swatches READ swatchRows CONSTANT)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    Q_PROPERTY(bool eyedropperEnabled READ eyedropperEnabled NOTIFY changed)
    // The selected point is one of the photo's: its editor shows.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(double hueShift READ hueShift NOTIFY changed)
    Q_PROPERTY(double satShift READ satShift NOTIFY changed)
    Q_PROPERTY(double lumShift READ lumShift NOTIFY changed)
    Q_PROPERTY(double range READ range NOTIFY changed)
    Q_PROPERTY(QVariantList hueTrack READ hueTrack NOTIFY changed)

public:
    explicit PointColorState(QObject* parent = nullptr);

    // The picked hue in the middle, the hues 0.08 of a turn away on either side at the ends.
    static QVariantList hueTrack(double hue);

    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);

    // Each: {place, color, selected}.
    QVariantList swatches() const;
    RowsModel* swatchRows() { return &m_swatches; }
    bool picking() const;
    bool eyedropperEnabled() const;
    bool hasSelection() const;
    double hueShift() const;
    double satShift() const;
    double lumShift() const;
    double range() const;
    QVariantList hueTrack() const;

    // Arms the point eyedropper (taking over from the white balance's) or disarms it.
    Q_INVOKABLE void toggleEyedropper();
    Q_INVOKABLE void select(int index);
    // "hueShift", "satShift", "lumShift" or "range" of the selected point; kept to the slider's range.
    Q_INVOKABLE void setField(const QString& field, double value);
    // The slider of that number: its ends and a new point's value.
    Q_INVOKABLE double fieldFrom(const QString& field) const;
    Q_INVOKABLE double fieldTo(const QString& field) const;
    Q_INVOKABLE double fieldDefault(const QString& field) const;
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    void currentPhotoChanged() override;
    void currentPhotoMoved() override;
    std::optional<Uuid> selectedID() const;
    const PointColor* selectedPoint() const;

    HeldPart<EditOperations> m_operations;
    ShownSlice<std::vector<PointColor>> m_shown;  // the photo's colour points, all the state reads of it
    QPointer<Editing> m_editing;
    QPointer<Rendering> m_rendering;

    RowsModel m_swatches{{{"swatchColour", "color"}, "selected"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
