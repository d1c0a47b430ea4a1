#pragma once

// What a render of part of a graph reaches, found from the graph alone, before any pixel is made.

#include "image/Image.h"
#include "image/Rect.h"

#include <optional>

namespace velmora {

class Node;

// The bounds of what rendering `area` of `image` reads of `target`, following each node's region
// of interest (all of an input for a node that reads whole inputs); empty when it reads none of
// it. The walk does not go under `below` (a part that holds no target), and a graph too large to
// follow reads all of the target.
Rect areaRead(const Image& image, const Rect& area, const Node& target, const Node* below = nullptr);

// Where `result` may differ from `base`, when its graph says so: nowhere for `base` itself, the
// rectangles of the insets laid over it (outside them an inset is its outer image), through crops
// that keep all of it. Absent when any other node lies between the two.
std::optional<Rect> changedOver(const Image& result, const Image& base);

}  // namespace velmora
