// One job's run, and the photo upload: announce ("add"), the copies, then "done".
#include "delivery/LiveShare.h"

#include "delivery/GalleryPaths.h"
#include "delivery/UploadCalls.h"
#include "delivery/UploadReplies.h"
#include "delivery/WebCopies.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"
#include "util/Log.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace velmora {

QCoro::Task<UploadResult<void>> LiveShare::confirmDone(const Job& job, std::int64_t item, bool reportedNew,
                                                       const char* notTaken, std::string token) {
    if (reportedNew) co_await markReportedNew(job);
    const auto donePath = gallery::galleryPath(job.gallery, {"done"});
    json::Json confirm = json::Json::object();
    confirm["i"] = std::vector<std::int64_t>{item};
    auto done = co_await upload::call<upload::DoneReply>(donePath, token, std::move(confirm));
    if (!done) co_return tl::unexpected(done.error());
    if (std::find(done->ready.begin(), done->ready.end(), item) == done->ready.end())
        co_return tl::unexpected(UploadFailure::message(localized(notTaken)));
    co_return UploadResult<void>{};
}

QCoro::Task<> LiveShare::run(Job job, std::string token) {
    QPointer<LiveShare> self(this);
    const std::string key = job.key();
    const double start = m_clock.monotonic();
    const bool video = job.isVideo();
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
    auto copiesWork = offMainThread([file] { return WebCopies::make(file); });
    const auto copies = co_await copiesWork;
    if (!copies) co_return tl::unexpected(UploadFailure::unreadableFile());
    std::optional<QByteArray> fullCopy;
    if (job.isFull()) {
        auto fullCopyWork = offMainThread([file] { return WebCopies::full(file); });
        fullCopy = co_await fullCopyWork;
        if (!fullCopy) co_return tl::unexpected(UploadFailure::unreadableFile());
    }
    auto hashWork = offMainThread([file] { return fingerprint(file); });
    const auto hash = co_await hashWork;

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
    auto added = co_await upload::call<upload::Added>(addPath, token, std::move(announce));
    if (!added) co_return tl::unexpected(added.error());
    if (added->photos.empty())
        co_return tl::unexpected(
            UploadFailure::message(localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ không trả số ảnh"))));
    const upload::AddedItem& photo = added->photos.front();
    const Uploaded result{added->usage, photo.isNew.value_or(true), self ? ++self->m_usageReplies : 0};
    if (photo.ready) co_return result;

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
    for (Copy& copy : sends) {
        auto sent = co_await upload::sendCopy(job.gallery, photo.i, copy.kind, std::move(copy.bytes), copy.address,
                                              token, copy.timeout, putStarting);
        if (!sent) co_return tl::unexpected(sent.error());
    }

    if (!self) co_return tl::unexpected(UploadFailure::connectionLost());
    auto confirmed = confirmDone(job, photo.i, result.isNew,
                                 QT_TRANSLATE_NOOP("Velmora", "Máy chủ chưa nhận ảnh, sẽ gửi lại"), token);
    const auto done = co_await confirmed;
    if (!done) co_return tl::unexpected(done.error());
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
