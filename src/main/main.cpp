// Velmora Photo's executable: headless modes by flag, the application otherwise.

#include "AppIdentity.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    velmora::configureApplicationIdentity();
    QCoreApplication application(argc, argv);
    std::printf("%s %s\n", velmora::kApplicationName, qPrintable(QCoreApplication::applicationVersion()));
    std::printf("No mode given. Modes arrive with their subsystems; see README.md.\n");
    return 0;
}
