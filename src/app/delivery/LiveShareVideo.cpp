// The video upload: announce with the facts, the parts the service lacks, the poster copies, then "done".
#include "delivery/LiveShare.h"

#include "delivery/CloudVideo.h"
#include "delivery/GalleryPaths.h"
#include "delivery/UploadCalls.h"
#include "delivery/UploadReplies.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

#include <array>
#include <tuple>

namespace velmora {

// Runs one attempt from start to finish; each failure returns at once and leaves the retry to
// run() and its handling. The job is taken by value because the coroutine's frame must keep it
// alive across every co_await.
QCoro::Task<UploadResult<Uploaded>> LiveShare::uploadVideo(Job job, std::string token) {
    QPointer<LiveShare> self(this);
    const std::filesystem::path file = job.file;
    auto factsWork = offMainThread([file] { return CloudVideo::read(file); });
    const auto facts = co_await factsWork;
    if (!facts) co_return tl::unexpected(UploadFailure::unreadableFile());
    // Checked before the hash and the announcement, so an oversized video costs neither. The
    // failure takes the form of an HTTP 400 although no request was made.
    if (facts->size > CloudVideo::kMaxBytes)
        co_return tl::unexpected(
            UploadFailure::http(400, localized(QT_TRANSLATE_NOOP("Velmora", "Mỗi video tối đa 5 GB"))));
    auto hashWork = offMainThread([file] { return fingerprint(file); });
    const auto hash = co_await hashWork;

    json::Json m{{"type", facts->type}, {"size", facts->size}};
    if (facts->duration) m["dur"] = *facts->duration;
    json::Json item{{"uid", job.uid},
                    {"name", readableText(job.name)},
                    {"t", facts->copies.thumb.size()},
                    {"v", facts->copies.view.size()},
                    {"w", facts->copies.width},
                    {"h", facts->copies.height},
                    {"r", job.isReplace()}};
    // A missing hash does not stop the upload; the announcement just goes without that field.
    if (hash) item["hash"] = *hash;
    item["m"] = std::move(m);
    const auto addPath = gallery::galleryPath(job.gallery, {"add"});
    json::Json announce = json::Json::object();
    announce["items"].push_back(std::move(item));
    auto added = co_await upload::call<upload::Added>(addPath, token, std::move(announce));
    if (!added) co_return tl::unexpected(added.error());
    if (added->photos.empty())
        co_return tl::unexpected(
            UploadFailure::message(localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ không trả số ảnh"))));
    const upload::AddedItem& video = added->photos.front();
    // An entry that doesn't say whether it is new counts as new. The counter numbers the usage
    // replies in the order they arrived, photos and videos together.
    const Uploaded result{added->usage, video.isNew.value_or(true), self ? ++self->m_usageReplies : 0};
    if (video.ready) co_return result;

    const auto putStarting = [self](const QUrl& url) {
        if (self) self->checkpoint("put " + url.path().toStdString());
    };
    // Parts are skipped when the service already holds them all, as on a retry after only a poster
    // copy failed. Otherwise sendParts gets the part layout from the service's reply.
    if (video.m && !video.m->done) {
        // The same key under which run() set the progress to 0 and later erases it.
        const std::string key = job.key();
        auto progress = [self, key](double fraction) {
            if (self) self->setVideoProgress(key, fraction);
        };
        auto sent = co_await CloudVideo::sendParts(file, facts->size, video.m->part, video.m->parts, job.gallery,
                                                   video.i, token, key, progress, putStarting);
        if (!sent) co_return tl::unexpected(sent.error());
    }
    const std::array<std::tuple<std::string, QByteArray, std::optional<std::string>>, 2> copies{
        {{"t", facts->copies.thumb, video.t}, {"v", facts->copies.view, video.v}}};
    // Both poster copies go on every attempt that gets this far: unlike the photo upload, nothing
    // here consults m_sentCopies. The first failure ends the attempt before "done" is asked.
    for (const auto& [kind, bytes, address] : copies) {
        auto sent = co_await upload::sendCopy(job.gallery, video.i, kind, bytes, address, token, upload::kCopyTimeout,
                                              putStarting);
        if (!sent) co_return tl::unexpected(sent.error());
    }
    // confirmDone is a member call, so the engine must still exist here; the awaits above may have
    // outlived it.
    if (!self) co_return tl::unexpected(UploadFailure::connectionLost());
    // confirmDone holds the job by reference, which is sound because this frame stays suspended
    // until it finishes. For a new video it marks the queued job as reported before asking.
    auto confirmed = confirmDone(job, video.i, result.isNew,
                                 QT_TRANSLATE_NOOP("Velmora", "Máy chủ chưa nhận video, sẽ gửi lại"), token);
    const auto done = co_await confirmed;
    if (!done) co_return tl::unexpected(done.error());
    if (self) self->checkpoint("done");
    co_return result;
}

}  // namespace velmora
