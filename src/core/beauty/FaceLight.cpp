/*
 * Shades noses and under-eyes by turning face landmarks into pixel polylines, drawing these as
 * strokes and blurring the strokes into masks limited to the skin. Each mask then drives one tone
 * step, where a negative amount darkens and a positive one lightens. Landmarks arrive as fractions
 * of the extent with y growing upwards, so a smaller y is lower on the face. The strokes of all
 * faces are gathered before any toning, and the darkening runs before the lightening, which
 * therefore works on the already shaded image.
 */
#include "beauty/FaceLight.h"

#include "beauty/BeautyOperations.h"
#include "beauty/BrowBlushMasks.h"
#include "beauty/ChinJaw.h"
#include "beauty/EyeMakeup.h"
#include "beauty/EyeRegions.h"
#include "beauty/MaskCanvas.h"
#include "image/Kernels.h"

#include <algorithm>
#include <cmath>

namespace velmora::beauty {

namespace {

// A round-capped stroke drawn into a bitmap of the work rectangle only.
std::optional<Image> stroke(const std::vector<PointD>& points, double width, const Rect& work) {
    // Written as a negated test so that a NaN size is turned away as well; a lone point gives no
    // line to draw.
    if (!(work.width > 2 && work.height > 2) || points.size() < 2) return std::nullopt;
    MaskCanvas canvas(work);
    canvas.stroke(points, width, 1);
    return canvas.image();
}

// The patches merged over black by maximum, blurred and kept to the skin.
std::optional<Image> combine(const std::vector<Image>& patches, double sigma, const Rect& e, const Image& skin) {
    if (patches.empty()) return std::nullopt;
    Image all = black(e);
    // Each patch is clear outside its work rectangle.
    for (const Image& patch : patches) all = maximumWithin(patch, all, patch.extent(), e);
    // Clamping repeats the edge pixels outwards, so a stroke that meets the photo's border does
    // not fade there when blurred.
    return times(all.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(e), skin);
}

Image tone(const Image& image, const Image& mask, const std::optional<Image>& makeup, double amount) {
    return Kernels::shared().color("toneMask").apply(image.extent(), {image, scaled(mask, makeup), float(amount)});
}

double noseScale(const PhotoAnalysis::Face& face, double W) {
    // The face width sets a floor under a nose measured too narrow: a face 1000 px wide gives at
    // least 240, even if its nose measures 200.
    return std::max(face.noseSize.width * W, 0.24 * face.bounds.width * W);
}

}  // namespace

std::optional<NoseLines> noseLines(const PhotoAnalysis::Face& face, const Rect& extent) {
    if (!face.leftEye || !face.rightEye || !face.nose) return std::nullopt;
    const double W = extent.width, H = extent.height;
    const auto px = [&](PointD n) { return PointD{n.x * W, n.y * H}; };
    const PointD left = px(*face.leftEye), right = px(*face.rightEye);
    const PointD eyeMid{(left.x + right.x) / 2, (left.y + right.y) / 2}, nose = px(*face.nose);
    const double dx = nose.x - eyeMid.x, dy = nose.y - eyeMid.y, L = std::hypot(dx, dy);

    std::vector<PointD> bridge;
    if (face.noseCrestPts.size() >= 2)
        for (const PointD& n : face.noseCrestPts) bridge.push_back(px(n));
    else bridge = {eyeMid, nose};
    // The first crest point is treated as the top end. It may start at most a tenth of the way
    // down from the eyes to the nose: with the eyes at y 1000 and the nose at 800, it is lifted to
    // 980 if lower. Its x then moves halfway to the middle between the eyes.
    bridge[0].y = std::max(bridge[0].y, eyeMid.y - 0.1 * (eyeMid.y - nose.y));
    bridge[0].x = (bridge[0].x + eyeMid.x) / 2;

    NoseLines lines;
    const double s = lines.scale = noseScale(face, W);
    // The rectangle runs from the eyes to the nose with a margin of one nose scale at the sides
    // and 0.3 above and below: eyes at y 1000, nose at 800 and scale 100 give 770 to 1030. The min
    // and max below keep the edges in order when the nose lies above the eyes.
    const double x0 = std::min(nose.x, eyeMid.x) - s, y0 = nose.y - 0.3 * s;
    const double x1 = x0 + std::abs(dx) + 2 * s, y1 = y0 + (eyeMid.y - nose.y) + 0.6 * s;
    lines.work = Rect::fromEdges(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1))
                     .integral()
                     .intersected(extent);

    // A copy, because the end points are shifted next while the shadows still need the unshifted
    // bridge.
    lines.highlight = bridge;
    PointD& last = lines.highlight.back();
    last = {last.x + 0.3 * (nose.x - last.x), last.y + 0.3 * (nose.y - last.y)};
    if (lines.highlight.size() >= 2) {
        PointD& first = lines.highlight[0];
        const PointD second = lines.highlight[1];
        first = {first.x + 0.25 * (second.x - first.x), first.y + 0.25 * (second.y - first.y)};
    }

    const double turn = chinTurn(face, extent);
    // A nearly frontal face gets a shadow on both sides; a turned one gets a single shadow, set
    // closer to the bridge, on the side given by the sign of the turn.
    const bool bothSides = std::abs(turn) < 0.25;
    const double factor = bothSides ? 0.42 : 0.3;
    // Unit vector across the eye-to-nose line; for an upright face it is (1, 0), so sign +1 shifts
    // towards larger x. The floor of 1 avoids dividing by zero when both points coincide.
    const PointD n{-dy / std::max(1.0, L), dx / std::max(1.0, L)};
    std::vector<double> signs = bothSides ? std::vector<double>{-1, 1} : std::vector<double>{turn > 0 ? 1.0 : -1.0};
    for (const double sign : signs) {
        // The bridge's last point is left out, so shadows end above the tip. A two-point bridge,
        // such as the eye-to-nose fallback, leaves one point and gets a highlight without shadows.
        std::vector<PointD> shadow(bridge.begin(), bridge.end() - 1);
        if (shadow.size() < 2) continue;
        for (PointD& p : shadow) p = {p.x + sign * factor * s * n.x, p.y + sign * factor * s * n.y};
        lines.shadows.push_back(std::move(shadow));
    }
    return lines;
}

std::vector<PointD> lowerLid(const std::vector<PointD>& contour, PointD centre, double e, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    const PointD c{centre.x * W, centre.y * H};
    std::vector<PointD> line;
    for (const PointD& n : contour)
        if (n.y * H < c.y) line.push_back({n.x * W, n.y * H});
    // Contour points follow the eye's outline; sorted by x they form one stroke across the lid.
    sortByX(line);
    if (line.size() < 2)
        line = {{c.x - 0.45 * e, c.y - 0.08 * e}, {c.x, c.y - 0.2 * e}, {c.x + 0.45 * e, c.y - 0.08 * e}};
    double meanX = 0;
    for (const PointD& p : line) meanX += p.x;
    meanX /= double(line.size());
    // Only x shrinks, about the mean: points at 100 and 200 become 107.5 and 192.5. The fallback
    // arc is narrowed too.
    for (PointD& p : line) p.x = meanX + 0.85 * (p.x - meanX);
    return line;
}

Image applyNoseContour(const Image& image, const std::vector<PhotoAnalysis::Face>& faces, const Image& skin,
                       const std::optional<Image>& makeup, double amount) {
    const Rect e = image.extent();
    std::vector<Image> highlights, shadows;
    double blurBase = 1;  // every face's strokes are as soft as the largest nose needs
    for (const auto& face : faces) {
        const auto lines = noseLines(face, e);
        if (!lines) continue;
        // For a largest nose scale of 100 the highlights blur by 13 px and the shadows by 20.8.
        blurBase = std::max(blurBase, 0.13 * lines->scale);
        if (const auto patch = stroke(lines->highlight, 0.16 * lines->scale, lines->work)) highlights.push_back(*patch);
        for (const auto& shadow : lines->shadows)
            if (const auto patch = stroke(shadow, 0.24 * lines->scale, lines->work)) shadows.push_back(*patch);
    }
    Image out = image;
    if (const auto mask = combine(shadows, 1.6 * blurBase, e, skin)) out = tone(out, *mask, makeup, -0.42 * amount);
    if (const auto mask = combine(highlights, blurBase, e, skin)) out = tone(out, *mask, makeup, 0.38 * amount);
    return out;
}

Image applyUnderEyeLight(const Image& image, const std::vector<PhotoAnalysis::Face>& faces, const Image& skin,
                         const std::optional<Image>& makeup, double amount) {
    const Rect e = image.extent();
    std::optional<Image> band, line;
    double blurBase = 1;
    for (const auto& face : faces) {
        const double es = eyeScale(face, e.width);
        blurBase = std::max(blurBase, es);
        const std::pair<const std::vector<PointD>*, const std::optional<PointD>*> sides[] = {
            {&face.leftEyePts, &face.leftEye}, {&face.rightEyePts, &face.rightEye}};
        for (const auto& [contour, centre] : sides) {
            if (!*centre) continue;
            const std::vector<PointD> lid = lowerLid(*contour, **centre, es, e);
            const auto down = [&](double k) {
                std::vector<PointD> moved = lid;
                for (PointD& p : moved) p.y -= k * es;
                return moved;
            };
            const std::vector<PointD> bandPath = down(0.13), linePath = down(0.3);
            if (const auto m = strokeMask(bandPath, 0.16 * es, e))
                uniteWithin(band, *m, strokeBounds(bandPath, 0.16 * es, e), e);
            if (const auto m = strokeMask(linePath, 0.06 * es, e))
                uniteWithin(line, *m, strokeBounds(linePath, 0.06 * es, e), e);
        }
    }
    const auto soft = [&](const Image& mask, double sigma) {
        return times(mask.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(e),
                     skin);
    };
    Image out = image;
    if (line) out = tone(out, soft(*line, 0.05 * blurBase), makeup, -0.35 * amount);
    if (band) out = tone(out, soft(*band, 0.06 * blurBase), makeup, 0.5 * amount);
    return out;
}

}  // namespace velmora::beauty
