/*
 * Takes a snapshot of the system's interface list and turns each entry into a plain value with its
 * IPv4 address as text.
 */
#include "camera/wifi/NetInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>

#include <memory>

namespace velmora {

std::optional<std::vector<NetInterface>> systemInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owned(list, &::freeifaddrs);
    std::vector<NetInterface> interfaces;
    // The system lists one entry per address, so an interface name can occur several times;
    // entries are not merged.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        NetInterface interface {
            entry->ifa_name ? entry->ifa_name : "", std::nullopt, (entry->ifa_flags & IFF_UP) != 0,
                (entry->ifa_flags & IFF_LOOPBACK) != 0
        };
        // ifa_addr may be null for an interface without an address.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            char host[1025];
            // NI_NUMERICHOST formats the address without a name lookup.
            if (::getnameinfo(entry->ifa_addr, sizeof(sockaddr_in), host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0)
                interface.ipv4 = host;
        }
        interfaces.push_back(std::move(interface));
    }
    return interfaces;
}

}  // namespace velmora
