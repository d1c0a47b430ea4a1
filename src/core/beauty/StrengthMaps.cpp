// Per-face portrait profiles turned into strength maps over the working image, and the per-face
// shape strengths of the warps.

#include "beauty/BeautyPass.h"

#include "beauty/BeautyOperations.h"
#include "image/Kernels.h"

#include <cmath>

namespace velmora {

namespace {

struct Strengths {
    double general = 1, skin = 1, wrinkles = 1, makeup = 1, shape = 1;
};

Strengths strengthsOf(const GroupProfile& p, double amount) {
    const double general = p.strength * amount;
    return {general, p.skin * general, p.wrinkles * general, p.makeup * general, p.shape * general};
}

// Where a face's person is, judged from the face alone: a soft disc one face height below its
// centre.
Image around(const PhotoAnalysis::Face& face, const Rect& extent) {
    const double x = std::trunc(face.bounds.x * extent.width), y = std::trunc(face.bounds.y * extent.height);
    const double w = std::trunc(face.bounds.width * extent.width), h = std::trunc(face.bounds.height * extent.height);
    return Image()
        .applyingFilter("CIRadialGradient", {{"inputCenter", float2{float(x + w / 2), float(y + h / 2 - h)}},
                                             {"inputRadius0", 1.8 * h},
                                             {"inputRadius1", 3 * h},
                                             {"inputColor0", float4{1, 1, 1, 1}},
                                             {"inputColor1", float4{0, 0, 0, 1}}})
        .cropped(extent);
}

std::vector<Image> faceRegions(const PhotoAnalysis& analysis, const Rect& extent) {
    std::vector<Image> regions;
    for (const auto& face : analysis.faces) {
        std::optional<Image> instance;
        if (face.instance && *face.instance >= 0 && std::size_t(*face.instance) < analysis.personInstances.size())
            instance = PhotoAnalysis::mask(analysis.personInstances[std::size_t(*face.instance)], extent);
        if (!instance) {
            regions.push_back(around(face, extent));
            continue;
        }
        int sharing = 0;
        for (const auto& other : analysis.faces) sharing += other.instance == face.instance ? 1 : 0;
        regions.push_back(sharing == 1 ? *instance : beauty::times(*instance, around(face, extent)));
    }
    return regions;
}

// A map of one strength: absent when every face has the default's 100 %, a constant when every
// face has the default, else the default blended to each face's value inside its region.
std::optional<Image> build(double Strengths::*element, const Strengths& fallback, const std::vector<Strengths>& faces,
                           const std::vector<Image>& regions, const Rect& extent) {
    const double d = fallback.*element;
    bool uniform = true;
    for (const Strengths& s : faces) uniform = uniform && std::abs(s.*element - d) <= 0.001;
    const float half = float(d * 0.5);
    Image map = Image::constant({half, half, half, 1}).cropped(extent);
    if (uniform) {
        if (std::abs(d - 1) <= 0.001) return std::nullopt;
        return map;
    }
    const Kernel& mix = Kernels::shared().color("mixMask");
    for (std::size_t i = 0; i < std::min(faces.size(), regions.size()); ++i)
        map = mix.apply(extent, {map, regions[i], float(faces[i].*element * 0.5)});
    return map;
}

}  // namespace

StrengthMaps beauty::strengthMaps(const PhotoAnalysis& analysis, const BeautySettings& beauty, const Rect& extent) {
    const Strengths fallback = strengthsOf(beauty.profile(beauty.defaultGroup), beauty.amount);
    std::vector<Strengths> faces;
    for (const auto& face : analysis.faces) faces.push_back(strengthsOf(beauty.profile(face), beauty.amount));

    StrengthMaps maps;
    maps.mainShape = fallback.shape;
    double widest = -1;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        maps.faceShapes.push_back(faces[i].shape);
        if (analysis.faces[i].bounds.width > widest) {
            widest = analysis.faces[i].bounds.width;
            maps.mainShape = faces[i].shape;
        }
    }
    // Regions are lazy graphs: building them for a map that ends up uniform costs nothing.
    const std::vector<Image> regions = faceRegions(analysis, extent);
    maps.general = build(&Strengths::general, fallback, faces, regions, extent);
    maps.skin = build(&Strengths::skin, fallback, faces, regions, extent);
    maps.wrinkles = build(&Strengths::wrinkles, fallback, faces, regions, extent);
    maps.makeup = build(&Strengths::makeup, fallback, faces, regions, extent);
    return maps;
}

}  // namespace velmora
