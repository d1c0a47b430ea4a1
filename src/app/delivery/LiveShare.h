#pragma once

#include "edit/EditSettings.h"

#include <set>
#include <string>

namespace velmora {

// The upload engine. So far only its edit fingerprints, which Google delivery stores too: a short
// text standing for the edit settings a delivered copy was rendered with.
class LiveShare {
public:
    // "2:" and 24 hex digits of the settings' JSON, its key-value pair arrays put in key order,
    // so the order the encoder wrote a map in does not count.
    static std::string fingerprint(const EditSettings& settings);
    // The bare 24-digit forms earlier versions stored: one per order of the pair arrays; empty
    // when there would be more than 5040 orders.
    static std::set<std::string> legacyFingerprints(const EditSettings& settings);
};

}  // namespace velmora
