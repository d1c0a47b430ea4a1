/*
 * Lists albums by id and looks each one up in the catalog again whenever a card asks for its data.
 * The setters and three catalog signals all lead to `reload`, which rebuilds the ids; `data` then
 * reads the name, counts and cover from the parts as they are at that moment. Without all three
 * parts the list is empty.
 */
#include "culling/AlbumCardModel.h"

#include "util/Localized.h"

#include <QDateTime>
#include <QLocale>

namespace velmora::ui {

void AlbumCardModel::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged, &PhotoCatalog::activeSessionIDChanged},
                     this, &AlbumCardModel::reload);
    Q_EMIT partsChanged();
    reload();
}

void AlbumCardModel::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    Q_EMIT partsChanged();
    reload();
}

void AlbumCardModel::setProjects(Projects* projects) {
    if (!m_projects.hold(projects)) return;
    Q_EMIT partsChanged();
    reload();
}

void AlbumCardModel::setProjectGroup(bool projectGroup) {
    if (projectGroup == m_projectGroup) return;
    m_projectGroup = projectGroup;
    Q_EMIT partsChanged();
    reload();
}

bool AlbumCardModel::ready() const { return m_catalog && m_browsing && m_projects; }

// Resets the whole model even when the ids come out the same, because a signal may mean a new
// name, photo count or active session, and the reset makes the views read every role again.
void AlbumCardModel::reload() {
    // Taken before the rows are cleared, so that `countChanged` goes out only for a real
    // difference, and only after the reset has ended.
    const int before = count();
    beginResetModel();
    m_albums.clear();
    if (ready()) {
        if (m_projectGroup) {
            for (const Album& album : m_browsing->sessions()) m_albums.push_back(album.id);
        } else {
            for (const Album& album : m_catalog->albums())
                if (!album.kind.isSession()) m_albums.push_back(album.id);
        }
    }
    endResetModel();
    if (before != count()) Q_EMIT countChanged();
}

// Text that is no valid id, or an id the catalog does not hold, leaves the browsed source as it
// was.
void AlbumCardModel::browse(const QString& albumId) {
    const auto id = Uuid::parse(albumId.toStdString());
    if (ready() && id && m_catalog->album(*id)) m_browsing->setSource(LibrarySource::album(*id));
}

// A flat list: a valid parent is a card, and cards have no rows beneath them.
int AlbumCardModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

namespace {

QString symbolOf(const Album& album) {
    if (album.kind.isSession()) return QStringLiteral("camera.on.rectangle");
    if (album.kind.isSmart()) return QStringLiteral("gearshape.2");
    return QStringLiteral("rectangle.stack");
}

}  // namespace

QVariant AlbumCardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || !ready()) return {};
    const Album* album = m_catalog->album(m_albums[std::size_t(index.row())]);
    // An id can outlive its album until the next `reload`; such a row gives empty values.
    if (!album) return {};
    switch (Role(role)) {
    case AlbumIdRole: return QString::fromStdString(album->id.string());
    case NameRole: return QString::fromStdString(album->name);
    case SymbolRole: return symbolOf(*album);
    case CountsRole: {
        const auto photos = m_browsing->photos(LibrarySource::album(album->id));
        // Counted afresh on each request; the model keeps no copy of the numbers.
        const auto edited =
            std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->isEdited(); });
        // Seconds to the milliseconds Qt expects: 86400 s becomes 86400000 ms. The date is the one
        // in local time.
        const QDate created = QDateTime::fromMSecsSinceEpoch(qint64(album->created.unixSeconds() * 1000)).date();
        // The extra values stand in the order of their places in the text, the edited count first
        // and then the date, so 12 photos with 3 edited read "12 ảnh · 3 đã chỉnh · " and the
        // date.
        return QString::fromStdString(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh · %lld đã chỉnh · %@"), photos.size(),
                           {std::to_string(edited), QLocale().toString(created, QLocale::ShortFormat).toStdString()}));
    }
    case ActiveRole: return m_catalog->activeSessionID() == album->id;
    case CoverIdRole: {
        const PhotoRef cover = m_projects->cover(*album);
        return cover ? QString::fromStdString(cover->id.string()) : QString();
    }
    }
    return {};
}

QHash<int, QByteArray> AlbumCardModel::roleNames() const {
    return {{AlbumIdRole, "albumId"}, {NameRole, "name"},     {SymbolRole, "symbol"},
            {CountsRole, "counts"},   {ActiveRole, "active"}, {CoverIdRole, "coverId"}};
}

}  // namespace velmora::ui
