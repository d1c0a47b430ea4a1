/*
 * Feeds a view the lines of one opened row, reading them from the sheet state and presenting them
 * as a list model. Each setter stores its value, announces sourceChanged and then runs refresh,
 * and the sheet's changed signal leads to refresh as well. refresh picks job lines or record
 * lines, and setLines decides whether the view gets a full reset or updates of single lines.
 */
#include "export/ExportFileLines.h"

#include "export/ExportJobsState.h"

namespace velmora::ui {

ExportJobsState* ExportFileLines::sheet() const { return m_sheet; }

void ExportFileLines::setSheet(ExportJobsState* sheet) {
    // The old sheet is let go first, or its changes would go on refreshing this model after the
    // switch.
    if (m_sheet) disconnect(m_sheet, nullptr, this, nullptr);
    m_sheet = sheet;
    if (m_sheet) connect(m_sheet, &ExportJobsState::changed, this, &ExportFileLines::refresh);
    Q_EMIT sourceChanged();
    refresh();
}

void ExportFileLines::setRow(int row) {
    m_row = row;
    Q_EMIT sourceChanged();
    refresh();
}

void ExportFileLines::setFinished(bool finished) {
    m_finished = finished;
    Q_EMIT sourceChanged();
    refresh();
}

void ExportFileLines::setOpen(bool open) {
    m_open = open;
    Q_EMIT sourceChanged();
    refresh();
}

void ExportFileLines::refresh() {
    // Without a sheet or while closed, an empty list goes through the same path, so closing a
    // filled row resets the model.
    if (!m_sheet || !m_open) return setLines({});
    setLines(m_finished ? m_sheet->recordLines(m_row) : m_sheet->jobLines(m_row));
}

void ExportFileLines::setLines(std::vector<ExportFileLine> lines) {
    // Going from 3 lines to 4 resets the model; 3 lines to 3 with one new tone signals that line
    // alone.
    if (lines.size() != m_lines.size()) {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == m_lines[i]) continue;
        m_lines[i] = std::move(lines[i]);
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

int ExportFileLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

QVariant ExportFileLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_lines.size())) return {};
    const ExportFileLine& line = m_lines[std::size_t(index.row())];
    switch (role) {
    case NameRole: return line.name;
    case IconRole: return line.icon;
    case ToneRole: return line.tone;
    case PathRole: return line.path;
    case SinceRole: return line.since;
    case ExpectedRole: return line.expected;
    case CanStopRole: return line.canStop;
    }
    return {};
}

QHash<int, QByteArray> ExportFileLines::roleNames() const {
    return {{NameRole, "name"},   {IconRole, "icon"},         {ToneRole, "tone"},      {PathRole, "path"},
            {SinceRole, "since"}, {ExpectedRole, "expected"}, {CanStopRole, "canStop"}};
}

}  // namespace velmora::ui
