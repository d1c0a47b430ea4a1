#include "image/Render.h"

#include "image/GeometryNodes.h"
#include "image/KernelNodes.h"
#include "image/Node.h"
#include "image/SourceNodes.h"
#include "util/Error.h"

#include <algorithm>
#include <deque>

namespace velmora {

namespace {

void renderNode(const Node& node, PixelSpan dst);

// Input pixels over `roi`: read in place when the node holds them, else rendered into `keep`.
PixelView inputOver(const Image& image, const Rect& roi, std::deque<PixelBuffer>& keep) {
    if (roi.isInfinite()) fatal("A node asked for an infinite region of " + (image.node() ? image.node()->name() : "an empty image"));
    if (image.node())
        if (auto v = image.node()->view(roi)) return *v;
    PixelBuffer& buffer = keep.emplace_back(roi);
    renderInto(image, buffer.span());
    return buffer.view();
}

// A colour kernel node and the colour kernels below it along their first inputs, as long as each
// covers the whole area (so nothing between stages reads clear), innermost first.
std::vector<const ColorKernelNode*> colorChain(const ColorKernelNode& top, const Rect& area) {
    std::vector<const ColorKernelNode*> stages{&top};
    for (;;) {
        const ColorKernelNode* s = stages.back();
        if (s->kernel().imageCount() == 0) break;
        const auto* inner = dynamic_cast<const ColorKernelNode*>(s->inputs()[0].node());
        if (!inner || !inner->extent().integral().contains(area)) break;
        stages.push_back(inner);
    }
    std::reverse(stages.begin(), stages.end());
    return stages;
}

// One pass over the area: per span of pixels, every stage in turn while the span sits in L1.
void renderColorChain(const ColorKernelNode& top, const Rect& area, PixelSpan dst) {
    const auto chain = colorChain(top, area);
    std::deque<PixelBuffer> keep;
    ColorChainInput first;
    if (chain.front()->kernel().imageCount() > 0) {
        const Image& image = chain.front()->inputs()[0];
        const auto* halves = dynamic_cast<const HalfPixelSourceNode*>(image.node());
        if (auto v = image.node() ? image.node()->view(area) : std::nullopt) {
            first.pixels = *v;
        } else if (halves && halves->extent().contains(area)) {
            first.halves = halves;  // converted span by span, not as a whole frame first
        } else {
            renderInto(image, dst.sub(area));
            first.pixels = dst.sub(area).view();
        }
    }
    std::vector<ColorStage> stages;
    stages.reserve(chain.size());
    for (const ColorKernelNode* node : chain) {
        ColorStage& stage = stages.emplace_back(ColorStage{&node->kernel(), node->values().data(), {}});
        const auto& images = node->inputs();
        for (std::size_t k = 1; k < images.size(); ++k) stage.others.push_back(inputOver(images[k], area, keep));
    }
    renderColorStages(stages, first, area, dst);
}

void renderNode(const Node& node, PixelSpan dst) {
    const Rect area = dst.rect.intersected(node.extent().integral());
    dst.clearOutside(area);
    if (area.isEmpty()) return;
    if (const auto* color = dynamic_cast<const ColorKernelNode*>(&node)) return renderColorChain(*color, area, dst);
    // Inside its rectangle a crop is its input: render that straight into dst, not into a copy.
    if (dynamic_cast<const CropNode*>(&node)) return renderInto(node.inputs()[0], dst.sub(area));
    std::deque<PixelBuffer> keep;
    NodeInputs in;
    in.reserve(node.inputs().size());
    for (std::size_t i = 0; i < node.inputs().size(); ++i)
        in.push_back(inputOver(node.inputs()[i], node.regionOfInterest(int(i), area).integral(), keep));
    node.render(area, in, dst);
}

}  // namespace

void renderInto(const Image& image, PixelSpan dst) {
    if (dst.rect.isEmpty()) return;
    if (!image.node()) return dst.fill({0, 0, 0, 0});
    renderNode(*image.node(), dst);
}

PixelBuffer render(const Image& image, const Rect& rect) {
    PixelBuffer buffer(rect.integral());
    renderInto(image, buffer.span());
    return buffer;
}

}  // namespace velmora
