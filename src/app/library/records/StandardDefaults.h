#pragma once

#include "util/UserDefaults.h"

namespace velmora {

// The standard settings store ("Velmora Photo"), whatever suite the library's own store uses.
UserDefaults& standardDefaults();

}  // namespace velmora
