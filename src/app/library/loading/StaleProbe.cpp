/*
 * Fingerprints each probe's current settings and returns, in the order given, the ids with at
 * least one differing sent fingerprint.
 */
#include "library/StaleProbe.h"

#include "delivery/LiveShare.h"

#include <algorithm>

namespace velmora {

std::vector<Uuid> staleAmong(const std::vector<StaleProbe>& probes) {
    std::vector<Uuid> stale;
    for (const StaleProbe& probe : probes) {
        // Without a copy sent there is nothing to be behind, so the settings are not even fetched.
        if (probe.sentPrints.empty() && !probe.driveSent) continue;
        const std::string current = LiveShare::fingerprint(probe.settings.get());
        const bool behind = std::any_of(probe.sentPrints.begin(), probe.sentPrints.end(),
                                        [&](const std::string& sent) { return sent != current; }) ||
                            (probe.driveSent && *probe.driveSent != current);
        if (behind) stale.push_back(probe.id);
    }
    return stale;
}

}  // namespace velmora
