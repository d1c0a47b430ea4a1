#pragma once

// A shared library a decoder or encoder opens the first time it runs rather than every program
// at its start, and the functions it calls looked up by name. Open for good once opened: the
// functions stay valid until the process ends.

#include <string>

namespace velmora {

// A library's functions as looked up once: table() is null when the library or one of the
// functions is missing, and `problem` says which.
template <class Functions>
struct FoundFunctions {
    Functions functions;
    bool complete = false;
    std::string problem;
    const Functions* table() const { return complete ? &functions : nullptr; }
};

class OnDemandLibrary {
public:
    // Opens the library of that installed name (its soname); problem() says why not.
    explicit OnDemandLibrary(const char* soname);
    bool opened() const { return m_handle != nullptr; }
    // The function of that name into `function`, of the type its header declares; false (and
    // problem() says which) when the library lacks it.
    template <class Function>
    bool find(const char* name, Function& function) {
        function = reinterpret_cast<Function>(address(name));
        return function != nullptr;
    }
    const std::string& problem() const { return m_problem; }

private:
    void* address(const char* name);
    void* m_handle = nullptr;
    std::string m_problem;
};

}  // namespace velmora
