#include "camera/vendors/NikonVocabulary.h"

#include "camera/vendors/CameraVendor.h"
#include "camera/vendors/Lumix.h"
#include "camera/vendors/MakerLabels.h"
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

constexpr Label kWhiteBalance[] = {
    {0x0002, "AWB", false},
    {0x0004, QT_TRANSLATE_NOOP("Velmora", "Nắng"), true},
    {0x0005, QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang"), true},
    {0x0006, QT_TRANSLATE_NOOP("Velmora", "Đèn sợi đốt"), true},
    {0x0007, "Flash", false},
    {0x8010, QT_TRANSLATE_NOOP("Velmora", "Trời mây"), true},
    {0x8011, QT_TRANSLATE_NOOP("Velmora", "Bóng râm"), true},
    {0x8012, QT_TRANSLATE_NOOP("Velmora", "Nhiệt độ màu"), true},
    {0x8013, "Preset", false},
    {0x8016, QT_TRANSLATE_NOOP("Velmora", "Ánh sáng tự nhiên"), true},
};

constexpr Label kDrive[] = {
    {0x0001, QT_TRANSLATE_NOOP("Velmora", "Đơn"), true},
    {0x0002, QT_TRANSLATE_NOOP("Velmora", "Liên tục"), true},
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
    if (code == exposureTime) return PTPValue::fraction(value);
    return MakerLabels::tenThousandths(value);
}

class Vocabulary final : public PropertyVendor {
public:
    std::vector<std::uint16_t> codes(Lumix::Prop prop) const override { return Nikon::codes(prop); }
    std::string format(Lumix::Prop prop, std::uint16_t code, std::uint32_t value) const override {
        return Nikon::format(prop, code, value);
    }
};

}  // namespace

std::vector<std::uint16_t> codes(Lumix::Prop prop) {
    switch (prop) {
    case Lumix::Prop::mode: return {0x500E};
    case Lumix::Prop::shutter: return {exposureTime, 0x500D};
    case Lumix::Prop::aperture: return {0x5007};
    case Lumix::Prop::exposure: return {0x5010};
    case Lumix::Prop::iso: return {0x500F};
    case Lumix::Prop::whiteBalance: return {0x5005};
    case Lumix::Prop::colorTemperature: return {colorTemperature};
    case Lumix::Prop::driveMode: return {0x5013};
    case Lumix::Prop::quality: return {0x5004};
    }
    return {};
}

std::string format(Lumix::Prop prop, std::uint16_t code, std::uint32_t value) {
    switch (prop) {
    case Lumix::Prop::mode:
        if (auto label = MakerLabels::lookup(kModes, value)) return *label;
        return PTPValue::program(value).value_or(MakerLabels::fallback(value));
    case Lumix::Prop::shutter: return shutter(code, value);
    case Lumix::Prop::aperture: return MakerLabels::aperture(value, 100);
    case Lumix::Prop::exposure: return MakerLabels::exposure(double(std::int16_t(value & 0xFFFF)) / 1000);
    case Lumix::Prop::iso: return std::to_string(value);
    case Lumix::Prop::whiteBalance: return MakerLabels::tableOrFallback(kWhiteBalance, value);
    case Lumix::Prop::colorTemperature: return MakerLabels::kelvin(value);
    case Lumix::Prop::driveMode: return MakerLabels::tableOrFallback(kDrive, value);
    case Lumix::Prop::quality: return MakerLabels::tableOrFallback(kQuality, value);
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
