/*
 * Builds the displacement grid by composing one small backward warp after another onto a node
 * array. A brush stroke is broken into overlapping dabs; each dab, slimming band and zoom circle
 * goes through composeBlock, which computes new nodes into a scratch buffer while the old grid is
 * still readable. The height stretch works row by row from a full copy instead. The order of
 * operations matters, because each one reads the offsets left by those before it. Horizontal
 * lengths are fractions of the width and vertical ones fractions of the height, so the code
 * multiplies or divides by the aspect wherever a shape must stay round.
 */
#include "edit/LiquifyField.h"

#include "edit/ManualRetouch.h"
#include "util/Error.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace velmora {
namespace {

constexpr double kMinAmount = 0.005;  // smaller slim and zoom amounts move nothing

// An inclusive range of node indices; empty when last < first.
struct Span {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
};

// The nodes of `count` whose positions lie between lo and hi (fractions of the photo), widened
// to the enclosing nodes and cut at the border.
Span nodeSpan(double lo, double hi, int count) {
    // NaN needs its own exit: the max and min below would turn it into a border index and select
    // nodes. Infinite bounds are fine, as they are cut to the border before the conversion to int.
    // With 9 nodes, 0.3 to 0.45 lies at 2.4 to 3.6 and gives nodes 2 to 4.
    if (std::isnan(lo) || std::isnan(hi)) return {};
    const double first = std::max(0.0, std::floor(lo * (count - 1)));
    const double last = std::min(double(count - 1), std::ceil(hi * (count - 1)));
    if (first > last) return {};
    return {int(first), int(last)};
}

// One operation on a block of nodes: `update(i, j, u, v, out)` writes the node's new value into
// out[0..1] and returns true, or returns false to leave the node as it is. Every node reads the
// grid as it was before the operation; the block is written back only at the end.
template <class Update>
void composeBlock(std::vector<float>& d, int gw, int gh, const Span& columns, const Span& rows,
                  std::vector<float>& scratch, Update&& update) {
    if (columns.empty() || rows.empty()) return;
    const int width = columns.last - columns.first + 1;
    // The buffer is kept by the caller, so the many dabs of a stroke reuse one allocation. Old
    // contents do not matter, since the loop below writes both floats of each node in the block.
    scratch.resize(std::size_t(width) * (rows.last - rows.first + 1) * 2);
    float* out = scratch.data();
    for (int j = rows.first; j <= rows.last; ++j) {
        const double v = double(j) / (gh - 1);
        for (int i = columns.first; i <= columns.last; ++i, out += 2) {
            const std::size_t node = 2 * (std::size_t(j) * gw + i);
            double value[2] = {0, 0};
            if (update(i, j, double(i) / (gw - 1), v, value)) {
                out[0] = float(value[0]);
                out[1] = float(value[1]);
            } else {
                out[0] = d[node];
                out[1] = d[node + 1];
            }
        }
    }
    // Write back only now: smoothing and interpolation read neighbouring nodes, and updating in
    // place would make the result depend on the scan order.
    const float* in = scratch.data();
    for (int j = rows.first; j <= rows.last; ++j, in += 2 * width)
        std::copy(in, in + 2 * width, d.begin() + 2 * (std::ptrdiff_t(j) * gw + columns.first));
}

// A single entry: the grid of a stroke list without its last stroke, together with everything that
// grid depends on. The fields are read and written only under the lock.
struct StrokeCache {
    std::mutex lock;
    bool filled = false;
    std::vector<LiquifyStroke> strokes;  // all strokes but the last
    double aspect = 0;
    std::vector<float> offsets;
    int gw = 0;
    int gh = 0;
};

StrokeCache& strokeCache() {
    static StrokeCache cache;
    return cache;
}

}  // namespace

// Gives the smallest radius about 2.2 node steps on a landscape photo. A radius of 0.005 gives 440
// nodes; 0.08 would give 28 and is raised to 320; 0.001 would give 2200 and is cut to 2048. An
// empty list also ends at 320.
int LiquifyField::gridSide(const std::vector<LiquifyStroke>& strokes) {
    double finest = 0.05;
    if (!strokes.empty()) {
        finest = strokes.front().radius;
        for (const auto& stroke : strokes) finest = std::min(finest, stroke.radius);
    }
    return int(std::clamp(std::ceil(2.2 / std::max(0.0005, finest)), 320.0, 2048.0));
}

// The long side lies along the width when the aspect is 1 or more. With 320 nodes and an aspect of
// 1.5 the grid is 320 by 213; an aspect of 0 or NaN takes the second branch and gets 8 columns.
LiquifyField::LiquifyField(int longSide, double aspect) {
    // At least 8 nodes; the comparison also turns a NaN aspect into 8.
    const auto shortSide = [longSide](double nodes) { return nodes >= 8 ? int(std::min(nodes, double(longSide))) : 8; };
    if (aspect >= 1) {
        m_gw = longSide;
        m_gh = shortSide(std::floor(longSide / aspect));
    } else {
        m_gw = shortSide(std::floor(longSide * aspect));
        m_gh = longSide;
    }
    m_d.assign(std::size_t(m_gw) * m_gh * 2, 0.0f);
}

LiquifyField::LiquifyField(const std::vector<LiquifyStroke>& strokes, double aspect)
    : LiquifyField(gridSide(strokes), aspect) {
    for (const auto& stroke : strokes) apply(stroke, aspect);
}

void LiquifyField::setD(std::vector<float> offsets) {
    // Nodes are indexed from the grid's width and height, not from the length of the list, so a
    // shorter list would be read past its end.
    if (offsets.size() != m_d.size()) fatal("LiquifyField offsets do not match the grid size");
    m_d = std::move(offsets);
}

bool LiquifyField::isIdentity() const {
    return std::all_of(m_d.begin(), m_d.end(), [](float value) { return value == 0; });
}

// Compares single components, not vector lengths, and mixes width and height fractions: a node
// holding (0.03, -0.04) counts as 0.04, not 0.05.
double LiquifyField::maxDisplacement() const {
    float largest = 0;
    for (const float value : m_d) largest = std::max(largest, std::fabs(value));
    return largest;
}

std::pair<float, float> LiquifyField::sample(const std::vector<float>& offsets, double x, double y) const {
    double fx = x * (m_gw - 1);
    double fy = y * (m_gh - 1);
    fx = fx > 0 ? std::min(fx, double(m_gw - 1)) : 0;  // NaN reads the first node
    fy = fy > 0 ? std::min(fy, double(m_gh - 1)) : 0;
    // The position is already clamped, so truncation equals floor and the indices are in range. On
    // the last column or row the second index stays on the border and its weight is 0. With 5
    // columns, x = 0.3 lies at 1.2 and mixes node 1 by 0.8 with node 2 by 0.2.
    const int i0 = int(fx), j0 = int(fy);
    const int i1 = std::min(m_gw - 1, i0 + 1), j1 = std::min(m_gh - 1, j0 + 1);
    const double tx = fx - i0, ty = fy - j0;
    const auto at = [&](int i, int j, int c) { return double(offsets[2 * (std::size_t(j) * m_gw + i) + c]); };
    const auto component = [&](int c) {
        return ((1 - tx) * at(i0, j0, c) + tx * at(i1, j0, c)) * (1 - ty) +
               ((1 - tx) * at(i0, j1, c) + tx * at(i1, j1, c)) * ty;
    };
    return {float(component(0)), float(component(1))};
}

// The newest warp is followed first, then the older grid is read where it lands, which is why
// `before` is sampled at (tx, ty) and not at (u, v). If u = 0.5, tx = 0.48 and the old offset
// there is 0.01, the new offset is -0.01, so the node shows the photo at 0.49.
void LiquifyField::compose(const std::vector<float>& before, double u, double v, double tx, double ty,
                           double* out) const {
    const auto [sx, sy] = sample(before, tx, ty);
    out[0] = tx - u + sx;
    out[1] = ty - v + sy;
}

// Splits each segment of the path into equal steps and dabs at the end of every step. The first
// point of a longer path gets no dab of its own, and a point shared by two segments is dabbed
// once.
void LiquifyField::apply(const LiquifyStroke& stroke, double aspect) {
    if (stroke.points.empty()) return;
    const double r = std::max(0.002, stroke.radius);
    const double density = std::isnan(stroke.density) ? 0 : std::clamp(stroke.density, 0.0, 1.0);
    const double exponent = 0.5 + 3 * density;
    std::vector<float> scratch;
    const auto& points = stroke.points;
    if (points.size() == 1) {
        // A lone point has no motion, so a push leaves the picture in place while the other modes
        // still act.
        dab(stroke, points[0].x, points[0].y, 0, 0, r, exponent, aspect, scratch);
        return;
    }
    for (std::size_t p = 1; p < points.size(); ++p) {
        const auto& a = points[p - 1];
        const double deltaX = points[p].x - a.x, deltaY = points[p].y - a.y;
        // Steps are at most a quarter radius long, measured in width units so that slanted strokes
        // are spaced evenly. With r = 0.08, a horizontal segment of 0.1 becomes 5 steps of 0.02. A
        // segment whose step count is infinite or NaN is skipped, as the loop over it could not be
        // bounded.
        const double n = std::max(1.0, std::ceil(std::hypot(deltaX, deltaY / aspect) / (0.25 * r)));
        if (!std::isfinite(n)) continue;
        // Only dabs whose disc can reach a node change anything: run just the steps whose
        // centre lies within one radius of the photo, so a far-off point costs nothing.
        double first = 1, last = n;
        // Narrows first and last to the steps k for which start + delta * k / n lies between lo
        // and hi. A coordinate that does not move either leaves the range alone or, when outside
        // or NaN, empties it. The extra step at both ends absorbs rounding. From x = 0.5 with
        // delta = 10, r = 0.08 and n = 500, only about thirty dabs remain.
        const auto clip = [&](double start, double delta, double lo, double hi) {
            if (delta == 0) {
                if (!(start >= lo && start <= hi)) last = 0;
                return;
            }
            double k0 = (lo - start) * n / delta, k1 = (hi - start) * n / delta;
            if (k0 > k1) std::swap(k0, k1);
            first = std::max(first, std::floor(k0) - 1);
            last = std::min(last, std::ceil(k1) + 1);
        };
        clip(a.x, deltaX, -r, 1 + r);
        clip(a.y, deltaY, -r * aspect, 1 + r * aspect);
        for (double k = first; k <= last; ++k)
            dab(stroke, a.x + deltaX * k / n, a.y + deltaY * k / n, deltaX / n, deltaY / n, r, exponent, aspect,
                scratch);
    }
}

// Applies one brush disc centred at (cx, cy), where (mx, my) is the brush's motion during this
// step. Only push uses the motion.
void LiquifyField::dab(const LiquifyStroke& stroke, double cx, double cy, double mx, double my, double r,
                       double exponent, double aspect, std::vector<float>& scratch) {
    const Span columns = nodeSpan(cx - r, cx + r, m_gw);
    const Span rows = nodeSpan(cy - r * aspect, cy + r * aspect, m_gh);
    // A reference is enough here, because composeBlock leaves m_d untouched until every node of
    // the block is computed.
    const std::vector<float>& before = m_d;
    const int gw = m_gw, gh = m_gh;
    const auto mode = stroke.mode;
    const double pressure = stroke.pressure;
    composeBlock(m_d, gw, gh, columns, rows, scratch, [&](int i, int j, double u, double v, double* out) {
        const double dx = u - cx, dy = v - cy;
        const double rho = std::hypot(dx, dy / aspect) / r;
        // Written as a negation so that a NaN distance also leaves the node alone.
        if (!(rho < 1)) return false;
        // Full pressure at the centre, falling smoothly to 0 at the rim, so the disc leaves no
        // visible edge. At density 0.5 the exponent is 2, so half way out with pressure 0.5 the
        // weight is 0.75 squared times 0.5, about 0.28.
        const double w = std::pow(1 - std::pow(rho, exponent), 2) * pressure;
        const std::size_t node = 2 * (std::size_t(j) * gw + i);
        const auto composeWith = [&](double tx, double ty) { compose(before, u, v, tx, ty, out); };
        switch (mode) {
        // The map runs backward, so signs look reversed: content moves with the brush because the
        // node reads from behind the motion. Likewise bloat reads nearer the centre, which
        // enlarges, and pucker reads farther out, which shrinks.
        case LiquifyStroke::Mode::Push: composeWith(u - w * mx, v - w * my); break;
        case LiquifyStroke::Mode::Bloat: composeWith(u - 0.06 * w * dx, v - 0.06 * w * dy); break;
        case LiquifyStroke::Mode::Pucker: composeWith(u + 0.06 * w * dx, v + 0.06 * w * dy); break;
        case LiquifyStroke::Mode::TwirlRight:
        case LiquifyStroke::Mode::TwirlLeft: {
            // Rotation about the centre in width units, so the turn is round in pixels.
            const double phi = (mode == LiquifyStroke::Mode::TwirlLeft ? 0.1 : -0.1) * w;
            const double q = dy / aspect;
            composeWith(cx + dx * std::cos(phi) - q * std::sin(phi),
                        cy + (dx * std::sin(phi) + q * std::cos(phi)) * aspect);
            break;
        }
        // Moves the offset towards the mean of the 5 by 5 nodes around it, by at most half the
        // difference at weight 1. At a corner only 9 nodes exist, hence the running count. This
        // mode and restore edit offsets directly and compose no new warp.
        case LiquifyStroke::Mode::Smooth: {
            double sum[2] = {0, 0};
            int count = 0;
            for (int jj = std::max(0, j - 2); jj <= std::min(gh - 1, j + 2); ++jj)
                for (int ii = std::max(0, i - 2); ii <= std::min(gw - 1, i + 2); ++ii, ++count) {
                    sum[0] += before[2 * (std::size_t(jj) * gw + ii)];
                    sum[1] += before[2 * (std::size_t(jj) * gw + ii) + 1];
                }
            for (int c = 0; c < 2; ++c) out[c] = before[node + c] + (sum[c] / count - before[node + c]) * 0.5 * w;
            break;
        }
        // Fades the offset towards zero, so repeated dabs bring the original back gradually:
        // weight 0.5 keeps 0.875 of it per dab.
        case LiquifyStroke::Mode::Restore:
            for (int c = 0; c < 2; ++c) out[c] = before[node + c] * (1 - 0.25 * w);
            break;
        }
        return true;
    });
}

// Works in the band's own axes, across and along, both in width units. A positive amount reads
// farther from the long axis and so narrows the content; a negative one widens it. The axis itself
// stays put, as the shift is proportional to the distance across.
void LiquifyField::apply(const SlimArea& area, double aspect) {
    const double hw = std::max(0.003, area.halfWidth), hl = std::max(0.003, area.halfLength);
    const double reach = 1.05 * std::max(hw, hl);
    const double k = 0.35 * area.amount;
    const double cosA = std::cos(area.angle), sinA = std::sin(area.angle);
    const std::vector<float>& before = m_d;
    std::vector<float> scratch;
    composeBlock(m_d, m_gw, m_gh, nodeSpan(area.x - reach, area.x + reach, m_gw),
                 nodeSpan(area.y - reach * aspect, area.y + reach * aspect, m_gh), scratch,
                 [&](int, int, double u, double v, double* out) {
                     const double dx = u - area.x, q = (v - area.y) / aspect;
                     const double across = dx * cosA + q * sinA, along = q * cosA - dx * sinA;
                     const double a = across / hw, b = along / hl;
                     if (!(std::fabs(a) < 1 && std::fabs(b) < 1)) return false;
                     // The shift fades to 0 at all four edges. With amount 1, half width 0.1 and a
                     // node 0.05 across at mid length, it is 0.05 * 0.35 * 0.5625, about 0.0098.
                     const double t = across * k * std::pow(1 - a * a, 2) * std::pow(1 - b * b, 2);
                     compose(before, u, v, u + t * cosA, v + t * sinA * aspect, out);
                     return true;
                 });
}

void LiquifyField::apply(const ZoomArea& area, double aspect) {
    const double radius = std::max(0.003, area.radius);
    const double k = 0.4 * area.amount;
    const std::vector<float>& before = m_d;
    std::vector<float> scratch;
    composeBlock(m_d, m_gw, m_gh, nodeSpan(area.x - radius, area.x + radius, m_gw),
                 nodeSpan(area.y - radius * aspect, area.y + radius * aspect, m_gh), scratch,
                 [&](int, int, double u, double v, double* out) {
                     const double dx = u - area.x, q = (v - area.y) / aspect;
                     const double rho = std::sqrt(dx * dx + q * q) / radius;
                     if (!(rho < 1)) return false;
                     // The scale is 1 at the rim, so the circle joins its surroundings without a
                     // step. Amount 1 gives 0.6 at the centre, an enlargement of about 1.67;
                     // negative amounts give more than 1 and shrink.
                     const double s = 1 - std::pow(1 - rho * rho, 2) * k;
                     compose(before, u, v, area.x + dx * s, area.y + q * s * aspect, out);
                     return true;
                 });
}

void LiquifyField::apply(const HeightStretch& stretch, std::optional<double> headTop) {
    // A real copy is needed here: rows are written straight into m_d, and a later row may read its
    // source from one already changed.
    const std::vector<float> before = m_d;
    for (int j = 0; j < m_gh; ++j) {
        const double v = double(j) / (m_gh - 1);
        const double source = stretch.source(v, headTop);
        // Rows that hardly move keep their offsets, and a NaN source is skipped as well.
        if (!(std::fabs(source - v) > 1e-7)) continue;
        for (int i = 0; i < m_gw; ++i) {
            const auto [sx, sy] = sample(before, double(i) / (m_gw - 1), source);
            const std::size_t node = 2 * (std::size_t(j) * m_gw + i);
            m_d[node] = sx;
            m_d[node + 1] = float(sy + (source - v));
        }
    }
}

LiquifyField LiquifyField::cached(const std::vector<LiquifyStroke>& strokes, double aspect) {
    const int side = gridSide(strokes);
    LiquifyField field(side, aspect);
    // With no strokes there is no last one to drop, and stepping back from end() would be invalid.
    const std::vector<LiquifyStroke> prefix(strokes.begin(), strokes.end() - (strokes.empty() ? 0 : 1));
    auto& cache = strokeCache();
    bool hit = false;
    {
        const std::lock_guard lock(cache.lock);
        // The grid size belongs to the key because it comes from all strokes, including the last:
        // a finer last brush changes the size while the prefix stays equal.
        hit = cache.filled && cache.aspect == aspect && cache.gw == field.m_gw && cache.gh == field.m_gh &&
              cache.strokes == prefix;
        if (hit) field.m_d = cache.offsets;
    }
    if (!hit) {
        for (const auto& stroke : prefix) field.apply(stroke, aspect);
        // The strokes were applied without the lock, so other threads are not held up. Two threads
        // that miss together both do the work, and the later one's entry stays.
        const std::lock_guard lock(cache.lock);
        cache.filled = true;
        cache.strokes = prefix;
        cache.aspect = aspect;
        cache.gw = field.m_gw;
        cache.gh = field.m_gh;
        cache.offsets = field.m_d;
    }
    // Applied to this call's own copy, so the cached grid still lacks the last stroke and serves
    // the next, longer version of it.
    if (!strokes.empty()) field.apply(strokes.back(), aspect);
    return field;
}

LiquifyField LiquifyField::with(const ManualRetouch& layer, double aspect, std::optional<double> headTop) {
    // An empty list bypasses the cache, so a layer without strokes does not displace the grid kept
    // for another one.
    LiquifyField field = layer.liquify.empty() ? LiquifyField(layer.liquify, aspect) : cached(layer.liquify, aspect);
    for (const auto& area : layer.slim)
        if (std::fabs(area.amount) > kMinAmount) field.apply(area, aspect);
    for (const auto& area : layer.zoom)
        if (std::fabs(area.amount) > kMinAmount) field.apply(area, aspect);
    if (layer.height.isOn()) field.apply(layer.height, headTop);
    return field;
}

LiquifyField LiquifyField::with(const std::vector<LiquifyStroke>& strokes, const std::vector<SlimArea>& slims,
                                double aspect) {
    ManualRetouch layer;
    layer.liquify = strokes;
    layer.slim = slims;
    return with(layer, aspect);
}

}  // namespace velmora
