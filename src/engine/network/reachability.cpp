/*
 * Walks the system's list of network interfaces and stops at the first that is running, has an
 * IPv4 or IPv6 address and is not loopback; if the list can't be had, the answer is no.
 */
#include "engine/network/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {
namespace {

bool LeadsOutside(const ifaddrs& link) {
    // An interface without an address has a null `ifa_addr`.
    const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (link.ifa_flags & IFF_RUNNING) &&
           !(link.ifa_flags & IFF_LOOPBACK);
}

} // namespace

bool IsNetworkReachable() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) {
        return false;
    }
    bool isReachable = false;
    for (const ifaddrs* link = links; link && !isReachable; link = link->ifa_next) {
        isReachable = LeadsOutside(*link);
    }
    freeifaddrs(links);
    return isReachable;
}

} // namespace Engine
