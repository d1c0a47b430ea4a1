#pragma once

#include <cstddef>

namespace velmora {

// Asks the system to back the 2 MB-aligned part of a large block with huge pages. A frame-sized
// block otherwise takes one page fault per 4 KB when first written, tens of thousands for a
// developed photo, and on virtual machines each fault costs more than the pixels it holds.
// Only advice: where the system has no huge pages to give, the block keeps small ones.
void preferHugePages(void* data, std::size_t bytes);

}  // namespace velmora
