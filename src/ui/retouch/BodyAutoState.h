#pragma once

#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/PhotoItem.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace velmora {
class Editing;
}

namespace velmora::ui {

// The body panel's automatic section: whom the body sliders act on (everybody, one person group
// or one face of the photo), the faces and group chips that choose it, the note under the chips,
// and the sliders' values (stored 0…1, shown ×100). A group's or person's first own value copies
// the shape they showed until then. The target is view state and survives a change of photo;
// a face target beyond the photo's faces acts as everybody.
class BodyAutoState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("library/Editing.h")
    // The undoable write of the current photo's body settings.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY editingChanged)
    // Roles caption, highlighted and own.
    Q_PROPERTY(velmora::ui::RowsModel* faces READ faceRows CONSTANT)
    Q_PROPERTY(int faceCount READ faceCount NOTIFY changed)
    // Role title.
    Q_PROPERTY(velmora::ui::RowsModel* chips READ chipRows CONSTANT)
    Q_PROPERTY(int selectedChip READ selectedChip NOTIFY changed)  // −1 while a face is targeted
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString noteButton READ noteButton NOTIFY changed)  // "" for none
    Q_PROPERTY(bool legWarning READ legWarning NOTIFY changed)

public:
    explicit BodyAutoState(QObject* parent = nullptr);

    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);

    // Each face: {caption, highlighted, own}.
    QVariantList faces() const;
    RowsModel* faceRows() { return &m_faces; }
    int faceCount() const { return int(faceList().size()); }
    QStringList chips() const;
    RowsModel* chipRows() { return &m_chips; }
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

Q_SIGNALS:
    void editingChanged();
    void changed();

private:
    // What the section reads of the current photo.
    struct Shown {
        BeautySettings beauty;
        std::shared_ptr<const PhotoAnalysis> analysis;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void currentPhotoChanged() override;
    void currentPhotoMoved() override;

    ShownSlice<Shown> m_shown;

    // −1 everybody; a group index; or a face.
    struct Target {
        int group = -1;
        int face = -1;
    };
    Target effective() const;
    const std::vector<PhotoAnalysis::Face>& faceList() const;
    BeautySettings beauty() const;
    void store(const BeautySettings& beauty);

    QPointer<Editing> m_editing;
    Target m_target;
    RowsModel m_faces{{"caption", "highlighted", "own"}, QStringLiteral("place"), this};
    RowsModel m_chips{{"title"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
