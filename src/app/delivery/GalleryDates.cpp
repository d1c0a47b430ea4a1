/*
 * Reads the service's date texts in two steps, a pattern for the shape and then Qt for the values,
 * and counts the whole days left from the result. The two public readers share one path and differ
 * only in whether the fraction may be missing.
 */
#include "delivery/GalleryDates.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmora::gallery {
namespace {

// Qt's ISO reading also takes texts without seconds or zone, so the shape is checked first.
const QRegularExpression& shape(bool fraction) {
    static const QRegularExpression withFraction(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{1,9}(Z|[+-]\d{2}:\d{2})$)"));
    static const QRegularExpression either(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,9})?(Z|[+-]\d{2}:\d{2})$)"));
    return fraction ? withFraction : either;
}

std::optional<QDateTime> read(std::string_view text, bool fraction) {
    const QString date = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (!shape(fraction).match(date).hasMatch()) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(date, Qt::ISODateWithMs);
    // The pattern takes any digits, so month 13 gets this far and is refused here.
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

}  // namespace

std::optional<QDateTime> serviceDate(std::string_view text) { return read(text, true); }

std::optional<QDateTime> serviceDateWithoutFraction(std::string_view text) { return read(text, false); }

int daysLeft(std::string_view purgeAt, const QDateTime& now) {
    const auto date = serviceDateWithoutFraction(purgeAt);
    if (!date) return 0;
    // secsTo compares moments in UTC, so the two dates may be in different zones.
    const qint64 seconds = now.secsTo(*date);
    // The cap is applied in 64 bits, before the narrowing to int; 172,799 seconds, one short of
    // two days, gives 1.
    return seconds <= 0 ? 0 : int(std::min<qint64>(seconds / 86'400, 1'000'000));
}

}  // namespace velmora::gallery
