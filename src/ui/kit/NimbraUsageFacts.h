#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

namespace velmora::ui {

// The account's Nimbra quota as its views draw it: a photo bar, a full-size bar when the account
// has such a quota, and the line that says the photo quota is full. None: not loaded yet.
struct NimbraUsageFacts {
    Q_GADGET
    QML_VALUE_TYPE(nimbraUsage)
    Q_PROPERTY(bool known READ known)
    Q_PROPERTY(double photoValue READ photoValue)
    Q_PROPERTY(bool photoWarning READ photoWarning)
    Q_PROPERTY(QString photoCaption READ photoCaption)
    Q_PROPERTY(bool hasFullBar READ hasFullBar)
    Q_PROPERTY(double fullValue READ fullValue)
    Q_PROPERTY(bool fullWarning READ fullWarning)
    Q_PROPERTY(QString fullCaption READ fullCaption)
    Q_PROPERTY(QString fullLine READ fullLine)

public:
    static constexpr double kWarnAt = 0.7;

    std::optional<NimbraUsage> usage;

    bool known() const { return usage.has_value(); }
    // used / max, 0 without a quota.
    double photoFraction() const;
    double photoValue() const { return barValue(photoFraction()); }
    bool photoWarning() const { return warns(photoFraction()); }
    QString photoCaption() const;
    bool hasFullBar() const { return usage && usage->fullMax.value_or(0) > 0; }
    double fullFraction() const;
    double fullValue() const { return barValue(fullFraction()); }
    bool fullWarning() const { return warns(fullFraction()); }
    QString fullCaption() const;
    // Translated; empty until the photo quota is used up.
    QString fullLine() const;

    // A bar shows 0 to 1; a fraction that is not a number shows as 0.
    static double barValue(double fraction);
    static bool warns(double fraction) { return fraction >= kWarnAt; }

    friend bool operator==(const NimbraUsageFacts&, const NimbraUsageFacts&) = default;
};

}  // namespace velmora::ui
