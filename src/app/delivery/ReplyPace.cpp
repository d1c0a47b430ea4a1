#include "delivery/ReplyPace.h"

#include <algorithm>
#include <cmath>

namespace velmora::upload {
namespace {

// A stall is this many times the typical reply: the uplink's queue and a busy service vary that
// much without anything being wrong.
constexpr double kPacePatience = 4;
// Never less: a reply that takes a second or two is no stall on any network.
constexpr double kPaceSmallFloor = 2;  // seconds
constexpr double kPaceLargeFloor = 3;  // seconds
constexpr double kPaceWeight = 0.2;    // of the newest reply in the running means

void blendPace(std::optional<double>& mean, double value) {
    mean = mean ? (1 - kPaceWeight) * *mean + kPaceWeight * value : value;
}

}  // namespace

double ReplyPace::quietLimit(std::size_t bytes, double idle, int tryNumber) const {
    if ((!m_callSeconds && !m_secondsPerByte) || tryNumber >= kTries - 1) return idle;  // nothing learned yet
    const double expected = m_callSeconds.value_or(0) + double(bytes) * m_secondsPerByte.value_or(0);
    const double floor = bytes < kSmallBody ? kPaceSmallFloor : kPaceLargeFloor;
    return std::min(idle, std::max(floor, kPacePatience * expected) * std::pow(2.0, tryNumber));
}

void ReplyPace::observe(std::size_t bytes, double seconds) {
    if (!(seconds >= 0)) return;
    if (bytes < kSmallBody) blendPace(m_callSeconds, seconds);
    else blendPace(m_secondsPerByte, std::max(0.0, seconds - m_callSeconds.value_or(0)) / double(bytes));
}

}  // namespace velmora::upload
