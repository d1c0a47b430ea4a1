#pragma once

// Work run beside the caller's own, in the caller's task arena: its bands share the caller's
// threads (an export's pool, a one-core arena) instead of a thread of its own waking the whole
// process pool. Only .cpp files include this (it pulls in oneTBB's headers).

#include "util/HandOver.h"

#include <tbb/task_group.h>

#include <memory>
#include <optional>
#include <utility>

namespace velmora {

template <class T>
class BesideWork {
public:
    BesideWork() = default;
    template <class Work>
    explicit BesideWork(Work work) : m_state(std::make_unique<State>()) {
        handingOver(m_state.get());
        m_state->group.run([state = m_state.get(), work = std::move(work)] {
            takingOver(state);
            state->result.emplace(work());
            handingOver(state);
        });
    }
    BesideWork(BesideWork&&) noexcept = default;
    BesideWork& operator=(BesideWork&& other) noexcept {
        finish();
        m_state = std::move(other.m_state);
        return *this;
    }
    // Waited for, however the caller ends: the work reads what the caller holds.
    ~BesideWork() { finish(); }

    bool valid() const { return m_state != nullptr; }

    // The work's result once it is done (its exception, if it threw); once only.
    T get() {
        const std::unique_ptr<State> state = std::move(m_state);
        state->group.wait();
        takingOver(state.get());
        return std::move(*state->result);
    }

private:
    struct State {
        tbb::task_group group;
        std::optional<T> result;
    };

    void finish() {
        if (!m_state) return;
        try {
            m_state->group.wait();
        } catch (...) {
            // Nobody asked for the result: its failure is not theirs.
        }
        m_state.reset();
    }

    std::unique_ptr<State> m_state;
};

}  // namespace velmora
