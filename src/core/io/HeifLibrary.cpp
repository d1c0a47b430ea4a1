/*
 * Opens libheif and libde265 and looks up every function on the two lists by its name. The static
 * in found() makes this happen once per process, on the first call of library() or
 * libraryProblem(), and later calls reuse the outcome, failure included.
 */
#include "io/HeifLibrary.h"

#include "io/OnDemandLibrary.h"

#include <string>

namespace velmora::heif {

namespace {

FoundFunctions<Library> find() {
    // Under their sonames: libheif 1.x, libde265 1.0.
    OnDemandLibrary heif("libheif.so.1"), de265("libde265.so.0");
    FoundFunctions<Library> loaded;
    Library& f = loaded.functions;
    bool found = heif.opened() && de265.opened();
// The first failed lookup stops the later ones, whose pointers then stay null.
#define VELMORA_HEIF_FIND(name) found = found && heif.find(#name, f.name);
    VELMORA_HEIF_FUNCTIONS(VELMORA_HEIF_FIND)
#undef VELMORA_HEIF_FIND
#define VELMORA_DE265_FIND(name) found = found && de265.find(#name, f.name);
    VELMORA_DE265_FUNCTIONS(VELMORA_DE265_FIND)
#undef VELMORA_DE265_FIND
    loaded.complete = found;
    loaded.problem = !heif.problem().empty() ? heif.problem() : de265.problem();
    return loaded;
}

const FoundFunctions<Library>& found() {
    static const FoundFunctions<Library> once = find();
    return once;
}

}  // namespace

const Library* library() { return found().table(); }

const char* libraryProblem() { return found().problem.c_str(); }

}  // namespace velmora::heif
