#pragma once

#include "image/Node.h"

#include <utility>
#include <vector>

namespace velmora {

// The maximum, channel by channel, of a base image and parts that are each black (or clear) outside
// a rectangle of their own, where the maximum leaves the base's red, green and blue as they are. A
// part is read only over its rectangle: a union of a group's many small shapes (eyes, hands,
// brows) costs a tile only the shapes that reach it, and one frame in all.
class BoundedMaximumNode final : public Node {
public:
    struct Part {
        Image image;
        Rect bounds;  // whole pixels inside the base's extent
    };
    BoundedMaximumNode(const Image& base, std::vector<Part> parts);
    std::string name() const override { return "boundedMaximum"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override;
    Rect regionOfInterest(int input, const Rect& out) const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;

    // This union with one more part.
    Image with(const Image& part, const Rect& bounds) const;

private:
    std::vector<Part> m_parts;
};

// `base` with `part` put in by maximum inside `bounds`; a union made this way part by part stays
// one node, however many parts it has. Each part added copies the list of those before it: a
// union of many parts known at once is made whole by the second form.
Image boundedMaximum(const Image& base, const Image& part, const Rect& bounds);
Image boundedMaximum(const Image& base, std::vector<BoundedMaximumNode::Part> parts);

}  // namespace velmora
