#pragma once

#include "util/Uuid.h"

#include <optional>

namespace velmora {

// How an import goes on once its files are known.
struct ImportRequest {
    std::optional<bool> copy;     // none: the import settings decide
    std::optional<Uuid> project;  // whose "Goc" receives copies; none: the active project
};

}  // namespace velmora
