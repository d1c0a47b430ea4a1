#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora::ui {

class ExportJobsState;

// One photo or file inside an opened row of the export queue sheet.
struct ExportFileLine {
    QString name;
    QString icon;
    QString tone;          // "secondary", "accent", "success" or "failure"
    QString path;          // the written file; empty: none
    double since = -1;     // when its render started, ms since the epoch; -1: not started
    double expected = -1;  // its expected render time in seconds; -1: unknown
    bool canStop = false;
    friend bool operator==(const ExportFileLine&, const ExportFileLine&) = default;
};

// The lines of one row of the sheet while it is open: a running job's photos, or a finished
// record's files. Follows every change of the sheet; lines that stay are updated in place, so the
// view keeps its delegates.
class ExportFileLines : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("export/ExportJobsState.h")
    Q_PROPERTY(velmora::ui::ExportJobsState* sheet READ sheet WRITE setSheet NOTIFY sourceChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY sourceChanged)
    // A finished record's files, else a running job's photos.
    Q_PROPERTY(bool finished READ finished WRITE setFinished NOTIFY sourceChanged)
    // Closed rows show no lines.
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY sourceChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, IconRole, ToneRole, PathRole, SinceRole, ExpectedRole, CanStopRole };

    using QAbstractListModel::QAbstractListModel;

    ExportJobsState* sheet() const;
    void setSheet(ExportJobsState* sheet);
    int row() const { return m_row; }
    void setRow(int row);
    bool finished() const { return m_finished; }
    void setFinished(bool finished);
    bool open() const { return m_open; }
    void setOpen(bool open);

    // A list of the same length changes the lines that differ; another length starts over.
    void setLines(std::vector<ExportFileLine> lines);
    const std::vector<ExportFileLine>& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();

private:
    void refresh();

    QPointer<ExportJobsState> m_sheet;
    int m_row = -1;
    bool m_finished = false;
    bool m_open = false;
    std::vector<ExportFileLine> m_lines;
};

}  // namespace velmora::ui
