/*
 * Finds the device's own address by listing the addresses of its network interfaces and keeping
 * the last one of the wanted family. GetIP joins the steps: a support probe for IPv6, the system
 * listing, then the choice, which works on a plain list and so can be tested without a network.
 */
#include "core/services/ip_manager.h"
#include "core/util/hotfix_hook.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "engine/log/log.h"

std::optional<std::string> IPManager::GetIP(ADDRESSFAM Addfam) {
  if (Addfam == ADDRESSFAM::IPv6 && !SupportsIPv6()) return std::nullopt;
  const std::vector<InterfaceAddress> addresses = ListAddresses();
  return LastOfFamily(addresses, Addfam);
}

// Runs to the end without stopping at a match, because a later address replaces an earlier one. No
// match leaves the text empty.
std::string IPManager::LastOfFamily(std::span<const InterfaceAddress> addresses, ADDRESSFAM Addfam) {
  HOTFIX_STATIC_RET(IPManager, LastOfFamily, addresses, Addfam);
  std::string result;
  for (const InterfaceAddress& a : addresses) {
    if (a.family == Addfam) result = a.text;
  }
  return result;
}

std::vector<IPManager::InterfaceAddress> IPManager::ListAddresses() {
  HOTFIX_STATIC_RET(IPManager, ListAddresses);
  std::vector<InterfaceAddress> out;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) {
    ELOG_WARN("ip manager: cannot list the network interfaces");
    // A failed listing looks like a device without addresses, so GetIP then answers an empty text
    // rather than an absent one.
    return out;
  }
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    // getifaddrs may report an interface with no address, and the family below is read through
    // this pointer.
    if (i->ifa_addr == nullptr) continue;
    // Sized for the longer IPv6 form, so an IPv4 text fits too.
    char text[INET6_ADDRSTRLEN] = {};
    if (i->ifa_addr->sa_family == AF_INET) {
      const auto* sin = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
      if (::inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) out.push_back({ADDRESSFAM::IPv4, text});
    } else if (i->ifa_addr->sa_family == AF_INET6) {
      const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr);
      if (IN6_IS_ADDR_MULTICAST(&sin6->sin6_addr)) continue;
      if (::inet_ntop(AF_INET6, &sin6->sin6_addr, text, sizeof text)) {
        std::string s = text;
        // Scoped (link-local) addresses carry their numeric zone in the standard text form.
        if (sin6->sin6_scope_id != 0) s.append("%").append(std::to_string(sin6->sin6_scope_id));
        out.push_back({ADDRESSFAM::IPv6, std::move(s)});
      }
    }
  }
  ::freeifaddrs(list);
  return out;
}

// Opening an IPv6 datagram socket is the whole probe; nothing is sent.
bool IPManager::SupportsIPv6() {
  HOTFIX_STATIC_RET(IPManager, SupportsIPv6);
  const int fd = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}
