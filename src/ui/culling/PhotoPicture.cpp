#include "culling/PhotoPicture.h"

#include "kit/RgbQImage.h"
#include "library/PhotoCatalog.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {

// No content until a picture arrives: a tile still waiting for its thumbnail allocates and clears
// no painting surface, which is most of the tiles of a first frame.
PhotoPicture::PhotoPicture(QQuickItem* parent) : QQuickPaintedItem(parent) { setFlag(ItemHasContents, false); }

PhotoPicture::~PhotoPicture() { cancelRequest(); }

void PhotoPicture::setCatalog(PhotoCatalog* catalog) {
    if (catalog == m_catalog) return;
    m_catalog = catalog;
    Q_EMIT catalogChanged();
    rebind();
}

void PhotoPicture::setPhotoId(const QString& id) {
    if (id == m_photoId) return;
    m_photoId = id;
    Q_EMIT photoIdChanged();
    rebind();
}

void PhotoPicture::setFill(bool fill) {
    if (fill == m_fill) return;
    m_fill = fill;
    Q_EMIT lookChanged();
    update();
}

void PhotoPicture::setInset(double inset) {
    if (inset == m_inset) return;
    m_inset = inset;
    Q_EMIT lookChanged();
    update();
}

void PhotoPicture::setCornerRadius(double radius) {
    if (radius == m_cornerRadius) return;
    m_cornerRadius = radius;
    Q_EMIT lookChanged();
    update();
}

void PhotoPicture::setShadow(bool shadow) {
    if (shadow == m_shadow) return;
    m_shadow = shadow;
    Q_EMIT lookChanged();
    update();
}

void PhotoPicture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    // A hidden picture does not hold a place in the queue; it asks again when shown.
    if (change == ItemVisibleHasChanged) {
        if (data.boolValue) refresh();
        else if (m_ticket) {
            cancelRequest();
            m_shownEdited.reset();
        }
    }
}

// A new photo (a delegate reused for another row) starts from nothing.
void PhotoPicture::rebind() {
    cancelRequest();
    QObject::disconnect(m_photoConnection);
    const auto id = Uuid::parse(m_photoId.toStdString());
    m_photo = m_catalog && id ? m_catalog->photo(*id) : nullptr;
    m_shownEdited.reset();
    m_source.reset();
    m_image = QImage();
    m_unavailable = false;
    if (m_photo) m_photoConnection = connect(m_photo.get(), &PhotoItem::changed, this, &PhotoPicture::photoChanged);
    Q_EMIT stateChanged();
    update();
    refresh();
}

void PhotoPicture::photoChanged() { refresh(); }

// The photo's own thumbnail when it has one; otherwise the store's, edited once the photo is.
void PhotoPicture::refresh() {
    if (!m_photo || !isVisible()) return;
    if (const Thumbnail& own = m_photo->thumbnail()) {
        cancelRequest();
        show(own);
        return;
    }
    const bool edited = m_photo->isEdited();
    if (m_shownEdited == edited) return;
    cancelRequest();
    m_shownEdited = edited;
    QPointer<PhotoPicture> self(this);
    m_ticket = ThumbnailRequests::shared().request(m_photo->id, m_photo->url, edited, [self](Thumbnail picture) {
        if (!self) return;
        self->m_ticket.reset();
        if (picture) {
            self->show(picture);
        } else if (self->m_image.isNull()) {
            self->m_unavailable = true;
            Q_EMIT self->stateChanged();
        }
    });
}

void PhotoPicture::cancelRequest() {
    if (!m_ticket) return;
    ThumbnailRequests::shared().cancel(*m_ticket);
    m_ticket.reset();
}

void PhotoPicture::show(const Thumbnail& picture) {
    if (picture == m_source) return;
    m_source = picture;
    m_image = toQImage(*picture);
    m_unavailable = false;
    setFlag(ItemHasContents, true);
    Q_EMIT stateChanged();
    update();
}

void PhotoPicture::paint(QPainter* painter) {
    if (m_image.isNull()) return;
    const QRectF area = boundingRect().adjusted(m_inset, m_inset, -m_inset, -m_inset);
    if (area.width() <= 0 || area.height() <= 0) return;
    const QSizeF scaled =
        QSizeF(m_image.size()).scaled(area.size(), m_fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(area.center().x() - scaled.width() / 2, area.center().y() - scaled.height() / 2, scaled.width(),
                        scaled.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF shown = m_fill ? area : target;
    if (m_shadow && !m_fill) {
        // Black at 0.4, 3 points soft, 1 point down: a few widening translucent outlines.
        painter->setPen(Qt::NoPen);
        for (int ring = 3; ring >= 1; --ring) {
            painter->setBrush(QColor(0, 0, 0, int(255 * 0.4 / 3)));
            painter->drawRoundedRect(shown.translated(0, 1).adjusted(-ring, -ring, ring, ring), ring + m_cornerRadius,
                                     ring + m_cornerRadius);
        }
    }
    if (m_cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(shown, m_cornerRadius, m_cornerRadius);
        painter->setClipPath(clip);
    } else if (m_fill) {
        painter->setClipRect(area);
    }
    painter->drawImage(target, m_image);
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_PhotoPicture.cpp"
