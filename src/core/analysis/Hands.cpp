#include "analysis/Hands.h"

#include "analysis/AnalysisImage.h"

#include <array>
#include <cmath>

namespace velmora::PhotoAnalyzer {

namespace {

const std::array<std::array<const char*, 5>, 5> kFingers{{
    {"wrist", "thumbCMC", "thumbMP", "thumbIP", "thumbTip"},
    {"wrist", "indexMCP", "indexPIP", "indexDIP", "indexTip"},
    {"wrist", "middleMCP", "middlePIP", "middleDIP", "middleTip"},
    {"wrist", "ringMCP", "ringPIP", "ringDIP", "ringTip"},
    {"wrist", "littleMCP", "littlePIP", "littleDIP", "littleTip"},
}};
const std::array<const char*, 6> kPalm{"wrist", "thumbCMC", "indexMCP", "middleMCP", "ringMCP", "littleMCP"};

}  // namespace

std::optional<PhotoAnalysis::Hand> handShape(const HandObservation& hand, const std::function<PointD(PointD)>& map) {
    const auto confident = [&](const char* name) -> std::optional<PointD> {
        const auto it = hand.find(name);
        if (it == hand.end() || !(it->second.confidence > 0.3)) return std::nullopt;
        return map(it->second.location);
    };
    PhotoAnalysis::Hand shape;
    for (const auto& finger : kFingers) {
        std::vector<PointD> chain;
        for (const char* name : finger)
            if (const auto p = confident(name)) chain.push_back(*p);
        if (chain.size() >= 2) shape.fingers.push_back(std::move(chain));
    }
    for (const char* name : kPalm)
        if (const auto p = confident(name)) shape.palm.push_back(*p);
    if (shape.fingers.empty()) return std::nullopt;
    return shape;
}

WristCrop wristCrop(const Rect& e, PointD wrist, std::optional<PointD> elbow) {
    const PointD w{wrist.x * e.width, wrist.y * e.height};
    double reach = 0.06 * std::max(e.width, e.height);
    PointD dir{0, -1};  // a hanging hand
    if (elbow) {
        const PointD v{w.x - elbow->x * e.width, w.y - elbow->y * e.height};
        const double length = std::hypot(v.x, v.y);
        if (length > 4) reach = length, dir = {v.x / length, v.y / length};
    }
    const double side = std::min({std::max(48.0, 2 * reach), e.width, e.height});
    const double x = std::min(std::max(w.x + 0.45 * reach * dir.x - side / 2, 0.0), e.width - side);
    const double y = std::min(std::max(w.y + 0.45 * reach * dir.y - side / 2, 0.0), e.height - side);
    return {x, y, side};
}

std::optional<PhotoAnalysis::Hand> handNearWrist(const Image& image, PointD wrist, std::optional<PointD> elbow,
                                                 const HandPoseDetector& detector) {
    const Rect e = image.extent();
    if (e.isInfinite() || e.width < 64 || e.height < 64) return std::nullopt;
    const WristCrop c = wristCrop(e, wrist, elbow);
    const Image crop =
        image.cropped({e.x + c.x, e.y + c.y, c.side, c.side})
            .transformed(Affine::translation(-e.x - c.x, -e.y - c.y).then(Affine::scale(512 / c.side, 512 / c.side)));
    const Bitmap8 picture = renderRGBA8(crop, crop.extent());
    if (picture.empty()) return std::nullopt;

    std::optional<PhotoAnalysis::Hand> best;
    double bestDistance = 0;
    for (const HandObservation& found : detector.hands(picture, 2)) {
        const auto shape = handShape(found, [&](PointD p) {
            return PointD{(c.x + p.x * c.side) / e.width, (c.y + p.y * c.side) / e.height};
        });
        if (!shape) continue;
        const PointD reference = shape->palm.empty() ? shape->fingers[0][0] : shape->palm[0];
        const double d = distance(reference, wrist);
        if (!best || d < bestDistance) best = shape, bestDistance = d;
    }
    return best;
}

double bodyHeight(const BodyObservation& body) {
    double low = 0, high = 0;
    bool any = false;
    for (const auto& [name, j] : body) {
        if (!(j.confidence > 0.25)) continue;
        low = any ? std::min(low, j.location.y) : j.location.y;
        high = any ? std::max(high, j.location.y) : j.location.y;
        any = true;
    }
    return high - low;
}

}  // namespace velmora::PhotoAnalyzer
