#pragma once

#include "beauty/SwatchRow.h"
#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/Editing.h"

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

namespace velmora {
struct EditSettings;
}  // namespace velmora

namespace velmora::ui {

// What the beauty panel shows beyond its bound sliders: the tiles, dots and swatches with the one
// that is on, the conditional rows and hints, and the picks that write more than one field or go
// to every target. Tiles are list models with roles tileID, label, on, none, artKey and art (their
// rows maps {id, label, on, none, artKey, art}). Also the panel's own view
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
    // Role title.
    Q_PROPERTY(velmora::ui::RowsModel* faceTabs READ faceTabRows CONSTANT)

    Q_PROPERTY(bool aiBlemishOffered READ aiBlemishOffered NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* finishTiles READ finishTileRows CONSTANT)
    // Roles red, green and blue.
    Q_PROPERTY(velmora::ui::RowsModel* skinTones READ skinToneRows CONSTANT)
    Q_PROPERTY(QVariant toneTarget READ toneTarget NOTIFY changed)
    Q_PROPERTY(bool toneAmountShown READ toneAmountShown NOTIFY changed)
    Q_PROPERTY(bool handHint READ handHint NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* catchlightTiles READ catchlightTileRows CONSTANT)
    Q_PROPERTY(bool catchlightAmountShown READ catchlightAmountShown NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* lensTiles READ lensTileRows CONSTANT)
    Q_PROPERTY(bool lensAmountShown READ lensAmountShown NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* lookTiles READ lookTileRows CONSTANT)
    // Each {colours, selected}: selected is the stored colour while the row's amount is on, else null.
    Q_PROPERTY(velmora::ui::SwatchRow lipstickSwatches READ lipstickSwatches NOTIFY changed)
    Q_PROPERTY(velmora::ui::SwatchRow blushSwatches READ blushSwatches NOTIFY changed)
    Q_PROPERTY(velmora::ui::SwatchRow shadowSwatches READ shadowSwatches NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* blushStyleTiles READ blushStyleTileRows CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* browStyleTiles READ browStyleTileRows CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* linerStyleTiles READ linerStyleTileRows CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* contourTiles READ contourTileRows CONSTANT)
    Q_PROPERTY(bool contourAmountShown READ contourAmountShown NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* hairTiles READ hairTileRows CONSTANT)
    Q_PROPERTY(bool hairAmountShown READ hairAmountShown NOTIFY changed)
    Q_PROPERTY(bool hairHint READ hairHint NOTIFY changed)

public:
    // The face-shape tabs, in the order `faceTabs` names them.
    enum FaceTab { FaceOutline, Eyes, Nose, Mouth };
    Q_ENUM(FaceTab)

    explicit BeautyPanelState(QObject* parent = nullptr);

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
    RowsModel* faceTabRows() { return &m_faceTabs; }

    bool aiBlemishOffered() const;
    QVariantList finishTiles() const;
    RowsModel* finishTileRows() { return &m_finishTiles; }
    QVariantList skinTones() const;
    RowsModel* skinToneRows() { return &m_skinTones; }
    QVariant toneTarget() const;
    bool toneAmountShown() const;
    bool handHint() const;
    QVariantList catchlightTiles() const;
    RowsModel* catchlightTileRows() { return &m_catchlightTiles; }
    bool catchlightAmountShown() const;
    QVariantList lensTiles() const;
    RowsModel* lensTileRows() { return &m_lensTiles; }
    bool lensAmountShown() const;
    QVariantList lookTiles() const;
    RowsModel* lookTileRows() { return &m_lookTiles; }
    SwatchRow lipstickSwatches() const;
    SwatchRow blushSwatches() const;
    SwatchRow shadowSwatches() const;
    QVariantList blushStyleTiles() const;
    RowsModel* blushStyleTileRows() { return &m_blushStyleTiles; }
    QVariantList browStyleTiles() const;
    RowsModel* browStyleTileRows() { return &m_browStyleTiles; }
    QVariantList linerStyleTiles() const;
    RowsModel* linerStyleTileRows() { return &m_linerStyleTiles; }
    QVariantList contourTiles() const;
    RowsModel* contourTileRows() { return &m_contourTiles; }
    bool contourAmountShown() const;
    QVariantList hairTiles() const;
    RowsModel* hairTileRows() { return &m_hairTiles; }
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
    // What the panel reads of the current photo beyond its bound sliders.
    struct Shown {
        BeautySettings beauty;
        std::shared_ptr<const PhotoAnalysis> analysis;
        bool aiBlemishOffered = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    static QList<RowsModel::Role> tileRoles();
    void currentPhotoChanged() override;
    void currentPhotoMoved() override;
    void showTiles();
    EditSettings shown() const;
    void writeCurrent(const std::function<void(EditSettings&)>& change);
    void writeTargets(const std::function<void(EditSettings&)>& change);

    QPointer<Editing> m_editing;
    ShownSlice<Shown> m_shown;
    int m_group = -1;
    int m_faceTab = 0;
    bool m_studioLights = false;
    RowsModel m_faceTabs{{"title"}, QStringLiteral("place"), this};
    RowsModel m_skinTones{{"red", "green", "blue"}, QStringLiteral("place"), this};
    // The swatch rows' colours, which never change; SwatchRow points at them.
    mutable RowsModel m_lipstickColours{{"red", "green", "blue"}, QStringLiteral("place"), this};
    mutable RowsModel m_blushColours{{"red", "green", "blue"}, QStringLiteral("place"), this};
    mutable RowsModel m_shadowColours{{"red", "green", "blue"}, QStringLiteral("place"), this};
    RowsModel m_finishTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_catchlightTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_lensTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_lookTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_blushStyleTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_browStyleTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_linerStyleTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_contourTiles{tileRoles(), QStringLiteral("id"), this};
    RowsModel m_hairTiles{tileRoles(), QStringLiteral("id"), this};
};

}  // namespace velmora::ui
