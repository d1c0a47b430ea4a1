/*
 * Turns a menu entry into the map QML reads, and builds the alert asked before a move to the
 * trash.
 */
#include "home/HomeMenus.h"

#include "util/Localized.h"

namespace velmora::ui {

QVariantMap menuEntry(const MenuEntry& entry) {
    // The title key is looked up only when text is empty, so an entry that brings its own text
    // skips translation.
    return {{QStringLiteral("title"), QString::fromStdString(entry.text.empty() ? localized(entry.title) : entry.text)},
            {QStringLiteral("icon"), entry.icon},
            {QStringLiteral("role"), entry.destructive ? QStringLiteral("destructive") : QStringLiteral("normal")},
            {QStringLiteral("enabled"), entry.enabled},
            {QStringLiteral("command"), entry.command},
            {QStringLiteral("id"), entry.id},
            {QStringLiteral("ids"), entry.ids}};
}

// The alert passes its callback a string. This question has no text field, so the wrapper drops
// the string and calls the plain callback it owns.
LibraryAlert trashQuestion(std::string title, std::function<void()> confirmed) {
    return {.title = std::move(title),
            .message = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.")) +
                       " " + localized(QT_TRANSLATE_NOOP("Velmora", "File ảnh gốc trên ổ đĩa vẫn giữ nguyên.")),
            .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
            .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
            .textField = std::nullopt,
            .warning = true,
            .confirmed = [confirmed = std::move(confirmed)](const std::string&) { confirmed(); }};
}

}  // namespace velmora::ui
