#pragma once

// What a live view producer keeps in the feed it fills: whether a run is on, its number (work of
// an ended run does nothing), its counters and its meter, and where frames and problems go.

#include "camera/Ptp.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora {

class LiveViewRun {
public:
    virtual ~LiveViewRun() = default;

    virtual bool on() const = 0;
    virtual void setOn(bool on) = 0;
    virtual std::uint64_t generation() const = 0;
    // Ends the run: a new generation, off, counters and meter cleared.
    virtual void reset() = 0;
    virtual void show(std::span<const std::uint8_t> jpeg) = 0;
    virtual void setProblem(std::optional<std::string> text) = 0;
    virtual std::optional<int> meterThirds() const = 0;
    virtual void setMeterThirds(std::optional<int> thirds) = 0;

    int failures = 0;                                              // consecutive failed frame requests
    int waits = 0;                                                 // consecutive "not ready" answers
    std::optional<std::chrono::steady_clock::time_point> meterAt;  // the last meter read sent
    std::optional<Bytes> meterRaw;                                 // the last meter reply
    int meterLogs = 0;                                             // meter replies logged this run

protected:
    void clearRunState() {
        failures = waits = meterLogs = 0;
        meterAt.reset();
        meterRaw.reset();
    }
};

}  // namespace velmora
