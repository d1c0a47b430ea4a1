#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>

namespace velmora::ui {

// QImage as QML sees it: views hand a cover or a picture from one C++ property to another and
// never read into it. Declared so QML's tooling knows the type of those properties; the engine
// keeps passing the image through as it is.
struct ImageType {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};

}  // namespace velmora::ui
