// New shots: PTP events, fetching objects, the import filter, and saving into the download folder.

#include "tethering/CameraController.h"

#include "camera/FileKinds.h"
#include "camera/ShotFiles.h"
#include "util/Localized.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// How long a shot of an unwanted type waits for its twin of the chosen type, since a camera set to
// RAW+JPEG announces the two files separately.
constexpr std::chrono::milliseconds kFallbackWait{5000};
constexpr double kDrainTimeout = 120;
constexpr double kLargeObjectTimeout = 120;
constexpr double kBytesPerSecond = 512 * 1024;  // a slow Wi-Fi link

// The name without its last extension, in upper case, so that both files of one shot share a key:
// "img_1.jpg" and "IMG_1.RAW" both give "IMG_1".
std::string stemOf(const std::string& name) {
    const auto dot = name.rfind('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    // The character goes through unsigned char because toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return stem;
}

std::string handleText(std::uint32_t handle) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", handle);
    return text;
}

}  // namespace

// Passes each event to the vendor driver, the onPTPEvent hook and the movie code first, then
// decides whether it announces a new object. Such an object is fetched when importing is on, and
// drained when it is off and the maker asks for that.
void CameraController::handle(const PTP::Container& event) {
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Sự kiện PTP: %@"), {event.description()}));
    // A driver is created on demand only while the session is open; after that, just an existing
    // one still hears events.
    if (VendorDriver* driver = m_sessionOpen ? ensureVendorDriver() : m_driver.get()) driver->handleEvent(event);
    if (onPTPEvent) onPTPEvent(event);
    const VendorEntry& maker = vendorEntry();
    if (maker.liveView && maker.liveView->reportsMovies) m_usbLiveView->lumixMovieEvent(event);

    // The standard event counts unless the maker claims it for itself; the maker's own list of
    // events counts in any case.
    const bool objectAdded = (event.code == PTP::evObjectAdded && !maker.ownsObjectAdded) ||
                             std::find(maker.objectAddedEvents.begin(), maker.objectAddedEvents.end(), event.code) !=
                                 maker.objectAddedEvents.end();
    // Handle 0 names no object, so it is dropped together with events that carry no parameter.
    if (!objectAdded || event.params.empty() || event.params[0] == 0) return;
    const std::uint32_t handle = event.params[0];
    if (m_autoImport) {
        // The handle is captured by value because the event is only a reference and may be gone
        // when the timer fires.
        m_loop.after(m_eventSettle, [this, handle] { fetchObject(handle); });
    } else if (maker.drainsUnwantedObjects) {
        drainObject(handle);
    }
}

// The command time-out plus the transfer time on a slow link: 5 MiB at 512 KiB per second adds 10
// s. Objects big enough to be streamed get at least 120 s.
double CameraController::downloadTimeout(std::uint64_t compressedSize) {
    const double scaled = kCommandTimeout + double(compressedSize) / kBytesPerSecond;
    return compressedSize >= kStreamedObjectSize ? std::max(kLargeObjectTimeout, scaled) : scaled;
}

// Asks for the object's info, then downloads it at once or leaves it to the wait in takeNow(). The
// attempt number is only passed along, so that downloadObject() knows whether this is already the
// second round.
void CameraController::fetchObject(std::uint32_t handle, int attempt) {
    // The insert doubles as the test: a second event for the same handle finds it in the set and
    // stops here.
    if (!m_handledHandles.insert(handle).second) return;
    if (!m_sessionOpen) {
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.")), true);
        return;
    }
    PTPJob job;
    job.code = PTP::getObjectInfo;
    job.params = {handle};
    job.label = "GetObjectInfo " + handleText(handle);
    job.timeout = kCommandTimeout;
    job.completion = [this, handle, attempt](const Bytes& data, const auto&) {
        const auto info = PTP::ObjectInfo::parse(data);
        if (!info) return;
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh mới: %@ %lld×%lld (%lld KB)"),
                         {info->filename, std::to_string(info->imageWidth), std::to_string(info->imageHeight),
                          std::to_string(info->compressedSize / 1024)}));
        if (!info->isImage()) return;
        // The info is copied into the closure, since takeNow() may keep it for seconds after this
        // reply is gone.
        auto download = [this, handle, info = *info, attempt] { downloadObject(handle, info, attempt); };
        if (takeNow(info->filename, download)) download();
    };
    enqueue(std::move(job));
}

// GetObject with a time-out that grows with the object; a failed or incomplete download is
// asked for once more.
void CameraController::downloadObject(std::uint32_t handle, const PTP::ObjectInfo& info, int attempt) {
    if (!m_sessionOpen) {
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.")), true);
        return;
    }
    const std::string name = safeShotName(info.filename, handle);
    auto retry = [this, handle, attempt, name] {
        if (attempt > 1) return;
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Tải lại %@…"), {name}));
        // Without this erase fetchObject() would take the handle for one already dealt with and
        // return at once. The second round starts again from GetObjectInfo.
        m_handledHandles.erase(handle);
        fetchObject(handle, attempt + 1);
    };
    PTPJob job;
    job.code = PTP::getObject;
    job.params = {handle};
    job.expectedDataSize = info.compressedSize;
    job.label = "GetObject " + name;
    job.timeout = downloadTimeout(info.compressedSize);
    // A large object goes straight to a hidden file in the download folder, never whole in memory.
    std::shared_ptr<SpoolFile> spool;
    if (info.compressedSize >= kStreamedObjectSize) {
        // Created before the job is queued, so a folder that cannot be written is reported without
        // any transfer.
        auto created = SpoolFile::create(m_downloadDirectory);
        if (!created) {
            append(localized(QT_TRANSLATE_NOOP("Velmora", "Không lưu được %@: %@"), {name, created.error().message}),
                   true);
            return;
        }
        spool = std::make_shared<SpoolFile>(std::move(*created));
        // The sink and the completion share the spool, which lives as long as either of them holds
        // it.
        job.dataSink = [spool](std::span<const std::uint8_t> chunk) { return spool->write(chunk); };
    }
    job.completion = [this, name, size = info.compressedSize, retry, spool](const Bytes& data, const auto&) {
        // Even with a sink the bytes may arrive in data; the spool's size counts only when data is
        // empty. The same test below picks the way of saving.
        const std::uint64_t received = spool && data.empty() ? spool->size() : data.size();
        if (received == 0) return;
        // A size of 0 in the object info means there is nothing to compare with, so any length is
        // accepted. Otherwise 900 of 1000 bytes is an error and leads to the retry.
        if (size != 0 && received != size) {
            append(localized(QT_TRANSLATE_NOOP("Velmora", "Tải %@ lỗi: nhận %lld/%lld byte"),
                             {name, std::to_string(received), std::to_string(size)}),
                   true);
            return retry();
        }
        m_knownItemNames.insert(name);
        if (!spool || !data.empty()) return save(data, name);
        storeSpooled(spool, name);
    };
    job.failure = [retry](const CommandError&) { retry(); };
    enqueue(std::move(job));
}

// Reads an object to the end and throws the bytes away, for makers whose entry sets
// drainsUnwantedObjects. Both jobs are quiet background jobs. The handle is marked as handled, so
// a later fetchObject() skips it while it stays in the set.
void CameraController::drainObject(std::uint32_t handle) {
    if (!m_handledHandles.insert(handle).second || !m_sessionOpen) return;
    PTPJob job;
    job.code = PTP::getObjectInfo;
    job.params = {handle};
    job.quiet = true;
    job.background = true;
    job.timeout = kCommandTimeout;
    job.completion = [this, handle](const Bytes& data, const auto&) {
        const auto info = PTP::ObjectInfo::parse(data);
        if (!info) return;
        if (!info->filename.empty()) m_knownItemNames.insert(info->filename);
        // The session can close between the two jobs, so it is tested again before the long read
        // is queued.
        if (!m_sessionOpen) return;
        PTPJob read;
        read.code = PTP::getObject;
        read.params = {handle};
        read.expectedDataSize = info->compressedSize;
        read.quiet = true;
        read.background = true;
        // At least 120 s, and more for large objects: 100 MiB needs 200 s plus the command
        // time-out.
        read.timeout = std::max(kDrainTimeout, downloadTimeout(info->compressedSize));
        read.completion = [this, name = info->filename](const Bytes&, const auto&) {
            append(localized(QT_TRANSLATE_NOOP("Velmora", "Không nhận %@ (đang tắt nhận ảnh) — ảnh vẫn trên thẻ."),
                             {name}));
        };
        enqueue(std::move(read));
    };
    enqueue(std::move(job));
}

// Returns true when the caller should download now. On false, a JPEG or RAW file whose twin has
// not been chosen yet is kept as a fallback and downloaded after the wait if no wanted twin turns
// up; other files are left alone.
bool CameraController::takeNow(const std::string& name, std::function<void()> fallback) {
    const std::string stem = stemOf(name);
    const bool jpeg = isJpegKind(name);
    const bool raw = isRawKind(name);
    if (accepts(m_importTypes, name)) {
        // Recorded so that the twin is skipped in either order: one that comes later returns false
        // below, and one already waiting finds the stem when its timer fires.
        m_chosenStems.insert(stem);
        return true;
    }
    if ((!jpeg && !raw) || m_chosenStems.contains(stem)) return false;
    m_loop.after(kFallbackWait, [this, stem, raw, fallback = std::move(fallback)] {
        // Importing may have been switched off, or the wanted twin have arrived, during the five
        // seconds.
        if (!m_autoImport || m_chosenStems.contains(stem)) return;
        // The notice is published and logged only while none is set; the fallback download below
        // runs for each such shot regardless.
        if (!m_typeFallback) {
            if (raw) {
                publish(m_typeFallback,
                        std::optional(localized(QT_TRANSLATE_NOOP("Velmora", "Máy chỉ chụp RAW → đang nhập RAW"))),
                        &CameraController::typeFallbackChanged);
                append(
                    localized(QT_TRANSLATE_NOOP(
                        "Velmora", "Máy ảnh chỉ chụp RAW nhưng phiên chọn JPEG — app vẫn nhập RAW để không mất ảnh.")),
                    true);
            } else {
                publish(m_typeFallback,
                        std::optional(localized(QT_TRANSLATE_NOOP("Velmora", "Máy chỉ chụp JPEG → đang nhập JPEG"))),
                        &CameraController::typeFallbackChanged);
                append(
                    localized(QT_TRANSLATE_NOOP(
                        "Velmora", "Máy ảnh chỉ chụp JPEG nhưng phiên chọn RAW — app vẫn nhập JPEG để không mất ảnh.")),
                    true);
            }
        }
        fallback();
    });
    return false;
}

void CameraController::saveSpooled(std::shared_ptr<SpoolFile> spool, const std::string& name) {
    const std::string safeName = safeShotName(name, 0);
    m_knownItemNames.insert(name);
    storeSpooled(std::move(spool), safeName);
}

void CameraController::save(Bytes data, const std::string& name) {
    const std::string safeName = safeShotName(name, 0);
    // The folder is copied now, so the write on the save queue does not touch the member, and a
    // later change of folder does not move this shot.
    store(safeName, [folder = m_downloadDirectory, safeName, data = std::move(data)] {
        return ShotWrite{saveUniqueFile(folder, safeName, data), {}};
    });
}

void CameraController::storeSpooled(std::shared_ptr<SpoolFile> spool, const std::string& name) {
    store(name, [spool = std::move(spool), name] {
        // keptAt() is read after commit(), because it tells where the bytes remained if giving the
        // file its final name failed.
        auto saved = spool->commit(name);
        return ShotWrite{std::move(saved), spool->keptAt()};
    });
}

// The file is written and synced on the save queue; the library hears of it only once it is on
// disk (in PC-only capture it is the only copy).
void CameraController::store(const std::string& name, std::function<ShotWrite()> write) {
    m_saves.async([this, name, write = std::move(write)] {
        auto written = write();
        // Back to the loop for the log, the counter and the callbacks; only the write itself runs
        // on the save queue.
        m_loop.post([this, name, written = std::move(written)] {
            const auto& saved = written.saved;
            if (saved) {
                if (!saved->warning.empty())
                    append(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh %@ có thể mất tên nếu mất điện: %@"),
                                     {saved->file.filename().string(), saved->warning}),
                           true);
                return photoSaved(saved->file);
            }
            // An empty path means no file was kept, so the shot is reported as not saved.
            // Otherwise the bytes exist under another name and onShotKept is told where; such a
            // shot does not go through photoSaved() and is not counted.
            if (written.keptAt.empty())
                return append(
                    localized(QT_TRANSLATE_NOOP("Velmora", "Không lưu được %@: %@"), {name, saved.error().message}),
                    true);
            append(localized(QT_TRANSLATE_NOOP("Velmora", "Không đặt được tên %@ (%@); ảnh vẫn được giữ ở %@"),
                             {name, saved.error().message, written.keptAt.string()}),
                   true);
            if (onShotKept) onShotKept(written.keptAt, saved.error().message);
        });
    });
}

// Shared end point for shots saved by store() and for those the Wi-Fi remote writes itself, so
// both are counted and announced alike.
void CameraController::photoSaved(const std::filesystem::path& file) {
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Đã lưu: %@"), {file.filename().string()}));
    ++m_shotsThisSession;
    Q_EMIT shotsThisSessionChanged();
    if (onNewPhoto) onNewPhoto(file);
}

}  // namespace velmora
