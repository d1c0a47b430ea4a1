/*
 * Holds the list of camera makers and answers which entry applies, by device facts, key, stored
 * Wi-Fi name or picker order. Lookups walk the same vector from the front and the first match
 * wins, so position decides between overlapping makers. The standard entry is kept outside the
 * vector and serves as the fallback. Results are references and pointers into the registry, so
 * they must not be kept across an add or the end of a registration, either of which may move the
 * entries.
 */
#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace velmora {
namespace {

// The pickers' orders, which are not the order of recognition.
constexpr std::string_view kCapturePicker[] = {"panasonic", "canon", "nikon", "sony", "fujifilm", "olympus"};
constexpr std::string_view kWiFiPicker[] = {"panasonic", "canon", "nikon", "fujifilm", "sony"};

bool containsIgnoringCase(const std::string& text, std::string_view word) {
    const auto found = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        // The cast matters because tolower is undefined for negative char values, which the bytes
        // of non-ASCII names can be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return found != text.end();
}

// The entries named in `order` first, in that order, then any other that `offers`.
template <class Offers>
std::vector<const VendorEntry*> inOrder(const std::vector<VendorEntry>& entries,
                                        std::span<const std::string_view> order, Offers offers) {
    std::vector<const VendorEntry*> listed;
    for (const std::string_view key : order)
        for (const auto& entry : entries)
            if (entry.key == key && offers(entry)) listed.push_back(&entry);
    // Compares addresses, not keys, so an entry already placed by the order is not listed twice.
    for (const auto& entry : entries)
        if (offers(entry) && std::find(listed.begin(), listed.end(), &entry) == listed.end()) listed.push_back(&entry);
    return listed;
}

}  // namespace

bool DeviceFacts::mentions(std::initializer_list<const char*> keywords) const {
    // One keyword found inside one name is enough; with no names or no keywords the answer is
    // false.
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return std::any_of(keywords.begin(), keywords.end(),
                           [&](const char* keyword) { return containsIgnoringCase(name, keyword); });
    });
}

bool DeviceFacts::supports(std::uint16_t operation) const {
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}

VendorRegistry::Registration::~Registration() {
    // A moved-from registration holds null here, so only the last owner removes the entry. The
    // registry must outlive that owner.
    if (!m_registry) return;
    std::erase_if(m_registry->m_entries, [&](const VendorEntry& entry) { return entry.key == m_key; });
}

VendorRegistry& VendorRegistry::shared() {
    // Built on the first call; the language makes concurrent first callers wait for that one
    // construction.
    static VendorRegistry registry;
    return registry;
}

// Order matters: the Canon EOS and Panasonic tests come first, as a name alone may mention both.
VendorRegistry::VendorRegistry()
    : m_entries{canonVendor(), panasonicVendor(), nikonVendor(), sonyVendor(), fujifilmVendor(), omSystemVendor()},
      m_standard(standardVendor()) {}

VendorRegistry::Registration VendorRegistry::add(VendorEntry entry) {
    // Copied before the move below, which leaves the entry's own key unspecified.
    std::string key = entry.key;
    m_entries.push_back(std::move(entry));
    return {this, std::move(key)};
}

const VendorEntry& VendorRegistry::recognise(const DeviceFacts& facts) const {
    // An added maker sits after the built-in ones, so it is asked only when none of them
    // recognises the camera. An entry without a test is passed over.
    for (const auto& entry : m_entries)
        if (entry.recognises && entry.recognises(facts)) return entry;
    return m_standard;
}

const VendorEntry* VendorRegistry::byKey(const std::string& key) const {
    for (const auto& entry : m_entries)
        if (entry.key == key) return &entry;
    return key == m_standard.key ? &m_standard : nullptr;
}

const VendorEntry* VendorRegistry::forAutoCapture(const VendorEntry& maker, const DeviceFacts& facts) const {
    // A driver counts as an own release even without a capture job, since its capture() may fire
    // the shutter itself. The standard entry has a capture job, so it too is returned here.
    if (maker.captureJob || maker.makeDriver) return &maker;
    for (const auto& entry : m_entries)
        if (entry.captureJob && facts.supports(entry.captureJob->code)) return &entry;
    return &maker;
}

const VendorEntry* VendorRegistry::forWiFi(std::string_view storedName) const {
    for (const auto& entry : m_entries)
        if (entry.wifi && entry.wifi->storedName == storedName) return &entry;
    return nullptr;
}

std::vector<const VendorEntry*> VendorRegistry::wifiMakers() const {
    return inOrder(m_entries, kWiFiPicker, [](const VendorEntry& entry) { return entry.wifi.has_value(); });
}

std::vector<const VendorEntry*> VendorRegistry::captureMakers() const {
    std::vector<const VendorEntry*> makers;
    // The standard entry is not in m_entries, so inOrder cannot list it and it is put in front by
    // hand.
    if (!m_standard.captureTitle.empty()) makers.push_back(&m_standard);
    const auto others =
        inOrder(m_entries, kCapturePicker, [](const VendorEntry& entry) { return !entry.captureTitle.empty(); });
    makers.insert(makers.end(), others.begin(), others.end());
    return makers;
}

std::string displayName(const VendorEntry& maker) { return localized(maker.displayName.c_str()); }

std::string wifiHelp(const VendorEntry& maker) {
    return maker.wifi && maker.wifi->help ? localized(maker.wifi->help) : std::string();
}

std::optional<std::string> usbHint(const VendorEntry& maker) {
    if (!maker.usbSetting) return std::nullopt;
    return displayName(maker) + ": " + localized(maker.usbSetting);
}

}  // namespace velmora
