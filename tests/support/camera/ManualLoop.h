#pragma once

// A main loop for tests: posted work runs when the test drains it, delayed work when the test
// moves the clock. Time-outs of minutes take no time at all.

#include "camera/MainLoop.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace velmora::test {

class ManualLoop final : public MainLoop {
public:
    void post(std::function<void()> work) override {
        std::lock_guard lock(m_mutex);
        m_posted.push_back(std::move(work));
        m_changed.notify_all();
    }
    void after(std::chrono::milliseconds delay, std::function<void()> work) override {
        std::lock_guard lock(m_mutex);
        m_timers.emplace(std::pair{m_now + delay, m_sequence++}, std::move(work));
    }
    std::chrono::steady_clock::time_point now() const override {
        std::lock_guard lock(m_mutex);
        return std::chrono::steady_clock::time_point(m_now);
    }
    // When the next timer falls due, if one is set.
    std::optional<std::chrono::milliseconds> nextTimer() const {
        std::lock_guard lock(m_mutex);
        if (m_timers.empty()) return std::nullopt;
        return m_timers.begin()->first.first - m_now;
    }

    // Runs the posted work, including work posted meanwhile.
    void drain() {
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(m_mutex);
                if (m_posted.empty()) return;
                work = std::move(m_posted.front());
                m_posted.pop_front();
            }
            work();
        }
    }
    // Moves the clock, running each timer that falls due (in time order) and the posted work.
    void advance(std::chrono::milliseconds step) {
        const auto end = m_now + step;
        for (;;) {
            drain();
            std::function<void()> work;
            {
                std::lock_guard lock(m_mutex);
                if (m_timers.empty() || m_timers.begin()->first.first > end) break;
                m_now = std::max(m_now, m_timers.begin()->first.first);  // late after a stall
                work = std::move(m_timers.begin()->second);
                m_timers.erase(m_timers.begin());
            }
            work();
        }
        {
            std::lock_guard lock(m_mutex);
            m_now = end;
        }
        drain();
    }
    // Moves the clock while the loop's thread is busy elsewhere: nothing runs, and what fell due
    // meanwhile runs late, at the next advance.
    void stall(std::chrono::milliseconds step) {
        std::lock_guard lock(m_mutex);
        m_now += step;
    }
    // Runs posted work until the condition holds, waiting (in real time) for other threads to post.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            drain();
            if (done()) return true;
            std::unique_lock lock(m_mutex);
            if (!m_changed.wait_until(lock, deadline, [&] { return !m_posted.empty(); })) return done();
        }
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_posted;
    std::map<std::pair<std::chrono::milliseconds, int>, std::function<void()>> m_timers;
    std::chrono::milliseconds m_now{0};
    int m_sequence = 0;
};

}  // namespace velmora::test
