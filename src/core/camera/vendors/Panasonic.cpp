// Panasonic: its own capture operation, its own new-file events that the camera waits to have
// read, and its settings through the maker's property operations.

#include "camera/vendors/Lumix.h"
#include "camera/vendors/PanasonicDriver.h"
#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

namespace velmora {
namespace {

constexpr const char* kKey = "panasonic";

LiveViewProtocol panasonicLiveView() {
    LiveViewProtocol protocol;
    protocol.name = "Panasonic";
    protocol.start = PtpCommand{Lumix::liveView, {Lumix::liveViewStart}, {}};
    protocol.stop = PtpCommand{Lumix::liveView, {Lumix::liveViewStop}, {}};
    protocol.frame = PtpCommand{Lumix::liveViewImage, {}, {}};
    protocol.emptyFrameIsWait = false;
    protocol.waitRetry = std::chrono::milliseconds(50);
    protocol.autofocus = PtpCommand{Lumix::afAE, {Lumix::afOneShot}, {}};
    protocol.movieStart = PtpCommand{Lumix::movie, {Lumix::movieStart}, {}};
    protocol.movieStop = PtpCommand{Lumix::movie, {Lumix::movieStop}, {}};
    protocol.picksFrameSize = true;
    protocol.readsMeter = true;
    protocol.reportsMovies = true;
    return protocol;
}

}  // namespace

bool isPanasonic(const VendorEntry& maker) { return maker.key == kKey; }

VendorEntry panasonicVendor() {
    VendorEntry entry;
    entry.key = kKey;
    entry.displayName = "Panasonic";
    entry.usbSetting = QT_TRANSLATE_NOOP("Velmora", "MENU › Cài đặt › IN/OUT › USB › Chế độ USB = PC(Tether).");
    entry.recognises = [](const DeviceFacts& facts) {
        return facts.vendorExtensionID == Lumix::vendorID || facts.mentions({"panasonic", "lumix"});
    };
    entry.captureTitle = "PTP Panasonic";
    entry.captureJob =
        CaptureJob{PTP::panasonicInitiateCapture, {PTP::panasonicCaptureParam}, "Panasonic Capture", true};
    entry.objectAddedEvents = {PTP::evPanasonicObjectAdded, PTP::evPanasonicObjectAddedSDRAM};
    entry.drainsUnwantedObjects = true;
    entry.deviceInfoNote = QT_TRANSLATE_NOOP("Velmora", "Máy hỗ trợ lệnh Panasonic — đọc thông số chụp…");
    entry.liveView = panasonicLiveView();
    entry.wifi = WiFiAccess{
        "lumix",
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
