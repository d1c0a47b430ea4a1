/*
 * Gives QCoreApplication its name, organization and build-time version; that version is what Usage
 * reports with each batch of events.
 */
#include "shell/AppIdentity.h"

#include <QCoreApplication>

namespace velmora {

const char* applicationVersion() { return VELMORA_VERSION; }

void configureApplicationIdentity() {
    QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganizationName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(applicationVersion()));
}

}  // namespace velmora
