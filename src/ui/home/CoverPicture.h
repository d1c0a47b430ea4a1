#pragma once

#include "library/ThumbnailStore.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

#include <functional>

namespace velmora {
class PhotoItem;
}

namespace velmora::ui {

// A card's cover: the image scaled to fill the item, cropped at its edges.
class CoverPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    // Drawn without colour (a project whose folder is gone).
    Q_PROPERTY(bool grayscale READ grayscale WRITE setGrayscale NOTIFY imageChanged)
    // The top corners are rounded by this radius, matching the card they sit in.
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY imageChanged)

public:
    explicit CoverPicture(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    bool grayscale() const { return m_grayscale; }
    void setGrayscale(bool grayscale);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();

private:
    QImage m_image;
    QImage m_shown;  // m_image, converted once when grayscale
    bool m_grayscale = false;
    double m_cornerRadius = 0;
};

// Asks the shared thumbnail store for the photo's quick or edited thumbnail; `deliver` runs on the
// main thread with the picture (null when none could be made), unless `owner` is gone by then.
void loadCover(QObject* owner, const PhotoItem& photo, bool edited, std::function<void(QImage)> deliver);

}  // namespace velmora::ui
