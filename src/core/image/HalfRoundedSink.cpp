#include "image/HalfRoundedSink.h"

#include "image/KernelAdapter.h"
#include "image/SourceNodes.h"

#include <xmmintrin.h>
#include <array>

namespace velmora {

HalfRoundedSink::HalfRoundedSink(PixelSpan dst)
    : m_dst(dst), m_streaming(dst.rect.pixelCount() * double(sizeof(float4)) > kStreamingOutputBytes) {}

void HalfRoundedSink::take(int x, int y, int count, const float* planes, Values) const {
    // Rounding is per value, so rounding each plane before the planes are interleaved gives the
    // bits a rounding of the written pixels would.
    alignas(64) std::array<float, 4 * kSpanPixels> rounded;
    for (int c = 0; c < 4; ++c) roundToHalfPrecision(planes + c * kSpanPixels, rounded.data() + c * kSpanPixels, count);
    if (!m_streaming) return fromPlanes(rounded.data(), m_dst.row(y) + x, count);
    streamFromPlanes(rounded.data(), m_dst.row(y) + x, count);
    _mm_sfence();  // the span is visible before its band counts as done
}

}  // namespace velmora
