#pragma once

// The lower face treated with light instead of a warp: a double chin's neck shading evened out
// under each chin, and a soft shadow band laid under the jawline; both on body skin only.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"
#include "render/stages/StageTools.h"

#include <optional>

namespace velmora::beauty {

Image applyChinAndJawLight(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                           const StrengthMaps& maps);

// How far the chin lies off the middle of the lower jaw along the eye line, in half jaw widths:
// 0 facing the camera, about ±1 at the jaw's end; 0 when it cannot be measured.
double chinTurn(const PhotoAnalysis::Face& face, const Rect& extent);

// The body skin: the parsed body-skin channel on the skin mask, else the skin off the face.
std::optional<Image> neckSkin(const PhotoAnalysis& analysis, const Rect& extent);

}  // namespace velmora::beauty
