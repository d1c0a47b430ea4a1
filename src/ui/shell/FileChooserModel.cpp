/*
 * Lists one folder for the file chooser and keeps track of which entries are chosen. A change of
 * folder or of the movie switch goes through reload(), which rebuilds the rows and then empties
 * the choice. Clicks build a new list of paths and hand it to setChosen(), the one place that
 * replaces the choice and signals it. The choice is held by path, the range anchor by row number,
 * so the anchor is valid only until the next reload.
 */
#include "shell/FileChooserModel.h"

#include "io/PhotoFileKinds.h"
#include "library/NaturalOrder.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace velmora::ui {

namespace {

constexpr std::array<std::string_view, 7> kMovieExtensions{"mov", "mp4", "m4v", "mts", "m2ts", "avi", "mkv"};

// Expects the extension in lower case and without its dot, as both callers prepare it.
bool isMovie(const std::string& extension) {
    return std::find(kMovieExtensions.begin(), kMovieExtensions.end(), extension) != kMovieExtensions.end();
}

}  // namespace

FileChooserModel::FileChooserModel(QObject* parent) : QAbstractListModel(parent) {}

bool FileChooserModel::offers(const QString& fileName, bool videos) {
    // Only the last suffix counts, in lower case: "A.B.MOV" is tested as "mov".
    const std::string extension = QFileInfo(fileName).suffix().toLower().toStdString();
    if (extension.empty()) return false;
    return photoExtensions().contains(extension) || (videos && isMovie(extension));
}

int FileChooserModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

QVariant FileChooserModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_entries.size())) return {};
    const Entry& entry = m_entries[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return entry.name;
    case PathRole: return entry.path;
    case FolderRole: return entry.folder;
    case MovieRole: return entry.movie;
    case ChosenRole: return isChosen(entry.path);
    default: return {};
    }
}

QHash<int, QByteArray> FileChooserModel::roleNames() const {
    return {{NameRole, "name"},
            {PathRole, "path"},
            {FolderRole, "isFolder"},
            {MovieRole, "isMovie"},
            {ChosenRole, "chosen"}};
}

void FileChooserModel::setFolder(const QString& folder) {
    const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    // Paths are compared in cleaned form, so "/a/b/../c" equals "/a/c". Setting the same folder
    // again does not read the disk; reload() does.
    if (cleaned == m_folder) return;
    m_folder = cleaned;
    Q_EMIT folderChanged();
    reload();
}

void FileChooserModel::setVideos(bool videos) {
    if (videos == m_videos) return;
    m_videos = videos;
    Q_EMIT videosChanged();
    reload();
}

bool FileChooserModel::canGoUp() const { return !m_folder.isEmpty() && !QDir(m_folder).isRoot(); }

QStringList FileChooserModel::chosen() const { return QStringList(m_chosen.begin(), m_chosen.end()); }

void FileChooserModel::reload() {
    beginResetModel();
    m_entries.clear();
    // The anchor is a row of the old list and would point at some other entry in the new one.
    m_anchor = -1;
    std::vector<Entry> folders, files;
    // No folder yet lists nothing (QDir would read the working directory).
    const QFileInfoList listed = m_folder.isEmpty()
                                     ? QFileInfoList()
                                     : QDir(m_folder).entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : listed) {
        if (info.isDir()) {
            folders.push_back({info.fileName(), info.absoluteFilePath(), true, false});
        } else if (offers(info.fileName(), m_videos)) {
            files.push_back(
                {info.fileName(), info.absoluteFilePath(), false, isMovie(info.suffix().toLower().toStdString())});
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byName = [&](const Entry& a, const Entry& b) { return naturalCompare(collator, a.name, b.name) < 0; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    m_entries = std::move(folders);
    m_entries.insert(m_entries.end(), files.begin(), files.end());
    endResetModel();
    // Must follow endResetModel(): setChosen() emits dataChanged for the new rows, which is not
    // allowed in the middle of a reset.
    setChosen({});
}

void FileChooserModel::click(int row, bool extend, bool range) {
    if (row < 0 || row >= int(m_entries.size())) return;
    const QString& path = m_entries[std::size_t(row)].path;
    std::vector<QString> next;
    // The anchor stays put, so further range clicks pivot on the same row: from anchor 5, row 2
    // chooses 5, 4, 3, 2 in that order, and row 7 then chooses 5, 6, 7. Without an anchor this
    // counts as an ordinary click.
    if (range && m_anchor >= 0) {
        next = extend ? m_chosen : std::vector<QString>{};
        const int step = row >= m_anchor ? 1 : -1;
        for (int i = m_anchor;; i += step) {
            const QString& between = m_entries[std::size_t(i)].path;
            if (std::find(next.begin(), next.end(), between) == next.end()) next.push_back(between);
            // Tested after the push, so the clicked row is included, and a range click on the
            // anchor itself chooses one entry.
            if (i == row) break;
        }
        return setChosen(std::move(next));
    }
    if (extend) {
        next = m_chosen;
        const auto found = std::find(next.begin(), next.end(), path);
        if (found != next.end()) next.erase(found);
        else next.push_back(path);
    } else {
        next = {path};
    }
    m_anchor = row;
    setChosen(std::move(next));
}

void FileChooserModel::enter(int row) {
    if (row < 0 || row >= int(m_entries.size()) || !m_entries[std::size_t(row)].folder) return;
    // The argument refers into m_entries, which reload() clears; setFolder() therefore reads it
    // only once, before the reload.
    setFolder(m_entries[std::size_t(row)].path);
}

bool FileChooserModel::goTo(const QString& typed) {
    QString folder = typed.trimmed();
    // "~/Photos" keeps its "/Photos" behind the home path; "~name" is not expanded and is looked
    // up as typed.
    if (folder == QStringLiteral("~") || folder.startsWith(QStringLiteral("~/")))
        folder = QDir::homePath() + folder.mid(1);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    setFolder(folder);
    return true;
}

void FileChooserModel::goUp() {
    if (!canGoUp()) return;
    QDir parent(m_folder);
    parent.cdUp();
    setFolder(parent.absolutePath());
}

bool FileChooserModel::isChosen(const QString& path) const {
    return std::find(m_chosen.begin(), m_chosen.end(), path) != m_chosen.end();
}

void FileChooserModel::setChosen(std::vector<QString> chosen) {
    // Order counts here: the same paths in another order are a new choice and are signalled.
    if (chosen == m_chosen) return;
    m_chosen = std::move(chosen);
    // All rows are reported, but only for ChosenRole. An empty list has no first or last row to
    // name.
    if (!m_entries.empty()) Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), {ChosenRole});
    Q_EMIT chosenChanged();
}

}  // namespace velmora::ui
