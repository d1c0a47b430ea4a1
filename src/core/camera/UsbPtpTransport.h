#pragma once

#include "camera/PtpTransport.h"
#include "camera/UsbPtpLink.h"
#include "util/Dispatch.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace velmora {

// PTP over USB on one claimed interface. Transactions run one at a time on the transport's
// serial queue with real, increasing transaction ids (0 before a session and for OpenSession,
// then from 1, as the standard asks);
// a container whose id is not the current transaction's is a late reply of an abandoned one and
// is discarded. After an abandoned transaction the class Cancel and Get Device Status requests
// bring the camera back to idle (Device Reset when it never gets there) before the next one.
//
// Only container headers are parsed. A data-in phase is refused past the operation's cap before
// it is read, and goes to the operation's data sink as it arrives when there is one: memory holds
// one transfer at a time, whatever the object's size.
class UsbPtpTransport final : public PtpTransport {
public:
    using LogHandler = std::function<void(const std::string& text, bool isError)>;

    // The log handler runs on the transport's threads.
    explicit UsbPtpTransport(std::unique_ptr<UsbPtpLink> link, LogHandler log = {});
    ~UsbPtpTransport() override;

    void send(PtpOperation operation, std::chrono::milliseconds timeout, Completion completion) override;
    void abandonTransaction() override;
    void setEventHandler(EventHandler handler) override;

    // Waits until every queued transaction and recovery has run (tests, orderly shutdown).
    void waitUntilIdle() { m_queue.waitUntilIdle(); }

    static constexpr std::size_t kReadChunk = 1 << 20;           // a multiple of every packet size
    static constexpr std::chrono::milliseconds kPollSlice{100};  // how often a wait looks for abandonment
    static constexpr std::uint32_t kMaxResponseLength = 1024;    // a header and five parameters need 32

private:
    // How a wait on the bulk-in pipe ended.
    struct Wait {
        UsbStatus status = UsbStatus::ok;
        bool abandoned = false;
        bool ok() const { return status == UsbStatus::ok && !abandoned; }
    };
    using Take = std::function<void(std::span<const std::uint8_t>)>;

    void run(const PtpOperation& operation, std::chrono::milliseconds timeout, std::uint64_t abandonMark,
             const Completion& completion);
    // One bulk-in transfer added to the bytes read ahead (a zero-length one adds nothing).
    Wait receive(std::chrono::steady_clock::time_point deadline, std::uint64_t abandonMark);
    // Waits until the next container's 12-byte header has arrived; it stays at the front.
    Wait readHeader(std::chrono::steady_clock::time_point deadline, std::uint64_t abandonMark);
    // Hands the next `count` bytes of the stream to `take` as they arrive (null: dropped).
    Wait consume(std::uint64_t count, std::chrono::steady_clock::time_point deadline, std::uint64_t abandonMark,
                 const Take& take);
    void recover(std::uint32_t transactionID);
    void readEvents(std::stop_token stop);
    void log(const std::string& text, bool isError) const;

    std::unique_ptr<UsbPtpLink> m_link;
    LogHandler m_log;
    std::uint32_t m_nextTransaction = 0;        // worker only: 0 outside a session, as GetDeviceInfo is sent
    std::uint32_t m_lastTransaction = 0;        // worker only
    std::optional<std::uint32_t> m_recovered;   // worker only: the transaction already cancelled
    Bytes m_carry;                              // worker only: bytes read and not yet taken
    std::atomic<std::uint64_t> m_abandoned{0};  // bumped by each abandonment
    std::atomic<bool> m_closing{false};
    std::mutex m_eventMutex;
    EventHandler m_onEvent;
    DispatchQueue m_queue{"velmora.ptp.usb"};
    std::jthread m_eventReader;  // last member: stops first
};

}  // namespace velmora
