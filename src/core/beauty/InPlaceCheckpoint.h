#pragma once

#include "image/Image.h"

#include <memory>
#include <optional>

namespace velmora {

class Node;
class StageHost;

namespace beauty {

// Whether `target` goes once `image` is let go: `image` is the only handle to its graph's root,
// and every node of the graph that reads `target` (and `target` itself) is held by that graph
// alone, beside `extraHandles` handles to `target` that the caller keeps.
bool heldByGraphAlone(const Image& image, const Node* target, long extraHandles);

// The next checkpoint written over the last one: `image` is `checkpoint`, an inset of pixels in
// memory (half floats already) over a rectangle on some outer image, with insets stacked on it
// that change only `changed` (whole pixels inside that rectangle). The changed part is rendered
// first, rounded through half floats as a checkpoint is (every read of the old pixels comes before
// any write), then `image` and `checkpoint` are let go and the part is written into the old
// pixels: the new checkpoint's pixels over the rectangle, the very values a render of all of it
// gives, with no copy of the rest nor a fresh buffer. None, with `image` left as it was, when
// anything else holds the checkpoint or its pixels, or the part could not be rendered flat.
std::optional<Image> writtenOver(const StageHost& host, Image& image, std::shared_ptr<const Node> checkpoint,
                                 const Rect& changed);

}  // namespace beauty
}  // namespace velmora
