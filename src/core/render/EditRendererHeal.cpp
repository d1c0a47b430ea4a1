// Healing, cloning and AI removal of spots and brushed areas. Every filter of a spot is limited to
// the spot's area, so many small spots on a large photo stay cheap.

#include "render/EditRenderer.h"
#include "render/HealArea.h"

#include "analysis/AnalysisImage.h"
#include "analysis/LaMa.h"
#include "image/Filters.h"
#include "image/GeometryNodes.h"
#include "image/Kernels.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr float4 kWhite{1, 1, 1, 1};
constexpr float4 kBlack{0, 0, 0, 1};

Image disc(PointD centre, double inner, double outer) {
    return Filters::shared().apply("CIRadialGradient", Image(),
                                   {{"inputCenter", float2{float(centre.x), float(centre.y)}},
                                    {"inputRadius0", inner},
                                    {"inputRadius1", outer},
                                    {"inputColor0", kWhite},
                                    {"inputColor1", kBlack}});
}

Rect boundingBox(const std::vector<PointD>& points) {
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const PointD& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The photo round a spot, as (colour × weight, weight) blurred, so that colour ÷ weight is the
// average of the surroundings with the spot itself left out.
Image surroundings(const Image& base, const Image& hole, const Rect& area, double sigma) {
    return Kernels::shared()
        .color("premultiplyByMask")
        .apply(area, {base, hole})
        .clampedToExtent()
        .applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}});
}

// The AI fill's mask: the area drawn white on black in a LaMa square, whose rows run from the
// top; `toSquare` maps image coordinates into the square (y up).
Bitmap8 fillMask(const std::vector<PointD>& points, double width, const Affine& toSquare) {
    constexpr int kShift = 4;  // sub-pixel bits of the drawing coordinates
    constexpr double kUnit = 1 << kShift;
    const auto pixel = [&](const PointD& p) {
        const float2 q = toSquare.apply(float2{float(p.x), float(p.y)});
        // Pixel centres sit at .5 in the square and at whole numbers for the drawing.
        return cv::Point(int(std::lround((q.x - 0.5) * kUnit)), int(std::lround((LaMa::side - q.y - 0.5) * kUnit)));
    };
    return LaMa::mask(LaMa::side, [&](Bitmap8& mask) {
        cv::Mat canvas(mask.height, mask.width, CV_8UC1, mask.data.data());
        if (points.size() == 1) {
            cv::circle(canvas, pixel(points[0]), int(std::lround(width / 2 * kUnit)), cv::Scalar(255), cv::FILLED,
                       cv::LINE_AA, kShift);
            return;
        }
        // Thick OpenCV lines end in half discs: segment by segment they give round caps and joins.
        const int thickness = std::max(1, int(std::lround(width)));
        for (std::size_t i = 1; i < points.size(); ++i)
            cv::line(canvas, pixel(points[i - 1]), pixel(points[i]), cv::Scalar(255), thickness, cv::LINE_AA, kShift);
    });
}

// The spot's result inside its area, the photo itself everywhere else: a spot costs its area,
// not the photo's.
Image insideArea(const Image& image, const Image& healed, const Rect& area) {
    return Image(std::make_shared<InsetNode>(image, healed, area));
}

}  // namespace

std::optional<Image> EditRenderer::aiFill(const Image& base, const std::vector<PointD>& points, double radius,
                                          const Rect& box) const {
    // Without the inpainting model an AI spot heals instead.
    LaMa& lama = LaMa::shared();
    if (!lama.hasModel()) return std::nullopt;
    const double side = std::max((2 * radius + std::max(box.width, box.height)) * 2.2, 12 * radius);
    const double scale = LaMa::side / side;
    const Affine toSquare =
        Affine::translation(-(box.x + box.width / 2 - side / 2), -(box.y + box.height / 2 - side / 2))
            .then(Affine::scale(scale, scale));
    const Rect square{0, 0, double(LaMa::side), double(LaMa::side)};
    const Bitmap8 picture = PhotoAnalyzer::renderRGBA8(base.transformed(toSquare), square);
    if (picture.width != LaMa::side || picture.height != LaMa::side) return std::nullopt;
    const LaMa::Picture filled = lama.fill(picture, fillMask(points, 2.3 * radius * scale, toSquare));
    if (!filled || filled->channels != 4 || filled->empty()) return std::nullopt;
    // The fill covers the square whatever its pixel size.
    const Affine toSquarePixels =
        Affine::scale(double(LaMa::side) / filled->width, double(LaMa::side) / filled->height);
    return PhotoAnalyzer::imageFromRGBA8(*filled)
        .transformed(toSquarePixels.then(toSquare.inverted()))
        .clampedToExtent();
}

Rect healArea(const HealSpot& spot, const Rect& extent) {
    if (extent.isEmpty() || extent.isInfinite()) return {};
    std::vector<PointD> points;
    for (const auto& p : spot.points())
        points.push_back({extent.minX() + p.x * extent.width, extent.maxY() - p.y * extent.height});
    const Rect box = boundingBox(points);
    const double r = std::max(spot.radius * extent.width, 1.5);
    // Grown by hand: a single point's box has no area, and Rect grows only rectangles with one.
    return Rect::fromEdges(box.minX() - 3 * r, box.minY() - 3 * r, box.maxX() + 3 * r, box.maxY() + 3 * r)
        .integral()
        .intersected(extent);
}

Image EditRenderer::heal(const Image& image, const HealSpot& spot) const {
    const Rect extent = image.extent();
    if (extent.isEmpty() || extent.isInfinite()) return image;
    // Spot positions are fractions of the photo from its top left; images have y up.
    const auto place = [&](double fx, double fy) {
        return PointD{extent.minX() + fx * extent.width, extent.maxY() - fy * extent.height};
    };
    std::vector<PointD> points;
    for (const auto& p : spot.points()) points.push_back(place(p.x, p.y));
    const PointD target = place(spot.x, spot.y), source = place(spot.sourceX, spot.sourceY);
    const double r = std::max(spot.radius * extent.width, 1.5);
    const double dx = target.x - source.x, dy = target.y - source.y;
    const double softness = spot.feather >= 0 ? std::min(spot.feather, 1.0) * 0.9 + 0.05 : 0.05;
    const Rect box = boundingBox(points);
    const Rect area = healArea(spot, extent);
    if (area.isEmpty()) return image;
    const Rect fillArea = area.outset(2 * r);
    const bool circle = points.size() == 1;

    const Image base = image.clampedToExtent();
    const Image patch = base.translated(dx, dy);  // the source area lands on the spot

    Image mask = circle ? disc(target, (1 - softness) * r, r)
                        : strokeImage(points, (1 - 0.5 * softness) * r, area.outset(2 * r));
    if (!circle && softness >= 0.06)
        mask = mask.applyingFilter("CIGaussianBlur", {{"inputRadius", softness * r * 0.4}});
    const double opacity = std::max(spot.opacity, 0.0);
    if (opacity < 1) mask = mask.applyingFilter("CIColorMatrix", {{"inputRVector", float4{float(opacity), 0, 0, 0}}});
    mask = mask.cropped(area);

    const Kernel& healSpot = Kernels::shared().color("healSpot");
    if (spot.mode == HealSpot::Mode::Clone) {
        // Clear fills on both sides make the colour ratio 1: a plain copy blended by the mask.
        const Image clear = Image::constant({0, 0, 0, 0});
        return insideArea(image, healSpot.apply(area, {base, patch, clear, clear, mask}), area);
    }
    if (spot.mode == HealSpot::Mode::AI)
        if (const auto fill = aiFill(base, points, r, box))
            return insideArea(image, Kernels::shared().color("blendByMask").apply(area, {base, *fill, mask}), area);

    // The hole is 1 round the spot and 0 over it, so the surroundings leave the spot out.
    const Image hole =
        (circle ? disc(target, 0.95 * 1.05 * r, 1.05 * r) : strokeImage(points, 0.975 * 1.05 * r, fillArea))
            .applyingFilter("CIColorInvert");
    const double sigma = 0.7 * r;
    const Image spotSurroundings = surroundings(base, hole, fillArea, sigma);
    const Image sourceSurroundings =
        surroundings(base, hole.translated(-dx, -dy), fillArea.translated(-dx, -dy), sigma).translated(dx, dy);
    return insideArea(image, healSpot.apply(area, {base, patch, spotSurroundings, sourceSurroundings, mask}), area);
}

}  // namespace velmora
