#include "beauty/InPlaceCheckpoint.h"

#include "image/GeometryNodes.h"
#include "image/Node.h"
#include "image/SourceNodes.h"
#include "render/stages/StageHost.h"

#include <algorithm>
#include <map>
#include <vector>

namespace velmora::beauty {

namespace {

// The graph below a node: for each node that reads the target (or is it), how many of the
// graph's edges hold it and how many handles there are to it in all.
struct Holders {
    const Node* target;
    std::map<const Node*, bool> reads;  // worked out once a node
    std::map<const Node*, long> edges;
    std::map<const Node*, long> handles;

    bool walk(const Node* node) {
        if (node == target) return true;
        if (const auto it = reads.find(node); it != reads.end()) return it->second;
        bool found = false;
        for (const Image& input : node->inputs()) {
            if (!input.node()) continue;
            if (!walk(input.node())) continue;
            found = true;
            ++edges[input.node()];
            handles[input.node()] = input.nodePointer().use_count();
        }
        return reads[node] = found;
    }
};

}  // namespace

bool heldByGraphAlone(const Image& image, const Node* target, long extraHandles) {
    if (!image.node() || !target || image.nodePointer().use_count() != 1) return false;
    if (image.node() == target) return extraHandles == 0;
    Holders holders{target, {}, {}, {}};
    if (!holders.walk(image.node())) return false;
    for (const auto& [node, edges] : holders.edges)
        if (holders.handles[node] != edges + (node == target ? extraHandles : 0)) return false;
    return true;
}

std::optional<Image> writtenOver(const StageHost& host, Image& image, std::shared_ptr<const Node> checkpoint,
                                 const Rect& changed) {
    const auto* inset = dynamic_cast<const InsetNode*>(checkpoint.get());
    if (!inset) return std::nullopt;
    const Rect rect = inset->rect();
    const Image& pixels = inset->inputs()[1];
    const Rect part = changed.integral().intersected(rect);
    // The old pixels are written only when nothing else can read them: the checkpoint, held here
    // once more, goes with the graph, and its pixels with it.
    if (!dynamic_cast<const PixelSourceNode*>(pixels.node()) || !(pixels.extent() == rect) ||
        pixels.nodePointer().use_count() != 1 || !heldByGraphAlone(image, checkpoint.get(), 1))
        return std::nullopt;
    std::optional<Image> rendered;
    if (!part.isEmpty()) {
        const Image graph = image.cropped(part);
        rendered = host.materializeHeld(graph);
        // Given back as the graph when it failed, or in half floats when too large for one piece.
        if (rendered->node() == graph.node() || !dynamic_cast<const PixelSourceNode*>(rendered->node()))
            return std::nullopt;
    }
    Image target = pixels;
    image = Image();
    checkpoint.reset();
    std::optional<PixelBuffer> buffer = PixelSourceNode::take(target);
    if (!buffer) {
        // Something took a handle meanwhile, as nothing in the graph should have: copied instead.
        buffer.emplace(rect);
        buffer->span().copyFrom(*target.node()->view(rect));
    }
    if (rendered) buffer->span().sub(part).copyFrom(*rendered->node()->view(part));
    return Image::fromPixels(std::move(*buffer));
}

}  // namespace velmora::beauty
