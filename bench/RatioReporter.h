#pragma once

// A console reporter that keeps each benchmark's real time per iteration, so a benchmark main can
// print ratios between runs of the same process (they hold on 2 cores or 8, unlike raw times).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velmora {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of the first benchmark whose name starts with `name`; 0 when it did not run.
    double time(const std::string& name) const {
        for (const auto& [key, value] : m_seconds)
            if (key.rfind(name, 0) == 0) return value;
        return 0.0;
    }

private:
    std::map<std::string, double> m_seconds;
};

}  // namespace velmora
