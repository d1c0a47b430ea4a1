#pragma once

#include "service/PromoStore.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The announcements' store as a QML type: the banner declares `property PromoStore store`.
struct PromoStoreType {
    Q_GADGET
    QML_FOREIGN(velmora::PromoStore)
    QML_NAMED_ELEMENT(PromoStore)
    QML_UNCREATABLE("The application has one announcement store")
};

}  // namespace velmora::ui
