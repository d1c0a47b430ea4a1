#pragma once

#include "culling/CullingMenu.h"
#include "library/PhotoCatalog.h"

namespace velmora {
class Library;
}

namespace velmora::ui {

// The right-click menu of one photo in the grid and the filmstrip, built when it opens so that
// titles, counts, check marks and conditions are those of that moment. Most actions first make
// the photo the only selection unless it is selected, then act on the library's targets.
MenuSections photoMenu(Library& library, const PhotoRef& photo);

}  // namespace velmora::ui
