#pragma once

#include "LibraryBinding.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The crop module's panel: the ten aspect choices, quarter turns, flips, the transform reset and
// the full reset of the current photo's crop. Sliders bind their own fields (SettingsBinding).
class CropPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* library READ library WRITE setLibrary NOTIFY libraryChanged)
    // Each choice: {label, selected}, in the panel's order.
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY changed)
    Q_PROPERTY(bool flipH READ flipH NOTIFY changed)
    Q_PROPERTY(bool flipV READ flipV NOTIFY changed)
    Q_PROPERTY(bool hasTransform READ hasTransform NOTIFY changed)
    Q_PROPERTY(bool isIdentity READ isIdentity NOTIFY changed)
    // The current photo's width ÷ height (1.5 when unknown): the shape of the box the frame sits in.
    Q_PROPERTY(double photoRatio READ photoRatio NOTIFY changed)

public:
    using QObject::QObject;

    QObject* library() const;
    void setLibrary(QObject* library);
    QVariantList aspects() const;
    bool flipH() const;
    bool flipV() const;
    bool hasTransform() const;
    bool isIdentity() const;
    double photoRatio() const;

    Q_INVOKABLE void chooseAspect(int index);
    // -1 turns left, +1 right; the rectangle and aspect stay.
    Q_INVOKABLE void turn(int quarters);
    Q_INVOKABLE void toggleFlip(bool horizontal);
    // Perspective, stretch, scale and offsets back to neutral.
    Q_INVOKABLE void resetTransform();
    // "Bỏ cắt, xoay & biến đổi": the whole crop group back to its default.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void libraryChanged();
    void changed();

private:
    template <class Change>
    void change(Change&& edit);

    QPointer<Library> m_library;
};

}  // namespace velmora::ui
