#pragma once

#include "kit/HeldLibrary.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QRectF>

#include <memory>
#include <optional>

namespace velmora {
class Library;
struct Bitmap;
}  // namespace velmora

namespace velmora::ui {

// A round thumbnail of one face of the current photo, cropped from its unedited picture off the
// GUI thread. Until the crop arrives, or without a picture, it shows a grey disc.
class FaceThumb : public QQuickPaintedItem {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(QRectF bounds READ bounds WRITE setBounds NOTIFY boundsChanged)  // normalised, origin bottom left
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    // The square around the face, 1.4 times its longer side, clamped to the W × H picture;
    // none for an empty picture or a square wholly outside it.
    static std::optional<QRectF> cropRect(const QRectF& bounds, int width, int height);

    explicit FaceThumb(QQuickItem* parent = nullptr);
    ~FaceThumb() override;

    Library* library() const;
    void setLibrary(Library* library);
    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF& bounds);
    bool loaded() const { return !m_crop.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void libraryChanged();
    void boundsChanged();
    void loadedChanged();

private:
    void followCurrent();
    void reload();

    HeldLibrary m_library;
    CurrentPhotoWatch m_watch;
    QRectF m_bounds;
    std::shared_ptr<const Bitmap> m_source;  // the picture the crop came from
    QImage m_crop;
    quint64 m_generation = 0;  // a newer crop makes the answers of older ones stale
};

}  // namespace velmora::ui
