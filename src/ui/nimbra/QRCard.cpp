/*
 * Lays out one guest card in fixed card units and sends the same drawing to a caller's painter, a
 * PNG or a PDF. The header is measured, its gradient filled, and then its content drawn on top;
 * the body follows, after a trial run on a scratch image that settles how large the code may be.
 * Heights pass down the page as return values: drawLines gives the height it used, paintCardBody
 * the y where it ended. Font sizes depend on the device's resolution, so that must be set before
 * painting starts. Both writers build all bytes in memory and touch the file last.
 */
#include "nimbra/QRCard.h"

#include "kit/SymbolTable.h"
#include "kit/Symbols.h"
#include "kit/Theme.h"
#include "util/FileIO.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <qrencode.h>

#include <memory>

namespace velmora::ui::QRCard {

// Encodes the UTF-8 bytes, not the characters, so accented text takes more room in the code. The
// smallest code has 21 modules a side: with the quiet zone that is 25, and the image is 25 * 24 =
// 600 pixels square.
std::optional<QImage> qr(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty()) return std::nullopt;
    // Version 0 lets libqrencode pick the smallest size that holds the data. The result is owned
    // here and freed on each return path; it is null when encoding fails, for example on text too
    // long for the largest code.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) return std::nullopt;
    const int modules = code->width + 2 * kQuietModules;
    QImage image(modules * kModulePixels, modules * kModulePixels, QImage::Format_Grayscale8);
    image.fill(255);
    // Only dark modules are painted over the white fill. Module (0, 0) starts at pixel 2 * 24 = 48
    // on both axes, just past the quiet zone.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            if (!(code->data[y * code->width + x] & 1)) continue;  // bit 0: a dark module
            const int left = (x + kQuietModules) * kModulePixels;
            const int top = (y + kQuietModules) * kModulePixels;
            for (int row = top; row < top + kModulePixels; ++row)
                std::fill_n(image.scanLine(row) + left, kModulePixels, uchar(0));
        }
    return image;
}

namespace {

struct Palette {
    QColor accent;
    QColor accent2;
    QString font;
    QString mono;
};

// Reads the theme through its property names as strings, so the compiler does not check them:
// after a renamed property this would still build and yield an invalid colour or an empty family.
Palette palette() {
    const Theme theme;
    return {theme.property("accent").value<QColor>(), theme.property("accent2").value<QColor>(),
            theme.property("fontFamily").toString(), theme.property("monoFontFamily").toString()};
}

// The card is laid out in points; a font of `points` card units on any device (a PDF at 72 dots
// per inch, an image at 4x, the screen).
double fontPoints(const QPainter& painter, double points) { return points * 72.0 / painter.device()->logicalDpiY(); }

// The resolution cancels out once Qt turns points into pixels. On the 288 dpi image a size of 21
// becomes 5.25 points, which is 21 pixels again before the painter's own scale enlarges it.
QFont font(const QPainter& painter, const QString& family, double points, QFont::Weight weight = QFont::Normal) {
    QFont chosen(family);
    chosen.setPointSizeF(fontPoints(painter, points));
    chosen.setWeight(weight);
    return chosen;
}

// Lines as tall as the system font's (about 1.1 em): the desktop font's own metrics (1.36 em) would not
// leave the card's rows room on its fixed page.
double lineHeight(const QFontMetricsF& metrics) { return metrics.height() * 0.8; }

// Lays `text` out centred in `width` from `top`, at most `maxLines` lines, the last cut with an
// ellipsis when it runs over; returns the height used.
double drawLines(QPainter& painter, const QString& text, const QFont& textFont, double top, double left, double width,
                 int maxLines, bool draw = true) {
    // Metrics and layout both take the painter's device; measured against another resolution, the
    // wrapping and the ellipsis would not match the drawn text.
    const QFontMetricsF metrics(textFont, painter.device());
    double y = top;
    int lines = 0;
    // Each paragraph gets its own layout, which makes a newline a forced break, while the line
    // count runs on across paragraphs so that maxLines limits the whole text.
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, textFont, painter.device());
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            // The width has to be set before the line's length is read, since it decides where the
            // text wraps.
            line.setLineWidth(width);
            ++lines;
            QString shown = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            const bool last = lines == maxLines;
            // The ellipsis appears only when this paragraph has text left. The whole remainder is
            // passed to elidedText, so the last line is filled up to the width instead of stopping
            // at the wrap point.
            if (last && line.textStart() + line.textLength() < paragraph.size())
                shown = metrics.elidedText(paragraph.mid(line.textStart()), Qt::ElideRight, width);
            if (draw) {
                painter.setFont(textFont);
                painter.drawText(QRectF(left, y, width, lineHeight(metrics)), Qt::AlignHCenter | Qt::AlignVCenter,
                                 shown);
            }
            // The height grows whether or not the line is drawn, which is what lets a measuring
            // call return the same result as a drawing one.
            y += lineHeight(metrics);
            if (last) break;
        }
        layout.endLayout();
        // The break above leaves only the line loop; this one keeps later paragraphs from being
        // laid out once the limit is reached.
        if (lines == maxLines) break;
    }
    return y - top;
}

// Counts without a limit, so titleFont can tell that a size needs more lines than it allows.
int lineCount(const QPainter& painter, const QString& text, const QFont& textFont, double width) {
    QTextLayout layout(text, textFont, painter.device());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The title shrinks from 21 points to at most 0.6 of it to fit in two lines, then is cut.
QFont titleFont(const QPainter& painter, const QString& family, const QString& title, double width) {
    QFont chosen = font(painter, family, 21, QFont::Bold);
    // Tries nine sizes, from 21 down to 12.6 points. The small tolerance keeps the last one in,
    // because repeated subtraction of 0.05 may land slightly below 0.6.
    for (double scale = 1.0; scale >= 0.6 - 1e-9; scale -= 0.05) {
        chosen.setPointSizeF(fontPoints(painter, 21 * scale));
        if (lineCount(painter, title, chosen, width) <= 2) return chosen;
    }
    // No size fitted: the smallest is used, and drawLines cuts the title at its second line.
    chosen.setPointSizeF(fontPoints(painter, 21 * 0.6));
    return chosen;
}

// Two-digit day and month and the full year, in the order and with the separators of the locale.
QString cardDate(const QDateTime& date) {
    // Works on the pattern, not on the finished text: "M/d/yy" becomes "MM/dd/yyyy", and "d.M.yy"
    // becomes "dd.MM.yyyy".
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    format.replace(QRegularExpression(QStringLiteral("d+")), QStringLiteral("dd"));
    format.replace(QRegularExpression(QStringLiteral("M+")), QStringLiteral("MM"));
    format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return QLocale().toString(date.date(), format);
}

// Absent, empty and undecodable bytes all give none, so paintHeader has a single case to check and
// reserves no room for a logo it can't draw.
std::optional<QImage> logoImage(const std::optional<QByteArray>& bytes) {
    if (!bytes || bytes->isEmpty()) return std::nullopt;
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(64);  // megabytes: a logo, not a photo
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

QLinearGradient accentGradient(const QRectF& area, const Palette& colours) {
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, colours.accent);
    gradient.setColorAt(1, colours.accent2);
    return gradient;
}

// The header band; returns its height.
double paintHeader(QPainter& painter, const QRCardFields& card, const Palette& colours, bool draw) {
    constexpr double kSide = 18;
    const double width = kWidth - 2 * kSide;
    double y = 14;
    const auto logo = logoImage(card.logo);
    QSizeF logoSize;
    if (logo) {
        // The logo fits a 90 x 34 box with its proportions kept, and small ones are enlarged too.
        // A 200 x 50 logo becomes 90 x 22.5 on a tile of 102 x 30.5.
        logoSize = QSizeF(logo->size()).scaled(90, 34, Qt::KeepAspectRatio);
        if (draw) {
            const QRectF tile((kWidth - logoSize.width() - 12) / 2, y, logoSize.width() + 12, logoSize.height() + 8);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(tile, 6, 6);
            painter.drawImage(QRectF(tile.left() + 6, tile.top() + 4, logoSize.width(), logoSize.height()), *logo);
        }
        // This must run in both passes. The 8 matches the tile's vertical padding and the 6 is the
        // gap below it; advancing only when drawing would make the measured band too short.
        y += logoSize.height() + 8 + 3 + 3;
    }
    painter.setPen(Qt::white);
    if (card.studio && !card.studio->isEmpty()) {
        QFont studio = font(painter, colours.font, 8.5, QFont::DemiBold);
        studio.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
        // Opacity belongs to the painter and not to the text, so it is put back to 1 after each
        // faded line; otherwise the title, and later the body, would be drawn faded.
        painter.setOpacity(0.9);
        y += drawLines(painter, card.studio->toUpper(), studio, y, kSide, width, 1, draw) + 3;
        painter.setOpacity(1);
    }
    y += drawLines(painter, card.title, titleFont(painter, colours.font, card.title, width), y, kSide, width, 2, draw) +
         3;
    painter.setOpacity(0.9);
    y += drawLines(painter, cardDate(card.date), font(painter, colours.font, 10.5), y, kSide, width, 1, draw);
    painter.setOpacity(1);
    return y + 14;
}

// The layers inset step by step: a 186 frame leaves a 176 tile and 164 for the code image. If the
// link can't be encoded, a grey tile takes the same place and the frame is still drawn, so the
// layout does not shift.
void paintQR(QPainter& painter, const QString& link, const QRectF& frame, const Palette& colours) {
    const QRectF tile = frame.adjusted(5, 5, -5, -5);
    painter.setPen(Qt::NoPen);
    if (const auto code = qr(link)) {
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(tile, 6, 6);
        const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);  // modules stay sharp
        painter.drawImage(tile.adjusted(6, 6, -6, -6), *code);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    } else {
        painter.setBrush(QColor::fromRgbF(0.5, 0.5, 0.5, 0.3));
        painter.drawRoundedRect(tile, 6, 6);
    }
    // The brush is cleared first, or the frame's rounded rectangle would be filled over the code
    // just drawn.
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and its path lies 1 inside the frame, so the stroke covers exactly the
    // outer 2 units.
    painter.setPen(QPen(QBrush(accentGradient(frame, colours)), 2));
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 12, 12);  // stroked inside the edge
}

// Everything between the header and the footer, from `top`, with the code in a frame of `frame`
// points; returns where it ends.
double paintCardBody(QPainter& painter, const QRCardFields& card, const Palette& colours, double top, double frame) {
    const double bodyWidth = kWidth - 24;
    double y = top;
    painter.setPen(Qt::black);
    const QString headline = card.requests ? QCoreApplication::translate("Velmora", "Quét mã để xem ảnh")
                                           : QCoreApplication::translate("Velmora", "Quét mã để nhận ảnh");
    y += drawLines(painter, headline, font(painter, colours.font, 15, QFont::Bold), y, 12, bodyWidth, 2) + 8;
    painter.setPen(QColor(128, 128, 128));
    const QString subtitle =
        card.requests ? QCoreApplication::translate("Velmora", "Chọn ảnh muốn lấy hoặc in, gửi yêu cầu cho studio")
                      : QCoreApplication::translate("Velmora", "Ảnh chụp xong tự hiện, xem và tải về ngay");
    y += drawLines(painter, subtitle, font(painter, colours.font, 10), y, 12, bodyWidth, 2) + 8;

    // The frame is the only part of the body whose height depends on the `frame` argument. That
    // makes the end of the body move one to one with it, which paint relies on when it shrinks the
    // code.
    paintQR(painter, card.link, QRectF((kWidth - frame) / 2, y, frame, frame), colours);
    y += frame + 8;

    if (card.pin && !card.pin->isEmpty()) {
        QFont mono = font(painter, colours.mono, 13, QFont::Bold);
        mono.setStyleHint(QFont::Monospace);
        painter.setPen(Qt::black);
        y += drawLines(painter, QCoreApplication::translate("Velmora", "Mã PIN: ") + *card.pin, mono, y, 12, bodyWidth,
                       1) +
             8;
    }
    if (card.faces) {
        const QFont label = font(painter, colours.font, 10, QFont::DemiBold);
        const QString text = QCoreApplication::translate("Velmora", "Tìm ảnh có bạn bằng một tấm selfie");
        Symbols symbols;
        const SymbolGlyph* smile = findSymbol("face.smiling");
        QFont symbolFont(symbols.fontFamily());
        symbolFont.setPointSizeF(fontPoints(painter, 11));
        // A code point beyond 16 bits needs two QChars, which fromUcs4 takes care of. If the
        // symbol is not in the table the glyph is empty, its width is 0 and the text is centred
        // alone.
        const QString glyph = smile ? QString::fromUcs4(&smile->codePoint, 1) : QString();
        const QFontMetricsF textMetrics(label, painter.device());
        const QFontMetricsF symbolMetrics(symbolFont, painter.device());
        const double glyphWidth = glyph.isEmpty() ? 0 : symbolMetrics.horizontalAdvance(glyph) + 4;
        // Symbol and text are centred as one unit, so both widths must be known before either is
        // drawn.
        const double total = glyphWidth + textMetrics.horizontalAdvance(text);
        const double left = (kWidth - total) / 2;
        painter.setPen(colours.accent);
        if (!glyph.isEmpty()) {
            painter.setFont(symbolFont);
            painter.drawText(QRectF(left, y, glyphWidth, lineHeight(textMetrics)), Qt::AlignLeft | Qt::AlignVCenter,
                             glyph);
        }
        painter.setFont(label);
        painter.drawText(QRectF(left + glyphWidth, y, total - glyphWidth + 2, lineHeight(textMetrics)),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        y += lineHeight(textMetrics) + 8;
    }

    const QString captions[3] = {QCoreApplication::translate("Velmora", "Mở camera\nđiện thoại"),
                                 QCoreApplication::translate("Velmora", "Hướng vào\nmã QR"),
                                 card.requests
                                     ? QCoreApplication::translate("Velmora", "Chọn ♥ / 🖨,\ngửi yêu cầu")
                                     : QCoreApplication::translate("Velmora", "Chọn ảnh,\nbấm Tải ảnh")};
    constexpr double kStep = 78;
    double stepsHeight = 0;
    for (int i = 0; i < 3; ++i) {
        // Three columns of 78 with gaps of 6 take 246 units, so they start at 26, 110 and 194.
        const double left = (kWidth - (3 * kStep + 2 * 6)) / 2 + i * (kStep + 6);
        const QRectF dot(left + (kStep - 17) / 2, y, 17, 17);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.accent);
        painter.drawEllipse(dot);
        painter.setPen(Qt::white);
        painter.setFont(font(painter, colours.font, 10, QFont::Bold));
        painter.drawText(dot, Qt::AlignCenter, QString::number(i + 1));
        painter.setPen(Qt::black);
        // Each caption begins 20 below the top of its 17-unit dot. The tallest column sets the
        // height of the row, so a caption that wraps pushes the last line down instead of
        // overlapping it.
        stepsHeight = std::max(stepsHeight, 20 + drawLines(painter, captions[i], font(painter, colours.font, 8.5),
                                                           y + 20, left, kStep, 4));
    }
    y += stepsHeight + 8;
    painter.setPen(QColor(128, 128, 128));
    return y + drawLines(painter, QCoreApplication::translate("Velmora", "Không cần cài app · Không cần đăng nhập"),
                         font(painter, colours.font, 8.5), y, 12, bodyWidth, 1);
}

}  // namespace

// Saving and restoring the painter keeps the hints, pens, fonts and opacity set here from reaching
// the caller's later drawing.
void paint(QPainter& painter, const QRCardFields& card) {
    const Palette colours = palette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);

    // The gradient has to lie under the header's text, but its height is known only after layout,
    // so the first pass measures and the second draws.
    const double headerHeight = paintHeader(painter, card, colours, false);
    const QRectF header(0, 0, kWidth, headerHeight);
    painter.fillRect(header, accentGradient(header, colours));
    paintHeader(painter, card, colours, true);

    // A long header with a PIN and selfie search leaves less room: the code gives way, down to a
    // size that still scans, so nothing runs into the footer. Measured on a scratch image of the
    // same resolution, whose text takes the same room.
    const QFont footer = font(painter, colours.font, 8.5, QFont::DemiBold);
    const QFontMetricsF footerMetrics(footer, painter.device());
    const double footerTop = kHeight - 10 - footerMetrics.height();
    constexpr double kFullFrame = 186;  // a 176-point code padded by 5
    constexpr double kSmallestFrame = 120;
    double frame = kFullFrame;
    {
        // One pixel is enough because only the returned position matters. The resolution must be
        // copied before the painter opens, or the fonts would be sized and wrapped differently
        // from the real pass.
        QImage scratch(1, 1, QImage::Format_ARGB32);
        scratch.setDotsPerMeterX(qRound(painter.device()->logicalDpiX() / 0.0254));
        scratch.setDotsPerMeterY(qRound(painter.device()->logicalDpiY() / 0.0254));
        QPainter measure(&scratch);
        const double bottom = paintCardBody(measure, card, colours, headerHeight + 12, kFullFrame);
        // The overflow past a 6-unit gap above the footer is taken off the frame. With a limit of
        // 389 and a body ending at 410, the frame becomes 186 - 21 = 165; from an overflow of 66
        // on it stays at 120.
        if (bottom > footerTop - 6) frame = std::max(kSmallestFrame, kFullFrame - (bottom - (footerTop - 6)));
    }
    paintCardBody(painter, card, colours, headerHeight + 12, frame);

    painter.setFont(footer);
    painter.drawText(QRectF(0, kHeight - 10 - footerMetrics.height(), kWidth, footerMetrics.height()),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QCoreApplication::translate("Velmora", "Powered by ") + QString::fromUtf8(kServiceDomain));
    painter.restore();
}

QImage render(const QRCardFields& card) {
    // The density is set before the painter opens because the font sizes are derived from it. 1192
    // pixels at 11338 per metre print about 105 mm wide.
    QImage image(int(kWidth) * kPngScale, int(kHeight) * kPngScale, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = int(72.0 * kPngScale / 0.0254);  // printed at this density it is A6
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPngScale, kPngScale);
    paint(painter, card);
    return image;
}

// The PNG is encoded in memory first, so a failed encoding returns before the target path is
// touched.
bool writePNG(const QRCardFields& card, const std::filesystem::path& to) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!render(card).save(&buffer, "PNG")) return false;
    return bool(files::writeAtomically(to, std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

bool writePDF(const QRCardFields& card, const std::filesystem::path& to) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);  // one unit is one point
        // The exact page size and zero margins put the painter's origin at the page corner, so the
        // card's units fall directly on the page.
        pdf.setPageSize(QPageSize(QSizeF(kWidth, kHeight), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        paint(painter, card);
        if (!painter.end()) return false;
    }
    return bool(files::writeAtomically(to, std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

}  // namespace velmora::ui::QRCard
