/*
 * Hands the panels' preset import straight to the library's PresetUse, so callers need only a
 * Library reference.
 */
#include "library/orchestration/LibraryLooks.h"

#include "library/Library.h"
#include "library/PresetUse.h"

#include <utility>

namespace velmora::looks {

void chooseAndImportPresets(Library& library, std::vector<std::string> extensions) {
    library.presetUse()->chooseAndImportPresets(std::move(extensions));
}

}  // namespace velmora::looks
