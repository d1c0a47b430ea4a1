#pragma once

#include <QCursor>

namespace velmora::ui {

// The pointer over the photo while a colour is picked: a black eyedropper with a white outline,
// visible on dark and light photos alike, its hot spot on the tip. The crosshair when the symbol
// font lacks the glyph. Made once, on first use; GUI thread only.
const QCursor& eyedropperCursor();

}  // namespace velmora::ui
