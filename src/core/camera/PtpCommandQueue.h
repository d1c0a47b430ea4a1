#pragma once

// The one road to the camera: PTP jobs run strictly one at a time, urgent jobs overtake waiting
// ones, every job has its own time-out, responses are checked and the exchange is logged.
// All state lives on the owner's loop thread; transport completions are moved there first.

#include "camera/MainLoop.h"
#include "camera/Ptp.h"
#include "camera/PtpTransport.h"

#include <QtGlobal>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CommandError {
    std::optional<std::uint16_t> responseCode;  // the camera's answer when it was not OK
    std::string message;
    friend bool operator==(const CommandError&, const CommandError&) = default;
};

struct PTPJob {
    std::uint16_t code = 0;
    std::vector<std::uint32_t> params;
    std::optional<Bytes> outData;
    std::optional<std::uint64_t> expectedDataSize;  // GetObject: the object's compressed size
    PtpOperation::DataSink dataSink;                // a large object goes straight to a file
    std::string label;                              // empty: the exchange is logged only when it fails
    bool quiet = false;
    std::function<void(const Bytes& data, const std::optional<PTP::Container>& response)> completion;
    std::function<void(const CommandError&)> failure;
    double timeout = 15;      // seconds
    bool background = false;  // does not make the hub busy

    // The label, or the operation code as "0x%04X".
    std::string logName() const;
};

class PtpCommandQueue {
public:
    struct Hooks {
        std::function<PtpTransport*()> transport;  // null while there is no camera
        std::function<bool()> sessionOpen;
        std::function<void(const std::string& text, bool isError)> log;
        std::function<void(bool busy)> busyChanged;
    };
    using CommandResult = std::function<void(const Bytes* data, const CommandError* error)>;

    PtpCommandQueue(MainLoop& loop, Hooks hooks);
    ~PtpCommandQueue();
    PtpCommandQueue(const PtpCommandQueue&) = delete;
    PtpCommandQueue& operator=(const PtpCommandQueue&) = delete;

    // Runs an operation without a data phase. Without a session the result is an error at once,
    // before returning. The result is delivered exactly once: data on success, else the error.
    void command(std::uint16_t code, std::vector<std::uint32_t> params, std::string label, bool quiet, double timeout,
                 bool urgent, CommandResult result);
    // Queues a hand-built job: at the front when urgent, else at the back. Without a session it
    // waits until one is open.
    void enqueue(PTPJob job, bool urgent = false);
    // Starts the next job when none is in flight.
    void pump();
    // Fails every waiting job that has a failure callback (background reads without one stay
    // queued) and abandons the job in flight when it has one.
    void failPending(const std::string& message);
    // Forgets everything: the session has closed.
    void clear();

    bool busy() const { return m_busy; }
    bool hasPendingCommands() const;
    bool inFlight() const { return m_inFlight.has_value(); }
    std::size_t waitingCount() const { return m_waiting.size(); }

    static constexpr const char* kNoSession = QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh");

private:
    void handleReply(std::int64_t generation, Bytes data, Bytes response, std::optional<std::string> error);
    void handleTimeout(std::int64_t generation);
    void refreshBusy();
    void log(const std::string& text, bool isError) const;

    MainLoop& m_loop;
    Hooks m_hooks;
    std::deque<PTPJob> m_waiting;
    std::optional<PTPJob> m_inFlight;
    std::int64_t m_generation = 0;  // moves on at each dispatch and abandonment
    bool m_busy = false;
    std::shared_ptr<PtpCommandQueue*> m_self;  // late callbacks hold it weakly
};

}  // namespace velmora
