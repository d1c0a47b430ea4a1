/*
 * Keeps the user's choices for an album's clashes as a set of file paths, m_useNew, and copies
 * them into the list rows the view shows. refresh() rebuilds those rows from the uploads' current
 * clashes and drops choices that no longer have one. The choice methods change the set first, then
 * bring the rows in line, then signal. confirm() empties the rows and hands the set to a coroutine
 * that can outlive this object.
 */
#include "nimbra/ConflictCompareState.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "library/CloudAlbumUploads.h"
#include "library/Uploads.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {

// The list is flat: a valid parent is one of its rows, which has no children.
int ConflictRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant ConflictRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case PathRole: return row.path;
    case NameRole: return row.name;
    case OldThumbRole: return row.oldThumb;
    case PickRole: return row.pick;
    case UseNewRole: return row.useNew;
    default: return {};
    }
}

QHash<int, QByteArray> ConflictRows::roleNames() const {
    return {
        {PathRole, "path"}, {NameRole, "name"}, {OldThumbRole, "oldThumb"}, {PickRole, "pick"}, {UseNewRole, "useNew"}};
}

void ConflictRows::show(std::vector<Row> rows) {
    // refresh() also runs when nothing shown has changed; skipping the reset then lets a view keep
    // its items and scroll position.
    if (rows == m_rows) return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// Signals just the rows whose choice differs. With b chosen among a, b and c, passing {b, c}
// reports row 2 alone.
void ConflictRows::choose(const std::set<QString>& useNew) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const bool chosen = useNew.contains(m_rows[i].path);
        if (chosen == m_rows[i].useNew) continue;
        m_rows[i].useNew = chosen;
        Q_EMIT dataChanged(index(int(i)), index(int(i)), {UseNewRole});
    }
}

ConflictCompareState::ConflictCompareState(QObject* parent) : QObject(parent) {}

// The shared selection serves until one is set, and again if the one set is destroyed, since the
// QPointer then reads null.
ClientSelection& ConflictCompareState::selection() const {
    return m_selection ? *m_selection : ClientSelection::shared();
}

void ConflictCompareState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    if (uploads) {
        m_uploads.follow({&Uploads::cloudConflictsChanged}, this, &ConflictCompareState::refresh);
        // The queue affects only the pending count, which is read afresh on each call, so this
        // goes straight to changed() without rebuilding the rows.
        m_uploads.keep(connect(&uploads->liveShare(), &LiveShare::queueChanged, this, &ConflictCompareState::changed));
    }
    Q_EMIT uploadsChanged();
    // Needed for null uploads too: items() is then empty, so rows on show are removed and the
    // sheet is asked to close.
    refresh();
}

void ConflictCompareState::begin(gallery::Remote album, std::vector<gallery::AlbumPhoto> photos) {
    m_album = std::move(album);
    m_photos = std::move(photos);
    // Choices are bare paths with no album attached, so those made for the previous album must not
    // carry over.
    m_useNew.clear();
    refresh();
}

bool ConflictCompareState::beginFor(const QString& albumId) {
    for (const auto& album : selection().galleries())
        if (album.id == albumId.toStdString()) {
            // Without photos no clash finds its old picture, so each oldThumb stays an empty URL.
            begin(album, {});
            return true;
        }
    return false;
}

std::vector<CloudConflict> ConflictCompareState::items() const {
    if (!m_uploads || m_album.id.empty()) return {};
    const auto& all = m_uploads->cloudUploads().conflicts().conflicts();
    const auto found = all.find(m_album.id);
    return found == all.end() ? std::vector<CloudConflict>{} : found->second;
}

void ConflictCompareState::refresh() {
    // Read before show() replaces the rows; the closing test at the end needs the earlier state.
    const bool had = !m_rows.rows().empty();
    std::vector<ConflictRows::Row> rows;
    std::set<QString> paths;
    for (const CloudConflict& conflict : items()) {
        ConflictRows::Row row;
        row.path = QString::fromStdString(conflict.pick.file.string());
        row.name = QString::fromStdString(conflict.pick.name);
        row.pick = QUrl::fromLocalFile(row.path);
        const auto old =
            std::find_if(m_photos.begin(), m_photos.end(), [&](const auto& p) { return p.i == conflict.old.i; });
        if (old != m_photos.end()) row.oldThumb = selection().thumbURL(m_album.id, *old).value_or(QUrl());
        row.useNew = m_useNew.contains(row.path);
        paths.insert(row.path);
        rows.push_back(std::move(row));
    }
    // A choice whose clash has gone would still be counted in the button text and sent by
    // confirm(). With a and b chosen and only b still clashing, chosenCount() falls from 2 to 1.
    std::erase_if(m_useNew, [&](const QString& path) { return !paths.contains(path); });
    m_rows.show(std::move(rows));
    Q_EMIT changed();
    // Only the step from some rows to none closes the sheet; starting from empty rows on an album
    // without clashes does not.
    if (had && m_rows.rows().empty()) Q_EMIT closeRequested();
}

QString ConflictCompareState::confirmText() const {
    if (m_useNew.empty()) return QCoreApplication::translate("Velmora", "Giữ ảnh cũ");
    return QCoreApplication::translate("Velmora", "Thay %1 ảnh").arg(m_useNew.size());
}

// Comparing sizes is enough as long as every choice belongs to a row and each row has its own
// path: 3 choices for 3 rows give true, 2 give false.
bool ConflictCompareState::replaceAllProminent() const {
    return !m_rows.rows().empty() && m_useNew.size() == m_rows.rows().size();
}

int ConflictCompareState::pending() const {
    return m_uploads && !m_album.id.empty() ? m_uploads->liveShare().pending(m_album.id) : 0;
}

QString ConflictCompareState::pendingText() const {
    return QCoreApplication::translate("Velmora", "Đang tải lên %1 ảnh…").arg(pending());
}

void ConflictCompareState::keepAll() {
    m_useNew.clear();
    m_rows.choose(m_useNew);
    Q_EMIT changed();
}

void ConflictCompareState::replaceAll() {
    for (const auto& row : m_rows.rows()) m_useNew.insert(row.path);
    m_rows.choose(m_useNew);
    Q_EMIT changed();
}

void ConflictCompareState::choose(const QString& path, bool useNew) {
    if (useNew) m_useNew.insert(path);
    else m_useNew.erase(path);
    m_rows.choose(m_useNew);
    Q_EMIT changed();
}

void ConflictCompareState::confirm() {
    if (!m_uploads || m_album.id.empty()) return;
    // The set is passed on even when empty, so keeping every album photo settles the clashes as
    // well.
    std::set<std::filesystem::path> chosen;
    for (const QString& path : m_useNew) chosen.insert(path.toStdString());
    // The sheet goes first; the settling outlives it.
    m_rows.show({});
    // With the rows already emptied, a refresh() that later finds no clashes sees none before
    // either and does not ask to close a second time.
    Q_EMIT closeRequested();
    resolveTask(this, m_uploads.get(), m_album.id, m_album.full.value_or(false), std::move(chosen));
}

// Static, with its arguments by value, so that the coroutine's frame owns all it needs while it
// waits. The sheet may be destroyed meanwhile; self then reads null and resolved() is not sent.
QCoro::Task<> ConflictCompareState::resolveTask(QPointer<ConflictCompareState> self, QPointer<Uploads> uploads,
                                                std::string album, bool full, std::set<std::filesystem::path> chosen) {
    if (!uploads) co_return;
    co_await uploads->cloudUploads().resolve(std::move(album), full, std::move(chosen));
    if (self) Q_EMIT self->resolved();
}

}  // namespace velmora::ui
