/*
 * Renders small pictures of looks on a queue and hands them back on the object's own thread. A
 * request carries a ticket that is checked before the work and again at delivery. Finished
 * pictures go into a bounded cache, which is only touched on the object's thread, while the small
 * source copy is used by the queued work.
 */
#include "phone/LookThumbs.h"

#include "render/EditRenderer.h"
#include "render/RendererContext.h"

#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

// One-way: nothing clears the flag. The lock is there because one thread cancels while the queue's
// thread reads.
void LookThumbs::Ticket::cancel() {
    std::lock_guard lock(m_lock);
    m_on = true;
}

bool LookThumbs::Ticket::cancelled() const {
    std::lock_guard lock(m_lock);
    return m_on;
}

LookThumbs::LookThumbs(const EditRenderer& renderer, QObject* parent) : QObject(parent), m_renderer(renderer) {}

LookThumbs::~LookThumbs() { m_queue.cancelPending(); }

std::string LookThumbs::keyOf(const Uuid& photo, const std::string& look) { return photo.string() + "|" + look; }

// keep() holds one entry per key, so the first match decides. A picture made from other settings
// or another proxy counts as missing; without a proxy the serial compared is 0.
std::optional<QImage> LookThumbs::cached(const Job& job, const Photo& photo) const {
    const std::uint64_t proxy = photo.proxy ? photo.proxy->serial() : 0;
    for (const Entry& entry : m_cache)
        if (entry.key == job.key) {
            if (entry.settings == job.settings && entry.proxy == proxy) return entry.image;
            return std::nullopt;
        }
    return std::nullopt;
}

std::shared_ptr<LookThumbs::Ticket> LookThumbs::render(Job job, Photo photo, std::function<void(QImage)> done,
                                                       std::shared_ptr<Ticket> ticket) {
    if (!ticket) ticket = std::make_shared<Ticket>();
    if (!photo.proxy || !photo.analysis) {
        // Nothing to render yet: the cell asks again once the photo has both.
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done({}); }, Qt::QueuedConnection);
        return ticket;
    }
    QPointer<LookThumbs> self(this);
    m_queue.async([this, self, ticket, job = std::move(job), photo = std::move(photo), done = std::move(done)] {
        // A cell that went away before its turn costs nothing.
        if (ticket->cancelled()) {
            QMetaObject::invokeMethod(
                self, [done] { done({}); }, Qt::QueuedConnection);
            return;
        }
        QImage picture = work(job, photo);
        const std::uint64_t proxy = photo.proxy->serial();
        QMetaObject::invokeMethod(
            self,
            [this, ticket, key = job.key, settings = job.settings, proxy, picture, done] {
                // Kept even if the ticket was cancelled meanwhile: the work is done, and a later
                // request can use it.
                if (!picture.isNull()) keep({key, picture, settings, proxy});
                done(ticket->cancelled() ? QImage() : picture);
            },
            Qt::QueuedConnection);
    });
    return ticket;
}

Image LookThumbs::smallCopyOf(const Photo& photo) {
    const std::uint64_t proxy = photo.proxy->serial();
    if (m_small.image && m_small.id == photo.id && m_small.proxy == proxy) return *m_small.image;
    // A replaced proxy (a sharper one after loading, a re-developed RAW) gives a new copy.
    std::optional<Image> copy = m_renderer.proxy(*photo.proxy, kSmallSide);
    // If the renderer gives no copy, the proxy itself is used. Only one photo's copy is held.
    m_small = {photo.id, proxy, copy ? std::move(copy) : photo.proxy};
    return *m_small.image;
}

QImage LookThumbs::work(const Job& job, const Photo& photo) {
    m_offThread.store(QThread::currentThread() != thread());
    Image small = smallCopyOf(photo);
    const Rect extent = small.extent();
    // Capped at 1, so a small source is never enlarged.
    const double scale = std::min(kSmallSide / std::max(extent.width, extent.height), 1.0);
    if (scale < 1) small = small.transformed(Affine::scale(scale, scale));
    // Rounded down so the crop stays inside the scaled image: 301 at a scale of 0.5 gives 150, not
    // 150.5.
    const Rect area{0, 0, std::floor(extent.width * scale), std::floor(extent.height * scale)};
    const Image output = m_renderer.render(small.cropped(area), *photo.analysis, job.settings);
    m_renders.fetch_add(1);
    const Rect out = output.extent();
    // Such an extent has no pixel size to make a bitmap of; the caller gets a null picture.
    if (out.isEmpty() || out.isInfinite()) return {};
    std::optional<Bitmap> bitmap = m_renderer.context().createBitmap(output, out, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap) return {};
    QImage picture(bitmap->width, bitmap->height, QImage::Format_RGBA8888);
    // Copied row by row, 4 bytes a pixel, so the two row strides need not agree.
    for (int y = 0; y < bitmap->height; ++y)
        std::copy_n(bitmap->row(y), std::size_t(bitmap->width) * 4, picture.scanLine(y));
    return picture;
}

// Removing the old entry first keeps one per key. New ones go to the back, so the limit drops the
// picture stored longest ago, however recently it was read.
void LookThumbs::keep(Entry entry) {
    std::erase_if(m_cache, [&](const Entry& held) { return held.key == entry.key; });
    m_cache.push_back(std::move(entry));
    while (m_cache.size() > kCacheLimit) m_cache.pop_front();
}

}  // namespace velmora::ui
