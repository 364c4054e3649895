/*
 * Holds the look record of a role model and the rules that tie its parts together. A table pairs
 * the getter and setter of each part, so reads and plain writes go by type number, while body,
 * leg, shorts and socks go through a switch that also repairs the parts they clash with.
 * ActorAvatar stores one record and reads it through AvatarTool. To change a part, a caller copies
 * the record, edits the copy with SetAvatarInfo and hands it back through Refresh.
 */
#include "login/role/actor_avatar.h"

#include <algorithm>
#include <array>

#include "assets/manager/local_asset_mgr.h"
#include "core/util/hotfix_hook.h"

namespace {
using Setter = void (pb::MsgPlayerAvatarInfo::*)(std::uint32_t);
using Getter = std::uint32_t (pb::MsgPlayerAvatarInfo::*)() const;
struct PartField {
  Getter get;
  Setter set;
};
// Index = stylish type - 1.
constexpr std::array<PartField, 11> kParts{{
    {&pb::MsgPlayerAvatarInfo::hair, &pb::MsgPlayerAvatarInfo::set_hair},
    {&pb::MsgPlayerAvatarInfo::hat, &pb::MsgPlayerAvatarInfo::set_hat},
    {&pb::MsgPlayerAvatarInfo::face, &pb::MsgPlayerAvatarInfo::set_face},
    {&pb::MsgPlayerAvatarInfo::body, &pb::MsgPlayerAvatarInfo::set_body},
    {&pb::MsgPlayerAvatarInfo::leg, &pb::MsgPlayerAvatarInfo::set_leg},
    {&pb::MsgPlayerAvatarInfo::shoe, &pb::MsgPlayerAvatarInfo::set_shoe},
    {&pb::MsgPlayerAvatarInfo::bag, &pb::MsgPlayerAvatarInfo::set_bag},
    {&pb::MsgPlayerAvatarInfo::watch, &pb::MsgPlayerAvatarInfo::set_watch},
    {&pb::MsgPlayerAvatarInfo::accessory, &pb::MsgPlayerAvatarInfo::set_accessory},
    {&pb::MsgPlayerAvatarInfo::shorts, &pb::MsgPlayerAvatarInfo::set_shorts},
    {&pb::MsgPlayerAvatarInfo::socks, &pb::MsgPlayerAvatarInfo::set_socks},
}};

// Type 2 gives index 1, the hat row. A value outside 1 to 11 gives null, so callers have to test
// the result before using it.
const PartField* Part(eStylishType type) {
  const auto i = static_cast<std::int32_t>(type);
  return i >= 1 && i <= 11 ? &kParts[static_cast<std::size_t>(i - 1)] : nullptr;
}
}  // namespace

ActorAvatar::ActorAvatar(engine::GameObject* _parentGO, ePlayerRoleType _roleType)
    : parentGO(_parentGO), playerRoleType(_roleType) {
  for (const PartField& p : kParts) (avatarInfo.*p.set)(0);
  HOTFIX_CTOR(ActorAvatar, ctor, _parentGO, static_cast<std::int32_t>(_roleType));
}

void ActorAvatar::Refresh(const pb::MsgPlayerAvatarInfo& _avatarInfo) {
  HOTFIX_VOID(ActorAvatar, Refresh, &_avatarInfo);
  // Replaces the whole record, so changing one part means starting from a copy of the current one.
  avatarInfo = _avatarInfo;
}

std::uint32_t ActorAvatar::GetStylishParam(eStylishType _type) const {
  HOTFIX_RET(ActorAvatar, GetStylishParam, static_cast<std::int32_t>(_type));
  // The male model has no shorts or socks parts.
  if (playerRoleType == ePlayerRoleType::ePST_RoleMale &&
      (_type == eStylishType::eST_Shorts || _type == eStylishType::eST_Socks)) {
    return 0;
  }
  return AvatarTool::GetAvatarParam(avatarInfo, _type);
}

bool AvatarTool::IsLongBody(ePlayerRoleType _role, std::uint32_t _body) {
  HOTFIX_STATIC_RET(AvatarTool, IsLongBody, static_cast<std::int32_t>(_role), _body);
  static constexpr std::array<std::uint32_t, 8> kLong{2, 3, 4, 5, 12, 13, 14, 30};
  return _role == ePlayerRoleType::ePST_RoleFemale && std::find(kLong.begin(), kLong.end(), _body) != kLong.end();
}

std::uint32_t AvatarTool::GetAvatarParam(const pb::MsgPlayerAvatarInfo& _info, eStylishType _type) {
  HOTFIX_STATIC_RET(AvatarTool, GetAvatarParam, &_info, static_cast<std::int32_t>(_type));
  const PartField* p = Part(_type);
  return p != nullptr ? (_info.*p->get)() : 0;
}

void AvatarTool::SetAvatarInfo(pb::MsgPlayerAvatarInfo& _info, ePlayerRoleType _role, eStylishType _type,
                               std::uint32_t _param) {
  HOTFIX_STATIC_VOID(AvatarTool, SetAvatarInfo, &_info, static_cast<std::int32_t>(_role),
                     static_cast<std::int32_t>(_type), _param);
  const bool male = _role == ePlayerRoleType::ePST_RoleMale;
  // Reads the body at the moment of the call, so in the body case it already sees the new value.
  auto longBody = [&] { return IsLongBody(_role, _info.body()); };
  switch (_type) {
    case eStylishType::eST_Body:
      _info.set_body(_param);
      // A long body takes the place of legwear: body 12 on a female look with shorts 28 and socks
      // 1 ends with leg 0, shorts 0 and socks 1.
      if (longBody()) {
        _info.set_leg(0);
        _info.set_shorts(0);
        if (_info.socks() == 0) _info.set_socks(1);
      } else if (_info.shorts() == 0 && _info.leg() == 0) {
        // Leaving a long body would leave the legs without any part, so leg 1 goes on and the
        // socks come off.
        _info.set_socks(0);
        _info.set_leg(1);
      }
      return;
    case eStylishType::eST_Leg:
      _info.set_leg(_param);
      _info.set_shorts(0);
      _info.set_socks(0);
      // A long body and a leg part exclude each other; body 1 is not in the long list, so the pair
      // is valid again.
      if (longBody()) _info.set_body(1);
      return;
    case eStylishType::eST_Shorts:
      if (male) return;
      _info.set_leg(0);
      _info.set_shorts(_param);
      if (_info.socks() == 0) _info.set_socks(1);
      if (longBody()) _info.set_body(1);
      return;
    case eStylishType::eST_Socks:
      if (male) return;
      _info.set_leg(0);
      _info.set_socks(_param);
      // Under a long body socks need no shorts; otherwise a look without shorts gets 28, since the
      // leg part was just taken off.
      if (longBody()) {
        _info.set_shorts(0);
      } else if (_info.shorts() == 0) {
        _info.set_shorts(28);
      }
      return;
    default:
      // The remaining types depend on no other part and are written directly; a value without a
      // row changes nothing.
      if (const PartField* p = Part(_type)) (_info.*p->set)(_param);
      return;
  }
}

std::vector<std::int32_t> AvatarTool::GetStylishAvatarType(eStylishType _type) {
  const auto type = static_cast<std::int32_t>(_type);
  if (_type == eStylishType::eST_Hair) return {1, 2};
  // Relies on the enumerators from hat to socks being consecutive. Hair takes two body parts, so
  // the others are shifted by one: hat 2 becomes 3, socks 11 becomes 12.
  if (type >= static_cast<std::int32_t>(eStylishType::eST_Hat) && type <= static_cast<std::int32_t>(eStylishType::eST_Socks)) {
    return {type + 1};
  }
  return {};
}

std::string AvatarTool::GetStylishSpriteName(ePlayerRoleType _role, eStylishType _type, std::uint32_t _param) {
  const std::vector<std::int32_t> parts = GetStylishAvatarType(_type);
  // Calling front() on an empty vector is undefined, so a type without body parts passes 0.
  const std::string full = LocalAssetMgr::GetAvatarFullName(parts.empty() ? 0 : parts.front(), _param);
  return (_role == ePlayerRoleType::ePST_RoleMale ? "boy_" : "girl_") + full;
}
