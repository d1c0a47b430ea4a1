/*
 * Runs PTP transactions over a USB link's bulk pipes on a serial queue, while a second thread
 * reads events from the interrupt pipe. A transaction sends its command and optional data, then
 * reads containers until its response arrives. Bytes read past a container wait in one carry
 * buffer that the read helpers share on the queue's worker. Abandoning works through a counter: a
 * transaction keeps the value from when it was sent and gives up once the counter differs.
 * Recovery runs on the same queue, so the next command waits for it.
 */
#include "camera/UsbPtpTransport.h"

#include "util/Localized.h"

#include "camera/PtpReader.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kRequestTimeout{1000};
constexpr milliseconds kRecoveryTime{3000};  // how long a camera may take to finish cancelling
// Each drain ends with a read that times out, so this also paces the status polling in recover().
constexpr milliseconds kDrainSlice{20};
constexpr std::uint16_t kDeviceBusy = 0x2019;
constexpr std::size_t kEventMax = 64;  // events are small: a header and up to 3 parameters
constexpr const char* kUsbTransactionAbandoned = QT_TRANSLATE_NOOP("Velmora", "Giao dịch đã bị huỷ");

// Callers first make sure the 12 header bytes are there. The value counts the header too.
std::uint32_t lengthField(const Bytes& bytes) {
    PTPReader reader(bytes);
    return reader.u32();
}

}  // namespace

std::string describe(UsbStatus status) {
    switch (status) {
    case UsbStatus::ok: return "OK";
    case UsbStatus::timeout: return localized(QT_TRANSLATE_NOOP("Velmora", "USB: hết thời gian chờ"));
    case UsbStatus::stall: return localized(QT_TRANSLATE_NOOP("Velmora", "USB: endpoint bị dừng"));
    case UsbStatus::gone: return localized(QT_TRANSLATE_NOOP("Velmora", "USB: thiết bị không còn"));
    case UsbStatus::failed: return localized(QT_TRANSLATE_NOOP("Velmora", "USB: truyền dữ liệu lỗi"));
    }
    return "USB";
}

// The event thread starts inside this initializer list. That works because its member is declared
// last: the link, mutex and flags it uses exist by then. Events that arrive before a handler is
// set are dropped.
UsbPtpTransport::UsbPtpTransport(std::unique_ptr<UsbPtpLink> link, LogHandler log)
    : m_link(std::move(link)),
      m_log(std::move(log)),
      m_eventReader([this](std::stop_token stop) { readEvents(stop); }) {}

// Raising the counter ends a running bulk-in wait within about one poll slice, and the closing
// flag stops recover() from starting or polling on. Members then go in reverse order: the event
// thread is joined first and the link destroyed last.
UsbPtpTransport::~UsbPtpTransport() {
    m_closing = true;
    m_abandoned.fetch_add(1);
    m_eventReader.request_stop();
    m_queue.cancelPending();
}

void UsbPtpTransport::setEventHandler(EventHandler handler) {
    std::lock_guard lock(m_eventMutex);
    m_onEvent = std::move(handler);
}

// The mark is read when the operation is queued, not when it runs. One still queued at an
// abandonment therefore finds a different count and is never sent to the camera; one queued
// afterwards runs normally.
void UsbPtpTransport::send(PtpOperation operation, milliseconds timeout, Completion completion) {
    m_queue.async([this, operation = std::move(operation), timeout, completion = std::move(completion),
                   mark = m_abandoned.load()] { run(operation, timeout, mark, completion); });
}

// The count goes up first so that the running transaction lets go of the worker; the recovery
// behind it reads m_lastTransaction there, once that transaction has ended. Only bulk-in waits
// notice the count: a bulk-out under way runs to its own end or timeout.
void UsbPtpTransport::abandonTransaction() {
    m_abandoned.fetch_add(1);
    m_queue.async([this] { recover(m_lastTransaction); });
}

void UsbPtpTransport::log(const std::string& text, bool isError) const {
    if (m_log) m_log(text, isError);
}

void UsbPtpTransport::run(const PtpOperation& operation, milliseconds timeout, std::uint64_t abandonMark,
                          const Completion& completion) {
    if (m_abandoned.load() != abandonMark) {
        completion({}, {}, localized(kUsbTransactionAbandoned));
        return;
    }
    std::uint32_t transaction = m_nextTransaction++;
    if (operation.code == PTP::openSession) {  // a session starts at 0; the next transaction is 1
        transaction = 0;
        m_nextTransaction = 1;
    }
    m_lastTransaction = transaction;
    // Ids can repeat, so the mark must not outlive its transaction: a cancelled id 0 before the
    // session would otherwise block the recovery of OpenSession, which is 0 again.
    m_recovered.reset();

    PTP::Container command(PTP::commandBlock, operation.code, operation.params);
    command.transactionID = transaction;
    if (const UsbStatus status = m_link->bulkOut(command.bytes(), timeout); status != UsbStatus::ok) {
        // Recovery comes before the completion, so the caller hears of the failure after the
        // camera was given time to return to idle.
        if (status != UsbStatus::gone) recover(transaction);
        completion({}, {}, describe(status));
        return;
    }
    if (operation.outData) {
        Bytes data;
        // The length field includes the header: 100 bytes of payload are announced as 112.
        data.reserve(PTP::containerHeaderSize + operation.outData->size());
        PTP::appendU32(data, std::uint32_t(PTP::containerHeaderSize + operation.outData->size()));
        PTP::appendU16(data, PTP::dataBlock);
        PTP::appendU16(data, operation.code);
        PTP::appendU32(data, transaction);
        data.insert(data.end(), operation.outData->begin(), operation.outData->end());
        if (const UsbStatus status = m_link->bulkOut(data, timeout); status != UsbStatus::ok) {
            if (status != UsbStatus::gone) recover(transaction);
            completion({}, {}, describe(status));
            return;
        }
    }

    // One deadline covers all reads of the transaction and is not extended as chunks arrive, so a
    // large object must fit in it whole. The sends above each had the full timeout to themselves.
    const auto deadline = Clock::now() + timeout;
    const std::uint64_t cap = operation.dataCap();
    Bytes data;
    std::uint64_t received = 0;            // data-in bytes of this transaction so far
    std::optional<std::string> sinkError;  // the sink refused: the rest is read and dropped
    const Take keep = [&](std::span<const std::uint8_t> chunk) { data.insert(data.end(), chunk.begin(), chunk.end()); };
    const Take stream = [&](std::span<const std::uint8_t> chunk) {
        if (!sinkError && !operation.dataSink(chunk)) sinkError = sinkRefusedText();
    };
    const auto failed = [&](const Wait& wait) {
        // No recovery from here: abandonTransaction() has queued one, and while closing recover()
        // returns at once.
        if (wait.abandoned) return completion({}, {}, localized(kUsbTransactionAbandoned));
        // The camera may still be busy with this transaction: bring it back to idle before
        // anything else is sent, whoever notices the failure first.
        if (wait.status != UsbStatus::gone) recover(transaction);
        completion({}, {}, describe(wait.status));
    };
    for (;;) {
        if (const Wait wait = readHeader(deadline, abandonMark); !wait.ok()) return failed(wait);
        const auto header = PTP::Container::parse(std::span(m_carry).first(PTP::containerHeaderSize));
        const std::uint32_t length = lengthField(m_carry);
        if (length < PTP::containerHeaderSize) {
            log(localized(QT_TRANSLATE_NOOP("Velmora", "Khối PTP hỏng (độ dài %lld), bỏ qua"),
                          {std::to_string(length)}),
                true);
            // A length below 12 cannot tell where the next container starts, so everything read
            // ahead is dropped and the loop waits for a new transfer.
            m_carry.clear();
            continue;
        }
        const std::uint64_t body = length - PTP::containerHeaderSize;
        const bool ours = header->transactionID == transaction;
        if (ours && header->type == PTP::dataBlock) {
            // The 64-bit sum runs over all data containers of the transaction: with a cap of 1000,
            // 600 bytes received and a body of 500, the total of 1100 is refused.
            if (received + body > cap) {  // refused before it is read
                recover(transaction);
                return completion({}, {}, tooMuchDataText(received + body));
            }
            // The header is dropped first, so the sink or buffer gets payload only. The response
            // below is handed over with its header.
            Wait wait = consume(PTP::containerHeaderSize, deadline, abandonMark, nullptr);
            if (wait.ok()) wait = consume(body, deadline, abandonMark, operation.dataSink ? stream : keep);
            if (!wait.ok()) return failed(wait);
            received += body;
        } else if (ours && header->type == PTP::responseBlock) {
            if (length > kMaxResponseLength) {
                recover(transaction);
                return completion(
                    {}, {},
                    localized(QT_TRANSLATE_NOOP("Velmora", "Khối PTP hỏng (độ dài %lld)"), {std::to_string(length)}));
            }
            Bytes response;
            const Wait wait = consume(length, deadline, abandonMark, [&](std::span<const std::uint8_t> chunk) {
                response.insert(response.end(), chunk.begin(), chunk.end());
            });
            if (!wait.ok()) return failed(wait);
            // Reported only once the response is consumed: the pipe then stands at a container
            // boundary and needs no recovery.
            if (sinkError) return completion({}, {}, sinkError);
            return completion(std::move(data), std::move(response), std::nullopt);
        } else {
            if (!ours)
                log(localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ qua khối PTP của giao dịch cũ %lld (%@)"),
                              {std::to_string(header->transactionID), PTP::hex(header->code)}),
                    false);
            if (const Wait wait = consume(length, deadline, abandonMark, nullptr); !wait.ok()) return failed(wait);
        }
    }
}

UsbPtpTransport::Wait UsbPtpTransport::receive(Clock::time_point deadline, std::uint64_t abandonMark) {
    for (;;) {
        // The status is ok here, so callers must test Wait::ok() and not the status alone.
        if (m_abandoned.load() != abandonMark) return {UsbStatus::ok, true};
        // The cast truncates: less than a millisecond left already counts as a timeout.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds(0)) return {UsbStatus::timeout};
        UsbRead read = m_link->bulkIn(kReadChunk, std::min(left, kPollSlice));
        // Only the slice ran out; go round to check the count and the deadline again.
        if (read.status == UsbStatus::timeout) continue;
        if (read.status != UsbStatus::ok) return {read.status};
        // Grows only by what arrives: a length field never decides an allocation.
        if (m_carry.empty()) m_carry = std::move(read.data);
        else m_carry.insert(m_carry.end(), read.data.begin(), read.data.end());
        return {};
    }
}

UsbPtpTransport::Wait UsbPtpTransport::readHeader(Clock::time_point deadline, std::uint64_t abandonMark) {
    while (m_carry.size() < PTP::containerHeaderSize)
        if (const Wait wait = receive(deadline, abandonMark); !wait.ok()) return wait;
    return {};
}

// A camera that skips the zero-length packet after a phase whose size is a multiple of the
// packet size sends the next container in the same transfer: what is left stays read ahead.
UsbPtpTransport::Wait UsbPtpTransport::consume(std::uint64_t count, Clock::time_point deadline,
                                               std::uint64_t abandonMark, const Take& take) {
    // With 512 bytes read ahead and 500 to take, the 12 left over stay at the front, where
    // readHeader() finds the next header without another transfer.
    while (count > 0) {
        if (m_carry.empty()) {
            if (const Wait wait = receive(deadline, abandonMark); !wait.ok()) return wait;
            continue;
        }
        const std::size_t step = std::size_t(std::min<std::uint64_t>(count, m_carry.size()));
        if (take) take(std::span<const std::uint8_t>(m_carry.data(), step));
        if (step == m_carry.size()) m_carry.clear();
        else m_carry.erase(m_carry.begin(), m_carry.begin() + std::ptrdiff_t(step));
        count -= step;
    }
    return {};
}

void UsbPtpTransport::recover(std::uint32_t transactionID) {
    // A failure followed by an abandonment asks for the same transaction twice; the second request
    // ends here.
    if (m_closing || m_recovered == transactionID) return;
    m_recovered = transactionID;
    m_carry.clear();
    Bytes cancel;
    PTP::appendU16(cancel, kUsbCancelCode);
    PTP::appendU32(cancel, transactionID);
    m_link->classOut(kUsbCancelRequest, cancel, kRequestTimeout);

    const auto deadline = Clock::now() + kRecoveryTime;
    while (Clock::now() < deadline && !m_closing) {
        // Whatever the cancelled transaction still sends is read and dropped here.
        while (m_link->bulkIn(kReadChunk, kDrainSlice).status == UsbStatus::ok) {}
        const UsbRead status = m_link->classIn(kUsbGetDeviceStatusRequest, 32, kRequestTimeout);
        // An unplugged camera answers at once, every time: nothing to wait for.
        if (status.status == UsbStatus::gone) return;
        // A failed or shorter answer leads to another round until the deadline.
        if (status.status == UsbStatus::ok && status.data.size() >= 4) {
            PTPReader reader(status.data);
            const std::uint16_t length = reader.u16();
            const std::uint16_t code = reader.u16();
            if (code == PTP::responseOK) {
                log(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã sẵn sàng lại sau giao dịch %lld"),
                              {std::to_string(transactionID)}),
                    false);
                return;
            }
            // Endpoints the camera reports as stalled follow the code, one 32-bit address each.
            if (code != kDeviceBusy && length > 4) {
                // The listed addresses are not read: both bulk pipes are cleared, whichever one
                // was named.
                m_link->clearHalt(UsbEndpoint::bulkIn);
                m_link->clearHalt(UsbEndpoint::bulkOut);
            }
        }
    }
    if (m_closing) return;
    log(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh không trở lại trạng thái chờ; đặt lại thiết bị USB")), true);
    m_link->classOut(kUsbDeviceResetRequest, {}, kRequestTimeout);
    m_link->clearHalt(UsbEndpoint::bulkIn);
    m_link->clearHalt(UsbEndpoint::bulkOut);
}

// Uses its own thread and no worker state. A device that is gone ends the thread for good.
void UsbPtpTransport::readEvents(std::stop_token stop) {
    Bytes pending;
    while (!stop.stop_requested()) {
        UsbRead read = m_link->interruptIn(kPollSlice);
        if (read.status == UsbStatus::timeout) continue;
        if (read.status == UsbStatus::gone) return;
        if (read.status != UsbStatus::ok) {
            pending.clear();
            continue;
        }
        pending.insert(pending.end(), read.data.begin(), read.data.end());
        // Events may arrive in pieces: a 16-byte one split 8 and 8 waits here after the first
        // transfer and is complete after the second.
        if (pending.size() < PTP::containerHeaderSize) continue;
        const std::uint32_t length = lengthField(pending);
        if (length < PTP::containerHeaderSize || length > kEventMax) {
            pending.clear();  // not an event container: resynchronise on the next transfer
            continue;
        }
        if (pending.size() < length) continue;
        pending.resize(length);
        // The handler is copied and called outside the lock, so it may itself call
        // setEventHandler(). A replaced handler can still get one event already on its way.
        EventHandler handler;
        {
            std::lock_guard lock(m_eventMutex);
            handler = m_onEvent;
        }
        if (handler) handler(std::move(pending));
        pending.clear();
    }
}

}  // namespace velmora
