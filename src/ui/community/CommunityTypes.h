#pragma once

#include "presets/CommunityStore.h"
#include "service/AuthManager.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The account manager and the community list as QML types; the application makes them.
struct AuthManagerType {
    Q_GADGET
    QML_FOREIGN(velmora::AuthManager)
    QML_NAMED_ELEMENT(AuthManager)
    QML_UNCREATABLE("The application makes the account manager")
};

struct CommunityStoreType {
    Q_GADGET
    QML_FOREIGN(velmora::CommunityStore)
    QML_NAMED_ELEMENT(CommunityStore)
    QML_UNCREATABLE("The community sheet makes its store")
};

}  // namespace velmora::ui
