/*
 * Paints the small beauty pictures from plain descriptions and turns those descriptions into
 * variant maps and back. drawIllustration picks a routine by the variant's type, and each routine
 * fills the background in view units first; all but the skin one then switch to a fixed design
 * space and paint from back to front. Soft shapes go through blurred(), which draws them on a
 * layer of their own, blurs it and lays it over the picture. The routines leave transform, pen and
 * brush changed and rely on drawIllustration to restore the painter.
 */
#include "beauty/BeautyIllustrations.h"

#include "beauty/Irises.h"
#include "edit/BeautyExtras.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace velmora::ui {
namespace {

constexpr Rgb kDefaultLip{0.82, 0.55, 0.52};

QColor colour(const Rgb& c, double opacity = 1) {
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]), float(opacity));
}

Rgb scaled(const Rgb& c, double factor) {
    return {std::min(c[0] * factor, 1.0), std::min(c[1] * factor, 1.0), std::min(c[2] * factor, 1.0)};
}

// Separable Gaussian on premultiplied pixels, edges clamped. A layer is the size of the whole
// device (a sheet of fifty drawings, say) while its shapes cover a corner of it: only the drawn
// pixels and the reach around them can change, so the passes run over that rectangle alone, with
// the same taps in the same order (beyond it every pixel is transparent, as the clamped edge is).
void blur(QImage& image, double sigma) {
    // At a sigma of 0.3 a direct neighbour weighs only about 0.004 of the centre, so below that
    // the passes would change next to nothing.
    if (sigma < 0.3 || image.isNull()) return;
    // Three sigmas hold nearly all of the curve's weight. A sigma of 2 gives a reach of 6 and so
    // 13 weights.
    const int reach = int(std::ceil(3 * sigma));
    std::vector<float> weights(std::size_t(2 * reach + 1));
    float total = 0;
    for (int i = -reach; i <= reach; ++i)
        total += weights[std::size_t(i + reach)] = float(std::exp(-0.5 * i * i / (sigma * sigma)));
    // The weights must add up to 1, or every blur would lighten or darken the layer.
    for (float& w : weights) w /= total;
    const int width = image.width(), height = image.height();
    uchar* const bits = image.bits();  // one detach, not one per tap
    const qsizetype stride = image.bytesPerLine();
    // Reads four bytes as one pixel, so the image must have a 32-bit format, as the layer from
    // blurred() does.
    const auto pixel = [&](int x, int y) -> QRgb& {
        return reinterpret_cast<QRgb*>(bits + std::ptrdiff_t(y) * stride)[x];
    };
    // The bounds start inside out, so the first drawn pixel sets all four, and a right edge still
    // at -1 means that the layer is empty.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixel(x, y) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return;
    // The rectangle grows by the reach and is cut at the image: drawn columns 40 to 60 with a
    // reach of 6 become 34 to 66.
    left = std::max(left - reach, 0), right = std::min(right + reach, width - 1);
    top = std::max(top - reach, 0), bottom = std::min(bottom + reach, height - 1);
    std::vector<float> line;
    const auto pass = [&](bool horizontal) {
        // n counts the lines across the pass and i the pixels along it, so one body serves rows
        // and columns.
        const int first = horizontal ? top : left, last = horizontal ? bottom : right;
        const int start = horizontal ? left : top, length = horizontal ? right - left + 1 : bottom - top + 1;
        // Holds the sums of a whole line. Writing each pixel back at once would feed blurred
        // values into the taps of the pixels after it.
        line.assign(std::size_t(length) * 4, 0);
        for (int n = first; n <= last; ++n) {
            const auto at = [&](int i) -> QRgb& { return horizontal ? pixel(start + i, n) : pixel(n, start + i); };
            for (int i = 0; i < length; ++i) {
                float sum[4] = {0, 0, 0, 0};
                for (int k = -reach; k <= reach; ++k) {
                    const QRgb p = at(std::clamp(i + k, 0, length - 1));
                    const float w = weights[std::size_t(k + reach)];
                    sum[0] += w * float(qRed(p));
                    sum[1] += w * float(qGreen(p));
                    sum[2] += w * float(qBlue(p));
                    sum[3] += w * float(qAlpha(p));
                }
                std::copy(sum, sum + 4, line.begin() + std::ptrdiff_t(i) * 4);
            }
            for (int i = 0; i < length; ++i) {
                const float* s = line.data() + std::ptrdiff_t(i) * 4;
                const auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 255.0f))); };
                // A premultiplied channel may not exceed its alpha; the cap keeps that true when
                // the float sums are slightly off.
                const int a = byte(s[3]);
                at(i) = qRgba(std::min(byte(s[0]), a), std::min(byte(s[1]), a), std::min(byte(s[2]), a), a);
            }
        }
    };
    // The second pass works on the result of the first, which equals a full square blur but for
    // rounding. With a reach of 6 a pixel costs 26 taps instead of 169.
    pass(true);
    pass(false);
}

// Shapes drawn through a blurred copy of the context: only they are blurred. `radius` is in
// design units and scales with the drawing.
void blurred(QPainter& painter, double radius, const QPainterPath* clip, const std::function<void(QPainter&)>& draw) {
    // The layer has the device's width and height and takes over the painter's transform, so
    // `draw` uses the same coordinates as the code around it. It runs at once, which is why
    // callers may capture locals by reference.
    const QPaintDevice* device = painter.device();
    if (!device || device->width() <= 0 || device->height() <= 0) return;
    QImage layer(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QTransform transform = painter.worldTransform();
    {
        // The inner scope ends this painter before blur() touches the pixels of the image it
        // paints on.
        QPainter copy(&layer);
        copy.setRenderHint(QPainter::Antialiasing);
        copy.setTransform(transform);
        draw(copy);
    }
    // The root of the determinant is the scale of a uniform transform: at scale 2 the determinant
    // is 4, and a radius of 3 units becomes a sigma of 6 pixels.
    blur(layer, radius * std::sqrt(std::abs(transform.determinant())));
    painter.save();
    // Clipped after the blur, so the soft edge stops at the clip as the drawing does.
    if (clip) painter.setClipPath(*clip, Qt::IntersectClip);
    // The clip path is in design units and must be set before this reset. The layer is already in
    // device pixels and would be transformed twice without it.
    painter.resetTransform();
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

// The design space of `design` units scaled uniformly into the view and centred.
void enterDesignSpace(QPainter& painter, QSizeF view, QSizeF design) {
    // The smaller ratio makes the whole design fit, and the spare room is split evenly. A 200 ×
    // 120 view with a 100 × 120 design gets scale 1 and a shift of 50 to the right. Both sizes
    // must be above 0.
    const double scale = std::min(view.width() / design.width(), view.height() / design.height());
    painter.translate((view.width() - design.width() * scale) / 2, (view.height() - design.height() * scale) / 2);
    painter.scale(scale, scale);
}

// This helper and stroke() set pen and brush on each call, so their order does not matter to them.
// Code that draws a shape directly must set its own, since it would inherit the last call's.
void fillEllipse(QPainter& p, QRectF r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(r);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& c, double width, Qt::PenCapStyle cap = Qt::FlatCap) {
    QPen pen(c, width);
    pen.setCapStyle(cap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawFace(QPainter& p, QSizeF size, const FaceArt& a) {
    QLinearGradient back(0, 0, 0, size.height());
    back.setColorAt(0, QColor::fromRgbF(0.3f, 0.3f, 0.3f));
    back.setColorAt(1, QColor::fromRgbF(0.22f, 0.22f, 0.22f));
    // Filled before the design space is entered, so the margins beside a centred drawing are
    // covered as well.
    p.fillRect(QRectF(QPointF(0, 0), size), back);
    enterDesignSpace(p, size, {100, 120});

    fillEllipse(p, {12, 8, 76, 84}, colour(a.hair));
    p.fillRect(QRectF(40, 88, 20, 30), colour(kIllustrationSkin, 0.92));
    QLinearGradient face(50, 30, 50, 99);
    face.setColorAt(0, colour(kIllustrationSkin));
    face.setColorAt(1, colour({0.92, 0.76, 0.66}));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(QRectF(21, 25, 58, 74));
    // The outline runs along the hairline from left to right and back over a higher curve, so the
    // closed path is a band and not a full cap.
    QPainterPath fringe({21, 55});
    fringe.quadTo({24, 28}, {50, 30});
    fringe.quadTo({76, 28}, {79, 55});
    fringe.quadTo({82, 14}, {50, 22});
    fringe.quadTo({18, 14}, {21, 55});
    fringe.closeSubpath();
    p.fillPath(fringe, colour(a.hair));

    if (a.contourStyle > 0) {
        const auto& styles = BeautyExtras::contourStyles();
        // The style is above 0 here, so the cast cannot wrap. In a list of seven, style 9 takes
        // entry 6. The list must not be empty, or the subtraction would wrap.
        const auto& style = styles[std::min(std::size_t(a.contourStyle), styles.size() - 1)];
        blurred(p, 3, nullptr, [&](QPainter& c) {
            const QColor shade = colour({0.55, 0.38, 0.3}, style.shadow * 0.55);
            // The patches come in pairs mirrored about x = 50: the first spans 22 to 32 and its
            // partner 68 to 78. Shade and light share one layer and are blurred together, with the
            // light on top.
            for (QRectF r : {QRectF(22, 62, 10, 20), QRectF(68, 62, 10, 20), QRectF(27, 85, 12, 10),
                             QRectF(61, 85, 12, 10), QRectF(43.9, 59, 3.2, 14), QRectF(52.9, 59, 3.2, 14)})
                fillEllipse(c, r, shade);
            const QColor light = QColor::fromRgbF(1, 1, 1, float(style.highlight * 0.55));
            for (QRectF r : {QRectF(40, 35, 20, 10), QRectF(48.2, 55, 3.6, 18), QRectF(32, 63.5, 12, 5),
                             QRectF(56, 63.5, 12, 5), QRectF(46.5, 89, 7, 4)})
                fillEllipse(c, r, light);
        });
    }

    if (a.blush && a.blushAmount > 0.01) {
        // The opacity climbs faster than the amount and then stops: 0.6 gives 0.84, and from about
        // 0.64 on it stays at 0.9, so some skin shows through.
        const QColor tint = colour(*a.blush, std::min(a.blushAmount * 1.4, 0.9));
        std::vector<QRectF> shapes;
        switch (a.blushStyle) {
        case 1: shapes = {{26.5, 67, 13, 12}, {60.5, 67, 13, 12}}; break;
        case 2:
            // Five ellipses per cheek shrink as they climb outwards. They overlap, so the tint
            // builds up along the sweep and thins out towards its ends.
            shapes = {{27, 69.6, 12, 8.8},   {25.5, 67.45, 11, 8.1}, {24, 65.3, 10, 7.4},    {22.5, 63.15, 9, 6.7},
                      {21, 61, 8, 6},        {61, 69.6, 12, 8.8},    {63.5, 67.45, 11, 8.1}, {66, 65.3, 10, 7.4},
                      {68.5, 63.15, 9, 6.7}, {71, 61, 8, 6}};
            break;
        case 3: shapes = {{29, 64.7, 14, 7.6}, {57, 64.7, 14, 7.6}, {44, 64.9, 12, 5.2}}; break;
        case 4: shapes = {{31, 62.5, 16, 6}, {53, 62.5, 16, 6}}; break;
        // Covers style 0 and numbers without a shape of their own.
        default: shapes = {{27, 67, 14, 10}, {59, 67, 14, 10}}; break;
        }
        // The patches share one layer, so there is one blur for the set and neighbouring edges
        // melt together.
        blurred(p, 2.5, nullptr, [&](QPainter& c) {
            for (const QRectF& r : shapes) fillEllipse(c, r, tint);
        });
    }

    for (const double x : {39.0, 61.0}) {
        // The shadow goes down before the white of the eye, which then hides the part of it that
        // falls on the eyeball.
        if (a.shadow && a.shadowAmount > 0.01) {
            const QColor tint = colour(*a.shadow, std::min(a.shadowAmount * 1.6, 0.95));
            blurred(p, 1.5, nullptr, [&](QPainter& c) { fillEllipse(c, {x - 7.5, 52.4, 15, 7.2}, tint); });
        }
        fillEllipse(p, {x - 6, 56.4, 12, 5.2}, Qt::white);
        fillEllipse(p, {x - 2.4, 56.6, 4.8, 4.8}, colour({0.25, 0.17, 0.12}));
        QPainterPath lid({x - 6.5, 59});
        lid.quadTo({x, 54.5}, {x + 6.5, 59});
        stroke(p, lid, colour({0.15, 0.1, 0.1}), 1.1);
        QPainterPath brow({x - 7, 52});
        brow.quadTo({x, 47.5}, {x + 7, 51.5});
        // A brow amount from 0 to 1 moves the opacity from 0.55 to 1 and the width from 1.8 to
        // 3.2, so a face without brow makeup still has visible brows.
        stroke(p, brow, colour({0.25, 0.17, 0.13}, 0.55 + 0.45 * a.brow), 1.8 + 1.4 * a.brow, Qt::RoundCap);
    }

    QPainterPath nose({50, 62});
    nose.quadTo({49, 70}, {47.5, 74});
    nose.quadTo({50, 76}, {52.5, 74.5});
    stroke(p, nose, colour({0.7, 0.5, 0.42}, 0.7), 0.9);

    Rgb lips = kDefaultLip;
    if (a.lip) {
        // Blends from the default lips to the tint, reaching the full tint at an amount of about
        // 0.77. With amount 0.5 t is 0.65, so a tint red of 0.6 gives 0.82 × 0.35 + 0.6 × 0.65 =
        // 0.677.
        const double t = std::min(a.lipAmount * 1.3, 1.0);
        for (std::size_t i = 0; i < 3; ++i) lips[i] = kDefaultLip[i] * (1 - t) + (*a.lip)[i] * t;
    }
    QPainterPath upper({41, 83});
    upper.quadTo({45, 79.5}, {50, 80.5});
    upper.quadTo({55, 79.5}, {59, 83});
    upper.quadTo({50, 84.5}, {41, 83});
    upper.closeSubpath();
    p.fillPath(upper, colour(lips));
    // Its second curve repeats the lower edge of the upper lip point for point, so no gap opens
    // between them. The darker fill sets the two apart.
    QPainterPath lower({41, 83});
    lower.quadTo({50, 90}, {59, 83});
    lower.quadTo({50, 84.5}, {41, 83});
    lower.closeSubpath();
    p.fillPath(lower, colour({lips[0] * 0.92, lips[1] * 0.92, lips[2] * 0.92}));
}

// Builds the brow as a polygon around a curved centre line, then lays fine hairs over the soft
// fill.
void drawBrow(QPainter& p, QSizeF size, const BrowArt& a) {
    QLinearGradient back(0, 0, 0, size.height());
    back.setColorAt(0, colour({0.98, 0.88, 0.8}));
    back.setColorAt(1, colour({0.94, 0.8, 0.71}));
    p.fillRect(QRectF(QPointF(0, 0), size), back);
    enterDesignSpace(p, size, {100, 100});

    struct Shape {
        // `head` and `tail` are half thicknesses before the factor 35, `peak` is the place of the
        // highest point along the brow from 0 to 1, and `arch` is its height before the factor 70.
        // `peak` must lie strictly between 0 and 1, since the profile divides by it and by 1 -
        // `peak`.
        double head, tail, peak, arch;
    };
    const Shape s = a.style == 1   ? Shape{0.17, 0.07, 0.7, 0.03}
                    : a.style == 2 ? Shape{0.13, 0.04, 0.66, 0.16}
                    : a.style == 3 ? Shape{0.15, 0.06, 0.5, 0.08}
                                   : Shape{0.14, 0.05, 0.62, 0.1};
    std::vector<QPointF> upper, lower;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        // A quarter sine rises from 0 to 1 at the peak and a quarter cosine falls back to 0 at the
        // tail, so the two halves meet without a step.
        const double profile = t < s.peak ? std::sin(t * std::numbers::pi / 2 / s.peak)
                                          : std::cos((t - s.peak) * std::numbers::pi / 2 / (1 - s.peak));
        const double x = 14 + 74 * t, y = 60 - 4 * t - profile * s.arch * 70;
        // For style 0 the half thickness goes from 4.9 at the head to 1.75 at the tail. The
        // exponent above 1 keeps the brow full for longer before it thins.
        const double half = (s.head + (s.tail - s.head) * std::pow(t, 1.3)) * 35;
        upper.emplace_back(x, y - half);
        lower.emplace_back(x, y + half);
    }
    QPainterPath outline(upper.front());
    for (std::size_t i = 1; i < upper.size(); ++i) outline.lineTo(upper[i]);
    // The lower edge is walked backwards; in forward order the outline would cross itself.
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) outline.lineTo(*it);
    outline.closeSubpath();

    QLinearGradient fill(14, 60, 88, 56);
    fill.setColorAt(0, colour({0.42, 0.3, 0.24}, 0.55));
    fill.setColorAt(0.5, colour({0.24, 0.16, 0.12}));
    fill.setColorAt(1, colour({0.2, 0.13, 0.1}));
    blurred(p, 0.8, nullptr, [&](QPainter& c) { c.fillPath(outline, fill); });

    p.save();
    // The hairs lean 3 units to the right and would stick out of the brow without this clip.
    p.setClipPath(outline);
    QPen hair(colour({0.12, 0.08, 0.06}, 0.35), 0.6);
    p.setPen(hair);
    for (std::size_t i = 0; i < 24; ++i) p.drawLine(lower[i], upper[i] + QPointF(3, 0));
    p.restore();
}

void drawLiner(QPainter& p, QSizeF size, const LinerArt& a) {
    p.fillRect(QRectF(QPointF(0, 0), size), colour({0.97, 0.86, 0.78}));
    enterDesignSpace(p, size, {100, 100});

    QPainterPath eye({14, 56});
    eye.quadTo({44, 26}, {78, 52});
    eye.quadTo({46, 76}, {14, 56});
    eye.closeSubpath();
    p.fillPath(eye, Qt::white);
    p.save();
    p.setClipPath(eye);
    fillEllipse(p, {32, 34, 24, 24}, colour({0.33, 0.21, 0.14}));
    fillEllipse(p, {39, 41, 10, 10}, Qt::black);
    fillEllipse(p, {47, 40, 4, 4}, QColor::fromRgbF(1, 1, 1, 0.9f));
    p.restore();

    // The wing ends at (78 + dx, 52 - dy), so style 1 reaches (95, 44). Styles below 0 draw as 0
    // and those above 2 as 2.
    const double dx = a.style <= 0 ? 9 : a.style == 1 ? 17 : 24;
    const double dy = a.style <= 0 ? 4 : a.style == 1 ? 8 : 13;
    const double t = a.style <= 0 ? 3 : a.style == 1 ? 3.6 : 4.3;
    QPainterPath liner({14, 56});
    // The outer edge repeats the upper lid of the eye, so the liner sits on it without a gap. On
    // the way back the control point is 2t higher, because the middle of such a curve moves by
    // half of what its control point does.
    liner.quadTo({44, 26}, {78, 52});
    liner.lineTo(78 + dx, 52 - dy);
    liner.lineTo(76, 52 - t);
    liner.quadTo({44, 26 - 2 * t}, {15, 54.5});
    liner.closeSubpath();
    const QColor ink = colour({0.08, 0.06, 0.06});
    p.fillPath(liner, ink);

    // Each row is one lash: the x and y of its root, then of its tip, in design units. The roots
    // are 5.44 apart in x.
    static constexpr double kLashes[9][4] = {
        {30, 45.25, 32.75, 39.5},          {35.44, 43.0757, 38.445, 37.0707}, {40.88, 41.6528, 44.14, 35.3928},
        {46.32, 40.9813, 49.835, 34.4663}, {51.76, 41.0612, 55.53, 34.2912},  {57.2, 41.8925, 61.225, 34.8675},
        {62.64, 43.4752, 66.92, 36.1952},  {68.08, 45.8093, 72.615, 38.2743}, {73.52, 48.8948, 78.31, 41.1048}};
    p.setPen(QPen(colour({0.08, 0.06, 0.06}, 0.8), 0.8));
    for (const auto& l : kLashes) p.drawLine(QPointF(l[0], l[1]), QPointF(l[2], l[3]));
}

void drawEye(QPainter& p, QSizeF size, const EyeArt& a) {
    p.fillRect(QRectF(QPointF(0, 0), size), colour(kIllustrationSkin));
    enterDesignSpace(p, size, {100, 100});

    QPainterPath eye({10, 52});
    eye.quadTo({50, 18}, {90, 50});
    eye.quadTo({50, 80}, {10, 52});
    eye.closeSubpath();
    p.fillPath(eye, Qt::white);
    p.save();
    p.setClipPath(eye);
    // Runs from a lighter centre to a dark rim at radius 19. The pupil drawn over it has radius 7
    // and hides the brightest part.
    QRadialGradient iris(QPointF(50, 50), 19, QPointF(50, 50), 2);
    iris.setColorAt(0, colour(scaled(a.iris, 1.35)));
    iris.setColorAt(0.5, colour(a.iris));
    iris.setColorAt(1, colour(scaled(a.iris, 0.45)));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QRectF(31, 31, 38, 38));
    fillEllipse(p, {43, 43, 14, 14}, Qt::black);
    p.restore();
    const auto& shapes = beauty::catchlightShapes();
    if (const auto found = shapes.find(a.catchlight); found != shapes.end()) {
        for (const beauty::CatchlightSpot& spot : found->second) {
            // Spots are measured in iris radii with dy pointing up, hence the minus below. With dx
            // 0.3, dy 0.4 and size 0.2 the centre is (55.7, 42.4) and r is 3.8; the aspect
            // stretches the width alone.
            const double r = 19 * spot.size, rx = spot.aspect * r;
            const QPointF centre(50 + 19 * spot.dx, 50 - 19 * spot.dy);
            blurred(p, 0.35 * spot.soft * r, &eye, [&](QPainter& c) {
                fillEllipse(c, {centre.x() - rx, centre.y() - r, 2 * rx, 2 * r}, QColor::fromRgbF(1, 1, 1, 0.95f));
            });
        }
    }
    // Drawn after the iris and the spots, so the outline covers their cut edges.
    stroke(p, eye, colour({0.12, 0.08, 0.08}), 2.2);
    QPainterPath crease({14, 40});
    crease.quadTo({50, 8}, {86, 38});
    stroke(p, crease, colour({0.6, 0.42, 0.36}, 0.6), 1.2);
}

// Works in view units throughout, so the sheen stretches with the tile instead of being centred in
// a design space.
void drawSkin(QPainter& p, QSizeF size, const SkinArt& a) {
    const double w = size.width(), h = size.height();
    QLinearGradient back(0, 0, w, h);
    back.setColorAt(0, colour({0.95, 0.8, 0.7}));
    back.setColorAt(1, colour({0.84, 0.66, 0.56}));
    p.fillRect(QRectF(0, 0, w, h), back);
    if (a.finish == 1) {
        const QColor dot = QColor::fromRgbF(1, 1, 1, 0.12f);
        // The multipliers scatter the dots in a fixed pattern, so each repaint looks the same: dot
        // 1 lies at 37% of the width and 61% of the height, dot 2 at 74% and 22%.
        for (int i = 0; i < 160; ++i)
            fillEllipse(p, {((37 * i) % 100) / 100.0 * w, ((61 * i) % 100) / 100.0 * h, 1.2, 1.2}, dot);
        return;
    }
    // Finish 2 has a wide, faint sheen and the rest a small, bright one: at a width of 200 the
    // radius is 90 against 60.
    const double opacity = a.finish == 2 ? 0.35 : 0.75;
    const double radius = (a.finish == 2 ? 0.45 : 0.3) * w;
    if (radius <= 0) return;
    QRadialGradient sheen(QPointF(0.38 * w, 0.36 * h), radius);
    sheen.setColorAt(0, QColor::fromRgbF(1, 1, 1, float(opacity)));
    sheen.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    p.fillRect(QRectF(0, 0, w, h), sheen);
}

// A missing colour becomes a null value, which rgbOf() reads as an empty list and turns back into
// a missing colour.
QVariant rgbVariant(const std::optional<Rgb>& c) {
    if (!c) return QVariant::fromValue(nullptr);
    return QVariantList{(*c)[0], (*c)[1], (*c)[2]};
}

// Fewer than three entries count as no colour, further ones are ignored, and an entry that is no
// number reads as 0.
std::optional<Rgb> rgbOf(const QVariant& value) {
    const QVariantList list = value.toList();
    if (list.size() < 3) return std::nullopt;
    return Rgb{list[0].toDouble(), list[1].toDouble(), list[2].toDouble()};
}

}  // namespace

// Amounts are copied even at 0, as drawFace() tests for the colour first. Blush style and hair
// keep their defaults, because neither is taken from the look.
FaceArt FaceArt::fromLook(const MakeupLook& look) {
    FaceArt art;
    if (look.lip > 0) art.lip = look.lipTint;
    art.lipAmount = look.lip;
    if (look.blush > 0) art.blush = look.blushTint;
    art.blushAmount = look.blush;
    if (look.shadow > 0) art.shadow = look.shadowTint;
    art.shadowAmount = look.shadow;
    art.brow = look.brow;
    art.contourStyle = look.contour > 0 ? look.contourStyle : 0;
    return art;
}

void drawIllustration(QPainter& painter, QSizeF size, const Illustration& art) {
    // Guards the divisions and gradients further down, which need a real area.
    if (size.width() <= 0 || size.height() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    std::visit(
        [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, FaceArt>) drawFace(painter, size, a);
            else if constexpr (std::is_same_v<T, BrowArt>) drawBrow(painter, size, a);
            else if constexpr (std::is_same_v<T, LinerArt>) drawLiner(painter, size, a);
            else if constexpr (std::is_same_v<T, EyeArt>) drawEye(painter, size, a);
            else drawSkin(painter, size, a);
        },
        art);
    painter.restore();
}

StyleArt styleArt(const StyleList& list, int style) {
    // Lists are told apart by address, so `list` must be the shared object itself; a copy of the
    // blush list would be drawn as liner.
    if (&list == &StyleList::blush()) {
        FaceArt face;
        face.blush = Rgb{0.95, 0.45, 0.5};
        face.blushAmount = 0.6;
        face.blushStyle = style;
        return {face, QStringLiteral("blush-%1").arg(style)};
    }
    if (&list == &StyleList::brow()) return {BrowArt{style}, {}};
    return {LinerArt{style}, {}};
}

// The keys and kind names must match those read by illustrationFromMap(), or a picture loses that
// value on the way back.
QVariantMap toVariantMap(const Illustration& art) {
    return std::visit(
        [](const auto& a) -> QVariantMap {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, FaceArt>)
                return {{"kind", "face"},
                        {"lip", rgbVariant(a.lip)},
                        {"lipAmount", a.lipAmount},
                        {"blush", rgbVariant(a.blush)},
                        {"blushAmount", a.blushAmount},
                        {"shadow", rgbVariant(a.shadow)},
                        {"shadowAmount", a.shadowAmount},
                        {"brow", a.brow},
                        {"blushStyle", a.blushStyle},
                        {"contourStyle", a.contourStyle},
                        {"hair", rgbVariant(a.hair)}};
            else if constexpr (std::is_same_v<T, BrowArt>) return {{"kind", "brow"}, {"style", a.style}};
            else if constexpr (std::is_same_v<T, LinerArt>) return {{"kind", "liner"}, {"style", a.style}};
            else if constexpr (std::is_same_v<T, EyeArt>)
                return {{"kind", "eye"}, {"iris", rgbVariant(a.iris)}, {"catchlight", a.catchlight}};
            else return {{"kind", "skin"}, {"finish", a.finish}};
        },
        art);
}

std::optional<Illustration> illustrationFromMap(const QVariantMap& map) {
    // Only an unknown or missing kind yields nothing. Other missing entries fall back to 0, no
    // colour or the default hair and iris.
    const QString kind = map.value("kind").toString();
    if (kind == "face")
        return FaceArt{rgbOf(map.value("lip")),           map.value("lipAmount").toDouble(),
                       rgbOf(map.value("blush")),         map.value("blushAmount").toDouble(),
                       rgbOf(map.value("shadow")),        map.value("shadowAmount").toDouble(),
                       map.value("brow").toDouble(),      map.value("blushStyle").toInt(),
                       map.value("contourStyle").toInt(), rgbOf(map.value("hair")).value_or(kDefaultHair)};
    if (kind == "brow") return BrowArt{map.value("style").toInt()};
    if (kind == "liner") return LinerArt{map.value("style").toInt()};
    if (kind == "eye") return EyeArt{rgbOf(map.value("iris")).value_or(kDefaultIris), map.value("catchlight").toInt()};
    if (kind == "skin") return SkinArt{map.value("finish").toInt()};
    return std::nullopt;
}

}  // namespace velmora::ui
