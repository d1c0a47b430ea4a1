/*
 * Picks the rules that answer each question about the camera, reading one MakerFacts snapshot and
 * changing nothing. The entry from vendor() decides the branch: Canon goes to CanonEOS, a maker
 * with a vocabulary goes to its PropertyVendor, and what remains follows the Lumix rules. Values
 * come from `settings`, while `vendorCodes` tells which property code a value was read from, so
 * the two have to match. When the value a question rests on has not been read, the optional
 * results are nullopt rather than a default.
 */
#include "camera/vendors/MakerFacade.h"

#include "camera/vendors/CanonEOS.h"
#include "camera/vendors/FujifilmVocabulary.h"
#include "util/Localized.h"

#include <algorithm>
#include <cctype>

namespace velmora::MakerFacade {
namespace {

// The vocabulary of a maker that has one; makers without one read Panasonic encodings.
const PropertyVendor* vocabulary(const MakerFacts& facts) {
    // Both the maker's entry and the snapshot must have one. If either lacks it the result is
    // null, and callers take the Lumix branch.
    return vendor(facts).vocabulary ? facts.vocabulary : nullptr;
}

bool isCanon(const MakerFacts& facts) { return isCanonEOS(vendor(facts)); }

std::optional<std::uint32_t> current(const MakerFacts& facts, RemoteSetting prop) {
    const auto found = facts.settings.find(settingKey(prop));
    if (found == facts.settings.end()) return std::nullopt;
    return found->second.current;
}

std::optional<std::uint16_t> vendorCode(const MakerFacts& facts, RemoteSetting prop) {
    const auto found = facts.vendorCodes.find(settingKey(prop));
    if (found == facts.vendorCodes.end()) return std::nullopt;
    return found->second;
}

bool contains(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return text.find(word) != std::string::npos; });
}

}  // namespace

const VendorEntry& vendor(const MakerFacts& facts) {
    return facts.maker ? *facts.maker : VendorRegistry::shared().standard();
}

// Compares addresses, not contents: the registry's own standard entry counts as no maker, whether
// it was set or stood in for a null `maker`.
bool supportsVendorSettings(const MakerFacts& facts) { return &vendor(facts) != &VendorRegistry::shared().standard(); }

std::optional<std::string> connectionHint(const MakerFacts& facts) {
    // A vendor problem outranks the other hints, even while a session is open.
    if (facts.vendorProblem) return facts.vendorProblem;
    // An empty error text counts as no error. An open session with a real error falls through to
    // the connection hint at the end.
    if (facts.sessionOpen && facts.sessionError.value_or("").empty()) {
        if (!isCanon(facts)) return std::nullopt;
        // Tested before the model, because `model` is filled from the device info.
        if (!facts.hasDeviceInfo)
            return localized(
                QT_TRANSLATE_NOOP("Velmora", "Máy Canon đang kết nối — có máy (như EOS RP) mất tới 1 phút."));
        if (CanonEOS::locksButtonsWhenTethered(facts.model))
            return localized(QT_TRANSLATE_NOOP("Velmora",
                                               "Máy này khóa nút khi nối máy tính (Canon thiết kế vậy) — chụp và chỉnh "
                                               "thông số từ app. Rút cáp để dùng nút trên máy."));
        return std::nullopt;
    }
    return usbHint(vendor(facts));
}

std::string format(const MakerFacts& facts, RemoteSetting prop, std::uint32_t value) {
    if (isCanon(facts)) return CanonEOS::format(prop, value);
    if (prop == RemoteSetting::mode && facts.fujiDial) {
        const auto mode = facts.settings.find(settingKey(RemoteSetting::mode));
        // The dial name describes only the mode in force; another mode value, such as one from a
        // list of choices, still gets its vocabulary label.
        if (mode != facts.settings.end() && mode->second.current == value)
            if (auto name = Fujifilm::dialName(*facts.fujiDial)) return *name;
    }
    if (const PropertyVendor* words = vocabulary(facts)) {
        // Falls from the code that answered to the first candidate and then to 0, so a value can
        // be labelled before the camera has answered.
        std::uint16_t code = 0;
        if (const auto known = vendorCode(facts, prop)) code = *known;
        else if (const auto candidates = words->codes(prop); !candidates.empty()) code = candidates.front();
        return words->format(prop, code, value);
    }
    return Lumix::format(prop, value);
}

std::optional<ImportFileTypes> shootsFileTypes(const MakerFacts& facts) {
    const auto quality = current(facts, RemoteSetting::quality);
    if (!quality) return std::nullopt;
    // The result rests on the label's wording, so rewording a quality label can change it.
    // "RAW+Fine" becomes "RAW+FINE", matches both word lists and gives Both.
    std::string label = format(facts, RemoteSetting::quality, *quality);
    // The unsigned char parameter matters: toupper() is undefined for the negative values that
    // bytes of non-ASCII text can have as plain char.
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    const bool raw = contains(label, {"RAW", "NEF"});
    const bool jpeg = contains(label, {"JPEG", "FINE", "STD", "STANDARD", "NORMAL", "BASIC", "HEIF"});
    if (raw && jpeg) return ImportFileTypes::Both;
    if (jpeg) return ImportFileTypes::Jpeg;
    if (raw) return ImportFileTypes::Raw;
    return std::nullopt;
}

bool isReadOnly(const MakerFacts& facts, RemoteSetting prop) {
    if (isCanon(facts)) return CanonEOS::readOnly(prop);
    if (!vocabulary(facts)) return Lumix::readOnly(prop);
    const auto code = vendorCode(facts, prop);
    // Doubt counts as read-only: no code has answered yet, or the code has no entry in
    // `vendorWritable`.
    if (!code) return true;
    const auto writable = facts.vendorWritable.find(*code);
    return writable == facts.vendorWritable.end() || !writable->second;
}

bool canStep(const MakerFacts& facts, RemoteSetting prop, const std::vector<std::uint32_t>& choices) {
    if (isReadOnly(facts, prop)) return false;
    if (!choices.empty()) return true;
    // Without a list, stepping needs a maker that allows it and a property code that has answered.
    return vendor(facts).stepsWithoutChoices && vendorCode(facts, prop).has_value();
}

std::optional<double> exposureThirds(const MakerFacts& facts) {
    const auto value = current(facts, RemoteSetting::exposure);
    if (!value) return std::nullopt;
    if (isCanon(facts)) return CanonEOS::exposureThirds(*value);
    if (const PropertyVendor* words = vocabulary(facts))
        return words->exposureThirds(vendorCode(facts, RemoteSetting::exposure).value_or(0), *value);
    // Panasonic sign and magnitude.
    if (*value & 0x8000) return -double(*value & 0x7FFF);
    // 0x8003 gives -3 above, 0x0003 gives 3 here.
    return double(*value);
}

std::optional<bool> isVideoMode(const MakerFacts& facts) {
    const auto mode = current(facts, RemoteSetting::mode);
    if (!mode) return std::nullopt;
    if (isCanon(facts)) return CanonEOS::isVideoMode(*mode);
    // The dial outranks the mode value, yet a mode value must exist first: without one the result
    // is nullopt even when the dial is known. A dial of 0x102 has the bit set and counts as video.
    if (facts.fujiDial) return (*facts.fujiDial & 0x100) != 0;
    if (const PropertyVendor* words = vocabulary(facts)) return words->isVideoMode(*mode);
    return *mode == 5 || *mode == 12;
}

}  // namespace velmora::MakerFacade
