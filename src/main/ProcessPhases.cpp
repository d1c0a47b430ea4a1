/*
 * Collects the timed phases of a run under a mutex and prints them as a table, in milliseconds
 * from the run's origin. Phases are stored in the order they are added, so printing sorts a copy
 * by start. The time before main cannot come from the run's own clock: it is the process's age by
 * the boot clock less the time since the origin.
 */
#include "ProcessPhases.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace velmora {

namespace {

double millisecondsBetween(ProcessPhases::Clock::time_point from, ProcessPhases::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// How long ago the process started (its first exec, the launcher's), from the kernel's record
// in clock ticks: to about 10 ms.
std::optional<double> millisecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The search goes from the end because the name may also hold ')'. Two characters further on
    // begins field 3.
    const auto close = text.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // The state is field 3; the start time field 22.
    for (int i = 3; i < 22 && fields >> field; ++i) {}
    // The loop has consumed fields 3 to 21, so this read gets field 22; a record that is too short
    // fails here.
    long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    const double sinceBoot = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    // At 100 ticks a second, a start of 5000 ticks is 50000 ms after boot.
    return sinceBoot - double(ticks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

void ProcessPhases::add(std::string name, Clock::time_point start, Clock::time_point end) {
    std::lock_guard lock(m_lock);
    m_phases.push_back({std::move(name), start, end});
}

void ProcessPhases::print(const PrintLine& print) const {
    std::vector<Phase> phases;
    {
        // Only the copy is made under the lock, so a slow print function does not hold up threads
        // that add phases.
        std::lock_guard lock(m_lock);
        phases = m_phases;
    }
    std::stable_sort(phases.begin(), phases.end(), [](const Phase& a, const Phase& b) { return a.start < b.start; });
    char line[160];
    print("phases (ms from main):");
    if (const auto sinceStart = millisecondsSinceStart()) {
        // Both ages are taken at nearly the same moment: 250 ms since the start and 200 ms since
        // the origin leave 50 ms before main.
        const double beforeMain = *sinceStart - millisecondsBetween(m_origin, Clock::now());
        std::snprintf(line, sizeof line, "  %-34s %7s   ≈%5.0f", "before main (loader, libraries)", "", beforeMain);
        print(line);
    }
    for (const Phase& p : phases) {
        std::snprintf(line, sizeof line, "  %-34s %5.0f → %5.0f   %5.0f", p.name.c_str(),
                      millisecondsBetween(m_origin, p.start), millisecondsBetween(m_origin, p.end),
                      millisecondsBetween(p.start, p.end));
        print(line);
    }
}

}  // namespace velmora
