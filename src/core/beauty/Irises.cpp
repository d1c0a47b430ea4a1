/*
 * Finds each iris as a dark disc in a small rendered patch of the masked eye, then draws light
 * spots on the discs found. irises() feeds darkDisc() samples in patch pixels and maps its answer
 * back to photo pixels. addCatchlights() takes such discs, places the spots of the chosen shape in
 * units of each radius, and confines both spots and glow to iris and eye opening.
 */
#include "beauty/Irises.h"

#include "beauty/SkinTone.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "render/stages/GPUGate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::beauty {

namespace {

constexpr int kPatch = 40;  // patch side in pixels, whatever the photo's size

}  // namespace

const std::map<int, std::vector<CatchlightSpot>>& catchlightShapes() {
    static const std::map<int, std::vector<CatchlightSpot>> shapes{
        {1, {{-0.35, 0.262, 0.28, 0.35, 1.0}}},
        {2, {{0.35, 0.262, 0.28, 0.35, 1.0}}},
        {3, {{-0.35, 0.262, 0.26, 0.35, 1.0}, {0.32, -0.225, 0.12, 0.4, 1.0}}},
        {4, {{-0.32, 0.315, 0.15, 0.35, 1.0}, {0.0, 0.36, 0.15, 0.35, 1.0}, {0.32, 0.315, 0.15, 0.35, 1.0}}},
        {5, {{-0.33, 0.247, 0.15, 0.25, 1.0}}},
        {6, {{-0.28, 0.225, 0.42, 0.8, 1.0}}},
        {11, {{-0.3, 0.285, 0.2, 0.2, 1.6}}},
        {12, {{-0.42, 0.255, 0.2, 0.2, 0.75}, {0.42, 0.255, 0.2, 0.2, 0.75}}},
        {13, {{-0.38, 0.038, 0.42, 0.25, 0.22}}},
    };
    return shapes;
}

std::optional<std::pair<PointD, double>> darkDisc(const std::vector<IrisSample>& samples) {
    if (samples.size() < 41) return std::nullopt;
    std::vector<float> l;
    l.reserve(samples.size());
    for (const auto& s : samples) l.push_back(s.luma);
    std::sort(l.begin(), l.end());
    const std::size_t n = l.size();
    // Percentiles rather than the extremes, so a few stray samples can't move the threshold: with
    // 100 samples, lo is the sixth darkest and hi the eleventh brightest.
    const float lo = l[n / 20], hi = l[9 * n / 10];
    const float threshold = lo + 0.55f * (hi - lo);
    std::vector<const IrisSample*> dark;
    for (const auto& s : samples)
        if (s.luma <= threshold) dark.push_back(&s);
    if (dark.size() < 9) return std::nullopt;
    double mx = 0, my = 0;
    for (const auto* s : dark) mx += s->x, my += s->y;
    mx /= double(dark.size()), my /= double(dark.size());
    const double rA = std::sqrt(double(dark.size()) / std::numbers::pi);
    double x0 = 1e300, x1 = -1e300;
    for (const auto* s : dark)
        if (std::abs(s->y - my) <= 1.5) x0 = std::min(x0, s->x), x1 = std::max(x1, s->x);
    // Lids that cut the disc above and below shrink its area but not its width, so the middle rows
    // may raise the radius, up to 1.4 times the area's. With 314 dark samples rA is about 10: a
    // half width of 12 gives 12, one of 16 gives 14.
    const double rW = x1 >= x0 ? (x1 - x0 + 1) / 2 : rA;
    return std::pair{PointD{mx, my}, std::max(rA, std::min(1.4 * rA, rW))};
}

std::vector<Disc> irises(const Image& image, const std::vector<Disc>& eyes, const Image& eyeMask) {
    std::vector<Disc> found;
    if (eyes.empty()) return found;
    const Rect e = image.extent();
    const Image masked = Kernels::shared().color("premultiplyByMask").apply(e, {image, eyeMask}).clampedToExtent();
    for (const auto& [c, r] : eyes) {
        // For r = 100 the patch spans 130 photo pixels and s is about 0.31, so the blur before
        // shrinking is about 1.6 photo pixels, half a patch pixel.
        const double side = 1.3 * r, s = kPatch / side;
        const PointD origin{c.x - 0.65 * r, c.y - 0.65 * r};
        const Image patch = masked.applyingFilter("CIGaussianBlur", {{"inputRadius", 0.5 / s}})
                                .transformed(Affine::translation(-origin.x, -origin.y).then(Affine::scale(s, s)));
        GPUGate::waitForeground();
        const PixelBuffer pixels = render(patch, Rect{0, 0, kPatch, kPatch});
        std::vector<IrisSample> samples;
        for (int y = 0; y < kPatch; ++y)
            for (int x = 0; x < kPatch; ++x) {
                const float4 p = pixels.view().row(y)[x];
                // Leaves out pixels mostly outside the eye opening; dividing by alpha undoes the
                // mask's darkening, which would otherwise pass for iris.
                if (p.a > 0.85f)
                    samples.push_back({(0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / p.a, x + 0.5, y + 0.5});
            }
        const auto disc = darkDisc(samples);
        if (!disc) {
            // Still one entry per eye, so the result stays in step with `eyes`.
            found.push_back({c, 0.24 * r});
            continue;
        }
        const double radius = std::clamp(disc->second / s, 0.15 * r, 0.4 * r);
        found.push_back({{origin.x + disc->first.x / s, origin.y + disc->first.y / s}, radius});
    }
    return found;
}

Image addCatchlights(const Image& image, const std::vector<Disc>& irisList, const Image& eyeMask, int shape,
                     double amount) {
    const auto& table = catchlightShapes();
    const auto it = table.find(shape);
    if (it == table.end() || irisList.empty()) return image;
    const Rect e = image.extent();
    std::optional<Image> spots;
    double largest = 0;
    for (const auto& [c, r] : irisList) {
        largest = std::max(largest, r);
        for (const CatchlightSpot& spot : it->second) {
            const Disc one{{c.x + 0.8 * spot.dx * r, c.y + 0.7 * spot.dy * r}, 0.75 * spot.size * r};
            // The 0.6 floor overrides every softness in the table but shape 6's 0.8.
            const auto d = discs({one}, e, std::max(spot.soft, 0.6), spot.aspect);
            if (d) uniteWithin(spots, *d, discReach(one, spot.aspect, e), e);
        }
    }
    if (!spots) return image;
    const Image inIris = times(discs(irisList, e, 0.2, 1.0).value_or(black(e)), eyeMask);
    const Image core = times(*spots, inIris);
    // The blur spreads light past the iris, so the glow is masked again.
    const Image glow = times(
        core.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 0.2 * largest}}).cropped(e), inIris);
    const float4 mean = meanColor(image);
    const float m = std::max({mean.r, mean.g, mean.b, 0.0001f});
    // The strongest channel gives 1 and the others keep at least 0.55: a mean of (0.5, 0.4, 0.25)
    // gives (1, 0.91, 0.775).
    const float3 light{0.55f + 0.45f * mean.r / m, 0.55f + 0.45f * mean.g / m, 0.55f + 0.45f * mean.b / m};
    return Kernels::shared().color("catchlight").apply(e, {image, core, glow, light, float(std::min(amount, 1.0))});
}

}  // namespace velmora::beauty
