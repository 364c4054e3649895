#pragma once
// The steps of role creation, its constants and the fashion tabs. The role and fashion types
// themselves come with the fashion tables.
#include <cstdint>
#include <string>

#include "config/tables/store_config.h"

enum eSelectRoleStage : std::int32_t {
  eSRS_None = 0,
  eSRS_Sex = 1,
  eSRS_Avatar = 2,
  eSRS_Name = 3,
};

enum ePlayerConstDef : std::int32_t {
  ePCD_MaxNameLength = 24,
  ePCD_RoleNumber = 2,
};

enum eSelectRoleAvatarTabType : std::int32_t {
  eSRATT_Hat = 1,
  eSRATT_Accessory = 2,
  eSRATT_Body = 3,
  eSRATT_Bag = 4,
  eSRATT_Leg = 5,
  eSRATT_Shoe = 6,
  eSRATT_Socks = 7,
};

// The checks role creation and renaming share: the name's UTF-8 byte limit and forbidden words.
enum class eRoleNameCheck : std::int32_t { Ok, Empty, TooLong, Forbidden };
eRoleNameCheck CheckRoleName(const std::string& name);
