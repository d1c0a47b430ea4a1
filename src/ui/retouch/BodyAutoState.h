#pragma once

#include "retouch/RetouchToolState.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velmora::ui {

// The body panel's automatic section: whom the body sliders act on (everybody, one person group
// or one face of the photo), the faces and group chips that choose it, the note under the chips,
// and the sliders' values (stored 0…1, shown ×100). A group's or person's first own value copies
// the shape they showed until then. The target is view state and survives a change of photo;
// a face target beyond the photo's faces acts as everybody.
class BodyAutoState : public velmora::ui::RetouchToolState {
    Q_OBJECT
    QML_ELEMENT
    // Each face: {caption, highlighted, own}.
    Q_PROPERTY(QVariantList faces READ faces NOTIFY changed)
    Q_PROPERTY(QStringList chips READ chips NOTIFY changed)
    Q_PROPERTY(int selectedChip READ selectedChip NOTIFY changed)  // −1 while a face is targeted
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString noteButton READ noteButton NOTIFY changed)  // "" for none
    Q_PROPERTY(bool legWarning READ legWarning NOTIFY changed)

public:
    using RetouchToolState::RetouchToolState;

    QVariantList faces() const;
    QStringList chips() const;
    int selectedChip() const;
    QString note() const;
    QString noteButton() const;
    bool legWarning() const;

    // A field of the target's body shape ("bodySlim", "chest", "waistSlim", "hipWidth", "armSlim",
    // "shoulderWidth", "neckSlim", "legSlim") or a photo-wide lengthening ("neckLengthen",
    // "legLengthen", "heightLengthen"), shown ×100.
    Q_INVOKABLE double value(const QString& field) const;
    Q_INVOKABLE void setValue(const QString& field, double shown);
    Q_INVOKABLE void tapFace(int face);
    Q_INVOKABLE void pickChip(int chip);
    Q_INVOKABLE void noteAction();

private:
    // −1 everybody; a group index; or a face.
    struct Target {
        int group = -1;
        int face = -1;
    };
    Target effective() const;
    const std::vector<PhotoAnalysis::Face>& faceList() const;
    BeautySettings beauty() const;
    void store(const BeautySettings& beauty);

    Target m_target;
};

}  // namespace velmora::ui
