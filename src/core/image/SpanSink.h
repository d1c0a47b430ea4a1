#pragma once

namespace velmora {

// Where a render may hand its finished pixels span by span instead of writing them into a frame of
// floats: the red, green, blue and alpha planes of up to kSpanPixels pixels, kSpanPixels apart. A
// sink that takes gamma values may be handed the red, green and blue of a last stage that works in
// gamma as that stage leaves them, before their conversion back (decodeGammaRun of them gives the
// linear values); alpha is always as it is.
class SpanSink {
public:
    enum class Values { Linear, Gamma };

    virtual ~SpanSink() = default;
    virtual bool takesGamma() const = 0;
    // Pixels [x, x + count) of working-space row y. Called from several threads at once, once for
    // each span of the area rendered.
    virtual void take(int x, int y, int count, const float* planes, Values values) const = 0;
};

}  // namespace velmora
