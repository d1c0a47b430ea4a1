#pragma once

namespace velmora {

// Pixels rendered per strip of an export at most: a few megapixels keep the float strip small next
// to the bitmap, and large enough that margins of neighbourhood filters are recomputed rarely.
inline constexpr int kExportStripPixels = 4'000'000;
// The rows of the first strip encoded beside the render, and the fewest a later one shrinks to
// before the last.
inline constexpr int kExportLeastStripRows = 64;

// The most rows a strip of a picture `width` pixels wide holds: kExportStripPixels, at least 16 rows.
int exportStripMostRows(int width);

// The rows of the next strip of a picture `width` pixels wide with `rowsDone` rows rendered and
// `rowsLeft` still to render: at most exportStripMostRows. Strips `encodedBeside` the render (a
// JPEG's, each encoded while the next renders) start at kExportLeastStripRows and grow, each at
// most as large as all before it: the encoder waits for the first before it starts, and once it
// runs it keeps up. They are also at most half of what is left: the last of them is what the
// file waits for once the pixels are done, so they shrink towards the bottom, to
// kExportLeastStripRows, and the encoder has little left then. 0 when no row is left.
int exportStripRows(int rowsDone, int rowsLeft, int width, bool encodedBeside);

}  // namespace velmora
