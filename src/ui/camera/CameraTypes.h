#pragma once

#include "library/TrialShots.h"
#include "tethering/CameraController.h"
#include "tethering/LiveViewFeed.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>

namespace velmora::ui {

// The camera hub, its live view feed and the test shots as QML types: the camera views declare
// `required property CameraController camera`. QML never makes them; the library holds them.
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

struct TrialShotsType {
    Q_GADGET
    QML_FOREIGN(velmora::TrialShots)
    QML_NAMED_ELEMENT(TrialShots)
    QML_UNCREATABLE("The library holds the test shots")
};

// Any list model, as the pager's pages.
struct PageModelType {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_NAMED_ELEMENT(PageModel)
    QML_UNCREATABLE("Page models come from the viewer states")
};

}  // namespace velmora::ui
