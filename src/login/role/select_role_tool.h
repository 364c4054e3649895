#pragma once
// Stateless helpers of role creation: the default look, the free starting fashion items, the
// fashion types of each tab and random role names (also used by renaming).
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/store_config.h"
#include "login/role/select_role_define.h"
#include "proto/player.pb.h"

class SelectRoleTool {
 public:
  // Draws at most this many first/last pairs before giving up.
  static constexpr int kMaxRandomNameTries = 100;

  // A random name of at most ePCD_MaxNameLength UTF-8 bytes; the empty text when the name tables
  // are empty or no pair drawn within kMaxRandomNameTries fits.
  static std::string GetRandomName();
  static pb::MsgPlayerAvatarInfo GetDefaultAvatarInfo(ePlayerRoleType roleType);
  // The free default store rows of that sex and fashion type, in table order.
  static std::vector<const StylishStoreConfig*> GetDefaultAllStylishStoreConfig(ePlayerRoleType sexType, eStylishType type);
  static std::vector<eStylishType> GetStylishTypeList(std::int32_t type);
};
