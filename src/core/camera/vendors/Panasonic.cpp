// Panasonic: its own capture operation, its own new-file events that the camera waits to have
// read, and its settings through the maker's property operations.

#include "camera/vendors/PanasonicDriver.h"
#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

namespace velmora {

VendorEntry panasonicVendor() {
    VendorEntry entry;
    entry.key = "panasonic";
    entry.displayName = "Panasonic";
    entry.recognises = [](const DeviceFacts& facts) {
        return facts.vendorExtensionID == Lumix::vendorID || facts.mentions({"panasonic", "lumix"});
    };
    entry.captureMethod = CaptureMethod::Panasonic;
    entry.captureJob =
        CaptureJob{PTP::panasonicInitiateCapture, {PTP::panasonicCaptureParam}, "Panasonic Capture", true};
    entry.objectAddedEvents = {PTP::evPanasonicObjectAdded, PTP::evPanasonicObjectAddedSDRAM};
    entry.drainsUnwantedObjects = true;
    entry.deviceInfoNote = "Máy hỗ trợ lệnh Panasonic — đọc thông số chụp…";
    entry.wifi = WiFiAccess{
        WiFiBrand::lumix,
        "LUMIX",
        QT_TRANSLATE_NOOP("Velmora",
                          "LUMIX S5II: MENU › [Setup] › [IN/OUT] › [Wi-Fi] › [Wi-Fi Function] › [New Connection] › "
                          "[Remote Shooting & View], bấm DISP. › [Direct]: nối điện thoại / máy tính vào Wi-Fi của máy "
                          "ảnh, địa chỉ 192.168.54.1. Hoặc [Via Network]: máy ảnh và thiết bị cùng một Wi-Fi, nhập IP "
                          "của máy ảnh. Lần đầu bấm cho phép trên máy ảnh."),
        false,
        {}};
    entry.makeDriver = [](VendorHost& host) { return std::make_unique<PanasonicDriver>(host); };
    return entry;
}

}  // namespace velmora
