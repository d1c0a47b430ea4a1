// Fujifilm: new pictures wait in the camera's buffer and are fetched by its driver; over Wi-Fi its PTP/IP carries USB
// containers after a handshake of its own, with events on a fixed port.

#include "camera/vendors/FujifilmDriver.h"
#include "camera/vendors/FujifilmVocabulary.h"
#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

namespace velmora {

PtpipFraming fujifilmFraming() {
    PtpipFraming framing;
    framing.logName = "PTP/IP Fujifilm";
    framing.usbContainers = true;
    framing.initMagic = 0x8F53E4F2;
    framing.nameField = 54;
    framing.eventPort = 55741;
    framing.refusedText =
        QT_TRANSLATE_NOOP("Velmora", "Máy Fujifilm từ chối kết nối. Chọn cho phép trên máy ảnh rồi thử lại.");
    return framing;
}

VendorEntry fujifilmVendor() {
    VendorEntry entry;
    entry.key = "fujifilm";
    entry.displayName = "Fujifilm";
    entry.usbSetting = QT_TRANSLATE_NOOP("Velmora", "Cài đặt › Kết nối › Chế độ kết nối PC = Chụp tether USB tự động.");
    entry.recognises = [](const DeviceFacts& facts) {
        return facts.vendorExtensionID == 0x0Eu || facts.mentions({"fujifilm", "fuji"});
    };
    entry.captureTitle = "PTP Fujifilm";
    entry.wifi = WiFiAccess{
        "fujifilm", "Fujifilm",
        QT_TRANSLATE_NOOP(
            "Velmora",
            "Fujifilm: Cài đặt › Kết nối › Chế độ kết nối PC = Chụp tether không dây (cố định), chọn mạng Wi-Fi cho "
            "máy ảnh, xem IP rồi nhập vào đây. Giao thức Wi-Fi của Fujifilm chưa được kiểm tra trên mọi đời máy."),
        true, fujifilmFraming()};
    entry.ownsObjectAdded = true;
    entry.vocabulary = &Fujifilm::vocabulary();
    entry.makeDriver = [](VendorHost& host) { return std::make_unique<FujifilmDriver>(host); };
    return entry;
}

}  // namespace velmora
