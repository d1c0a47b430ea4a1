#pragma once

#include "util/FileLock.h"

namespace velmora {

// This process's exclusive hold on one catalog file, so two processes never write one catalog.
using CatalogLock = FileLock;

}  // namespace velmora
