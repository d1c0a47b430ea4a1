#include "camera/vendors/OMSystemVocabulary.h"

#include "camera/PtpProp.h"
#include "camera/vendors/MakerLabels.h"
#include "camera/vendors/StandardPtp.h"

#include <cstdlib>

namespace velmora::OMSystem {
namespace {

constexpr std::uint16_t kOwnExposure = 0xD008;
constexpr std::uint16_t kOwnAperture = 0xD002;
constexpr std::uint16_t kOwnShutter = 0xD01C;

// 0xD008 counts tenths of a stop for small values and thousandths for large ones.
double exposureStops(std::uint16_t code, std::uint32_t value) {
    const int x = std::int16_t(value & 0xFFFF);
    const double divisor = code == kOwnExposure && std::abs(x) <= 50 ? 10 : 1000;
    return x / divisor;
}

std::string shutter(std::uint16_t code, std::uint32_t value) {
    if (code == kOwnShutter) return value < 0xFFFFFF00 ? StandardPTP::fraction(value) : "Bulb";
    return MakerLabels::tenThousandths(value);
}

std::string iso(std::uint16_t code, std::uint32_t value) {
    if (code == StandardPTP::iso) return StandardPTP::exposureIndex(value);
    return value == 0 || value == 0xFFFF ? "Auto" : std::to_string(value);
}

class Vocabulary final : public PropertyVendor {
public:
    std::vector<std::uint16_t> codes(RemoteSetting prop) const override { return OMSystem::codes(prop); }
    std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value) const override {
        return OMSystem::format(prop, code, value);
    }
    double exposureThirds(std::uint16_t code, std::uint32_t value) const override {
        return OMSystem::exposureThirds(code, value);
    }
};

}  // namespace

std::vector<std::uint16_t> codes(RemoteSetting prop) {
    switch (prop) {
    case RemoteSetting::mode: return {StandardPTP::mode};
    case RemoteSetting::shutter: return {kOwnShutter, StandardPTP::shutter};
    case RemoteSetting::aperture: return {kOwnAperture, StandardPTP::aperture};
    case RemoteSetting::exposure: return {kOwnExposure, StandardPTP::exposure};
    case RemoteSetting::iso: return {0xD007, StandardPTP::iso};
    case RemoteSetting::whiteBalance: return {0xD01E, StandardPTP::whiteBalance};
    case RemoteSetting::colorTemperature: return {};
    case RemoteSetting::driveMode: return {0xD00C, StandardPTP::driveMode};
    case RemoteSetting::quality: return {0xD00D};
    }
    return {};
}

double exposureThirds(std::uint16_t code, std::uint32_t value) { return exposureStops(code, value) * 3; }

std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value) {
    switch (prop) {
    case RemoteSetting::mode: return StandardPTP::program(value).value_or(MakerLabels::fallback(value));
    case RemoteSetting::shutter: return shutter(code, value);
    case RemoteSetting::aperture: return MakerLabels::aperture(value, code == kOwnAperture ? 10 : 100);
    case RemoteSetting::exposure: return MakerLabels::exposure(exposureStops(code, value));
    case RemoteSetting::iso: return iso(code, value);
    case RemoteSetting::whiteBalance:
        if (code == StandardPTP::whiteBalance) return PTP::format(PTP::Prop::whiteBalance, value);
        return "WB " + MakerLabels::fallback(value);
    case RemoteSetting::colorTemperature: return MakerLabels::kelvin(value);
    case RemoteSetting::driveMode:
    case RemoteSetting::quality: return MakerLabels::fallback(value);
    }
    return MakerLabels::fallback(value);
}

const PropertyVendor& vocabulary() {
    static const Vocabulary instance;
    return instance;
}

}  // namespace velmora::OMSystem
