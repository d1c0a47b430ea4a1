/*
 * Mirrors the waiting conflicts of one album as list rows. A signal from the uploads or a change
 * of album runs refresh(), which copies the rows and resets the model only if they differ.
 */
#include "nimbra/AlbumConflictRows.h"

#include "library/CloudAlbumUploads.h"
#include "library/Uploads.h"
#include "util/Localized.h"

namespace velmora::ui {

AlbumConflictRows::AlbumConflictRows(Uploads& uploads, QObject* parent)
    : QAbstractListModel(parent), m_uploads(uploads) {
    connect(&uploads, &Uploads::cloudConflictsChanged, this, &AlbumConflictRows::refresh);
}

void AlbumConflictRows::setAlbum(std::string album, bool full) {
    // Stored before the early return, so a changed setting reaches keepOld() even when the album
    // stays the same. The rows do not depend on it.
    m_full = full;
    if (album == m_album) return;
    m_album = std::move(album);
    refresh();
}

// The list is flat: a valid parent is a row, and rows have no children.
int AlbumConflictRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant AlbumConflictRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const CloudFile& pick = m_rows[std::size_t(index.row())].pick;
    switch (role) {
    case FileRole: return QUrl::fromLocalFile(QString::fromStdString(pick.file.string()));
    case NameRole: return QString::fromStdString(pick.name);
    default: return {};
    }
}

QHash<int, QByteArray> AlbumConflictRows::roleNames() const { return {{FileRole, "file"}, {NameRole, "name"}}; }

QString AlbumConflictRows::bannerText() const {
    return QString::fromStdString(localizedCount(
        QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh cùng tên nhưng khác ảnh trong album — chưa tải lên"), count()));
}

void AlbumConflictRows::keepOld() {
    if (m_album.empty() || m_rows.empty()) return;
    // The rows are not touched here; they go when the uploads signal the change and refresh()
    // runs.
    m_uploads.cloudUploads().resolve(m_album, m_full, {});
}

void AlbumConflictRows::refresh() {
    std::vector<CloudConflict> rows;
    // An empty album id leaves the new rows empty, which clears the list.
    if (!m_album.empty()) {
        const auto& all = m_uploads.cloudUploads().conflicts().conflicts();
        if (const auto found = all.find(m_album); found != all.end()) rows = found->second;
    }
    // A reset makes views rebuild their tiles, so equal rows stop here.
    if (rows == m_rows) return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

}  // namespace velmora::ui
