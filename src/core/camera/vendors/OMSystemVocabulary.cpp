#include "camera/vendors/OMSystemVocabulary.h"

#include "camera/PtpProp.h"
#include "camera/vendors/CameraVendor.h"
#include "camera/vendors/MakerLabels.h"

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
    if (code == kOwnShutter) return value < 0xFFFFFF00 ? PTPValue::fraction(value) : "Bulb";
    return MakerLabels::tenThousandths(value);
}

std::string iso(std::uint16_t code, std::uint32_t value) {
    if (code == 0x500F) return value == 0xFFFF || value == 0xFFFFFF ? "Auto" : std::to_string(value);
    return value == 0 || value == 0xFFFF ? "Auto" : std::to_string(value);
}

class Vocabulary final : public PropertyVendor {
public:
    std::vector<std::uint16_t> codes(Lumix::Prop prop) const override { return OMSystem::codes(prop); }
    std::string format(Lumix::Prop prop, std::uint16_t code, std::uint32_t value) const override {
        return OMSystem::format(prop, code, value);
    }
    double exposureThirds(std::uint16_t code, std::uint32_t value) const override {
        return OMSystem::exposureThirds(code, value);
    }
};

}  // namespace

std::vector<std::uint16_t> codes(Lumix::Prop prop) {
    switch (prop) {
    case Lumix::Prop::mode: return {0x500E};
    case Lumix::Prop::shutter: return {kOwnShutter, 0x500D};
    case Lumix::Prop::aperture: return {kOwnAperture, 0x5007};
    case Lumix::Prop::exposure: return {kOwnExposure, 0x5010};
    case Lumix::Prop::iso: return {0xD007, 0x500F};
    case Lumix::Prop::whiteBalance: return {0xD01E, 0x5005};
    case Lumix::Prop::colorTemperature: return {};
    case Lumix::Prop::driveMode: return {0xD00C, 0x5013};
    case Lumix::Prop::quality: return {0xD00D};
    }
    return {};
}

double exposureThirds(std::uint16_t code, std::uint32_t value) { return exposureStops(code, value) * 3; }

std::string format(Lumix::Prop prop, std::uint16_t code, std::uint32_t value) {
    switch (prop) {
    case Lumix::Prop::mode: return PTPValue::program(value).value_or(MakerLabels::fallback(value));
    case Lumix::Prop::shutter: return shutter(code, value);
    case Lumix::Prop::aperture: return MakerLabels::aperture(value, code == kOwnAperture ? 10 : 100);
    case Lumix::Prop::exposure: return MakerLabels::exposure(exposureStops(code, value));
    case Lumix::Prop::iso: return iso(code, value);
    case Lumix::Prop::whiteBalance:
        if (code == 0x5005) return PTP::format(PTP::Prop::whiteBalance, value);
        return "WB " + MakerLabels::fallback(value);
    case Lumix::Prop::colorTemperature: return MakerLabels::kelvin(value);
    case Lumix::Prop::driveMode:
    case Lumix::Prop::quality: return MakerLabels::fallback(value);
    }
    return MakerLabels::fallback(value);
}

const PropertyVendor& vocabulary() {
    static const Vocabulary instance;
    return instance;
}

}  // namespace velmora::OMSystem
