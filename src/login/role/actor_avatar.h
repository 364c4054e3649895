#pragma once
// A dressed role model as role creation uses it: the model object and its look record. The part
// meshes are the actor subsystem's; here the record is what the model wears.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/store_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "proto/player.pb.h"

class ActorAvatar {
 public:
  ActorAvatar(engine::GameObject* _parentGO, ePlayerRoleType _roleType);

  void Refresh(const pb::MsgPlayerAvatarInfo& _avatarInfo);
  // The worn parameter of the type; 0 when that part is not worn (or the role has no such part).
  std::uint32_t GetStylishParam(eStylishType _type) const;
  const pb::MsgPlayerAvatarInfo& GetAvatarInfo() const { return avatarInfo; }
  engine::GameObject* GetGameObject() const {
    HOTFIX_RET(ActorAvatar, GetGameObject);
    return parentGO.Get();
  }
  ePlayerRoleType GetRoleType() const {
    HOTFIX_RET(ActorAvatar, GetRoleType);
    return playerRoleType;
  }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  ePlayerRoleType playerRoleType = ePlayerRoleType::ePST_RoleMale;
  pb::MsgPlayerAvatarInfo avatarInfo;
};

class AvatarTool {
 public:
  // Female bodies that also cover the legs.
  static bool IsLongBody(ePlayerRoleType _role, std::uint32_t _body);
  // The record's parameter of the type; 0 for other values.
  static std::uint32_t GetAvatarParam(const pb::MsgPlayerAvatarInfo& _info, eStylishType _type);
  // Sets one part and repairs the parts that depend on it.
  static void SetAvatarInfo(pb::MsgPlayerAvatarInfo& _info, ePlayerRoleType _role, eStylishType _type, std::uint32_t _param);
  // The body parts (1 hair, 2 the hair a hat covers, 3 hat ... 12 socks) a fashion type is drawn
  // with: hair with both hair parts, every other type with its one part, none for other values.
  static std::vector<std::int32_t> GetStylishAvatarType(eStylishType _type);
  // The icon sprite of a fashion piece: "boy_" (male) or "girl_" and the full name of the type's
  // first body part with the part number ("boy_hat-003").
  static std::string GetStylishSpriteName(ePlayerRoleType _role, eStylishType _type, std::uint32_t _param);
};
