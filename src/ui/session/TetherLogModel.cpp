/*
 * Mirrors a camera controller's log into list rows by keeping a copy of its lines and comparing
 * that copy with the log. Setting a camera and each later logChanged both end in follow, which
 * picks between appending rows and a full reset. Views read only the copy.
 */
#include "session/TetherLogModel.h"

#include <algorithm>

namespace velmora::ui {

TetherLogModel::TetherLogModel(QObject* parent) : QAbstractListModel(parent) {}

void TetherLogModel::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    m_camera.follow({&CameraController::logChanged}, this, &TetherLogModel::follow);
    follow();
    Q_EMIT cameraChanged();
}

// New lines are appended rows; a log that dropped its oldest lines or was cleared is reset.
void TetherLogModel::follow() {
    // Stands in for the log when there is no camera, so held lines are then cleared through the
    // reset branch.
    const std::deque<CameraController::LogLine> empty;
    const auto& log = m_camera ? m_camera->log() : empty;
    const int before = count();
    // The size test comes first because std::equal would otherwise read past the end of a shorter
    // log. Holding ids 1, 2, 3, a log of 1 to 4 grew, while 2, 3, 4 differs at once and resets.
    const bool grew =
        log.size() >= m_lines.size() && std::equal(m_lines.begin(), m_lines.end(), log.begin(),
                                                   [](const auto& a, const auto& b) { return a.id == b.id; });
    if (grew) {
        if (log.size() > m_lines.size()) {
            // The last row is inclusive: 3 held lines and a log of 5 announce rows 3 to 4.
            beginInsertRows({}, before, int(log.size()) - 1);
            m_lines.insert(m_lines.end(), log.begin() + std::ptrdiff_t(m_lines.size()), log.end());
            endInsertRows();
        }
    } else {
        beginResetModel();
        m_lines.assign(log.begin(), log.end());
        endResetModel();
    }
    // A reset that ends with as many lines as before changes no count, so it stays silent here.
    if (count() != before) Q_EMIT countChanged();
}

int TetherLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant TetherLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto& line = m_lines[std::size_t(index.row())];
    switch (role) {
    case TextRole: return QString::fromStdString(line.text);
    case IsErrorRole: return line.isError;
    default: return {};
    }
}

QHash<int, QByteArray> TetherLogModel::roleNames() const { return {{TextRole, "line"}, {IsErrorRole, "isError"}}; }

}  // namespace velmora::ui
