#include "account/QuickStartPages.h"

#include "account/Texts.h"

#include <QVariantMap>

namespace velmora::ui {
namespace {

QVariantMap pair(const char* icon, const char* key, const QString& text) {
    return {{QStringLiteral("icon"), QString::fromLatin1(icon)}, {QString::fromLatin1(key), text}};
}

QVariantMap row(const char* icon, const QString& text) { return pair(icon, "text", text); }
QVariantMap step(const char* icon, const QString& label) { return pair(icon, "label", label); }

QVariantMap page(const char* icon, const QString& title, const QString& text, QVariantList rows, QVariantList flow) {
    return {{QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("title"), title},
            {QStringLiteral("text"), text},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("flow"), flow}};
}

}  // namespace

QuickStartPages::QuickStartPages(QObject* parent) : QObject(parent) {}

QString QuickStartPages::deviceWord() { return text(QT_TRANSLATE_NOOP("Velmora", "máy tính")); }

QString QuickStartPages::cableHint() {
    return text(QT_TRANSLATE_NOOP("Velmora", "Cắm dây USB-C từ máy ảnh vào %1 rồi bật máy.")).arg(deviceWord());
}

QVariantList QuickStartPages::pages() {
    return {
        page("bolt.fill", text(QT_TRANSLATE_NOOP("Velmora", "Chụp là xong, cả trăm tấm cũng xong.")),
             text(QT_TRANSLATE_NOOP("Velmora",
                                    "Cắm máy ảnh vào %1, bắt đầu phiên chụp. Mỗi tấm chụp xong tự về app, tự chỉnh "
                                    "theo preset, tự xuất "
                                    "và tự lưu lên Google Drive; bật Giao ảnh live để khách quét QR là có ảnh."))
                 .arg(deviceWord()),
             {},
             {step("camera.fill", text(QT_TRANSLATE_NOOP("Velmora", "Chụp"))),
              step("wand.and.stars", text(QT_TRANSLATE_NOOP("Velmora", "Tự chỉnh"))),
              step("icloud.and.arrow.up.fill", text(QT_TRANSLATE_NOOP("Velmora", "Tự tải lên")))}),
        page("cable.connector", text(QT_TRANSLATE_NOOP("Velmora", "Cần gì để kết nối")),
             text(QT_TRANSLATE_NOOP("Velmora",
                                    "Máy ảnh nối thẳng với %1 bằng dây USB — không cần Wi-Fi, không cần app của hãng."))
                 .arg(deviceWord()),
             {row("cable.connector", cableHint()),
              row("list.bullet.rectangle",
                  text(QT_TRANSLATE_NOOP(
                      "Velmora",
                      "Lumix: Chế độ USB = PC(Tether) · Sony: Kết nối USB = PC Remote · Fujifilm: Chụp tether USB tự "
                      "động · OM System: chế độ USB Tether."))),
              row("wifi.slash",
                  text(QT_TRANSLATE_NOOP("Velmora",
                                         "Máy Canon, Nikon: tắt Wi-Fi/Bluetooth trên máy nếu không kết nối được.")))},
             {}),
        page(
            "wand.and.stars", text(QT_TRANSLATE_NOOP("Velmora", "Chọn preset, bật tự tải lên")),
            text(QT_TRANSLATE_NOOP("Velmora", "Hai bước ở trang chính quyết định mỗi tấm chụp xong sẽ ra sao.")),
            {row("1.circle", text(QT_TRANSLATE_NOOP(
                                 "Velmora", "Tự chỉnh: chọn preset áp cho mọi tấm, hoặc đồng bộ với ảnh chụp trước."))),
             row("2.circle",
                 text(QT_TRANSLATE_NOOP(
                     "Velmora",
                     "Tự xuất & tải lên: bật cả hai, kết nối Google một lần — app chỉ xin quyền thêm ảnh vào album."))),
             row("slider.horizontal.3",
                 text(QT_TRANSLATE_NOOP(
                     "Velmora", "Muốn sửa tay thêm: mở ảnh trong Chỉnh sửa; preset riêng lưu lại dùng cho lần sau.")))},
            {}),
        page("record.circle", text(QT_TRANSLATE_NOOP("Velmora", "Bắt đầu phiên chụp")),
             text(QT_TRANSLATE_NOOP("Velmora",
                                    "Bấm Dự án mới rồi Phiên chụp ảnh: phiên mới mang tên bạn gõ, hoặc "
                                    "tên theo ngày giờ; ảnh chụp vào thẳng đó.")),
             {row("photo.on.rectangle",
                  text(QT_TRANSLATE_NOOP("Velmora",
                                         "Ảnh về hiện ngay trong Thư viện của phiên; phiên cũ mở lại ở trang chính."))),
              row("photo.on.rectangle.angled",
                  text(QT_TRANSLATE_NOOP("Velmora",
                                         "Ảnh chụp sẵn (thẻ nhớ, thư mục trên máy): tạo dự án rồi nhập ảnh vào."))),
              row("questionmark.circle",
                  text(QT_TRANSLATE_NOOP("Velmora", "Xem lại hướng dẫn này bất cứ lúc nào trong menu Hướng dẫn.")))},
             {}),
    };
}

}  // namespace velmora::ui
