#include "camera/vendors/VendorEntry.h"

#include <algorithm>

namespace velmora {

bool DeviceFacts::mentions(std::initializer_list<const char*> keywords) const {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return std::any_of(keywords.begin(), keywords.end(),
                           [&](const char* keyword) { return name.find(keyword) != std::string::npos; });
    });
}

bool DeviceFacts::supports(std::uint16_t operation) const {
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}

VendorRegistry::Registration::~Registration() {
    if (!m_registry) return;
    std::erase_if(m_registry->m_entries, [&](const VendorEntry& entry) { return entry.key == m_key; });
}

VendorRegistry& VendorRegistry::shared() {
    static VendorRegistry registry;
    return registry;
}

// Order matters: the Canon EOS and Panasonic tests come first, as a name alone may mention both.
VendorRegistry::VendorRegistry()
    : m_entries{canonVendor(), panasonicVendor(), nikonVendor(), sonyVendor(), fujifilmVendor(), omSystemVendor()},
      m_standard(standardVendor()) {}

VendorRegistry::Registration VendorRegistry::add(VendorEntry entry) {
    std::string key = entry.key;
    m_entries.push_back(std::move(entry));
    return {this, std::move(key)};
}

const VendorEntry& VendorRegistry::recognise(const DeviceFacts& facts) const {
    for (const auto& entry : m_entries)
        if (entry.recognises && entry.recognises(facts)) return entry;
    return m_standard;
}

const VendorEntry* VendorRegistry::byKey(const std::string& key) const {
    for (const auto& entry : m_entries)
        if (entry.key == key) return &entry;
    return key == m_standard.key ? &m_standard : nullptr;
}

const VendorEntry* VendorRegistry::forCapture(CaptureMethod method) const {
    for (const auto& entry : m_entries)
        if (entry.captureMethod == method) return &entry;
    return m_standard.captureMethod == method ? &m_standard : nullptr;
}

const VendorEntry* VendorRegistry::forAutoCapture(const VendorEntry& maker, const DeviceFacts& facts) const {
    if (maker.captureJob || maker.makeDriver) return &maker;
    for (const auto& entry : m_entries)
        if (entry.captureJob && facts.supports(entry.captureJob->code)) return &entry;
    return &maker;
}

const VendorEntry* VendorRegistry::forWiFi(WiFiBrand brand) const {
    for (const auto& entry : m_entries)
        if (entry.wifi && entry.wifi->brand == brand) return &entry;
    return nullptr;
}

}  // namespace velmora
