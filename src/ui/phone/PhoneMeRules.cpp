/*
 * Builds the account tab's content from plain values, without keeping state. Row titles and
 * subtitles stay untranslated keys here.
 */
#include "phone/PhoneMeRules.h"

#include <QCoreApplication>

namespace velmora::ui {

// The match is exact and case-sensitive: "Services" gives no page, and MePage::None is never
// returned.
std::optional<MePage> mePageFrom(std::string_view raw) {
    if (raw == "services") return MePage::Services;
    if (raw == "webSignIn") return MePage::WebSignIn;
    if (raw == "studio") return MePage::Studio;
    return std::nullopt;
}

std::vector<MeRow> meNavigationRows(bool hasAccount) {
    std::vector<MeRow> rows;
    if (hasAccount) {
        // QT_TRANSLATE_NOOP only marks the text for extraction and leaves the literal as it is, so
        // the row's pointers stay valid for the whole run.
        rows = {
            {"nimbra", "icloud", QT_TRANSLATE_NOOP("Velmora", "Nimbra"),
             QT_TRANSLATE_NOOP("Velmora", "Ảnh gửi khách xem và chọn trên Nimbra")},
            {"export", "icloud.and.arrow.up", QT_TRANSLATE_NOOP("Velmora", "Xuất & gửi lên"),
             QT_TRANSLATE_NOOP("Velmora", "Đang gửi, gửi cả thư mục lên Nimbra")},
            {"studio", "building.2", QT_TRANSLATE_NOOP("Velmora", "Studio của tôi"),
             QT_TRANSLATE_NOOP("Velmora", "Tên, logo, liên hệ hiện trên trang khách")},
            {"services", "gearshape", QT_TRANSLATE_NOOP("Velmora", "Tài khoản & dịch vụ"),
             QT_TRANSLATE_NOOP("Velmora", "Email, Nimbra, Google Drive, xoá tài khoản")},
        };
    }
    // Added after the account rows, so it closes the card either way: fifth of five with an
    // account, otherwise the only row.
    rows.push_back({"library", "photo.on.rectangle", QT_TRANSLATE_NOOP("Velmora", "Thư viện ảnh"),
                    QT_TRANSLATE_NOOP("Velmora", "Mọi buổi chụp và ảnh"), true});
    return rows;
}

QString meVersionLine(const QString& version, const QString& build) {
    const QString shown = build.isEmpty() ? version : version + QStringLiteral(" (") + build + u')';
    return QStringLiteral("Velmora Photo ") + shown;
}

}  // namespace velmora::ui
