/*
 * Answers a Wi-Fi brand's title as stored and its help text translated, both from its registry
 * entry; a missing entry or help key gives an empty string.
 */
#include "camera/WiFiLink.h"

#include "camera/vendors/VendorEntry.h"
#include "util/Localized.h"

namespace velmora {

std::string title(WiFiBrand brand) {
    const VendorEntry* entry = VendorRegistry::shared().forWiFi(brand);
    return entry ? entry->wifi->title : std::string();
}

std::string help(WiFiBrand brand) {
    const VendorEntry* entry = VendorRegistry::shared().forWiFi(brand);
    return entry && entry->wifi->help ? localized(entry->wifi->help) : std::string();
}

}  // namespace velmora
