#pragma once

namespace velmora {

// OpenCV's parallel loops run in the calling thread's task arena, on the threads already working
// there, instead of in OpenCV's own arena. A filter called by a background job thus shares the
// background threads: a second pool sized by every core no longer wakes beside them (both spun
// between loops, and together they oversubscribed the cores). Stripes and the thread count OpenCV
// reports stay as they were, so every result stays the same. Called once at start-up, before any
// thread calls OpenCV; later calls do nothing.
void runOpenCvLoopsInCallersArena();

}  // namespace velmora
