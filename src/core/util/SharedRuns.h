#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace velmora {

// Runs a job that many threads may ask for at once, one run at a time. A caller returns once a
// run that began after it asked has ended, so callers that ask together share one run instead of
// each making its own beside the others (a trim of the allocator's heaps, run by a dozen threads at
// once, holds every heap's lock a dozen times over while the renders wait on them).
class SharedRuns {
public:
    template <typename Job>
    void run(Job&& job) {
        const std::uint64_t mine = m_asked.fetch_add(1) + 1;
        const std::lock_guard turn(m_turn);
        if (m_ended >= mine) return;  // a run that began after this ask has ended meanwhile
        // Every ask up to here came before the run starts, so the run answers them all.
        const std::uint64_t answered = m_asked.load();
        job();
        m_ended = answered;
    }

    // How many times a run was asked for, answered or not.
    std::uint64_t asked() const { return m_asked.load(); }

private:
    std::atomic<std::uint64_t> m_asked{0};
    std::mutex m_turn;
    std::uint64_t m_ended = 0;  // under m_turn: the asks the last ended run answered
};

}  // namespace velmora
