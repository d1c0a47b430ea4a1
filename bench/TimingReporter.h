#pragma once

// A console reporter that also keeps each benchmark's real time per iteration, so a benchmark
// binary can print ratios between runs of the same process after they finish (ratios hold on
// 2 cores or 8, unlike raw times). With repetitions, the median stands for the benchmark, which
// keeps the ratios steady on a busy machine.

#include "render/kernels/KernelLibrary.h"
#include "util/ProcessMemory.h"
#include "util/StartOptions.h"

#include <benchmark/benchmark.h>
#include <unistd.h>  // environ

#include <map>
#include <string>
#include <vector>

namespace velmora {

class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) m_failed = true;
            if (run.run_type == Run::RT_Iteration) {
                m_last[run.run_name.str()] = run.GetAdjustedRealTime();
                for (const auto& [key, counter] : run.counters) m_counters[run.run_name.str()][key] = counter.value;
            } else if (run.aggregate_name == "median") m_median[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Whether a benchmark stopped with an error: it measured nothing, and the binary must not exit 0.
    bool failed() const { return m_failed; }

    // The time of the first benchmark whose name starts with `name` (its median when repeated);
    // 0 when it did not run.
    double time(const std::string& name) const {
        if (const double median = find(m_median, name); median > 0) return median;
        return find(m_last, name);
    }

    // A counter of the last run of the first benchmark whose name starts with `name`; 0 when none.
    double counter(const std::string& name, const std::string& key) const {
        for (const auto& [run, counters] : m_counters)
            if (run.rfind(name, 0) == 0)
                if (const auto found = counters.find(key); found != counters.end()) return found->second;
        return 0.0;
    }

private:
    static double find(const std::map<std::string, double>& times, const std::string& name) {
        for (const auto& [key, value] : times)
            if (key.rfind(name, 0) == 0) return value;
        return 0.0;
    }

    std::map<std::string, double> m_last;
    std::map<std::string, double> m_median;
    std::map<std::string, std::map<std::string, double>> m_counters;
    bool m_failed = false;
};

// A benchmark binary's main: installs the kernels, runs what the command line selects after
// `prepare`, then hands the times to `printRatios`.
template <class Prepare, class PrintRatios>
int runBenchmarks(int argc, char** argv, Prepare prepare, PrintRatios printRatios) {
    restartWithStartOptions(argv, environ);  // as the app runs
    keepFreedMemoryForReuse();
    installKernelLibrary();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    prepare();
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

}  // namespace velmora
