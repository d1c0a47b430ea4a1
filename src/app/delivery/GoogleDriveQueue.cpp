// The upload queue: files of finished exports go up in batches of one project and one
// destination, a failed batch is tried again every few seconds, and jobs are dropped after
// their third failed attempt.
#include "delivery/GoogleDrive.h"

#include "util/Localized.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <set>

namespace velmora {
namespace {

// Upper bound for one upload() call: 45 waiting jobs of one project and destination go up as 20,
// 20 and 5.
constexpr std::size_t kBatchSize = 20;
constexpr int kMaxAttempts = 3;

}  // namespace

// run() appends this text to m_lastError and later looks for it at the end of that message, so
// both places must take it from here. It is localized once, on the first call.
const std::string& GoogleDrive::retrying() {
    static const std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "đang thử lại"));
    return text;
}

void GoogleDrive::enqueue(const std::vector<std::filesystem::path>& files, const Uuid& projectID,
                          const std::string& projectName, bool toPhotos) {
    if (files.empty()) return;
    std::string title = projectName;
    std::replace(title.begin(), title.end(), '/', '-');
    std::set<std::filesystem::path> known;
    // Only jobs with the same destination count as known, so one file may wait for Drive and for
    // Photos at the same time.
    for (const Job& job : m_queue)
        if (job.photos == toPhotos) known.insert(job.file);
    for (const auto& file : files)
        if (!known.contains(file)) m_queue.push_back({Uuid::random(), file, projectID, title, toPhotos, 0});
    // New files lift a pause left by a fatal refusal; with m_paused still set, pump() would return
    // at once.
    m_lastError.reset();
    m_paused = false;
    Q_EMIT changed();
    pump();
}

// A request already under way is not cancelled. run() resumes after it, finds none of its ids in
// the queue and leaves its loop if nothing new was added.
void GoogleDrive::clearQueue() {
    m_queue.clear();
    m_paused = false;
    m_lastError.reset();
    Q_EMIT changed();
}

void GoogleDrive::pump() {
    // m_running keeps a second run() from starting; jobs added during a run are picked up by the
    // loop that is already going.
    if (m_running || m_paused || !m_tokens || m_queue.empty()) return;
    m_running = true;
    m_runDone = 0;
    m_runRecordID.reset();
    Q_EMIT changed();
    [[maybe_unused]] auto task = run();  // runs on the main thread, suspending at each request
}

QCoro::Task<> GoogleDrive::run() {
    // The object can be destroyed while the coroutine is suspended. The pointer is therefore
    // tested after each wait, before a member is touched again.
    QPointer<GoogleDrive> self(this);
    while (!m_queue.empty() && m_tokens && !m_paused) {
        const Job& first = m_queue.front();
        std::vector<Job> batch;
        // Takes jobs from the front until project or destination changes, which keeps the queue's
        // order: projects A, A, B, A give the batches AA, B and A.
        for (const Job& job : m_queue) {
            if (job.projectID != first.projectID || job.photos != first.photos || batch.size() == kBatchSize) break;
            // The batch holds copies because enqueue() or clearQueue() may change m_queue during
            // the upload; for the same reason `first` must not be used after the wait.
            batch.push_back(job);
        }
        std::set<Uuid> ids;
        for (const Job& job : batch) ids.insert(job.id);

        const auto outcome = co_await upload(batch);
        if (!self) co_return;
        if (outcome) {
            // Jobs leave by id, not by position, as the queue may have changed in the meantime.
            std::erase_if(m_queue, [&](const Job& job) { return ids.contains(job.id); });
            m_uploaded += int(batch.size());
            m_runDone += int(batch.size());
            record(batch, m_lastAlbum, std::nullopt);
            Q_EMIT changed();
            continue;
        }
        const Error& error = outcome.error();
        // A fatal refusal costs no attempt and drops no job: the queue stays as it is until
        // enqueue() or another caller lifts the pause. This path returns early, so it has to clear
        // m_running itself or pump() could not start again.
        if (const Failure* failure = asGoogleFailure(error); failure && failure->fatal) {
            m_lastError = failure->text;
            m_paused = true;
            if (failure->disconnect) disconnectAccount();
            m_running = false;
            m_activity.reset();
            Q_EMIT changed();
            co_return;
        }
        // upload() gives one result for the whole batch, so the failure counts against each of its
        // jobs: attempts go from 0 to 1 to 2, and at 3 the job is dropped below.
        for (Job& job : m_queue)
            if (ids.contains(job.id)) job.attempts += 1;
        std::vector<Job> dropped;
        for (const Job& job : m_queue)
            if (job.attempts >= kMaxAttempts) dropped.push_back(job);
        std::erase_if(m_queue, [](const Job& job) { return job.attempts >= kMaxAttempts; });
        const std::string reason = describe(error);
        if (!dropped.empty()) {
            // Dropped jobs all come from the batch that just failed, so the first one's project
            // and destination hold for the rest.
            const auto stored = dropped.front().photos ? photosAlbums() : albums();
            const auto album = stored.find(dropped.front().projectID.string());
            record(dropped, album == stored.end() ? std::nullopt : std::optional<AlbumRef>(album->second), reason);
            m_lastError = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Google Drive: không tải được %n ảnh (%@)"),
                                         dropped.size(), {reason});
        } else {
            m_lastError = "Google Drive: " + reason + " — " + retrying();
        }
        Q_EMIT changed();
        // The wait also follows a drop. Pause, tokens and queue are looked at again by the loop
        // condition afterwards.
        co_await m_sleep(retryDelay(error));
        if (!self) co_return;
    }
    // With nothing left to send, a note that promises another try is out of date. The message
    // about dropped files ends differently and stays visible.
    if (m_queue.empty() && m_lastError && m_lastError->ends_with(retrying())) m_lastError.reset();
    m_running = false;
    m_activity.reset();
    Q_EMIT changed();
}

// The server can lengthen the usual wait, up to kLongestRetryAfter, but not shorten it: if
// m_retryWait were 5 s, a request for 2 s would still give 5 s.
std::chrono::milliseconds GoogleDrive::retryDelay(const Error& error) const {
    const Failure* failure = asGoogleFailure(error);
    if (!failure || !failure->retryAfter) return m_retryWait;
    const std::chrono::milliseconds asked =
        std::min<std::chrono::milliseconds>(*failure->retryAfter, kLongestRetryAfter);
    return std::max(m_retryWait, asked);
}

// Jobs of the current batch stay in m_queue until it succeeds, so done plus queued is the total:
// 20 done, 25 queued and position 0 read 21/45.
std::string GoogleDrive::progressLine(std::size_t position, const std::filesystem::path& file) const {
    return localized(QT_TRANSLATE_NOOP("Velmora", "Đang tải ảnh %lld/%lld: %@"),
                     {std::to_string(m_runDone + int(position) + 1), std::to_string(m_runDone + int(m_queue.size())),
                      file.filename().string()});
}

// Callers must test their own pointer before the result, because a destroyed queue is reported as
// an empty success.
QCoro::Task<GoogleDrive::Reply<void>> GoogleDrive::upload(std::vector<Job> batch) {
    if (batch.empty()) co_return Reply<void>{};
    const Job& first = batch.front();
    if (!first.photos) co_return co_await uploadDriveBatch(std::move(batch));
    QPointer<GoogleDrive> self(this);
    setActivity(localized(QT_TRANSLATE_NOOP("Velmora", "Đang chuẩn bị album “%@”…"), {first.albumTitle}));
    const auto album = co_await ensurePhotosAlbum(first.projectID, first.albumTitle);
    if (!self) co_return Reply<void>{};
    if (!album) co_return tl::unexpected(album.error());
    m_lastAlbum = *album;
    co_return co_await uploadToPhotos(std::move(batch), *album);
}

QCoro::Task<GoogleDrive::Reply<void>> GoogleDrive::uploadDriveBatch(std::vector<Job> batch) {
    QPointer<GoogleDrive> self(this);
    const Uuid project = batch.front().projectID;
    const std::string title = batch.front().albumTitle;
    setActivity(localized(QT_TRANSLATE_NOOP("Velmora", "Đang chuẩn bị thư mục “%@”…"), {title}));
    auto folder = co_await ensureAlbum(project, title);
    if (!self) co_return Reply<void>{};
    if (!folder) co_return tl::unexpected(folder.error());
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const std::filesystem::path& file = batch[i].file;
        setActivity(progressLine(i, file));
        std::error_code readable;
        // A missing file ends the batch without a request. The failure is not fatal, so it counts
        // as an ordinary attempt.
        if (!std::filesystem::is_regular_file(file, readable)) {
            m_lastAlbum = *folder;
            co_return tl::unexpected(Error{
                Failure{localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được tệp %@ (đã bị xoá hoặc di chuyển?)"),
                                  {file.filename().string()})}});
        }
        const std::string name = file.filename().string();
        auto sent = co_await uploadFile(file, name, mime(file), folder->id);
        if (!self) co_return Reply<void>{};
        if (!sent) {
            const Failure* failure = asGoogleFailure(sent.error());
            if (!failure || failure->status != 404) {
                m_lastAlbum = *folder;
                co_return tl::unexpected(sent.error());
            }
            // The project's folder is gone: a new one takes this file and the rest of the batch.
            auto stored = albums();
            stored.erase(project.string());
            setAlbums(stored);
            auto fresh = co_await ensureAlbum(project, title);
            if (!self) co_return Reply<void>{};
            if (!fresh) {
                m_lastAlbum = *folder;
                co_return tl::unexpected(fresh.error());
            }
            folder = std::move(fresh);
            // Each file gets one resend; a second refusal, even another 404, fails the batch.
            sent = co_await uploadFile(file, name, mime(file), folder->id);
            if (!self) co_return Reply<void>{};
            if (!sent) {
                m_lastAlbum = *folder;
                co_return tl::unexpected(sent.error());
            }
        }
    }
    m_lastAlbum = *folder;
    co_return Reply<void>{};
}

}  // namespace velmora
