#pragma once

// Gamma 2.2 encoding and decoding of a run of values, as the kernels' gam and lin give each one:
// floored at 0, then gammaEncodingPower or gammaDecodingPower, bit for bit. The tables' reads are
// what such a conversion costs inside a kernel's pixel loop, so kernels that convert whole planes
// hand them to these, which read them as fast as the processor allows.

namespace velmora {

// out[i] = gammaEncodingPower(max(in[i], 0)) for i < count; out may be in.
void encodeGammaRun(const float* in, float* out, int count);
// out[i] = gammaDecodingPower(max(in[i], 0)) for i < count; out may be in.
void decodeGammaRun(const float* in, float* out, int count);
// out[i] = max(in[i], 0) + 0 for i < count: what encodeGammaRun makes of decodeGammaRun's values
// but for the pair's rounding (negatives and −0 to +0, NaN and +∞ kept), for a stage that takes
// the gamma values another gives instead of the linear ones. out may be in.
void floorGammaRun(const float* in, float* out, int count);

}  // namespace velmora
