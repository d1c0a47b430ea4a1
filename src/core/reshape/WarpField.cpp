#include "reshape/WarpField.h"

#include "render/kernels/WarpKernels.h"

#include <algorithm>
#include <cmath>

namespace velmora::reshape {

namespace {

Rect around(PointD c, double rx, double ry) { return Rect{c.x - rx, c.y - ry, 2 * rx, 2 * ry}; }

WarpStep make(WarpStep::Kind kind, std::vector<float> values, const Rect& reach, double shift) {
    WarpStep step;
    step.kind = kind;
    step.values = std::move(values);
    step.reach = reach;
    step.largestShift = shift;
    return step;
}

bool inside(const Rect& r, float2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.maxX() && p.y < r.maxY(); }

float2 bandSource(const std::vector<float>& v, float2 p) {
    for (std::size_t i = 0; i + 3 < v.size(); i += 4)
        if (p.y >= v[i] && p.y < v[i + 1])
            return {p.x, v[i + 2] + (p.y - v[i]) * (v[i + 3] - v[i + 2]) / (v[i + 1] - v[i])};
    return p;
}

}  // namespace

float2 WarpStep::source(float2 p) const {
    if (!inside(reach, p)) return p;
    const float* v = values.data();
    const destination d{p};
    switch (kind) {
    case Kind::Bulge: return kernels::bulge({v[0], v[1]}, v[2], v[3], d);
    case Kind::Slim: return kernels::slim({v[0], v[1]}, {v[2], v[3]}, v[4], d);
    case Kind::SidePinch: return kernels::sidePinch({v[0], v[1]}, {v[2], v[3]}, v[4], d);
    case Kind::VStretch: return kernels::vstretch({v[0], v[1]}, {v[2], v[3]}, v[4], d);
    case Kind::SlimAxis: return kernels::slimAxis({v[0], v[1]}, {v[2], v[3]}, v[4], {v[5], v[6]}, d);
    case Kind::SegPinch: return kernels::segPinch({v[0], v[1]}, {v[2], v[3]}, v[4], v[5], d);
    case Kind::ShiftRegion: return kernels::shiftRegion({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, d);
    case Kind::TwistRegion: return kernels::twistRegion({v[0], v[1]}, v[2], v[3], d);
    case Kind::Bands: return bandSource(values, p);
    }
    return p;
}

WarpStep WarpStep::bulge(PointD c, double r, double s) {
    return make(Kind::Bulge, {float(c.x), float(c.y), float(r), float(s)}, around(c, r, r), r * std::fabs(s));
}

WarpStep WarpStep::slim(PointD c, PointD radii, double s) {
    return make(Kind::Slim, {float(c.x), float(c.y), float(radii.x), float(radii.y), float(s)},
                around(c, radii.x, radii.y), radii.x * std::fabs(s));
}

WarpStep WarpStep::sidePinch(PointD c, PointD radii, double s) {
    return make(Kind::SidePinch, {float(c.x), float(c.y), float(radii.x), float(radii.y), float(s)},
                around(c, radii.x, radii.y), radii.x * std::fabs(s));
}

WarpStep WarpStep::vstretch(PointD c, PointD radii, double s) {
    return make(Kind::VStretch, {float(c.x), float(c.y), float(radii.x), float(radii.y), float(s)},
                around(c, radii.x, radii.y), radii.y * std::fabs(s));
}

WarpStep WarpStep::slimAxis(PointD c, PointD radii, double s, PointD axis) {
    const double r = std::max(radii.x, radii.y);
    return make(Kind::SlimAxis,
                {float(c.x), float(c.y), float(radii.x), float(radii.y), float(s), float(axis.x), float(axis.y)},
                around(c, r, r), radii.x * std::fabs(s));
}

WarpStep WarpStep::segPinch(PointD a, PointD b, double r, double s) {
    const Rect reach =
        Rect::fromEdges(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r);
    return make(Kind::SegPinch, {float(a.x), float(a.y), float(b.x), float(b.y), float(r), float(s)}, reach,
                r * std::fabs(s));
}

WarpStep WarpStep::shiftRegion(PointD c, PointD radii, PointD v) {
    return make(Kind::ShiftRegion, {float(c.x), float(c.y), float(radii.x), float(radii.y), float(v.x), float(v.y)},
                around(c, radii.x, radii.y), std::hypot(v.x, v.y));
}

WarpStep WarpStep::twistRegion(PointD c, double r, double angle) {
    return make(Kind::TwistRegion, {float(c.x), float(c.y), float(r), float(angle)}, around(c, r, r),
                r * std::min(std::fabs(angle), 2.0));
}

WarpStep bandStep(const std::vector<Band>& bands, const Rect& extent) {
    std::vector<float> values;
    double shift = 0;
    for (const Band& b : bands) {
        values.insert(values.end(), {float(b.out0), float(b.out1), float(b.in0), float(b.in1)});
        shift = std::max({shift, std::fabs(b.in0 - b.out0), std::fabs(b.in1 - b.out1)});
    }
    return make(WarpStep::Kind::Bands, std::move(values), Rect::fromEdges(extent.x, -1e9, extent.maxX(), 1e9), shift);
}

void WarpField::append(const WarpField& other) {
    m_steps.insert(m_steps.end(), other.m_steps.begin(), other.m_steps.end());
}

float2 WarpField::source(float2 p) const {
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) p = it->source(p);
    return p;
}

double WarpField::largestShift() const {
    double sum = 0;
    for (const WarpStep& step : m_steps) sum += step.largestShift;
    return sum;
}

Rect WarpField::sourceBounds(const Rect& out) const {
    Rect region = out;
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        const Rect moved = region.intersected(it->reach);
        if (!moved.isEmpty()) region = region.united(moved.outset(it->largestShift));
    }
    return region;
}

void WarpField::stepsReaching(const Rect& out, std::vector<const WarpStep*>& steps) const {
    steps.clear();
    Rect region = out;
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        const Rect moved = region.intersected(it->reach);
        if (moved.isEmpty()) continue;
        steps.push_back(&*it);
        region = region.united(moved.outset(it->largestShift));
    }
}

}  // namespace velmora::reshape
