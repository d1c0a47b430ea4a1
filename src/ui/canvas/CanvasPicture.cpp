#include "canvas/CanvasPicture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace velmora::ui {

int PictureRef::width() const { return m_bitmap ? m_bitmap->width : m_thumbnail ? m_thumbnail->width : 0; }

int PictureRef::height() const { return m_bitmap ? m_bitmap->height : m_thumbnail ? m_thumbnail->height : 0; }

QImage PictureRef::image() const {
    if (empty()) return {};
    // The cleanup keeps a share of the picture until the image lets go of the pixels.
    if (m_bitmap) {
        if (m_bitmap->format != PixelFormat::RGBA8 || !m_bitmap->bytes) return {};
        auto* keep = new std::shared_ptr<const Bitmap>(m_bitmap);
        return QImage(
            static_cast<const uchar*>(m_bitmap->bytes.get()), m_bitmap->width, m_bitmap->height,
            qsizetype(m_bitmap->rowBytes), QImage::Format_RGBA8888_Premultiplied,
            [](void* held) { delete static_cast<std::shared_ptr<const Bitmap>*>(held); }, keep);
    }
    if (m_thumbnail->pixels.size() < std::size_t(m_thumbnail->width) * std::size_t(m_thumbnail->height) * 3) return {};
    auto* keep = new std::shared_ptr<const RgbImage>(m_thumbnail);
    return QImage(
        m_thumbnail->pixels.data(), m_thumbnail->width, m_thumbnail->height, qsizetype(m_thumbnail->width) * 3,
        QImage::Format_RGB888, [](void* held) { delete static_cast<std::shared_ptr<const RgbImage>*>(held); }, keep);
}

CanvasPicture::CanvasPicture(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void CanvasPicture::setPicture(const PictureRef& picture) {
    if (picture == m_picture) return;
    m_picture = picture;
    m_pictureDirty = true;
    Q_EMIT pictureChanged();
    update();
}

void CanvasPicture::setInterpolate(bool interpolate) {
    if (interpolate == m_interpolate) return;
    m_interpolate = interpolate;
    Q_EMIT interpolateChanged();
    update();
}

void CanvasPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();  // a new rectangle, the same texture
}

QSGNode* CanvasPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_pictureDirty || m_picture.empty() || width() <= 0 || height() <= 0) {
        // A new picture gets a new node, which owns its texture; the old one goes with its node.
        delete node;
        node = nullptr;
        if (m_picture.empty() || width() <= 0 || height() <= 0) return nullptr;
    }
    if (!node) {
        // Runs while the GUI thread waits for the frame's sync: the upload wraps the library's
        // pixels and copies them only into the texture.
        const QImage image = m_picture.image();
        QSGTexture* texture =
            image.isNull() ? nullptr : window()->createTextureFromImage(image, QQuickWindow::TextureHasMipmaps);
        if (!texture) return nullptr;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(texture);
        m_pictureDirty = false;
        ++m_uploads;
    }
    node->setFiltering(m_interpolate ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setMipmapFiltering(m_interpolate ? QSGTexture::Linear : QSGTexture::None);
    node->setRect(boundingRect());
    return node;
}

}  // namespace velmora::ui
