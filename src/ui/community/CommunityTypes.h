#pragma once

#include "presets/CommunityStore.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The community list as a QML type; the community sheet makes it.
struct CommunityStoreType {
    Q_GADGET
    QML_FOREIGN(velmora::CommunityStore)
    QML_NAMED_ELEMENT(CommunityStore)
    QML_UNCREATABLE("The community sheet makes its store")
};

}  // namespace velmora::ui
