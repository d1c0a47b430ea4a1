#pragma once

// Dry foundation or powder taken out of the skin (a whitish veil with light specks, paler and a
// little lighter than the skin around), and the frown-line and mouth-line zones of the extras.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"

#include <optional>

namespace velmora::beauty {

// faceWidth in pixels; `skin` keeps the work well inside the body skin.
Image removeFlakes(const Image& image, const Image& skin, double faceWidth, double amount);

// Soft ellipses between the brows and round the mouth, from each face's landmarks; absent when
// no zone applies.
std::optional<Image> extraWrinkleZones(const PhotoAnalysis& analysis, const BeautyExtras& extras, const Rect& extent);
// Where those zones can be lit; absent when no zone applies.
std::optional<Rect> extraWrinkleZoneBounds(const PhotoAnalysis& analysis, const BeautyExtras& extras,
                                           const Rect& extent);

}  // namespace velmora::beauty
