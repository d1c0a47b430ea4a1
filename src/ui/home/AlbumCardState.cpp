/*
 * Keeps the figures of one album card in fields that QML reads and recomputes them together in
 * refresh() when the library, the album id or the library's content changes. refresh() announces
 * them with a single changed(), then calls loadCover() if the cover key differs from the last one,
 * so a mere change of counts doesn't reload the picture. The picture arrives through a callback
 * and has its own signal. refresh() needs both a library and a known album id, so the two setters
 * may come in either order.
 */
#include "AlbumCardState.h"

#include "AlbumIds.h"
#include "CoverPicture.h"
#include "LibraryBinding.h"

#include "library/Library.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace velmora::ui {

QString cardDate(double secondsSince2001) {
    // The fraction of a second is cut off, and the day is taken in the local time zone.
    const QDate date = QDateTime::fromSecsSinceEpoch(qint64(Date{secondsSince2001}.unixSeconds())).date();
    return QLocale().toString(date, QStringLiteral("d MMM yyyy"));  // the month abbreviated, no time
}

QObject* AlbumCardState::library() const { return m_library; }

void AlbumCardState::setLibrary(QObject* library) {
    const bool changed = bindLibrary(m_library, library, this,
                                     {&Library::itemsChanged, &Library::albumsChanged,
                                      &Library::missingProjectsChanged, &Library::activeSessionIDChanged},
                                     [this] { refresh(); });
    if (!changed) return;
    // Connected after the early return, because connecting again for an unchanged library would
    // run refresh() twice per edit.
    if (m_library) connect(m_library, &Library::photoEdited, this, &AlbumCardState::refresh);
    Q_EMIT libraryChanged();
    refresh();
}

void AlbumCardState::setAlbumId(const QString& id) {
    if (id == m_albumId) return;
    m_albumId = id;
    Q_EMIT albumIdChanged();
    refresh();
}

void AlbumCardState::refresh() {
    if (!m_library) return;
    const auto id = parseId(m_albumId);
    const Album* album = id ? m_library->album(*id) : nullptr;
    // An id that doesn't parse or names no album leaves the previous values on the card, without a
    // signal.
    if (!album) return;
    const auto photos = m_library->photos(LibrarySource::album(album->id));
    m_name = QString::fromStdString(album->name);
    m_kind = album->kind.isSession() ? QStringLiteral("session")
             : album->kind.isSmart() ? QStringLiteral("smart")
                                     : QStringLiteral("manual");
    m_photoCount = int(photos.size());
    m_editedCount = int(std::ranges::count_if(photos, [](const PhotoRef& p) { return p->isEdited(); }));
    m_exportedCount = int(std::ranges::count_if(photos, [](const PhotoRef& p) { return p->exportedURL().has_value(); }));
    // Photos without a capture date are skipped; if none has one, the album's creation date stands
    // in. Dates of 300, none and 100 give 100.
    std::optional<Date> earliest;
    for (const PhotoRef& photo : photos)
        if (photo->meta && photo->meta->captureDate && (!earliest || *photo->meta->captureDate < *earliest))
            earliest = photo->meta->captureDate;
    m_dateText = cardDate(earliest.value_or(album->created).secondsSince2001);
    m_missing = m_library->missingProjects().contains(album->id);
    m_activeProject = m_library->activeSessionID() == album->id;
    if (m_missing)
        m_tooltip = QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Thư mục của dự án đã bị xóa khỏi ổ đĩa")));
    else if (const std::string* path = album->kind.sessionPath())
        m_tooltip = QString::fromStdString(*path);
    else
        m_tooltip = m_name;
    Q_EMIT changed();
    std::optional<Uuid> coverKey = album->coverID;
    if (!coverKey && !photos.empty()) coverKey = photos.front()->id;
    // The flag covers the first pass: an empty album's key is null, as is the initial m_coverKey,
    // so comparing keys alone would skip it.
    if (!m_coverLoaded || coverKey != m_coverKey) loadCover(coverKey);
}

// Keyed by the chosen cover, else the first photo; the last picture stays while a new one loads.
void AlbumCardState::loadCover(const std::optional<Uuid>& key) {
    m_coverLoaded = true;
    m_coverKey = key;
    const auto id = parseId(m_albumId);
    const Album* album = id ? m_library->album(*id) : nullptr;
    const PhotoRef photo = album ? m_library->cover(*album) : nullptr;
    if (!photo) {
        // Nothing was shown, so there is no change to announce.
        if (m_cover.isNull()) return;
        m_cover = {};
        Q_EMIT coverChanged();
        return;
    }
    const bool edited = photo->isEdited() && ThumbnailStore::shared().hasEdited(photo->id);
    ui::loadCover(this, *photo, edited, [this, key](QImage image) {
        // The key was captured at the request; if another cover has been chosen since, this late
        // image must not replace the newer one.
        if (key != m_coverKey) return;
        m_cover = std::move(image);
        Q_EMIT coverChanged();
    });
}

}  // namespace velmora::ui
