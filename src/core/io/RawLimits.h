#pragma once

class LibRaw;

namespace velmora {

// Puts LibRaw's own allocation limit within the memory budget; call before opening a file.
void limitRawMemory(LibRaw& raw);

// Whether an opened file's raw and output sizes are within the pixel limit and memory budget.
bool rawSizeFits(const LibRaw& raw);

}  // namespace velmora
