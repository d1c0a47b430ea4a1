#include "render/OutputEncoding.h"

#include "util/Srgb.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kTableSize = 65536;

// Rows give each output channel from linear sRGB, from the spaces' primaries and the D65 white.
constexpr std::array<float, 9> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr std::array<float, 9> kToDisplayP3{0.8224621f, 0.1775380f, 0.0f,       0.0331941f, 0.9668058f,
                                            0.0f,       0.0170827f, 0.0723974f, 0.9105199f};
constexpr std::array<float, 9> kToAdobeRGB{0.7151627f, 0.2848373f, 0.0f,       0.0f,      1.0f,
                                           0.0f,       0.0f,       0.0411705f, 0.9588295f};

const std::array<std::uint8_t, kTableSize>& byteTable(OutputTransfer transfer) {
    static const auto tables = [] {
        std::array<std::array<std::uint8_t, kTableSize>, 3> t{};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < kTableSize; ++i)
                t[std::size_t(k)][std::size_t(i)] = std::uint8_t(std::lround(
                    std::clamp(encodeTransfer(float(i) / (kTableSize - 1), OutputTransfer(k)), 0.0f, 1.0f) * 255));
        return t;
    }();
    return tables[std::size_t(transfer)];
}

}  // namespace

const std::array<float, 9>& primariesMatrix(OutputPrimaries primaries) {
    switch (primaries) {
    case OutputPrimaries::DisplayP3: return kToDisplayP3;
    case OutputPrimaries::AdobeRGB: return kToAdobeRGB;
    case OutputPrimaries::SRGB: break;
    }
    return kIdentity;
}

OutputTransfer transferOf(OutputPrimaries primaries) {
    return primaries == OutputPrimaries::AdobeRGB ? OutputTransfer::Gamma563 : OutputTransfer::SRGB;
}

float encodeTransfer(float linear, OutputTransfer transfer) {
    switch (transfer) {
    case OutputTransfer::Linear: return linear;
    case OutputTransfer::SRGB: return srgbEncode(linear);
    case OutputTransfer::Gamma563: return std::copysign(std::pow(std::fabs(linear), 256.0f / 563.0f), linear);
    }
    return linear;
}

const std::uint8_t* byteCodes(OutputTransfer transfer) { return byteTable(transfer).data(); }

std::uint16_t wordCode(float linear, OutputTransfer transfer) {
    const float v = linear > 0 ? std::min(linear, 1.0f) : 0.0f;
    return std::uint16_t(std::lround(std::clamp(encodeTransfer(v, transfer), 0.0f, 1.0f) * 65535));
}

}  // namespace velmora
