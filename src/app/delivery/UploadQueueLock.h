#pragma once

#include "util/FileLock.h"

namespace velmora {

// This process's exclusive hold on one upload queue file, so two windows on one catalog folder
// never write over each other's queue.
using UploadQueueLock = FileLock;

}  // namespace velmora
