/*
 * Builds the fixed list of shortcut groups that the constructor hands to m_groups. Each group is a
 * map of a title and its rows, and each row a map of key text and description. Key text is either
 * named by KeyNames or written out literally. The list is for display: no key is bound here, so
 * changing a row changes what the user reads and not what a key does.
 */
#include "kit/ShortcutGroups.h"

#include "kit/KeyNames.h"

#include <QStringList>
#include <QVariantMap>

#include <initializer_list>

namespace velmora::ui {
namespace {

// Several shortcuts of one row, in Qt's portable form, named for display.
QString named(std::initializer_list<const char*> shortcuts) {
    // The names keep the order given, because descriptions list their parts in the same order:
    // Ctrl+Z and Ctrl+Shift+Z become two names around one " / ", matching "Hoàn tác / làm lại". A
    // single shortcut gets no separator.
    QStringList names;
    for (const char* shortcut : shortcuts) names.append(KeyNames::shortcut(QString::fromLatin1(shortcut)));
    return names.join(QStringLiteral(" / "));
}

// The map's keys must match the names m_groups is set up with in the header. The description is
// decoded as UTF-8 because it holds Vietnamese text; read as Latin-1 it would be garbled and no
// longer match its translation key.
QVariantMap row(const QString& keys, const char* description) {
    return {{QStringLiteral("keys"), keys}, {QStringLiteral("description"), QString::fromUtf8(description)}};
}

// The rows go under "rows", the source name that m_groups pairs with its "shortcuts" role, so the
// two must be renamed together.
QVariantMap group(const char* title, const QVariantList& rows) {
    return {{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("rows"), rows}};
}

}  // namespace

ShortcutGroups::ShortcutGroups(QObject* parent) : QObject(parent) { m_groups.setSections(standard()); }

// QT_TRANSLATE_NOOP only marks a string for extraction and yields it unchanged, so the list holds
// source text whatever the language, and translating is left to whoever shows it.
QVariantList ShortcutGroups::standard() {
    // For key text that skips KeyNames. It is decoded as UTF-8 because ranges such as "1–5"
    // contain an en dash.
    const auto plain = [](const char* keys) { return QString::fromUtf8(keys); };
    return {
        group(QT_TRANSLATE_NOOP("Velmora", "Di chuyển"),
              {row(plain("G"), QT_TRANSLATE_NOOP("Velmora", "Trang ảnh của dự án")),
               row(plain("E"), QT_TRANSLATE_NOOP("Velmora", "Chỉnh sửa ảnh đang chọn")),
               row(KeyNames::key(QStringLiteral("Left")) + QLatin1Char(' ') + KeyNames::key(QStringLiteral("Right")),
                   QT_TRANSLATE_NOOP("Velmora", "Ảnh trước / ảnh sau")),
               row(named({"Ctrl+Shift+0"}), QT_TRANSLATE_NOOP("Velmora", "Danh sách dự án")),
               row(named({"Ctrl+N"}), QT_TRANSLATE_NOOP("Velmora", "Dự án mới")),
               row(named({"Ctrl+I"}), QT_TRANSLATE_NOOP("Velmora", "Nhập ảnh"))}),
        group(QT_TRANSLATE_NOOP("Velmora", "Chọn lọc"),
              {row(plain("P / X / U"), QT_TRANSLATE_NOOP("Velmora", "Chọn / loại / bỏ cờ")),
               row(plain("1–5"), QT_TRANSLATE_NOOP("Velmora", "Số sao (0 bỏ sao)")),
               row(plain("6–9"), QT_TRANSLATE_NOOP("Velmora", "Nhãn màu")),
               row(named({"Ctrl+Alt+A"}), QT_TRANSLATE_NOOP("Velmora", "Chọn tất cả ảnh"))}),
        group(
            QT_TRANSLATE_NOOP("Velmora", "Chỉnh sửa"),
            {row(KeyNames::key(QStringLiteral("Space")), QT_TRANSLATE_NOOP("Velmora", "Giữ để xem ảnh gốc")),
             row(named({"Ctrl+Z", "Ctrl+Shift+Z"}), QT_TRANSLATE_NOOP("Velmora", "Hoàn tác / làm lại")),
             row(named({"Ctrl+C", "Ctrl+V"}), QT_TRANSLATE_NOOP("Velmora", "Sao chép / dán chỉnh sửa")),
             row(named({"Ctrl+Shift+S"}), QT_TRANSLATE_NOOP("Velmora", "Đồng bộ sang ảnh đã chọn")),
             row(named({"Ctrl+Alt+R"}), QT_TRANSLATE_NOOP("Velmora", "Đặt lại ảnh này")),
             row(plain("J"), QT_TRANSLATE_NOOP("Velmora", "Cảnh báo cháy sáng")),
             row(named({"Ctrl+0", "Ctrl+=", "Ctrl+-"}), QT_TRANSLATE_NOOP("Velmora", "Vừa khung / phóng to / thu nhỏ")),
             row(named({"Alt+1", "Alt+2", "Alt+3"}),
                 QT_TRANSLATE_NOOP("Velmora", "So sánh: tắt / kéo trượt / cạnh nhau"))}),
        group(QT_TRANSLATE_NOOP("Velmora", "Xuất & chụp"),
              {row(named({"Ctrl+E"}), QT_TRANSLATE_NOOP("Velmora", "Xuất ảnh")),
               row(named({"Ctrl+Return"}), QT_TRANSLATE_NOOP("Velmora", "Chụp (máy ảnh có dây)")),
               row(named({"Ctrl+Shift+T"}), QT_TRANSLATE_NOOP("Velmora", "Bảng chụp có dây"))}),
    };
}

}  // namespace velmora::ui
