#include "util/Date.h"

namespace velmora {

Date Date::now() {
    using namespace std::chrono;
    const auto sinceUnix = duration<double>(system_clock::now().time_since_epoch()).count();
    return fromUnix(sinceUnix);
}

}  // namespace velmora
