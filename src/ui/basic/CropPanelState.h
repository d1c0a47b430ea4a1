#pragma once

#include "kit/LibraryBinding.h"
#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The crop module's panel: the ten aspect choices, quarter turns, flips, the transform reset and
// the full reset of the current photo's crop. Sliders bind their own fields (SettingsBinding).
class CropPanelState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    // Each choice: {label, selected}, in the panel's order.
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY changed)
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
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
    QVariantList aspects() const;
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
    // "Tự cân bằng": the library levels the current photo off the main thread; the note follows.
    Q_INVOKABLE void autoLevel();

Q_SIGNALS:
    void changed();
    void levelNoteChanged();

private:
    template <class Change>
    void change(Change&& edit);

    void setLevelNote(const QString& note);

    QString m_levelNote;
};

}  // namespace velmora::ui
