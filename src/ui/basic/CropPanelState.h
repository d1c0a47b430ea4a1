#pragma once

#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/EditOperations.h"
#include "library/Editing.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The crop module's panel: the ten aspect choices, quarter turns, flips, the transform reset and
// the full reset of the current photo's crop. Sliders bind their own fields (SettingsBinding).
class CropPanelState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The undoable write of the current photo's crop, and the operations that level it.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    // The choices in the panel's order: roles label and selected.
    Q_PROPERTY(velmora::ui::RowsModel* aspects READ aspectRows CONSTANT)
    Q_PROPERTY(bool flipH READ flipH NOTIFY changed)
    Q_PROPERTY(bool flipV READ flipV NOTIFY changed)
    Q_PROPERTY(bool hasTransform READ hasTransform NOTIFY changed)
    Q_PROPERTY(bool isIdentity READ isIdentity NOTIFY changed)
    // The current photo's width ÷ height (1.5 when unknown): the shape of the box the frame sits in.
    Q_PROPERTY(double photoRatio READ photoRatio NOTIFY changed)
    // 0…3: the canvas turns the photo, and the crop frame with it, by this many right angles.
    Q_PROPERTY(int quarterTurns READ quarterTurns NOTIFY changed)
    // The outcome of the last "Tự cân bằng"; empty before any and after the full reset.
    Q_PROPERTY(QString levelNote READ levelNote NOTIFY levelNoteChanged)

public:
    explicit CropPanelState(QObject* parent = nullptr);

    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);
    // Each choice: {label, selected}.
    QVariantList aspects() const;
    RowsModel* aspectRows() { return &m_aspects; }
    bool flipH() const;
    bool flipV() const;
    bool hasTransform() const;
    bool isIdentity() const;
    double photoRatio() const;
    int quarterTurns() const;
    QString levelNote() const { return m_levelNote; }

    Q_INVOKABLE void chooseAspect(int index);
    // -1 turns left, +1 right; the rectangle and aspect stay.
    Q_INVOKABLE void turn(int quarters);
    Q_INVOKABLE void toggleFlip(bool horizontal);
    // Perspective, stretch, scale and offsets back to neutral.
    Q_INVOKABLE void resetTransform();
    // "Bỏ cắt, xoay & biến đổi": the whole crop group back to its default, and no level note.
    Q_INVOKABLE void clear();
    // "Tự cân bằng": the operations level the current photo off the main thread; the note follows.
    Q_INVOKABLE void autoLevel();

Q_SIGNALS:
    void partsChanged();
    void changed();
    void levelNoteChanged();

private:
    // What the panel reads of the current photo.
    struct Shown {
        CropSettings crop;
        double width = 0, height = 0;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void currentPhotoChanged() override;
    void currentPhotoMoved() override;
    template <class Change>
    void change(Change&& edit);

    void setLevelNote(const QString& note);

    QPointer<Editing> m_editing;
    QPointer<EditOperations> m_operations;
    QString m_levelNote;
    ShownSlice<Shown> m_shown;
    RowsModel m_aspects{{"label", "selected"}, QStringLiteral("label"), this};
};

}  // namespace velmora::ui
