#include "analysis/SkinMasks.h"

#include "analysis/AnalysisImage.h"
#include "analysis/FaceGeometry.h"
#include "analysis/MaskCanvas.h"
#include "analysis/MaskStatistics.h"
#include "image/Kernels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>

namespace velmora::PhotoAnalyzer {

namespace {

constexpr std::size_t kParsedFaceSamples = 12;  // one-pixel reads stay bounded on group photos

Image white(const Rect& e) { return Image::constant({1, 1, 1, 1}).cropped(e); }

Image multiplied(const Image& a, const Image& b, const Image& c, const Rect& e) {
    return Kernels::shared().color("multiplyMasks").apply(e, {a, b, c});
}

Image maskOr(const MaskImage& stored, const Rect& e, const Image& fallback) {
    if (auto m = PhotoAnalysis::mask(stored, e)) return *m;
    return fallback;
}

// (y, cb, cr) of the mean colour of the face's central patch: the middle half of the width, from
// 20 % to 60 % of the height above the box's bottom edge.
float3 referenceSkin(const Image& working, const RectD& bounds, const Rect& e) {
    const double x = bounds.x * e.width, y = bounds.y * e.height, w = bounds.width * e.width,
                 h = bounds.height * e.height;
    const Rect patch = Rect{x + 0.25 * w, y + 0.2 * h, 0.5 * w, 0.4 * h}.intersected(e);
    const YCbCr c = ycbcr(averageColor(working, patch));
    return {float(c.y), float(c.cb), float(c.cr)};
}

Image adaptive(const Image& working, float3 reference, double tolerance, const Rect& e) {
    return Kernels::shared().color("skinAdaptive").apply(e, {working, reference, float(tolerance)});
}

MaskImage blurredToMask(const Image& m, double sigma, const Rect& e) {
    const Image soft = m.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(e);
    Bitmap8 mask = renderGrey8(soft, e);
    if (mask.empty()) return nullptr;
    return std::make_shared<const Bitmap8>(std::move(mask));
}

// The person mask shrunk by `radius` pixels, so the mask keeps off the person's outline.
Image erodedPerson(const MaskImage& person, double radius, const Rect& e) {
    Bitmap8 eroded(person->width, person->height, 1);
    const cv::Mat src(person->height, person->width, CV_8UC(person->channels),
                      const_cast<std::uint8_t*>(person->data.data()));
    cv::Mat grey;
    if (person->channels == 1) grey = src;
    else cv::extractChannel(src, grey, 0);
    const int r = std::max(1, int(std::lround(radius * person->width / e.width)));
    cv::Mat dst(eroded.height, eroded.width, CV_8UC1, eroded.data.data());
    cv::erode(grey, dst, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * r + 1, 2 * r + 1)));
    return *PhotoAnalysis::mask(std::make_shared<const Bitmap8>(std::move(eroded)), e);
}

// Without faces a person's head is cut out round the nose: 0 within 0.85 r1, rising to 1 at r1,
// with r1 0.6 shoulder spans (a fifth of the width standing in for a missing shoulder).
Image withoutHead(const Image& m, const PhotoAnalysis::Joints& joints, const Rect& e) {
    const auto nose = p(joints, joint::kNose, e.width, e.height);
    if (!nose) return m;
    const auto left = p(joints, joint::kLeftShoulder, e.width, e.height),
               right = p(joints, joint::kRightShoulder, e.width, e.height);
    const double span = left && right ? distance(*left, *right) : 0.2 * e.width;
    const double r1 = 0.6 * span, r0 = 0.85 * r1;
    const Image gradient =
        Image()
            .applyingFilter("CIRadialGradient", {{"inputCenter", float2{float(nose->x), float(nose->y)}},
                                                 {"inputRadius0", r0},
                                                 {"inputRadius1", r1},
                                                 {"inputColor0", float4{0, 0, 0, 1}},
                                                 {"inputColor1", float4{1, 1, 1, 1}}})
            .cropped(e);
    return multiplied(m, gradient, white(e), e);
}

// A parse map at W × H, four channels.
Bitmap8 mapAt(const Bitmap8& map, int W, int H) {
    if (map.width == W && map.height == H && map.channels == 4) return map;
    const cv::Mat src(map.height, map.width, CV_8UC(map.channels), const_cast<std::uint8_t*>(map.data.data()));
    cv::Mat rgba;
    if (map.channels == 4) rgba = src;
    else if (map.channels == 1) cv::cvtColor(src, rgba, cv::COLOR_GRAY2RGBA);
    else if (map.channels == 3) cv::cvtColor(src, rgba, cv::COLOR_RGB2RGBA);
    else return {};
    Bitmap8 out(W, H, 4);
    cv::Mat dst(H, W, CV_8UC4, out.data.data());
    cv::resize(rgba, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
    return out;
}

// Hands count as face and body skin (hair untouched) and as none of the other classes.
void foldInHands(Bitmap8& skin, Bitmap8& other, const Bitmap8& hands) {
    const std::size_t n = std::size_t(hands.width) * hands.height;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t h = hands.data[i];
        std::uint8_t* s = skin.data.data() + 4 * i;
        std::uint8_t* o = other.data.data() + 4 * i;
        s[0] = std::max(s[0], h), s[1] = std::max(s[1], h);
        for (int c = 0; c < 3; ++c) o[c] = std::uint8_t((o[c] * (255 - h) + 127) / 255);
    }
}

}  // namespace

MaskImage handsMask(const std::vector<PhotoAnalysis::Hand>& hands, int W, int H) {
    if (hands.empty() || W <= 0 || H <= 0) return nullptr;
    MaskCanvas canvas(W, H, 0);
    double sigma = 1;
    const auto toPixels = [&](const std::vector<PointD>& points) {
        std::vector<PointD> out;
        out.reserve(points.size());
        for (const PointD& q : points) out.push_back({q.x * W, q.y * H});
        return out;
    };
    for (const auto& hand : hands) {
        double longest = 0;
        for (const auto& finger : hand.fingers) {
            double length = 0;
            for (std::size_t i = 1; i < finger.size(); ++i)
                length += std::hypot((finger[i - 1].x - finger[i].x) * W, (finger[i - 1].y - finger[i].y) * H);
            longest = std::max(longest, length);
        }
        if (hand.fingers.empty() || !(longest > 2)) continue;
        for (const auto& finger : hand.fingers) canvas.strokeLine(toPixels(finger), 0.3 * longest, false);
        if (hand.palm.size() > 2) canvas.fillAndStroke(toPixels(hand.palm), 0.3 * longest);
        sigma = std::max(sigma, 0.05 * longest);
    }
    return canvas.softened(sigma);
}

MaskImage buildColourSkinMask(const Image& working, const PhotoAnalysis& record, const MaskImage& protect, int W,
                              int H) {
    if ((record.faces.empty() && !record.personMask) || W <= 0 || H <= 0) return nullptr;
    const Rect e{0, 0, double(W), double(H)};
    Image probability;
    if (!record.faces.empty()) {
        const PhotoAnalysis::Face* widest = &record.faces.front();
        for (const auto& face : record.faces)
            if (face.bounds.width > widest->bounds.width) widest = &face;  // the first of equal ones stays
        probability = adaptive(working, referenceSkin(working, widest->bounds, e), 0.05, e);
    } else {
        probability = Kernels::shared().color("skinProbability").apply(e, {working});
    }
    const Image person = record.personMask ? erodedPerson(record.personMask, std::max(0.003 * W, 1.5), e) : white(e);
    Image m = multiplied(probability, person, maskOr(protect, e, white(e)), e);
    if (record.faces.empty()) m = withoutHead(m, record.joints, e);
    return blurredToMask(m, 0.0015 * W, e);
}

MaskImage buildParsedSkinMask(const Image& working, const PhotoAnalysis& record, const MaskImage& protect, int W,
                              int H) {
    if ((record.faces.empty() && !record.personMask) || W <= 0 || H <= 0) return nullptr;
    if (!record.skinParse || !record.skinParseOther || record.skinParse->empty() || record.skinParseOther->empty())
        return nullptr;
    const Rect e{0, 0, double(W), double(H)};
    Bitmap8 skin = mapAt(*record.skinParse, W, H), other = mapAt(*record.skinParseOther, W, H);
    if (skin.empty() || other.empty()) return nullptr;
    if (const MaskImage hands = handsMask(record.hands, W, H)) foldInHands(skin, other, *hands);

    Image colour;
    if (!record.faces.empty()) {
        std::vector<std::size_t> order(record.faces.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return record.faces[a].bounds.width > record.faces[b].bounds.width;
        });
        order.resize(std::min(order.size(), kParsedFaceSamples));
        for (std::size_t n = 0; n < order.size(); ++n) {
            const Image map = adaptive(working, referenceSkin(working, record.faces[order[n]].bounds, e), 0.065, e);
            colour = n == 0 ? map : map.applyingFilter("CIMaximumCompositing", {{"inputBackgroundImage", colour}});
        }
    } else {
        colour = Kernels::shared().color("skinProbability").apply(e, {working});
    }
    const Image m = Kernels::shared()
                        .color("parsedSkin")
                        .apply(e, {imageOfMap(skin), imageOfMap(other), colour, maskOr(protect, e, white(e)),
                                   maskOr(record.personMask, e, white(e))});
    return blurredToMask(m, 0.0008 * std::max(W, H), e);
}

}  // namespace velmora::PhotoAnalyzer
