#pragma once

// The endpoints of one claimed still-image interface (class 6, subclass 1, protocol 1): bulk
// out for commands and data, bulk in for data and responses, interrupt in for events, and the
// class requests on the interface. libusb implements it for real cameras; tests script it.

#include "camera/Ptp.h"

#include <chrono>
#include <cstdint>
#include <span>

namespace velmora {

enum class UsbStatus { ok, timeout, stall, gone, failed };

struct UsbRead {
    UsbStatus status = UsbStatus::failed;
    Bytes data;
};

enum class UsbEndpoint { bulkIn, bulkOut, interruptIn };

// Still-image class requests (bRequest values).
inline constexpr std::uint8_t kUsbCancelRequest = 0x64;
inline constexpr std::uint8_t kUsbDeviceResetRequest = 0x66;
inline constexpr std::uint8_t kUsbGetDeviceStatusRequest = 0x67;
inline constexpr std::uint16_t kUsbCancelCode = 0x4001;

class UsbPtpLink {
public:
    virtual ~UsbPtpLink() = default;
    // Safe to call from two threads at once: one for the bulk pipes, one for the interrupt pipe.
    virtual UsbStatus bulkOut(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout) = 0;
    // One transfer: up to maxLength bytes, ending early at a short packet.
    virtual UsbRead bulkIn(std::size_t maxLength, std::chrono::milliseconds timeout) = 0;
    virtual UsbRead interruptIn(std::chrono::milliseconds timeout) = 0;
    // Class request to the interface, host to device (Cancel, Device Reset).
    virtual UsbStatus classOut(std::uint8_t request, std::span<const std::uint8_t> data,
                               std::chrono::milliseconds timeout) = 0;
    // Class request to the interface, device to host (Get Device Status).
    virtual UsbRead classIn(std::uint8_t request, std::size_t maxLength, std::chrono::milliseconds timeout) = 0;
    virtual UsbStatus clearHalt(UsbEndpoint endpoint) = 0;
};

std::string describe(UsbStatus status);

}  // namespace velmora
