/*
 * Carries picked files into a cloud album. prepare() turns paths into CloudFile values, then
 * create() or add() decides which of them go out and hands those to send(), which queues them with
 * the engine. Clashes found by add() wait in m_conflicts until resolve() takes them and passes the
 * chosen ones to the same send(). A file marked temp must end up queued, recorded as a clash or
 * passed to discard(), otherwise its copy stays on disk.
 */
#include "library/CloudAlbumUploads.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "delivery/UploadQueueRecords.h"
#include "service/OffMainThread.h"
#include "service/Usage.h"
#include "util/Localized.h"
#include "util/Uuid.h"

#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace velmora {

// m_conflicts is built from m_deps.defaults, so m_deps must stay declared before it in the class.
// The callback captures the engine's address rather than this object, so the engine has to outlive
// the store.
CloudAlbumUploads::CloudAlbumUploads(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_conflicts(m_deps.defaults, [engine = &m_deps.engine](const CloudFile& file) {
          if (file.temp) engine->deleteTemporaryFile(file.file);
      }) {}

QCoro::Task<std::vector<CloudFile>> CloudAlbumUploads::prepare(std::vector<std::filesystem::path> picked) {
    // The paths move into the lambda, so the worker owns its list and shares nothing with this
    // coroutine.
    auto work = offMainThread([picked = std::move(picked)] { return cloudfiles::prepare(picked); });
    const cloudfiles::Prepared prepared = co_await work;
    if (prepared.files.empty()) m_deps.tell(localized(QT_TRANSLATE_NOOP("Velmora", "Không có ảnh nào để tải lên")));
    if (prepared.largeVideos > 0)
        m_deps.tell(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Bỏ qua %n video lớn hơn 5 GB"),
                                   (long long)prepared.largeVideos));
    co_return prepared.files;
}

QCoro::Task<std::optional<std::string>> CloudAlbumUploads::create(std::vector<CloudFile> files, std::string title,
                                                                  LiveAlbumOptions options, QDateTime now) {
    // Nothing to send ends here without a message, before usage is counted or an empty album is
    // made.
    if (files.empty()) co_return std::nullopt;
    Usage::shared().add("nimbra.album.new");
    const std::string name = title.empty() ? cloudfiles::defaultAlbumName(now) : title;
    const LiveAlbumRequest request = options.request();
    auto creation = m_deps.engine.create(name, request);
    const auto created = co_await creation;
    if (!created) {
        m_deps.tell(m_deps.engine.report(created.error()));
        discard(files);
        co_return std::nullopt;
    }
    // Full-size copies only when the service's reply said the album takes them.
    auto sending = send(std::move(files), created->id, created->full.value_or(false), {});
    co_await sending;
    co_return created->id;
}

QCoro::Task<CloudAlbumUploads::AddResult> CloudAlbumUploads::add(std::string album, bool full,
                                                                 std::vector<CloudFile> files,
                                                                 std::vector<gallery::AlbumFile> existing) {
    cloudfiles::Sorted sorted = cloudfiles::sortAgainst(files, existing);
    discard(sorted.identical);
    if (!sorted.conflicts.empty()) m_conflicts.record(album, sorted.conflicts);
    // Counted before sorted.fresh is moved into send(). Five files of which three are new, one is
    // identical and one clashes give {3, 1, 1}.
    const AddResult result{int(sorted.fresh.size()), int(sorted.identical.size()), int(sorted.conflicts.size())};
    if (!sorted.fresh.empty()) {
        auto sending = send(std::move(sorted.fresh), album, full, {});
        co_await sending;
    }
    co_return result;
}

QCoro::Task<> CloudAlbumUploads::send(std::vector<CloudFile> files, std::string album, bool full,
                                      std::map<std::string, std::string> replacing) {
    Usage::shared().add("nimbra.album", std::int64_t(files.size()));
    for (const CloudFile& file : files) {
        // The lookup does not use up the entry, so two files with the same stem are both enqueued
        // under the one uid.
        const auto replaced = replacing.find(uploadStem(file.name));
        const bool replace = replaced != replacing.end();
        const std::string uid = replace ? replaced->second : Uuid::random().string();
        m_deps.engine.enqueue(file.file, file.name, uid, album,
                              {.full = full, .replace = replace, .temp = file.temp, .checked = true});
    }
    // A later file of the call may have taken an earlier one's place in the queue.
    std::vector<CloudFile> unqueued;
    // Files are matched to jobs by path. No co_await stands between the enqueue loop and this
    // check, because a job that had already left the queue would look unqueued here.
    for (const CloudFile& file : files) {
        const auto& queue = m_deps.engine.queue();
        if (std::none_of(queue.begin(), queue.end(),
                         [&](const LiveShare::Job& job) { return std::filesystem::path(job.file) == file.file; }))
            unqueued.push_back(file);
    }
    discard(unqueued);
    auto refresh = m_deps.albums.refreshGalleries();
    co_await refresh;
}

// With clashes A and B recorded and only A's path chosen, A is sent under its old photo's uid and
// B is discarded. A chosen path that matches no recorded clash has no effect, and an empty set
// gives up the whole list without calling send().
QCoro::Task<> CloudAlbumUploads::resolve(std::string album, bool full, std::set<std::filesystem::path> chosen) {
    const std::vector<CloudConflict> list = m_conflicts.take(album);  // gone before anything is sent
    std::vector<CloudFile> picks, given;
    std::map<std::string, std::string> replacing;
    for (const CloudConflict& conflict : list) {
        if (!chosen.contains(conflict.pick.file)) {
            given.push_back(conflict.pick);
            continue;
        }
        picks.push_back(conflict.pick);
        // When two chosen clashes share a stem, the first one's uid is kept.
        replacing.try_emplace(uploadStem(conflict.pick.name), conflict.old.uid);
    }
    discard(given);
    if (picks.empty()) co_return;
    auto sending = send(std::move(picks), album, full, std::move(replacing));
    co_await sending;
}

// Files straight from prepare() have temp unset, so the photographer's originals pass through here
// untouched.
void CloudAlbumUploads::discard(const std::vector<CloudFile>& files) const {
    for (const CloudFile& file : files)
        if (file.temp) m_deps.engine.deleteTemporaryFile(file.file);
}

}  // namespace velmora
