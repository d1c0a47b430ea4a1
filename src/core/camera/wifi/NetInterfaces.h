#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One network interface as the finder sees it.
struct NetInterface {
    std::string name;
    std::optional<std::string> ipv4;  // dotted numeric address, when it has one
    bool up = false;
    bool loopback = false;
    friend bool operator==(const NetInterface&, const NetInterface&) = default;
};

// The computer's interfaces with their IPv4 addresses, in the system's order; none when the
// system cannot list them.
std::optional<std::vector<NetInterface>> systemInterfaces();

}  // namespace velmora
