/*
 * Presents running jobs and past export records as two list models, and builds the per-file lines
 * shown when a row is opened. The setters take a whole new list and compare it with the one held,
 * so that a view is reset only when the list differs. data formats a cell on demand from the
 * stored job or record. The static lines functions need no model state and translate a photo's
 * state, or a file's path, into icon, tone and times.
 */
#include "export/ExportRows.h"

#include "delivery/ExportJob.h"
#include "delivery/ExportRecord.h"
#include "library/PhotoItem.h"
#include "util/Localized.h"

#include <QDateTime>

#include <cmath>

namespace velmora::ui {
namespace {

// Leaves since, expected and canStop at their defaults, which mean not started, unknown and not
// stoppable; callers fill them in where they apply.
ExportFileLine line(const QString& name, const char* icon, const char* tone, const QString& path) {
    return {.name = name, .icon = QString::fromLatin1(icon), .tone = QString::fromLatin1(tone), .path = path};
}

}  // namespace

QString exportTableTime(const Date& date) {
    // Rounded to the nearest millisecond before the text drops the fraction: 9.9996 s becomes
    // 10000 ms and shows as second 10, where cutting it off would show 9.
    const auto ms = (long long)std::llround(date.unixSeconds() * 1000);
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Running jobs ------------------------------------------------------------------------------------

void ExportJobRows::setJobs(const std::vector<std::shared_ptr<ExportJob>>& jobs) {
    // Compares the shared pointers, not the contents of the jobs. The same jobs in the same order
    // can only have progressed, so their rows are refreshed in place and the view keeps its
    // delegates.
    if (jobs == m_jobs) {
        // An empty list has no last row: index(-1) would be invalid, hence the check.
        if (!m_jobs.empty()) Q_EMIT dataChanged(index(0), index(int(m_jobs.size()) - 1));
        return;
    }
    beginResetModel();
    m_jobs = jobs;
    endResetModel();
}

int ExportJobRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_jobs.size()); }

QVariant ExportJobRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_jobs.size())) return {};
    const ExportJob& job = *m_jobs[std::size_t(index.row())];
    switch (role) {
    case JobIdRole: return QString::fromStdString(job.id.string());
    case NameRole: return QString::fromStdString(job.name());
    case TimeRole: return exportTableTime(job.started);
    case DoneRole: return job.done();
    case TotalRole: return std::max(1, job.total());  // a job of nothing shows an empty bar
    // Uses the true total, so a job without photos reads "0/0" although TotalRole gives 1.
    case CountRole: return QString::number(job.done()) + "/" + QString::number(job.total());
    case PausedRole: return job.paused();
    }
    return {};
}

QHash<int, QByteArray> ExportJobRows::roleNames() const {
    return {{JobIdRole, "jobId"}, {NameRole, "name"},   {TimeRole, "time"},    {DoneRole, "done"},
            {TotalRole, "total"}, {CountRole, "count"}, {PausedRole, "paused"}};
}

std::vector<ExportFileLine> ExportJobRows::lines(const ExportJob& job) {
    using State = ExportJob::PhotoState;
    std::vector<ExportFileLine> lines;
    lines.reserve(job.size());
    // The index i ties together the state, the destination, the photo and the start time of one
    // photo, so these must stay in the same order.
    for (std::size_t i = 0; i < job.size(); ++i) {
        const State state = job.state(i);
        const auto [icon, tone] = [state]() -> std::pair<const char*, const char*> {
            switch (state) {
            case State::Waiting: return {"clock", "secondary"};
            case State::Running: return {"arrow.triangle.2.circlepath", "accent"};
            case State::Done: return {"checkmark.circle.fill", "success"};
            case State::Failed: return {"exclamationmark.circle.fill", "failure"};
            case State::Skipped: return {"minus.circle", "secondary"};
            }
            // Reached only by a value outside the listed states, which is then shown as waiting.
            return {"clock", "secondary"};
        }();
        const auto& destination = job.destinations.at(i);
        ExportFileLine entry = line(QString::fromStdString(job.photos()[i]->name()), icon, tone,
                                    destination ? QString::fromStdString(destination->string()) : QString());
        // Start times are looked up by photo index, and a photo without one keeps -1 in both time
        // fields. A start at 1700000000.5 s becomes 1700000000500 ms.
        if (const auto started = job.startedAt.find(i); started != job.startedAt.end()) {
            entry.since = started->second.unixSeconds() * 1000;
            entry.expected = job.photoSeconds.value_or(-1);
        }
        // Done, failed and skipped photos have nothing left to stop.
        entry.canStop = state == State::Waiting || state == State::Running;
        lines.push_back(std::move(entry));
    }
    return lines;
}

// Records -------------------------------------------------------------------------------------------

void ExportRecordRows::setRecords(const std::vector<ExportRecord>& records) {
    if (records == m_records) return;  // a job's progress leaves the history as it was
    beginResetModel();
    m_records = records;
    endResetModel();
}

// Throws for a row out of range, so callers check it first. The reference points into the stored
// list and must not be kept across setRecords.
const ExportRecord& ExportRecordRows::record(int row) const { return m_records.at(std::size_t(row)); }

int ExportRecordRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_records.size()); }

QVariant ExportRecordRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_records.size())) return {};
    const ExportRecord& record = m_records[std::size_t(index.row())];
    const int files = int(record.files.size()), written = record.succeeded();
    switch (role) {
    case RecordIdRole: return QString::fromStdString(record.id.string());
    case NameRole: return QString::fromStdString(record.name);
    case TimeRole: return exportTableTime(record.date);
    case CountRole: return QString::number(written) + "/" + QString::number(files);
    // With 3 of 5 files written the count is "3/5", this is false and the help text speaks of 2
    // failures. A record without files gives 0 == 0 and so counts as fully written.
    case AllWrittenRole: return written == files;
    case FailedHelpRole:
        return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh lỗi"), files - written));
    case HasFoldersRole: return !record.folders().empty();
    case ThumbPathRole:
        // The first file that has a path serves as the thumbnail; if none was written the role
        // gives an empty string.
        for (const auto& file : record.files)
            if (file.path) return QString::fromStdString(*file.path);
        return QString();
    }
    return {};
}

QHash<int, QByteArray> ExportRecordRows::roleNames() const {
    return {{RecordIdRole, "recordId"},
            {NameRole, "name"},
            {TimeRole, "time"},
            {CountRole, "count"},
            {AllWrittenRole, "allWritten"},
            {FailedHelpRole, "failedHelp"},
            {HasFoldersRole, "hasFolders"},
            {ThumbPathRole, "thumbPath"}};
}

// Whether a file has a path alone decides between success and failure. Times and canStop stay at
// their defaults, since nothing is running any more.
std::vector<ExportFileLine> ExportRecordRows::lines(const ExportRecord& record) {
    std::vector<ExportFileLine> lines;
    lines.reserve(record.files.size());
    for (const auto& file : record.files)
        lines.push_back(line(QString::fromStdString(file.name),
                             file.path ? "checkmark.circle.fill" : "exclamationmark.circle.fill",
                             file.path ? "success" : "failure", QString::fromStdString(file.path.value_or(""))));
    return lines;
}

}  // namespace velmora::ui
