#include "shell/AppIdentity.h"

#include <QCoreApplication>

namespace velmora {

void configureApplicationIdentity() {
    QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganizationName));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
}

}  // namespace velmora
