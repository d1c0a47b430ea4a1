/*
 * Creates the store on the first call and returns that same object from then on.
 */
#include "library/StandardDefaults.h"

namespace velmora {

UserDefaults& standardDefaults() {
    static UserDefaults standard("Velmora Photo");
    return standard;
}

}  // namespace velmora
