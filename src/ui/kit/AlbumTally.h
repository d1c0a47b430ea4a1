#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace velmora::ui {

// Sums over the account's cloud albums, for the usage card and the album manager's overview.
struct AlbumTally {
    Q_GADGET
    QML_VALUE_TYPE(albumTally)
    Q_PROPERTY(int albums MEMBER albums)
    Q_PROPERTY(int live MEMBER live)
    Q_PROPERTY(int expiring MEMBER expiring)
    Q_PROPERTY(QString photosText READ photosText)
    Q_PROPERTY(QString heartsText READ heartsText)

public:
    int albums = 0;
    int live = 0;      // of kind live (not edited, not pick)
    int expiring = 0;  // deleted within 7 days, past dates included
    std::int64_t photos = 0;
    std::int64_t hearts = 0;

    static AlbumTally of(const std::vector<gallery::Remote>& albums, const QDateTime& now);
    // Whole days from now to the album's deletion under 7; an unreadable date never counts.
    static bool expiresWithinAWeek(const gallery::Remote& album, const QDateTime& now);

    // With the locale's digit grouping.
    QString photosText() const;
    // "♥ 1.234"
    QString heartsText() const;

    friend bool operator==(const AlbumTally&, const AlbumTally&) = default;
};

}  // namespace velmora::ui
