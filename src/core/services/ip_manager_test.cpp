/*
 * Tests the choice of address on a fixed list, and the full lookup against the machine that runs
 * it.
 */
#include "core/services/ip_manager.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace {

TEST(IPManager, TakesTheLastAddressOfTheFamily) {
  const IPManager::InterfaceAddress listed[] = {{ADDRESSFAM::IPv4, "10.0.0.5"},
                                                {ADDRESSFAM::IPv6, "fe80::1%2"},
                                                {ADDRESSFAM::IPv4, "192.168.1.20"},
                                                {ADDRESSFAM::IPv6, "2001:db8::7"}};
  EXPECT_EQ(IPManager::LastOfFamily(listed, ADDRESSFAM::IPv4), "192.168.1.20");
  EXPECT_EQ(IPManager::LastOfFamily(listed, ADDRESSFAM::IPv6), "2001:db8::7");
  // The span covers the first entry alone, an IPv4 one, so IPv6 finds nothing.
  EXPECT_EQ(IPManager::LastOfFamily({listed, 1}, ADDRESSFAM::IPv6), "");
}

TEST(IPManager, AnswersAnAddressOfThisDevice) {
  const auto v4 = IPManager::GetIP(ADDRESSFAM::IPv4);
  ASSERT_TRUE(v4.has_value());
  in_addr parsed{};
  // An empty text fails to parse, so the machine needs at least one IPv4 address; loopback counts.
  EXPECT_EQ(inet_pton(AF_INET, v4->c_str(), &parsed), 1) << *v4;
  EXPECT_EQ(IPManager::GetIP(ADDRESSFAM::IPv6).has_value(), IPManager::SupportsIPv6());
}

}  // namespace
