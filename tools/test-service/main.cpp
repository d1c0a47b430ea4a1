// test-service --state <folder> [--port-file <file>]
// Binds 127.0.0.1 on a free port, prints the port as its first line of output (and writes it
// to the port file when asked), then serves until it is terminated.

#include "Routes.h"
#include "ServiceState.h"

#include <httplib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    std::string stateFolder;
    std::string portFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--state") == 0) stateFolder = argv[i + 1];
        else if (std::strcmp(argv[i], "--port-file") == 0) portFile = argv[i + 1];
    }
    if (stateFolder.empty()) {
        std::fprintf(stderr, "usage: test-service --state <folder> [--port-file <file>]\n");
        return 2;
    }
    testservice::ServiceState state(stateFolder);
    httplib::Server server;
    testservice::installRoutes(server, state);
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "test-service: cannot bind 127.0.0.1\n");
        return 1;
    }
    if (!portFile.empty()) std::ofstream(portFile) << port << "\n";
    std::printf("%d\n", port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
