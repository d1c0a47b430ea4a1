#pragma once

#include "util/Json.h"

namespace velmora::test {

// A catalog in stored form with every kind of record and every optional key that has a value:
// two photos, a project, a smart and a manual album, two folders and a trash entry.
json::Json fixtureCatalog();

}  // namespace velmora::test
