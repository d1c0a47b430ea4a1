#pragma once

#include "image/Node.h"

namespace velmora {

class CropNode final : public Node {
public:
    CropNode(const Image& input, const Rect& rect) : Node({input}), m_rect(rect) {}
    std::string name() const override { return "crop"; }
    Rect extent() const override { return inputs()[0].extent().intersected(m_rect); }
    NodeParams params() const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    std::optional<PixelView> view(const Rect& rect) const override;
    std::optional<float4> uniformColour(const Rect& rect) const override;

private:
    Rect m_rect;
};

// The outer image with a whole-pixel rectangle of it replaced by the inner image: work confined to
// a small area (a heal spot) and everything else passed through untouched.
class InsetNode final : public Node {
public:
    InsetNode(const Image& outer, const Image& inner, const Rect& rect)
        : Node({outer, inner}), m_rect(rect.integral()) {}
    std::string name() const override { return "inset"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override;
    // The outer image is read only around the rectangle, the inner one only inside it.
    Rect regionOfInterest(int input, const Rect& out) const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    const Rect& rect() const { return m_rect; }
    // The parts of `out` (whole pixels) outside the rectangle: at most a band below, one above and
    // one on each side between them.
    std::vector<Rect> around(const Rect& out) const;
    // Read in place, or known as one colour, where `rect` lies wholly on one side of the rectangle.
    std::optional<PixelView> view(const Rect& rect) const override;
    std::optional<float4> uniformColour(const Rect& rect) const override;

private:
    const Image* sideOf(const Rect& rect) const;

    Rect m_rect;
};

// A shift by whole pixels: a copy (or a view) with moved coordinates.
class ShiftNode final : public Node {
public:
    ShiftNode(const Image& input, int dx, int dy) : Node({input}), m_dx(dx), m_dy(dy) {}
    std::string name() const override { return "translate"; }
    Rect extent() const override;
    NodeParams params() const override;
    Rect regionOfInterest(int, const Rect& out) const override { return out.translated(-m_dx, -m_dy); }
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    std::optional<PixelView> view(const Rect& rect) const override;
    std::optional<float4> uniformColour(const Rect& rect) const override;
    int dx() const { return m_dx; }
    int dy() const { return m_dy; }

private:
    int m_dx, m_dy;
};

// Any affine transform, resampled bilinearly at each output pixel's centre.
class AffineNode final : public Node {
public:
    AffineNode(const Image& input, const Affine& transform);
    std::string name() const override { return "affineTransform"; }
    Rect extent() const override;
    NodeParams params() const override;
    Rect regionOfInterest(int, const Rect& out) const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    const Affine& inverse() const { return m_inverse; }
    // No turn or shear: each output column reads one source column, each row one source row.
    bool scalesOnly() const { return m_inverse.b == 0 && m_inverse.c == 0; }

private:
    Affine m_transform, m_inverse;
};

class ClampNode final : public Node {
public:
    explicit ClampNode(const Image& input) : Node({input}) {}
    std::string name() const override { return "clampToExtent"; }
    Rect extent() const override { return Rect::infinite(); }
    Rect regionOfInterest(int, const Rect& out) const override;
    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override;
    std::optional<PixelView> view(const Rect& rect) const override;
};

}  // namespace velmora
