#include "camera/WiFiLink.h"

#include "util/Localized.h"

namespace velmora {

std::string title(WiFiBrand brand) {
    switch (brand) {
    case WiFiBrand::lumix: return "LUMIX";
    case WiFiBrand::canon: return "Canon";
    case WiFiBrand::nikon: return "Nikon";
    case WiFiBrand::fujifilm: return "Fujifilm";
    case WiFiBrand::sony: return "Sony";
    }
    return {};
}

std::string help(WiFiBrand brand) {
    switch (brand) {
    case WiFiBrand::lumix:
        return localized(QT_TRANSLATE_NOOP("Velmora", "LUMIX S5II: MENU › [Setup] › [IN/OUT] › [Wi-Fi] › [Wi-Fi Function] › [New Connection] › [Remote Shooting & View], bấm DISP. › [Direct]: nối điện thoại / máy tính vào Wi-Fi của máy ảnh, địa chỉ 192.168.54.1. Hoặc [Via Network]: máy ảnh và thiết bị cùng một Wi-Fi, nhập IP của máy ảnh. Lần đầu bấm cho phép trên máy ảnh."));
    case WiFiBrand::canon:
        return localized(QT_TRANSLATE_NOOP("Velmora", "Canon EOS: MENU › Mạng › Wi-Fi/Bluetooth › Điều khiển từ xa (EOS Utility), kết nối máy ảnh vào cùng Wi-Fi với thiết bị này (hoặc dùng Wi-Fi của máy ảnh), xem IP trong thông tin kết nối rồi nhập vào đây. Lần đầu máy ảnh hỏi ghép nối: chọn OK. Tắt kết nối Wi-Fi khác của máy (Camera Connect)."));
    case WiFiBrand::nikon:
        return localized(QT_TRANSLATE_NOOP("Velmora", "Nikon Z: MENU › Mạng › Kết nối với máy tính (Wi-Fi), chọn chế độ điểm truy cập hoặc cùng mạng, xem IP của máy ảnh. Nhiều đời máy chỉ nhận máy tính đã ghép nối: lần đầu bấm cho phép trên máy ảnh. Tắt SnapBridge trong lúc dùng."));
    case WiFiBrand::fujifilm:
        return localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm: Cài đặt › Kết nối › Chế độ kết nối PC = Chụp tether không dây (cố định), chọn mạng Wi-Fi cho máy ảnh, xem IP rồi nhập vào đây. Giao thức Wi-Fi của Fujifilm chưa được kiểm tra trên mọi đời máy."));
    case WiFiBrand::sony:
        return localized(QT_TRANSLATE_NOOP("Velmora", "Sony (a7 IV, a7R V, a1, ZV-E1… đời mới): MENU › Mạng › Chức năng PC Remote › PC Remote = Bật, Phương thức kết nối = Wi-Fi Direct (hoặc Wi-Fi Access Point), tắt Xác thực truy cập nếu máy có. Wi-Fi \"Kết nối điện thoại\" / Creators' App (màn hình \"Awaiting connection\") dùng giao thức riêng của Sony — chưa hỗ trợ; máy không có PC Remote qua Wi-Fi (FX3…) thì dùng cáp USB: MENU › Cài đặt › USB › Chế độ kết nối USB = PC Remote. Máy Sony đời cũ (a6000, a7 II…) dùng Camera Remote API — chưa hỗ trợ."));
    }
    return {};
}

}  // namespace velmora
