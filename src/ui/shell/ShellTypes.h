#pragma once

#include "shell/AppLanguage.h"
#include "shell/Updates.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The language choice and the update check as QML types: the menus declare `required property
// AppLanguage language`. Both are the process's own; QML never makes them.
struct AppLanguageType {
    Q_GADGET
    QML_FOREIGN(velmora::AppLanguage)
    QML_NAMED_ELEMENT(AppLanguage)
    QML_UNCREATABLE("The process has one language choice")
};

struct UpdatesType {
    Q_GADGET
    QML_FOREIGN(velmora::Updates)
    QML_NAMED_ELEMENT(Updates)
    QML_UNCREATABLE("The process has one update check")
};

}  // namespace velmora::ui
