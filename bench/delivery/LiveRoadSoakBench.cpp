// The live road under chaos, long form: N camera JPEGs of 24 MP at two a second into a project
// with a live album, the test service under the venue's fault plan (10 % dropped connections,
// 5 % 500/503 with or without Retry-After, 2 % stalls past the client's idle time-out, one
// 20 Mbit/s uplink), and the app killed with SIGKILL at random moments and started again on the
// same catalog. Printed: per photo, arrival to guest-visible (p50, p95, max); the queue's length
// over time; retries per photo; bytes sent against the bytes the copies need; the GUI thread's
// longest stall; and every check that failed (nothing lost, nothing doubled, nothing reported
// early). Run: build/bench/velmora_live_road_soak_bench [--shots 500] [--kills 3] [--seed 1]
// [--scale 1] (the idle time-outs and the stalls shortened by that factor) [--keep 1] (the run's logs
// kept even when it passes).

#include "LiveRoadSoak.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json venuePlan(double scale) {
    nlohmann::json rules = nlohmann::json::array();
    // Each stall outlasts the idle time-out of what it meets: 20 s for calls, 60 s for copies.
    for (const auto& [prefix, stallMs] : {std::pair{"/v1/gallery/", 25000}, std::pair{"/storage/", 65000}})
        rules.push_back(
            {{"prefix", prefix}, {"drop", 0.10}, {"error", 0.05}, {"stall", 0.02}, {"stallMs", int(stallMs * scale)}});
    return {{"rules", rules}, {"uplinkBytesPerSecond", 20'000'000 / 8}};
}

}  // namespace

int main(int argc, char** argv) {
    velmora::soak::Options options;
    options.shots = 500;
    options.kills = 3;
    options.drainLimitSeconds = 600;
    double scale = 1;
    bool keep = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--shots") == 0) options.shots = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--kills") == 0) options.kills = std::max(0, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--seed") == 0) options.seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--scale") == 0) scale = std::clamp(std::atof(argv[i + 1]), 0.01, 1.0);
        else if (std::strcmp(argv[i], "--keep") == 0) keep = std::atoi(argv[i + 1]) != 0;
    }
    const fs::path folder = fs::path(QDir::tempPath().toStdString()) / "velmora-live-road-soak-bench";
    const fs::path home = folder / "home";
    fs::create_directories(home);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, home.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VELMORA_UPLOAD_TIMEOUT_SCALE", std::to_string(scale).c_str(), 1);
    QGuiApplication application(argc, argv);
    options.root = folder / "run";
    options.service = VELMORA_TEST_SERVICE;
    options.plan = venuePlan(scale);

    std::printf("%d shots, %d kills, seed %llu, time-outs × %.2f\n", options.shots, options.kills,
                (unsigned long long)options.seed, scale);
    const velmora::soak::Report report = velmora::soak::run(options);
    using velmora::soak::percentile;
    std::printf("kills: %d; faults injected: %d\n", report.kills, report.faultsInjected);
    std::printf("photos guest-visible: %zu of %d\n", report.latencyMs.size(), report.shots);
    std::printf("arrival to guest-visible: p50 %lld ms, p95 %lld ms, max %lld ms\n", percentile(report.latencyMs, 0.5),
                percentile(report.latencyMs, 0.95), percentile(report.latencyMs, 1.0));
    std::vector<long long> queued, started, attempts;
    for (const auto& photo : report.photos) {
        if (photo.queuedMs >= 0) queued.push_back(photo.queuedMs);
        if (photo.startedMs >= 0) started.push_back(photo.startedMs);
        attempts.push_back(photo.attempts);
    }
    std::printf("arrival to its upload job queued (import, catalog written): p50 %lld ms, p95 %lld ms, max %lld ms\n",
                percentile(queued, 0.5), percentile(queued, 0.95), percentile(queued, 1.0));
    std::printf(
        "arrival to its first attempt's start: p50 %lld ms, p95 %lld ms, max %lld ms; attempts per photo p50 "
        "%lld, p95 %lld, max %lld\n",
        percentile(started, 0.5), percentile(started, 0.95), percentile(started, 1.0), percentile(attempts, 0.5),
        percentile(attempts, 0.95), percentile(attempts, 1.0));
    std::vector<velmora::soak::Report::Photo> slowest = report.photos;
    std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.heldMs > b.heldMs; });
    std::printf("slowest (arrival to queued / to first attempt / to guest-visible in ms, attempts):");
    for (std::size_t i = 0; i < std::min<std::size_t>(slowest.size(), 12); ++i)
        std::printf(" %s %lld/%lld/%lld %d", slowest[i].name.c_str(), slowest[i].queuedMs, slowest[i].startedMs,
                    slowest[i].heldMs, slowest[i].attempts);
    std::printf("\n");
    std::printf("queue drained %lld ms after the last shot (-1: not within the limit)\n", report.drainMs);
    std::printf("queue (queued and running), each 10 s:");
    for (std::size_t i = 0; i < report.queueOverTime.size(); i += 10) std::printf(" %d", report.queueOverTime[i]);
    std::vector<long long> retries;
    for (const auto& [uid, count] : report.retries) retries.push_back(count);
    std::printf("\nretries per photo: p50 %lld, p95 %lld, max %lld\n", percentile(retries, 0.5),
                percentile(retries, 0.95), percentile(retries, 1.0));
    const auto share = [&](std::uint64_t bytes) {
        return report.bytesNeeded ? double(bytes) / double(report.bytesNeeded) : 0.0;
    };
    std::printf(
        "copy bytes for %llu needed: sent over the uplink %llu (%.3f ×, refused and cut tries included), read by the "
        "service "
        "%llu (%.3f ×), copies the service held sent again %llu (%.3f ×)\n",
        (unsigned long long)report.bytesNeeded, (unsigned long long)report.bytesSent, share(report.bytesSent),
        (unsigned long long)report.bytesReceived, share(report.bytesReceived), (unsigned long long)report.bytesResent,
        share(report.bytesResent));
    std::printf("of the bytes sent: %d tries cut off before their body was through carried %llu (%.3f ×)\n",
                report.triesShort, (unsigned long long)report.bytesShort, share(report.bytesShort));
    std::printf("GUI thread: longest stall %lld ms\n", report.longestStallMs);
    for (const auto& problem : report.problems) std::printf("FAIL %s\n", problem.c_str());
    if (report.problems.empty()) std::printf("PASS nothing lost, nothing doubled, nothing reported early\n");
    // A failed run keeps its logs, the service's and the app's, to replay from.
    if (!report.problems.empty() || keep) {
        std::printf("the run's folders are kept in %s\n", options.root.c_str());
        return report.problems.empty() ? 0 : 1;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
