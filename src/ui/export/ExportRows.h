#pragma once

#include "delivery/ExportRecord.h"
#include "export/ExportFileLines.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <vector>

namespace velmora {
class ExportJob;
}  // namespace velmora

namespace velmora::ui {

// "yyyy-MM-dd HH:mm:ss" in local time: the one format of the queue's time column.
QString exportTableTime(const Date& date);

// The running export jobs as rows: name, start time and counts; the per-photo lines of an
// opened row come from `lines`.
class ExportJobRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { JobIdRole = Qt::UserRole + 1, NameRole, TimeRole, DoneRole, TotalRole, CountRole, PausedRole };

    using QAbstractListModel::QAbstractListModel;

    void setJobs(const std::vector<std::shared_ptr<ExportJob>>& jobs);
    const std::shared_ptr<ExportJob>& job(int row) const { return m_jobs.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One line per photo: its name, state, written file, start and expected time, and whether it
    // can still stop.
    static std::vector<ExportFileLine> lines(const ExportJob& job);

private:
    std::vector<std::shared_ptr<ExportJob>> m_jobs;
};

// The export history as rows: name, time, written/all, and the file lines of an opened row.
class ExportRecordRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        NameRole,
        TimeRole,
        CountRole,
        AllWrittenRole,
        FailedHelpRole,
        HasFoldersRole,
        ThumbPathRole
    };

    using QAbstractListModel::QAbstractListModel;

    void setRecords(const std::vector<ExportRecord>& records);
    const ExportRecord& record(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static std::vector<ExportFileLine> lines(const ExportRecord& record);

private:
    std::vector<ExportRecord> m_records;
};

}  // namespace velmora::ui
