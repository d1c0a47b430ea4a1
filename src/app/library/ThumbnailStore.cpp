/*
 * Serves small pictures by trying the cheapest source first: memory, then the edited file if asked
 * for, then the quick file, and last the source picture. File reads and most writes run on the
 * background queue, and results return through this object's event loop. One mutex guards the
 * memory map together with its order queue, because callers and queue jobs both change them.
 */
#include "library/ThumbnailStore.h"

#include "io/Jpeg.h"
#include "io/QuickImage.h"
#include "util/Paths.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <system_error>

namespace velmora {

ThumbnailStore& ThumbnailStore::shared() {
    static ThumbnailStore store(paths::cache() / "Thumbs");
    return store;
}

ThumbnailStore::ThumbnailStore(std::filesystem::path directory) : m_directory(std::move(directory)) {
    paths::ensureDirectory(m_directory);
    // Completions are posted to this object, so it belongs to the main thread whoever made it.
    if (auto* application = QCoreApplication::instance()) moveToThread(application->thread());
}

// Queued jobs hold a plain pointer to this object, so they must end before its members go.
ThumbnailStore::~ThumbnailStore() { m_queue.waitUntilIdle(); }

Thumbnail ThumbnailStore::cached(const std::string& key) const {
    std::lock_guard lock(m_memoryMutex);
    const auto found = m_memory.find(key);
    return found == m_memory.end() ? nullptr : found->second;
}

void ThumbnailStore::cache(const std::string& key, Thumbnail image) {
    std::lock_guard lock(m_memoryMutex);
    // Only a new key joins the order queue; a replaced picture keeps its old place. Each key is
    // thus queued once, and eviction follows first insertion, not last use: the 3001st key drops
    // the one inserted earliest.
    if (m_memory.insert_or_assign(key, std::move(image)).second) m_memoryOrder.push_back(key);
    while (m_memory.size() > kMemoryLimit && !m_memoryOrder.empty()) {
        m_memory.erase(m_memoryOrder.front());
        m_memoryOrder.pop_front();
    }
}

void ThumbnailStore::uncache(const std::string& key) {
    std::lock_guard lock(m_memoryMutex);
    // A key in the map is also in the queue, so the find succeeds; erasing at end() would be
    // undefined.
    if (m_memory.erase(key)) m_memoryOrder.erase(std::find(m_memoryOrder.begin(), m_memoryOrder.end(), key));
}

void ThumbnailStore::load(const Uuid& id, const std::filesystem::path& url, bool edited,
                          std::function<void(Thumbnail)> completion) {
    const std::string memoryKey = key(id, edited);
    if (auto image = cached(memoryKey)) {
        completion(std::move(image));
        return;
    }
    // The lambda is mutable so that the completion can be moved out of it below instead of copied.
    m_queue.async([this, id, url, edited, memoryKey, completion = std::move(completion)]() mutable {
        std::optional<RgbImage> found;
        if (edited)
            if (auto image = jpeg::decodeFile(editedFile(id))) found = std::move(*image);
        // An edited request without a readable edited file falls back to the quick picture, which
        // is then cached under the edited key until it is replaced or uncached.
        if (!found)
            if (auto image = jpeg::decodeFile(quickFile(id))) found = std::move(*image);
        if (!found) {
            found = makeQuick(url);
            // Written before the pixels are moved into the shared result below.
            if (found) writeJPEG(*found, quickFile(id));
        }
        Thumbnail result = found ? std::make_shared<const RgbImage>(std::move(*found)) : nullptr;
        if (result) cache(memoryKey, result);
        QMetaObject::invokeMethod(
            this, [completion = std::move(completion), result] { completion(result); }, Qt::QueuedConnection);
    });
}

bool ThumbnailStore::hasEdited(const Uuid& id) const {
    std::error_code error;
    // The error code overload reports a failed check as false instead of throwing.
    return std::filesystem::exists(editedFile(id), error);
}

void ThumbnailStore::saveEdited(const Uuid& id, RgbImage image) {
    auto picture = std::make_shared<const RgbImage>(std::move(image));
    // Memory comes first, so a load made before the file is written already finds the new picture.
    // The job shares the same pixels rather than copying them.
    cache(key(id, true), picture);
    m_queue.async([this, id, picture] { writeJPEG(*picture, editedFile(id)); });
}

void ThumbnailStore::removeEdited(const Uuid& id) {
    uncache(key(id, true));
    std::error_code error;
    std::filesystem::remove(editedFile(id), error);
}

void ThumbnailStore::forget(const Uuid& id) {
    removeEdited(id);
    uncache(key(id, false));
    std::error_code error;
    std::filesystem::remove(quickFile(id), error);
}

std::optional<RgbImage> ThumbnailStore::makeQuick(const std::filesystem::path& url) {
    auto image = quickImage(url, kQuickEdge);
    if (!image) return std::nullopt;
    return std::move(*image);
}

void ThumbnailStore::writeJPEG(const RgbImage& image, const std::filesystem::path& file) {
    (void)jpeg::writeFile(image, file, kJpegQuality);  // a thumbnail that failed to write is made again next time
}

}  // namespace velmora
