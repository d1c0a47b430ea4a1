#include "io/TiffLibrary.h"

#include "io/OnDemandLibrary.h"

#include <string>

namespace velmora::tiff {

namespace {

struct Loaded {
    Library functions;
    bool complete = false;
    std::string problem;
};

Loaded load() {
    OnDemandLibrary tiff("libtiff.so.6");  // its soname: libtiff 4.5 and on
    Loaded loaded;
    Library& f = loaded.functions;
    bool found = tiff.opened();
#define VELMORA_TIFF_FIND(name) found = found && tiff.find(#name, f.name);
    VELMORA_TIFF_FUNCTIONS(VELMORA_TIFF_FIND)
#undef VELMORA_TIFF_FIND
    loaded.complete = found;
    loaded.problem = tiff.problem();
    return loaded;
}

const Loaded& loaded() {
    static const Loaded once = load();
    return once;
}

}  // namespace

const Library* library() { return loaded().complete ? &loaded().functions : nullptr; }

const char* libraryProblem() { return loaded().problem.c_str(); }

}  // namespace velmora::tiff
