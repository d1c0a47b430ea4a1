#include "image/Render.h"

#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/HalfRoundedSink.h"
#include "image/InsetGreyRows.h"
#include "image/KernelNodes.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "image/ScaledRows.h"
#include "image/SourceNodes.h"
#include "util/Error.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace velmora {

namespace {

// A scale down reads a colour chain band by band only over at least this much: below it, one
// frame of the chain stays in cache anyway.
constexpr double kBandedChainPixels = 1'000'000;

std::atomic<std::uint64_t>& nodeRenders() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

// The one colour of an image over a rectangle, when its node knows it without rendering.
std::optional<float4> uniformOver(const Image& image, const Rect& rect) {
    return image.node() ? image.node()->uniformColour(rect) : std::nullopt;
}

// A colour kernel reads an input of one colour as a value, never as rendered pixels, and an inset
// fills the parts of its outer image round its rectangle with that colour: counted as a reader, a
// one-colour image that several insets share (a clear or black frame under each step) was
// rendered over all their areas, a frame of pixels nobody read.
bool readAsValue(const Node& reader, std::size_t input, const Rect& roi) {
    const Image& image = reader.inputs()[input];
    const bool takesValues =
        dynamic_cast<const ColorKernelNode*>(&reader) || (input == 0 && dynamic_cast<const InsetNode*>(&reader));
    return takesValues && uniformOver(image, roi);
}

// The span's pixels round `keep` (whole pixels inside it, or empty) in one colour, on the calling
// thread: for a band that a parallel loop of its own makes.
void fillAround(PixelSpan span, const Rect& keep, float4 colour) {
    const int x0 = span.x0(), x1 = x0 + span.width();
    const int kx0 = keep.isEmpty() ? x1 : int(keep.x), kx1 = keep.isEmpty() ? x1 : int(keep.maxX());
    for (int y = span.y0(); y < span.y0() + span.height(); ++y) {
        float4* row = span.row(y);
        if (keep.isEmpty() || y < int(keep.y) || y >= int(keep.maxY())) {
            std::fill(row + x0, row + x1, colour);
            continue;
        }
        std::fill(row + x0, row + kx0, colour);
        std::fill(row + kx1, row + x1, colour);
    }
}

// Spans handed on to another sink moved by a whole-pixel shift.
class ShiftedSink final : public SpanSink {
public:
    ShiftedSink(const SpanSink& sink, int dx, int dy) : m_sink(sink), m_dx(dx), m_dy(dy) {}
    bool takesGamma() const override { return m_sink.takesGamma(); }
    void take(int x, int y, int count, const float* planes, Values values) const override {
        m_sink.take(x + m_dx, y + m_dy, count, planes, values);
    }

private:
    const SpanSink& m_sink;
    int m_dx, m_dy;
};

// The grey pixels `image` shows over `area` when they are in memory as such (a held mask), through
// the crops that cover the area and the insets whose rectangle holds it. A colour chain reads them
// span by span: a quarter of the bytes a frame of them in the working format takes, and no such
// frame made first.
const GreySourceNode* greyUnder(const Image& image, const Rect& area) {
    const Node* node = image.node();
    for (int depth = 0; node && depth < 16; ++depth) {
        if (const auto* grey = dynamic_cast<const GreySourceNode*>(node))
            return grey->extent().integral().contains(area) ? grey : nullptr;
        const auto* inset = dynamic_cast<const InsetNode*>(node);
        if (dynamic_cast<const CropNode*>(node) && node->extent().integral().contains(area))
            node = node->inputs()[0].node();
        else if (inset && inset->rect() == inset->rect().integral() && inset->rect().contains(area))
            node = inset->inputs()[1].node();
        else return nullptr;
    }
    return nullptr;
}

// An inset across whose rectangle `area` lies, through the crops that cover the area, when its
// outer image is one colour there and its inner one grey pixels in memory (a held mask in black).
struct InsetGrey {
    const GreySourceNode* grey;
    Rect rect;
    float4 outside;
    Rect extent;
};
std::optional<InsetGrey> insetGreyUnder(const Image& image, const Rect& area) {
    const Node* node = image.node();
    while (dynamic_cast<const CropNode*>(node) && node->extent().integral().contains(area))
        node = node->inputs()[0].node();
    const auto* inset = dynamic_cast<const InsetNode*>(node);
    if (!inset || !inset->extent().integral().contains(area)) return std::nullopt;
    const Rect inner = area.intersected(inset->rect());
    if (inner.isEmpty() || inner == area) return std::nullopt;
    const auto outside = uniformOver(inset->inputs()[0], area);
    const GreySourceNode* grey = outside ? greyUnder(inset->inputs()[1], inner) : nullptr;
    if (!grey) return std::nullopt;
    return InsetGrey{grey, inset->rect(), *outside, inset->extent().integral()};
}

// A colour kernel reads a held mask's grey pixels in place, inside black too: counted as a reader,
// the mask would be made into a frame of the working format over everything its readers read.
bool readAsGrey(const Node& reader, std::size_t input, const Rect& roi) {
    return dynamic_cast<const ColorKernelNode*>(&reader) &&
           (greyUnder(reader.inputs()[input], roi) || insetGreyUnder(reader.inputs()[input], roi));
}

// What the walk before rendering learnt of one node.
struct Planned {
    int pending = 0;                           // readers not yet walked (walk only)
    int readers = 0;                           // reads the render will make
    int unread = 0;                            // of those, still to come
    Rect area;                                 // whole-pixel union of the regions they read
    std::shared_ptr<PixelPool::Lease> pixels;  // a shared node's pixels over `area`, once rendered
    std::optional<PixelSpan> inPlace;          // or those pixels where its inset's output goes
    bool deferred = false;                     // made by the inset over it when it can (see below)
    bool rendered = false;
};

// One pass of the graph over one rectangle: the walk, then the render pulling through it.
class GraphRender {
public:
    // `rootDirect`: render the root itself even if it reads whole inputs (how its result is made).
    GraphRender(RenderResources& resources, const Node& root, const Rect& rect, bool rootDirect)
        : m_resources(resources), m_root(&root), m_rootDirect(rootDirect) {
        walk(rect);
        deferOutersOfInsets();
    }

    void renderRoot(PixelSpan dst) {
        makeSharedNodes();
        m_rootDirect ? renderDirect(*m_root, dst) : renderNode(*m_root, dst);
    }

    // The root rendered as renderRoot renders it, every value rounded through half floats as
    // roundToHalfPrecision rounds it: each part rounded where it is made (a colour chain's spans
    // while they sit in L1, a source's rows, stored pixels as they are copied) instead of in a
    // pass over the whole output after it.
    // With `within`, only parts that reach into one of its rectangles are rounded: the rest holds
    // half floats already.
    void renderRootRounded(PixelSpan dst, const std::vector<Rect>* within = nullptr) {
        m_roundWithin = within;
        makeSharedNodes();
        if (m_rootDirect) {
            renderDirect(*m_root, dst);
            return roundAfter(dst);
        }
        renderNodeRounded(*m_root, dst);
    }

    // The root as a colour chain span by span into `sink` (see renderIntoSink); false, with
    // nothing rendered, when it is not one over all of `area`. Crops that cover the area pass its
    // pixels through, and so do whole-pixel shifts, whose chain runs over the area shifted back.
    bool renderRootInto(const SpanSink& sink, const Rect& area) {
        const Node* node = m_root;
        Rect under = area;
        int dx = 0, dy = 0;
        for (;;) {
            if (const auto* crop = dynamic_cast<const CropNode*>(node)) {
                if (shared(crop) || !crop->extent().integral().contains(under)) return false;
            } else if (const auto* shift = dynamic_cast<const ShiftNode*>(node)) {
                if (shared(shift)) return false;
                dx += shift->dx(), dy += shift->dy();
                under = under.translated(-shift->dx(), -shift->dy());
            } else {
                break;
            }
            node = node->inputs()[0].node();
        }
        const auto* top = dynamic_cast<const ColorKernelNode*>(node);
        if (!runsAlone(top, under)) return false;
        makeSharedNodes();
        const auto chain = colorChain(*top, under);
        ChainParts parts;
        const ColorChainInput first = firstInputOver(chain, under, parts);
        const ShiftedSink shifted(sink, dx, dy);
        renderColorStages(stagesOf(chain, under, parts), first, under, shifted);
        return true;
    }

    // The root's inputs each into its own pixels, over the rectangles the root reads them: a node
    // they share renders once.
    void renderInputs(const std::vector<PixelSpan>& dsts) {
        makeSharedNodes();
        for (std::size_t i = 0; i < dsts.size(); ++i) renderImage(m_root->inputs()[i], dsts[i]);
    }

private:
    // Shared nodes first, deepest first: each is made once the shared nodes it reads are, and those
    // go back to the pool after their last reader. Made as readers pull them, a chain of shared
    // nodes (heal spots, local adjustments) would hold one buffer per node at once.
    void makeSharedNodes() {
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
            if (Planned* p = shared(*it); p && !p->deferred && !p->rendered && !p->area.isEmpty() &&
                                          !p->area.isInfinite() && !(*it)->view(p->area))
                makeShared(**it, *p);
    }

    // Shared: every reader of a shared node holds its pixels until it is done with them.
    using Leases = std::vector<std::shared_ptr<PixelPool::Lease>>;

    bool servedWhole(const Node& node) const { return node.readsWholeInputs() && !(m_rootDirect && &node == m_root); }

    // Counts every node's readers and merges what they read, root first, each node once all its
    // readers are done: nodes whose pixels are in memory or served whole read nothing below.
    void walk(const Rect& rect) {
        std::vector<const Node*> stack{m_root};
        m_plan[m_root];
        while (!stack.empty()) {
            const Node* node = stack.back();
            stack.pop_back();
            if (servedWhole(*node)) continue;
            for (const Image& input : node->inputs())
                if (const Node* below = input.node()) {
                    auto [it, fresh] = m_plan.try_emplace(below);
                    ++it->second.pending;
                    if (fresh) stack.push_back(below);
                }
        }
        Planned& root = m_plan[m_root];
        root.readers = 1;
        root.area = rect;
        std::vector<const Node*> ready{m_root};
        while (!ready.empty()) {
            const Node* node = ready.back();
            ready.pop_back();
            m_order.push_back(node);
            if (servedWhole(*node)) continue;
            const Planned& planned = m_plan[node];
            const Rect area = planned.area.intersected(node->extent().integral());
            const bool reads = planned.readers > 0 && !area.isEmpty() && !node->view(area);
            for (std::size_t i = 0; i < node->inputs().size(); ++i) {
                const Node* below = node->inputs()[i].node();
                if (!below) continue;
                Planned& p = m_plan[below];
                const Rect roi = reads ? node->regionOfInterest(int(i), area).integral() : Rect{};
                // A reader that reads the pixels in place, or as one colour, renders nothing below.
                if (!roi.isEmpty() && !roi.isInfinite() && !readAsValue(*node, i, roi) && !readAsGrey(*node, i, roi) &&
                    !below->view(roi)) {
                    p.area = p.readers > 0 ? p.area.united(roi) : roi;
                    ++p.readers;
                }
                if (--p.pending == 0) ready.push_back(below);
            }
        }
    }

    Planned* shared(const Node* node) {
        const auto it = m_plan.find(node);
        return it != m_plan.end() && it->second.readers > 1 ? &it->second : nullptr;
    }

    // A shared node's pixels over `roi`, rendered over all its readers' area on first use. Each
    // reader holds them in `keep`: a reader may still be reading them while another one, rendered
    // deeper down for one of its other inputs, is the last, so the pixels go back to the pool only
    // when every reader is done.
    std::optional<PixelView> sharedPixels(const Node& node, const Rect& roi, Leases& keep) {
        Planned* p = shared(&node);
        if (!p || !p->area.contains(roi) || (p->rendered && p->unread == 0)) return std::nullopt;
        if (!p->rendered) makeShared(node, *p);
        if (p->inPlace) {
            --p->unread;
            return p->inPlace->sub(roi).view();
        }
        keep.push_back(p->pixels);
        const PixelView pixels = p->pixels->span().sub(roi).view();
        if (--p->unread == 0) p->pixels.reset();
        return pixels;
    }

    // An inset whose inner image reads its outer one too (a step confined to a box over the image
    // it changes) would have the outer one made into a buffer of its own, then copied around the
    // box into the inset's output: a frame's copy for a small box. Where every other reader of the
    // outer image lies under the inner one, the outer one is made straight into the output when
    // the inset renders (the inner one apart, then put over it), not ahead with the shared nodes.
    void deferOutersOfInsets() {
        for (const Node* node : m_order) {
            const auto* inset = dynamic_cast<const InsetNode*>(node);
            if (!inset || shared(inset) || m_plan[inset].readers != 1) continue;
            const Node* outer = inset->inputs()[0].node();
            Planned* p = shared(outer);
            if (!p || p->deferred) continue;
            const auto under = nodesUnder(inset->inputs()[1]);
            if (!under || !under->count(outer)) continue;
            const bool othersUnder = std::all_of(m_order.begin(), m_order.end(), [&](const Node* reader) {
                if (reader == inset || under->count(reader)) return true;
                return std::none_of(reader->inputs().begin(), reader->inputs().end(),
                                    [&](const Image& input) { return input.node() == outer; });
            });
            p->deferred = othersUnder;
        }
    }

    // Every node an image renders from, itself included; none for a large graph.
    static std::optional<std::unordered_set<const Node*>> nodesUnder(const Image& image) {
        std::unordered_set<const Node*> seen;
        std::vector<const Node*> pending{image.node()};
        while (!pending.empty()) {
            const Node* node = pending.back();
            pending.pop_back();
            if (!node || !seen.insert(node).second) continue;
            if (seen.size() > 256) return std::nullopt;
            for (const Image& input : node->inputs()) pending.push_back(input.node());
        }
        return seen;
    }

    // The inset's outer image made straight into dst, the inner one apart and put over it, when
    // its outer image was left for it and fits in its output. False when it renders as usual.
    bool insetOverOuterInPlace(const InsetNode& inset, const Rect& area, const std::vector<Rect>& parts,
                               PixelSpan dst) {
        const Node* outer = inset.inputs()[0].node();
        Planned* p = outer ? shared(outer) : nullptr;
        if (!p || !p->deferred || p->rendered || p->area.isEmpty() || !area.contains(p->area)) return false;
        const Rect inner = area.intersected(inset.rect());
        double around = 0;
        for (const Rect& part : parts) around += part.width * part.height;
        // Worth it while the inner image's copy is the smaller one.
        if (inner.isEmpty() || inner.width * inner.height >= around) return false;
        p->inPlace = dst.sub(p->area);
        renderNode(*outer, *p->inPlace);
        p->rendered = true;
        p->unread = p->readers - 1;  // the inset's own read is done
        const PixelPool::Lease pixels = m_resources.pool().acquire(inner);
        renderImage(inset.inputs()[1], pixels.span());
        dst.sub(inner).copyFrom(pixels.view());
        return true;
    }

    // A shared node's pixels over all its readers' area, each of them still to read them.
    void makeShared(const Node& node, Planned& p) {
        p.pixels = std::make_shared<PixelPool::Lease>(m_resources.pool().acquire(p.area));
        renderNode(node, p.pixels->span());
        p.rendered = true;
        p.unread = p.readers;
    }

    // Whether parts cover less than half of their bounds.
    static bool thinAround(const std::vector<Rect>& parts, const Rect& bounds) {
        double covered = 0;
        for (const Rect& part : parts) covered += part.width * part.height;
        return 2 * covered < bounds.width * bounds.height;
    }

    // Whether the image is only stored pixels put together (views, sources made row by row, and
    // insets and crops of them): each of its pixels costs one copy or conversion wherever it is
    // read, so its parts can be made straight where they go instead of into a buffer first, and
    // nothing under an inset's rectangle is made only to be covered.
    static bool assembledFromViews(const Image& image, int depth = 0) {
        const Node* node = image.node();
        if (!node || depth > 16) return false;
        if (dynamic_cast<const RowSourceNode*>(node)) return true;
        if (const Rect e = node->extent(); !e.isInfinite() && node->view(e.integral())) return true;
        if (!dynamic_cast<const InsetNode*>(node) && !dynamic_cast<const CropNode*>(node)) return false;
        return std::all_of(node->inputs().begin(), node->inputs().end(),
                           [&](const Image& input) { return assembledFromViews(input, depth + 1); });
    }

    // Whether the image, or a node under it, has more than one reader: its pixels are planned for
    // one read of the whole region. A large graph counts as having one.
    bool readsShared(const Image& image) {
        std::vector<const Node*> pending{image.node()};
        std::unordered_set<const Node*> seen;
        for (int budget = 256; !pending.empty(); --budget) {
            const Node* node = pending.back();
            pending.pop_back();
            if (!node || !seen.insert(node).second) continue;
            if (budget <= 0 || shared(node)) return true;
            for (const Image& input : node->inputs()) pending.push_back(input.node());
        }
        return false;
    }

    // The image under the crops that cover `area` and the clamps read inside their inputs there,
    // when nothing else reads them: its pixels over the area are theirs. None when there are none.
    const Image* passedThrough(const Image& image, const Rect& area) {
        const Image* under = &image;
        for (int depth = 0; under->node() && depth < 16; ++depth) {
            const Node* node = under->node();
            const bool crop = dynamic_cast<const CropNode*>(node) && node->extent().integral().contains(area);
            const bool clamp =
                dynamic_cast<const ClampNode*>(node) && node->inputs()[0].extent().integral().contains(area);
            if ((!crop && !clamp) || shared(node)) break;
            under = &node->inputs()[0];
        }
        return under == &image ? nullptr : under;
    }

    std::optional<PixelView> sharedUnder(const Image& image, const Rect& area, Leases& keep) {
        const Image* below = passedThrough(image, area);
        return below && below->node() ? sharedPixels(*below->node(), area, keep) : std::nullopt;
    }

    // Input pixels over `roi`: read in place when the node holds them (or a shared node under its
    // crops and clamps does), else rendered into `keep`.
    PixelView inputOver(const Image& image, const Rect& roi, Leases& keep) {
        if (roi.isInfinite())
            fatal("A node asked for an infinite region of " + (image.node() ? image.node()->name() : "an empty image"));
        if (image.node()) {
            if (auto v = image.node()->view(roi)) return *v;
            if (auto v = sharedPixels(*image.node(), roi, keep)) return *v;
            if (auto v = sharedUnder(image, roi, keep)) return *v;
        }
        const auto& lease = keep.emplace_back(std::make_shared<PixelPool::Lease>(m_resources.pool().acquire(roi)));
        renderImage(image, lease->span());
        return lease->view();
    }

    // The image straight into dst (a crop's input, a colour chain's first input).
    void renderImage(const Image& image, PixelSpan dst) {
        if (dst.rect.isEmpty()) return;
        if (!image.node()) return dst.fill({0, 0, 0, 0});
        if (auto v = image.node()->view(dst.rect)) {
            ++nodeRenders();  // the copy stands for rendering the node
            return dst.copyFrom(*v);
        }
        Leases keep;
        if (auto v = sharedPixels(*image.node(), dst.rect, keep)) return dst.copyFrom(*v);
        renderNode(*image.node(), dst);
    }

    // renderImage's pixels, rounded. Rounding a value twice leaves it as rounding it once, so a
    // part rounded where it is made and by a pass after gives the same bits.
    void renderImageRounded(const Image& image, PixelSpan dst) {
        if (dst.rect.isEmpty()) return;
        if (!roundsOver(dst.rect)) return renderImage(image, dst);
        if (!image.node()) return dst.fill({0, 0, 0, 0});
        if (auto v = image.node()->view(dst.rect)) {
            ++nodeRenders();
            return copyRoundedToHalfPrecision(dst, *v);
        }
        Leases keep;
        if (auto v = sharedPixels(*image.node(), dst.rect, keep)) return copyRoundedToHalfPrecision(dst, *v);
        renderNodeRounded(*image.node(), dst);
    }

    // renderNode's pixels, rounded: where the node writes its output itself (crops, clamps and
    // insets hand dst on to their inputs), rounded as they are written; else rendered, then rounded.
    void renderNodeRounded(const Node& node, PixelSpan dst) {
        if (!roundsOver(dst.rect)) return renderNode(node, dst);
        const Rect area = dst.rect.intersected(node.extent().integral());
        if (area.isEmpty()) return renderNode(node, dst);  // clear
        if (servedWhole(node)) {
            renderNode(node, dst);
            return roundAfter(dst.sub(area));  // clear round the area: zeros stay zeros
        }
        dst.clearOutside(area);
        if (const auto* color = dynamic_cast<const ColorKernelNode*>(&node))
            return renderColorChain(*color, area, dst, true);
        if (dynamic_cast<const CropNode*>(&node)) return renderImageRounded(node.inputs()[0], dst.sub(area));
        if (dynamic_cast<const ClampNode*>(&node) && node.inputs()[0].extent().integral().contains(area))
            return renderImageRounded(node.inputs()[0], dst.sub(area));
        if (const auto* rows = dynamic_cast<const RowSourceNode*>(&node)) {
            const int x0 = int(area.x), width = int(area.width);
            parallelRows(int(area.y), int(area.maxY()), width, [&](int y) {
                float4* row = dst.row(y) + x0;
                rows->readRow(x0, y, width, row);
                roundToHalfPrecision(reinterpret_cast<const float*>(row), reinterpret_cast<float*>(row), width * 4);
            });
            ++nodeRenders();
            return;
        }
        if (const auto* inset = dynamic_cast<const InsetNode*>(&node)) return renderInsetRounded(*inset, area, dst);
        renderDirect(node, dst);
        roundAfter(dst.sub(area));
    }

    // Whether pixels over `rect` are to be rounded.
    bool roundsOver(const Rect& rect) const {
        return !m_roundWithin || std::any_of(m_roundWithin->begin(), m_roundWithin->end(), [&](const Rect& part) {
            return !part.integral().intersected(rect).isEmpty();
        });
    }

    // A pass over pixels already written: inside the rectangles alone when there are any.
    void roundAfter(PixelSpan span) const {
        if (!m_roundWithin) return roundToHalfPrecision(span);
        for (const Rect& rect : *m_roundWithin)
            if (const Rect part = rect.integral().intersected(span.rect); !part.isEmpty())
                roundToHalfPrecision(span.sub(part));
    }

    // An inset rendered as renderDirect renders it, rounded: the inner image and the parts of the
    // outer one that go straight into dst are rounded where they are made, the rest after.
    void renderInsetRounded(const InsetNode& inset, const Rect& area, PixelSpan dst) {
        const auto parts = inset.around(area);
        const Image& outer = inset.inputs()[0];
        const Rect bounds = inset.regionOfInterest(0, area);
        if (parts.size() == 1) {
            renderImageRounded(outer, dst.sub(parts[0]));
        } else if (auto colour = uniformOver(outer, bounds)) {
            float4 rounded = *colour;
            roundToHalfPrecision(&rounded.r, &rounded.r, 4);
            for (const Rect& part : parts) dst.sub(part).fill(roundsOver(part) ? rounded : *colour);
        } else if (!parts.empty() && (thinAround(parts, bounds) || assembledFromViews(outer)) && !readsShared(outer)) {
            for (const Rect& part : parts) renderImageRounded(outer, dst.sub(part));
        } else if (!parts.empty() && !readsShared(outer)) {
            renderImage(outer, dst.sub(bounds));
            for (const Rect& part : parts) roundAfter(dst.sub(part));
        } else if (!parts.empty() && insetOverOuterInPlace(inset, area, parts, dst)) {
            return roundAfter(dst.sub(area));
        } else if (!parts.empty()) {
            Leases keep;
            const PixelView pixels = inputOver(outer, bounds, keep);
            for (const Rect& part : parts)
                roundsOver(part) ? copyRoundedToHalfPrecision(dst.sub(part), pixels) : dst.sub(part).copyFrom(pixels);
        }
        renderImageRounded(inset.inputs()[1], dst.sub(area.intersected(inset.rect())));
    }

    // The node under the crops of an image that cover `area` and have no other reader (they pass
    // every pixel of it through); none when such a crop cuts into the area or is shared.
    const Node* underCoveringCrops(const Image& image, const Rect& area) {
        const Node* node = image.node();
        while (const auto* crop = dynamic_cast<const CropNode*>(node)) {
            if (shared(crop) || !crop->extent().integral().contains(area)) return nullptr;
            node = crop->inputs()[0].node();
        }
        return node;
    }

    // A colour kernel node and the colour kernels below it along their first inputs (through crops
    // that cover the area), as long as each covers the whole area (so nothing between stages reads
    // clear) and has no other reader, innermost first.
    std::vector<const ColorKernelNode*> colorChain(const ColorKernelNode& top, const Rect& area) {
        std::vector<const ColorKernelNode*> stages{&top};
        for (;;) {
            const ColorKernelNode* s = stages.back();
            if (s->kernel().imageCount() == 0) break;
            const auto* inner = dynamic_cast<const ColorKernelNode*>(underCoveringCrops(s->inputs()[0], area));
            if (!inner || shared(inner) || !inner->extent().integral().contains(area)) break;
            stages.push_back(inner);
        }
        std::reverse(stages.begin(), stages.end());
        return stages;
    }

    // A scale of another image that only this chain reads over `area` (a lowered mask or blur
    // scaled back up, through crops that cover the area): the chain resamples it span by span
    // instead of reading it from a buffer as large as the area.
    const AffineNode* resampledInput(const Image& image, const Rect& area) {
        const auto* affine = dynamic_cast<const AffineNode*>(underCoveringCrops(image, area));
        if (!affine || !affine->scalesOnly() || shared(affine) || servedWhole(*affine) ||
            !affine->extent().integral().contains(area))
            return nullptr;
        return affine;
    }

    // Whether a shared node's pixels over `roi` are, or will be, in memory for this reader.
    bool sharedReady(const Node& node, const Rect& roi) {
        const Planned* p = shared(&node);
        return p && p->area.contains(roi) && !(p->rendered && p->unread == 0);
    }

    // The pixels that make up `image` over `clip`, topmost first, each over the part of the clip
    // it may show in: a view or a shared node's pixels read in place, an inset's inner image over
    // its rectangle above its outer one around it, anything else rendered over where it shows
    // (part by part round a thin ring). Returns how many of the layers are read in place; none
    // when there would be too many layers or a shared part's pixels are gone. Without `keep`, only
    // looks.
    std::optional<int> stackedLayers(const Image& image, const Rect& clip, std::vector<PixelView>& layers,
                                     Leases* keep) {
        if (clip.isEmpty()) return 0;
        const Node* node = image.node();
        if (!node || layers.size() >= std::size_t(ScaledRows::kMaxLayers)) return std::nullopt;
        const auto add = [&](const PixelView& pixels) {
            layers.push_back(pixels);
            return 1;
        };
        if (auto pixels = node->view(clip)) return add(*pixels);
        if (sharedReady(*node, clip)) {
            if (!keep) return add({});
            const auto pixels = sharedPixels(*node, clip, *keep);
            return pixels ? std::optional<int>(add(*pixels)) : std::nullopt;
        }
        const auto* inset = dynamic_cast<const InsetNode*>(node);
        if (!inset || shared(inset) || !inset->extent().integral().contains(clip)) {
            layers.push_back(keep ? inputOver(image, clip, *keep) : PixelView{});
            return 0;
        }
        const auto inner = stackedLayers(inset->inputs()[1], clip.intersected(inset->rect().integral()), layers, keep);
        if (!inner) return std::nullopt;
        const auto parts = inset->around(clip);
        const Rect bounds = inset->regionOfInterest(0, clip).integral();
        int inPlace = *inner;
        const bool apart =
            thinAround(parts, bounds) && !readsShared(inset->inputs()[0]);  // as a render of the inset reads it
        for (const Rect& part : apart ? parts : std::vector<Rect>{bounds}) {
            const auto outer = stackedLayers(inset->inputs()[0], part.integral(), layers, keep);
            if (!outer) return std::nullopt;
            inPlace += *outer;
        }
        return inPlace;
    }

    // A scale of stacked images in memory (checkpoints over the photo) over an area whose reads
    // cross an edge between them: each tap reads the image that shows there, instead of all of
    // them being put together into a frame over everything the scale reads first.
    std::optional<ScaledRows> scaledStack(const AffineNode& affine, const Rect& area, Leases& keep) {
        if (!affine.scalesOnly()) return std::nullopt;
        const Rect roi = affine.regionOfInterest(0, area).integral();
        const Image* under = passedThrough(affine.inputs()[0], roi);  // a clamp of them read inside, say
        const Image& stack = under ? *under : affine.inputs()[0];
        const Node* node = stack.node();
        // One image alone is read in place as ever; a stack is looked over before any of its
        // shared pixels are taken.
        if (!dynamic_cast<const InsetNode*>(node) || shared(node) || node->view(roi)) return std::nullopt;
        std::vector<PixelView> layers;
        const auto inPlace = stackedLayers(stack, roi, layers, nullptr);
        if (!inPlace || *inPlace == 0 || layers.size() < 2) return std::nullopt;
        layers.clear();
        if (!stackedLayers(stack, roi, layers, &keep)) return std::nullopt;
        return ScaledRows(roi, layers, affine.inverse(), int(area.x), int(area.width));
    }

    const ScaledRows* resampler(const AffineNode& affine, const Rect& area, Leases& keep,
                                std::vector<std::unique_ptr<ScaledRows>>& made) {
        if (auto rows = scaledStack(affine, area, keep)) {
            ++nodeRenders();
            return made.emplace_back(std::make_unique<ScaledRows>(std::move(*rows))).get();
        }
        const PixelView source = inputOver(affine.inputs()[0], affine.regionOfInterest(0, area).integral(), keep);
        ++nodeRenders();
        return made.emplace_back(std::make_unique<ScaledRows>(source, affine.inverse(), int(area.x), int(area.width)))
            .get();
    }

    // What a chain's spans read besides its stages' kernels, kept until the chain has run.
    struct ChainParts {
        Leases keep;
        std::vector<std::unique_ptr<ScaledRows>> resamplers;
        std::vector<std::unique_ptr<NestedChain>> nested;
        std::vector<std::shared_ptr<const RowSourceNode>> greys;
    };

    // The rows of an inset of grey pixels in one colour, kept until the chain has run.
    static const RowSourceNode* insetRows(const InsetGrey& inset, ChainParts& parts) {
        return parts.greys
            .emplace_back(std::make_shared<InsetGreyRows>(*inset.grey, inset.rect, inset.outside, inset.extent))
            .get();
    }

    // An inset over one colour round `area`'s part of its rectangle (through crops that cover the
    // area), whose inner image there is a scale that only it reads (an unheld mask scaled up inside
    // black): the chain resamples the scale span by span inside the rectangle and takes the colour
    // round it, instead of reading a frame of the inset rendered first.
    std::optional<StageImage> scaledInInset(const Image& image, const Rect& area, ChainParts& parts) {
        const auto* inset = dynamic_cast<const InsetNode*>(underCoveringCrops(image, area));
        if (!inset || shared(inset) || inset->view(area) || !inset->extent().integral().contains(area) ||
            !(inset->rect() == inset->rect().integral()))
            return std::nullopt;
        const Rect inner = area.intersected(inset->rect());
        if (inner.isEmpty()) return std::nullopt;
        const AffineNode* affine = resampledInput(inset->inputs()[1], inner);
        if (!affine) return std::nullopt;
        float4 outside{0, 0, 0, 0};
        if (!(inner == area)) {
            const auto colour = uniformOver(inset->inputs()[0], inset->regionOfInterest(0, area));
            if (!colour) return std::nullopt;
            outside = *colour;
        }
        // Over the area's columns, so that each span's blends are kept in a slot of their own.
        const PixelView source =
            inputOver(affine->inputs()[0], affine->regionOfInterest(0, inner).integral(), parts.keep);
        ++nodeRenders();
        const ScaledRows* rows =
            parts.resamplers
                .emplace_back(std::make_unique<ScaledRows>(source, affine->inverse(), int(area.x), int(area.width)))
                .get();
        return StageImage{{}, std::nullopt, rows, nullptr, nullptr, ScaledWithin{inner, outside}};
    }

    // A node that may make grey values (a blur of a mask) that one stage alone reads over all of
    // the area (through crops that cover it): rendered from its inputs as grey values, which the
    // stage reads span by span, or else into pixels from the same inputs. None when it is no such
    // node.
    std::optional<StageImage> greyOrPixels(const Image& image, const Rect& area, ChainParts& parts) {
        const Node* node = underCoveringCrops(image, area);
        if (!node || !node->mayRenderGrey() || shared(node) || servedWhole(*node) ||
            !node->extent().integral().contains(area) || node->view(area))
            return std::nullopt;
        NodeInputs in;
        in.reserve(node->inputs().size());
        for (std::size_t i = 0; i < node->inputs().size(); ++i)
            in.push_back(inputOver(node->inputs()[i], node->regionOfInterest(int(i), area).integral(), parts.keep));
        ++nodeRenders();
        if (auto grey = node->renderGrey(area, in))
            return StageImage{{}, std::nullopt, nullptr, nullptr, parts.greys.emplace_back(std::move(grey)).get()};
        const auto& lease =
            parts.keep.emplace_back(std::make_shared<PixelPool::Lease>(m_resources.pool().acquire(area)));
        node->render(area, in, lease->span());
        return StageImage{lease->view(), std::nullopt};
    }

    // A colour chain that one stage alone reads over all of the area (through crops that cover
    // it): it runs inside that stage, span by span, instead of into a buffer as large as the area.
    const ColorKernelNode* nestedInput(const Image& image, const Rect& area) {
        const auto* colour = dynamic_cast<const ColorKernelNode*>(underCoveringCrops(image, area));
        if (!colour || shared(colour) || !colour->extent().integral().contains(area) || colour->view(area))
            return nullptr;
        return colour;
    }

    // The stages of `chain` and every image they read after their first.
    std::vector<ColorStage> stagesOf(const std::vector<const ColorKernelNode*>& chain, const Rect& area,
                                     ChainParts& parts) {
        std::vector<ColorStage> stages;
        stages.reserve(chain.size());
        for (const ColorKernelNode* node : chain) {
            ColorStage& stage = stages.emplace_back(ColorStage{&node->kernel(), node->values().data(), {}});
            const auto& images = node->inputs();
            for (std::size_t k = 1; k < images.size(); ++k) {
                if (auto colour = uniformOver(images[k], area)) stage.others.push_back({{}, colour});
                else if (const GreySourceNode* grey = greyUnder(images[k], area))
                    stage.others.push_back({{}, std::nullopt, nullptr, nullptr, grey});
                else if (const auto inset = insetGreyUnder(images[k], area))
                    stage.others.push_back({{}, std::nullopt, nullptr, nullptr, insetRows(*inset, parts)});
                else if (const AffineNode* affine = resampledInput(images[k], area))
                    stage.others.push_back({{}, std::nullopt, resampler(*affine, area, parts.keep, parts.resamplers)});
                else if (auto within = scaledInInset(images[k], area, parts)) stage.others.push_back(*within);
                else if (const ColorKernelNode* inner = nestedInput(images[k], area))
                    stage.others.push_back({{}, std::nullopt, nullptr, nestedChain(*inner, area, parts)});
                else if (auto made = greyOrPixels(images[k], area, parts)) stage.others.push_back(*made);
                else stage.others.push_back({inputOver(images[k], area, parts.keep), std::nullopt});
            }
        }
        nodeRenders() += chain.size();
        return stages;
    }

    // A chain's first input read without rendering it into memory of its own, when it can be.
    bool readFirstInPlace(const Image& image, const Rect& area, ChainParts& parts, ColorChainInput& first) {
        const auto* rows = dynamic_cast<const RowSourceNode*>(image.node());
        if (auto colour = uniformOver(image, area)) {
            first.colour = colour;
        } else if (const GreySourceNode* grey = greyUnder(image, area)) {
            first.rows = grey;  // as the walk left it: read in place, never made into a frame
        } else if (const auto inset = insetGreyUnder(image, area)) {
            first.rows = insetRows(*inset, parts);
        } else if (const AffineNode* affine = resampledInput(image, area)) {
            first.scaled = resampler(*affine, area, parts.keep, parts.resamplers);
        } else if (auto v = image.node() ? image.node()->view(area) : std::nullopt) {
            first.pixels = *v;
        } else if (auto shared = image.node() ? sharedPixels(*image.node(), area, parts.keep) : std::nullopt) {
            first.pixels = *shared;  // read where its readers share it, not copied first
        } else if (auto under = sharedUnder(image, area, parts.keep)) {
            first.pixels = *under;
        } else if (rows && rows->extent().contains(area)) {
            first.rows = rows;  // made span by span, not as a whole frame first
        } else {
            return false;
        }
        return true;
    }

    // Whether a colour chain topped by `top` can run on its own over `area`: nothing else reads
    // it, it is not made whole, it covers the area and holds no pixels of its own there.
    bool runsAlone(const ColorKernelNode* top, const Rect& area) {
        return top && !shared(top) && !servedWhole(*top) && top->extent().integral().contains(area) && !top->view(area);
    }

    // The chain's first input over `area`: read in place where it can be, else rendered over it.
    ColorChainInput firstInputOver(const std::vector<const ColorKernelNode*>& chain, const Rect& area,
                                   ChainParts& parts) {
        ColorChainInput first;
        if (chain.front()->kernel().imageCount() > 0) {
            const Image& image = chain.front()->inputs()[0];
            if (!readFirstInPlace(image, area, parts, first)) first.pixels = inputOver(image, area, parts.keep);
        }
        return first;
    }

    const NestedChain* nestedChain(const ColorKernelNode& top, const Rect& area, ChainParts& parts) {
        const auto chain = colorChain(top, area);
        auto nested = std::make_unique<NestedChain>();
        if (chain.front()->kernel().imageCount() > 0) {
            const Image& image = chain.front()->inputs()[0];
            if (!readFirstInPlace(image, area, parts, nested->first)) {
                if (auto made = greyOrPixels(image, area, parts)) {
                    nested->first.pixels = made->pixels;
                    nested->first.rows = made->rows;
                } else {
                    nested->first.pixels = inputOver(image, area, parts.keep);
                }
            }
        }
        nested->stages = stagesOf(chain, area, parts);
        return parts.nested.emplace_back(std::move(nested)).get();
    }

    // One pass over the area: per span of pixels, every stage in turn while the span sits in L1;
    // each span's values rounded through half floats as it is written when `rounded`.
    void renderColorChain(const ColorKernelNode& top, const Rect& area, PixelSpan dst, bool rounded = false) {
        const auto chain = colorChain(top, area);
        ChainParts parts;
        ColorChainInput first;
        if (chain.front()->kernel().imageCount() > 0) {
            const Image& image = chain.front()->inputs()[0];
            if (!readFirstInPlace(image, area, parts, first)) {
                renderImage(image, dst.sub(area));
                first.pixels = dst.sub(area).view();
            }
        }
        const std::vector<ColorStage> stages = stagesOf(chain, area, parts);
        if (rounded) return renderColorStages(stages, first, area, HalfRoundedSink(dst.sub(area)));
        renderColorStages(stages, first, area, dst);
    }

    // A scale down of a colour chain that nothing else reads (through crops that cover what it
    // reads, inside an inset over one colour): the chain is made band by band where the scale
    // reads it, each band resampled while it is in cache, instead of into a frame of everything
    // the scale reads first. Every band reads the rows a tile of the scale would: the same bits.
    // False, with nothing rendered, for any other scale.
    bool scaledChainInBands(const AffineNode& affine, const Rect& area, PixelSpan dst) {
        const Affine& m = affine.inverse();
        if (!affine.scalesOnly() || !(std::fabs(m.a) >= 1 && std::fabs(m.d) >= 1)) return false;
        const Rect reads = affine.regionOfInterest(0, area).integral();
        if (reads.isEmpty() || reads.isInfinite() || reads.pixelCount() < kBandedChainPixels) return false;
        const Node* under = underCoveringCrops(affine.inputs()[0], reads);
        if (!under || under->view(reads)) return false;
        Rect chainArea = reads;
        float4 outside{0, 0, 0, 0};
        const auto* inset = dynamic_cast<const InsetNode*>(under);
        if (inset) {
            if (shared(inset) || !(inset->rect() == inset->rect().integral()) ||
                !inset->extent().integral().contains(reads))
                return false;
            const auto colour = uniformOver(inset->inputs()[0], reads);
            if (!colour) return false;
            outside = *colour;
            chainArea = reads.intersected(inset->rect());
            if (chainArea.isEmpty()) return false;
        }
        const auto* top =
            dynamic_cast<const ColorKernelNode*>(inset ? underCoveringCrops(inset->inputs()[1], chainArea) : under);
        if (!runsAlone(top, chainArea)) return false;
        const auto chain = colorChain(*top, chainArea);
        ChainParts parts;
        const ColorChainInput first = firstInputOver(chain, chainArea, parts);
        const std::vector<ColorStage> stages = stagesOf(chain, chainArea, parts);
        const int x0 = int(area.x), width = int(area.width);
        parallelBands(int(area.y), int(area.maxY()), width, [&](int y0, int y1) {
            const Rect rows{area.x, double(y0), area.width, double(y1 - y0)};
            PixelBuffer band(affine.regionOfInterest(0, rows).integral());
            const PixelSpan span = band.span();
            const Rect made = band.rect().intersected(chainArea);
            fillAround(span, made, outside);
            if (!made.isEmpty()) renderColorStagesHere(stages, first, made, span);
            ScaledRows(band.view(), m, x0, width).rows(y0, y1, dst);
        });
        ++nodeRenders();
        return true;
    }

    // A node that reads whole inputs renders its whole extent once per resources; tiles copy from it.
    void renderWhole(const Node& node, const Rect& area, PixelSpan dst) {
        const PixelBuffer* whole = m_resources.wholeResult(node.serial());
        if (!whole && &node == m_root && area == node.extent().integral()) {
            // All of it asked for at once (an analysis picture scaled down): made where it goes,
            // not into a frame of its own and copied, and nothing kept that no tile will read.
            GraphRender(m_resources, node, area, true).renderRoot(dst.sub(area));
            return;
        }
        if (!whole) {
            PixelBuffer pixels(node.extent().integral());
            GraphRender(m_resources, node, pixels.rect(), true).renderRoot(pixels.span());
            whole = &m_resources.keepWholeResult(node.serial(), std::move(pixels));
        }
        dst.sub(area).copyFrom(whole->view());
    }

    void renderNode(const Node& node, PixelSpan dst) {
        if (servedWhole(node)) {
            const Rect area = dst.rect.intersected(node.extent().integral());
            dst.clearOutside(area);
            if (!area.isEmpty()) renderWhole(node, area, dst);
            return;
        }
        renderDirect(node, dst);
    }

    void renderDirect(const Node& node, PixelSpan dst) {
        const Rect area = dst.rect.intersected(node.extent().integral());
        dst.clearOutside(area);
        if (area.isEmpty()) return;
        if (const auto* color = dynamic_cast<const ColorKernelNode*>(&node)) return renderColorChain(*color, area, dst);
        // Inside its rectangle a crop is its input, and so is a clamp inside its input's extent:
        // render that straight into dst, not into a copy.
        if (dynamic_cast<const CropNode*>(&node)) return renderImage(node.inputs()[0], dst.sub(area));
        if (dynamic_cast<const ClampNode*>(&node) && node.inputs()[0].extent().integral().contains(area))
            return renderImage(node.inputs()[0], dst.sub(area));
        // Likewise an inset: the outer image straight into dst around the rectangle, the inner one
        // inside it; neither is rendered where the other one shows.
        if (const auto* inset = dynamic_cast<const InsetNode*>(&node)) {
            const auto parts = inset->around(area);
            if (parts.size() == 1) {
                renderImage(node.inputs()[0], dst.sub(parts[0]));
            } else if (auto colour = uniformOver(node.inputs()[0], inset->regionOfInterest(0, area))) {
                for (const Rect& part : parts) dst.sub(part).fill(*colour);  // filled, not rendered into a copy
            } else if (!parts.empty() &&
                       (thinAround(parts, inset->regionOfInterest(0, area)) || assembledFromViews(node.inputs()[0])) &&
                       !readsShared(node.inputs()[0])) {
                // A thin ring round the rectangle, or stored pixels: the outer image part by part,
                // not under the rectangle too, nor copied twice.
                for (const Rect& part : parts) renderImage(node.inputs()[0], dst.sub(part));
            } else if (!parts.empty() && !readsShared(node.inputs()[0])) {
                // The outer image over the parts' bounds straight into dst, the inner one then over
                // it: what a buffer would have held, without the buffer or the copy out of it (in
                // a stack of insets, one copy of the whole area per layer).
                renderImage(node.inputs()[0], dst.sub(inset->regionOfInterest(0, area)));
            } else if (!parts.empty() && insetOverOuterInPlace(*inset, area, parts, dst)) {
                return;
            } else if (!parts.empty()) {
                // One read of the outer image over the parts' bounds (a shared node under it counts
                // each reader once), its parts copied.
                Leases keep;
                const PixelView outer = inputOver(node.inputs()[0], inset->regionOfInterest(0, area), keep);
                for (const Rect& part : parts) dst.sub(part).copyFrom(outer);
            }
            return renderImage(node.inputs()[1], dst.sub(area.intersected(inset->rect())));
        }
        Leases keep;
        if (const auto* affine = dynamic_cast<const AffineNode*>(&node)) {
            if (const auto rows = scaledStack(*affine, area, keep)) {
                const int x0 = int(area.x), width = int(area.width);
                parallelRows(int(area.y), int(area.maxY()), width,
                             [&](int y) { rows->row(y, x0, width, dst.row(y) + x0); });
                ++nodeRenders();
                return;
            }
            if (scaledChainInBands(*affine, area, dst)) return;
        }
        NodeInputs in;
        in.reserve(node.inputs().size());
        for (std::size_t i = 0; i < node.inputs().size(); ++i)
            in.push_back(inputOver(node.inputs()[i], node.regionOfInterest(int(i), area).integral(), keep));
        node.render(area, in, dst);
        ++nodeRenders();
    }

    RenderResources& m_resources;
    const Node* m_root;
    bool m_rootDirect;
    std::unordered_map<const Node*, Planned> m_plan;
    std::vector<const Node*> m_order;                  // the walk's: every node after all its readers
    const std::vector<Rect>* m_roundWithin = nullptr;  // a rounded render's rectangles, when not all
};

// The root of a render of several images at once: it reads each over its own rectangle and is
// never rendered itself.
class TogetherNode final : public Node {
public:
    TogetherNode(std::vector<Image> images, std::vector<Rect> rects)
        : Node(std::move(images)), m_rects(std::move(rects)) {}
    std::string name() const override { return "together"; }
    Rect extent() const override {
        Rect all;
        for (const Rect& r : m_rects) all = all.isEmpty() ? r : r.isEmpty() ? all : all.united(r);
        return all;
    }
    Rect regionOfInterest(int input, const Rect&) const override { return m_rects[std::size_t(input)]; }
    void render(const Rect&, const NodeInputs&, PixelSpan) const override {}

private:
    std::vector<Rect> m_rects;
};

}  // namespace

std::vector<PixelBuffer> renderTogether(const std::vector<std::pair<Image, Rect>>& parts) {
    std::vector<Image> images;
    std::vector<Rect> rects;
    std::vector<PixelBuffer> buffers;
    std::vector<PixelSpan> spans;
    for (const auto& [image, rect] : parts) {
        images.push_back(image);
        rects.push_back(rect.integral());
        spans.push_back(buffers.emplace_back(rects.back()).span());
    }
    const TogetherNode root(std::move(images), std::move(rects));
    if (root.extent().isEmpty()) return buffers;
    RenderResources resources;
    GraphRender(resources, root, root.extent(), true).renderInputs(spans);
    return buffers;
}

const PixelBuffer* RenderResources::wholeResult(std::uint64_t serial) const {
    const auto it = m_wholeResults.find(serial);
    return it == m_wholeResults.end() ? nullptr : &it->second;
}

const PixelBuffer& RenderResources::keepWholeResult(std::uint64_t serial, PixelBuffer pixels) {
    return m_wholeResults.insert_or_assign(serial, std::move(pixels)).first->second;
}

void renderInto(const Image& image, PixelSpan dst, RenderResources& resources) {
    if (dst.rect.isEmpty()) return;
    if (!image.node()) return dst.fill({0, 0, 0, 0});
    GraphRender(resources, *image.node(), dst.rect, false).renderRoot(dst);
}

void renderInto(const Image& image, PixelSpan dst) {
    RenderResources resources;
    renderInto(image, dst, resources);
}

void renderIntoRounded(const Image& image, PixelSpan dst, RenderResources& resources) {
    if (dst.rect.isEmpty()) return;
    if (!image.node()) return dst.fill({0, 0, 0, 0});
    GraphRender(resources, *image.node(), dst.rect, false).renderRootRounded(dst);
}

void renderIntoRounded(const Image& image, PixelSpan dst, RenderResources& resources, const std::vector<Rect>& within) {
    if (dst.rect.isEmpty()) return;
    if (!image.node()) return dst.fill({0, 0, 0, 0});
    GraphRender(resources, *image.node(), dst.rect, false).renderRootRounded(dst, &within);
}

bool renderIntoSink(const Image& image, const Rect& rect, const SpanSink& sink, RenderResources& resources) {
    const Rect area = rect.integral();
    if (area.isEmpty() || area.isInfinite() || !image.node()) return false;
    return GraphRender(resources, *image.node(), area, false).renderRootInto(sink, area);
}

PixelBuffer render(const Image& image, const Rect& rect) {
    PixelBuffer buffer(rect.integral());
    renderInto(image, buffer.span());
    return buffer;
}

std::uint64_t renderedNodeCount() { return nodeRenders().load(std::memory_order_relaxed); }

}  // namespace velmora
