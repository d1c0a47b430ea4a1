#pragma once

namespace velmora {

// Pixels rendered per strip of an export at most: a few megapixels keep the float strip small next
// to the bitmap, and large enough that margins of neighbourhood filters are recomputed rarely.
inline constexpr int kExportStripPixels = 4'000'000;
// The fewest rows a strip encoded beside the render shrinks to before the last.
inline constexpr int kExportLeastStripRows = 64;

// The rows of the next strip of a picture `width` pixels wide with `rowsLeft` rows still to render:
// at most kExportStripPixels (and at least 16 rows). Strips `encodedBeside` the render (a JPEG's,
// each encoded while the next renders) are also at most half of what is left: the last of them is
// what the file waits for once the pixels are done, so they shrink towards the bottom, to
// kExportLeastStripRows, and the encoder has little left then. 0 when no row is left.
int exportStripRows(int rowsLeft, int width, bool encodedBeside);

}  // namespace velmora
