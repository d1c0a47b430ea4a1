/*
 * Draws a tool's icon in one colour, either from a template image or as a glyph of the symbol
 * font. A new title, beauty flag or icon store goes through lookUp(), which fetches the template,
 * tints it and sets the implicit size again. A new colour only needs another tint, and paint()
 * uses what these steps left behind.
 */
#include "beauty/ToolIcon.h"

#include "beauty/BeautyIcons.h"
#include "kit/SymbolTable.h"
#include "kit/Symbols.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace velmora::ui {
namespace {

const QString& symbolFontFamily() {
    static const QString family = Symbols().fontFamily();
    return family;
}

QString glyphOf(const QString& name) {
    // A name the table lacks gets the fallback symbol. The code point goes through UCS-4 because
    // one above U+FFFF takes two UTF-16 units.
    const SymbolGlyph* symbol = findSymbol(name.toStdString());
    const char32_t codePoint = symbol ? symbol->codePoint : kFallbackSymbol.codePoint;
    return QString::fromUcs4(&codePoint, 1);
}

}  // namespace

ToolIcon::ToolIcon(QQuickItem* parent) : QQuickPaintedItem(parent), m_icons(&BeautyIcons::shared()) {
    setAntialiasing(true);
    updateImplicitSize();
}

void ToolIcon::setTitle(const QString& title) {
    if (title == m_title) return;
    m_title = title;
    Q_EMIT titleChanged();
    lookUp();
}

void ToolIcon::setSymbol(const QString& symbol) {
    if (symbol == m_symbol) return;
    m_symbol = symbol;
    Q_EMIT symbolChanged();
    update();
}

void ToolIcon::setPointSize(qreal size) {
    // Refusing NaN, infinite and negative sizes keeps the implicit size and the rounding in
    // paint() well defined.
    if (size == m_size || !std::isfinite(size) || size < 0) return;
    m_size = size;
    Q_EMIT sizeChanged();
    updateImplicitSize();
    update();
}

void ToolIcon::setBeauty(bool beauty) {
    if (beauty == m_beauty) return;
    m_beauty = beauty;
    Q_EMIT beautyChanged();
    lookUp();
}

void ToolIcon::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    Q_EMIT colorChanged();
    tint();
    update();
}

void ToolIcon::setIcons(BeautyIcons* icons) {
    // Null brings back the shared store, so m_icons is never null for lookUp().
    m_icons = icons ? icons : &BeautyIcons::shared();
    lookUp();
}

// On the main thread, where the icon store lives; paint only draws.
void ToolIcon::lookUp() {
    // Taken before m_icon is replaced, so the signal goes out only when the answer really flips.
    const bool showed = showsIcon();
    m_icon = m_beauty ? m_icons->image(m_title).value_or(QImage()) : QImage();
    tint();
    if (showed != showsIcon()) Q_EMIT showsIconChanged();
    updateImplicitSize();
    update();
}

void ToolIcon::tint() {
    m_tinted = {};
    if (m_icon.isNull()) return;
    m_tinted = QImage(m_icon.size(), QImage::Format_ARGB32_Premultiplied);
    m_tinted.fill(m_color);
    QPainter painter(&m_tinted);
    // Keeps the fill only as far as the icon is opaque: a half-transparent icon pixel leaves the
    // colour at half strength, a clear one leaves nothing.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, m_icon);
}

void ToolIcon::updateImplicitSize() {
    // At the default size of 13 a symbol asks for 13 and an icon for 13 × 1.55 = 20.15.
    const qreal side = showsIcon() ? m_size * kIconScale : m_size;
    setImplicitSize(side, side);
}

void ToolIcon::paint(QPainter* painter) {
    if (width() <= 0 || height() <= 0) return;
    if (!m_tinted.isNull()) {
        // Follows the point size, not the item's, so a larger item centres the icon without
        // enlarging it.
        const qreal side = m_size * kIconScale;
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), m_tinted);
        return;
    }
    if (m_symbol.isEmpty()) return;
    QFont font(symbolFontFamily());
    // QFont wants a pixel size above zero; a size of 0.3 would round to 0 and is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(m_size))));
    painter->setFont(font);
    painter->setPen(m_color);
    painter->drawText(boundingRect(), Qt::AlignCenter, glyphOf(m_symbol));
}

}  // namespace velmora::ui
