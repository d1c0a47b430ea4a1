// The queue: enqueue, the slots, success and failure, the back-off, and the queue file.
#include "delivery/LiveShare.h"

#include "delivery/ClientSelection.h"
#include "delivery/UploadQueueLock.h"
#include "delivery/UploadQueueWriter.h"
#include "delivery/UploadStatus.h"
#include "util/FileIO.h"
#include "util/Localized.h"
#include "util/Log.h"
#include "util/Paths.h"

#include <QDateTime>
#include <QMetaObject>
#include <QPromise>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr const char* kLogCategory = "uploads";
// A timer may fire a little early: a start due within this many seconds is due now.
constexpr double kEarlyWake = 0.005;

// 2, 4, 8 … seconds after the first, second, third … failure, at most kLongestBackOff.
double backOffDelay(int failures) { return std::min(std::pow(2.0, std::min(failures, 6)), LiveShare::kLongestBackOff); }

}  // namespace

std::unique_ptr<UploadClock> makeSystemUploadClock(QObject* context);

LiveShare::LiveShare(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_deps(std::move(dependencies)),
      m_ownClock(m_deps.clock ? nullptr : makeSystemUploadClock(this)),
      m_clock(m_deps.clock ? *m_deps.clock : *m_ownClock) {
    if (m_deps.queueFile.empty()) m_deps.queueFile = defaultQueueFile();
    if (m_deps.temporaryFolder.empty()) m_deps.temporaryFolder = defaultTemporaryFolder();
    std::weak_ptr<bool> alive = m_alive;
    m_writer = std::make_unique<UploadQueueWriter>([this, alive](const UploadQueueWriter::Written& done) {
        QMetaObject::invokeMethod(
            this,
            [this, alive, done] {
                if (!alive.expired()) written(done.ticket, done.ok, done.bytes, done.problem);
            },
            Qt::QueuedConnection);
    });
    load();
}

LiveShare::~LiveShare() {
    m_alive.reset();
    if (m_saveWanted) submitSnapshot();
    m_writer->flush();
    deleteDroppedCopies(m_writer->lastStored());
    m_writer.reset();
}

void LiveShare::load() {
    const std::filesystem::path& file = m_deps.queueFile;
    paths::ensureDirectory(file.parent_path());  // the lock lies beside the queue
    auto taken = UploadQueueLock::take(file);
    switch (taken.outcome) {
    case UploadQueueLock::Outcome::Held: m_lock = std::move(taken.lock); break;
    case UploadQueueLock::Outcome::Busy:
        m_heldElsewhere = true;
        Log::error(kLogCategory, file.string() + " is held by another process; this engine leaves it alone");
        setLastError(localized(QT_TRANSLATE_NOOP("Velmora",
                                                 "Hàng đợi tải ảnh “%@” đang được một cửa sổ Velmora Photo "
                                                 "khác dùng; cửa sổ này không gửi ảnh."),
                               {file.string()}));
        return;
    case UploadQueueLock::Outcome::Unavailable:
        Log::warning(kLogCategory, "cannot lock " + file.string() + " (" + taken.problem + "); using it unlocked");
        break;
    }
    files::removeWriteLeftovers(file);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const auto text = files::read(file);
    auto reading = text ? readQueueFile(*text) : std::nullopt;
    if (!reading) {
        // Nothing in it can be read: moved aside, so the next save cannot destroy it.
        const auto aside = paths::unreadableAside(file);
        std::filesystem::rename(file, aside, error);
        Log::error(kLogCategory,
                   "the upload queue " + file.string() + " is unreadable; " +
                       (error ? "moving it aside failed: " + error.message() : "kept as " + aside.string()));
        return;
    }
    if (!reading->problems.empty()) {
        // The whole file as it was is kept aside; what could be read goes on.
        const auto aside = paths::unreadableAside(file);
        const auto copied = files::writeAtomically(aside, *text, files::Existing::Keep, 0600);
        for (const std::string& problem : reading->problems) Log::error(kLogCategory, file.string() + ": " + problem);
        Log::error(kLogCategory, copied ? "the file as it was is kept as " + aside.string()
                                        : "keeping the file aside failed: " + copied.error().message);
    }
    m_state = std::move(reading->state);
    // Copies an earlier run dropped the jobs of and was killed before deleting.
    for (const std::string& dropped : m_state.droppedCopies)
        if (std::none_of(m_state.queue.begin(), m_state.queue.end(),
                         [&](const Job& job) { return job.file == dropped; }))
            deleteTemporaryFile(dropped);
    m_state.droppedCopies.clear();
    m_sequence.assign(m_state.queue.size(), 0);
    for (const Job& job : m_state.queue) {
        ++m_pending[job.gallery];
        m_fromEarlierRun.insert(job.key());
    }
}

// Saving ----------------------------------------------------------------------------------------

void LiveShare::save() {
    if (m_heldElsewhere) return;
    m_saveWanted = true;
    if (!m_writeInFlight) submitSnapshot();
}

void LiveShare::submitSnapshot() {
    m_saveWanted = false;
    m_writeInFlight = true;
    m_inFlightSequence = m_lastSequence;
    m_ticketsSubmitted = m_writer->submit(m_deps.queueFile, m_state);
}

void LiveShare::written(std::uint64_t ticket, bool ok, std::size_t bytes, const std::string& problem) {
    m_ticketsDone = ticket;
    m_writeInFlight = false;
    if (ok) {
        m_bytesWritten += bytes;
        m_durableSequence = std::max(m_durableSequence, m_inFlightSequence);
        deleteDroppedCopies(ticket);
        if (m_saveFailures > 0) {
            m_saveFailures = 0;
            if (m_lastError == m_saveErrorText) setLastError(std::nullopt);
        }
    } else {
        saveFailed(problem);
    }
    // A failed write ends the wait too: jobs already on disk go on while the disk fails (the mark
    // a waiter wanted stored is only a guard against a kill at that moment).
    std::erase_if(m_durableWaiters, [&](const auto& waiter) {
        if (waiter.first > ticket) return false;
        waiter.second->finish();
        return true;
    });
    if (m_saveWanted) submitSnapshot();
    checkpoint("saved");
    pump();
}

// The jobs that reached the disk before go on; the new ones wait for a write that holds them.
void LiveShare::saveFailed(const std::string& problem) {
    ++m_saveFailures;
    Log::error(kLogCategory, "cannot write " + m_deps.queueFile.string() + ": " + problem);
    m_saveErrorText = localized(QT_TRANSLATE_NOOP("Velmora", "Không lưu được hàng đợi: %@"), {problem});
    setLastError(m_saveErrorText);
    if (m_saveRetryWaiting) return;
    m_saveRetryWaiting = true;
    std::weak_ptr<bool> alive = m_alive;
    m_clock.after(backOffDelay(m_saveFailures), [this, alive] {
        if (alive.expired()) return;
        m_saveRetryWaiting = false;
        save();
    });
}

QFuture<void> LiveShare::saveDurably() {
    save();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // The save just asked for is the one in flight, or the next one once the current one ends.
    const std::uint64_t ticket = m_saveWanted ? m_ticketsSubmitted + 1 : m_ticketsSubmitted;
    m_durableWaiters.emplace_back(ticket, promise);
    return promise->future();
}

void LiveShare::flush() {
    if (m_saveWanted) submitSnapshot();
    m_writer->flush();
    deleteDroppedCopies(m_writer->lastStored());
}

void LiveShare::deleteDroppedCopies(std::uint64_t storedTicket) {
    std::erase_if(m_droppedCopies, [&](const auto& dropped) {
        if (dropped.first > storedTicket) return false;
        // A job queued since for the same file keeps it.
        const bool named = std::any_of(m_state.queue.begin(), m_state.queue.end(),
                                       [&](const Job& job) { return job.file == dropped.second; });
        if (!named) deleteTemporaryFile(dropped.second);
        std::erase(m_state.droppedCopies, dropped.second);  // the next save forgets it
        return true;
    });
}

// The queue -------------------------------------------------------------------------------------

void LiveShare::append(Job job) {
    ++m_pending[job.gallery];
    m_state.queue.push_back(std::move(job));
    m_sequence.push_back(++m_lastSequence);
}

void LiveShare::removeAt(std::size_t index) {
    const auto gallery = m_state.queue[index].gallery;
    const std::string key = m_state.queue[index].key();
    m_retryAt.erase(key);
    m_jobFailures.erase(key);
    m_sentCopies.erase(key);
    m_madeCopies.erase(key);
    m_progressed.erase(key);
    if (--m_pending[gallery] <= 0) m_pending.erase(gallery);
    m_state.queue.erase(m_state.queue.begin() + std::ptrdiff_t(index));
    m_sequence.erase(m_sequence.begin() + std::ptrdiff_t(index));
}

void LiveShare::enqueue(const std::filesystem::path& file, const std::string& name, const std::string& uid,
                        const std::string& gallery, LiveJobOptions options) {
    if (m_heldElsewhere) return;  // the queue is another process's: nothing queued here could be kept
    const std::string stem = uploadStem(name);
    auto& stems = m_state.stems[gallery];
    if (!options.replace && !options.checked && stems.contains(stem)) return;
    stems.insert(stem);
    if (options.replace) {
        const std::string key = gallery + "/" + uid;
        for (std::size_t i = m_state.queue.size(); i-- > 0;) {
            const Job& queued = m_state.queue[i];
            if (queued.gallery == gallery && queued.uid == uid && !m_running.contains(key)) removeAt(i);
        }
    }
    Job job{uid, gallery, file.string(), name, {}, {}, {}, account(), {}};
    if (options.full) job.full = true;
    if (options.replace) job.replace = true;
    if (options.temp) job.temp = true;
    append(std::move(job));
    Q_EMIT queueChanged();
    save();
    pump();
}

void LiveShare::cancel(const std::set<std::string>& uids, const std::string& gallery) {
    const std::size_t before = m_state.queue.size();
    drop([&](const Job& job) {
        return job.gallery == gallery && uids.contains(job.uid) && !m_running.contains(job.key());
    });
    if (m_state.queue.size() != before) save();
}

void LiveShare::retry() {
    m_blocked.clear();
    Q_EMIT blockedChanged();
    setLastError(std::nullopt);
    m_waitUntil.reset();
    m_waitAsked = false;
    m_failures = 0;
    m_retryAt.clear();
    m_jobFailures.clear();
    m_wakes.clear();  // a wake set before still pumps; a new one is set for every new need
    pump();
}

int LiveShare::pending(const std::string& gallery) const {
    const auto found = m_pending.find(gallery);
    return found == m_pending.end() ? 0 : found->second;
}

void LiveShare::pump() {
    if (m_heldElsewhere) return;
    const auto current = token();
    if (!current) return;  // the jobs wait, silently
    const double now = m_clock.monotonic();
    if (m_waitUntil && *m_waitUntil <= now + kEarlyWake) {
        m_waitUntil.reset();
        m_waitAsked = false;
    }
    const auto owner = account();
    bool adopted = false;
    std::optional<double> nextStart;  // the earliest moment a job held back by a back-off may start
    for (std::size_t i = 0; i < m_state.queue.size() && int(m_running.size()) < kSlots; ++i) {
        Job& job = m_state.queue[i];
        if (m_blocked.contains(job.gallery)) continue;
        if (!job.account && owner) {
            job.account = owner;  // a job of an earlier version belongs to the first account that runs it
            adopted = true;
        }
        if (job.account != owner) continue;
        if (m_sequence[i] > m_durableSequence) continue;  // not on disk yet
        const std::string key = job.key();
        if (m_running.contains(key)) continue;
        const auto retry = m_retryAt.find(key);
        double startAt = retry == m_retryAt.end() ? now : retry->second;
        if (m_waitUntil) startAt = std::max(startAt, *m_waitUntil);
        if (startAt > now + kEarlyWake) {
            nextStart = std::min(nextStart.value_or(startAt), startAt);
            continue;
        }
        if (retry != m_retryAt.end()) m_retryAt.erase(retry);
        m_running.insert(key);
        [[maybe_unused]] auto task = run(job, *current);
    }
    // A finished job pumps again; a free slot with every job held back needs a wake of its own.
    if (nextStart && int(m_running.size()) < kSlots) wakeAt(*nextStart);
    if (adopted) save();
}

void LiveShare::wakeAt(double at) {
    for (const double pending : m_wakes)
        if (pending >= at && pending <= at + kEarlyWake) return;
    m_wakes.insert(at);
    std::weak_ptr<bool> alive = m_alive;
    m_clock.after(std::max(0.0, at - m_clock.monotonic()), [this, alive, at] {
        if (alive.expired()) return;
        if (const auto found = m_wakes.find(at); found != m_wakes.end()) m_wakes.erase(found);
        pump();
    });
}

void LiveShare::publishStatus(UploadStatus& status) {
    const auto publish = [this, target = QPointer<UploadStatus>(&status)] {
        if (!target) return;
        UploadStatus::State state;
        state.queued = queueLength();
        state.running = !m_running.empty();
        state.sent = m_confirmedThisRun;
        state.lastError = m_lastError;
        target->setState(std::move(state));
    };
    for (auto signal : {&LiveShare::queueChanged, &LiveShare::sentChanged, &LiveShare::uploadingChanged,
                        &LiveShare::lastErrorChanged})
        QObject::connect(this, signal, &status, publish);
    status.setRetry([this] { retry(); });
    publish();
}

// One job ---------------------------------------------------------------------------------------

void LiveShare::succeeded(const Job& job, double elapsed, const Uploaded& result) {
    const bool isNew = result.isNew;
    if (!job.isVideo()) m_uploadSeconds = m_uploadSeconds ? 0.7 * *m_uploadSeconds + 0.3 * elapsed : elapsed;
    m_state.lastUpload[job.gallery] = m_clock.now();
    if (m_deps.reorder) m_deps.reorder();
    else ClientSelection::shared().reorder();
    if (result.usage && result.usageOrder >= m_usageShown) {
        m_usageShown = result.usageOrder;
        m_usage = result.usage;
        Q_EMIT usageChanged();
    }
    // The service answered: the network is back, and a pause the engine chose ends now.
    m_failures = 0;
    if (!m_waitAsked) m_waitUntil.reset();
    ++m_confirmedThisRun;
    m_refused.erase(job.key());
    if (m_lastError && m_blocked.empty() && m_saveFailures == 0) setLastError(std::nullopt);
    // A mark left by an earlier attempt that the service had already completed counts too.
    bool counted = isNew;
    for (const Job& queued : m_state.queue)
        if (queued.key() == job.key() && queued.reportedNew.value_or(false)) counted = true;
    Job plain = job;
    plain.reportedNew.reset();
    drop([&](const Job& queued) {
        Job other = queued;
        other.reportedNew.reset();
        return other == plain;
    });
    if (counted) {
        m_state.sent[job.gallery] += 1;
        Q_EMIT sentChanged();
    }
    checkpoint("success");
    save();
}

void LiveShare::handle(const UploadFailure& failure, const Job& job) {
    const QString name = QString::fromStdString(job.name);
    if (failure.unreadable) {
        dropFailed([&](const Job& queued) { return queued == job; });
        setLastError(localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được ảnh %@ — bỏ qua ảnh này"), {job.name}));
        save();
        return;
    }
    if (failure.unusableAlbum) {
        dropFailed([&](const Job& queued) { return queued.gallery == job.gallery; });
        setLastError(localized(
            QT_TRANSLATE_NOOP("Velmora", "Mã album “%@” không hợp lệ — bỏ các ảnh gửi vào album này"), {job.gallery}));
        save();
        return;
    }
    const API::Failure* refusal = API::asFailure(failure.error);
    const int status = refusal && refusal->kind == API::Failure::Kind::Http ? refusal->status : 0;
    if (status == 400) {
        dropFailed([&](const Job& queued) { return queued == job; });
        setLastError(
            localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ không nhận ảnh %@: %@"), {job.name, refusal->message}));
        save();
    } else if (status == 401) {
        setLastError(
            localized(QT_TRANSLATE_NOOP("Velmora", "Phiên đăng nhập hết hạn — đăng nhập lại để tiếp tục tải ảnh")));
        backOff(failure.retryAfter);
    } else if (status == 403) {
        m_blocked.insert(job.gallery);
        Q_EMIT blockedChanged();
        setLastError(refusal->message);
    } else if (status == 404 || status == 410) {
        dropFailed([&](const Job& queued) { return queued.gallery == job.gallery; });
        setLastError(localized(QT_TRANSLATE_NOOP("Velmora", "Phiên giao ảnh đã hết hạn hoặc đã bị xoá (%@)"),
                               {refusal->message}));
        save();
    } else {
        setLastError(localized(QT_TRANSLATE_NOOP("Velmora", "Mất kết nối — %@ ảnh đang chờ, tự thử lại"),
                               {std::to_string(m_state.queue.size())}));
        retryLater(job, failure.retryAfter);
    }
}

// The whole queue waits: the session is refused, whatever the job.
void LiveShare::backOff(std::optional<double> retryAfter) {
    m_failures += 1;
    double delay = backOffDelay(m_failures);
    if (retryAfter) delay = std::max(delay, std::min(*retryAfter, kLongestRetryAfter));
    m_waitUntil = m_clock.monotonic() + delay;
    m_waitAsked = retryAfter.has_value();
}

// One attempt failed on the way. On a network that loses one request in a few, a pause of the
// whole queue for each loss lets the shots pile up: only this job waits its own back-off while
// the others go on. The queue waits as a whole when the service asks for a pause (Retry-After,
// a lower bound within reason) or when as many attempts as there are slots failed with no
// success between them: the network looks down, and a success ends that pause.
void LiveShare::retryLater(const Job& job, std::optional<double> retryAfter) {
    const std::string key = job.key();
    // An attempt that got a copy through shows that the network carries: no outage is counted,
    // and the job's back-off starts afresh instead of doubling.
    const bool progressed = m_progressed.erase(key) > 0;
    m_failures = progressed ? 0 : m_failures + 1;
    int& failures = m_jobFailures[key];
    failures = progressed ? 1 : failures + 1;
    const double now = m_clock.monotonic();
    m_retryAt[key] = now + backOffDelay(failures);
    if (retryAfter) {
        m_waitUntil = std::max(m_waitUntil.value_or(now), now + std::min(*retryAfter, kLongestRetryAfter));
        m_waitAsked = true;
    } else if (m_failures >= kSlots) {
        m_waitUntil = std::max(m_waitUntil.value_or(now), now + backOffDelay(m_failures - kSlots + 1));
    }
}

void LiveShare::drop(const std::function<bool(const Job&)>& matches) {
    bool changed = false;
    for (std::size_t i = m_state.queue.size(); i-- > 0;) {
        if (!matches(m_state.queue[i])) continue;
        // The next snapshot is the first without the job; its file goes once that one is stored.
        if (m_state.queue[i].isTemp()) {
            m_state.droppedCopies.push_back(m_state.queue[i].file);
            m_droppedCopies.emplace_back(m_ticketsSubmitted + 1, m_state.queue[i].file);
        }
        removeAt(i);
        changed = true;
    }
    if (changed) Q_EMIT queueChanged();
}

void LiveShare::dropFailed(const std::function<bool(const Job&)>& matches) {
    std::vector<Job> gone;
    for (const Job& queued : m_state.queue)
        if (matches(queued)) gone.push_back(queued);
    drop(matches);
    for (const Job& job : gone) undeliver(job);
}

// A photo counts as up in a gallery only once the service confirmed it: a first send that failed
// for good leaves no fingerprint and is remembered as refused; a failed resend leaves the earlier
// copy marked as out of date. The stem stays: the same file is not queued again on its own.
void LiveShare::undeliver(const Job& job) {
    const std::string key = job.key();
    if (const auto print = m_state.prints.find(key); print != m_state.prints.end()) {
        if (job.isReplace()) print->second = "?";
        else m_state.prints.erase(print);
        Q_EMIT printsChanged();
    }
    if (!job.isReplace()) m_refused.insert(key);
    Q_EMIT jobDropped(QString::fromStdString(key));
}

bool LiveShare::holdsJob(const std::string& gallery, const std::string& uid) const {
    return std::any_of(m_state.queue.begin(), m_state.queue.end(),
                       [&](const Job& job) { return job.gallery == gallery && job.uid == uid; });
}

void LiveShare::afterRunning(const std::string& key, std::function<void()> then) {
    if (!m_running.contains(key)) return then();
    m_afterRunning.emplace(key, std::move(then));
}

void LiveShare::finishedRunning(const std::string& key) {
    auto [first, last] = m_afterRunning.equal_range(key);
    std::vector<std::function<void()>> due;
    for (auto it = first; it != last; ++it) due.push_back(std::move(it->second));
    m_afterRunning.erase(first, last);
    for (const auto& then : due) then();
}

std::optional<LiveGallery> LiveShare::takeAwaitedExport(const Uuid& photo) {
    const auto awaited = m_awaitingExport.find(photo);
    if (awaited == m_awaitingExport.end()) return std::nullopt;
    LiveGallery gallery = std::move(awaited->second);
    m_awaitingExport.erase(awaited);
    return gallery;
}

void LiveShare::deleteTemporaryFile(const std::filesystem::path& path) const {
    // Whatever path a job names, only the app's own temporary copies are deleted.
    std::error_code error;
    const auto folder = std::filesystem::weakly_canonical(m_deps.temporaryFolder, error);
    if (error) return;
    const auto file = std::filesystem::weakly_canonical(path, error);
    if (error) return;
    const auto relative = file.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return;
    std::filesystem::remove(file, error);
}

void LiveShare::setLastError(std::optional<std::string> text) {
    if (m_lastError == text) return;
    m_lastError = std::move(text);
    Q_EMIT lastErrorChanged();
}

void LiveShare::setVideoProgress(const std::string& key, double fraction) {
    const auto found = m_videoProgress.find(key);
    if (found == m_videoProgress.end()) return;  // the run has ended: a late report brings nothing back
    found->second = fraction;
    Q_EMIT videoProgressChanged();
}

void LiveShare::checkpoint(std::string_view point) const {
    if (m_deps.checkpoint) m_deps.checkpoint(point);
}

std::string LiveShare::report(const API::Error& error) {
    std::string text;
    if (const API::Failure* failure = API::asFailure(error)) text = failure->text();
    else text = localized(QT_TRANSLATE_NOOP("Velmora", "Không tạo được album trên Nimbra — kiểm tra mạng"));
    setLastError(text);
    return text;
}

void LiveShare::forget(const std::string& gallery) {
    std::erase_if(m_state.folders, [&](const auto& entry) { return entry.second.id == gallery; });
    Q_EMIT foldersChanged();
    save();
}

void LiveShare::setFolder(const std::string& key, LiveGallery gallery) {
    m_state.folders[key] = std::move(gallery);
    Q_EMIT foldersChanged();
    save();
}

std::map<std::string, QDateTime> LiveShare::lastUpload() const {
    std::map<std::string, QDateTime> times;
    for (const auto& [gallery, date] : m_state.lastUpload)
        times[gallery] = QDateTime::fromMSecsSinceEpoch(qint64(date.unixSeconds() * 1000), Qt::UTC);
    return times;
}

}  // namespace velmora
