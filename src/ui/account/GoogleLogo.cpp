/*
 * Paints the logo as stroked arcs and a filled bar, with measures taken from the shorter side of
 * the given size.
 */
#include "account/GoogleLogo.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velmora::ui {
namespace {

struct Arc {
    double from, to;  // degrees, clockwise on screen from the positive x axis
    QColor colour;
};

const QColor kBlue = QColor::fromRgbF(0.26f, 0.52f, 0.96f);

}  // namespace

GoogleLogo::GoogleLogo(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void GoogleLogo::paint(QPainter* painter) { draw(*painter, QSizeF(width(), height())); }

void GoogleLogo::draw(QPainter& painter, QSizeF size) {
    // The spans meet end to end from -40 to 320 degrees, a full turn.
    const Arc arcs[] = {
        {-40, 45, kBlue},
        {45, 135, QColor::fromRgbF(0.20f, 0.66f, 0.33f)},
        {135, 205, QColor::fromRgbF(0.98f, 0.74f, 0.02f)},
        {205, 320, QColor::fromRgbF(0.92f, 0.26f, 0.21f)},
    };
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = std::min(size.width(), size.height()) / 2;
    const double t = 0.42 * r;
    // The pen is centred on its path, so the path lies half a stroke inside r. For r = 50, t is 21
    // and a is 39.5, and the ring covers 29 to 50.
    const double a = r - t / 2;
    const QRectF ring(c.x() - a, c.y() - a, 2 * a, 2 * a);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Arc& arc : arcs) {
        // Flat caps end exactly at the angle; others would run into the neighbouring colour.
        painter.setPen(QPen(arc.colour, t, Qt::SolidLine, Qt::FlatCap));
        // QPainter counts angles counter-clockwise in 1/16 degree; y grows downwards here.
        painter.drawArc(ring, int(-arc.from * 16), int(-(arc.to - arc.from) * 16));
    }
    painter.fillRect(QRectF(c.x(), c.y() - t / 2, r, t), kBlue);
}

}  // namespace velmora::ui
