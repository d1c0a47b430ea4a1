#pragma once

#include "camera/PtpTransport.h"
#include "camera/PtpipFraming.h"
#include "util/Dispatch.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

namespace velmora {

// PTP over TCP to a camera on the local network (the PTP/IP initiator). The command and event
// connections are plain POSIX sockets; connecting and every transaction run on the transport's
// serial queue "ptpip.transport", the event connection is read by its own thread. Whatever comes
// back is handed on in the USB layout (data-in bytes, response container, event containers).
//
// A peer on the network is not trusted: packet lengths are checked before anything is allocated,
// a data phase may not grow past the size the caller expects (plus a margin) nor past a hard cap,
// and a reply whose transaction id is not the current one is dropped in either flavour.
class PtpipTransport final : public PtpTransport {
public:
    using ConnectCompletion = std::function<void(std::optional<std::string> error)>;
    using ClosedHandler = std::function<void(std::optional<std::string> reason)>;
    using LogHandler = std::function<void(const std::string& text)>;

    enum class Packet : std::uint32_t {
        initCommandRequest = 1,
        initCommandAck,
        initEventRequest,
        initEventAck,
        initFail,
        operationRequest,
        operationResponse,
        event,
        startData,
        data,
        cancel,
        endData,
        probeRequest,
        probeResponse,
    };

    static constexpr std::uint16_t defaultPort = 15740;
    static constexpr std::uint32_t kMaxPacket = 0x20000000;        // the largest packet length accepted
    static constexpr std::uint32_t kMaxControlPacket = 64 * 1024;  // handshake, response and event packets
    static constexpr std::chrono::milliseconds kConnectTimeout{8000};

    // The guid's first 16 bytes are used; a shorter one is padded with zero bytes.
    PtpipTransport(std::string host, std::uint16_t port, PtpipFraming framing, std::string friendlyName,
                   std::span<const std::uint8_t> guid);
    ~PtpipTransport() override;
    PtpipTransport(const PtpipTransport&) = delete;
    PtpipTransport& operator=(const PtpipTransport&) = delete;

    // Set before `connect`; they are called on the transport's threads. onClosed reports a link
    // lost on its own, never one ended by `close`.
    ClosedHandler onClosed;
    LogHandler onLog;

    // Opens both connections and runs the handshake; completes exactly once, on the transport's
    // queue, with nothing or the failure text for the user.
    void connect(std::chrono::milliseconds timeout, ConnectCompletion completion);
    void send(PtpOperation operation, std::chrono::milliseconds timeout, Completion completion) override;
    void abandonTransaction() override;
    void setEventHandler(EventHandler handler) override;
    // Tears the link down without notifying onClosed; a pending transaction fails.
    void close();

    // The camera's name from the handshake; read it only after `connect` has completed.
    std::string cameraName() const;
    const std::string& host() const { return m_host; }
    std::uint16_t port() const { return m_port; }
    const PtpipFraming& framing() const { return m_framing; }

    // This computer's identifier, kept under the user default "ptpipGUID".
    static std::array<std::uint8_t, 16> storedGUID();
    // length = payload + 8, the type, the payload.
    static Bytes packet(Packet type, std::span<const std::uint8_t> payload);
    static Bytes utf16z(const std::string& text);
    static std::string readUTF16z(std::span<const std::uint8_t> bytes);
    // The text of the failure to connect with a POSIX error.
    std::string describe(int posixError) const;

private:
    enum class ReadStatus { ok, closed, timeout, abandoned, failed };
    struct Received {
        ReadStatus status = ReadStatus::ok;
        std::uint32_t type = 0;  // PTP/IP packet type, or the container type in the Fujifilm flavour
        Bytes bytes;             // the whole packet
        std::string error;
        bool badLength = false;  // the length field was outside the accepted range
    };

    void runConnect(std::chrono::milliseconds timeout, const ConnectCompletion& completion);
    std::optional<std::string> handshake(std::chrono::steady_clock::time_point deadline);
    void runSend(const PtpOperation& operation, std::chrono::milliseconds timeout, std::uint64_t abandonMark,
                 const Completion& completion);
    // Reads one whole packet, refusing lengths outside [8, limit] before allocating.
    Received readPacket(int fd, std::chrono::steady_clock::time_point deadline, std::uint32_t limit,
                        std::uint64_t abandonMark);
    ReadStatus readExact(int fd, std::uint8_t* into, std::size_t count, std::chrono::steady_clock::time_point deadline,
                         std::uint64_t abandonMark, std::string& error);
    bool writeAll(int fd, const Bytes& bytes);
    void readEvents(std::stop_token stop);
    bool readIdleCommand(int command);
    void deliverEvent(const Bytes& packet);
    void teardown(std::optional<std::string> reason, bool notify);
    void log(const std::string& text) const;

    const std::string m_host;
    const std::uint16_t m_port;
    const PtpipFraming m_framing;
    const std::string m_friendlyName;
    std::array<std::uint8_t, 16> m_guid{};

    std::mutex m_commandReader;  // held by whoever reads the command connection
    mutable std::mutex m_mutex;  // guards the fields below that two threads touch
    std::string m_cameraName;
    EventHandler m_onEvent;
    int m_command = -1;
    int m_events = -1;

    std::uint32_t m_connectionNumber = 0;  // queue only
    std::uint32_t m_transactionID = 0;     // queue only
    std::atomic<bool> m_closed{false};
    std::atomic<std::uint64_t> m_abandoned{0};
    DispatchQueue m_queue{"ptpip.transport"};
    std::jthread m_eventReader;  // started once the event connection is up
};

}  // namespace velmora
