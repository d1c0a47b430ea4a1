// The stage cache's keys and `keep`, which flattens a stage result and stores it.

#include "render/EditRenderer.h"

#include "edit/AIResultRef.h"

#include <charconv>

namespace velmora {

namespace {

constexpr double kBeautyKeyPixels = 6'000'000;  // larger photos get no beauty keys

// A real as a decimal that always shows it is one: 100.0, 0.25, 1e-05.
std::string decimal(double v) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, v);
    std::string s(text, error == std::errc() ? end : text);
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";  // "n": nan and inf stay as they are
    return s;
}

std::string rectText(double x, double y, double width, double height) {
    return "(" + decimal(x) + ", " + decimal(y) + ", " + decimal(width) + ", " + decimal(height) + ")";
}

// The mask's serial number, which no other mask ever has (an address is reused once freed); "-"
// when absent.
std::string identity(const MaskImage& mask) { return mask ? std::to_string(mask->serial.value()) : "-"; }

std::string caseName(PersonGroup group) {
    for (const auto& [value, name] : enumStrings(group))
        if (value == group) return std::string(name);
    return {};
}

struct KeyParts {
    std::string extent, facesAndMasks, skinRect, beautyPrint;
};

KeyParts keyParts(const Rect& extent, const PhotoAnalysis& analysis, const EditSettings& settings) {
    const BeautySettings& beauty = settings.beauty;
    KeyParts parts;
    parts.extent = rectText(extent.x, extent.y, extent.width, extent.height);
    for (const auto& face : analysis.faces)
        parts.facesAndMasks += rectText(face.bounds.x, face.bounds.y, face.bounds.width, face.bounds.height);
    parts.facesAndMasks += identity(analysis.skinMask) + "," + identity(analysis.blemishMask) + "," +
                           identity(analysis.colourSkinMask) + "," + identity(analysis.skinParse);
    const RectD& skin = analysis.skinRect;
    parts.skinRect = rectText(skin.x, skin.y, skin.width, skin.height);
    parts.beautyPrint = EditRenderer::fingerprint(std::vector<std::string>{
        EditRenderer::fingerprint(beauty.groupProfiles), EditRenderer::fingerprint(beauty.faceTags),
        EditRenderer::fingerprint(beauty.personProfiles),
        decimal(beauty.amount) + " " + caseName(beauty.defaultGroup)});
    return parts;
}

bool keyed(const Rect& extent) { return !(extent.width * extent.height > kBeautyKeyPixels); }

// Everything the beauty stage's input depends on besides the photo `base` names.
std::string inputKeyText(const std::string& base, const KeyParts& p, const EditSettings& settings) {
    return base + "|" + p.extent + "|" + p.facesAndMasks + "|" + p.skinRect + "|" +
           EditRenderer::fingerprint(settings.basic) + "|" + EditRenderer::fingerprint(settings.local) + "|" +
           p.beautyPrint;
}

}  // namespace

std::optional<std::string> EditRenderer::beautyInputKey(const std::string& base, const Rect& extent,
                                                        const PhotoAnalysis& analysis, const EditSettings& settings) {
    if (!keyed(extent)) return std::nullopt;
    return inputKeyText(base, keyParts(extent, analysis, settings), settings);
}

std::string EditRenderer::beautyProductKey(const std::string& base, const Rect& extent, const PhotoAnalysis& analysis,
                                           const EditSettings& settings) {
    // The analysis too: unkeyed renders of any size share these names, and a new analysis of the
    // same photo may find other faces or masks.
    return inputKeyText("products|" + base + "|" + std::to_string(analysis.serial.value()),
                        keyParts(extent, analysis, settings), settings);
}

std::optional<std::string> EditRenderer::beautyFamilyKey(const std::string& base, const Rect& extent,
                                                         const PhotoAnalysis& analysis, const EditSettings& settings) {
    if (!keyed(extent)) return std::nullopt;
    const KeyParts p = keyParts(extent, analysis, settings);
    return "family|" + base + "|" + p.extent + "|" + p.facesAndMasks + "|" + p.skinRect + "|" + p.beautyPrint;
}

bool EditRenderer::slowChange(const EditSettings& from, const EditSettings& to) {
    const BeautySettings a = from.beauty.withSkinFinish(), b = to.beauty.withSkinFinish();
    const SkinStage sa = skinStage(a), sb = skinStage(b);
    // Numbers compare exactly: a value that is not a number differs even from itself.
    return sa.spots != sb.spots || a.groupProfiles != b.groupProfiles || a.faceTags != b.faceTags ||
           a.personProfiles != b.personProfiles || a.amount != b.amount || a.defaultGroup != b.defaultGroup ||
           from.manual.heal != to.manual.heal || a.body() != b.body() || a.bodyPeople != b.bodyPeople;
}

Image EditRenderer::keep(const Image& image, const std::optional<std::string>& key) const {
    if (!key) return image;
    const Image flat = materialize(image);
    m_stages.put(*key, flat);
    return flat;
}

}  // namespace velmora
