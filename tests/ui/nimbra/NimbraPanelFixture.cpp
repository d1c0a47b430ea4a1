#include "NimbraPanelFixture.h"

#include "library/LibraryParts.h"

namespace velmora::test {

const Album& NimbraPanelFixture::album() const { return *catalogOf(*library).album(project); }

}  // namespace velmora::test
