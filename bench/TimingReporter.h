#pragma once

// A console reporter that also keeps each benchmark's real time per iteration, so a benchmark
// binary can print ratios between runs of the same process after they finish.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velmora {

class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of the first run whose name starts with `name`; 0 when it did not run.
    double time(const char* name) const {
        for (const auto& [key, value] : m_seconds)
            if (key.rfind(name, 0) == 0) return value;
        return 0.0;
    }

private:
    std::map<std::string, double> m_seconds;
};

// A benchmark binary's main: runs what the command line selects after `prepare`, then hands the
// times to `printRatios`.
template <class Prepare, class PrintRatios>
int runBenchmarks(int argc, char** argv, Prepare prepare, PrintRatios printRatios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    prepare();
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace velmora
