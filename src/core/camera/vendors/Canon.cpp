// Canon EOS: recognised by name together with its extension or its event queue; its session
// runs in the camera's event mode.

#include "camera/vendors/CanonDriver.h"
#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

namespace velmora {

VendorEntry canonVendor() {
    VendorEntry entry;
    entry.key = "canon";
    entry.displayName = "Canon EOS";
    entry.recognises = [](const DeviceFacts& facts) {
        if (!facts.mentions({"canon"})) return false;
        return !facts.vendorExtensionID || *facts.vendorExtensionID == CanonEOS::vendorID ||
               facts.supports(CanonEOS::getEvent);
    };
    entry.captureMethod = CaptureMethod::Canon;
    entry.wifi = WiFiAccess{
        WiFiBrand::canon,
        "Canon",
        QT_TRANSLATE_NOOP(
            "Velmora",
            "Canon EOS: MENU › Mạng › Wi-Fi/Bluetooth › Điều khiển từ xa (EOS Utility), kết nối máy ảnh vào cùng Wi-Fi "
            "với thiết bị này (hoặc dùng Wi-Fi của máy ảnh), xem IP trong thông tin kết nối rồi nhập vào đây. Lần đầu "
            "máy ảnh hỏi ghép nối: chọn OK. Tắt kết nối Wi-Fi khác của máy (Camera Connect)."),
        true,
        {}};
    entry.makeDriver = [](VendorHost& host) { return std::make_unique<CanonDriver>(host); };
    return entry;
}

}  // namespace velmora
