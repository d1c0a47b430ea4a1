#pragma once

#include "library/CatalogFile.h"
#include "util/Json.h"

namespace velmora::test {

// A catalog in stored form with every kind of record and every optional key that has a value:
// two photos, a project, a smart and a manual album, two folders and a trash entry.
json::Json fixtureCatalog();

// The catalog of tests/fixtures/catalog/written-before.json, which the writer of the release before
// edit documents were kept as text wrote: an edited photo with capture facts, two snapshots and a
// preset's before, and a plain one. Every id is fixed.
CatalogFile writtenBeforeCatalog();

}  // namespace velmora::test
