/*
 * Two pure decisions for the home screen, each computed from its arguments alone.
 */
#include "phone/PhoneHomeRules.h"

namespace velmora::ui {

SessionBadge sessionBadge(bool folderMissing, bool activeProject, bool cameraSessionOpen) {
    if (folderMissing) return SessionBadge::MissingFolder;
    if (!activeProject) return SessionBadge::None;
    return cameraSessionOpen ? SessionBadge::Shooting : SessionBadge::Receiving;
}

bool promoOpensCommunity(std::string_view target) {
    // For "::community:x" the start is index 2 and the piece ends at the next colon; a target of
    // colons only, or an empty one, stops here.
    const std::size_t start = target.find_first_not_of(':');
    if (start == std::string_view::npos) return false;
    const std::string_view rest = target.substr(start);
    return rest.substr(0, rest.find(':')) == "community";
}

}  // namespace velmora::ui
