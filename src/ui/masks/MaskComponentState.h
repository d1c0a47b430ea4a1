#pragma once

#include "kit/HeldPart.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace velmora {
struct MaskComponent;
}  // namespace velmora

namespace velmora::ui {

// The settings of one mask component, tied to its id: every read goes to the component with that
// id in the selected mask of the current photo (a new component of `kind` when there is none, so
// a vanished component shows defaults), and every write is a component update of the edit
// operations with undo, which changes nothing when the component is gone. Also the mask brush.
class MaskComponentState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The selected mask and the brush size; the component updates and the rest of the brush.
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    Q_PROPERTY(QString componentID READ componentID WRITE setComponentID NOTIFY changed)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    // The bound fields by name: feather, radiusX, radiusY, range, lumLow, lumHigh, lumFeather
    // (0…1) and invert.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)
    // The luminance range and invert, typed for the views that read them by name; a component's
    // defaults while none is bound.
    Q_PROPERTY(double lumLow READ lumLow NOTIFY changed)
    Q_PROPERTY(double lumHigh READ lumHigh NOTIFY changed)
    Q_PROPERTY(bool invert READ invert NOTIFY changed)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY changed)
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY changed)
    // Whether the analysis holds the region of an AI kind; true for drawn kinds.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // The brush as the sliders show it: size × 1000, feather and flow × 100.
    Q_PROPERTY(double brushSize READ brushSize WRITE setBrushSize NOTIFY brushChanged)
    Q_PROPERTY(double brushFeather READ brushFeather WRITE setBrushFeather NOTIFY brushChanged)
    Q_PROPERTY(double brushFlow READ brushFlow WRITE setBrushFlow NOTIFY brushChanged)
    Q_PROPERTY(bool brushAuto READ brushAuto WRITE setBrushAuto NOTIFY brushChanged)
    Q_PROPERTY(bool brushErase READ brushErase WRITE setBrushErase NOTIFY brushChanged)

public:
    using SelectedPhotoView::SelectedPhotoView;

    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);
    QString componentID() const { return m_componentID; }
    void setComponentID(const QString& id);
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    QVariantMap values() const;
    double lumLow() const;
    double lumHigh() const;
    bool invert() const;
    int strokeCount() const;
    int sampleCount() const;
    bool available() const;
    double brushSize() const;
    void setBrushSize(double shown);
    double brushFeather() const;
    void setBrushFeather(double shown);
    double brushFlow() const;
    void setBrushFlow(double shown);
    bool brushAuto() const;
    void setBrushAuto(bool on);
    bool brushErase() const;
    void setBrushErase(bool on);

    // Writes one bound field; unknown names change nothing.
    Q_INVOKABLE void setValue(const QString& field, const QVariant& value);
    Q_INVOKABLE void removeLastStroke();
    Q_INVOKABLE void clearStrokes();
    Q_INVOKABLE void clearSamples();
    // Swaps the two ends of a linear gradient.
    Q_INVOKABLE void swapEnds();
    // The brush sliders' text: the value rounded to a whole number.
    Q_INVOKABLE static QString brushText(double shown);

Q_SIGNALS:
    void partsChanged();
    void changed();
    void brushChanged();

private:
    void currentPhotoChanged() override;
    // Also the answer to another mask selected.
    void currentPhotoMoved() override;
    // The stored component, or a new one of the kind; none only without a kind.
    std::optional<MaskComponent> bound() const;
    void update(const std::function<void(MaskComponent&)>& change);

    HeldPart<EditToolState> m_editTools;
    HeldPart<EditOperations> m_operations;
    ShownSlice<std::vector<LocalAdjustment>> m_shown;  // the photo's masks, all the state reads of it
    QString m_componentID;
    QString m_kind;
};

}  // namespace velmora::ui
