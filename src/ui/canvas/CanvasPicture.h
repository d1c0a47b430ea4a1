#pragma once

#include "io/RgbImage.h"
#include "render/RendererContext.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QMetaType>
#include <QQuickItem>

#include <atomic>
#include <memory>

namespace velmora::ui {

// A picture the canvas draws, shared with the library without a copy: a rendered bitmap (8-bit
// premultiplied RGBA) or a thumbnail (8-bit RGB). Empty when neither is set.
class PictureRef {
    Q_GADGET
    QML_VALUE_TYPE(pictureRef)
    Q_PROPERTY(bool empty READ empty CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    PictureRef() = default;
    explicit PictureRef(std::shared_ptr<const Bitmap> bitmap) : m_bitmap(std::move(bitmap)) {}
    explicit PictureRef(std::shared_ptr<const RgbImage> thumbnail) : m_thumbnail(std::move(thumbnail)) {}

    bool empty() const { return width() <= 0 || height() <= 0; }
    int width() const;
    int height() const;
    // The pixels wrapped, not copied; the image keeps the picture alive. Null when empty or of a
    // layout the canvas cannot draw.
    QImage image() const;

    friend bool operator==(const PictureRef& a, const PictureRef& b) {
        return a.m_bitmap == b.m_bitmap && a.m_thumbnail == b.m_thumbnail;
    }

private:
    std::shared_ptr<const Bitmap> m_bitmap;
    std::shared_ptr<const RgbImage> m_thumbnail;
};

// Draws a picture stretched over the item through a texture of the scene graph. The texture is
// made once per picture when the next frame is prepared; moving or scaling the item changes only
// its transform, so zooming and panning never touch the pixels again.
class CanvasPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::PictureRef picture READ picture WRITE setPicture NOTIFY pictureChanged)
    // Off: nearest pixel, so that the clipping picture stays crisp.
    Q_PROPERTY(bool interpolate READ interpolate WRITE setInterpolate NOTIFY interpolateChanged)

public:
    explicit CanvasPicture(QQuickItem* parent = nullptr);

    const PictureRef& picture() const { return m_picture; }
    void setPicture(const PictureRef& picture);
    bool interpolate() const { return m_interpolate; }
    void setInterpolate(bool interpolate);
    // Textures made so far (a test checks that panning makes none).
    int uploads() const { return m_uploads; }

Q_SIGNALS:
    void pictureChanged();
    void interpolateChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    PictureRef m_picture;
    bool m_interpolate = true;
    bool m_pictureDirty = true;
    std::atomic<int> m_uploads = 0;  // counted on the render thread
};

}  // namespace velmora::ui

Q_DECLARE_METATYPE(velmora::ui::PictureRef)
