#include "image/GeometryNodes.h"

#include "image/Parallel.h"
#include "image/ScaledRows.h"
#include "image/TableIndex.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

void copyRows(const Rect& out, const PixelView& src, PixelSpan dst, int dx, int dy) {
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width,
                 [&](int y) { std::copy_n(src.row(y - dy) + x0 - dx, width, dst.row(y) + x0); });
}

std::optional<PixelView> viewOf(const Image& image, const Rect& rect) {
    if (!image.node() || !image.extent().integral().contains(rect)) return std::nullopt;
    return image.node()->view(rect);
}

// Outside its extent an image reads clear, so only a rectangle inside it can be one colour.
std::optional<float4> uniformOf(const Image& image, const Rect& rect) {
    if (!image.node() || !image.extent().integral().contains(rect)) return std::nullopt;
    return image.node()->uniformColour(rect);
}

}  // namespace

NodeParams CropNode::params() const {
    return {{"rect", std::vector<double>{m_rect.x, m_rect.y, m_rect.width, m_rect.height}}};
}

void CropNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const { copyRows(out, in[0], dst, 0, 0); }

std::optional<PixelView> CropNode::view(const Rect& rect) const {
    if (!extent().integral().contains(rect)) return std::nullopt;
    return viewOf(inputs()[0], rect);
}

std::optional<float4> CropNode::uniformColour(const Rect& rect) const {
    if (!extent().integral().contains(rect)) return std::nullopt;
    return uniformOf(inputs()[0], rect);
}

NodeParams InsetNode::params() const {
    return {{"rect", std::vector<double>{m_rect.x, m_rect.y, m_rect.width, m_rect.height}}};
}

std::vector<Rect> InsetNode::around(const Rect& out) const {
    const Rect inner = out.intersected(m_rect);
    if (inner.isEmpty()) return {out};
    std::vector<Rect> parts;
    const auto add = [&](double minX, double minY, double maxX, double maxY) {
        const Rect r = Rect::fromEdges(minX, minY, maxX, maxY);
        if (!r.isEmpty()) parts.push_back(r);
    };
    add(out.minX(), out.minY(), out.maxX(), inner.minY());
    add(out.minX(), inner.maxY(), out.maxX(), out.maxY());
    add(out.minX(), inner.minY(), inner.minX(), inner.maxY());
    add(inner.maxX(), inner.minY(), out.maxX(), inner.maxY());
    return parts;
}

Rect InsetNode::regionOfInterest(int input, const Rect& out) const {
    if (input == 1) return out.intersected(m_rect);
    Rect reach;
    for (const Rect& part : around(out)) reach = reach.isEmpty() ? part : reach.united(part);
    return reach;
}

// The input that alone covers `rect`: the inner one inside the rectangle, the outer one clear
// of it; none across its edge.
const Image* InsetNode::sideOf(const Rect& rect) const {
    if (m_rect.contains(rect)) return &inputs()[1];
    if (m_rect.intersected(rect).isEmpty()) return &inputs()[0];
    return nullptr;
}

std::optional<PixelView> InsetNode::view(const Rect& rect) const {
    if (!extent().integral().contains(rect)) return std::nullopt;
    const Image* side = sideOf(rect);
    return side ? viewOf(*side, rect) : std::nullopt;
}

std::optional<float4> InsetNode::uniformColour(const Rect& rect) const {
    if (!extent().integral().contains(rect)) return std::nullopt;
    const Image* side = sideOf(rect);
    return side ? uniformOf(*side, rect) : std::nullopt;
}

void InsetNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    for (const Rect& part : around(out)) copyRows(part, in[0], dst, 0, 0);
    const Rect inner = out.intersected(m_rect);
    if (!inner.isEmpty()) copyRows(inner, in[1], dst, 0, 0);
}

Rect ShiftNode::extent() const { return inputs()[0].extent().translated(m_dx, m_dy); }

NodeParams ShiftNode::params() const { return {{"dx", double(m_dx)}, {"dy", double(m_dy)}}; }

void ShiftNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    copyRows(out, in[0], dst, m_dx, m_dy);
}

std::optional<PixelView> ShiftNode::view(const Rect& rect) const {
    auto v = viewOf(inputs()[0], rect.translated(-m_dx, -m_dy));
    if (v) v->rect = rect;
    return v;
}

std::optional<float4> ShiftNode::uniformColour(const Rect& rect) const {
    return uniformOf(inputs()[0], rect.translated(-m_dx, -m_dy));
}

AffineNode::AffineNode(const Image& input, const Affine& transform)
    : Node({input}), m_transform(transform), m_inverse(transform.inverted()) {}

Rect AffineNode::extent() const {
    const Rect e = inputs()[0].extent();
    return e.isInfinite() ? e : m_transform.apply(e);
}

NodeParams AffineNode::params() const {
    const Affine& t = m_transform;
    return {{"transform", std::vector<double>{t.a, t.b, t.c, t.d, t.tx, t.ty}}};
}

Rect AffineNode::regionOfInterest(int, const Rect& out) const {
    // One pixel more on each side for the bilinear neighbours. Beyond the input's extent is clear,
    // and render reads clear outside the pixels it is given, so the region stops at the extent:
    // pixels already in memory (a flat render, a decoded photo) are then read in place instead of
    // copied into a frame one pixel larger.
    const Rect roi = m_inverse.apply(out).outset(1);
    const Rect e = inputs()[0].extent();
    return e.isInfinite() ? roi : roi.intersected(e.integral());
}

void AffineNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    const PixelView& src = in[0];
    const int x0 = int(out.x), width = int(out.width);
    const Affine& m = m_inverse;
    if (scalesOnly()) {
        // A scale and a shift (the usual case): each source column and row worked out once.
        const ScaledRows rows(src, m, x0, width);
        parallelBands(int(out.y), int(out.maxY()), width, [&](int y0, int y1) { rows.rows(y0, y1, dst); });
        return;
    }
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
        float4* row = dst.row(y);
        for (int x = x0; x < x0 + width; ++x) row[x] = src.sample(m.apply(float2{float(x) + 0.5f, float(y) + 0.5f}));
    });
}

Rect ClampNode::regionOfInterest(int, const Rect& out) const {
    return out.clampedInto(inputs()[0].extent().integral());
}

void ClampNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    const PixelView& src = in[0];
    const Rect e = inputs()[0].extent().integral();
    const int ex0 = int(e.x), ex1 = int(e.maxX()) - 1, ey0 = int(e.y), ey1 = int(e.maxY()) - 1;
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
        const float4* s = src.row(std::clamp(y, ey0, ey1));
        float4* row = dst.row(y);
        // Edge pixels repeated left and right, the columns inside copied as one run.
        const int end = x0 + width, a = std::clamp(ex0, x0, end), b = std::clamp(ex1 + 1, a, end);
        std::fill(row + x0, row + a, s[ex0]);
        std::copy(s + a, s + b, row + a);
        std::fill(row + b, row + end, s[ex1]);
    });
}

std::optional<PixelView> ClampNode::view(const Rect& rect) const { return viewOf(inputs()[0], rect); }

}  // namespace velmora
