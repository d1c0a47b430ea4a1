#pragma once

#include "delivery/GoogleDrive.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The shared Google delivery as a QML type: the export views declare `property GoogleDrive
// google`. QML never makes it; the application hands it in.
struct GoogleDriveType {
    Q_GADGET
    QML_FOREIGN(velmora::GoogleDrive)
    QML_NAMED_ELEMENT(GoogleDrive)
    QML_UNCREATABLE("The application makes the Google delivery")
};

}  // namespace velmora::ui
