/*
 * Turns the export queue and its history into what the sheet shows, and passes row actions back to
 * the exports. Signals from the exports lead to refresh, which copies jobs and records into the
 * two row models, adjusts the tab and raises changed. The titles, empty texts and button states
 * are computed on each read, so that one signal is enough to bring them up to date. Row numbers
 * coming from the view are checked against the row models before they are used.
 */
#include "export/ExportJobsState.h"

#include "delivery/ExportJob.h"
#include "delivery/UploadStatus.h"
#include "kit/QtText.h"
#include "library/Exports.h"
#include "library/MainWindowRequests.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {}  // namespace

ExportJobsState::ExportJobsState(QObject* parent) : QObject(parent) {}
ExportJobsState::~ExportJobsState() = default;

void ExportJobsState::setExports(Exports* exports) {
    if (!m_exports.hold(exports)) return;
    // Both signals end in the same refresh, so a job that finishes and the record it leaves are
    // read together whichever signal arrives first.
    m_exports.follow({&Exports::exportJobsChanged, &Exports::exportHistoryChanged}, this, &ExportJobsState::refresh);
    Q_EMIT exportsChanged();
    refresh();
}

UploadStatus* ExportJobsState::nimbra() const { return m_nimbra; }

void ExportJobsState::setNimbra(UploadStatus* status) {
    // Drops each connection from the old status to this object, so only the current one can raise
    // changed.
    if (m_nimbra) disconnect(m_nimbra, nullptr, this, nullptr);
    m_nimbra = status;
    if (m_nimbra) connect(m_nimbra, &UploadStatus::changed, this, &ExportJobsState::changed);
    Q_EMIT changed();
}

void ExportJobsState::refresh() {
    // The row models are filled before changed goes out: an open ExportFileLines answers that
    // signal by calling jobLines or recordLines, which read these models.
    m_jobs.setJobs(m_exports ? m_exports->exportJobs() : std::vector<std::shared_ptr<ExportJob>>{});
    m_records.setRecords(m_exports ? m_exports->exportHistory() : std::vector<ExportRecord>{});
    // The last job left while its tab was shown: its record heads the finished tab.
    const bool running = !nothingRunning();
    // Needs the step from running to idle, not idleness alone; otherwise someone who picks the
    // empty running tab would be moved away at the next refresh.
    if (m_wasRunning && !running && m_tab == Running) m_tab = Finished;
    m_wasRunning = running;
    Q_EMIT changed();
}

void ExportJobsState::setTab(int tab) {
    if (tab < Running || tab > Nimbra || tab == m_tab) return;
    m_tab = tab;
    Q_EMIT changed();
}

void ExportJobsState::setWidth(double width) {
    // Equal widths stop here, so changed is raised only for a real resize. At 640 the layout is
    // still wide, at 639 it is compact.
    if (width == m_width) return;
    m_width = width;
    Q_EMIT changed();
}

QStringList ExportJobsState::tabTitles() const {
    QString running = say(QT_TRANSLATE_NOOP("Velmora", "Đang xuất"));
    if (m_exports && !m_exports->exportJobs().empty())
        running += " (" + QString::number(m_exports->exportJobs().size()) + ")";
    // The order has to match the Tab enum, since a title's position is its tab number. With two
    // jobs the first reads "Đang xuất (2)"; with none the count is left out.
    return {
        running, say(QT_TRANSLATE_NOOP("Velmora", "Đã xuất")),
        compact() ? say(QT_TRANSLATE_NOOP("Velmora", "Google Drive"))
                  : say(QT_TRANSLATE_NOOP("Velmora", "Gửi lên Google Drive")),
        compact() ? say(QT_TRANSLATE_NOOP("Velmora", "Nimbra")) : say(QT_TRANSLATE_NOOP("Velmora", "Gửi lên Nimbra"))};
}

QString ExportJobsState::resultTitle() const {
    return m_tab == Running ? say(QT_TRANSLATE_NOOP("Velmora", "Tiến độ"))
                            : say(QT_TRANSLATE_NOOP("Velmora", "Kết quả"));
}

// Paused jobs still count as running here, because only an empty job list makes this true.
bool ExportJobsState::nothingRunning() const { return !m_exports || m_exports->exportJobs().empty(); }

QString ExportJobsState::emptyText() const {
    if (m_tab == Running && nothingRunning()) return say(QT_TRANSLATE_NOOP("Velmora", "Không có ảnh nào đang xuất"));
    if (m_tab == Finished && (!m_exports || m_exports->exportHistory().empty()))
        return say(QT_TRANSLATE_NOOP("Velmora", "Chưa có lần xuất nào"));
    return {};
}

// True as soon as one job is paused. With one job paused and another active, canPauseAll is true
// as well; with no jobs both are false.
bool ExportJobsState::canStartAll() const {
    if (!m_exports) return false;
    for (const auto& job : m_exports->exportJobs())
        if (job->paused()) return true;
    return false;
}

bool ExportJobsState::canPauseAll() const {
    if (!m_exports) return false;
    for (const auto& job : m_exports->exportJobs())
        if (!job->paused()) return true;
    return false;
}

void ExportJobsState::appear() {
    if (m_exports && m_exports->exportSheetTab()) {
        // Taken over as a plain number without the range check of setTab, so the values of the
        // requested tab have to agree with Tab.
        m_tab = int(*m_exports->exportSheetTab());
    } else {
        m_tab = nothingRunning() ? Finished : Running;
    }
    if (m_exports) m_exports->setExportSheetTab(std::nullopt);  // a request applies to one opening
    // Sets the starting point for refresh, so that only a queue that empties after this opening
    // moves the tab.
    m_wasRunning = !nothingRunning();
    Q_EMIT changed();
}

void ExportJobsState::toggleJob(int row) {
    if (!m_exports || row < 0 || row >= m_jobs.rowCount()) return;
    ExportJob& job = *m_jobs.job(row);
    // Resuming goes through the exports, while pausing is set on the job itself.
    if (job.paused()) m_exports->resumeExport(job);
    else job.setPaused(true);
}

void ExportJobsState::cancelJob(int row) {
    if (m_exports && row >= 0 && row < m_jobs.rowCount()) m_exports->cancelExport(*m_jobs.job(row));
}

void ExportJobsState::stopPhoto(int row, int index) {
    if (!m_exports || row < 0 || row >= m_jobs.rowCount() || index < 0) return;
    m_exports->stopExport(*m_jobs.job(row), std::size_t(index));
}

std::vector<ExportFileLine> ExportJobsState::jobLines(int row) const {
    // The row is checked first because job() uses a bounds-checked access that throws for a bad
    // row.
    if (row < 0 || row >= m_jobs.rowCount()) return {};
    return ExportJobRows::lines(*m_jobs.job(row));
}

std::vector<ExportFileLine> ExportJobsState::recordLines(int row) const {
    if (row < 0 || row >= m_records.rowCount()) return {};
    return ExportRecordRows::lines(m_records.record(row));
}

void ExportJobsState::deleteRecord(int row) {
    if (m_exports && row >= 0 && row < m_records.rowCount()) m_exports->deleteExportRecord(m_records.record(row).id);
}

void ExportJobsState::revealRecord(int row) {
    if (!m_exports || row < 0 || row >= m_records.rowCount()) return;
    for (const auto& folder : m_records.record(row).folders()) m_exports->revealFolder(folder);
}

void ExportJobsState::revealFile(const QString& path) {
    if (m_exports && !path.isEmpty()) m_exports->revealFolder(std::filesystem::path(path.toStdString()).parent_path());
}

void ExportJobsState::startAll() {
    if (m_exports) m_exports->pauseAllExports(false);
}

void ExportJobsState::pauseAll() {
    if (!m_exports) return;
    for (const auto& job : m_exports->exportJobs()) job->setPaused(true);
}

void ExportJobsState::chooseUpload(int row) {
    if (row < 0 || row >= m_records.rowCount()) return;
    const ExportRecord& record = m_records.record(row);
    m_uploadFiles.clear();
    for (const ExportRecord::File& file : record.files)
        if (file.path) m_uploadFiles.append(QString::fromStdString(*file.path));
    m_uploadName = QString::fromStdString(record.name);
    m_uploading = true;
    Q_EMIT changed();
}

void ExportJobsState::closeUpload() {
    if (!m_uploading) return;
    m_uploading = false;
    Q_EMIT changed();
}

void ExportJobsState::uploadStarted() {
    m_uploading = false;
    setTab(Nimbra);
    // Needed even after setTab, which stays silent when that tab is already set; the cleared
    // uploading flag would then go unannounced.
    Q_EMIT changed();
}

}  // namespace velmora::ui
