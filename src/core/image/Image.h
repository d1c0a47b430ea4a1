#pragma once

#include "image/PixelBuffer.h"
#include "image/Rect.h"
#include "image/VectorTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Node;
class KernelArg;
using KernelArgs = std::vector<KernelArg>;
// Named inputs of a built-in filter ("inputRadius", "inputBackgroundImage", ...).
using FilterParams = std::map<std::string, KernelArg>;

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotation(double radians);
    // This transform followed by `next`.
    Affine then(const Affine& next) const;
    Affine inverted() const;
    float2 apply(float2 p) const;
    Rect apply(const Rect& r) const;  // bounding box of the moved corners
    friend bool operator==(const Affine&, const Affine&) = default;
};

// An immutable handle to a node of the lazy image graph. Operations build new nodes; nothing is
// computed until something renders (Render.h). A default-constructed image is empty.
class Image {
public:
    Image() = default;
    explicit Image(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

    static Image constant(float4 colour);
    // The pixels become a source whose extent is the buffer's rectangle.
    static Image fromPixels(PixelBuffer pixels);

    Rect extent() const;
    bool isEmpty() const { return extent().isEmpty(); }
    const Node* node() const { return m_node.get(); }
    const std::shared_ptr<const Node>& nodePointer() const { return m_node; }
    // A process-unique number of the node this image is, 0 for an empty image: what caches key
    // on, since addresses are reused once an image is freed.
    std::uint64_t serial() const;

    Image cropped(const Rect& rect) const;
    Image translated(double dx, double dy) const;
    // Resampled bilinearly; the extent becomes the bounding box of the moved extent.
    Image transformed(const Affine& transform) const;
    // Infinite extent: edge pixels repeat without end.
    Image clampedToExtent() const;
    // Source-over on premultiplied colours, over the union of both extents.
    Image compositedOver(const Image& background) const;

    // A colour kernel of the shared table over this image's extent, with this image as its first
    // input and `args` as the rest of its parameters, in order.
    // (The overloads without arguments stand in for default arguments, which would need
    // KernelArg complete here.)
    Image applyColor(const std::string& kernel, KernelArgs args) const;
    Image applyColor(const std::string& kernel) const;
    // A built-in filter by name, with this image as "inputImage".
    Image applyingFilter(const std::string& name, const FilterParams& params) const;
    Image applyingFilter(const std::string& name) const;
    // Renders the (finite) extent now and keeps the pixels as half floats.
    Image materialized() const;

private:
    std::shared_ptr<const Node> m_node;
};

// One argument of a kernel or a built-in filter: an image, a number or a 2-, 3- or 4-vector.
class KernelArg {
public:
    enum class Kind { Image, Float, Float2, Float3, Float4 };

    KernelArg(Image image) : m_kind(Kind::Image), m_image(std::move(image)) {}
    KernelArg(float v) : m_kind(Kind::Float), m_values{v, 0, 0, 0} {}
    KernelArg(double v) : KernelArg(float(v)) {}
    KernelArg(int v) : KernelArg(float(v)) {}
    KernelArg(float2 v) : m_kind(Kind::Float2), m_values{v.x, v.y, 0, 0} {}
    KernelArg(float3 v) : m_kind(Kind::Float3), m_values{v.r, v.g, v.b, 0} {}
    KernelArg(float4 v) : m_kind(Kind::Float4), m_values{v.r, v.g, v.b, v.a} {}

    Kind kind() const { return m_kind; }
    const Image& image() const { return m_image; }
    // The number of floats a non-image argument carries.
    int floatCount() const;
    const float* floats() const { return m_values; }
    float scalar() const { return m_values[0]; }
    float2 vector2() const { return {m_values[0], m_values[1]}; }
    float4 vector4() const { return {m_values[0], m_values[1], m_values[2], m_values[3]}; }

private:
    Kind m_kind;
    Image m_image;
    float m_values[4] = {0, 0, 0, 0};
};

inline Image Image::applyColor(const std::string& kernel) const { return applyColor(kernel, KernelArgs{}); }
inline Image Image::applyingFilter(const std::string& name) const { return applyingFilter(name, FilterParams{}); }

}  // namespace velmora
