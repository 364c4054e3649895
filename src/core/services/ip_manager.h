#pragma once
// The device's own network address for an address family.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class ADDRESSFAM : std::int32_t {
  IPv4 = 0,
  IPv6 = 1,
};

class IPManager {
 public:
  struct InterfaceAddress {
    ADDRESSFAM family;
    std::string text;
  };

  // The last address of the family over every interface of the device; empty when there is
  // none; absent for IPv6 when the system has no IPv6 support.
  static std::optional<std::string> GetIP(ADDRESSFAM Addfam);

  // The same walk over addresses already listed in the system's order.
  static std::string LastOfFamily(std::span<const InterfaceAddress> addresses, ADDRESSFAM Addfam);
  // Every unicast address of every interface, in the order the system lists them.
  static std::vector<InterfaceAddress> ListAddresses();
  static bool SupportsIPv6();
};
