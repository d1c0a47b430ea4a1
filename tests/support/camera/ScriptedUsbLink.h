#pragma once

// A scripted still-image interface: it replays a byte-exact PTP exchange step by step. Every
// transfer the host makes must match the next step; a mismatch is recorded for the test to
// report. Reads wait (in real time, up to their time-out) while the next step is not theirs.

#include "camera/UsbPtpLink.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::test {

class UsbScript {
public:
    enum class Kind { out, in, classOut, classIn };
    struct Step {
        Kind kind;
        Bytes bytes;
        std::uint8_t request = 0;
    };

    UsbScript& expectOut(Bytes bytes) { return push({Kind::out, std::move(bytes)}); }
    UsbScript& reply(Bytes bytes) { return push({Kind::in, std::move(bytes)}); }
    UsbScript& expectClassOut(std::uint8_t request, Bytes bytes) { return push({Kind::classOut, std::move(bytes), request}); }
    UsbScript& classReply(std::uint8_t request, Bytes bytes) { return push({Kind::classIn, std::move(bytes), request}); }
    void event(Bytes bytes) {
        std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(bytes));
        m_changed.notify_all();
    }
    void unplug() {
        std::lock_guard lock(m_mutex);
        m_gone = true;
        m_changed.notify_all();
    }

    bool finished() const {
        std::lock_guard lock(m_mutex);
        return m_steps.empty();
    }
    bool waitUntilFinished(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_steps.empty(); });
    }
    std::vector<std::string> mismatches() const {
        std::lock_guard lock(m_mutex);
        return m_mismatches;
    }

    // The link's side.
    UsbStatus take(Kind kind, std::uint8_t request, std::span<const std::uint8_t> bytes) {
        std::lock_guard lock(m_mutex);
        if (m_gone) return UsbStatus::gone;
        if (m_steps.empty() || m_steps.front().kind != kind || m_steps.front().request != request ||
            !std::equal(bytes.begin(), bytes.end(), m_steps.front().bytes.begin(), m_steps.front().bytes.end())) {
            m_mismatches.push_back(describe(kind, request, bytes));
            return UsbStatus::stall;
        }
        m_steps.pop_front();
        m_changed.notify_all();
        return UsbStatus::ok;
    }
    UsbRead give(Kind kind, std::uint8_t request, std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        const bool ready = m_changed.wait_for(lock, timeout, [&] {
            return m_gone || (!m_steps.empty() && m_steps.front().kind == kind && m_steps.front().request == request);
        });
        if (m_gone) return {UsbStatus::gone, {}};
        if (!ready) return {UsbStatus::timeout, {}};
        UsbRead read{UsbStatus::ok, std::move(m_steps.front().bytes)};
        m_steps.pop_front();
        m_changed.notify_all();
        return read;
    }
    UsbRead giveEvent(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        const bool ready = m_changed.wait_for(lock, timeout, [&] { return m_gone || !m_events.empty(); });
        if (m_gone) return {UsbStatus::gone, {}};
        if (!ready) return {UsbStatus::timeout, {}};
        UsbRead read{UsbStatus::ok, std::move(m_events.front())};
        m_events.pop_front();
        return read;
    }

private:
    UsbScript& push(Step step) {
        std::lock_guard lock(m_mutex);
        m_steps.push_back(std::move(step));
        m_changed.notify_all();
        return *this;
    }
    static std::string describe(Kind kind, std::uint8_t request, std::span<const std::uint8_t> bytes) {
        static const char* names[] = {"out", "in", "classOut", "classIn"};
        std::string text = std::string("unexpected ") + names[int(kind)] + " request " + std::to_string(request) + ":";
        for (const auto b : bytes) text += " " + std::to_string(b);
        return text;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Step> m_steps;
    std::deque<Bytes> m_events;
    std::vector<std::string> m_mismatches;
    bool m_gone = false;
};

class ScriptedUsbLink final : public UsbPtpLink {
public:
    explicit ScriptedUsbLink(std::shared_ptr<UsbScript> script) : m_script(std::move(script)) {}

    UsbStatus bulkOut(std::span<const std::uint8_t> bytes, std::chrono::milliseconds) override {
        return m_script->take(UsbScript::Kind::out, 0, bytes);
    }
    UsbRead bulkIn(std::size_t, std::chrono::milliseconds timeout) override {
        return m_script->give(UsbScript::Kind::in, 0, timeout);
    }
    UsbRead interruptIn(std::chrono::milliseconds timeout) override { return m_script->giveEvent(timeout); }
    UsbStatus classOut(std::uint8_t request, std::span<const std::uint8_t> data, std::chrono::milliseconds) override {
        return m_script->take(UsbScript::Kind::classOut, request, data);
    }
    UsbRead classIn(std::uint8_t request, std::size_t, std::chrono::milliseconds timeout) override {
        return m_script->give(UsbScript::Kind::classIn, request, timeout);
    }
    UsbStatus clearHalt(UsbEndpoint) override { return UsbStatus::ok; }

private:
    std::shared_ptr<UsbScript> m_script;
};

}  // namespace velmora::test
