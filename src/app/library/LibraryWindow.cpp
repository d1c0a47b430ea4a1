// The requests the main window presents (sheets, the AI consent) and the export queue summary
// its toolbars show.
#include "library/Library.h"

namespace velmora {

void Library::setSystemOpen(std::optional<SystemOpen> request) {
    m_systemOpen = std::move(request);
    Q_EMIT systemOpenChanged();
}

void Library::setSessionWizard(bool open) {
    m_sessionWizard = open;
    Q_EMIT sessionWizardChanged();
}

void Library::setSessionReady(std::optional<Uuid> project) {
    m_sessionReady = project;
    Q_EMIT sessionReadyChanged();
}

void Library::setCloudAIConsent(std::optional<CloudAITask> task) {
    m_cloudAIConsent = task;
    Q_EMIT cloudAIConsentChanged();
}

void Library::acceptCloudAI() {
    if (!m_cloudAIConsent) return;
    const CloudAITask task = *m_cloudAIConsent;
    defaults().setBoolean(std::string(kCloudAIConsentKey), true);
    setCloudAIConsent(std::nullopt);
    runCloudAI(task);
}

void Library::setThumbnailsPending(int count) {
    m_thumbnailsPending = count;
    Q_EMIT thumbnailsPendingChanged();
}

void Library::addExportJob(std::shared_ptr<ExportJob> job) {
    connect(job.get(), &ExportJob::changed, this, &Library::exportJobsChanged);
    m_exportJobs.push_back(std::move(job));
    Q_EMIT exportJobsChanged();
}

std::optional<Library::ExportProgress> Library::exportProgress() const {
    if (m_exportJobs.empty()) return std::nullopt;
    ExportProgress progress;
    for (const auto& job : m_exportJobs) {
        progress.done += job->finishedCount();
        progress.total += job->countedTotal();
    }
    return progress;
}

void Library::pauseAllExports(bool paused) {
    for (const auto& job : m_exportJobs) job->setPaused(paused);
    if (!paused) pumpExports();
}

void Library::cancelExport(ExportJob& job) { job.skipWaiting(); }

}  // namespace velmora
