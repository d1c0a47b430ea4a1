/*
 * Serves small pictures from memory, then from JPEG files in its directory, then from the photo
 * itself. A load that memory cannot answer joins or starts a Read; readNext takes the first
 * waiting one on the concurrent queue, readPicture decodes it, and finish hands the result to its
 * waiters on the store's own thread. m_readsMutex guards the reads, tickets and waiting list,
 * while decoding and completions run outside it. Saving or removing an edited picture marks reads
 * under way stale, which keeps their older result out of memory.
 */
#include "library/ThumbnailStore.h"

#include "io/Jpeg.h"
#include "io/PictureFile.h"
#include "io/PixelLimits.h"
#include "io/QuickImage.h"
#include "io/Resample.h"
#include "render/EditRenderer.h"
#include "util/FileIO.h"
#include "util/Paths.h"
#include "util/ProcessMemory.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

namespace velmora {
namespace {

// A RAW file without an embedded preview, developed at half size as the editor shows it
// untouched: scaled to the thumbnail's size, the default RAW look, 8-bit sRGB.
std::optional<RgbImage> developedThumbnail(const std::filesystem::path& url, int maxEdge) {
    const auto developed = EditRenderer::load(url, maxEdge);
    if (!developed) return std::nullopt;
    const Rect e = developed->extent();
    if (e.isEmpty() || e.isInfinite()) return std::nullopt;
    // With maxEdge 300, an extent of 3000 x 2000 gives 0.1 and an area of 300 x 200; the cap at 1
    // leaves small pictures at their size.
    const double s = std::min(maxEdge / std::max(e.width, e.height), 1.0);
    const Image scaled =
        s < 1 ? developed->applyingFilter("CILanczosScaleTransform", {{"inputScale", s}, {"inputAspectRatio", 1.0}})
              : *developed;
    // Rounding down keeps partly covered edge pixels out, and the minimum of 1 keeps a very thin
    // picture from ending up with no rows or columns.
    const Rect area{0, 0, std::max(1.0, std::floor(e.width * s)), std::max(1.0, std::floor(e.height * s))};
    const Image shown = EditRenderer::rawLook(scaled.cropped(area));
    const RenderContext context({"velmora.thumbnails.develop", std::nullopt});
    const auto bitmap = context.createBitmap(shown, area, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
    RgbImage picture(bitmap->width, bitmap->height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = bitmap->row(y);
        std::uint8_t* to = picture.row(y);
        // Four bytes are read and three written per pixel, which drops the alpha.
        for (int x = 0; x < picture.width; ++x, from += 4, to += 3) std::copy_n(from, 3, to);
    }
    return picture;
}

}  // namespace

std::size_t ThumbnailStore::memoryBudgetFor(std::int64_t machineBytes) {
    // 16 GiB gives 128 MiB. Results stay between 64 and 256 MiB, so an unknown memory size, passed
    // as 0, gets 64 MiB.
    const auto share = std::size_t(std::max<std::int64_t>(machineBytes, 0)) / 128;
    return std::clamp(share, std::size_t(64) << 20, std::size_t(256) << 20);
}

std::size_t ThumbnailStore::memoryBudget() {
    static const std::size_t bytes = memoryBudgetFor(machineMemory().value_or(0));
    return bytes;
}

ThumbnailStore& ThumbnailStore::shared() {
    // The outer static runs its initialiser once, so the post routine is registered a single time
    // however often shared() is called.
    static ThumbnailStore& store = []() -> ThumbnailStore& {
        static ThumbnailStore made(paths::cache() / "Thumbs");
        // Its reads end with the application: left to the end of the process, one could still be
        // decoding while the tables it reads, made after the store, are destroyed before it.
        qAddPostRoutine([] { shared().endReads(); });
        return made;
    }();
    return store;
}

ThumbnailStore::ThumbnailStore(std::filesystem::path directory) : ThumbnailStore(std::move(directory), Options{}) {}

ThumbnailStore::ThumbnailStore(std::filesystem::path directory, Options options)
    : m_directory(std::move(directory)),
      m_options(std::move(options)),
      m_memory(m_options.memoryBudget),
      m_queue("velmora.thumbnails.store", DispatchQueue::Kind::Concurrent, std::max(1, m_options.readers)) {
    paths::ensureDirectory(m_directory);
    // Completions are posted to this object, so it belongs to the main thread whoever made it.
    if (auto* application = QCoreApplication::instance()) moveToThread(application->thread());
}

ThumbnailStore::~ThumbnailStore() { endReads(); }

// Dropped reads never complete. Clearing the list first leaves the blocks still queued with
// nothing to do, so the wait covers just the reads already started and the file writes. The lock
// must be released before waiting, because readNext needs it to finish.
void ThumbnailStore::endReads() {
    {
        std::lock_guard lock(m_readsMutex);
        m_waiting.clear();
    }
    m_queue.waitUntilIdle();
}

// A picture in memory completes on the calling thread before load returns, and ticket 0 says there
// is nothing to cancel. Otherwise the completion comes later through finish, with a null picture
// if nothing could be read.
ThumbnailStore::Ticket ThumbnailStore::load(const Uuid& id, const std::filesystem::path& url, bool edited,
                                            Completion completion) {
    const std::string memoryKey = key(id, edited);
    if (auto picture = m_memory.find(memoryKey)) {
        completion(std::move(picture));
        return 0;
    }
    std::lock_guard lock(m_readsMutex);
    const Ticket ticket = ++m_lastTicket;
    m_tickets.emplace(ticket, memoryKey);
    auto& read = m_reads[memoryKey];
    // Requests for a key already being read share that read, so the file is decoded once for all
    // of them; the first request's url is the one used.
    if (!read) {
        read = std::make_shared<Read>(Read{id, url, edited, memoryKey, {}, false, false});
        m_waiting.push_back(read);
        m_queue.async([this] { readNext(); });
    }
    read->waiters.emplace_back(ticket, std::move(completion));
    return ticket;
}

void ThumbnailStore::cancel(Ticket ticket) {
    std::lock_guard lock(m_readsMutex);
    const auto found = m_tickets.find(ticket);
    if (found == m_tickets.end()) return;
    const auto read = m_reads.find(found->second);
    m_tickets.erase(found);
    if (read == m_reads.end()) return;
    auto& waiters = read->second->waiters;
    std::erase_if(waiters, [ticket](const auto& waiter) { return waiter.first == ticket; });
    // A read with other waiters goes on for them, and one already started runs to its end and can
    // still fill the memory. Only an unstarted read nobody wants is withdrawn.
    if (!waiters.empty() || read->second->started) return;
    std::erase(m_waiting, read->second);
    m_reads.erase(read);
}

void ThumbnailStore::prioritise(Ticket ticket) {
    std::lock_guard lock(m_readsMutex);
    const auto found = m_tickets.find(ticket);
    if (found == m_tickets.end()) return;
    const auto read = m_reads.find(found->second);
    if (read == m_reads.end() || read->second->started) return;
    const auto waiting = std::find(m_waiting.begin(), m_waiting.end(), read->second);
    if (waiting == m_waiting.end()) return;
    // Moves the one read to the front and keeps the order of the rest: with A B C D waiting,
    // prioritising C gives C A B D.
    std::rotate(m_waiting.begin(), waiting, std::next(waiting));
}

// Each queued block serves whichever read is first when it runs, so reordering and cancelling
// need not touch the queue.
void ThumbnailStore::readNext() {
    std::shared_ptr<Read> read;
    {
        std::lock_guard lock(m_readsMutex);
        // A cancelled read leaves its block in the queue, so a block can find the list empty.
        if (m_waiting.empty()) return;
        read = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Set under the same lock that takes the read off the list, so cancel and prioritise see
        // it either waiting or started, never in between.
        read->started = true;
    }
    if (m_options.beforeRead) m_options.beforeRead();
    Thumbnail picture = readPicture(*read);
    {
        std::lock_guard lock(m_readsMutex);
        // The stale check and the insert share the lock markStale takes: once markStale has
        // returned, no older picture can reach memory.
        if (picture && !read->stale) m_memory.insert(read->key, picture);
    }
    QMetaObject::invokeMethod(
        this, [this, read, picture = std::move(picture)] { finish(read, picture); }, Qt::QueuedConnection);
}

// An edited read without a readable edited file falls back to the unedited picture. One made from
// the source is written to the quick file, so later reads skip that decode.
Thumbnail ThumbnailStore::readPicture(const Read& read) {
    std::optional<RgbImage> found;
    if (read.edited)
        if (auto image = jpeg::decodeFile(editedFile(read.id))) found = std::move(*image);
    if (!found)
        if (auto image = jpeg::decodeFile(quickFile(read.id))) found = std::move(*image);
    if (!found) {
        ++m_sourceDecodes;
        found = makeQuick(read.url);
        if (found) writeJPEG(*found, quickFile(read.id));
    }
    return found ? std::make_shared<const RgbImage>(std::move(*found)) : nullptr;
}

// The read and its tickets are removed before the completions run, and the lock is released by
// then, because a completion may call load or cancel, which take it.
void ThumbnailStore::finish(const std::shared_ptr<Read>& read, Thumbnail picture) {
    std::vector<std::pair<Ticket, Completion>> waiters;
    {
        std::lock_guard lock(m_readsMutex);
        if (const auto found = m_reads.find(read->key); found != m_reads.end() && found->second == read)
            m_reads.erase(found);
        waiters = std::move(read->waiters);
        for (const auto& waiter : waiters) m_tickets.erase(waiter.first);
    }
    // With the read out of m_reads, markStale can no longer reach it, so the flag is read without
    // the lock. A picture saved meanwhile replaces the older one just read.
    if (read->stale)
        if (auto newer = m_memory.find(read->key)) picture = std::move(newer);
    for (auto& waiter : waiters) waiter.second(picture);
}

void ThumbnailStore::markStale(const Uuid& id) {
    std::lock_guard lock(m_readsMutex);
    for (const bool edited : {true, false})
        if (const auto found = m_reads.find(key(id, edited)); found != m_reads.end()) found->second->stale = true;
}

// Looks at the disk alone, so it can still say no right after saveEdited, while the write is
// queued. A file system error also counts as no.
bool ThumbnailStore::hasEdited(const Uuid& id) const {
    std::error_code error;
    return std::filesystem::exists(editedFile(id), error);
}

void ThumbnailStore::saveEdited(const Uuid& id, RgbImage image) {
    auto picture = std::make_shared<const RgbImage>(std::move(image));
    // Marking comes before the insert; the other way round, a read under way could put its older
    // picture over the new one.
    markStale(id);
    m_memory.insert(key(id, true), picture);
    // The block shares ownership of the picture, so it can be written even if memory evicts it
    // first.
    m_queue.async([this, id, picture] { writeJPEG(*picture, editedFile(id)); });
}

void ThumbnailStore::removeEdited(const Uuid& id) {
    markStale(id);
    m_memory.erase(key(id, true));
    std::error_code error;
    // The error code overload keeps a failed removal from throwing.
    std::filesystem::remove(editedFile(id), error);
}

void ThumbnailStore::forget(const Uuid& id) {
    removeEdited(id);
    m_memory.erase(key(id, false));
    std::error_code error;
    std::filesystem::remove(quickFile(id), error);
}

// The cheapest way first: a JPEG at a reduced DCT scale, a RAW file's embedded preview. A RAW
// file without one is developed; PNG, TIFF and HEIF pictures are read whole.
std::optional<RgbImage> ThumbnailStore::makeQuick(const std::filesystem::path& url) {
    // A small picture never needs a huge decode: far fewer pixels than an editor's load may take.
    const PixelCap cap(kMostSourcePixels);
    if (auto image = quickImage(url, kQuickEdge)) return std::move(*image);
    if (EditRenderer::isRAW(url))
        if (auto developed = developedThumbnail(url, kQuickEdge)) return developed;
    if (!EditRenderer::isRAW(url))
        if (auto quick = EditRenderer::quickPicture(url, kQuickEdge)) return std::move(quick->picture);
    // Too large to decode for a thumbnail: the small picture the file carries, if any.
    if (auto embedded = embeddedThumbnail(url)) return fitWithin(*embedded, kQuickEdge);
    return std::nullopt;
}

void ThumbnailStore::writeJPEG(const RgbImage& image, const std::filesystem::path& file) {
    // A thumbnail that failed to write is made again next time.
    const auto encoded = jpeg::encode(image, kJpegQuality);
    if (!encoded) return;
    // The view borrows the encoded bytes, so encoded must outlive the write.
    const std::string_view bytes(reinterpret_cast<const char*>(encoded->data()), encoded->size());
    (void)files::writeAtomically(file, bytes, files::Existing::Replace, 0644, files::Durability::Unsynced);
}

}  // namespace velmora
