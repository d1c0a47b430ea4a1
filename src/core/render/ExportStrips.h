#pragma once

namespace velmora {

// Pixels rendered per strip of an export at most: a few megapixels keep the float strip small next
// to the bitmap, and large enough that margins of neighbourhood filters are recomputed rarely.
inline constexpr int kExportStripPixels = 4'000'000;
// The fewest rows a strip encoded beside the render shrinks to before the last, and the rows of the
// first one that grows.
inline constexpr int kExportLeastStripRows = 64;

// How an export's picture is cut into strips.
enum class StripLayout {
    // Strips as large as they may be: a picture encoded once it is rendered.
    Whole,
    // Strips each encoded while the next renders (a JPEG's), at most half of what is left: the
    // last of them is what the file waits for once the pixels are done, so they shrink towards
    // the bottom, to kExportLeastStripRows, and the encoder has little left then.
    Shrinking,
    // As Shrinking, and from the top they start at kExportLeastStripRows and grow, each at most as
    // large as all before it: the encoder waits for the first before it starts. For a render whose
    // strips cost only their rows (a colour chain); one with neighbourhood filters renders their
    // margins again for every strip, and keeps to few.
    GrowingThenShrinking,
};

// The most rows a strip of a picture `width` pixels wide holds: kExportStripPixels, at least 16 rows.
int exportStripMostRows(int width);

// The rows of the next strip of a picture `width` pixels wide with `rowsDone` rows rendered and
// `rowsLeft` still to render, laid out as `layout` says: at most exportStripMostRows. 0 when no
// row is left.
int exportStripRows(int rowsDone, int rowsLeft, int width, StripLayout layout);

}  // namespace velmora
