#include "camera/vendors/NikonVocabulary.h"

#include "camera/vendors/Lumix.h"
#include "camera/vendors/MakerLabels.h"
#include "camera/vendors/StandardPtp.h"
#include "util/Localized.h"

namespace velmora::Nikon {
namespace {

using MakerLabels::Label;

constexpr Label kModes[] = {
    {0x8010, QT_TRANSLATE_NOOP("Velmora", "Tự động"), true},
    {0x8011, QT_TRANSLATE_NOOP("Velmora", "Chân dung"), true},
    {0x8012, QT_TRANSLATE_NOOP("Velmora", "Phong cảnh"), true},
    {0x8013, QT_TRANSLATE_NOOP("Velmora", "Cận cảnh"), true},
    {0x8014, QT_TRANSLATE_NOOP("Velmora", "Thể thao"), true},
    {0x8015, QT_TRANSLATE_NOOP("Velmora", "Chân dung đêm"), true},
    {0x8016, QT_TRANSLATE_NOOP("Velmora", "Tắt flash"), true},
    {0x8017, QT_TRANSLATE_NOOP("Velmora", "Trẻ em"), true},
    {0x8018, "SCENE", false},
    {0x8019, "EFFECTS", false},
    {0x8050, "U1", false},
    {0x8051, "U2", false},
    {0x8052, "U3", false},
};

// Besides the standard values.
constexpr Label kWhiteBalance[] = {
    {0x8010, QT_TRANSLATE_NOOP("Velmora", "Trời mây"), true},
    {0x8011, QT_TRANSLATE_NOOP("Velmora", "Bóng râm"), true},
    {0x8012, QT_TRANSLATE_NOOP("Velmora", "Nhiệt độ màu"), true},
    {0x8013, "Preset", false},
    {0x8016, QT_TRANSLATE_NOOP("Velmora", "Ánh sáng tự nhiên"), true},
};

constexpr Label kDrive[] = {
    {0x8010, QT_TRANSLATE_NOOP("Velmora", "Liên tục chậm"), true},
    {0x8011, QT_TRANSLATE_NOOP("Velmora", "Hẹn giờ"), true},
    {0x8012, QT_TRANSLATE_NOOP("Velmora", "Lật gương"), true},
    {0x8013, QT_TRANSLATE_NOOP("Velmora", "Im lặng"), true},
    {0x8014, QT_TRANSLATE_NOOP("Velmora", "Điều khiển từ xa"), true},
};

constexpr Label kQuality[] = {
    {0, "JPEG Basic", false},  {1, "JPEG Normal", false},  {2, "JPEG Fine", false},  {4, "NEF (RAW)", false},
    {5, "NEF + Basic", false}, {6, "NEF + Normal", false}, {7, "NEF + Fine", false},
};

std::string shutter(std::uint16_t code, std::uint32_t value) {
    if (value == 0xFFFFFFFF) return "Bulb";
    if (value == 0xFFFFFFFD) return "Time";
    if (code == exposureTime) return StandardPTP::fraction(value);
    return MakerLabels::tenThousandths(value);
}

class Vocabulary final : public PropertyVendor {
public:
    std::vector<std::uint16_t> codes(RemoteSetting prop) const override { return Nikon::codes(prop); }
    std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value) const override {
        return Nikon::format(prop, code, value);
    }
};

}  // namespace

std::vector<std::uint16_t> codes(RemoteSetting prop) {
    switch (prop) {
    case RemoteSetting::mode: return {StandardPTP::mode};
    case RemoteSetting::shutter: return {exposureTime, StandardPTP::shutter};
    case RemoteSetting::aperture: return {StandardPTP::aperture};
    case RemoteSetting::exposure: return {StandardPTP::exposure};
    case RemoteSetting::iso: return {StandardPTP::iso};
    case RemoteSetting::whiteBalance: return {StandardPTP::whiteBalance};
    case RemoteSetting::colorTemperature: return {colorTemperature};
    case RemoteSetting::driveMode: return {StandardPTP::driveMode};
    case RemoteSetting::quality: return {StandardPTP::quality};
    }
    return {};
}

std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value) {
    switch (prop) {
    case RemoteSetting::mode:
        if (auto label = MakerLabels::lookup(kModes, value)) return *label;
        return StandardPTP::program(value).value_or(MakerLabels::fallback(value));
    case RemoteSetting::shutter: return shutter(code, value);
    case RemoteSetting::aperture: return MakerLabels::aperture(value, 100);
    case RemoteSetting::exposure: return StandardPTP::exposureBias(value);
    case RemoteSetting::iso: return std::to_string(value);
    case RemoteSetting::whiteBalance: return StandardPTP::whiteBalanceLabel(kWhiteBalance, value);
    case RemoteSetting::colorTemperature: return MakerLabels::kelvin(value);
    case RemoteSetting::driveMode: return StandardPTP::driveModeLabel(kDrive, value);
    case RemoteSetting::quality: return MakerLabels::tableOrFallback(kQuality, value);
    }
    return MakerLabels::fallback(value);
}

std::vector<PTP::Container> parseEvents(std::span<const std::uint8_t> data) {
    const std::size_t n = Lumix::le16(data, 0).value_or(0);
    if (n == 0 || data.size() < 2 || (data.size() - 2) / 6 < n) return {};
    std::vector<PTP::Container> events;
    events.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = 2 + 6 * i;
        events.emplace_back(PTP::eventBlock, std::uint16_t(*Lumix::le16(data, at)),
                            std::vector<std::uint32_t>{Lumix::le32(data, at + 2)});
    }
    return events;
}

const PropertyVendor& vocabulary() {
    static const Vocabulary instance;
    return instance;
}

}  // namespace velmora::Nikon
