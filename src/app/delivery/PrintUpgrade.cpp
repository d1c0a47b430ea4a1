/*
 * Picks the prints whose stored fingerprint is among the legacy fingerprints of their settings and
 * pairs each with its present one, in input order.
 */
#include "delivery/PrintUpgrade.h"

#include "delivery/LiveShare.h"

namespace velmora {

std::vector<UpgradedPrint> upgradedPrints(const std::vector<LegacyPrint>& prints) {
    std::vector<UpgradedPrint> upgraded;
    for (const LegacyPrint& print : prints)
        if (LiveShare::legacyFingerprints(print.settings).contains(print.stored))
            upgraded.push_back({print.key, print.stored, LiveShare::fingerprint(print.settings)});
    return upgraded;
}

}  // namespace velmora
