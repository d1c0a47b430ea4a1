/*
 * Turns the span between two moments into one rounded-down count with a unit, and picks the
 * translated words that go with that unit.
 */
#include "TimeLeft.h"

#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {

TimeLeft TimeLeft::until(const QDateTime& end, const QDateTime& now) {
    constexpr std::int64_t kWeek = 7 * 86400;
    std::int64_t seconds = now.secsTo(end);
    TimeLeft left;
    // An end already passed is clamped to 0 seconds, which falls to the minutes branch below and
    // gives 1 minute, urgent.
    if (seconds < 0) {
        left.urgent = true;
        seconds = 0;
    } else {
        left.urgent = seconds < kWeek;
    }
    // Division drops the remainder: 90000 seconds give 1 day, 7199 give 1 hour, and 59 are raised
    // to 1 minute.
    if (seconds >= 86400) left = {seconds / 86400, Unit::Days, left.urgent};
    else if (seconds >= 3600) left = {seconds / 3600, Unit::Hours, left.urgent};
    else left = {std::max<std::int64_t>(1, seconds / 60), Unit::Minutes, left.urgent};
    return left;
}

QString TimeLeft::label() const {
    switch (unit) {
    case Unit::Days: return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "ngày còn lại")));
    case Unit::Hours: return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "giờ còn lại")));
    case Unit::Minutes: break;
    }
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "phút còn lại")));
}

}  // namespace velmora::ui
