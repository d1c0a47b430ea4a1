/*
 * Decides which requests get a fault and slows uploads to the speed of one shared link. set()
 * checks a plan and swaps it in whole; decide() takes the first matching rule, hashes the request
 * into a number from 0 to 1, picks a fault by it and logs it. carry() books time on the link and
 * sleeps until its bytes would be through. One mutex guards the members, and ruleFor() and
 * record() rely on their caller to hold it.
 */
#include "FaultPlan.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace testservice {
namespace {

// FNV-1a then a splitmix64 finaliser: the same numbers on every machine and run.
std::uint64_t mix(std::uint64_t seed, const std::string& text, std::uint64_t attempt, std::uint64_t salt) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // The salt draws separate numbers for one attempt: decide() uses 1 for the roll and 2 for the
    // details.
    h ^= attempt * 0x9E3779B97F4A7C15ull + salt;
    h += 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1 and a
// probability of 1 hits without exception.
double uniform(std::uint64_t bits) { return double(bits >> 11) / double(1ull << 53); }

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An absent key is fine and leaves the default in `into`; a value that is no number or lies
// outside 0…1 gives false.
bool probability(const Json& rule, const char* key, double& into) {
    if (!rule.contains(key)) return true;
    if (!rule[key].is_number()) return false;
    into = rule[key].get<double>();
    return into >= 0 && into <= 1;
}

const char* kindName(const InjectedFault& fault) {
    switch (fault.kind) {
    case InjectedFault::Kind::DropBefore: return "drop-before";
    case InjectedFault::Kind::DropAfter: return "drop-after";
    case InjectedFault::Kind::Error: return fault.retryAfter ? "error-retry-after" : "error";
    case InjectedFault::Kind::Stall: return "stall";
    case InjectedFault::Kind::None: break;
    }
    return "none";
}

}  // namespace

std::optional<std::string> FaultPlan::set(const Json& plan) {
    if (!plan.is_object()) return "a plan is an object";
    std::vector<FaultRule> rules;
    for (const Json& entry : plan.value("rules", Json::array())) {
        if (!entry.is_object() || !entry.value("prefix", Json()).is_string()) return "each rule needs a prefix";
        FaultRule rule;
        rule.prefix = entry["prefix"];
        if (entry.contains("method") && entry["method"].is_string()) rule.method = entry["method"];
        // decide() lays the three side by side in 0…1, so 0.5, 0.3 and 0.3 would not fit.
        if (!probability(entry, "drop", rule.drop) || !probability(entry, "error", rule.error) ||
            !probability(entry, "stall", rule.stall) || rule.drop + rule.error + rule.stall > 1)
            return "probabilities lie in 0…1 and add up to at most 1";
        // Out-of-range times are clamped, not refused: at most ten minutes for a stall and one
        // hour for Retry-After.
        rule.stallMs = std::clamp(entry.value("stallMs", rule.stallMs), 0, 600000);
        rule.retryAfterSeconds = std::clamp(entry.value("retryAfterSeconds", rule.retryAfterSeconds), 0, 3600);
        rules.push_back(std::move(rule));
    }
    const Json rate = plan.value("uplinkBytesPerSecond", Json(0));
    if (!rate.is_number() || rate.get<double>() < 0) return "uplinkBytesPerSecond is a number of at least 0";
    const Json seed = plan.value("seed", Json(0));
    if (!seed.is_number_integer()) return "seed is a whole number";
    // The checks above work on locals, so an early return leaves the members untouched.
    std::lock_guard lock(m_mutex);
    m_plan = plan;
    m_seed = seed.get<std::uint64_t>();
    m_rules = std::move(rules);
    m_uplinkBytesPerSecond = rate.get<double>();
    m_uplinkFree = {};
    // Counting from 0 again makes the same plan, set twice, repeat its faults. The log is kept,
    // and its numbering runs on.
    m_attempts.clear();
    return std::nullopt;
}

Json FaultPlan::venue(std::uint64_t seed) {
    Json rules = Json::array();
    for (const char* prefix : {"/v1/gallery/", "/storage/"})
        rules.push_back({{"prefix", prefix}, {"drop", 0.10}, {"error", 0.05}, {"stall", 0.02}, {"stallMs", 25000}});
    // This comes to 2,500,000 bytes a second, so 5,000,000 bytes take two seconds.
    return {{"seed", seed}, {"rules", rules}, {"uplinkBytesPerSecond", 20'000'000 / 8}};
}

// The log stays readable afterwards.
void FaultPlan::clear() {
    std::lock_guard lock(m_mutex);
    m_plan = nullptr;
    m_rules.clear();
    m_uplinkBytesPerSecond = 0;
}

Json FaultPlan::plan() const {
    std::lock_guard lock(m_mutex);
    return m_plan;
}

// The first match wins, so a narrow prefix must stand before a wider one. The pointer leads into
// m_rules and holds only under the lock.
const FaultRule* FaultPlan::ruleFor(const std::string& method, const std::string& path) const {
    for (const FaultRule& rule : m_rules)
        if ((rule.method.empty() || rule.method == method) && path.starts_with(rule.prefix)) return &rule;
    return nullptr;
}

InjectedFault FaultPlan::decide(const std::string& method, const std::string& path) {
    std::lock_guard lock(m_mutex);
    const FaultRule* rule = ruleFor(method, path);
    if (!rule) return {};
    const std::string key = method + " " + path;
    // The first request is attempt 0; requests without a rule are not counted.
    const std::uint64_t attempt = m_attempts[key]++;
    // With the venue's rates, a roll of 0.07 drops, 0.12 gives an error, 0.16 stalls and 0.5
    // passes.
    const double roll = uniform(mix(m_seed, key, attempt, 1));
    const std::uint64_t detail = mix(m_seed, key, attempt, 2);
    InjectedFault fault;
    if (roll < rule->drop) {
        // The lowest bit picks the kind of drop, the bits above it 0 to 63 bytes.
        fault.kind = detail & 1 ? InjectedFault::Kind::DropAfter : InjectedFault::Kind::DropBefore;
        fault.keptBytes = std::size_t((detail >> 1) % 64);
    } else if (roll < rule->drop + rule->error) {
        fault.kind = InjectedFault::Kind::Error;
        fault.status = detail & 1 ? 503 : 500;
        fault.retryAfter = (detail >> 1) & 1;
        fault.retryAfterSeconds = rule->retryAfterSeconds;
    } else if (roll < rule->drop + rule->error + rule->stall) {
        fault.kind = InjectedFault::Kind::Stall;
        fault.stallMs = rule->stallMs;
    } else {
        return {};
    }
    record(method, path, attempt, fault);
    return fault;
}

void FaultPlan::record(const std::string& method, const std::string& path, std::uint64_t attempt,
                       const InjectedFault& fault) {
    // "n" is the entry's index in the log, since the size is read before the push.
    Json entry{{"n", m_log.size()},  {"method", method},         {"path", path},
               {"attempt", attempt}, {"fault", kindName(fault)}, {"atMs", nowMs()}};
    if (fault.kind == InjectedFault::Kind::DropBefore || fault.kind == InjectedFault::Kind::DropAfter)
        entry["bytes"] = fault.keptBytes;
    if (fault.kind == InjectedFault::Kind::Error) entry["status"] = fault.status;
    std::fprintf(stderr, "test-service fault: %s\n", entry.dump().c_str());
    m_log.push_back(std::move(entry));
}

void FaultPlan::carry(const std::string& path, std::size_t bytes) {
    std::chrono::steady_clock::time_point until;
    {
        std::lock_guard lock(m_mutex);
        if (m_uplinkBytesPerSecond <= 0 || bytes == 0) return;
        const bool covered = std::any_of(m_rules.begin(), m_rules.end(),
                                         [&](const FaultRule& rule) { return path.starts_with(rule.prefix); });
        if (!covered) return;
        // One link: these bytes go after those already on it.
        const auto now = std::chrono::steady_clock::now();
        const auto duration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(double(bytes) / m_uplinkBytesPerSecond));
        // Two uploads of two seconds each that arrive together end after two and four seconds. The
        // max() keeps an idle link from saving up time.
        m_uplinkFree = std::max(m_uplinkFree, now) + duration;
        until = m_uplinkFree;
    }
    // The lock is released by now; sleeping under it would hold up decide() for other requests.
    std::this_thread::sleep_until(until);
}

Json FaultPlan::log() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

}  // namespace testservice
