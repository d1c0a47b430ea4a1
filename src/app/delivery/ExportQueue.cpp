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
    if (m_ahead) abandonAhead();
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

std::vector<ExportPhotoRef> ExportQueue::photosInFlight() const {
    std::vector<ExportPhotoRef> photos;
    for (const auto& job : m_running)
        for (const auto& [index, stop] : job->stops) photos.push_back(job->photos()[index]);
    if (m_ahead) photos.push_back(m_ahead->job->photos()[m_ahead->index]);
    return photos;
}

int ExportQueue::inFlight() const {
    int sum = 0;
    for (const auto& job : m_running) sum += job->inFlight;
    return sum;
}

void ExportQueue::pump() {
    // Its job was paused, or the photo skipped, since it started ahead.
    if (m_ahead && (m_ahead->job->paused() || m_ahead->job->state(m_ahead->index) != ExportJob::PhotoState::Waiting))
        abandonAhead();
    const auto jobs = m_running;
    for (const auto& job : jobs) {
        if (job->paused()) continue;
        while (inFlight() < kMaxInFlight) {
            const auto next = job->nextWaiting();
            if (!next) break;
            start(job, *next);
        }
        if (inFlight() >= kMaxInFlight) break;
    }
    if (inFlight() >= kMaxInFlight && !m_ahead) startAhead();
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

std::filesystem::path ExportQueue::destinationOf(const std::shared_ptr<ExportJob>& job, std::size_t index) {
    if (const auto claimed = m_claimed.extract({job.get(), index})) return claimed.mapped();
    const ExportPhotoRef& photo = job->photos()[index];
    const std::string fileName = job->settings().fileName(photo->exportBaseURL(), (long long)index + 1);
    return m_names[job.get()]->claim(m_host.exportFolder(photo), fileName);
}

void ExportQueue::start(const std::shared_ptr<ExportJob>& job, std::size_t index) {
    if (m_ahead && m_ahead->job == job && m_ahead->index == index) {
        adopt(m_ahead);
        return;
    }
    // Another photo goes first (an older job was resumed): the one ahead starts again in its turn.
    if (m_ahead) abandonAhead();
    m_startedAs[{job.get(), index}] = ++m_starts;
    const ExportPhotoRef& photo = job->photos()[index];
    std::filesystem::path destination = destinationOf(job, index);

    job->inFlight += 1;
    job->startedAt[index] = Date::now();
    // Made now rather than at the render, so a stop asked for while the photo loads is kept.
    job->stops[index] = std::make_shared<ExportStop>();
    handBackSparesBesideHeavy();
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

void ExportQueue::startAhead() {
    for (const auto& job : m_running) {
        if (job->paused()) continue;
        const auto next = job->nextWaiting();
        if (!next) continue;
        const std::size_t bytes = m_host.exportBytes(job->photos()[*next], job->settings());
        if (!fitsBeside(bytes) || !fitsBesideInFlight(bytes)) return;
        m_startedAs[{job.get(), *next}] = ++m_starts;
        auto ahead = std::make_shared<Ahead>();
        ahead->job = job;
        ahead->index = *next;
        ahead->destination = destinationOf(job, *next);
        ahead->t0 = std::chrono::steady_clock::now();
        m_ahead = ahead;
        QPointer<ExportQueue> self(this);
        m_host.ensureLoaded(job->photos()[*next], false, [self, ahead] {
            if (self && !ahead->abandoned && !ahead->rendering)
                self->render(ahead->job, ahead->index, ahead->destination, ahead->t0, ahead);
        });
        return;
    }
}

void ExportQueue::adopt(std::shared_ptr<Ahead> ahead) {
    m_ahead.reset();
    ahead->adopted = true;
    const auto& job = ahead->job;
    const std::size_t index = ahead->index;
    job->inFlight += 1;
    job->startedAt[index] = Date::now();
    job->stops[index] = ahead->stop;
    job->setState(index, ExportJob::PhotoState::Running);
    m_host.uploadRunChanged(*job);
    job->folders.insert(ahead->destination.parent_path());
    ahead->t0 = std::chrono::steady_clock::now();
    ahead->start.set_value();
    const ExportPhotoRef& photo = job->photos()[index];
    if (ahead->rendered) {
        // Made before its start: it ends now, after the caller's own changes.
        QMetaObject::invokeMethod(
            this,
            [this, ahead] {
                complete(ahead->job, ahead->index, *ahead->rendered, ahead->destination, ahead->t0, ahead->t0);
            },
            Qt::QueuedConnection);
    } else if (ahead->rendering) {
        job->setStep(index, localized(QT_TRANSLATE_NOOP("Velmora", "Đang dựng ảnh cỡ gốc với các chỉnh sửa")));
    } else {
        job->setStep(index, m_host.isLoaded(photo)
                                ? localized(QT_TRANSLATE_NOOP("Velmora", "Đang dựng ảnh"))
                                : localized(QT_TRANSLATE_NOOP("Velmora", "Đang đọc & phân tích ảnh (AI)")));
        QPointer<ExportQueue> self(this);
        m_host.ensureLoaded(photo, true, [self, ahead] {
            if (self && !ahead->rendering) self->render(ahead->job, ahead->index, ahead->destination, ahead->t0, ahead);
        });
    }
}

void ExportQueue::abandonAhead() {
    const auto ahead = std::exchange(m_ahead, nullptr);
    ahead->abandoned = true;
    std::erase_if(m_deferred, [&](const Deferred& d) { return d.ahead == ahead; });
    m_startedAs.erase({ahead->job.get(), ahead->index});
    m_asked.erase({ahead->job.get(), ahead->index});
    ahead->stop->stop();
    ahead->start.set_value();
    m_claimed[{ahead->job.get(), ahead->index}] = ahead->destination;
}

void ExportQueue::aheadEnded(const std::shared_ptr<Ahead>& ahead, bool rendered,
                             std::chrono::steady_clock::time_point t1) {
    if (ahead->abandoned) return;
    if (!ahead->adopted) {
        ahead->rendered = rendered;
        return;
    }
    complete(ahead->job, ahead->index, rendered, ahead->destination, ahead->t0, std::max(ahead->t0, t1));
}

void ExportQueue::render(const std::shared_ptr<ExportJob>& job, std::size_t index, std::filesystem::path destination,
                         std::chrono::steady_clock::time_point t0, std::shared_ptr<Ahead> ahead) {
    if (ahead) ahead->rendering = true;
    m_asked.insert({job.get(), index});
    const std::size_t bytes = m_host.exportBytes(job->photos()[index], job->settings());
    Deferred work{job, index, std::move(destination), t0, std::move(ahead), m_startedAs[{job.get(), index}]};
    const bool first =
        std::none_of(m_deferred.begin(), m_deferred.end(), [&](const Deferred& d) { return d.seq < work.seq; });
    if (first && admits(work, bytes)) {
        dispatch(std::move(work), bytes);
        return;
    }
    // The photo made ahead writes only once a photo in flight ended: while one of those waits for
    // room, it would hold its memory for nothing, or wait for the very photo that waits for it.
    if (!work.ahead && m_ahead && m_ahead->rendering &&
        std::none_of(m_deferred.begin(), m_deferred.end(), [&](const Deferred& d) { return d.ahead == m_ahead; }))
        abandonAhead();
    // In the order the photos started, so that a heavy photo's render goes before the later ones.
    const auto at =
        std::find_if(m_deferred.begin(), m_deferred.end(), [&](const Deferred& d) { return d.seq > work.seq; });
    m_deferred.insert(at, std::move(work));
}

bool ExportQueue::admits(const Deferred& work, std::size_t bytes) const {
    // A photo that started before it still loads (a heavy one's analysis), and they do not fit together.
    if (!fitsBesideInFlight(0))
        for (const auto& job : m_running)
            for (const auto& [index, stop] : job->stops) {
                const auto started = m_startedAs.find({job.get(), index});
                if (started != m_startedAs.end() && started->second < work.seq && !m_asked.contains({job.get(), index}))
                    return false;
            }
    return m_held.empty() || roomFor(bytes);
}

std::size_t ExportQueue::heldBytes() const {
    std::size_t sum = 0;
    for (const Held& held : m_held) sum += held.bytes;
    return sum;
}

bool ExportQueue::roomFor(std::size_t bytes) const {
    const std::size_t budget = m_host.exportBudget();
    const std::size_t held = heldBytes();
    return held <= budget && bytes <= budget - held;
}

bool ExportQueue::fitsBesideInFlight(std::size_t bytes) const {
    std::size_t sum = 0;
    for (const auto& job : m_running)
        for (const auto& [index, stop] : job->stops) sum += m_host.exportBytes(job->photos()[index], job->settings());
    const std::size_t budget = m_host.exportBudget();
    return sum <= budget && bytes <= budget - sum;
}

void ExportQueue::handBackSparesBesideHeavy() {
    // A heavy photo in flight is not joined by the next light ones: the frames the light ones left
    // spare would only sit beside its analysis and render. On the render queue, never the GUI thread.
    if (!fitsBesideInFlight(0))
        m_queue.async([] {
            spares::clear();
            giveBackFreeMemory();
        });
}

bool ExportQueue::fitsBeside(std::size_t bytes) const {
    return m_deferred.empty() && (m_held.empty() || roomFor(bytes));
}

void ExportQueue::renderEnded(std::uint64_t render) {
    std::erase_if(m_held, [&](const Held& held) { return held.render == render; });
    handBackSparesBesideHeavy();
    while (!m_deferred.empty()) {
        Deferred& next = m_deferred.front();
        const std::size_t bytes = m_host.exportBytes(next.job->photos()[next.index], next.job->settings());
        if (!admits(next, bytes)) return;
        Deferred work = std::move(next);
        m_deferred.erase(m_deferred.begin());
        dispatch(std::move(work), bytes);
    }
}

void ExportQueue::dispatch(Deferred work, std::size_t bytes) {
    const auto& [job, index, destination, t0, ahead, seq] = work;
    const bool seen = !ahead || ahead->adopted;
    // The next photos decode and are analysed while this one renders. The first of them starts
    // next, when a photo in flight ends: it is developed at the job's size now too, so its turn
    // starts at its pixels (one development ahead, not one for every photo loaded ahead). The
    // photo made ahead is one of those loaded ahead, and develops as it renders. A render that
    // takes the whole budget is joined by none of them.
    const bool alone = m_held.empty() && !roomFor(bytes);
    if (alone) m_host.renderAloneStarting();
    const bool roomForLoads = roomFor(bytes) && fitsBesideInFlight(0);
    int loads = 0;
    bool developing = false;
    for (std::size_t i = 0; roomForLoads && i < job->size() && loads < kLoadsAhead; ++i) {
        if (job->state(i) != ExportJob::PhotoState::Waiting) continue;
        ++loads;
        if (m_ahead && m_ahead->job == job && m_ahead->index == i) continue;
        // A photo whose export would not fit beside the photos in flight loads at its own start.
        if (!fitsBesideInFlight(m_host.exportBytes(job->photos()[i], job->settings()))) continue;
        if (!std::exchange(developing, true)) m_host.developAhead(job->photos()[i], job->settings());
        else m_host.ensureLoaded(job->photos()[i], false, {});
    }
    const auto t1 = std::chrono::steady_clock::now();
    if (seen) {
        job->setStep(index, localized(QT_TRANSLATE_NOOP("Velmora", "Đang dựng ảnh cỡ gốc với các chỉnh sửa")));
        m_host.uploadRunChanged(*job);
    }

    const ExportPhotoRef& photo = job->photos()[index];
    Exporter::Request request;
    request.source = photo->sourceFile();
    const auto analysis = photo->loadedAnalysis();
    if (analysis) request.analysis = analysis;
    request.edits = photo->settings();
    request.settings = job->settings();
    request.destination = destination;
    request.stop = ahead ? ahead->stop : job->stops[index];
    if (ahead) request.startAfter = ahead->started;
    request.decoded = m_host.takeDeveloped(photo, request.settings);
    if (!request.decoded) request.unpacked = m_host.takeUnpacked(photo);
    request.pixelTurn = m_pixelTurn;
    const bool analysed = analysis != nullptr;  // a failed load leaves none: nothing to render
    const std::uint64_t id = ++m_renders;
    m_held.push_back({id, bytes});

    m_queue.async([this, job, index, request = std::move(request), analysed, t0, t1, ahead, id, alone] {
        // A render that takes the whole budget works in frames of its own sizes: the spare blocks
        // the photos before it left, and the heaps' free pages, would only sit beside them.
        if (alone) {
            spares::clear();
            giveBackFreeMemory();
        }
        const bool rendered = analysed && !request.stop->isStopped() && m_render(request).has_value();
        // And what it left free goes before the light photos after it make their own frames.
        if (alone) {
            spares::clear();
            giveBackFreeMemory();
        }
        // What the renders left free in the heaps would otherwise stay resident, growing with the
        // batch; given back after every photo, the next photo would fault in the same pages anew.
        if ((m_rendersEnded.fetch_add(1) + 1) % kRendersPerGiveBack == 0) {
            spares::trimTo(spares::maxBytes() / kSparesKeptShare);
            giveBackFreeMemory();
        }
        QMetaObject::invokeMethod(
            this,
            [this, job, index, rendered, destination = request.destination, t0, t1, ahead, id] {
                renderEnded(id);
                if (ahead) aheadEnded(ahead, rendered, t1);
                else complete(job, index, rendered, destination, t0, t1);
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
    m_startedAs.erase({job.get(), index});
    m_asked.erase({job.get(), index});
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
        // One waiting for room ends now, as a render does that finds itself stopped.
        const auto deferred = std::find_if(m_deferred.begin(), m_deferred.end(),
                                           [&](const Deferred& d) { return d.job.get() == &job && d.index == index; });
        if (deferred != m_deferred.end()) {
            Deferred work = std::move(*deferred);
            m_deferred.erase(deferred);
            dispatch(std::move(work), 0);
        }
    } else if (job.state(index) == ExportJob::PhotoState::Waiting) {
        if (m_ahead && m_ahead->job.get() == &job && m_ahead->index == index) abandonAhead();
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
    if (m_ahead && m_ahead->job.get() == &job) abandonAhead();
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
