#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QProcess;

// The live road under chaos: a project with a live album receives camera JPEGs at two a second
// through the camera-arrival path while the test service runs a fault plan and a driver kills the
// app process with SIGKILL and starts it again on the same catalog. Shared by the scenario test
// and its benchmark.
namespace velmora::soak {

struct Options {
    std::filesystem::path root;     // emptied and filled with the run's folders
    std::filesystem::path service;  // the test-service executable
    int shots = 60;
    int kills = 1;
    std::uint64_t seed = 1;
    // The service's fault plan while the shots arrive; its "seed" is set from `seed`. Its
    // "uplinkBytesPerSecond" is the link the app's bytes cross to the service (Uplink.h), not a
    // limit the service keeps itself.
    nlohmann::json plan;
    int shotIntervalMs = 500;
    int drainLimitSeconds = 300;
};

struct Report {
    int shots = 0;
    int kills = 0;                      // lives that ended by SIGKILL
    std::vector<std::string> problems;  // every check that failed, in words; none: the run holds
    std::vector<long long> latencyMs;   // per photo: its arrival to the service holding it
    struct Photo {
        std::string name;
        long long heldMs = 0;      // arrival to the service holding it
        long long queuedMs = -1;   // arrival to its upload job in the queue (-1: never seen queued)
        long long startedMs = -1;  // arrival to the first attempt's start
        int attempts = 0;
    };
    std::vector<Photo> photos;
    std::vector<int> queueOverTime;      // queued and running jobs, once a second of the app's lives
    std::map<std::string, int> retries;  // per photo uid: announcements beyond the first
    std::uint64_t bytesSent = 0;         // copies' bytes that crossed the uplink, cut and refused tries included
    std::uint64_t bytesReceived = 0;     // of those, the bytes the service read
    std::uint64_t bytesResent = 0;       // bytes sent again of copies the service already held (at most)
    std::uint64_t bytesNeeded = 0;       // the copies' bytes the service holds
    std::uint64_t bytesShort = 0;        // bytes that crossed in tries cut off before their body was through
    int triesShort = 0;                  // those tries
    long long drainMs = -1;              // the last shot to an empty queue, under the plan
    long long longestStallMs = 0;        // the GUI thread's longest gap between 1 ms ticks
    int faultsInjected = 0;
};

Report run(const Options& options);

// Makes the program the process starts end with SIGKILL once the calling thread ends, as the
// service does: a driver killed mid-run leaves nothing running on.
void endWithDriver(QProcess& process);

long long percentile(std::vector<long long> values, double share);

// Turns the calling thread's event loop until `done` holds, testing it every `poll`; false when
// `limit` passed first. The thread sleeps between events, leaving its core to the work it waits for.
bool turnEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                     std::chrono::milliseconds poll = std::chrono::milliseconds(20));

}  // namespace velmora::soak
