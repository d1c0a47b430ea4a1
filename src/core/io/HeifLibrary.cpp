#include "io/HeifLibrary.h"

#include <dlfcn.h>

#include <string>

namespace velmora::heif {

namespace {

// The names the two libraries are installed under (their sonames): libheif 1.x, libde265 1.0.
constexpr const char* kHeif = "libheif.so.1";
constexpr const char* kDe265 = "libde265.so.0";

struct Loaded {
    Library functions;
    bool complete = false;
    std::string problem;
};

// Loaded for good: the functions stay valid until the process ends.
void* open(const char* name, std::string& problem) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) problem = dlerror();
    return handle;
}

template <class Function>
bool find(void* handle, const char* name, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) problem = std::string("missing ") + name;
    return function != nullptr;
}

Loaded load() {
    Loaded loaded;
    void* const heif = open(kHeif, loaded.problem);
    void* const de265 = heif ? open(kDe265, loaded.problem) : nullptr;
    if (!heif || !de265) return loaded;
    Library& f = loaded.functions;
    bool found = true;
#define VELMORA_HEIF_FIND(name) found = found && find(heif, #name, f.name, loaded.problem);
    VELMORA_HEIF_FUNCTIONS(VELMORA_HEIF_FIND)
#undef VELMORA_HEIF_FIND
#define VELMORA_DE265_FIND(name) found = found && find(de265, #name, f.name, loaded.problem);
    VELMORA_DE265_FUNCTIONS(VELMORA_DE265_FIND)
#undef VELMORA_DE265_FIND
    loaded.complete = found;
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
