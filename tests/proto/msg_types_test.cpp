/*
 * Checks the message type list, partly while compiling and partly when the tests run. The list
 * macro is expanded twice: into case labels, which reject repeated values at compile time, and
 * into a static table of names and values. The tests compare chosen ids with fixed numbers and
 * look up names in a map built from that table to check spelling and the pairing of requests with
 * responses.
 */
#include "proto/msg_types.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// A repeated value would be a duplicate case label and fail to compile.
constexpr bool IsKnownMsgType(MsgTypes type) {
  switch (type) {
#define CASE_OF(name, value) case name:
    CLIENT_MSG_TYPES(CASE_OF)
#undef CASE_OF
    return true;
  }
  // Reached only for a value that matches no listed type, such as an integer cast to MsgTypes.
  return false;
}
static_assert(IsKnownMsgType(MSG_HEARTBEAT));

struct MsgTypeEntry {
  const char* name;
  uint32_t value;
};

// Static data: an initialiser list of strings this long takes the compiler minutes.
constexpr MsgTypeEntry kAllMsgTypes[] = {
#define ENTRY_OF(name, value) {#name, value},
    CLIENT_MSG_TYPES(ENTRY_OF)
#undef ENTRY_OF
};

// Keyed by name, so that a request can find its response without relying on list order.
std::unordered_map<std::string, uint32_t> AllMsgTypes() {
  std::unordered_map<std::string, uint32_t> all;
  for (const MsgTypeEntry& e : kAllMsgTypes) all.emplace(e.name, e.value);
  return all;
}

TEST(MsgTypes, KeyValuesOfTheLayout) {
  struct Case {
    MsgTypes type;
    uint32_t value;
  };
  const Case cases[] = {
      {MSG_HEARTBEAT, 0},
      {MSG_GATESERVER_TO_GAMESERVER, 1},
      {MSG_UNKNOWN, 10},
      {MSG_CROSSSERVER_TO_GAMESERVER, 100},
      {MSG_ACCOUNT_OTHERPLACE_LOGIN, 998},
      {MSG_USERCONNECTION_DISCONNECT, 999},
      {MSG_LOGINSERVER_INFO_SYNC, 11000},
      {MSG_LOGIN_MAX, 11999},
      {MSG_GAMESERVER_TO_DBSERVER_EXECUTE_SQL_REQ, 12006},
      {MSG_PLAYER_ENTERWORLD, 100000},
      {MSG_SERVER_TIME_STAMP_SYNC, 118000},
      {MSG_LEVEL_REWARD_INFO_SYNC, 1145000},
      {MSG_LEVEL_REWARD_GETREWARD_RES, 1145002},
      {MSG_TEST_NET_REQ, 154000},
      {MSG_TEST_NET_RES, 154001},
      {MSG_VALUE_INFO_SYNC, 213000},
      {MSG_FLOATVALUE_INFO_SYNC, 213001},
      {MSG_RPG_ROLE_INFO_SYNC, 40000000},
      {MSG_VASK_SETNAME_SYNC, 40100006},
      {MSG_CROSSSERVER_GS_SEND_ALL_BROCAST, 50001007},
  };
  for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(c.type), c.value);
}

TEST(MsgTypes, NamesAreUpperCaseWordsAndEveryResponseFollowsItsRequest) {
  const auto all = AllMsgTypes();
  for (const auto& [name, value] : all) {
    EXPECT_EQ(name.rfind("MSG_", 0), 0u) << name;
    for (char c : name) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << name;
    const std::string_view view(name);
    if (!view.ends_with("_REQ")) continue;
    // Swaps the four characters of _REQ for _RES: MSG_TEST_NET_REQ at 154000 must have
    // MSG_TEST_NET_RES at 154001. A request without such a partner is accepted.
    const auto response = all.find(name.substr(0, name.size() - 4) + "_RES");
    if (response != all.end()) {
      EXPECT_EQ(response->second, value + 1) << name;
    }
  }
}

}  // namespace
