#pragma once

#include "library/LibraryOptions.h"

#include <memory>

class QObject;

namespace velmora {
class Library;
}

namespace velmora::test {

// Deletes a library where its class is complete, so that a fixture holding one needs only its
// declaration and a test includes the facade only when it calls the facade's own members.
struct LibraryDeleter {
    void operator()(Library* library) const;
};
using TestLibrary = std::unique_ptr<Library, LibraryDeleter>;

// A library over the catalog the environment names (VELMORA_CATALOG), made with these options.
TestLibrary makeTestLibrary(LibraryOptions options = {});

// The library as the object QML is handed (a context property, a view's `library`).
QObject* libraryObject(Library* library);

}  // namespace velmora::test
