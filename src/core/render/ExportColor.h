#pragma once

#include "image/PixelBuffer.h"
#include "image/SpanSink.h"
#include "render/ExportSettings.h"
#include "render/OutputEncoding.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

class GammaByteCodes;

// Converts working pixels (linear extended sRGB, premultiplied alpha) into the encoded values of
// an export colour space, whose ICC profile the file carries. One converter serves many threads.
class ExportColorConverter {
public:
    enum class Depth { Bits8, Bits16 };

    ExportColorConverter(ExportSettings::ColorSpace space, Depth depth, bool withAlpha);
    ~ExportColorConverter();
    ExportColorConverter(const ExportColorConverter&) = delete;
    ExportColorConverter& operator=(const ExportColorConverter&) = delete;

    int channels() const { return m_withAlpha ? 4 : 3; }
    int bytesPerSample() const { return m_depth == Depth::Bits16 ? 2 : 1; }
    // The embedded profile of the space ("sRGB", "Display P3", "Adobe RGB (1998)").
    const std::vector<std::uint8_t>& iccProfile() const { return m_icc; }
    // The space's transfer curve as one exponent: 2.2 for the sRGB curve, 563/256 for Adobe RGB.
    double approximateGamma() const { return m_gamma; }

    // Encodes one working row of `width` pixels into `out` (channels() samples per pixel, native
    // byte order for 16 bits). Colours are un-premultiplied; values outside 0…1 are clipped after
    // the conversion, so colours outside sRGB that the space holds are kept.
    void convertRow(const float4* row, int width, void* out) const;
    // Whether convertPlanes reads gamma values without converting them back to linear first: for
    // 8-bit sRGB without alpha, whose codes of opaque pixels it reads from them.
    bool takesGamma() const { return m_gammaCodes != nullptr; }
    // The codes convertRow gives the `count` pixels (at most kSpanPixels) of a span handed over in
    // planes (see SpanSink): linear values, or gamma values whose conversion back was left out.
    void convertPlanes(const float* planes, int count, SpanSink::Values values, void* out) const;

private:
    Depth m_depth;
    bool m_withAlpha;
    std::vector<std::uint8_t> m_icc;
    double m_gamma;
    std::array<float, 9> m_matrix{};  // linear sRGB to the space's linear RGB, row-major
    OutputTransfer m_transfer;
    const GammaByteCodes* m_gammaCodes = nullptr;
};

// The ICC profile of an export colour space, as embedded in files.
std::vector<std::uint8_t> exportIccProfile(ExportSettings::ColorSpace space);

}  // namespace velmora
