#include "delivery/ExportQueue.h"

#include "util/Localized.h"
#include "util/ProcessMemory.h"
#include "util/SpareMemory.h"
#include "util/UserDefaults.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace velmora {
namespace {

constexpr int kMaxInFlight = 2;  // one photo renders while the next one loads, or writes its file
// Photos of the job loaded ahead of their turn, beside the renders: with two, a photo's turn often
// came before its load and development ended, and the pixels waited for them.
constexpr int kLoadsAhead = 3;
constexpr std::chrono::milliseconds kShowJobsDelay{400};
// Photos rendered between two hand-backs of the heaps' free pages: the fragments that scatter
// over the workers' heaps stay within a few photos' worth, and the photos in between write into
// the pages the one before them freed.
constexpr int kRendersPerGiveBack = 8;
// The spare blocks a batch keeps at those hand-backs, as a share of the spares' bound: the photos
// loaded ahead beside two renders fill the spares to their bound with blocks the next photo's
// render does not take back, which then sit beside the next loads' fresh ones. Half keeps a batch's
// faults a photo well within their goal.
constexpr std::size_t kSparesKeptShare = 2;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

const char* usageEvent(const ExportJob::Flags& flags) {
    if (flags.toNimbra) return "export.nimbra";
    if (flags.upload) return "export.gdrive";
    if (flags.toPhotos) return "export.gphotos";
    return "export.photo";
}

}  // namespace

ExportQueue::ExportQueue(Host& host, UserDefaults& defaults, Renderer render, QObject* parent)
    : QObject(parent),
      m_host(host),
      m_defaults(defaults),
      m_render(render ? std::move(render)
                      : Renderer([](const Exporter::Request& r) { return Exporter::exportPhoto(r); })),
      m_settings(ExportSettings::stored(defaults)) {
    if (const auto stored = defaults.json(kExportHistoryKey))
        if (auto history = json::fromJson<std::vector<ExportRecord>>(*stored)) m_history = std::move(*history);
}

// Quit never waits for a whole render: every photo in flight is told to stop, and what has
// not started is dropped.
ExportQueue::~ExportQueue() {
    m_queue.cancelPending();
    for (const auto& job : m_running)
        for (const auto& [index, stop] : job->stops) stop->stop();
}

std::string ExportQueue::awakeReason() { return localized(QT_TRANSLATE_NOOP("Velmora", "Xuất ảnh")); }

std::shared_ptr<ExportJob> ExportQueue::exportPhotos(const std::vector<ExportPhotoRef>& photos,
                                                     ExportJob::Flags flags) {
    if (photos.empty()) return nullptr;
    m_host.countUsage(usageEvent(flags), (long long)photos.size());
    auto job = std::make_shared<ExportJob>(m_host.jobName(photos), photos, m_settings, flags);
    m_names[job.get()] = std::make_shared<ExportJobNames>();
    if (!flags.silent) {
        connect(job.get(), &ExportJob::changed, this, &ExportQueue::jobsChanged);
        m_jobs.push_back(job);
        QTimer::singleShot(kShowJobsDelay, this, [this] { m_host.showJobs(); });
    }
    if (++m_going == 1) m_host.keepAwake(true);
    for (const auto& photo : photos) ++m_places[photo.get()];
    m_running.push_back(job);
    updateProgress();
    pump();
    return job;
}

void ExportQueue::list(std::shared_ptr<ExportJob> job) {
    connect(job.get(), &ExportJob::changed, this, &ExportQueue::jobsChanged);
    m_jobs.push_back(std::move(job));
    updateProgress();
}

void ExportQueue::pump() {
    const auto inFlight = [this] {
        int sum = 0;
        for (const auto& job : m_running) sum += job->inFlight;
        return sum;
    };
    const auto jobs = m_running;
    for (const auto& job : jobs) {
        if (job->paused()) continue;
        while (inFlight() < kMaxInFlight) {
            const auto next = job->nextWaiting();
            if (!next) break;
            start(job, *next);
        }
        if (inFlight() >= kMaxInFlight) return;
    }
}

void ExportQueue::pauseAll(bool paused) {
    const auto jobs = m_jobs;
    for (const auto& job : jobs) {
        job->setPaused(paused);
        if (!paused) pump();
    }
}

void ExportQueue::resume(ExportJob& job) {
    job.setPaused(false);
    pump();
}

void ExportQueue::start(const std::shared_ptr<ExportJob>& job, std::size_t index) {
    const ExportPhotoRef& photo = job->photos()[index];
    const std::string fileName = job->settings().fileName(photo->exportBaseURL(), (long long)index + 1);
    std::filesystem::path destination = m_names[job.get()]->claim(m_host.exportFolder(photo), fileName);

    job->inFlight += 1;
    job->startedAt[index] = Date::now();
    // Made now rather than at the render, so a stop asked for while the photo loads is kept.
    job->stops[index] = std::make_shared<ExportStop>();
    job->setState(index, ExportJob::PhotoState::Running);
    m_host.uploadRunChanged(*job);
    job->folders.insert(destination.parent_path());
    const auto t0 = std::chrono::steady_clock::now();
    job->setStep(index, m_host.isLoaded(photo)
                            ? localized(QT_TRANSLATE_NOOP("Velmora", "Đang dựng ảnh"))
                            : localized(QT_TRANSLATE_NOOP("Velmora", "Đang đọc & phân tích ảnh (AI)")));
    QPointer<ExportQueue> self(this);
    m_host.ensureLoaded(photo, true, [self, job, index, destination = std::move(destination), t0] {
        if (self) self->render(job, index, destination, t0);
    });
}

void ExportQueue::render(const std::shared_ptr<ExportJob>& job, std::size_t index, std::filesystem::path destination,
                         std::chrono::steady_clock::time_point t0) {
    // The next photos decode and are analysed while this one renders. The first of them starts
    // next, when a photo in flight ends: it is developed at the job's size now too, so its turn
    // starts at its pixels (one development ahead, not one for every photo loaded ahead).
    int ahead = 0;
    for (std::size_t i = 0; i < job->size() && ahead < kLoadsAhead; ++i)
        if (job->state(i) == ExportJob::PhotoState::Waiting) {
            if (ahead == 0) m_host.developAhead(job->photos()[i], job->settings());
            else m_host.ensureLoaded(job->photos()[i], false, {});
            ++ahead;
        }
    const auto t1 = std::chrono::steady_clock::now();
    job->setStep(index, localized(QT_TRANSLATE_NOOP("Velmora", "Đang dựng ảnh cỡ gốc với các chỉnh sửa")));
    m_host.uploadRunChanged(*job);

    const ExportPhotoRef& photo = job->photos()[index];
    Exporter::Request request;
    request.source = photo->sourceFile();
    const auto analysis = photo->loadedAnalysis();
    if (analysis) request.analysis = analysis;
    request.edits = photo->settings();
    request.settings = job->settings();
    request.destination = destination;
    request.stop = job->stops[index];
    request.decoded = m_host.takeDeveloped(photo, request.settings);
    if (!request.decoded) request.unpacked = m_host.takeUnpacked(photo);
    request.pixelTurn = m_pixelTurn;
    const bool analysed = analysis != nullptr;  // a failed load leaves none: nothing to render

    m_queue.async([this, job, index, request = std::move(request), analysed, t0, t1] {
        const bool rendered = analysed && !request.stop->isStopped() && m_render(request).has_value();
        // What the renders left free in the heaps would otherwise stay resident, growing with the
        // batch; given back after every photo, the next photo would fault in the same pages anew.
        if ((m_rendersEnded.fetch_add(1) + 1) % kRendersPerGiveBack == 0) {
            spares::trimTo(spares::maxBytes() / kSparesKeptShare);
            giveBackFreeMemory();
        }
        QMetaObject::invokeMethod(
            this,
            [this, job, index, rendered, destination = request.destination, t0, t1] {
                complete(job, index, rendered, destination, t0, t1);
            },
            Qt::QueuedConnection);
    });
}

void ExportQueue::complete(const std::shared_ptr<ExportJob>& job, std::size_t index, bool rendered,
                           const std::filesystem::path& destination, std::chrono::steady_clock::time_point t0,
                           std::chrono::steady_clock::time_point t1) {
    using State = ExportJob::PhotoState;
    job->inFlight -= 1;
    job->setStep(index, std::nullopt);
    const auto stop = job->stops[index];
    job->stops.erase(index);
    const State outcome = rendered ? State::Done : stop && stop->isStopped() ? State::Skipped : State::Failed;

    const auto now = std::chrono::steady_clock::now();
    const ExportJob::Took took{seconds(t1 - t0), seconds(now - t1)};
    job->setTook(index, took);
    const ExportPhotoRef& photo = job->photos()[index];
    if (const auto started = job->startedAt.find(index); started != job->startedAt.end()) {
        const double elapsed = Date::now().secondsSince2001 - started->second.secondsSince2001;
        job->photoSeconds = job->photoSeconds ? 0.4 * elapsed + 0.6 * *job->photoSeconds : elapsed;
        job->startedAt.erase(started);
    }
    job->setState(index, outcome);

    if (outcome == State::Done) {
        photo->setExportedURL(destination);
        job->addWritten(destination);
        job->destinations[index] = destination;
        if (m_host.sendExportedNow(photo, destination, job->flags().toNimbra)) job->sentEarly.insert(photo->photoId());
    } else if (outcome == State::Skipped) {
        job->setTook(index, std::nullopt);
    }
    placeEnded(photo);
    updateProgress();
    if (job->isOver()) finish(job);
    pump();
    Q_EMIT photoFinished();
}

void ExportQueue::stop(ExportJob& job, std::size_t index) {
    if (index >= job.size()) return;
    if (job.state(index) == ExportJob::PhotoState::Running) {
        if (const auto found = job.stops.find(index); found != job.stops.end()) found->second->stop();
        job.setStep(index, localized(QT_TRANSLATE_NOOP("Velmora", "Đang dừng…")));
    } else if (job.state(index) == ExportJob::PhotoState::Waiting) {
        job.setState(index, ExportJob::PhotoState::Skipped);
        if (scheduled(job)) placeEnded(job.photos()[index]);
        updateProgress();
        if (job.isOver()) finish(held(job));
    }
    m_host.uploadRunChanged(job);
}

void ExportQueue::cancel(ExportJob& job) {
    std::vector<ExportPhotoRef> skipped;
    for (std::size_t i = 0; i < job.size(); ++i)
        if (job.state(i) == ExportJob::PhotoState::Waiting) skipped.push_back(job.photos()[i]);
    job.skipWaiting();
    if (scheduled(job))
        for (const auto& photo : skipped) placeEnded(photo);
    if (job.isOver()) finish(held(job));
}

std::optional<ExportQueue::Progress> ExportQueue::progress() const {
    if (m_jobs.empty()) return std::nullopt;
    Progress progress;
    for (const auto& job : m_jobs) {
        progress.done += job->done();
        progress.total += job->total();
    }
    return progress;
}

void ExportQueue::updateProgress() { Q_EMIT jobsChanged(); }

bool ExportQueue::scheduled(const ExportJob& job) const {
    return std::any_of(m_running.begin(), m_running.end(), [&](const auto& running) { return running.get() == &job; });
}

void ExportQueue::placeEnded(const ExportPhotoRef& photo) {
    const auto found = m_places.find(photo.get());
    if (found == m_places.end() || --found->second > 0) return;
    m_places.erase(found);
    m_host.exportsEnded(photo);
}

std::shared_ptr<ExportJob> ExportQueue::held(const ExportJob& job) const {
    for (const auto& list : {&m_running, &m_jobs})
        for (const auto& held : *list)
            if (held.get() == &job) return held;
    return nullptr;
}

}  // namespace velmora
