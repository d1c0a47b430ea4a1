/*
 * Turns the optional usage record into fractions, captions and the quota-full line. Missing usage
 * or a missing quota gives zero or empty text, and the bars take their values through a clamp
 * while the warnings use the raw fraction.
 */
#include "NimbraUsageFacts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

double NimbraUsageFacts::photoFraction() const {
    if (!usage || usage->max <= 0) return 0;
    return double(usage->used) / double(usage->max);
}

QString NimbraUsageFacts::photoCaption() const {
    if (!usage) return {};
    const QLocale locale;
    // Without a quota only the number of photos is shown, since there is no maximum to set it
    // against.
    if (usage->max > 0)
        return QCoreApplication::translate("Velmora", "%1 / %2 ảnh")
            .arg(locale.toString(qlonglong(usage->used)), locale.toString(qlonglong(usage->max)));
    return QCoreApplication::translate("Velmora", "%1 ảnh").arg(locale.toString(qlonglong(usage->used)));
}

double NimbraUsageFacts::fullFraction() const {
    if (!hasFullBar()) return 0;
    // hasFullBar() has already established that usage and a positive fullMax exist, so the
    // dereference and the division hold; unknown fullBytes count as 0.
    return double(usage->fullBytes.value_or(0)) / double(*usage->fullMax);
}

QString NimbraUsageFacts::fullCaption() const {
    if (!hasFullBar()) return {};
    const QLocale locale;
    // SI format counts in thousands with one decimal: 1,500,000 bytes read as 1.5 MB.
    return QCoreApplication::translate("Velmora", "Full size %1 / %2")
        .arg(locale.formattedDataSize(usage->fullBytes.value_or(0), 1, QLocale::DataSizeSIFormat),
             locale.formattedDataSize(*usage->fullMax, 1, QLocale::DataSizeSIFormat));
}

QString NimbraUsageFacts::fullLine() const {
    if (!usage || usage->max <= 0 || usage->used < usage->max) return {};
    return QCoreApplication::translate("Velmora", "Đã đầy: phiên đang chụp vẫn tải lên, nhưng chưa mở được phiên mới.");
}

double NimbraUsageFacts::barValue(double fraction) {
    // Clamp would pass NaN through, because its comparisons with NaN are false.
    if (std::isnan(fraction)) return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

}  // namespace velmora::ui
