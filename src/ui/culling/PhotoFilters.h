#pragma once

#include "culling/CullingMenu.h"

#include <string>

namespace velmora {
class Library;
}

namespace velmora::ui::PhotoFilters {

// The filter menus of the filter bar and the filmstrip, built afresh from the present filter.
// Choosing an entry writes that one field of the library's filter.
std::vector<MenuItem> rating(Library& library);
std::vector<MenuItem> flag(Library& library);
std::vector<MenuItem> state(Library& library);
// The complete filter menu: the three as submenus, the clear entry while filtered, select all.
MenuSections all(Library& library);

// The rating filter's label: "★ Tất cả" for any rating, else the stars and "+" ("★★★+").
std::string ratingLabel(long long minRating);

}  // namespace velmora::ui::PhotoFilters
