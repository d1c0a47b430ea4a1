/*
 * Filters the fixed day choices against an account's time limit and words each one for display.
 */
#include "delivery/AlbumKeep.h"

#include "util/Localized.h"

namespace velmora::albumKeep {

namespace {
constexpr double kDay = 86400;
constexpr double kMargin = 43200;  // an album must end half a day before the account's limit
}  // namespace

Fit choices(std::optional<Date> limit, Date now) {
    Fit result;
    if (!limit) {
        result.fit.assign(kChoices.begin(), kChoices.end());
        return result;
    }
    // Strictly less: a limit exactly 7.5 days away drops 7 and leaves 1, 2 and 3; as choices were
    // cut, longest becomes 90.
    for (const int days : kChoices)
        if (now.secondsSince2001 + days * kDay < limit->secondsSince2001 - kMargin) result.fit.push_back(days);
    if (result.fit.size() < kChoices.size()) result.longest = kChoices.back();
    return result;
}

std::string label(int days) {
    if (days == 1) return localized(QT_TRANSLATE_NOOP("Velmora", "1 ngày"));
    return localized(QT_TRANSLATE_NOOP("Velmora", "%lld ngày"), {std::to_string(days)});
}

}  // namespace velmora::albumKeep
