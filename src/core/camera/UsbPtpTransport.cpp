#include "camera/UsbPtpTransport.h"

#include "camera/PtpReader.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kRequestTimeout{1000};
constexpr milliseconds kRecoveryTime{3000};   // how long a camera may take to finish cancelling
constexpr milliseconds kDrainSlice{20};
constexpr std::uint16_t kDeviceBusy = 0x2019;
constexpr std::size_t kEventMax = 64;          // events are small: a header and up to 3 parameters

std::uint32_t lengthField(const Bytes& bytes) {
    PTPReader reader(bytes);
    return reader.u32();
}

}  // namespace

std::string describe(UsbStatus status) {
    switch (status) {
    case UsbStatus::ok: return "OK";
    case UsbStatus::timeout: return "USB: hết thời gian chờ";
    case UsbStatus::stall: return "USB: endpoint bị dừng";
    case UsbStatus::gone: return "USB: thiết bị không còn";
    case UsbStatus::failed: return "USB: truyền dữ liệu lỗi";
    }
    return "USB";
}

UsbPtpTransport::UsbPtpTransport(std::unique_ptr<UsbPtpLink> link, LogHandler log)
    : m_link(std::move(link)), m_log(std::move(log)), m_eventReader([this](std::stop_token stop) { readEvents(stop); }) {}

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

void UsbPtpTransport::send(PtpOperation operation, milliseconds timeout, Completion completion) {
    m_queue.async([this, operation = std::move(operation), timeout, completion = std::move(completion),
                   mark = m_abandoned.load()] { run(operation, timeout, mark, completion); });
}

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
        completion({}, {}, "Giao dịch đã bị huỷ");
        return;
    }
    std::uint32_t transaction = m_nextTransaction++;
    if (operation.code == PTP::openSession) {  // a session starts at 0; the next transaction is 1
        transaction = 0;
        m_nextTransaction = 1;
    }
    m_lastTransaction = transaction;
    m_recovered.reset();

    PTP::Container command(PTP::commandBlock, operation.code, operation.params);
    command.transactionID = transaction;
    if (const UsbStatus status = m_link->bulkOut(command.bytes(), timeout); status != UsbStatus::ok) {
        if (status != UsbStatus::gone) recover(transaction);
        completion({}, {}, describe(status));
        return;
    }
    if (operation.outData) {
        Bytes data;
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

    const auto deadline = Clock::now() + timeout;
    Bytes data;
    for (;;) {
        ContainerRead read = readContainer(deadline, abandonMark);
        if (read.abandoned) {
            completion({}, {}, "Giao dịch đã bị huỷ");
            return;
        }
        if (read.status != UsbStatus::ok) {
            // The camera may still be busy with this transaction: bring it back to idle before
            // anything else is sent, whoever notices the failure first.
            if (read.status != UsbStatus::gone) recover(transaction);
            completion({}, {}, describe(read.status));
            return;
        }
        const auto header = PTP::Container::parse(read.bytes);
        if (header->transactionID != transaction) {
            log("Bỏ qua khối PTP của giao dịch cũ " + std::to_string(header->transactionID) + " (" +
                    PTP::hex(header->code) + ")",
                false);
            continue;
        }
        if (header->type == PTP::dataBlock) {
            data = std::move(read.bytes);
        } else if (header->type == PTP::responseBlock) {
            completion(std::move(data), std::move(read.bytes), std::nullopt);
            return;
        }
    }
}

UsbPtpTransport::ContainerRead UsbPtpTransport::readContainer(Clock::time_point deadline, std::uint64_t abandonMark) {
    ContainerRead result;
    result.bytes = std::exchange(m_carry, {});
    for (;;) {
        if (result.bytes.size() >= PTP::containerHeaderSize) {
            const std::uint32_t length = lengthField(result.bytes);
            if (length < PTP::containerHeaderSize) {
                log("Khối PTP hỏng (độ dài " + std::to_string(length) + "), bỏ qua", true);
                result.bytes.clear();
            } else if (result.bytes.size() >= length) {
                // A camera that skips the zero-length packet after a phase whose size is a
                // multiple of the packet size sends the next container in the same transfer.
                m_carry.assign(result.bytes.begin() + length, result.bytes.end());
                result.bytes.resize(length);
                return result;
            }
        }
        if (m_abandoned.load() != abandonMark) {
            result.abandoned = true;
            return result;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds(0)) {
            result.status = UsbStatus::timeout;
            return result;
        }
        UsbRead read = m_link->bulkIn(kReadChunk, std::min(left, kPollSlice));
        if (read.status == UsbStatus::timeout) continue;
        if (read.status != UsbStatus::ok) {
            result.status = read.status;
            return result;
        }
        // Grows only by what arrives: a length field never decides an allocation.
        result.bytes.insert(result.bytes.end(), read.data.begin(), read.data.end());
    }
}

void UsbPtpTransport::recover(std::uint32_t transactionID) {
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
        while (m_link->bulkIn(kReadChunk, kDrainSlice).status == UsbStatus::ok) {
        }
        const UsbRead status = m_link->classIn(kUsbGetDeviceStatusRequest, 32, kRequestTimeout);
        if (status.status == UsbStatus::ok && status.data.size() >= 4) {
            PTPReader reader(status.data);
            const std::uint16_t length = reader.u16();
            const std::uint16_t code = reader.u16();
            if (code == PTP::responseOK) {
                log("Máy ảnh đã sẵn sàng lại sau giao dịch " + std::to_string(transactionID), false);
                return;
            }
            // Endpoints the camera reports as stalled follow the code, one 32-bit address each.
            if (code != kDeviceBusy && length > 4) {
                m_link->clearHalt(UsbEndpoint::bulkIn);
                m_link->clearHalt(UsbEndpoint::bulkOut);
            }
        }
    }
    if (m_closing) return;
    log("Máy ảnh không trở lại trạng thái chờ; đặt lại thiết bị USB", true);
    m_link->classOut(kUsbDeviceResetRequest, {}, kRequestTimeout);
    m_link->clearHalt(UsbEndpoint::bulkIn);
    m_link->clearHalt(UsbEndpoint::bulkOut);
}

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
        if (pending.size() < PTP::containerHeaderSize) continue;
        const std::uint32_t length = lengthField(pending);
        if (length < PTP::containerHeaderSize || length > kEventMax) {
            pending.clear();  // not an event container: resynchronise on the next transfer
            continue;
        }
        if (pending.size() < length) continue;
        pending.resize(length);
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
