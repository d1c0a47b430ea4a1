/*
 * Loads libtiff on first use and keeps a table of its functions, or the reason there is none, for
 * the rest of the run.
 */
#include "io/TiffLibrary.h"

#include "io/OnDemandLibrary.h"

#include <string>

namespace velmora::tiff {

namespace {

FoundFunctions<Library> find() {
    OnDemandLibrary tiff("libtiff.so.6");  // its soname: libtiff 4.5 and on
    FoundFunctions<Library> loaded;
    Library& f = loaded.functions;
    bool found = tiff.opened();
// After the first miss the && skips the remaining lookups.
#define VELMORA_TIFF_FIND(name) found = found && tiff.find(#name, f.name);
    VELMORA_TIFF_FUNCTIONS(VELMORA_TIFF_FIND)
#undef VELMORA_TIFF_FIND
    loaded.complete = found;
    loaded.problem = tiff.problem();
    return loaded;
}

const FoundFunctions<Library>& found() {
    // Initialised once even with several threads; a failure is kept too and not retried.
    static const FoundFunctions<Library> once = find();
    return once;
}

}  // namespace

const Library* library() { return found().table(); }

const char* libraryProblem() { return found().problem.c_str(); }

}  // namespace velmora::tiff
