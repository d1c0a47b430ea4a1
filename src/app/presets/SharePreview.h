#pragma once

#include "edit/EditSettings.h"
#include "io/RgbImage.h"
#include "library/PhotoCatalog.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora {

class Rendering;

// The photo rendered with the given settings (its own person tags kept) at most `maxSide`
// pixels long, for the share forms: the photo is loaded first (urgently) when it is not, and the
// render runs on the loads' background queue. None when the photo cannot be loaded or the
// rendering goes meanwhile; never fails otherwise.
QCoro::Task<std::optional<RgbImage>> renderSharePreview(Rendering& renders, EditSettings settings, PhotoRef photo,
                                                        int maxSide);

}  // namespace velmora
