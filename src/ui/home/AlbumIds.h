#pragma once

#include "util/Uuid.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>

namespace velmora::ui {

// Album and photo ids cross to QML as their upper-case UUID texts.
inline QString idText(const Uuid& id) { return QString::fromStdString(id.string()); }
inline std::optional<Uuid> parseId(const QString& text) { return Uuid::parse(text.toStdString()); }

// Texts that are no UUID are dropped.
inline std::set<Uuid> parseIds(const QStringList& texts) {
    std::set<Uuid> ids;
    for (const QString& text : texts)
        if (const auto id = parseId(text)) ids.insert(*id);
    return ids;
}

template <class Ids>
QStringList idTexts(const Ids& ids) {
    QStringList texts;
    for (const Uuid& id : ids) texts.append(idText(id));
    return texts;
}

}  // namespace velmora::ui
