/*
 * Turns picture bytes into a marked JPEG: decode upright and reduced, paint the name grid and the
 * footer band over it, then encode at falling quality until the result fits the byte limit. The
 * font is the one shared state. It is loaded at most once, on the GUI thread, so loadFont() has to
 * run there before a worker calls make(). Each step that fails ends in no preview instead of an
 * unmarked one.
 */
#include "delivery/WatermarkPreview.h"

#include "util/Localized.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace velmora {

namespace {

std::mutex fontMutex;
QString loadedFamily;  // guarded by fontMutex; empty until loaded
// Also guarded by fontMutex. It is set before the load, so a missing font file is tried once and
// not again for each preview.
bool fontTried = false;

// The family of the installed bold face. Fonts register with the GUI application on its own
// thread, so a worker only reads what that thread loaded; empty when there is none.
QString fontFamily() {
    std::lock_guard lock(fontMutex);
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!fontTried && application && QThread::currentThread() == application->thread()) {
        fontTried = true;
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(WatermarkPreview::kFontFile));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) loadedFamily = families.first();
    }
    return loadedFamily;
}

QFont boldFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Bold);
    return font;
}

// Spaces and tabs only: a line break inside the name is the studio's own.
std::string trimmedName(const std::string& name) {
    const auto first = name.find_first_not_of(" \t");
    // A name of blanks alone comes back empty, which footer() and make() treat as having no name.
    if (first == std::string::npos) return {};
    const auto last = name.find_last_not_of(" \t");
    return name.substr(first, last - first + 1);
}

std::string previewWords() { return localized(QT_TRANSLATE_NOOP("Velmora", "Bản xem trước")); }

QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The size is read before any pixels are decoded, and it is the stored size, before the turn.
    // A format that reports none is refused.
    QSize size = reader.size();
    if (!size.isValid()) return {};
    // Upright sizes: a quarter turn swaps the sides.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    const int longest = std::max(size.width(), size.height());
    if (longest > WatermarkPreview::kLongestSide) {
        QSize scaled = size.scaled(WatermarkPreview::kLongestSide, WatermarkPreview::kLongestSide, Qt::KeepAspectRatio);
        // The reader scales before it turns, so the size goes back to the stored orientation. A
        // picture stored as 4000 × 3000 with a quarter turn is 3000 × 4000 upright, scales to 1536
        // × 2048, and is requested as 2048 × 1536.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90) scaled.transpose();
        reader.setScaledSize(scaled);
    }
    return reader.read();
}

void drawGrid(QPainter& painter, int w, int h, int S, const QString& text, const QString& family) {
    const QFont font = boldFont(family, S);
    const double t = QFontMetricsF(font).horizontalAdvance(text);
    // The picture's diagonal. From the centre no corner is farther than half of it, so a grid
    // running from -d to d covers the corners at any angle.
    const double d = std::sqrt(double(w) * w + double(h) * h);
    QPainterPath line;
    line.addText(0, 0, font, text);
    painter.save();
    painter.translate(w / 2.0, h / 2.0);
    painter.rotate(-30);  // rising to the right
    const QPen outline(QColor::fromRgbF(0, 0, 0, 0.12), std::max(S / 14.0, 1.0));
    const QColor fill = QColor::fromRgbF(1, 1, 1, 0.2);
    const double column = 2.4 * S + t, row = 3.4 * S;
    int k = 0;
    // Odd rows start half a column later, so the names are staggered like bricks. Here y counts
    // upward, which is why the translate below negates it.
    for (double y = -d; y <= d; y += row, ++k)
        for (double x = -d + (k % 2 ? column / 2 : 0); x <= d; x += column) {
            painter.save();
            // The text's baseline sits 0.35 S below its grid point (upward y), so the name centres on it.
            painter.translate(x - t / 2, -(y - 0.35 * S));
            painter.strokePath(line, outline);
            painter.fillPath(line, fill);
            painter.restore();
        }
    painter.restore();
}

void drawFooter(QPainter& painter, int w, int h, int F, const QString& text, const QString& family) {
    const QFont font = boldFont(family, F);
    const double u = QFontMetricsF(font).horizontalAdvance(text);
    // The text plus a margin of 0.8 F on either side; drawText below starts after the left margin.
    const double width = 1.6 * F + u;
    painter.fillRect(QRectF(w - width, h - 2.0 * F, width, 2.0 * F), QColor::fromRgbF(0, 0, 0, 0.55));
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.92));
    painter.drawText(QPointF(w - width + 0.8 * F, h - 0.6 * F), text);
}

}  // namespace

bool WatermarkPreview::loadFont() { return !fontFamily().isEmpty(); }

WatermarkPreview::TextSizes WatermarkPreview::textSizes(int width, int height) {
    // The text grows with the longer side but never falls below a readable minimum. At 2048 pixels
    // the grid gets 93 (2048 / 22 = 93.09) and the footer 51; at 200 pixels the minimums of 14 and
    // 11 apply.
    const int grid = std::max(int(std::lround(std::max(width, height) / 22.0)), 14);
    return {grid, std::max(int(std::lround(0.55 * grid)), 11)};
}

std::string WatermarkPreview::footer(const std::string& studioName) {
    const std::string name = trimmedName(studioName);
    return name.empty() ? previewWords() : "\u00A9 " + name + " \u00B7 " + previewWords();
}

std::optional<QByteArray> WatermarkPreview::make(const QByteArray& image, const std::string& studioName) {
    const QString family = fontFamily();
    if (family.isEmpty()) return std::nullopt;
    const QImage source = decoded(image);
    if (source.isNull()) return std::nullopt;
    const int w = source.width(), h = source.height();
    QImage canvas(w, h, QImage::Format_RGB32);
    if (canvas.isNull()) return std::nullopt;
    {
        // The painter lives in a block of its own so that it has finished with the canvas before
        // the writer reads it.
        QPainter painter(&canvas);
        if (!painter.isActive()) return std::nullopt;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawImage(QRect(0, 0, w, h), source);
        const std::string name = trimmedName(studioName);
        const TextSizes sizes = textSizes(w, h);
        drawGrid(painter, w, h, sizes.grid, QString::fromStdString(name.empty() ? previewWords() : name), family);
        drawFooter(painter, w, h, sizes.footer, QString::fromStdString(footer(name)), family);
    }
    // Each quality starts again from the canvas with an empty buffer, so losses don't add up. The
    // first result within kMostBytes wins; if 50 is still too large, there is no preview.
    for (const int quality : {80, 70, 60, 50}) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        if (writer.write(canvas) && jpeg.size() <= kMostBytes) return jpeg;
    }
    return std::nullopt;
}

}  // namespace velmora
