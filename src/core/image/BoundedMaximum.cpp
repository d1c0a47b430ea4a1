/*
 * Takes the channel-wise maximum of one base image and a list of parts in a single node, reading
 * each part only where its rectangle meets the tile. The constructor makes the base input 0 and
 * part i input i + 1, and regionOfInterest and render rely on that numbering. Adding a part to an
 * existing union builds a new node over the same base, so unions do not nest.
 */
#include "image/BoundedMaximum.h"

#include "image/Parallel.h"

#include <algorithm>

namespace velmora {

namespace {

std::vector<Image> inputsOf(const Image& base, const std::vector<BoundedMaximumNode::Part>& parts) {
    std::vector<Image> inputs{base};
    for (const auto& part : parts) inputs.push_back(part.image);
    return inputs;
}

}  // namespace

BoundedMaximumNode::BoundedMaximumNode(const Image& base, std::vector<Part> parts)
    : Node(inputsOf(base, parts)), m_parts(std::move(parts)) {
    const Rect extent = base.extent().integral();
    // Clipped to the base because the node's extent is the base's: a part cannot enlarge the
    // union.
    for (Part& part : m_parts) part.bounds = part.bounds.integral().intersected(extent);
}

NodeParams BoundedMaximumNode::params() const { return {{"parts", double(m_parts.size())}}; }

Rect BoundedMaximumNode::regionOfInterest(int input, const Rect& out) const {
    if (input == 0) return out;
    return out.intersected(m_parts[std::size_t(input - 1)].bounds);
}

void BoundedMaximumNode::render(const Rect& out, const NodeInputs& in, PixelSpan dst) const {
    // Only the parts that reach this area; the maximum is exact in any order.
    std::vector<std::pair<const PixelView*, Rect>> reaching;
    // The same intersection as regionOfInterest, so a part whose requested area was empty is never
    // read here.
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (const Rect r = out.intersected(m_parts[i].bounds).integral(); !r.isEmpty())
            reaching.push_back({&in[i + 1], r});
    const int x0 = int(out.x), width = int(out.width);
    parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
        float4* row = dst.row(y);
        // The base goes in first: dst then holds the running maximum that each part is compared
        // with.
        std::copy_n(in[0].row(y) + x0, width, row + x0);
        for (const auto& [view, r] : reaching) {
            if (y < int(r.y) || y >= int(r.maxY())) continue;
            const float4* part = view->row(y);
            for (int x = int(r.x); x < int(r.maxX()); ++x) {
                const float4 p = part[x];
                float4& o = row[x];
                o = {std::max(p.r, o.r), std::max(p.g, o.g), std::max(p.b, o.b), std::max(p.a, o.a)};
            }
        }
    });
}

Image BoundedMaximumNode::with(const Image& part, const Rect& bounds) const {
    // A copy, since this node is const and other images may still hold it.
    std::vector<Part> parts = m_parts;
    parts.push_back({part, bounds});
    return Image(std::make_shared<BoundedMaximumNode>(inputs()[0], std::move(parts)));
}

Image boundedMaximum(const Image& base, const Image& part, const Rect& bounds) {
    if (const auto* node = dynamic_cast<const BoundedMaximumNode*>(base.node())) return node->with(part, bounds);
    return boundedMaximum(base, {{part, bounds}});
}

Image boundedMaximum(const Image& base, std::vector<BoundedMaximumNode::Part> parts) {
    if (parts.empty()) return base;
    return Image(std::make_shared<BoundedMaximumNode>(base, std::move(parts)));
}

}  // namespace velmora
