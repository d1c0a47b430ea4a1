/*
 * Adds up counts over a list of albums in one pass and formats the large totals as text for
 * display. The current time is passed in, so the result depends only on the arguments.
 */
#include "AlbumTally.h"

#include "AlbumKinds.h"
#include "delivery/GalleryDates.h"

#include <QLocale>

namespace velmora::ui {

AlbumTally AlbumTally::of(const std::vector<gallery::Remote>& albums, const QDateTime& now) {
    AlbumTally tally;
    tally.albums = int(albums.size());
    for (const gallery::Remote& album : albums) {
        tally.photos += album.count;
        tally.hearts += album.hearts;
        if (AlbumKinds::of(album) == AlbumKinds::Kind::Live) ++tally.live;
        // Independent of the kind, so a live album near its end counts in both live and expiring.
        if (expiresWithinAWeek(album, now)) ++tally.expiring;
    }
    return tally;
}

bool AlbumTally::expiresWithinAWeek(const gallery::Remote& album, const QDateTime& now) {
    const auto expires = gallery::serviceDate(album.expiresAt);
    if (!expires) return false;
    // Whole days, cut toward zero as a calendar's day difference is: 6 days 23 hours is 6.
    const qint64 days = now.secsTo(*expires) / 86400;
    // Exactly 7 days gives 7 and is left out; a date already past gives zero or less and counts.
    return days < 7;
}

QString AlbumTally::photosText() const { return QLocale().toString(qlonglong(photos)); }

QString AlbumTally::heartsText() const { return QStringLiteral("♥ ") + QLocale().toString(qlonglong(hearts)); }

}  // namespace velmora::ui
