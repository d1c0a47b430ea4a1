#include "io/OnDemandLibrary.h"

#include <dlfcn.h>

namespace velmora {

OnDemandLibrary::OnDemandLibrary(const char* soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) m_problem = dlerror();
}

void* OnDemandLibrary::address(const char* name) {
    void* found = m_handle ? dlsym(m_handle, name) : nullptr;
    if (!found && m_problem.empty()) m_problem = std::string("missing ") + name;
    return found;
}

}  // namespace velmora
