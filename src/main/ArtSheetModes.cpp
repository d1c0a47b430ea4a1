/*
 * Paints tiles of beauty art into a QImage and saves it as a PNG. Tiles sit on a grid measured in
 * points, and the canvas size comes from the same constants that place them, so size and placement
 * have to change together. One sheet uses drawn illustrations alone; the other looks up a picture
 * by key and falls back to the drawing. The result of writeSheet becomes the return value of the
 * run functions.
 */
#include "ArtSheetModes.h"

#include "beauty/ArtStore.h"
#include "beauty/BeautyIllustrations.h"
#include "beauty/BeautyTables.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>

namespace velmora {
namespace {

using namespace ui;

constexpr double kScale = 2;  // pixels per point
constexpr double kArtWidth = 90, kArtHeight = 110, kCaptionHeight = 16;
constexpr double kSpacing = 6, kPadding = 8;
// Listed one by one because the numbers have a gap: 7 to 10 are not shown.
constexpr int kSheetCatchlights[] = {1, 2, 3, 4, 5, 6, 11, 12, 13};
constexpr Rgb kPreviewBlush{0.95, 0.45, 0.5};

// One tile. `fallback` has to be filled in even when there is a key, since the store may have no
// picture for it.
struct Cell {
    QString key;  // empty: the drawing alone
    Illustration fallback;
    QString caption;
};

// Takes points and allocates pixels; the device pixel ratio lets painters keep working in points.
// The preview strip of 12 tiles is 16 + 12 · 90 + 11 · 6 = 1162 points wide, hence 2324 pixels.
QImage sheetCanvas(double width, double height, QColor background) {
    QImage image(int(width * kScale), int(height * kScale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(background);
    return image;
}

// Moves the origin to `at`, so the art itself is drawn from (0, 0). The picture branch replaces
// the caller's clip with the tile's rectangle, while a drawing keeps the caller's, such as the
// rounded corners of the preview; restore() brings the old clip back.
void drawArt(QPainter& painter, const Cell& cell, QPointF at) {
    painter.save();
    painter.translate(at);
    const QImage picture = cell.key.isEmpty() ? QImage() : ArtStore::shared().image(cell.key).value_or(QImage());
    if (!picture.isNull()) {
        painter.setClipRect(QRectF(0, 0, kArtWidth, kArtHeight));
        // Fills the tile and crops the overflow evenly: a square picture is drawn at 110 × 110
        // points from x = -10, losing 10 points on either side.
        const QSizeF drawn =
            QSizeF(picture.size()).scaled(QSizeF(kArtWidth, kArtHeight), Qt::KeepAspectRatioByExpanding);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            QRectF((kArtWidth - drawn.width()) / 2, (kArtHeight - drawn.height()) / 2, drawn.width(), drawn.height()),
            picture);
    } else {
        drawIllustration(painter, QSizeF(kArtWidth, kArtHeight), cell.fallback);
    }
    painter.restore();
}

std::vector<std::vector<Cell>> testRows() {
    // The rows are addressed by number below, so another family needs a larger count here too.
    std::vector<std::vector<Cell>> rows(6);
    for (const SkinFinish& finish : SkinFinish::all())
        if (finish.id != 0)
            rows[0].push_back({"finish-" + QString::number(finish.id), SkinArt{finish.id}, finish.name});
    // The key is built from the colour's name, so renaming a colour also changes which picture is
    // looked up.
    for (const LensColor& lens : LensColor::all())
        rows[1].push_back({"lens-" + artKeyForm(lens.name), EyeArt{lens.rgb, 0}, lens.name});
    for (const int style : kSheetCatchlights)
        rows[2].push_back({"catch-" + QString::number(style), EyeArt{kDefaultIris, style},
                           QStringLiteral("Điểm sáng %1").arg(style)});
    // Leaves out the first look by comparing addresses, which relies on all() returning a
    // reference to the same list at each call.
    for (const MakeupLook& look : MakeupLook::all())
        if (&look != &MakeupLook::all().front())
            rows[3].push_back({"look-" + QString::number(look.id), FaceArt::fromLook(look), look.name});
    for (int style = 1; style <= 6; ++style) {
        FaceArt face;
        face.contourStyle = style;
        face.hair = kDefaultHair;
        rows[4].push_back({"contour-" + QString::number(style), face, QStringLiteral("Tạo khối %1").arg(style)});
    }
    for (const HairColor& hair : HairColor::all()) {
        FaceArt face;
        face.hair = hair.rgb;
        rows[5].push_back({"hair-" + artKeyForm(hair.name), face, hair.name});
    }
    return rows;
}

int writeSheet(const QImage& sheet, const std::string& path, bool announce) {
    // A null sheet, as when the image could not be allocated, is reported like a failed save.
    if (sheet.isNull() || !sheet.save(QString::fromStdString(path), "PNG")) {
        std::printf("FAIL %s\n", path.c_str());
        return 1;
    }
    if (announce) std::printf("OK %s\n", path.c_str());
    return 0;
}

}  // namespace

QImage artPreviewSheet() {
    std::vector<Illustration> items;
    for (int style = 0; style <= 4; ++style) {
        FaceArt face;
        face.blush = kPreviewBlush;
        face.blushAmount = 0.6;
        face.blushStyle = style;
        face.hair = kDefaultHair;
        items.push_back(face);
    }
    for (int style = 0; style <= 3; ++style) items.push_back(BrowArt{style});
    for (int style = 0; style <= 2; ++style) items.push_back(LinerArt{style});
    const double n = double(items.size());
    QImage sheet = sheetCanvas(2 * kPadding + n * kArtWidth + (n - 1) * kSpacing, 2 * kPadding + kArtHeight, Qt::black);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Tiles advance by 96 points, width plus spacing: tile 2 starts at x = 8 + 2 · 96 = 200.
        const QPointF at(kPadding + double(i) * (kArtWidth + kSpacing), kPadding);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(at, QSizeF(kArtWidth, kArtHeight)), 10, 10);
        painter.save();
        painter.setClipPath(rounded);
        // The empty key makes drawArt skip the store, so the strip does not depend on which
        // pictures are installed.
        drawArt(painter, {{}, items[i], {}}, at);
        painter.restore();
    }
    return sheet;
}

QImage artTestSheet() {
    const auto rows = testRows();
    // The longest row sets the width of the sheet; shorter rows leave background at their right.
    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    // A row takes 126 points with its caption and 132 with the spacing, so row 2 starts at y = 8 +
    // 2 · 132 = 272.
    const double cellHeight = kArtHeight + kCaptionHeight;
    const double n = double(widest);
    QImage sheet = sheetCanvas(2 * kPadding + n * kArtWidth + (n - 1) * kSpacing,
                               2 * kPadding + double(rows.size()) * cellHeight + double(rows.size() - 1) * kSpacing,
                               QColor::fromRgbF(0.12f, 0.12f, 0.12f));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSizeF(10);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const QPointF at(kPadding + double(c) * (kArtWidth + kSpacing),
                             kPadding + double(r) * (cellHeight + kSpacing));
            // The clip keeps a drawing out of its neighbours. It has to be undone before the
            // caption, which lies below the clipped area and would not show.
            painter.save();
            painter.setClipRect(QRectF(at, QSizeF(kArtWidth, kArtHeight)));
            drawArt(painter, rows[r][c], at);
            painter.restore();
            const QRectF caption(at.x(), at.y() + kArtHeight, kArtWidth, kCaptionHeight);
            painter.fillRect(caption, QColor::fromRgbF(0, 0, 0, 0.6f));
            painter.setPen(Qt::white);
            painter.setFont(font);
            painter.drawText(caption, Qt::AlignCenter, rows[r][c].caption);
        }
    return sheet;
}

// at(0) throws when no path was given. Success prints nothing here, unlike the test sheet.
int runArtPreview(const std::vector<std::string>& arguments) {
    return writeSheet(artPreviewSheet(), arguments.at(0), false);
}

int runArtTest(const std::vector<std::string>& arguments) { return writeSheet(artTestSheet(), arguments.at(0), true); }

}  // namespace velmora
