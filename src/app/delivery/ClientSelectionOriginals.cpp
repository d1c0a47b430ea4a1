/*
 * Finds the originals of picked photos on mounted volumes, copies files to a folder on a worker
 * thread, and downloads full-size files for printing. The copy thread changes no member itself: it
 * posts queued calls that update m_copying and m_copyResult on the object's own thread, so these
 * need no lock. m_copying doubles as the busy flag, set before the thread starts and cleared by
 * its last queued call.
 */
#include "delivery/ClientSelection.h"

#include "delivery/Copier.h"
#include "delivery/FileTypes.h"
#include "delivery/GalleryPaths.h"
#include "delivery/VolumeMonitor.h"
#include "util/Localized.h"

#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <string_view>
#include <system_error>

// The originals of a client's picks: the cards to search, the search, the copy, and print copies.

namespace velmora {
namespace fs = std::filesystem;
namespace {

constexpr double kPrintTimeout = 120;                               // seconds per full-size download
constexpr qint64 kMaxPrintBytes = 256LL << 20;                      // a full-size photo larger than this is left out
constexpr auto kProgressInterval = std::chrono::milliseconds(100);  // at most ten updates a second

}  // namespace

std::vector<fs::path> ClientSelection::cards(const VolumeMonitor& volumes) {
    std::vector<fs::path> found;
    for (const fs::path& root : volumes.mountedVolumes()) {
        const fs::path name = standardPath(root).filename();
        if (name.string().starts_with('.')) continue;  // a hidden volume
        // With an error_code, exists does not throw; a volume that cannot be read counts as one
        // without the folder.
        std::error_code error;
        if (fs::exists(root / "DCIM", error)) found.push_back(root);
    }
    return found;
}

std::vector<PickResult> ClientSelection::findOriginals(const std::vector<std::string>& names, bool jpeg,
                                                       const LocalFiles& local, const std::vector<fs::path>& roots,
                                                       const std::vector<fs::path>& skipping) {
    const auto& wanted = jpeg ? FileTypes::pickImages() : FileTypes::raws();
    // Built once, before the loop, so the roots are not searched again for each name.
    const SourceIndex index = SourceIndex::build(roots, skipping, jpeg);
    std::vector<PickResult> results;
    for (const std::string& name : names) {
        // The service's name is only matched, never opened as a path: one with "/" or NUL in it
        // could name a file anywhere ("/" / "etc/x" is "/etc/x"), whose metadata the matcher
        // would read. Such a pick is not found.
        if (name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
            // A refused name still gets an entry, which keeps the results in step with the names.
            PickResult refused;
            refused.pick = fs::path(name);  // shown, never opened
            refused.note = QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Tên ảnh không hợp lệ")));
            results.push_back(std::move(refused));
            continue;
        }
        // The keys of `local` are upper-case stems, so "img_0412.jpg" is looked up as "IMG_0412".
        const std::string stem = upperStem(name);
        const auto known = local.find(stem);
        const fs::path pick = known != local.end() ? known->second : fs::path("/") / name;
        PickResult result = Matcher::match(pick, MediaKind::Image, index, wanted);
        // The project's own file is the fallback, taken only when the index has no match and the
        // file is of the wanted kind: a JPEG does not stand in when raws are asked for.
        if (!result.match && known != local.end() &&
            wanted.contains(lowerExtension(known->second.filename().string()))) {
            if (auto file = sourceFileAt(known->second)) {
                // The order matters: the stem is set before the index is asked for sidecars, and
                // the file is moved into the result only after that.
                file->stem = stem;
                result.sidecars = index.sidecars(*file);
                result.match = std::move(*file);
                result.how = PickResult::How::Exact;
            }
        }
        results.push_back(std::move(result));
    }
    return results;
}

void ClientSelection::clearCopyResult() {
    if (!m_copyResult) return;
    m_copyResult.reset();
    Q_EMIT copyResultChanged();
}

void ClientSelection::copy(std::vector<SourceFile> files, fs::path to, std::vector<std::string> missing) {
    // A second call returns here until the last queued call of the running copy has been handled,
    // even if its thread has already finished.
    if (m_copying || files.empty()) return;
    clearCopyResult();
    setError(std::nullopt);
    m_copying = Copying{0, std::int64_t(files.size()), 0};
    Q_EMIT copyingChanged();
    if (m_copyThread.joinable()) m_copyThread.join();  // the last copy's thread, already finished

    QPointer<ClientSelection> self(this);
    m_copyThread = std::jthread([self, files = std::move(files), to = std::move(to),
                                 missing = std::move(missing)](std::stop_token stop) mutable {
        std::vector<Copier::Job> jobs;
        for (auto& file : files) jobs.push_back({std::move(file), to});
        // Set one interval back so that the first report is published at once. With reports at 0,
        // 40 and 120 ms, those at 0 and 120 go out. A skipped report is not kept, so the very last
        // one may go unpublished; the result call then ends the progress anyway.
        auto last = std::chrono::steady_clock::now() - kProgressInterval;
        const auto progress = [&](std::int64_t bytes, int done) {
            const auto now = std::chrono::steady_clock::now();
            if (now - last < kProgressInterval) return;
            last = now;
            QMetaObject::invokeMethod(
                self,
                [self, bytes, done] {
                    if (!self || !self->m_copying) return;  // the copy has ended meanwhile
                    self->m_copying->done = done;
                    self->m_copying->bytes = bytes;
                    Q_EMIT self->copyingChanged();
                },
                Qt::QueuedConnection);
        };
        // Only quitting stops a copy; it then ends between two chunks without a partial file.
        Copier::Outcome outcome = Copier::run(jobs, progress, [&stop] { return stop.stop_requested(); });
        CopyResult result{to, outcome.copied, outcome.skipped, std::move(missing), std::int64_t(outcome.failed.size()),
                          {}};
        // The counts above come from the outcome as they are; only the photo list is cleared of
        // sidecars.
        for (auto& file : outcome.files)
            if (!FileTypes::isSidecar(lowerExtension(file.filename().string())))
                result.photos.push_back(std::move(file));
        // Posted from the same thread as the progress calls, so it is handled after them.
        // m_copying is cleared first, so a slot of copyResultChanged sees no running copy.
        QMetaObject::invokeMethod(
            self,
            [self, result = std::move(result)]() mutable {
                if (!self) return;
                self->m_copying.reset();
                Q_EMIT self->copyingChanged();
                self->m_copyResult = std::move(result);
                Q_EMIT self->copyResultChanged();
            },
            Qt::QueuedConnection);
    });
}

// Uses only locals after the first await, so it needs no QPointer. Positions need not match the
// request: if 7, 8 and 9 are asked for and 8 answers 404, the result holds two files, for 7 and 9.
QCoro::Task<std::vector<QByteArray>> ClientSelection::printCopies(std::vector<std::int64_t> photos,
                                                                  std::string gallery) {
    std::vector<QByteArray> copies;
    const auto token = this->token();
    if (!token) co_return copies;
    for (std::int64_t photo : photos) {
        gallery::ServicePath path("/v1/g");
        path.id(gallery).word("dl").word(std::to_string(photo));
        const auto text = path.text();
        // The gallery id is the same for each photo, so a path that cannot be formed ends the
        // loop, whereas a failed download skips just its photo.
        if (!text) co_return copies;
        auto outgoing = API::buildRequest(*text + "?full=1", "GET", token, std::nullopt, kPrintTimeout);
        if (!outgoing) continue;
        outgoing->maxReplyBytes = kMaxPrintBytes;
        auto reply = co_await API::exchange(std::move(*outgoing));
        if (reply && reply->status == 200) copies.push_back(std::move(reply->body));
    }
    co_return copies;
}

}  // namespace velmora
