// The remote settings' vocabulary: the catalog, value lists, labels and the readers of the
// camera's menu and lens replies. Pure functions; replies are scanned by hand, without a regular
// expression engine, so a hostile reply costs linear time and no stack.

#include "camera/wifi/LumixWiFi.h"

#include "util/Localized.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace velmora {
namespace {

// These functions turn the camera's setting strings into value lists and readable labels. Shutter,
// aperture and exposure values are exponents in stops, often written as fractions over 256, and
// apex is the common parser that the labels, the lens range and the search for the current entry
// rely on. Lists come from the camera's menu reply, from its lens reply or from built-in tables.
// Unreadable input gives an empty result or, in labels, the raw value. WiFiSetting delegates its
// labels and number parsing to the static functions here.
constexpr std::string_view kSettingBlanks = " \t\r\n";

// The slowest entry is 1/4 s and the seconds table starts at 0.3, so the 0.29 limit in label falls
// between the two. Entries must be positive, since nearest takes their logarithm.
const std::vector<double> kShutterDenominators = {8000, 6400, 5000, 4000, 3200, 2500, 2000, 1600, 1250, 1000, 800, 640,
                                                  500,  400,  320,  250,  200,  160,  125,  100,  80,   60,   50,  40,
                                                  30,   25,   20,   15,   13,   10,   8,    6,    5,    4};
const std::vector<double> kShutterSeconds = {0.3, 0.4, 0.5, 0.6, 0.8, 1,  1.3, 1.6, 2,  2.5, 3.2, 4,
                                             5,   6,   8,   10,  13,  15, 20,  25,  30, 40,  50,  60};
const std::vector<double> kFNumbers = {0.95, 1.0, 1.1, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.5, 2.8, 3.2,
                                       3.5,  4.0, 4.5, 5.0, 5.6, 6.3, 7.1, 8.0, 9.0, 10,  11,  13,
                                       14,   16,  18,  20,  22,  25,  29,  32,  36,  40,  45};

// Letters, digits and underscore, the set that decides word boundaries in attribute and
// menuValues.
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::optional<double> number(std::string_view text) {
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "+1.5" gives 1.5, while "15x" gives nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The format must take exactly one double; snprintf cuts longer output to fit the buffer.
std::string fixed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The rounded value must fit a long long; trim and apertureValues check the size of theirs before
// calling.
std::string halvesAwayFromZero(double value) { return std::to_string(static_cast<long long>(std::round(value))); }

}  // namespace

// Each pair is the camera's id for a setting and its display name. The ids are the keys that
// fallbackValues and label compare against.
std::vector<std::pair<std::string, std::string>> LumixWiFi::catalog() {
    return {
        {"shtrspeed", localized(QT_TRANSLATE_NOOP("Velmora", "Tốc độ"))},
        {"focal", localized(QT_TRANSLATE_NOOP("Velmora", "Khẩu độ"))},
        {"iso", "ISO"},
        {"exposure", localized(QT_TRANSLATE_NOOP("Velmora", "Bù sáng"))},
        {"whitebalance", localized(QT_TRANSLATE_NOOP("Velmora", "Cân bằng trắng"))},
        {"focusmode", localized(QT_TRANSLATE_NOOP("Velmora", "Lấy nét"))},
        {"afmode", localized(QT_TRANSLATE_NOOP("Velmora", "Vùng lấy nét"))},
        {"drivemode", localized(QT_TRANSLATE_NOOP("Velmora", "Chế độ chụp"))},
        {"lightmetering", localized(QT_TRANSLATE_NOOP("Velmora", "Đo sáng"))},
        {"photostyle", "Photo Style"},
        {"quality", localized(QT_TRANSLATE_NOOP("Velmora", "Chất lượng"))},
    };
}

// An id without a built-in list gives an empty vector.
std::vector<std::string> LumixWiFi::fallbackValues(const std::string& id) {
    std::vector<std::string> values;
    if (id == "shtrspeed") {
        // Third-stop steps from k = -18, "-1536/256" or 64 s, to k = 39, "3328/256" or 1/8192 s.
        // The labels show these as 60" and 1/8000.
        for (int k = -18; k <= 39; ++k) values.push_back(halvesAwayFromZero(k * 256.0 / 3) + "/256");
    } else if (id == "exposure") {
        // Thirds from -5 to +5 stops, with whole stops written without a denominator: 4 gives
        // "4/3" and 3 gives "1".
        for (int i = -15; i <= 15; ++i) values.push_back(i % 3 != 0 ? std::to_string(i) + "/3" : std::to_string(i / 3));
    } else if (id == "iso") {
        values = {"auto", "100",   "125",   "160",   "200",   "250",   "320",   "400",   "500",  "640",
                  "800",  "1000",  "1250",  "1600",  "2000",  "2500",  "3200",  "4000",  "5000", "6400",
                  "8000", "10000", "12800", "16000", "20000", "25600", "32000", "40000", "51200"};
    } else if (id == "whitebalance") {
        values = {"auto",        "auto_cool",   "auto_warm",   "daylight",   "cloudy",     "shade",
                  "halogen",     "flash",       "white_set1",  "white_set2", "white_set3", "white_set4",
                  "color_temp1", "color_temp2", "color_temp3", "color_temp4"};
    } else if (id == "focusmode") {
        values = {"afs", "afc", "mf"};
    }
    return values;
}

// Finds name="..." and returns the raw text between the quotes. An empty value gives an empty
// string, while a missing attribute gives nothing.
std::optional<std::string> LumixWiFi::attribute(std::string_view name, std::string_view text) {
    if (name.empty()) return std::nullopt;
    const std::string pattern = std::string(name) + "=\"";
    for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, at + 1)) {
        // A boundary exists when exactly one of the two neighbouring characters is a word
        // character. Searching for "type" therefore passes over the end of "cmd_type".
        const bool before = at > 0 && isWordCharacter(text[at - 1]);
        if (before == isWordCharacter(name.front())) continue;  // no word boundary in front of the name
        const auto start = at + pattern.size();
        const auto close = text.find('"', start);
        if (close == std::string_view::npos) return std::nullopt;
        return std::string(text.substr(start, close - start));
    }
    return std::nullopt;
}

// Collects values by cmd_type from setsetting items: an item with cmd_type "iso" and cmd_value
// "100" adds "100" to the "iso" list. Values keep the order of their first appearance.
std::map<std::string, std::vector<std::string>> LumixWiFi::menuValues(std::string_view reply) {
    std::map<std::string, std::vector<std::string>> lists;
    constexpr std::string_view open = "<item";
    for (std::size_t at = reply.find(open); at != std::string_view::npos;) {
        const std::size_t after = at + open.size();
        if (after < reply.size() && isWordCharacter(reply[after])) {  // "<items", "<item2": another element
            at = reply.find(open, at + 1);
            continue;
        }
        const auto close = reply.find('>', after);
        // A tag cut off at the end of the reply stops the scan, and the lists gathered so far are
        // still returned.
        if (close == std::string_view::npos) break;
        const std::string_view item = reply.substr(at, close - at + 1);
        const auto mode = attribute("cmd_mode", item);
        const auto type = attribute("cmd_type", item);
        const auto value = attribute("cmd_value", item);
        if (mode == "setsetting" && type && value && !value->empty()) {
            auto& list = lists[*type];
            // The same value may occur in several menu items but is listed once.
            if (std::find(list.begin(), list.end(), *value) == list.end()) list.push_back(*value);
        }
        // The search resumes behind the closing bracket, so no tag is scanned twice.
        at = reply.find(open, close + 1);
    }
    return lists;
}

// Expects "ok" followed by the two ends of the lens range, in either order, and fills in third
// stops between them. "ok,1280/256,512/256" gives ten values from "512/256" to "1280/256", which
// are F2 to F5.6.
std::vector<std::string> LumixWiFi::apertureValues(std::string_view reply) {
    const auto first = reply.find_first_not_of(kSettingBlanks);
    if (first == std::string_view::npos) return {};
    reply = reply.substr(first, reply.find_last_not_of(kSettingBlanks) - first + 1);
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; at <= reply.size();) {
        auto comma = reply.find(',', at);
        if (comma == std::string_view::npos) comma = reply.size();
        if (comma > at) fields.push_back(reply.substr(at, comma - at));
        at = comma + 1;
    }
    if (fields.size() <= 2 || fields[0] != "ok") return {};
    const auto a = apex(fields[1]);
    const auto b = apex(fields[2]);
    if (!a || !b || *a <= 0 || *b <= 0) return {};
    const double hi = std::max(*a, *b) * 256;
    const double lo = std::min(*a, *b) * 256;
    // A lens spans a handful of stops; a larger figure is no lens and would make a huge list.
    if (!std::isfinite(hi) || hi > 256 * 64) return {};
    std::vector<std::string> values;
    // Stopping 20 units short of the end keeps a step that lands on or just below it from
    // appearing beside the exact end value. In the range 512 to 1280 the last step is 1195,
    // because 1280 is not below 1260.
    for (double v = lo; v < hi - 20; v += 256.0 / 3) values.push_back(halvesAwayFromZero(v) + "/256");
    values.push_back(halvesAwayFromZero(hi) + "/256");
    return values;
}

// Reads a plain number or a fraction: "512/256" gives 2 and "3" gives 3. Empty parts are dropped,
// and a zero denominator or a third part gives nothing.
std::optional<double> LumixWiFi::apex(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; at <= text.size();) {
        auto slash = text.find('/', at);
        if (slash == std::string_view::npos) slash = text.size();
        if (slash > at) parts.push_back(text.substr(at, slash - at));
        at = slash + 1;
    }
    const auto first = number(parts.empty() ? std::string_view() : parts[0]);
    if (!first) return std::nullopt;
    if (parts.size() == 1) return first;
    if (parts.size() != 2) return std::nullopt;
    const auto second = number(parts[1]);
    if (!second || *second == 0) return std::nullopt;
    return *first / *second;
}

double LumixWiFi::nearest(double x, const std::vector<double>& list) {
    if (list.empty()) return x;
    // Distances are compared as logarithms, in stops, because a fixed difference means far more at
    // 1/4 than at 1/8000. On a tie the earlier entry stays.
    const double target = std::log2(x);
    double best = list.front();
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const double entry : list) {
        const double distance = std::abs(std::log2(entry) - target);
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

std::string LumixWiFi::trim(double x) {
    // Whole numbers lose their decimals, so 8.0 becomes "8" and 5.6 stays "5.6". The size limit
    // keeps the integer conversion in range.
    if (std::isfinite(x) && std::abs(x) < 1e15 && x == std::round(x)) return halvesAwayFromZero(x);
    return fixed("%.1f", x);
}

std::string LumixWiFi::label(const std::string& id, const std::string& value) {
    if (id == "shtrspeed") {
        const auto t = apex(value);
        if (!t) return value;
        // The exponent counts stops of shorter time: "1792/256" is 7, or 1/128 s, shown as 1/125,
        // and "-512/256" is -2, or 4 s.
        const double seconds = std::exp2(-*t);
        if (seconds < 0.29) return "1/" + trim(nearest(1 / seconds, kShutterDenominators));
        return trim(nearest(seconds, kShutterSeconds)) + "\"";
    }
    if (id == "focal") {
        const auto t = apex(value);
        if (!t) return value;
        // The f-number is 2 to the power of half the exponent: "1280/256" is 5, which gives 5.66
        // and snaps to F5.6.
        return "F" + trim(nearest(std::exp2(*t / 2), kFNumbers));
    }
    if (id == "exposure") {
        const auto t = apex(value);
        if (!t) return value;
        // Values this close to zero would otherwise print as "+0.0" or "-0.0"; "4/3" prints as
        // "+1.3".
        if (std::abs(*t) < 0.05) return "±0";
        return fixed("%+.1f", *t);
    }
    if (id == "iso") return value == "auto" ? "Auto" : value;
    if (id == "whitebalance") {
        if (value == "auto") return "AWB";
        if (value == "auto_cool") return "AWBc";
        if (value == "auto_warm") return "AWBw";
        if (value == "daylight") return localized(QT_TRANSLATE_NOOP("Velmora", "Nắng"));
        if (value == "cloudy") return localized(QT_TRANSLATE_NOOP("Velmora", "Mây"));
        if (value == "shade") return localized(QT_TRANSLATE_NOOP("Velmora", "Bóng râm"));
        if (value == "halogen") return localized(QT_TRANSLATE_NOOP("Velmora", "Đèn sợi đốt"));
        if (value == "flash") return "Flash";
        // The offset 9 is the length of "white_set", so only the slot number remains; for
        // "color_temp" below it is 10, and "color_temp3" becomes "K3".
        if (value.starts_with("white_set")) return localized(QT_TRANSLATE_NOOP("Velmora", "Tự đặt ")) + value.substr(9);
        if (value.starts_with("color_temp")) return "K" + value.substr(10);
    }
    if (id == "focusmode") {
        std::string upper = value;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        return upper;
    }
    // The remaining ids, and white balance values not matched above, get spaces for underscores
    // and a capital first letter, as in "Multi area" for "multi_area".
    std::string words = value;
    std::replace(words.begin(), words.end(), '_', ' ');
    if (!words.empty()) words[0] = char(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

std::string WiFiSetting::label(const std::string& value) const { return LumixWiFi::label(id, value); }

std::string WiFiSetting::currentLabel() const { return current ? label(*current) : "–"; }

// An exact text match comes first, which is the only way to find words such as "auto". Otherwise
// the numerically closest entry is taken, so "86/256" selects "85/256" from the shutter list.
std::optional<std::size_t> WiFiSetting::currentIndex() const {
    if (!current || values.empty()) return std::nullopt;
    if (const auto exact = std::find(values.begin(), values.end(), *current); exact != values.end())
        return std::size_t(exact - values.begin());
    const auto target = LumixWiFi::apex(*current);
    if (!target) return std::nullopt;
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto value = LumixWiFi::apex(values[i]);
        // Entries that are not numbers get an infinite distance and cannot beat a numeric one.
        const double distance = value ? std::abs(*value - *target) : std::numeric_limits<double>::infinity();
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace velmora
