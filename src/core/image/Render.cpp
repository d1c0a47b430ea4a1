#include "image/Render.h"

#include "image/KernelNodes.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "util/Error.h"

#include <algorithm>
#include <array>
#include <deque>

namespace velmora {

namespace {

constexpr std::size_t kMaxImages = 16;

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
    const auto stages = colorChain(top, area);
    std::deque<PixelBuffer> keep;
    PixelView base{};
    if (stages.front()->kernel().imageCount() > 0) {
        const Image& first = stages.front()->inputs()[0];
        if (auto v = first.node() ? first.node()->view(area) : std::nullopt) {
            base = *v;
        } else {
            renderInto(first, dst.sub(area));
            base = dst.sub(area).view();
        }
    }
    std::vector<std::vector<PixelView>> others(stages.size());
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const auto& images = stages[s]->inputs();
        if (images.size() > kMaxImages) fatal("Kernel " + stages[s]->name() + " has too many images");
        for (std::size_t k = 1; k < images.size(); ++k) others[s].push_back(inputOver(images[k], area, keep));
    }
    const int x0 = int(area.x), width = int(area.width);
    const std::size_t last = stages.size() - 1;
    parallelRows(int(area.y), int(area.maxY()), width, [&](int y) {
        std::array<const float4*, kMaxImages> rows{};
        // Stages before the last hand the span on through two scratch spans, so no stage reads
        // and writes the same memory and every span loop can vectorise.
        alignas(64) std::array<float4, kSpanPixels> scratch[2];
        float4* out = dst.row(y);
        for (int x = x0; x < x0 + width; x += kSpanPixels) {
            const int n = std::min(kSpanPixels, x0 + width - x);
            const float4* from = base.data ? base.row(y) + x : nullptr;
            for (std::size_t s = 0; s <= last; ++s) {
                float4* to = s == last ? out + x : scratch[s % 2].data();
                rows[0] = from;
                for (std::size_t k = 0; k < others[s].size(); ++k) rows[k + 1] = others[s][k].row(y) + x;
                stages[s]->kernel().colorSpan({to, rows.data(), stages[s]->values().data(), n, x, y});
                from = to;
            }
        }
    });
}

void renderNode(const Node& node, PixelSpan dst) {
    const Rect area = dst.rect.intersected(node.extent().integral());
    dst.clearOutside(area);
    if (area.isEmpty()) return;
    if (const auto* color = dynamic_cast<const ColorKernelNode*>(&node)) return renderColorChain(*color, area, dst);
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
