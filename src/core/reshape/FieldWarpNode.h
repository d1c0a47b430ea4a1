#pragma once

// The image resampled once through a stage's displacement field.

#include "image/Image.h"
#include "image/Node.h"
#include "reshape/WarpField.h"

namespace velmora::reshape {

// Reads its input clamped to the input's extent (texel indices held inside it) and has the
// input's extent. Where the field squeezes the image, several bilinear taps spread over the
// pixel's footprint are averaged, so fine detail does not alias.
class FieldWarpNode final : public Node {
public:
    FieldWarpNode(const Image& input, WarpField field);

    std::string name() const override { return "shapeField"; }
    Rect extent() const override;
    NodeParams params() const override;
    Rect regionOfInterest(int, const Rect& out) const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;

    const WarpField& field() const { return m_field; }

private:
    WarpField m_field;
    double m_margin;
};

// The image through the field; the image itself for an empty field.
Image warpedByField(const Image& image, WarpField field);

}  // namespace velmora::reshape
