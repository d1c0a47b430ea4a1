#pragma once

#include "beauty/SwatchRow.h"
#include "kit/SelectedPhotoView.h"
#include "library/Editing.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace velmora {
struct EditSettings;
}  // namespace velmora

namespace velmora::ui {

// What the beauty panel shows beyond its bound sliders: the tiles, dots and swatches with the one
// that is on, the conditional rows and hints, and the picks that write more than one field or go
// to every target. Tiles are maps {id, label, on, none, artKey, art}. Also the panel's own view
// state: the people group chosen in the groups card, the face-shape tab and the catchlight set.
class BeautyPanelState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The undoable write of the current photo's and the targets' portrait settings.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY editingChanged)
    // -1: everybody; else the index of the group in the card's group order.
    Q_PROPERTY(int group READ group WRITE setGroup NOTIFY viewStateChanged)
    Q_PROPERTY(int faceTab READ faceTab WRITE setFaceTab NOTIFY viewStateChanged)
    Q_PROPERTY(bool studioLights READ studioLights WRITE setStudioLights NOTIFY viewStateChanged)
    Q_PROPERTY(QStringList faceTabs READ faceTabs CONSTANT)

    Q_PROPERTY(bool aiBlemishOffered READ aiBlemishOffered NOTIFY changed)
    Q_PROPERTY(QVariantList finishTiles READ finishTiles NOTIFY changed)
    Q_PROPERTY(QVariantList skinTones READ skinTones CONSTANT)
    Q_PROPERTY(QVariant toneTarget READ toneTarget NOTIFY changed)
    Q_PROPERTY(bool toneAmountShown READ toneAmountShown NOTIFY changed)
    Q_PROPERTY(bool handHint READ handHint NOTIFY changed)
    Q_PROPERTY(QVariantList catchlightTiles READ catchlightTiles NOTIFY changed)
    Q_PROPERTY(bool catchlightAmountShown READ catchlightAmountShown NOTIFY changed)
    Q_PROPERTY(QVariantList lensTiles READ lensTiles NOTIFY changed)
    Q_PROPERTY(bool lensAmountShown READ lensAmountShown NOTIFY changed)
    Q_PROPERTY(QVariantList lookTiles READ lookTiles NOTIFY changed)
    // Each {colours, selected}: selected is the stored colour while the row's amount is on, else null.
    Q_PROPERTY(velmora::ui::SwatchRow lipstickSwatches READ lipstickSwatches NOTIFY changed)
    Q_PROPERTY(velmora::ui::SwatchRow blushSwatches READ blushSwatches NOTIFY changed)
    Q_PROPERTY(velmora::ui::SwatchRow shadowSwatches READ shadowSwatches NOTIFY changed)
    Q_PROPERTY(QVariantList blushStyleTiles READ blushStyleTiles NOTIFY changed)
    Q_PROPERTY(QVariantList browStyleTiles READ browStyleTiles NOTIFY changed)
    Q_PROPERTY(QVariantList linerStyleTiles READ linerStyleTiles NOTIFY changed)
    Q_PROPERTY(QVariantList contourTiles READ contourTiles NOTIFY changed)
    Q_PROPERTY(bool contourAmountShown READ contourAmountShown NOTIFY changed)
    Q_PROPERTY(QVariantList hairTiles READ hairTiles NOTIFY changed)
    Q_PROPERTY(bool hairAmountShown READ hairAmountShown NOTIFY changed)
    Q_PROPERTY(bool hairHint READ hairHint NOTIFY changed)

public:
    // The face-shape tabs, in the order `faceTabs` names them.
    enum FaceTab { FaceOutline, Eyes, Nose, Mouth };
    Q_ENUM(FaceTab)

    using SelectedPhotoView::SelectedPhotoView;

    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing) {
        if (editing == m_editing) return;
        m_editing = editing;
        Q_EMIT editingChanged();
    }

    int group() const { return m_group; }
    void setGroup(int group);
    int faceTab() const { return m_faceTab; }
    void setFaceTab(int tab);
    bool studioLights() const { return m_studioLights; }
    void setStudioLights(bool studio);
    QStringList faceTabs() const;

    bool aiBlemishOffered() const;
    QVariantList finishTiles() const;
    QVariantList skinTones() const;
    QVariant toneTarget() const;
    bool toneAmountShown() const;
    bool handHint() const;
    QVariantList catchlightTiles() const;
    bool catchlightAmountShown() const;
    QVariantList lensTiles() const;
    bool lensAmountShown() const;
    QVariantList lookTiles() const;
    SwatchRow lipstickSwatches() const;
    SwatchRow blushSwatches() const;
    SwatchRow shadowSwatches() const;
    QVariantList blushStyleTiles() const;
    QVariantList browStyleTiles() const;
    QVariantList linerStyleTiles() const;
    QVariantList contourTiles() const;
    bool contourAmountShown() const;
    QVariantList hairTiles() const;
    bool hairAmountShown() const;
    bool hairHint() const;

    // Every target, each as one undo step.
    Q_INVOKABLE void pickFinish(int id);
    Q_INVOKABLE void applyLook(int id);
    Q_INVOKABLE void pickContour(int style);
    // The current photo only. Index -1 is the tile or swatch of no colour.
    Q_INVOKABLE void pickTone(int index);
    Q_INVOKABLE void pickCatchlight(int shape);
    Q_INVOKABLE void pickLens(int index);
    Q_INVOKABLE void pickHair(int index);
    // "lipstick", "blush" or "shadow": the colour, and a first pick's amount while it is off.
    Q_INVOKABLE void pickSwatch(const QString& row, int index);
    // "blushStyle", "browStyle" or "linerStyle": the style, and a first pick's amount while it is off.
    Q_INVOKABLE void pickStyle(const QString& list, int index);

Q_SIGNALS:
    void editingChanged();
    void changed();
    void viewStateChanged();

private:
    void currentPhotoChanged() override;
    EditSettings shown() const;
    void writeCurrent(const std::function<void(EditSettings&)>& change);
    void writeTargets(const std::function<void(EditSettings&)>& change);

    QPointer<Editing> m_editing;
    int m_group = -1;
    int m_faceTab = 0;
    bool m_studioLights = false;
};

}  // namespace velmora::ui
