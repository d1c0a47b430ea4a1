#pragma once

// How a picture is taken: chosen by maker (automatic), the system's standard command, or the
// release of one maker, named by its entry's key. A method's raw value is its title in the
// method picker.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct VendorEntry;

struct CaptureMethod {
    enum class Kind { automatic, system, maker };
    Kind kind = Kind::automatic;
    std::string maker;  // the entry's key, for Kind::maker

    static CaptureMethod automatic() { return {}; }
    static CaptureMethod system() { return {Kind::system, {}}; }
    static CaptureMethod of(const VendorEntry& maker);
    friend bool operator==(const CaptureMethod&, const CaptureMethod&) = default;
};

// "Tự động", "Lệnh chuẩn (Apple)", or the maker's title ("PTP Canon EOS"); empty for a maker
// the registry does not know.
std::string title(const CaptureMethod& method);
// The method of this title, compared exactly; none for any other text.
std::optional<CaptureMethod> captureMethodTitled(std::string_view title);
// Every method, in the picker's order.
std::vector<CaptureMethod> allCaptureMethods();

}  // namespace velmora
