/*
 * Presents a trial's shots as list rows, works out which one is shown, and keeps decoded pictures
 * for that shot and its direct neighbours. A new trial, start file, chosen index or shot list
 * leads to currentMoved, which compares the shown path with the last one, trims the cache and
 * starts a loading pass. The pass decodes one file at a time through loadNext, and each finished
 * decode stores its picture, announces its row and asks for the next. Pictures are keyed by path,
 * so they still match their shots when row numbers shift.
 */
#include "camera/TrialViewerState.h"

#include "camera/ShotDecoder.h"

#include <algorithm>

namespace velmora::ui {

// One loading run, shared by the decode callbacks that carry it forward. The current shot stands
// in the order twice, first alone and then within its window; loadNext skips the second entry once
// its picture is cached.
struct TrialViewerState::Pass {
    std::vector<std::filesystem::path> order;  // the current shot, then its window
    std::size_t next = 0;
};

TrialViewerState::TrialViewerState(QObject* parent) : QAbstractListModel(parent) {}

// The pointer clears itself when the set decoder is destroyed, and loading then falls back to the
// shared one.
ShotDecoder& TrialViewerState::decoder() const { return m_decoder ? *m_decoder : ShotDecoder::shared(); }

void TrialViewerState::setTrial(TrialShots* trial) {
    if (trial == m_trial) return;
    disconnect(m_shotsConnection);
    m_trial = trial;
    if (trial) m_shotsConnection = connect(trial, &TrialShots::shotsChanged, this, &TrialViewerState::follow);
    beginResetModel();
    m_shots = trial ? trial->shots() : std::vector<std::filesystem::path>();
    endResetModel();
    Q_EMIT shotsChanged();
    Q_EMIT trialChanged();
    currentMoved();
}

// A new start file clears the chosen index, because currentIndex looks at the start file only
// while no index is chosen.
void TrialViewerState::setStart(const QString& file) {
    if (file == m_start) return;
    m_start = file;
    m_index = -1;
    Q_EMIT startChanged();
    currentMoved();
}

// New shots arrive at the end; a viewer on the newest shot moves on to each one.
void TrialViewerState::follow() {
    // Both values are taken before m_shots is replaced, since the test further down asks whether
    // the newest shot of the old list was shown.
    const int before = count();
    const int shownBefore = currentIndex();
    std::vector<std::filesystem::path> shots = m_trial ? m_trial->shots() : std::vector<std::filesystem::path>();
    // When the old list is a prefix of the new one, only rows are inserted and the existing ones
    // stay: going from 3 shots to 5 inserts rows 3 and 4. Anything else resets the model.
    const bool appended = shots.size() > m_shots.size() && std::equal(m_shots.begin(), m_shots.end(), shots.begin());
    if (appended) {
        beginInsertRows({}, before, int(shots.size()) - 1);
        m_shots = std::move(shots);
        endInsertRows();
    } else {
        beginResetModel();
        m_shots = std::move(shots);
        endResetModel();
    }
    Q_EMIT shotsChanged();
    // With 3 shots and index 2 shown, two arrivals move the choice to 4; with index 1 shown it
    // stays there.
    if (count() > before && shownBefore >= before - 1) m_index = count() - 1;
    currentMoved();
}

// A chosen index is clamped to the list, so 7 among 4 shots gives 3. Without a choice it is the
// start file's row, or the newest shot when that file is not listed. An empty list gives 0, which
// is why callers still compare the result with count().
int TrialViewerState::currentIndex() const {
    const int last = std::max(count() - 1, 0);
    if (m_index >= 0) return std::min(m_index, last);
    const std::filesystem::path start = m_start.toStdString();
    const auto found = std::find(m_shots.begin(), m_shots.end(), start);
    return found != m_shots.end() ? int(found - m_shots.begin()) : last;
}

void TrialViewerState::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) return;
    if (index == m_index) return;
    m_index = index;
    currentMoved();
}

QString TrialViewerState::currentFile() const {
    const int i = currentIndex();
    return i < count() ? QString::fromStdString(m_shots[std::size_t(i)].string()) : QString();
}

QString TrialViewerState::currentName() const {
    const int i = currentIndex();
    return i < count() ? QString::fromStdString(m_shots[std::size_t(i)].filename().string()) : QString();
}

void TrialViewerState::currentMoved() {
    const int i = currentIndex();
    const std::filesystem::path shown = m_shots.empty() ? std::filesystem::path() : m_shots[std::size_t(i)];
    if (shown == m_shown) return;  // the loading pass is keyed on the current shot
    m_shown = shown;
    Q_EMIT currentChanged();
    if (m_shots.empty()) return;
    // The window is cut at the ends: of 5 shots, shot 0 keeps rows 0 and 1, and shot 4 keeps rows
    // 3 and 4.
    const int lo = std::max(i - 1, 0), hi = std::min(i + 1, count() - 1);
    // The cache keeps the window only.
    for (auto it = m_images.begin(); it != m_images.end();) {
        const auto at = std::find(m_shots.begin() + lo, m_shots.begin() + hi + 1, it->first);
        if (at != m_shots.begin() + hi + 1) {
            ++it;
            continue;
        }
        // The path is copied because erase destroys the key, and the row is announced only after
        // the erase so that data() already reports no picture.
        const auto dropped = it->first;
        it = m_images.erase(it);
        rowChanged(dropped);
    }
    auto pass = std::make_shared<Pass>();
    pass->order.push_back(shown);
    for (int p = lo; p <= hi; ++p) pass->order.push_back(m_shots[std::size_t(p)]);
    loadNext(std::move(pass));
}

void TrialViewerState::loadNext(std::shared_ptr<Pass> pass) {
    while (pass->next < pass->order.size()) {
        const auto file = pass->order[pass->next++];
        if (m_images.contains(file)) continue;
        // The callback holds the pass, which keeps it alive between decodes. An empty picture is
        // not stored, but the run still goes on to the next file.
        decoder().load(file, kQuickSide, this, [this, pass, file](PictureRef picture) {
            if (!picture.empty()) {
                m_images[file] = std::move(picture);
                rowChanged(file);
            }
            loadNext(pass);
        });
        return;
    }
}

std::vector<std::filesystem::path> TrialViewerState::cachedFiles() const {
    std::vector<std::filesystem::path> files;
    for (const auto& [file, picture] : m_images) files.push_back(file);
    return files;
}

void TrialViewerState::rowChanged(const std::filesystem::path& file) {
    // The loop does not stop at the first match, so a path listed twice has both rows announced.
    for (std::size_t i = 0; i < m_shots.size(); ++i)
        if (m_shots[i] == file) Q_EMIT dataChanged(index(int(i)), index(int(i)));
}

int TrialViewerState::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant TrialViewerState::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto& file = m_shots[std::size_t(index.row())];
    const auto cached = m_images.find(file);
    const PictureRef picture = cached != m_images.end() ? cached->second : PictureRef();
    switch (role) {
    case FileRole: return QString::fromStdString(file.string());
    case FileNameRole: return QString::fromStdString(file.filename().string());
    case PictureRole: return QVariant::fromValue(picture);
    case HasPictureRole: return !picture.empty();
    default: return {};
    }
}

QHash<int, QByteArray> TrialViewerState::roleNames() const {
    return {{FileRole, "file"}, {FileNameRole, "fileName"}, {PictureRole, "picture"}, {HasPictureRole, "hasPicture"}};
}

}  // namespace velmora::ui
