#include "account/SplashPicture.h"

#include "account/ResourcePictures.h"
#include "account/WarmUpState.h"

#include <QPainter>

namespace velmora::ui {

SplashPicture::SplashPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    auto& pictures = ResourcePictures::splash();
    connect(&pictures, &ResourcePictures::loaded, this, [this] {
        Q_EMIT availableChanged();
        update();
    });
    pictures.load();
}

bool SplashPicture::available() const { return !ResourcePictures::splash().images().empty(); }

void SplashPicture::paint(QPainter* painter) {
    const auto& images = ResourcePictures::splash().images();
    if (images.empty()) return;
    const QImage& picture = images.front();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipRect(QRectF(0, 0, width(), height()));
    painter->drawImage(WarmUpState::splashRect(QSizeF(width(), height()), picture.size()), picture);
}

}  // namespace velmora::ui
