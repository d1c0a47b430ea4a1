#pragma once

// Where the time of one `--process` run goes, for --verbose: each phase's start and end on the
// run's clock (from main), phases on other threads included, printed in the order they began.

#include "ProcessReports.h"

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {

class ProcessPhases {
public:
    using Clock = std::chrono::steady_clock;

    explicit ProcessPhases(Clock::time_point origin) : m_origin(origin) {}

    // A phase that ran from `start` until `end` (now by default). Safe from any thread.
    void add(std::string name, Clock::time_point start, Clock::time_point end = Clock::now());
    // Runs `work` as the phase `name` and gives what it gives.
    template <typename Work>
    auto time(std::string name, Work&& work) {
        const auto start = Clock::now();
        struct Done {
            ProcessPhases& phases;
            std::string name;
            Clock::time_point start;
            ~Done() { phases.add(std::move(name), start); }
        } done{*this, std::move(name), start};
        return work();
    }

    // One line a phase: "  unpack + half size   2 →  187   185"; the time before main
    // (the loader and the libraries' initialisers) first when the system tells the start.
    void print(const PrintLine& print) const;

private:
    struct Phase {
        std::string name;
        Clock::time_point start, end;
    };
    Clock::time_point m_origin;
    mutable std::mutex m_lock;
    std::vector<Phase> m_phases;
};

}  // namespace velmora
