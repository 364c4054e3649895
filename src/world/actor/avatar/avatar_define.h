#pragma once
// The avatar's enumerations: the role (ePlayerRoleType) and the fashion types (eStylishType) that
// the tables share, and the body parts of a role model.
#include <cstdint>

#include "config/tables/store_config.h"
#include "config/framework/enum_names.h"

enum class eAvatarPartType : std::int32_t {
  eAPT_None = 0,
  eAPT_Hair = 1,
  eAPT_Hair2 = 2,  // the part of the hair that a hat covers
  eAPT_Hat = 3,
  eAPT_Face = 4,
  eAPT_Body = 5,
  eAPT_Leg = 6,
  eAPT_Shoe = 7,
  eAPT_Bag = 8,
  eAPT_Watch = 9,
  eAPT_Accessory = 10,
  eAPT_Shorts = 11,
  eAPT_Socks = 12,
  eAPY_CNT = 12,
};

template <>
struct EnumNames<eAvatarPartType> {
  using E = eAvatarPartType;
  static constexpr EnumEntry<E> entries[] = {
      {"eAPT_None", E::eAPT_None},     {"eAPT_Hair", E::eAPT_Hair},       {"eAPT_Hair2", E::eAPT_Hair2},
      {"eAPT_Hat", E::eAPT_Hat},       {"eAPT_Face", E::eAPT_Face},       {"eAPT_Body", E::eAPT_Body},
      {"eAPT_Leg", E::eAPT_Leg},       {"eAPT_Shoe", E::eAPT_Shoe},       {"eAPT_Bag", E::eAPT_Bag},
      {"eAPT_Watch", E::eAPT_Watch},   {"eAPT_Accessory", E::eAPT_Accessory}, {"eAPT_Shorts", E::eAPT_Shorts},
      {"eAPT_Socks", E::eAPT_Socks},   {"eAPY_CNT", E::eAPY_CNT},
  };
};
