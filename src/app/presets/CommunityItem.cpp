#include "presets/CommunityItem.h"

#include "presets/RecordJson.h"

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
    if (!parsed.isValid()) return std::nullopt;
    return Date::fromUnix(double(parsed.toMSecsSinceEpoch()) / 1000);
}

void to_json(json::Json& j, const CommunityItem::Author& r) {
    json::write(j, "name", r.name);
    json::write(j, "picture", r.picture);
}
void from_json(const json::Json& j, CommunityItem::Author& r) {
    json::requireObject(j);
    json::require(j, "name", r.name);
    json::require(j, "picture", r.picture);
}

void to_json(json::Json& j, const CommunityItem::Compare& r) {
    json::write(j, "before", r.before);
    json::write(j, "after", r.after);
}
void from_json(const json::Json& j, CommunityItem::Compare& r) {
    json::requireObject(j);
    json::require(j, "before", r.before);
    json::require(j, "after", r.after);
}

void to_json(json::Json& j, const CommunityItem& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, CommunityItem& r) { json::requireFields(j, r); }

}  // namespace velmora
