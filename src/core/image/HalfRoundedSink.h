#pragma once

#include "image/PixelBuffer.h"
#include "image/SpanSink.h"

namespace velmora {

// Writes the spans it is handed into a frame of floats, each value rounded through half floats
// as roundToHalfPrecision rounds it: a checkpoint rounded span by span while each span sits in L1,
// instead of in a pass over the whole frame after the render.
class HalfRoundedSink final : public SpanSink {
public:
    explicit HalfRoundedSink(PixelSpan dst);
    bool takesGamma() const override { return false; }
    void take(int x, int y, int count, const float* planes, Values values) const override;

private:
    PixelSpan m_dst;
    bool m_streaming;  // a frame too large to stay in cache
};

}  // namespace velmora
