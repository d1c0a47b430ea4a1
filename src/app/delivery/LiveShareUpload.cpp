// One job's run, and the photo upload: announce ("add"), the copies, then "done".
#include "delivery/LiveShare.h"

#include "delivery/GalleryPaths.h"
#include "delivery/UploadCalls.h"
#include "delivery/UploadReplies.h"
#include "delivery/UploadTries.h"
#include "delivery/WebCopies.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"
#include "util/Log.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace velmora {

// A photo's web copies and file hash, with the size and time of the file they were made from.
struct MadeCopies {
    std::filesystem::path file;
    std::optional<std::pair<std::uintmax_t, std::filesystem::file_time_type>> stamp;  // none: not to be reused
    WebCopy copies;
    std::optional<std::string> hash;
};

namespace {

// Attempts after a failed one keep at most this many photos' copies.
constexpr std::size_t kMostMadeCopies = 32;

std::optional<std::pair<std::uintmax_t, std::filesystem::file_time_type>> stampOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return std::pair{size, modified};
}

// The copies an earlier attempt made of the same, unchanged file; else made anew. On a worker: a
// retry after a lost connection does not decode the photo again.
std::shared_ptr<const MadeCopies> madeCopies(const std::filesystem::path& file,
                                             std::shared_ptr<const MadeCopies> earlier) {
    auto stamp = stampOf(file);
    if (earlier && stamp && earlier->stamp == stamp && earlier->file == file) return earlier;
    auto copies = WebCopies::make(file);
    if (!copies) return nullptr;
    return std::make_shared<const MadeCopies>(
        MadeCopies{file, std::move(stamp), std::move(*copies), LiveShare::fingerprint(file)});
}

}  // namespace

QCoro::Task<UploadResult<bool>> LiveShare::confirmed(const Job& job, std::int64_t item, bool reportedNew,
                                                     std::string token) {
    QPointer<LiveShare> self(this);
    const auto pace = m_pace;
    const auto pause = m_deps.pause;
    if (reportedNew) co_await markReportedNew(job);
    const auto donePath = gallery::galleryPath(job.gallery, {"done"});
    json::Json confirm = json::Json::object();
    confirm["i"] = std::vector<std::int64_t>{item};
    const std::size_t bytes = confirm.dump().size();
    // The service takes "done" twice alike: a stalled one is sent again.
    auto asking = upload::tried<upload::DoneReply>(
        [donePath, token, confirm](double quiet) {
            return upload::call<upload::DoneReply>(donePath, token, confirm, upload::kCallTimeout, quiet);
        },
        pace, bytes, upload::kCallTimeout, upload::WhenLost::Resend, pause);
    auto done = co_await asking;
    if (!done) co_return tl::unexpected(done.error());
    co_return std::find(done->ready.begin(), done->ready.end(), item) != done->ready.end();
}

QCoro::Task<UploadResult<void>> LiveShare::confirmDone(const Job& job, std::int64_t item, bool reportedNew,
                                                       const char* notTaken, std::string token) {
    QPointer<LiveShare> self(this);
    auto asked = confirmed(job, item, reportedNew, std::move(token));
    const auto ready = co_await asked;
    if (!ready) co_return tl::unexpected(ready.error());
    if (!*ready) {
        if (self) self->m_sentCopies.erase(job.key());  // the service lacks a copy: all go again
        co_return tl::unexpected(UploadFailure::message(localized(notTaken)));
    }
    co_return UploadResult<void>{};
}

QCoro::Task<> LiveShare::run(Job job, std::string token) {
    QPointer<LiveShare> self(this);
    const std::string key = job.key();
    const double start = m_clock.monotonic();
    const bool video = job.isVideo();
    m_progressed.erase(key);
    m_uploading[key] = m_clock.now();
    Q_EMIT uploadingChanged();
    if (video) {
        m_videoProgress[key] = 0;
        Q_EMIT videoProgressChanged();
    }
    UploadResult<Uploaded> outcome;
    try {
        if (video) outcome = co_await uploadVideo(job, token);
        else outcome = co_await uploadPhoto(job, token);
    } catch (const std::exception& e) {
        // A failure no step reported (out of memory, a library's exception) ends this attempt like
        // a lost connection: the slot frees and the job is tried again later.
        Log::error("uploads", key + ": " + e.what());
        outcome = tl::unexpected(UploadFailure::message(e.what()));
    }
    if (!self) co_return;
    if (outcome) succeeded(job, m_clock.monotonic() - start, *outcome);
    else handle(outcome.error(), job);
    // The slot frees after the bookkeeping; a queued job of the same key then starts afresh.
    m_running.erase(key);
    m_uploading.erase(key);
    Q_EMIT uploadingChanged();
    if (m_videoProgress.erase(key)) Q_EMIT videoProgressChanged();
    finishedRunning(key);
    pump();
}

QCoro::Task<> LiveShare::markReportedNew(const Job& job) {
    bool marked = false;
    for (Job& queued : m_state.queue) {
        if (queued.key() != job.key() || queued.reportedNew) continue;
        queued.reportedNew = true;
        marked = true;
    }
    if (marked) co_await saveDurably();
}

QCoro::Task<UploadResult<Uploaded>> LiveShare::uploadPhoto(Job job, std::string token) {
    QPointer<LiveShare> self(this);
    const std::filesystem::path file = job.file;
    const std::string key = job.key();
    std::shared_ptr<const MadeCopies> earlier;
    if (const auto found = m_madeCopies.find(key); found != m_madeCopies.end()) earlier = found->second;
    auto copiesWork = offMainThread([file, earlier] { return madeCopies(file, earlier); });
    const std::shared_ptr<const MadeCopies> made = co_await copiesWork;
    if (!made) co_return tl::unexpected(UploadFailure::unreadableFile());
    if (self && made != earlier) {
        auto& kept = self->m_madeCopies;
        if (!kept.contains(key) && kept.size() >= kMostMadeCopies) kept.erase(kept.begin());
        kept[key] = made;
    }
    const WebCopy* copies = &made->copies;
    const std::optional<std::string>& hash = made->hash;
    std::optional<QByteArray> fullCopy;
    if (job.isFull()) {
        auto fullCopyWork = offMainThread([file] { return WebCopies::full(file); });
        fullCopy = co_await fullCopyWork;
        if (!fullCopy) co_return tl::unexpected(UploadFailure::unreadableFile());
    }

    json::Json item{{"uid", job.uid},
                    {"name", readableText(job.name)},
                    {"t", copies->thumb.size()},
                    {"v", copies->view.size()},
                    {"w", copies->width},
                    {"h", copies->height},
                    {"f", fullCopy ? fullCopy->size() : 0},
                    {"r", job.isReplace()}};
    if (hash) item["hash"] = *hash;
    const auto addPath = gallery::galleryPath(job.gallery, {"add"});
    json::Json announce = json::Json::object();
    announce["items"].push_back(std::move(item));
    const std::size_t announceBytes = announce.dump().size();
    const auto pace = m_pace;
    const auto pause = m_deps.pause;
    // The service answers a second "add" of the same uid with the same entry: a stalled one is sent again.
    auto adding = upload::tried<upload::Added>(
        [addPath, token, announce](double quiet) {
            return upload::call<upload::Added>(addPath, token, announce, upload::kCallTimeout, quiet);
        },
        pace, announceBytes, upload::kCallTimeout, upload::WhenLost::Resend, pause);
    auto added = co_await adding;
    if (!added) co_return tl::unexpected(added.error());
    if (added->photos.empty())
        co_return tl::unexpected(
            UploadFailure::message(localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ không trả số ảnh"))));
    const upload::AddedItem& photo = added->photos.front();
    const Uploaded result{added->usage, photo.isNew.value_or(true), self ? ++self->m_usageReplies : 0};
    if (photo.ready) co_return result;
    // A job an earlier run of the app took as far as its copies (killed before "done", say) may
    // have any of them on the service already: each is in doubt, so "done" is asked before any
    // goes, and again after each one that does.
    const bool fromEarlierRun = self && self->m_fromEarlierRun.erase(key) > 0 && !self->m_sentCopies.contains(key);

    struct Copy {
        const char* kind;
        QByteArray bytes;
        std::optional<std::string> address;
        double timeout;
    };
    std::vector<Copy> sends{{"t", copies->thumb, photo.t, upload::kCopyTimeout},
                            {"v", copies->view, photo.v, upload::kCopyTimeout}};
    if (fullCopy) sends.push_back({"f", *fullCopy, photo.f, upload::kLargeTimeout});
    const auto putStarting = [self](const QUrl& url) {
        if (self) self->checkpoint("put " + url.path().toStdString());
    };
    // A copy that reached the photo's index in an earlier attempt of this run is not sent again.
    if (self) {
        auto& held = self->m_sentCopies[key];
        if (held.index != photo.i) held = {photo.i, {}, {}};
        if (fromEarlierRun)
            for (const Copy& copy : sends) held.unsure.insert(copy.kind);
    }
    const auto send = [&](const Copy& copy) {
        return upload::tried<void>(
            [gallery = job.gallery, index = photo.i, kind = std::string(copy.kind), bytes = copy.bytes,
             address = copy.address, token, timeout = copy.timeout, putStarting](double quiet) {
                return upload::sendCopy(gallery, index, kind, bytes, address, token, timeout, putStarting, quiet);
            },
            pace, std::size_t(copy.bytes.size()), copy.timeout, upload::WhenLost::Report, pause);
    };
    const auto held = [self, key](const Copy& copy) {
        if (!self) return;
        auto& copies = self->m_sentCopies[key];
        copies.kinds.insert(copy.kind);
        copies.unsure.erase(copy.kind);
        self->m_progressed.insert(key);
    };
    // A copy whose connection failed may have been stored before its reply was lost: "done" tells,
    // and only a copy the service lacks goes again. The doubt outlives an attempt that ends on
    // another failure, so the next one does not send such a copy before "done" was asked.
    std::vector<const Copy*> unsure;
    const auto keepDoubts = [self, key, &unsure] {
        if (!self) return;
        for (const Copy* copy : unsure) self->m_sentCopies[key].unsure.insert(copy->kind);
    };
    for (const Copy& copy : sends) {
        if (self && self->m_sentCopies[key].kinds.contains(copy.kind)) continue;
        if (self && self->m_sentCopies[key].unsure.contains(copy.kind)) {
            unsure.push_back(&copy);
            continue;
        }
        auto sending = send(copy);
        const auto sent = co_await sending;
        if (sent) held(copy);
        else if (sent.error().answered || !std::holds_alternative<API::TransportError>(sent.error().error)) {
            keepDoubts();
            co_return tl::unexpected(sent.error());
        } else unsure.push_back(&copy);
    }

    if (!self) co_return tl::unexpected(UploadFailure::connectionLost());
    const char* notTaken = QT_TRANSLATE_NOOP("Velmora", "Máy chủ chưa nhận ảnh, sẽ gửi lại");
    bool reportedNew = result.isNew;
    // The doubtful copies go again one at a time, the smallest first, each followed by "done": once
    // the photo is complete, a copy the service took before its reply was lost is not sent again.
    std::sort(unsure.begin(), unsure.end(),
              [](const Copy* a, const Copy* b) { return a->bytes.size() < b->bytes.size(); });
    for (;;) {
        auto asking = confirmed(job, photo.i, reportedNew, token);
        const auto ready = co_await asking;
        if (!ready) {
            keepDoubts();
            co_return tl::unexpected(ready.error());
        }
        if (*ready) break;
        if (unsure.empty()) {
            if (self) self->m_sentCopies.erase(key);  // the service lacks a copy it took: all go again
            co_return tl::unexpected(UploadFailure::message(localized(notTaken)));
        }
        reportedNew = false;
        const Copy* copy = unsure.front();
        unsure.erase(unsure.begin());
        auto sending = send(*copy);
        const auto sent = co_await sending;
        if (!sent) {
            // Refused, it was not stored; cut again, it is in doubt again.
            if (!sent.error().answered && std::holds_alternative<API::TransportError>(sent.error().error))
                unsure.push_back(copy);
            else if (self) self->m_sentCopies[key].unsure.erase(copy->kind);
            keepDoubts();
            co_return tl::unexpected(sent.error());
        }
        held(*copy);
        if (!self) co_return tl::unexpected(UploadFailure::connectionLost());
    }
    if (!self) co_return result;
    self->checkpoint("done");
    // The guests' selfie search and watermarked previews take the view copy at once, face data
    // first; neither ever fails the upload.
    const ViewBatch view{{photo.i, copies->view}};
    if (added->faces.value_or(false)) {
        auto faces = sendFaces(job.gallery, view, token, &self->faceReader());
        co_await faces;
        if (!self) co_return result;
    }
    if (added->requests.value_or(false)) {
        auto studio = self->loadStudioName(false);
        co_await studio;
        if (!self) co_return result;
        auto previews = sendPreviews(job.gallery, view, token, self->studioName());
        co_await previews;
    }
    co_return result;
}

}  // namespace velmora
