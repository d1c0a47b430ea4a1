// Velmora Photo's executable: headless modes by flag, the application otherwise.

#include "AppIdentity.h"
#include "XmpTestMode.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    velmora::configureApplicationIdentity();
    QCoreApplication application(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--xmp-test") == 0)
        return velmora::runXmpTest(std::vector<std::string>(argv + 2, argv + argc));
    std::printf("%s %s\n", velmora::kApplicationName, qPrintable(QCoreApplication::applicationVersion()));
    std::printf("No mode given. Modes arrive with their subsystems; see README.md.\n");
    return 0;
}
