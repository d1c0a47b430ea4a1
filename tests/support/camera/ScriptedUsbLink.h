#pragma once

// A scripted still-image interface: it replays a byte-exact PTP exchange step by step. Every
// transfer the host makes must match the next step; a mismatch is recorded for the test to
// report. Reads wait (in real time, up to their time-out) while the next step is not theirs.
// A large data phase can be made as it is read (`replyData`), so the script never holds it.

#include "camera/UsbPtpLink.h"

#include <condition_variable>
#include <deque>
#include <limits>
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
        std::uint64_t generated = 0;  // payload bytes still to make after `bytes` (a data phase)
        std::uint64_t offset = 0;     // of the next payload byte made
    };

    // Byte i of a generated payload.
    static std::uint8_t patternByte(std::uint64_t i) { return std::uint8_t((i ^ (i >> 9)) * 7); }

    UsbScript& expectOut(Bytes bytes) { return push({Kind::out, std::move(bytes)}); }
    UsbScript& reply(Bytes bytes) { return push({Kind::in, std::move(bytes)}); }
    // A data container of `size` payload bytes (patternByte), handed out one transfer at a time.
    UsbScript& replyData(std::uint16_t code, std::uint32_t transaction, std::uint64_t size) {
        Bytes header;
        PTP::appendU32(header, std::uint32_t(std::min<std::uint64_t>(size + 12, 0xFFFFFFFF)));
        PTP::appendU16(header, 2);
        PTP::appendU16(header, code);
        PTP::appendU32(header, transaction);
        return push({Kind::in, std::move(header), 0, size});
    }
    UsbScript& expectClassOut(std::uint8_t request, Bytes bytes) {
        return push({Kind::classOut, std::move(bytes), request});
    }
    UsbScript& classReply(std::uint8_t request, Bytes bytes) {
        return push({Kind::classIn, std::move(bytes), request});
    }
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
    UsbRead give(Kind kind, std::uint8_t request, std::chrono::milliseconds timeout,
                 std::size_t maxLength = std::numeric_limits<std::size_t>::max()) {
        std::unique_lock lock(m_mutex);
        const bool ready = m_changed.wait_for(lock, timeout, [&] {
            return m_gone || (!m_steps.empty() && m_steps.front().kind == kind && m_steps.front().request == request);
        });
        if (m_gone) return {UsbStatus::gone, {}};
        if (!ready) return {UsbStatus::timeout, {}};
        Step& step = m_steps.front();
        if (step.generated > 0) {  // one transfer of a generated data phase
            Bytes out = std::move(step.bytes);
            step.bytes.clear();
            const std::size_t room = maxLength > out.size() ? maxLength - out.size() : 0;
            const std::size_t count = std::size_t(std::min<std::uint64_t>(step.generated, room));
            out.reserve(out.size() + count);
            for (std::size_t i = 0; i < count; ++i) out.push_back(patternByte(step.offset + i));
            step.offset += count;
            step.generated -= count;
            if (step.generated == 0) m_steps.pop_front();
            m_changed.notify_all();
            return {UsbStatus::ok, std::move(out)};
        }
        UsbRead read{UsbStatus::ok, std::move(step.bytes)};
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
    UsbRead bulkIn(std::size_t maxLength, std::chrono::milliseconds timeout) override {
        return m_script->give(UsbScript::Kind::in, 0, timeout, maxLength);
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
