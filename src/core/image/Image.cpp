#include "image/Image.h"

#include "image/Filters.h"
#include "image/GeometryNodes.h"
#include "image/Kernels.h"
#include "image/Node.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "util/Error.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Affine Affine::rotation(double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

Affine Affine::then(const Affine& n) const {
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

Affine Affine::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) fatal("Affine transform is not invertible");
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

float2 Affine::apply(float2 p) const { return {float(a * p.x + c * p.y + tx), float(b * p.x + d * p.y + ty)}; }

Rect Affine::apply(const Rect& r) const {
    if (r.isEmpty()) return {};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& [px, py] :
         {std::pair{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}}) {
        const double qx = a * px + c * py + tx, qy = b * px + d * py + ty;
        x0 = std::min(x0, qx), y0 = std::min(y0, qy), x1 = std::max(x1, qx), y1 = std::max(y1, qy);
    }
    return Rect::fromEdges(x0, y0, x1, y1);
}

std::optional<ParamValue> Node::param(const std::string& key) const {
    for (auto& [k, v] : params())
        if (k == key) return v;
    return std::nullopt;
}

int KernelArg::floatCount() const {
    switch (m_kind) {
    case Kind::Image: return 0;
    case Kind::Float: return 1;
    case Kind::Float2: return 2;
    case Kind::Float3: return 3;
    case Kind::Float4: return 4;
    }
    return 0;
}

Image Image::constant(float4 colour) { return Image(std::make_shared<ConstantNode>(colour)); }

Image Image::fromPixels(PixelBuffer pixels) {
    if (pixels.rect().isEmpty()) return {};
    return Image(std::make_shared<PixelSourceNode>(std::move(pixels)));
}

Rect Image::extent() const { return m_node ? m_node->extent() : Rect{}; }

std::uint64_t Image::serial() const { return m_node ? m_node->serial() : 0; }

Image Image::cropped(const Rect& rect) const {
    if (isEmpty() || extent().intersected(rect).isEmpty()) return {};
    if (rect.contains(extent())) return *this;
    return Image(std::make_shared<CropNode>(*this, rect));
}

Image Image::translated(double dx, double dy) const {
    if (isEmpty() || (dx == 0 && dy == 0)) return *this;
    if (dx == std::round(dx) && dy == std::round(dy))
        return Image(std::make_shared<ShiftNode>(*this, int(dx), int(dy)));
    return transformed(Affine::translation(dx, dy));
}

Image Image::transformed(const Affine& transform) const {
    if (isEmpty() || transform == Affine{}) return *this;
    if (transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1 &&
        transform.tx == std::round(transform.tx) && transform.ty == std::round(transform.ty))
        return translated(transform.tx, transform.ty);
    return Image(std::make_shared<AffineNode>(*this, transform));
}

Image Image::clampedToExtent() const {
    if (isEmpty() || extent().isInfinite()) return *this;
    return Image(std::make_shared<ClampNode>(*this));
}

Image Image::compositedOver(const Image& background) const {
    return applyingFilter("CISourceOverCompositing", {{"inputBackgroundImage", background}});
}

Image Image::applyColor(const std::string& kernel, KernelArgs args) const {
    args.insert(args.begin(), KernelArg(*this));
    return Kernels::shared().color(kernel).apply(extent(), std::move(args));
}

Image Image::applyingFilter(const std::string& name, const FilterParams& params) const {
    return Filters::shared().apply(name, *this, params);
}

Image Image::materialized() const {
    if (isEmpty()) return {};
    const Rect e = extent().integral();
    if (e.isInfinite()) fatal("Cannot materialise an image of infinite extent");
    const PixelBuffer pixels = render(*this, e);
    return Image(std::make_shared<HalfPixelSourceNode>(pixels));
}

}  // namespace velmora
