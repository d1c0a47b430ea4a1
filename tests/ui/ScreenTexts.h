#pragma once

// The texts a screen shows, to check that an English user reads no Vietnamese.

#include <QQuickItem>
#include <QString>

#include <map>

namespace velmora::test {

// Whether a text holds a letter only Vietnamese writes: đ, or a base letter with a breve,
// circumflex, horn or tone mark (ă â ê ô ơ ư, à á ả ã ạ …).
inline bool hasVietnameseLetter(const QString& text) {
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        const char16_t u = c.unicode();
        if (u == u'đ' || u == u'Đ' || (u >= 0x0300 && u <= 0x036f)) return true;
    }
    return false;
}

// The texts on screen: the `text` and `placeholderText` of every visible item and the tooltip
// text an item carries, each with the objectName path that finds it.
inline void collectTexts(QQuickItem* item, const QString& path, std::map<QString, QString>& found) {
    if (!item->isVisible() || item->opacity() == 0) return;
    const QString here = item->objectName().isEmpty() ? path : path + QLatin1Char('/') + item->objectName();
    for (const char* name : {"text", "placeholderText", "toolTipText"}) {
        const QVariant value = item->property(name);
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
            found.emplace(value.toString(), here + QLatin1Char('.') + QLatin1String(name));
    }
    // An attached ToolTip is a child object of its item; reading it this way creates none.
    for (QObject* attached : item->children())
        if (QLatin1String(attached->metaObject()->className()) == QLatin1String("QQuickToolTipAttached"))
            if (const QString tip = attached->property("text").toString(); !tip.isEmpty())
                found.emplace(tip, here + QLatin1String(".ToolTip"));
    for (QQuickItem* child : item->childItems()) collectTexts(child, here, found);
}

}  // namespace velmora::test
