#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace velmora::ui {

// How long an album has until the service deletes it: whole days, else hours, else minutes (at
// least one), and urgent under seven days or once the end has passed.
struct TimeLeft {
    enum class Unit { Days, Hours, Minutes };
    std::int64_t count = 0;
    Unit unit = Unit::Minutes;
    bool urgent = false;

    static TimeLeft until(const QDateTime& end, const QDateTime& now);
    // "ngày còn lại", "giờ còn lại" or "phút còn lại", translated.
    QString label() const;
    friend bool operator==(const TimeLeft&, const TimeLeft&) = default;
};

}  // namespace velmora::ui
