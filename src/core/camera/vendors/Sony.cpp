// Sony: its settings are not the standard PTP properties, so those are not read.

#include "camera/vendors/SonyDriver.h"
#include "camera/vendors/SonyVocabulary.h"
#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

namespace velmora {

VendorEntry sonyVendor() {
    VendorEntry entry;
    entry.key = "sony";
    entry.displayName = "Sony";
    entry.recognises = [](const DeviceFacts& facts) {
        return facts.vendorExtensionID == 0x11u || facts.mentions({"sony"});
    };
    entry.captureMethod = CaptureMethod::Sony;
    entry.readsStandardProperties = false;
    entry.wifi = WiFiAccess{
        WiFiBrand::sony,
        "Sony",
        QT_TRANSLATE_NOOP(
            "Velmora",
            "Sony (a7 IV, a7R V, a1, ZV-E1… đời mới): MENU › Mạng › Chức năng PC Remote › PC Remote = Bật, Phương thức "
            "kết nối = Wi-Fi Direct (hoặc Wi-Fi Access Point), tắt Xác thực truy cập nếu máy có. Wi-Fi \"Kết nối điện "
            "thoại\" / Creators' App (màn hình \"Awaiting connection\") dùng giao thức riêng của Sony — chưa hỗ trợ; "
            "máy không có PC Remote qua Wi-Fi (FX3…) thì dùng cáp USB: MENU › Cài đặt › USB › Chế độ kết nối USB = PC "
            "Remote. Máy Sony đời cũ (a6000, a7 II…) dùng Camera Remote API — chưa hỗ trợ."),
        true,
        {}};
    entry.vocabulary = &Sony::vocabulary();
    entry.makeDriver = [](VendorHost& host) { return std::make_unique<SonyDriver>(host); };
    return entry;
}

}  // namespace velmora
