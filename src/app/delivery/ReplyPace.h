#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace velmora::upload {

// How long this network takes to answer the upload requests, learned from the replies that came.
// A request that stays silent several times longer than that is taken for a stall and tried again
// long before its idle time-out, while a slow network keeps its patience: the limit is silence
// (every byte that moves restarts it), it grows with the pace the network has shown, it doubles
// on each further try, and the last try waits the request's full idle time-out.
class ReplyPace {
public:
    static constexpr int kTries = 3;                  // tries of one request within an attempt
    static constexpr std::size_t kSmallBody = 65536;  // bytes: a body that goes out in one write

    // Seconds of silence after which try `tryNumber` (0 for the first) of a request with `bytes`
    // of body is given up; never more than `idle`, the request's own idle time-out in seconds.
    double quietLimit(std::size_t bytes, double idle, int tryNumber) const;
    // A reply that came `seconds` after its request with `bytes` of body went out.
    void observe(std::size_t bytes, double seconds);

private:
    std::optional<double> m_callSeconds;     // a small request's typical round trip
    std::optional<double> m_secondsPerByte;  // beyond that, a large body's typical pace
};

// Sits out the pause before a request's next try; empty: a real sleep. Tests shorten it.
using TryPause = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

}  // namespace velmora::upload
