// The masks of the local adjustments, made once per render before the stages that read them:
// one at a time, each into its own compact pixels (LocalMaskPixels.h), all drawing on one budget.
// The tone stage's maps (the masked exposure, highlights and shadows; contrast, whites and blacks;
// the white-balance gains) are summed while each mask is made, so that stage reads three frames
// whatever the number of adjustments; only adjustments with detail sliders keep their masks.
// Adjustments whose masks are defined alike share one.

#include "render/EditRenderer.h"
#include "render/LocalMaskPixels.h"

#include "image/Parallel.h"
#include "image/SourceNodes.h"
#include "util/Json.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace velmora {

namespace {

// The definition of an adjustment's mask, without the ids that copies of it do not share.
std::string maskDefinition(const LocalAdjustment& adjustment) {
    json::Json terms = json::Json::array();
    for (const MaskComponent& component : adjustment.components) {
        json::Json term = json::toJson(component).value_or(json::Json());
        if (term.is_object()) term.erase("id");
        terms.push_back(std::move(term));
    }
    return json::dump({{"terms", std::move(terms)}, {"invert", adjustment.invert}, {"amount", adjustment.amount}})
        .value_or("");
}

bool hasDetail(const LocalAdjustment& a) {
    for (const double value : {a.vibrance, a.saturation, a.texture, a.clarity, a.dehaze, a.sharpness, a.noise})
        if (std::fabs(value) > 0.5) return true;
    return false;
}

// A frame of `fill` over the extent, charged to the budget before it is allocated.
PixelBuffer frame(const Rect& extent, float4 fill, LocalMaskBudget& budget) {
    budget.charge(std::size_t(extent.width) * std::size_t(extent.height) * sizeof(float4));
    PixelBuffer pixels(extent);
    pixels.span().fill(fill);
    return pixels;
}

}  // namespace

EditRenderer::LocalMasks EditRenderer::localMasks(const std::vector<LocalAdjustment>& adjustments,
                                                  const PhotoAnalysis& analysis, const Image& source) const {
    LocalMasks out;
    const Rect e = source.extent().integral();
    if (adjustments.empty() || e.isEmpty() || e.isInfinite()) return out;
    LocalMaskBudget budget(m_localMaskBudget);
    std::optional<PixelBuffer> m1, m2, gains;
    std::map<std::string, std::shared_ptr<const LocalMaskPixels>> made;  // by definition
    bool anyEffect = false, hasHighlightsShadows = false;
    double lift = 0;

    for (const LocalAdjustment& adjustment : adjustments) {
        const double exposure = adjustment.exposure, highlights = adjustment.highlights, shadows = adjustment.shadows;
        const double contrast = adjustment.contrast, whites = adjustment.whites, blacks = adjustment.blacks;
        const bool toneOne = std::fabs(exposure) > 0.005 || std::fabs(highlights) > 0.5 || std::fabs(shadows) > 0.5;
        const bool toneTwo = std::fabs(contrast) > 0.5 || std::fabs(whites) > 0.5 || std::fabs(blacks) > 0.5;
        const auto balance = whiteBalanceGains(adjustment.temperature, adjustment.tint);
        const bool detail = hasDetail(adjustment);

        const std::string definition = maskDefinition(adjustment);
        auto found = made.find(definition);
        const bool fresh = found == made.end();
        if (fresh) {
            const auto mask = localMask(adjustment, analysis, source);
            if (!mask) continue;  // no input for it: the adjustment does nothing
            const Rect area = mask->extent().intersected(e).integral();
            std::shared_ptr<const LocalMaskPixels> pixels;
            if (!area.isEmpty()) {
                budget.charge(LocalMaskPixels::bytesFor(area));
                pixels = LocalMaskPixels::render(*mask, area);
            }
            found = made.emplace(definition, std::move(pixels)).first;
        }
        const std::shared_ptr<const LocalMaskPixels>& pixels = found->second;
        if (std::fabs(highlights) > 0.5 || std::fabs(shadows) > 0.5) hasHighlightsShadows = true;
        lift = std::max(lift, std::max(exposure, 0.0) + std::max(highlights / 100, 0.0));
        anyEffect = anyEffect || toneOne || toneTwo || balance.has_value();
        if (!pixels) continue;

        const Rect& area = pixels->area();
        const auto accumulate = [&](std::optional<PixelBuffer>& map, float4 fill, auto&& step) {
            if (!map) map = frame(e, fill, budget);
            const PixelSpan span = map->span();
            parallelRows(int(area.y), int(area.maxY()), int(area.width), [&](int y) {
                float values[512];
                for (int x = int(area.x); x < int(area.maxX()); x += int(std::size(values))) {
                    const int n = std::min(int(area.maxX()) - x, int(std::size(values)));
                    pixels->readRow(x, y, n, values);
                    float4* row = span.row(y) + x;
                    for (int i = 0; i < n; ++i) step(row[i], values[i]);
                }
            });
        };
        if (toneOne) {
            const float3 v{float(exposure), float(highlights / 100), float(shadows / 100)};
            accumulate(m1, {0, 0, 0, 1}, [v](float4& p, float m) {
                p = float4{p.r + m * v.r, p.g + m * v.g, p.b + m * v.b, 1};
            });
        }
        if (toneTwo) {
            const float3 v{float(contrast / 100), float(whites / 100), float(blacks / 100)};
            accumulate(m2, {0, 0, 0, 1}, [v](float4& p, float m) {
                p = float4{p.r + m * v.r, p.g + m * v.g, p.b + m * v.b, 1};
            });
        }
        if (balance) {
            const float3 g{float(balance->r), float(balance->g), float(balance->b)};
            accumulate(gains, {1, 1, 1, 1}, [g](float4& p, float m) {
                p = float4{p.r * (1 + (g.r - 1) * m), p.g * (1 + (g.g - 1) * m), p.b * (1 + (g.b - 1) * m), 1};
            });
        }
        if (detail) out.detail.emplace_back(adjustment, pixels->image());
    }
    if (anyEffect) {
        const Image black = Image::constant({0, 0, 0, 1}).cropped(e);
        const auto imageOf = [&](std::optional<PixelBuffer>& map) {
            return map ? Image(std::make_shared<PixelSourceNode>(std::move(*map))) : black;
        };
        MaskTone tone{imageOf(m1), imageOf(m2), {}, hasHighlightsShadows, lift};
        if (gains) tone.gainMap = Image(std::make_shared<PixelSourceNode>(std::move(*gains)));
        out.tone = std::move(tone);
    }
    return out;
}

}  // namespace velmora
