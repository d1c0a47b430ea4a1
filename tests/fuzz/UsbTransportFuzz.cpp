// The USB transport's framing over a still-image interface whose every transfer is the fuzzer's:
// bulk-in transfers cut where the input says, the interrupt pipe's events and the class requests'
// answers. Two transactions (a data-in and a data-out one) and an abandoned one must end with a
// completion each, never a crash, a hang past their time-outs or an allocation a header claims.

#include "camera/UsbPtpTransport.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

// The input read as transfers: a length byte, then that many bytes (a length of 255 is a stall).
class FuzzLink final : public UsbPtpLink {
public:
    FuzzLink(std::span<const std::uint8_t> bulk, std::span<const std::uint8_t> events)
        : m_bulk(bulk), m_events(events) {}

    UsbStatus bulkOut(std::span<const std::uint8_t>, std::chrono::milliseconds) override { return UsbStatus::ok; }
    UsbRead bulkIn(std::size_t maxLength, std::chrono::milliseconds) override {
        const std::lock_guard lock(m_mutex);
        return next(m_bulk, maxLength);
    }
    UsbRead interruptIn(std::chrono::milliseconds) override {
        const std::lock_guard lock(m_mutex);
        return next(m_events, 64);
    }
    UsbStatus classOut(std::uint8_t, std::span<const std::uint8_t>, std::chrono::milliseconds) override {
        return UsbStatus::ok;
    }
    UsbRead classIn(std::uint8_t, std::size_t maxLength, std::chrono::milliseconds) override {
        const std::lock_guard lock(m_mutex);
        return next(m_bulk, maxLength);
    }
    UsbStatus clearHalt(UsbEndpoint) override { return UsbStatus::ok; }

private:
    // Once the input runs out the device is gone, so no wait runs to its time-out.
    static UsbRead next(std::span<const std::uint8_t>& from, std::size_t maxLength) {
        if (from.empty()) return {UsbStatus::gone, {}};
        const std::size_t length = from.front();
        from = from.subspan(1);
        if (length == 255) return {UsbStatus::stall, {}};
        const std::size_t taken = std::min({length, from.size(), maxLength});
        UsbRead read{UsbStatus::ok, Bytes(from.begin(), from.begin() + std::ptrdiff_t(taken))};
        from = from.subspan(taken);
        return read;
    }

    std::mutex m_mutex;
    std::span<const std::uint8_t> m_bulk, m_events;
};

void run(UsbPtpTransport& transport, PtpOperation operation) {
    std::promise<void> done;
    transport.send(std::move(operation), 50ms, [&](Bytes data, Bytes, std::optional<std::string>) {
        if (data.size() > PtpOperation::kUnknownDataCap) __builtin_trap();
        done.set_value();
    });
    done.get_future().wait();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t split = std::min<std::size_t>(size - 2, std::size_t(data[0]) << 8 | data[1]);
    const std::span<const std::uint8_t> bulk(data + 2, split), events(data + 2 + split, size - 2 - split);
    UsbPtpTransport transport(std::make_unique<FuzzLink>(bulk, events));
    transport.setEventHandler([size](Bytes container) {
        if (container.size() > size) __builtin_trap();
    });
    PtpOperation info;
    info.code = 0x1001;  // GetDeviceInfo: data in
    run(transport, info);
    PtpOperation object;
    object.code = 0x1009;  // GetObject, with a size the caller expects
    object.params = {1};
    object.expectedDataSize = 16;
    run(transport, object);
    transport.abandonTransaction();
    PtpOperation send;
    send.code = 0x1016;  // SetDevicePropValue: data out
    send.params = {0x5001};
    send.outData = Bytes{1, 2};
    run(transport, send);
    transport.waitUntilIdle();
    return 0;
}
