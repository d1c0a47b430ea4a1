#include "io/HeifLibrary.h"

#include "io/OnDemandLibrary.h"

#include <string>

namespace velmora::heif {

namespace {

struct Loaded {
    Library functions;
    bool complete = false;
    std::string problem;
};

Loaded load() {
    // Under their sonames: libheif 1.x, libde265 1.0.
    OnDemandLibrary heif("libheif.so.1"), de265("libde265.so.0");
    Loaded loaded;
    Library& f = loaded.functions;
    bool found = heif.opened() && de265.opened();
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

const Loaded& loaded() {
    static const Loaded once = load();
    return once;
}

}  // namespace

const Library* library() { return loaded().complete ? &loaded().functions : nullptr; }

const char* libraryProblem() { return loaded().problem.c_str(); }

}  // namespace velmora::heif
