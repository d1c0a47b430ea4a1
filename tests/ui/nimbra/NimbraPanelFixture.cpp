/*
 * Looks the project up in the library's catalog anew on each call.
 */
#include "NimbraPanelFixture.h"

#include "library/Library.h"

namespace velmora::test {

const Album& NimbraPanelFixture::album() const { return *library->catalog().album(project); }

}  // namespace velmora::test
