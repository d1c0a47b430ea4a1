// test-service --state <folder> [--port-file <file>] [--fault-seed <n>]
// Binds 127.0.0.1 on a free port, prints the port as its first line of output (and writes it
// to the port file when asked), then serves until it is terminated. A fault seed starts it with
// the venue's fault plan (FaultPlan::venue) on the upload routes.

#include "FaultPlan.h"
#include "Routes.h"
#include "ServiceState.h"

#include <httplib.h>

#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kBacklog = 512;

}  // namespace

int main(int argc, char** argv) {
    std::string stateFolder;
    std::string portFile;
    std::string faultSeed;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--state") == 0) stateFolder = argv[i + 1];
        else if (std::strcmp(argv[i], "--port-file") == 0) portFile = argv[i + 1];
        else if (std::strcmp(argv[i], "--fault-seed") == 0) faultSeed = argv[i + 1];
    }
    auto faults = std::make_shared<testservice::FaultPlan>();
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(faultSeed.c_str(), &end, 10);
    const bool seedRead = !faultSeed.empty() && end && *end == '\0';
    if (stateFolder.empty() || (!faultSeed.empty() && !seedRead)) {
        std::fprintf(stderr, "usage: test-service --state <folder> [--port-file <file>] [--fault-seed <n>]\n");
        return 2;
    }
    if (seedRead) faults->set(testservice::FaultPlan::venue(seed));
    testservice::ServiceState state(stateFolder);
    httplib::Server server;
    // A connection keeps its worker while it lasts, a stalled one for the whole stall: with the
    // library's pool of one worker a core, a venue's stalls took every worker and the service
    // stopped answering anyone, which no real service does. httplib owns the queue it is given.
    server.new_task_queue = [] { return new httplib::ThreadPool(testservice::kWorkers); };
    testservice::installRoutes(server, state, faults);
    // The library listens with a backlog of 5: dozens of connections opened at once (a soak, a
    // venue's stalls) lose their SYNs and come a kernel retry second later. Listening again on
    // the bound socket raises it.
    int listening = -1;
    server.set_socket_options([&listening](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listening = socket;
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port > 0 && ::listen(listening, kBacklog) != 0) {
        std::fprintf(stderr, "test-service: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "test-service: cannot bind 127.0.0.1\n");
        return 1;
    }
    if (!portFile.empty()) std::ofstream(portFile) << port << "\n";
    std::printf("%d\n", port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
