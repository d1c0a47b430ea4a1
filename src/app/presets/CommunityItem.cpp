/*
 * Interprets the two texts of an item that cannot be used as they come, its creation time and its
 * author's name, and ties the item types to JSON through their field lists.
 */
#include "presets/CommunityItem.h"

#include "util/JsonFields.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace velmora {

std::optional<Date> CommunityItem::created() const {
    // Qt's ISO reader also takes bare dates and missing zones; only full date-times pass here.
    static const QRegularExpression dateTime(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:?\d{2})$)"));
    const QString text = QString::fromStdString(createdAt);
    if (!dateTime.match(text).hasMatch()) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The pattern checks only the shape, so month 13 gets this far and is refused here.
    if (!parsed.isValid()) return std::nullopt;
    // Milliseconds become seconds with the fraction kept: "1970-01-01T00:00:01.500Z" gives 1500,
    // then 1.5.
    return Date::fromUnix(double(parsed.toMSecsSinceEpoch()) / 1000);
}

std::string CommunityItem::Author::shownName() const {
    // Counts as an address when something precedes the first "@", a dot follows it and there is no
    // space: "@studio.one" and "ann@home" are shown as they are.
    const auto at = name.find('@');
    const bool address = at != std::string::npos && at > 0 && name.find(' ') == std::string::npos &&
                         name.find('.', at) != std::string::npos;
    return address ? std::string() : name;
}

void to_json(json::Json& j, const CommunityItem::Author& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, CommunityItem::Author& r) { json::readFields(j, r); }
void to_json(json::Json& j, const CommunityItem::Compare& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, CommunityItem::Compare& r) { json::readFields(j, r); }

void to_json(json::Json& j, const CommunityItem& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, CommunityItem& r) { json::readFields(j, r); }

}  // namespace velmora
