#pragma once

#include "culling/CullingMenu.h"

#include <string>

namespace velmora {
class BrowsingState;
class SelectionState;
}  // namespace velmora

namespace velmora::ui::PhotoFilters {

// The filter menus of the filter bar and the filmstrip, built afresh from the present filter.
// Choosing an entry writes that one field of the browsing filter.
std::vector<MenuItem> rating(BrowsingState& browsing);
std::vector<MenuItem> flag(BrowsingState& browsing);
std::vector<MenuItem> state(BrowsingState& browsing);
// The complete filter menu: the three as submenus, the clear entry while filtered, select all.
MenuSections all(BrowsingState& browsing, SelectionState& selection);

// The rating filter's label: "★ Tất cả" for any rating, else the stars and "+" ("★★★+").
std::string ratingLabel(long long minRating);

}  // namespace velmora::ui::PhotoFilters
