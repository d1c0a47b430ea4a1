#pragma once

// Synthetic live view frames and shot files for the camera view tests: solid colours, colour bars
// and a grey ramp as JPEG bytes, and JPEG files with an EXIF orientation.

#include "tethering/LiveViewFeed.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora::test {

inline std::vector<std::uint8_t> jpegOf(const QImage& image, int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return {bytes.begin(), bytes.end()};
}

inline QImage solid(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Seven vertical bars: white, yellow, cyan, green, magenta, red, blue.
inline QImage colourBars(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    for (int i = 0; i < 7; ++i) painter.fillRect(QRectF(width * i / 7.0, 0, width / 7.0 + 1, height), bars[i]);
    return image;
}

// Black on the left to white on the right.
inline QImage greyRamp(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int x = 0; x < width; ++x) {
        const int v = width > 1 ? x * 255 / (width - 1) : 0;
        for (int y = 0; y < height; ++y) image.setPixelColor(x, y, QColor(v, v, v));
    }
    return image;
}

// Shows a frame on a feed that is on and waits until it is the published frame.
inline bool showFrame(LiveViewFeed& feed, const QImage& image) {
    if (!feed.on()) feed.setOn(true);
    const auto before = feed.frame();
    feed.show(jpegOf(image));
    return QTest::qWaitFor([&] { return feed.frame() != before && !feed.decoding(); }, 10000);
}

// A JPEG file whose EXIF orientation tag says how to turn it (1 upright, 6 turned a quarter clockwise).
inline void writeJpegFile(const std::filesystem::path& path, const QImage& image, int orientation = 1) {
    std::vector<std::uint8_t> jpeg = jpegOf(image);
    if (orientation != 1) {
        // An APP1 segment with one IFD entry, big-endian: Orientation (0x0112), SHORT, 1, value.
        const std::uint8_t app1[] = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,
                                     'M',  'M',  0,    0x2A, 0,   0,   0,   8,   0, 1,
                                     0x01, 0x12, 0,    3,    0,   0,   0,   1,   0, std::uint8_t(orientation),
                                     0,    0,    0,    0,    0,   0};
        jpeg.insert(jpeg.begin() + 2, std::begin(app1), std::end(app1));
    }
    QFile file(QString::fromStdString(path.string()));
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(jpeg.data()), qint64(jpeg.size()));
}

}  // namespace velmora::test
