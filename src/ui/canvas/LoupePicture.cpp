#include "canvas/LoupePicture.h"

#include "canvas/OnPhoto.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <cmath>
#include <memory>

namespace velmora::ui {
namespace {

// Holds the picture's texture; its children draw the bands of the magnified picture from it.
class LoupeNode : public QSGNode {
public:
    explicit LoupeNode(std::unique_ptr<QSGTexture> texture) : m_texture(std::move(texture)) {}
    ~LoupeNode() override {
        // The bands go before the texture they show.
        while (QSGNode* band = firstChild()) {
            removeChildNode(band);
            delete band;
        }
    }

    // One image node per band the loupe can have, made with the node: the software renderer
    // shows nodes added to a drawn tree only from their next move on.
    void makeBands(QQuickWindow& window, int count) {
        for (int i = 0; i < count; ++i) {
            QSGImageNode* band = window.createImageNode();
            band->setTexture(m_texture.get());
            band->setOwnsTexture(false);
            band->setFiltering(QSGTexture::Linear);
            appendChildNode(band);
        }
    }

    // The bands beyond those given get an empty rectangle.
    void setBands(const std::vector<RectD>& bands, const RectD& frame) {
        const QSize pixels = m_texture->textureSize();
        std::size_t i = 0;
        for (QSGNode* child = firstChild(); child; child = child->nextSibling(), ++i) {
            auto* band = static_cast<QSGImageNode*>(child);
            if (i >= bands.size()) {
                band->setRect(QRectF());
                continue;
            }
            const RectD& b = bands[i];
            band->setRect(QRectF(b.x, b.y, b.width, b.height));
            band->setSourceRect(
                QRectF((b.x - frame.x) / frame.width * pixels.width(), (b.y - frame.y) / frame.height * pixels.height(),
                       b.width / frame.width * pixels.width(), b.height / frame.height * pixels.height()));
        }
    }

private:
    std::unique_ptr<QSGTexture> m_texture;
};

}  // namespace

LoupePicture::LoupePicture(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void LoupePicture::setPicture(const PictureRef& picture) {
    if (picture == m_picture) return;
    m_picture = picture;
    m_pictureDirty = true;
    Q_EMIT changed();
    update();
}

void LoupePicture::setDrawnSize(QSizeF size) {
    if (size == m_drawnSize) return;
    m_drawnSize = size;
    Q_EMIT changed();
    update();
}

void LoupePicture::setPoint(QPointF point) {
    if (point == m_point) return;
    m_point = point;
    Q_EMIT changed();
    update();
}

void LoupePicture::setZoom(double zoom) {
    if (zoom == m_zoom || !(zoom > 0)) return;
    m_zoom = zoom;
    Q_EMIT changed();
    update();
}

QSGNode* LoupePicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<LoupeNode*>(old);
    const RectD frame = canvas::loupePictureFrame({m_point.x(), m_point.y()},
                                                  {m_drawnSize.width(), m_drawnSize.height()}, m_zoom, width());
    const bool drawable = !m_picture.empty() && !frame.isEmpty() && width() > 0;
    const int bandCount = int(std::ceil(width() / canvas::kLoupeBand));
    if (m_pictureDirty || !drawable || (node && node->childCount() < bandCount)) {
        delete node;  // a new picture gets a new node with its own texture
        node = nullptr;
        if (!drawable) return nullptr;
    }
    if (!node) {
        // Runs while the GUI thread waits for the frame's sync, like the canvas's own picture.
        const QImage image = m_picture.image();
        std::unique_ptr<QSGTexture> texture(image.isNull() ? nullptr : window()->createTextureFromImage(image));
        if (!texture) return nullptr;
        node = new LoupeNode(std::move(texture));
        node->makeBands(*window(), bandCount);
        m_pictureDirty = false;
    }
    node->setBands(canvas::loupeBands(frame, width()), frame);
    return node;
}

}  // namespace velmora::ui
