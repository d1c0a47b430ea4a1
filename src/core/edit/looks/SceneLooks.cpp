/*
 * Builds the scene looks on the first request, appending the colour, correction and people groups
 * in that order; later calls return the same list.
 */
#include "edit/looks/LookBuilding.h"

namespace velmora {

namespace {

std::vector<Preset> makeSceneLooks() {
    std::vector<Preset> looks;
    looks.reserve(100);
    looks::appendColorSceneLooks(looks);
    looks::appendCorrectionSceneLooks(looks);
    looks::appendPeopleSceneLooks(looks);
    return looks;
}

}  // namespace

const std::vector<Preset>& Preset::sceneLooks() {
    static const std::vector<Preset> list = makeSceneLooks();
    return list;
}

}  // namespace velmora
