#include "camera/vendors/MakerFacade.h"

#include "camera/vendors/CanonEOS.h"
#include "camera/vendors/FujifilmVocabulary.h"
#include "util/Localized.h"

#include <algorithm>
#include <cctype>

namespace velmora::MakerFacade {
namespace {

bool hasVocabularyRole(CameraVendor vendor) {
    return vendor == CameraVendor::nikon || vendor == CameraVendor::sony || vendor == CameraVendor::fujifilm ||
           vendor == CameraVendor::olympus;
}

// The vocabulary of a maker that has one; makers without one read Panasonic encodings.
const PropertyVendor* vocabulary(const MakerFacts& facts) {
    if (facts.isCanonEOS || facts.isPanasonic || !hasVocabularyRole(vendor(facts))) return nullptr;
    return facts.vocabulary;
}

std::optional<std::uint32_t> current(const MakerFacts& facts, Lumix::Prop prop) {
    const auto found = facts.settings.find(Lumix::id(prop));
    if (found == facts.settings.end()) return std::nullopt;
    return found->second.current;
}

std::optional<std::uint16_t> vendorCode(const MakerFacts& facts, Lumix::Prop prop) {
    const auto found = facts.vendorCodes.find(Lumix::id(prop));
    if (found == facts.vendorCodes.end()) return std::nullopt;
    return found->second;
}

bool contains(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return text.find(word) != std::string::npos; });
}

}  // namespace

CameraVendor vendor(const MakerFacts& facts) {
    if (facts.isCanonEOS) return CameraVendor::canon;
    if (facts.isPanasonic) return CameraVendor::panasonic;
    std::vector<std::string> names;
    if (facts.hasDeviceInfo) names = {facts.manufacturer, facts.model};
    if (facts.deviceName) names.push_back(*facts.deviceName);
    const auto id = facts.hasDeviceInfo ? std::optional(facts.vendorExtensionID) : std::nullopt;
    const CameraVendor found = detectCameraVendor(id, names);
    // Those two are only ever chosen by their own tests above: a Canon without the EOS event
    // operation is driven with standard PTP.
    if (found == CameraVendor::panasonic || found == CameraVendor::canon) return CameraVendor::generic;
    return found;
}

bool supportsVendorSettings(const MakerFacts& facts) { return vendor(facts) != CameraVendor::generic; }

std::optional<std::string> connectionHint(const MakerFacts& facts) {
    if (facts.vendorProblem) return facts.vendorProblem;
    if (facts.sessionOpen && facts.sessionError.value_or("").empty()) {
        if (!facts.isCanonEOS) return std::nullopt;
        if (!facts.hasDeviceInfo)
            return localized(
                QT_TRANSLATE_NOOP("Velmora", "Máy Canon đang kết nối — có máy (như EOS RP) mất tới 1 phút."));
        if (CanonEOS::locksButtonsWhenTethered(facts.model))
            return localized(QT_TRANSLATE_NOOP("Velmora",
                                               "Máy này khóa nút khi nối máy tính (Canon thiết kế vậy) — chụp và chỉnh "
                                               "thông số từ app. Rút cáp để dùng nút trên máy."));
        return std::nullopt;
    }
    const CameraVendor maker =
        facts.hasDeviceInfo ? vendor(facts) : detectCameraVendor(std::nullopt, {facts.deviceName.value_or("")});
    return usbHint(maker);
}

std::string format(const MakerFacts& facts, Lumix::Prop prop, std::uint32_t value) {
    if (facts.isCanonEOS) return CanonEOS::format(prop, value);
    if (prop == Lumix::Prop::mode && facts.fujiDial && vendor(facts) == CameraVendor::fujifilm) {
        const auto mode = facts.settings.find(Lumix::id(Lumix::Prop::mode));
        if (mode != facts.settings.end() && mode->second.current == value)
            if (auto name = Fujifilm::dialName(*facts.fujiDial)) return *name;
    }
    if (const PropertyVendor* words = vocabulary(facts)) {
        std::uint16_t code = 0;
        if (const auto known = vendorCode(facts, prop)) code = *known;
        else if (const auto candidates = words->codes(prop); !candidates.empty()) code = candidates.front();
        return words->format(prop, code, value);
    }
    return Lumix::format(prop, value);
}

std::optional<ImportFileTypes> shootsFileTypes(const MakerFacts& facts) {
    const auto quality = current(facts, Lumix::Prop::quality);
    if (!quality) return std::nullopt;
    std::string label = format(facts, Lumix::Prop::quality, *quality);
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    const bool raw = contains(label, {"RAW", "NEF"});
    const bool jpeg = contains(label, {"JPEG", "FINE", "STD", "STANDARD", "NORMAL", "BASIC", "HEIF"});
    if (raw && jpeg) return ImportFileTypes::Both;
    if (jpeg) return ImportFileTypes::Jpeg;
    if (raw) return ImportFileTypes::Raw;
    return std::nullopt;
}

bool isReadOnly(const MakerFacts& facts, Lumix::Prop prop) {
    if (facts.isCanonEOS) return CanonEOS::readOnly(prop);
    if (!vocabulary(facts)) return Lumix::readOnly(prop);
    const auto code = vendorCode(facts, prop);
    if (!code) return true;
    const auto writable = facts.vendorWritable.find(*code);
    return writable == facts.vendorWritable.end() || !writable->second;
}

bool canStep(const MakerFacts& facts, Lumix::Prop prop, const std::vector<std::uint32_t>& choices) {
    if (isReadOnly(facts, prop)) return false;
    if (!choices.empty()) return true;
    // Sony settings step with the camera's own step commands, without a value list.
    return vendor(facts) == CameraVendor::sony && vendorCode(facts, prop).has_value();
}

std::optional<double> exposureThirds(const MakerFacts& facts) {
    const auto value = current(facts, Lumix::Prop::exposure);
    if (!value) return std::nullopt;
    if (facts.isCanonEOS) return CanonEOS::exposureThirds(*value);
    if (const PropertyVendor* words = vocabulary(facts))
        return words->exposureThirds(vendorCode(facts, Lumix::Prop::exposure).value_or(0), *value);
    // Panasonic sign and magnitude.
    if (*value & 0x8000) return -double(*value & 0x7FFF);
    return double(*value);
}

std::optional<bool> isVideoMode(const MakerFacts& facts) {
    const auto mode = current(facts, Lumix::Prop::mode);
    if (!mode) return std::nullopt;
    if (facts.isCanonEOS) return CanonEOS::isVideoMode(*mode);
    if (vendor(facts) == CameraVendor::fujifilm && facts.fujiDial) return (*facts.fujiDial & 0x100) != 0;
    if (const PropertyVendor* words = vocabulary(facts)) return words->isVideoMode(*mode);
    return *mode == 5 || *mode == 12;
}

}  // namespace velmora::MakerFacade
