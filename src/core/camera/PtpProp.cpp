/*
 * Turns property codes and raw property values into the text the panels show. propFromCode lets
 * through only codes listed in allProps; title and format then switch over the resulting Prop.
 * Neither outer switch has a default, so compilers that check enum switches can point out a
 * setting added without a case, and the return after each switch serves values outside the enum.
 */
#include "camera/PtpProp.h"

#include "util/Localized.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velmora::PTP {
namespace {

// Fixed notation with one decimal and a point whatever the process locale says.
std::string oneDecimal(double value) {
    char text[64];
    // to_chars writes no terminating null, hence the end pointer. The largest 64-bit value divided
    // by 100 has 17 digits before the point, so 64 characters suffice.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

std::string hex16(std::int64_t value) {
    char text[24];
    // Four digits are the minimum, not a limit: a negative value prints 16, which still fits the
    // buffer.
    std::snprintf(text, sizeof text, "0x%04llX", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

std::optional<Prop> propFromCode(std::uint16_t code) {
    // A plain cast would accept any code and yield a Prop without a name; the search gives nullopt
    // instead.
    for (const Prop prop : allProps)
        if (std::uint16_t(prop) == code) return prop;
    return std::nullopt;
}

std::string title(Prop prop) {
    switch (prop) {
    case Prop::program: return localized(QT_TRANSLATE_NOOP("Velmora", "Chế độ"));
    case Prop::fNumber: return localized(QT_TRANSLATE_NOOP("Velmora", "Khẩu độ"));
    case Prop::shutter: return localized(QT_TRANSLATE_NOOP("Velmora", "Tốc độ"));
    case Prop::iso: return "ISO";
    case Prop::exposureBias: return localized(QT_TRANSLATE_NOOP("Velmora", "Bù sáng"));
    case Prop::whiteBalance: return localized(QT_TRANSLATE_NOOP("Velmora", "Cân bằng trắng"));
    case Prop::focusMode: return localized(QT_TRANSLATE_NOOP("Velmora", "Lấy nét"));
    case Prop::battery: return localized(QT_TRANSLATE_NOOP("Velmora", "Pin"));
    }
    return {};
}

std::string format(Prop prop, std::int64_t value) {
    switch (prop) {
    case Prop::program:
        switch (value) {
        case 1: return "M";
        case 2: return "P";
        case 3: return "A";
        case 4: return "S";
        case 5: return localized(QT_TRANSLATE_NOOP("Velmora", "Sáng tạo"));
        case 6: return localized(QT_TRANSLATE_NOOP("Velmora", "Thể thao"));
        case 7: return localized(QT_TRANSLATE_NOOP("Velmora", "Chân dung"));
        default: return std::to_string(value);
        }
    // The value is in hundredths: 280 becomes f/2.8.
    case Prop::fNumber: return "f/" + oneDecimal(double(value) / 100);
    case Prop::shutter:  // units of 0.1 ms
        if (value <= 0) return "Auto";
        // Below one second the time is shown as a fraction: 40 is 4 ms and gives 10000 / 40, so
        // 1/250. From 10000 on it is shown in seconds: 25000 gives 2.5".
        if (value < 10000) return "1/" + std::to_string(std::llround(10000.0 / double(value)));
        return oneDecimal(double(value) / 10000) + "\"";
    case Prop::iso:
        if (value == 0xFFFF || value == 0xFFFFFF) return "Auto";
        return std::to_string(value);
    case Prop::exposureBias: {
        // Narrowing to 16 bits restores the sign if the value was read as unsigned: 65236 and -300
        // both give -0.3 EV. Zero is shown as +0.0 EV.
        const double stops = double(std::int16_t(std::uint16_t(value))) / 1000;
        return (stops >= 0 ? "+" : "") + oneDecimal(stops) + " EV";
    }
    case Prop::whiteBalance:
        switch (value) {
        case 1: return localized(QT_TRANSLATE_NOOP("Velmora", "Thủ công"));
        case 2: return localized(QT_TRANSLATE_NOOP("Velmora", "Tự động"));
        case 3: return localized(QT_TRANSLATE_NOOP("Velmora", "One-push"));
        case 4: return localized(QT_TRANSLATE_NOOP("Velmora", "Nắng"));
        case 5: return localized(QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang"));
        case 6: return localized(QT_TRANSLATE_NOOP("Velmora", "Đèn sợi đốt"));
        case 7: return localized(QT_TRANSLATE_NOOP("Velmora", "Đèn flash"));
        // Unlisted values stay visible as hex: 32784 is shown as 0x8010.
        default: return hex16(value);
        }
    case Prop::focusMode:
        switch (value) {
        case 1: return "MF";
        case 2: return "AF";
        case 3: return "Macro";
        default: return hex16(value);
        }
    case Prop::battery: return std::to_string(value) + "%";
    }
    return std::to_string(value);
}

}  // namespace velmora::PTP
