#pragma once

#include "camera/Ptp.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// One PTP operation as the command queue hands it to a transport.
struct PtpOperation {
    // A camera is outside input: every road refuses a data-in phase past these sizes before it
    // reads it.
    static constexpr std::uint64_t kDataMargin = 1 << 20;          // allowed beyond the expected size
    static constexpr std::uint64_t kUnknownDataCap = 64ull << 20;  // a data phase of unknown size
    static constexpr std::uint64_t kHardDataCap = 1ull << 30;      // any data phase

    // Takes the data-in phase piece by piece; false stops the transfer (the disk is full, say).
    using DataSink = std::function<bool(std::span<const std::uint8_t> chunk)>;

    std::uint16_t code = 0;
    std::vector<std::uint32_t> params;
    std::optional<Bytes> outData;  // data phase to the camera
    // The size of the data-in phase the caller expects (an object's compressed size); a transport
    // that must guard its memory refuses a data phase much larger than this.
    std::optional<std::uint64_t> expectedDataSize;
    // When set, the transport hands it the data-in phase as it arrives instead of keeping it in
    // memory; the completion's data are then empty.
    DataSink dataSink;

    // The most the data-in phase may hold.
    std::uint64_t dataCap() const {
        return expectedDataSize ? std::min(*expectedDataSize + kDataMargin, kHardDataCap) : kUnknownDataCap;
    }
};

// The user's line for a data-in phase refused past its cap, and for one the sink would not take.
std::string tooMuchDataText(std::uint64_t bytes);
std::string sinkRefusedText();

// A link that carries PTP transactions, one at a time: USB, or PTP/IP over the network.
// Completions and events arrive on the transport's own thread; the owner moves them to its loop.
class PtpTransport {
public:
    // data: the data-in payload, without any container header; response: the response
    // container's bytes, which the transport alone tells apart from data; error: set when the
    // transaction did not complete.
    using Completion = std::function<void(Bytes data, Bytes response, std::optional<std::string> error)>;
    using EventHandler = std::function<void(Bytes container)>;

    virtual ~PtpTransport() = default;

    // Sends the operation and completes once with its result. `timeout` bounds every wait of the
    // transaction on the wire.
    virtual void send(PtpOperation operation, std::chrono::milliseconds timeout, Completion completion) = 0;
    // The transaction in flight has been given up: abandon it and bring the camera back to idle
    // before the next operation is sent, so its late reply is never read as the next one's.
    virtual void abandonTransaction() = 0;
    // Receives every event as a PTP container (type 4); set before the first send.
    virtual void setEventHandler(EventHandler handler) = 0;
};

}  // namespace velmora
