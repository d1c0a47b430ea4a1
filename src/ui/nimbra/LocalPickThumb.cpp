/*
 * Makes a picture of a picked local file on a worker thread. Component completion, a new url after
 * it, or a changed fit for a video calls load() with a fresh generation from beginLoad(). The
 * result is shown if the item still exists and that generation is still current, so a slow older
 * load can't replace a newer one.
 */
#include "LocalPickThumb.h"

#include "RgbQImage.h"
#include "delivery/CloudVideo.h"
#include "library/ThumbnailStore.h"
#include "service/OffMainThread.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

namespace velmora::ui {

LocalPickThumb::LocalPickThumb(QQuickItem* parent) : RoundedPicture(0, parent) {
    // A poster is made at the size the mode shows it.
    connect(this, &RoundedPicture::lookChanged, this, [this] {
        if (isComponentComplete() && fit() != m_madeFit && video()) load(beginLoad(), m_url, fit());
    });
}

void LocalPickThumb::setUrl(const QUrl& url) {
    if (url == m_url) return;
    m_url = url;
    Q_EMIT urlChanged();
    if (isComponentComplete()) load(beginLoad(), m_url, fit());
}

bool LocalPickThumb::video() const {
    return m_url.isLocalFile() && CloudVideo::typeOf(m_url.toLocalFile().toStdString()).has_value();
}

void LocalPickThumb::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load(beginLoad(), m_url, fit());
}

QCoro::Task<> LocalPickThumb::load(quint64 generation, QUrl url, bool large) {
    // Recorded before the first suspension, so further look changes with the same fit don't start
    // the poster again.
    m_madeFit = large;
    if (!url.isLocalFile()) co_return;
    QPointer<LocalPickThumb> self(this);
    const std::filesystem::path file = url.toLocalFile().toStdString();
    // Read here because the worker gets plain values and must not touch the item.
    const bool isVideo = video();
    auto making = offMainThread([file, isVideo, large] {
        if (isVideo) {
            const auto facts = CloudVideo::read(file);
            return facts ? QImage::fromData(large ? facts->copies.view : facts->copies.thumb) : QImage();
        }
        const auto quick = ThumbnailStore::makeQuick(file);
        return quick ? toQImage(*quick) : QImage();
    });
    QImage image = co_await making;
    if (!self || !isCurrent(generation)) co_return;
    show(generation, std::move(image));
    Q_EMIT finished();
}

}  // namespace velmora::ui
