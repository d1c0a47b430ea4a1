#pragma once

#include "kit/CurrentPhotoView.h"
#include "kit/LibraryBinding.h"
#include "kit/RowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The colour mixer's point colours: the eyedropper, one swatch per picked colour of the current
// photo, and the shifts and range of the selected one. Writes replace the photo's list with undo;
// the selection and the armed eyedropper live in the library.
class PointColorState : public velmora::ui::CurrentPhotoView {
    Q_OBJECT
    QML_ELEMENT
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
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();

Q_SIGNALS:
    void changed();

private:
    void currentPhotoChanged() override;
    void wire(Library* library) override;

    RowsModel m_swatches{{{"swatchColour", "color"}, "selected"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
