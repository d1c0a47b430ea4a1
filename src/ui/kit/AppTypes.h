#pragma once

#include "delivery/UploadStatus.h"
#include "service/AuthManager.h"
#include "tethering/CameraController.h"
#include "tethering/LiveViewFeed.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The application's services that views of several screens show, as QML types: views declare
// `required property AuthManager auth` or `property CameraController camera`. QML never makes
// them; the application and the library hand them in.
struct AuthManagerType {
    Q_GADGET
    QML_FOREIGN(velmora::AuthManager)
    QML_NAMED_ELEMENT(AuthManager)
    QML_UNCREATABLE("The application makes the account manager")
};

struct CameraControllerType {
    Q_GADGET
    QML_FOREIGN(velmora::CameraController)
    QML_NAMED_ELEMENT(CameraController)
    QML_UNCREATABLE("The library holds the camera hub")
};

struct LiveViewFeedType {
    Q_GADGET
    QML_FOREIGN(velmora::LiveViewFeed)
    QML_NAMED_ELEMENT(LiveViewFeed)
    QML_UNCREATABLE("The camera hub holds the live view feed")
};

struct UploadStatusType {
    Q_GADGET
    QML_FOREIGN(velmora::UploadStatus)
    QML_NAMED_ELEMENT(UploadStatus)
    QML_UNCREATABLE("Each upload client publishes its own status")
};

}  // namespace velmora::ui
