#pragma once

#include "library/CameraUse.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// What a view's state has in common when all it shows of the library is the camera's use (the
// session, the remote, the test shots): QML hands it that part. A state re-wires in its own
// `setCameraUse` and announces the new part with `cameraUseChanged`. States name it
// `velmora::ui::CameraUseView` as their base, as the QML tools need.
class CameraUseView : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY cameraUseChanged)

public:
    using QObject::QObject;

    CameraUse* cameraUse() const { return m_cameraUse; }
    // Holds the part and announces it when it is another one.
    virtual void setCameraUse(CameraUse* cameraUse) {
        if (cameraUse == m_cameraUse) return;
        m_cameraUse = cameraUse;
        Q_EMIT cameraUseChanged();
    }

Q_SIGNALS:
    void cameraUseChanged();

protected:
    QPointer<CameraUse> m_cameraUse;
};

}  // namespace velmora::ui
