/*
 * Writes an analysis out as PNG files that can be looked at one by one. dumpMasks first saves the
 * masks stored in the analysis, then asks the renderer for the mask of each region kind and saves
 * it both in grey and laid over the photo. writePng does the saving for both halves. The first
 * file that cannot be written ends the dump with a message, and the files written before it stay.
 */
#include "MaskDump.h"

#include "analysis/AnalysisImage.h"
#include "edit/MaskComponent.h"
#include "io/Png.h"
#include "render/EditRenderer.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {

bool writePng(const Bitmap8& bitmap, const std::filesystem::path& file) {
    if (bitmap.empty()) return false;
    // The row code below knows only one byte or four bytes per pixel; another count would be read
    // with the wrong stride.
    if (bitmap.channels != 1 && bitmap.channels != 4) return false;
    // The maps' alpha is always full: a colour map is stored as RGB.
    const png::WriteLayout layout{
        .width = bitmap.width, .height = bitmap.height, .channels = bitmap.channels == 1 ? 1 : 3};
    if (bitmap.channels == 1) return bool(png::writeRows(file, layout, [&](int y) { return bitmap.row(y); }));
    // One row buffer serves the whole picture. Each call overwrites it and returns the same
    // pointer, so a row must be used up before the next one is asked for.
    std::vector<std::uint8_t> rgb(std::size_t(bitmap.width) * 3);
    return bool(png::writeRows(file, layout, [&](int y) {
        const std::uint8_t* rgba = bitmap.row(y);
        for (int x = 0; x < bitmap.width; ++x) std::copy_n(rgba + 4 * x, 3, rgb.data() + 3 * x);
        return rgb.data();
    }));
}

namespace {

// Pairs each mask with the name of its file. An entry may hold no mask, which dumpMasks skips, so
// a new mask only has to be added to this list.
std::vector<std::pair<std::string, MaskImage>> storedMasks(const PhotoAnalysis& a) {
    std::vector<std::pair<std::string, MaskImage>> masks{{"personMask", a.personMask},
                                                         {"skinMask", a.skinMask},
                                                         {"colourSkinMask", a.colourSkinMask},
                                                         {"skinParse", a.skinParse},
                                                         {"skinParseOther", a.skinParseOther},
                                                         {"eyeMask", a.eyeMask},
                                                         {"mouthMask", a.mouthMask},
                                                         {"lipsMask", a.lipsMask},
                                                         {"browMask", a.browMask},
                                                         {"underEyeMask", a.underEyeMask},
                                                         {"crowsFeetMask", a.crowsFeetMask},
                                                         {"foreheadMask", a.foreheadMask},
                                                         {"smileLineMask", a.smileLineMask},
                                                         {"neckMask", a.neckMask},
                                                         {"armpitMask", a.armpitMask},
                                                         {"cheekMask", a.cheekMask},
                                                         {"contourShadowMask", a.contourShadowMask},
                                                         {"contourHighlightMask", a.contourHighlightMask},
                                                         {"faceMask", a.faceMask},
                                                         {"blemishMask", a.blemishMask},
                                                         {"noseMask", a.noseMask}};
    // Numbered from 0 in the order of the analysis, so a file's number is the index to look up
    // there.
    for (std::size_t k = 0; k < a.personInstances.size(); ++k)
        masks.emplace_back("personInstance-" + std::to_string(k), a.personInstances[k]);
    for (std::size_t k = 0; k < a.skinScales.size(); ++k)
        masks.emplace_back("skinScale-" + std::to_string(k), a.skinScales[k].weight);
    return masks;
}

// The photo dimmed to a quarter where the mask is 0.
Bitmap8 overlay(const Bitmap8& photo, const Bitmap8& mask) {
    // Works on a copy and pairs pixels by their index, so both bitmaps need the same width. The
    // second loop condition stops at the end of the photo if the mask is longer, and alpha is left
    // alone.
    Bitmap8 out = photo;
    for (std::size_t i = 0; i < mask.data.size() && 4 * i + 2 < out.data.size(); ++i)
        for (int c = 0; c < 3; ++c)
            out.data[4 * i + c] = std::uint8_t(out.data[4 * i + c] * (64 + 191 * mask.data[i] / 255) / 255);
    return out;
}

}  // namespace

std::string dumpMasks(const PhotoAnalysis& analysis, const Image& photo, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is not an error, so a dump can be repeated into the same place
    // and replaces files of the same name.
    if (error) return "Không tạo được thư mục " + folder.string();
    for (const auto& [name, mask] : storedMasks(analysis))
        if (mask && !writePng(*mask, folder / (name + ".png"))) return "Không ghi được " + name + ".png";

    // Moves the photo's corner to the origin, so that the picture, the masks and the overlays
    // share one coordinate frame even when the photo's extent starts elsewhere.
    const Image source = photo.translated(-photo.extent().x, -photo.extent().y);
    const Bitmap8 picture = PhotoAnalyzer::renderRGBA8(source, source.extent());
    const EditRenderer renderer;
    std::vector<MaskComponent::Kind> kinds{MaskComponent::Kind::Subject, MaskComponent::Kind::Skin};
    for (const auto kind : MaskComponent::people()) kinds.push_back(kind);
    for (const auto kind : kinds) {
        const auto mask = renderer.componentMask(MaskComponent(kind), analysis, source);
        // A kind for which the renderer gives no mask is left out and does not count as a failure.
        if (!mask) continue;
        std::string name = "kind-";
        // Looks the kind up in its table of names, so the file carries the same text that the
        // table gives the kind.
        for (const auto& [k, text] : enumStrings(kind))
            if (k == kind) name += text;
        // Rendered over the same extent as the picture above, which gives the equal sizes that
        // overlay depends on.
        const Bitmap8 grey = PhotoAnalyzer::renderGrey8(*mask, source.extent());
        if (!writePng(grey, folder / (name + ".png")) ||
            !writePng(overlay(picture, grey), folder / (name + "-over.png")))
            return "Không ghi được " + name + ".png";
    }
    return {};
}

}  // namespace velmora
