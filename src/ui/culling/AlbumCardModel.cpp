#include "culling/AlbumCardModel.h"

#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QLocale>

namespace velmora::ui {

Library* AlbumCardModel::library() const { return m_library; }

void AlbumCardModel::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged,
                                  &PhotoCatalog::activeSessionIDChanged}},
                     [this] { reload(); }))
        return;
    Q_EMIT libraryChanged();
    reload();
}

void AlbumCardModel::setProjects(bool projects) {
    if (projects == m_projects) return;
    m_projects = projects;
    Q_EMIT libraryChanged();
    reload();
}

void AlbumCardModel::reload() {
    const int before = count();
    beginResetModel();
    m_albums.clear();
    if (m_library) {
        if (m_projects) {
            for (const Album& album : m_library->browsing()->sessions()) m_albums.push_back(album.id);
        } else {
            for (const Album& album : m_library->catalog().albums())
                if (!album.kind.isSession()) m_albums.push_back(album.id);
        }
    }
    endResetModel();
    if (before != count()) Q_EMIT countChanged();
}

void AlbumCardModel::browse(const QString& albumId) {
    const auto id = Uuid::parse(albumId.toStdString());
    if (m_library && id && m_library->catalog().album(*id)) m_library->browsing()->setSource(LibrarySource::album(*id));
}

int AlbumCardModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

namespace {

QString symbolOf(const Album& album) {
    if (album.kind.isSession()) return QStringLiteral("camera.on.rectangle");
    if (album.kind.isSmart()) return QStringLiteral("gearshape.2");
    return QStringLiteral("rectangle.stack");
}

}  // namespace

QVariant AlbumCardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || !m_library) return {};
    const Album* album = m_library->catalog().album(m_albums[std::size_t(index.row())]);
    if (!album) return {};
    switch (Role(role)) {
    case AlbumIdRole: return QString::fromStdString(album->id.string());
    case NameRole: return QString::fromStdString(album->name);
    case SymbolRole: return symbolOf(*album);
    case CountsRole: {
        const auto photos = m_library->browsing()->photos(LibrarySource::album(album->id));
        const auto edited =
            std::count_if(photos.begin(), photos.end(), [](const PhotoRef& p) { return p->isEdited(); });
        const QDate created = QDateTime::fromMSecsSinceEpoch(qint64(album->created.unixSeconds() * 1000)).date();
        return QString::fromStdString(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh · %lld đã chỉnh · %@"), photos.size(),
                           {std::to_string(edited), QLocale().toString(created, QLocale::ShortFormat).toStdString()}));
    }
    case ActiveRole: return m_library->catalog().activeSessionID() == album->id;
    case CoverIdRole: {
        const PhotoRef cover = m_library->projects()->cover(*album);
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

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_AlbumCardModel.cpp"
