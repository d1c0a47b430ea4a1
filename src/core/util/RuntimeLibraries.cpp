#include "util/RuntimeLibraries.h"

#include <dlfcn.h>

namespace velmora {

bool RuntimeLibraries::open(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Never closed: a library such as FFmpeg keeps global state (codec tables, the threads of
        // open decoders) that must not be unmapped while anything might use it.
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            m_error = reason ? reason : std::string(name) + " does not open";
            return false;
        }
        m_handles.push_back(handle);
    }
    return true;
}

void* RuntimeLibraries::lookUp(const char* name) {
    for (void* handle : m_handles)
        if (void* address = dlsym(handle, name)) return address;
    m_error = std::string("no function ") + name + " in " + std::to_string(m_handles.size()) + " libraries";
    return nullptr;
}

}  // namespace velmora
