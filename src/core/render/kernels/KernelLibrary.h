#pragma once

namespace velmora {

// Hands every kernel family of the render engine to the shared kernel table. Every program that
// renders or analyses calls it once at start-up, before any thread uses a kernel (or OpenCV).
void installKernelLibrary();

}  // namespace velmora
