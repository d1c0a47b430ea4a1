#pragma once

#include "library/TrialShots.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>

namespace velmora::ui {

// The test shots as a QML type; the library holds them. The camera hub and its feed are the kit's.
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
