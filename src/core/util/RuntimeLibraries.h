#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace velmora {

// Libraries opened while the program runs, by file name ("libavcodec.so.59"), and functions found
// in them by name: for a large library few runs call, whose loading and binding at every start
// would cost more than the rare call. Opened libraries stay loaded for the rest of the process, so
// functions found in them stay valid.
class RuntimeLibraries {
public:
    // False, with the reason in error(), when one of them does not open.
    bool open(std::initializer_list<const char*> names);

    // Finds `name` in the opened libraries, in the order they were named. False, with the reason
    // in error(), when none has it.
    template <typename Function>
    bool find(Function& function, const char* name) {
        void* address = lookUp(name);
        if (!address) return false;
        function = reinterpret_cast<Function>(address);
        return true;
    }

    const std::string& error() const { return m_error; }

private:
    void* lookUp(const char* name);

    std::vector<void*> m_handles;
    std::string m_error;
};

}  // namespace velmora
