#pragma once

#include "edit/EditSettings.h"

#include <string>
#include <vector>

namespace velmora {

// An edit fingerprint in a form an earlier version stored, with its photo's settings today.
struct LegacyPrint {
    std::string key;     // where the engine keeps it: "<gallery>/<PHOTO-ID>" or the photo id
    std::string stored;  // the fingerprint as stored
    EditSettings settings;
};

// A stored fingerprint that was one of its settings' earlier forms, in today's form.
struct UpgradedPrint {
    std::string key;
    std::string stored;   // replaced only while the engine still holds this value
    std::string current;  // LiveShare::fingerprint(settings)
    friend bool operator==(const UpgradedPrint&, const UpgradedPrint&) = default;
};

// The prints that still match their settings, in today's form; the others are left out. Pure and
// safe on any thread: each print can take thousands of digests, so callers run it on a worker.
std::vector<UpgradedPrint> upgradedPrints(const std::vector<LegacyPrint>& prints);

}  // namespace velmora
