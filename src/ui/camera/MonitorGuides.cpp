/*
 * Paints the overlays of the camera monitor: framing guides over the picture, and the scales of
 * the waveform and vectorscope boxes. A setter ignores an equal value; otherwise it stores the new
 * one, emits its signal and calls update(), which schedules a later paint(). Painting only reads
 * that stored state and the item's size. For the guides, fit() turns the chosen ratio into a
 * frame, and the grid and centre mark are then laid out in that frame instead of the whole
 * picture.
 */
#include "camera/MonitorGuides.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {
namespace {

QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

// Qt's default square cap would lengthen a line by half the pen width at both ends and eat into
// the gaps of a dashed one.
QPen pen(QColor colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

}  // namespace

MonitorGuides::MonitorGuides(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void MonitorGuides::setTools(const MonitorTools& tools) {
    // The comparison covers every member, so changing a tool that is not drawn here also signals
    // and repaints.
    if (tools == m_tools) return;
    m_tools = tools;
    Q_EMIT toolsChanged();
    update();
}

void MonitorGuides::setRect(QRectF rect) {
    if (rect == m_rect) return;
    m_rect = rect;
    Q_EMIT rectChanged();
    update();
}

QRectF MonitorGuides::fit(double aspect, QRectF in) {
    // Written as negated tests so that a NaN size is returned unchanged too, and no division by
    // zero follows.
    if (!(in.width() > 0) || !(in.height() > 0)) return in;
    // An area wider than the aspect keeps its height, otherwise its width. In 1920 × 1080 (1.78),
    // a ratio of 0.8 gives 864 × 1080 starting at x = 528, while 2.39 gives 1920 × 803.
    if (in.width() / in.height() > aspect) {
        const double width = aspect * in.height();
        return {in.center().x() - width / 2, in.top(), width, in.height()};
    }
    const double height = in.width() / aspect;
    return {in.left(), in.center().y() - height / 2, in.width(), height};
}

void MonitorGuides::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QRectF area = m_rect;
    // A guide name missing from the table gives no ratio: no frame is drawn and the grid and mark
    // use the full rectangle.
    if (const auto ratio = m_tools.guide ? MonitorTools::guideRatio(*m_tools.guide) : std::nullopt) {
        const QRectF frame = fit(*ratio, m_rect);
        QPainterPath outside;
        // Points in the frame lie in both rectangles, an even count, and stay unpainted; only the
        // surround is darkened.
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(m_rect);
        outside.addRect(frame);
        painter->fillPath(outside, QColor::fromRgbF(0, 0, 0, 0.55f));
        painter->setPen(pen(white(0.85), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
        area = frame;
    }
    if (m_tools.grid) {
        painter->setPen(pen(white(0.5), 1));
        for (const double third : {1.0 / 3, 2.0 / 3}) {
            const double x = area.left() + area.width() * third;
            const double y = area.top() + area.height() * third;
            painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
    }
    if (m_tools.centre) {
        const QPointF c = area.center();
        QPainterPath cross;
        cross.moveTo(c.x() - 12, c.y());
        cross.lineTo(c.x() + 12, c.y());
        cross.moveTo(c.x(), c.y() - 12);
        cross.lineTo(c.x(), c.y() + 12);
        // The wider dark stroke must come first: the white one covers its middle and leaves a 0.75
        // edge on both sides, which keeps the mark visible on a bright picture.
        painter->strokePath(cross, pen(QColor::fromRgbF(0, 0, 0, 0.6f), 3));
        painter->strokePath(cross, pen(Qt::white, 1.5));
    }
}

WaveformGraticule::WaveformGraticule(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void WaveformGraticule::setParade(bool parade) {
    if (parade == m_parade) return;
    m_parade = parade;
    Q_EMIT paradeChanged();
    update();
}

void WaveformGraticule::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    const std::pair<double, double> levels[] = {{1.0, 0.45}, {0.75, 0.18}, {0.5, 0.35}, {0.25, 0.18}, {0.0, 0.45}};
    for (const auto& [fraction, opacity] : levels) {
        painter->setPen(pen(white(opacity), 0.5));
        painter->drawLine(QPointF(0, fraction * h), QPointF(w, fraction * h));
    }
    if (m_parade) {
        painter->setPen(pen(white(0.4), 0.5));
        for (const double x : {w / 3, 2 * w / 3}) painter->drawLine(QPointF(x, 0), QPointF(x, h));
    }
    QFont font = painter->font();
    font.setPixelSize(8);
    font.setWeight(QFont::DemiBold);
    painter->setFont(font);
    // Measured from the font just set, so the label boxes below match the text drawn in them.
    const QFontMetricsF metrics(font);
    const struct {
        int level;
        QColor colour;
    } references[] = {{64, QColor::fromRgbF(0.35f, 0.7f, 1.0f)}, {940, QColor::fromRgbF(1.0f, 0.35f, 0.3f)}};
    for (const auto& reference : references) {
        // In a canvas 100 high, level 64 lies at about 93.7 and level 940 at about 8.1.
        const double y = levelY(reference.level, h);
        QColor line = reference.colour;
        line.setAlphaF(0.85f);
        QPen dashed = pen(line, 1);
        // Dash lengths count in pen widths, so at width 1 they are 4 on and 3 off; a wider pen
        // would stretch them.
        dashed.setDashPattern({4, 3});
        dashed.setJoinStyle(Qt::MiterJoin);
        dashed.setMiterLimit(10);
        painter->setPen(dashed);
        painter->drawLine(QPointF(0, y), QPointF(w, y));
        const QString label = QString::number(reference.level);
        const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
        // Above the middle the number hangs under its line; below it, it sits on the line.
        const double top = reference.level > 500 ? y + 1 : y - 1 - size.height();
        // Replaces the dashed, slightly transparent pen, so the number is drawn in the full
        // colour.
        painter->setPen(reference.colour);
        painter->drawText(QRectF(w - 2 - size.width(), top, size.width(), size.height()), Qt::AlignRight | Qt::AlignTop,
                          label);
    }
}

VectorscopeGraticule::VectorscopeGraticule(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void VectorscopeGraticule::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2, height() / 2);
    const double r = radius(width(), height());
    // The radius is half the shorter side less 1, so an item without a size yet gives -1 and
    // nothing is drawn.
    if (r <= 0) return;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(pen(white(0.4), 0.8));
    painter->drawEllipse(c, r, r);
    painter->setPen(pen(white(0.15), 0.5));
    painter->drawEllipse(c, r / 2, r / 2);
    painter->setPen(pen(white(0.6), 0.8));
    painter->drawLine(QPointF(c.x() - 6, c.y()), QPointF(c.x() + 6, c.y()));
    painter->drawLine(QPointF(c.x(), c.y() - 6), QPointF(c.x(), c.y() + 6));
    // The skin-tone line, 123° from the positive x axis as seen on screen.
    painter->setPen(pen(QColor::fromRgbF(1, 0.6f, 0, 0.7f), 0.8));
    // The factors are the cosine and sine of that angle; y grows downwards, so subtracting goes
    // up. Their squares add up to 1, which ends the line on the outer circle.
    painter->drawLine(c, QPointF(c.x() - 0.5446390350150272 * r, c.y() - 0.838670567945424 * r));
}

}  // namespace velmora::ui
