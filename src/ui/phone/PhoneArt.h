#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

namespace velmora::ui {

// The feed's illustrations: pictures of the application's resource folder "ZedariRod" and the
// placement of a before/after picture in its frame.
class PhoneArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The picture's file; empty when the folder lacks it, so the view shows its symbol instead.
    Q_INVOKABLE static QUrl source(const QString& name);
    // See artPhotoY.
    Q_INVOKABLE static double photoY(double width, double height, double focusY, double aspect);
};

}  // namespace velmora::ui
