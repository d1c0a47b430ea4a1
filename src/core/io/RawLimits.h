#pragma once

#include "io/PixelLimits.h"

class LibRaw;

namespace velmora {

// Puts LibRaw's own allocation limit within the memory budget; call before opening a file.
void limitRawMemory(LibRaw& raw);

// Whether an opened file's raw and output sizes are within the pixel limit and memory budget.
bool rawSizeFits(const LibRaw& raw);

// rawSizeFits, then what the development holds at its peak (the photosites, LibRaw's working
// image and the developed picture in working pixels) from the shared decode budget.
Result<DecodeBudget::Hold> reserveRaw(const LibRaw& raw);

}  // namespace velmora
