#pragma once
// The rules that tie fashion types to the body parts of a role model, the names of part assets
// and fashion icons, and the repairs that keep an avatar record consistent when one item changes.
// Stateless; main thread or any.
#include <cstdint>
#include <string>
#include <vector>

#include "proto/player.pb.h"
#include "world/actor/avatar/avatar_define.h"

class AvatarTool {
 public:
  // The body parts a fashion type is drawn with: hair with both hair parts, every other type
  // with its one part, none for other values.
  static std::vector<eAvatarPartType> GetStylishAvatarType(eStylishType _type);
  // The part's child name in the role model and the stem of its asset names; "" for others.
  static std::string GetAvatarMainName(eAvatarPartType _type);
  // "<main name>-<id, at least three digits>": the asset of one item of one part.
  static std::string GetAvatarFullName(eAvatarPartType _type, std::uint32_t _param);
  // "male_<bundle word>" or "female_<bundle word>"; "" outside the twelve parts or the two roles.
  static std::string GetAvatarAssetBundleName(eAvatarPartType _type, ePlayerRoleType _role);
  // The icon sprite of a fashion item: "boy_" (male) or "girl_" and the full name of the type's
  // first body part ("boy_hat-003").
  static std::string GetStylishSpriteName(ePlayerRoleType _role, eStylishType _type, std::uint32_t _param);
  // The record's item of the type; 0 for other values.
  static std::uint32_t GetAvatarParam(const pb::MsgPlayerAvatarInfo& _info, eStylishType _type);
  // Female bodies that also cover the legs.
  static bool IsLongBody(ePlayerRoleType _role, std::uint32_t _body);
  // Sets one item and repairs the items that depend on it.
  static void SetAvatarInfo(pb::MsgPlayerAvatarInfo& _info, ePlayerRoleType _role, eStylishType _type,
                            std::uint32_t _param);
};
