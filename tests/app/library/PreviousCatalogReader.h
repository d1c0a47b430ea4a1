#pragma once

#include "library/CatalogFile.h"

#include <string_view>

namespace velmora::test {

// The catalog reader of the release before the fast reader, kept to prove both ways that the file
// format did not change: what it reads the new reader reads the same, and what the new writer
// writes it reads.
Result<DecodedCatalog> decodeCatalogAsBefore(std::string_view text);

}  // namespace velmora::test
