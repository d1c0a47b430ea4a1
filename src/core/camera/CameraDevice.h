#pragma once

// Discovery of cameras attached to this computer. A browser reports each device with a
// still-image interface once when it arrives and once when it leaves, always as the same object,
// so the hub can compare devices by identity.

#include "camera/UsbPtpLink.h"
#include "util/Error.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct CameraDeviceInfo {
    std::optional<std::string> name;           // the product name the device reports
    std::optional<std::string> transportType;  // "USB"
    std::optional<std::string> productKind;    // what kind of product it says it is
    std::uint16_t usbVendorID = 0;
    std::uint16_t usbProductID = 0;
    std::string location;  // bus and port path, for logs
};

// How an open refused for want of permission (EACCES: no udev rule gives the user the device)
// begins its message; the hub reports it as camera access denied.
inline constexpr const char* kUsbAccessDenied = QT_TRANSLATE_NOOP("Velmora", "Không có quyền mở thiết bị USB");

class CameraDevice {
public:
    virtual ~CameraDevice() = default;
    virtual const CameraDeviceInfo& info() const = 0;
    // Opens the device and claims its still-image interface; fails when another program holds
    // it or the user may not open it (see the udev rule in packaging/).
    virtual Result<std::unique_ptr<UsbPtpLink>> open() = 0;
};

class CameraBrowser {
public:
    using DeviceHandler = std::function<void(std::shared_ptr<CameraDevice>)>;

    virtual ~CameraBrowser() = default;
    // Reports the devices present now and every later arrival and removal, on the browser's
    // own thread.
    virtual void start(DeviceHandler added, DeviceHandler removed) = 0;
    virtual bool isBrowsing() const = 0;
};

}  // namespace velmora
