#pragma once

#include "image/Kernels.h"
#include "image/Node.h"
#include "image/SpanSink.h"

namespace velmora {

class ScaledRows;
struct NestedChain;
class RowSourceNode;

// Where a scale shows inside an inset over one colour: its rectangle (whole pixels) and the colour
// round it.
struct ScaledWithin {
    Rect rect;
    float4 outside;
};

// An image a colour stage reads over the rendered area: pixels covering it, the one colour of all
// of it, which the stage reads as a value (a constant costs no frame of memory), a scale of a
// smaller image, resampled span by span (alone, or inside an inset's rectangle over one colour), a
// colour chain only this stage reads, run span by span, or a source's rows (a held mask's grey
// values), read span by span.
struct StageImage {
    PixelView pixels;
    std::optional<float4> colour;
    const ScaledRows* scaled = nullptr;   // resampled span by span instead of read from pixels
    const NestedChain* chain = nullptr;   // run span by span instead of read from pixels
    const RowSourceNode* rows = nullptr;  // a source's rows read span by span
    std::optional<ScaledWithin> within;   // the scale shows only there, the colour round it
};

// One stage of a fused colour chain: its kernel, its plain values and its images after the first
// (the first is the previous stage, or the chain's input).
struct ColorStage {
    const Kernel* kernel = nullptr;
    const float* values = nullptr;
    std::vector<StageImage> others;
};

// The first stage's first image: pixels in memory (`first` may be dst itself), a source's rows
// made span by span, or one colour. None when the first stage takes no image.
struct ColorChainInput {
    PixelView pixels;
    const RowSourceNode* rows = nullptr;
    std::optional<float4> colour;
    const ScaledRows* scaled = nullptr;
};

// A colour chain that one stage of another chain alone reads: each of its spans is computed where
// that stage reads it, not rendered into a buffer as large as the area first.
struct NestedChain {
    std::vector<ColorStage> stages;
    ColorChainInput first;
};

// Renders `area` of a chain of colour stages into dst in one pass: per span of pixels, the input
// is read once, every stage runs in turn while the span sits in L1, and the last writes dst.
void renderColorStages(const std::vector<ColorStage>& stages, const ColorChainInput& first, const Rect& area,
                       PixelSpan dst);
// The same, each span handed to `sink` instead of written: as the last stage leaves its gamma
// values when the sink takes them and that stage can skip their conversion back.
void renderColorStages(const std::vector<ColorStage>& stages, const ColorChainInput& first, const Rect& area,
                       const SpanSink& sink);

// The same on the calling thread alone, with plain stores: for a caller that runs its own bands in
// parallel, each band's pixels read again while they are in cache.
void renderColorStagesHere(const std::vector<ColorStage>& stages, const ColorChainInput& first, const Rect& area,
                           PixelSpan dst);

// A colour kernel applied over an extent. Chains of these are fused by the renderer.
class ColorKernelNode final : public Node {
public:
    ColorKernelNode(const Kernel& kernel, const Rect& extent, std::vector<Image> images, std::vector<float> values);

    std::string name() const override { return m_kernel.name(); }
    Rect extent() const override { return m_extent; }
    NodeParams params() const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;

    const Kernel& kernel() const { return m_kernel; }
    const std::vector<float>& values() const { return m_values; }

private:
    const Kernel& m_kernel;
    Rect m_extent;
    std::vector<float> m_values;
};

class GeneralKernelNode final : public Node {
public:
    GeneralKernelNode(const Kernel& kernel, const Rect& extent, double margin, std::vector<Image> images,
                      std::vector<float> values);

    std::string name() const override { return m_kernel.name(); }
    Rect extent() const override { return m_extent; }
    NodeParams params() const override;
    Rect regionOfInterest(int, const Rect& out) const override { return out.outset(m_margin); }
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;

private:
    const Kernel& m_kernel;
    Rect m_extent;
    double m_margin;
    std::vector<float> m_values;
};

// A warp over its input read clamped to the input's extent, cropped back to that extent. The clamp
// is applied when sampling (texel indices held inside the extent), so no clamped copy is made.
// What it reads for a rectangle comes from the warp itself: the source points of the rectangle's
// border pixels bound those inside, since a warp is one-to-one and continuous over its extent.
class WarpKernelNode final : public Node {
public:
    WarpKernelNode(const Kernel& kernel, const Image& input, std::vector<float> values);

    std::string name() const override { return m_kernel.name(); }
    Rect extent() const override;
    NodeParams params() const override;
    Rect regionOfInterest(int, const Rect& out) const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;

private:
    const Kernel& m_kernel;
    std::vector<float> m_values;
};

}  // namespace velmora
