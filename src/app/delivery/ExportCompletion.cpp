// The end of an export job: its share of the keep-awake activity, its history record, the
// status line, the output folders, and the hand-off of its files to delivery.
#include "delivery/ExportQueue.h"

#include "util/Localized.h"
#include "util/ProcessMemory.h"
#include "util/SpareMemory.h"
#include "util/UserDefaults.h"

#include <algorithm>

namespace velmora {

void ExportQueue::finish(const std::shared_ptr<ExportJob>& job) {
    if (!job) return;
    // A job that was only listed never held a share of the keep-awake activity.
    if (std::erase(m_running, job) > 0) {
        m_going = std::max(0, m_going - 1);
        if (m_going == 0) {
            m_host.keepAwake(false);
            releaseExportMemory();
        }
    }
    std::erase(m_jobs, job);
    m_names.erase(job.get());
    std::erase_if(m_claimed, [&](const auto& claimed) { return claimed.first.first == job.get(); });
    updateProgress();

    const int failures = job->failures(), done = job->done();
    if (!job->silent()) record(*job);
    m_host.setLastMessage(failures > 0
                              ? localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xuất xong, %n ảnh lỗi"), failures)
                              : localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã xuất %n ảnh"), done));
    if (!job->silent() && job->settings().revealAfterExport && !job->written().empty())
        for (const auto& folder : job->folders) m_host.reveal(folder);

    std::vector<ExportedPhoto> files;
    for (std::size_t i = 0; i < job->size(); ++i) {
        const auto& destination = job->destinations[i];
        if (!destination) continue;
        const ExportablePhoto& photo = *job->photos()[i];
        files.push_back({photo.photoId().string(), photo.name(), *destination});
    }
    m_host.handOff(*job, files);
    m_host.jobEnded();
}

void ExportQueue::releaseExportMemory() {
    // A batch's frames stay as spare blocks from one photo to the next; with no export left they
    // would only hold a photo's worth of memory or more while the app sits idle. On the render
    // queue, behind any render still winding down, never on the GUI thread.
    m_queue.async([] {
        spares::clear();
        giveBackFreeMemory();
    });
}

void ExportQueue::record(const ExportJob& job) {
    ExportRecord record;
    record.name = job.name();
    record.date = job.started;
    for (std::size_t i = 0; i < job.size(); ++i) {
        if (job.state(i) == ExportJob::PhotoState::Skipped) continue;
        if (const auto& written = job.destinations[i])
            record.files.push_back(
                {written->filename().string(), written->string(), job.photos()[i]->photoId().string()});
        else record.files.push_back({job.photos()[i]->name(), std::nullopt});
    }
    if (record.files.empty()) return;
    m_history.insert(m_history.begin(), std::move(record));
    if (m_history.size() > kExportHistoryLimit) m_history.resize(kExportHistoryLimit);
    storeHistory();
}

void ExportQueue::deleteRecord(const Uuid& id) {
    std::erase_if(m_history, [&](const ExportRecord& record) { return record.id == id; });
    storeHistory();
}

// A history that cannot be encoded is not stored; the copy in memory stays.
void ExportQueue::storeHistory() {
    if (const auto encoded = json::toJson(m_history)) m_defaults.setJson(kExportHistoryKey, *encoded);
    Q_EMIT historyChanged();
}

void ExportQueue::setSettings(ExportSettings settings) {
    m_settings = std::move(settings);
    m_settings.store(m_defaults);
    Q_EMIT settingsChanged();
}

}  // namespace velmora
