#include "canvas/HandCursor.h"

#include "kit/SymbolTable.h"
#include "kit/Symbols.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace velmora::ui {
namespace {

constexpr int kSide = 22;
constexpr QPoint kHotSpot{3, 19};  // the tip of the glyph drawn in the middle

QCursor makeEyedropper() {
    const SymbolGlyph* symbol = findSymbol("eyedropper");
    if (!symbol) return QCursor(Qt::CrossCursor);
    QFont font(Symbols().fontFamily());
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(font);
    if (!metrics.inFontUcs4(uint(symbol->codePoint))) return QCursor(Qt::CrossCursor);
    const char32_t code = symbol->codePoint;
    const QString glyph = QString::fromUcs4(&code, 1);

    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    const QRectF box(0, 0, kSide, kSide);
    // Four white copies a point apart each way make the outline; the black one goes on top.
    painter.setPen(Qt::white);
    for (const QPointF shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter.drawText(box.translated(shift), Qt::AlignCenter, glyph);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, glyph);
    painter.end();
    return QCursor(pixmap, kHotSpot.x(), kHotSpot.y());
}

}  // namespace

const QCursor& eyedropperCursor() {
    static const QCursor cursor = makeEyedropper();
    return cursor;
}

}  // namespace velmora::ui
