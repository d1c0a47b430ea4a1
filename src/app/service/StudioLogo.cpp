// The studio logo as the service wants it: one 512 x 512 sRGB PNG on white.

#include "service/Studio.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace velmora {

std::optional<QByteArray> Studio::png(const std::filesystem::path& image) {
    constexpr int kEdge = 512;
    constexpr double kLogoEdge = 358.4;  // 70 % of the canvas: at least 76.8 px of white on every side

    QImageReader reader(QString::fromStdString(image.string()));
    reader.setAutoTransform(true);  // the photo's orientation applied
    QImage source = reader.read();
    if (source.isNull()) return std::nullopt;
    if (source.width() > kEdge || source.height() > kEdge)
        source = source.scaled(kEdge, kEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage canvas(kEdge, kEdge, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) return std::nullopt;
    canvas.fill(Qt::white);
    const double scale = std::min(kLogoEdge / source.width(), kLogoEdge / source.height());
    const QSizeF drawn(source.width() * scale, source.height() * scale);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF((kEdge - drawn.width()) * 0.5, (kEdge - drawn.height()) * 0.5), drawn),
                          source);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!canvas.convertToFormat(QImage::Format_RGBA8888).save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

}  // namespace velmora
