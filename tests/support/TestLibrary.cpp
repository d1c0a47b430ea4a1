/*
 * Holds the operations that need Library's full definition: construction, deletion and the
 * conversion to QObject.
 */
#include "TestLibrary.h"

#include "library/Library.h"

namespace velmora::test {

void LibraryDeleter::operator()(Library* library) const { delete library; }

TestLibrary makeTestLibrary(LibraryOptions options) { return TestLibrary(new Library(std::move(options))); }

QObject* libraryObject(Library* library) { return library; }

}  // namespace velmora::test
