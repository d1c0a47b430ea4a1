#pragma once

#include "ServiceState.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The faults of a venue's network, injected into chosen routes: dropped connections, 500 and 503
// replies, stalls past the client's idle time-out, and one uplink of limited bandwidth that every
// upload shares. Every choice follows from the seed, the request's method and path and how many
// times that request came before, so a run that failed can be replayed.
namespace testservice {

// The faults of the requests whose path starts with `prefix` (and whose method is `method`, when
// given). Probabilities are per request; at most one fault hits a request.
struct FaultRule {
    std::string method;
    std::string prefix;
    double drop = 0;   // the connection goes down after a random number of the reply's bytes
    double error = 0;  // 500 or 503, half of them with a Retry-After of `retryAfterSeconds`
    double stall = 0;  // nothing for `stallMs`, then the connection goes down
    int stallMs = 25000;
    int retryAfterSeconds = 1;
};

// What one request gets.
struct InjectedFault {
    enum class Kind { None, DropBefore, DropAfter, Error, Stall };
    Kind kind = Kind::None;
    int status = 0;             // Error
    bool retryAfter = false;    // Error
    int retryAfterSeconds = 0;  // Error with retryAfter
    std::size_t keptBytes = 0;  // drops: reply bytes that go out before the connection ends
    int stallMs = 0;            // Stall
};

class FaultPlan {
public:
    // {"seed", "rules": [{"method"?, "prefix", "drop"?, "error"?, "stall"?, "stallMs"?,
    // "retryAfterSeconds"?}], "uplinkBytesPerSecond"? (0 or absent: no limit)}. An error text for
    // a plan that cannot be read; the plan in force then stays.
    std::optional<std::string> set(const Json& plan);
    // The chaos of a wedding venue on the upload routes: 10 % drops, 5 % 5xx, 2 % stalls of 25 s
    // and a 20 Mbit/s uplink.
    static Json venue(std::uint64_t seed);
    void clear();
    Json plan() const;

    InjectedFault decide(const std::string& method, const std::string& path);
    // Waits until the shared uplink has carried `bytes` after what went before them; none when
    // no limit is set or the path is not one a rule covers.
    void carry(const std::string& path, std::size_t bytes);
    // Each injected fault: {"n", "method", "path", "attempt", "fault", "bytes"?, "status"?, "atMs"}.
    Json log() const;

private:
    const FaultRule* ruleFor(const std::string& method, const std::string& path) const;
    void record(const std::string& method, const std::string& path, std::uint64_t attempt, const InjectedFault& fault);

    mutable std::mutex m_mutex;
    Json m_plan;
    std::uint64_t m_seed = 0;
    std::vector<FaultRule> m_rules;
    double m_uplinkBytesPerSecond = 0;
    std::chrono::steady_clock::time_point m_uplinkFree{};
    std::map<std::string, std::uint64_t> m_attempts;  // "<method> <path>": requests so far
    Json m_log = Json::array();
};

}  // namespace testservice
