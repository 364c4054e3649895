/*
 * Maps fashion types to part types and asset names through constant tables, and keeps an avatar
 * record consistent as single items change. GetAvatarParam and the plain cases of SetAvatarInfo
 * reach the record through one accessor table. The other cases hold the outfit rules, edited in
 * place in the caller's record: a long body excludes leg and shorts, and a leg excludes shorts and
 * socks.
 */
#include "world/actor/avatar/avatar_tool.h"

#include <algorithm>
#include <array>

#include "assets/manager/local_asset_mgr.h"
#include "core/util/hotfix_hook.h"

namespace {
using AvatarSetter = void (pb::MsgPlayerAvatarInfo::*)(std::uint32_t);
using AvatarGetter = std::uint32_t (pb::MsgPlayerAvatarInfo::*)() const;
struct AvatarField {
  AvatarGetter get;
  AvatarSetter set;
};
// Index = fashion type - 1.
constexpr std::array<AvatarField, 11> kAvatarFields{{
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

// Null for values outside 1 to 11, so callers must check. The table starts at type 1: hat, type 2,
// reads row 1.
const AvatarField* FieldOf(eStylishType type) {
  const auto i = static_cast<std::int32_t>(type);
  return i >= 1 && i <= 11 ? &kAvatarFields[static_cast<std::size_t>(i - 1)] : nullptr;
}

// The two words differ just for hair2, which has its own child in the model but shares the hair
// bundle.
struct PartNames {
  const char* mainName;
  const char* bundleWord;
};
// Index = part type.
constexpr std::array<PartNames, 13> kPartNames{{
    {"", ""},
    {"hair", "hair"},
    {"hair2", "hair"},
    {"hat", "hat"},
    {"face", "face"},
    {"body", "body"},
    {"leg", "leg"},
    {"shoe", "shoe"},
    {"bag", "bag"},
    {"watch", "watch"},
    {"accessory", "accessory"},
    {"shorts", "shorts"},
    {"socks", "socks"},
}};
}  // namespace

std::vector<eAvatarPartType> AvatarTool::GetStylishAvatarType(eStylishType _type) {
  const auto type = static_cast<std::int32_t>(_type);
  if (_type == eStylishType::eST_Hair) return {eAvatarPartType::eAPT_Hair, eAvatarPartType::eAPT_Hair2};
  if (type >= static_cast<std::int32_t>(eStylishType::eST_Hat) && type <= static_cast<std::int32_t>(eStylishType::eST_Socks)) {
    // Hair takes two part numbers, so the later types sit one higher as parts: hat is type 2 and
    // part 3, socks type 11 and part 12. New entries in either enumeration must keep this shift.
    return {static_cast<eAvatarPartType>(type + 1)};
  }
  return {};
}

std::string AvatarTool::GetAvatarMainName(eAvatarPartType _type) {
  const auto i = static_cast<std::int32_t>(_type);
  // eAPY_CNT has the same value as eAPT_Socks, so it passes the check and yields "socks".
  return i >= 1 && i <= 12 ? kPartNames[static_cast<std::size_t>(i)].mainName : "";
}

std::string AvatarTool::GetAvatarFullName(eAvatarPartType _type, std::uint32_t _param) {
  return LocalAssetMgr::GetAvatarFullName(static_cast<std::int32_t>(_type), _param);
}

std::string AvatarTool::GetAvatarAssetBundleName(eAvatarPartType _type, ePlayerRoleType _role) {
  const auto i = static_cast<std::int32_t>(_type);
  if (i < 1 || i > 12) return "";
  const std::string word = kPartNames[static_cast<std::size_t>(i)].bundleWord;
  if (_role == ePlayerRoleType::ePST_RoleMale) return "male_" + word;
  if (_role == ePlayerRoleType::ePST_RoleFemale) return "female_" + word;
  return "";
}

std::string AvatarTool::GetStylishSpriteName(ePlayerRoleType _role, eStylishType _type, std::uint32_t _param) {
  const std::vector<eAvatarPartType> parts = GetStylishAvatarType(_type);
  // Hair lists eAPT_Hair first, so its icon is named after hair and not hair2. A type without
  // parts is looked up as eAPT_None.
  const std::string full = GetAvatarFullName(parts.empty() ? eAvatarPartType::eAPT_None : parts.front(), _param);
  return (_role == ePlayerRoleType::ePST_RoleMale ? "boy_" : "girl_") + full;
}

std::uint32_t AvatarTool::GetAvatarParam(const pb::MsgPlayerAvatarInfo& _info, eStylishType _type) {
  HOTFIX_STATIC_RET(AvatarTool, GetAvatarParam, &_info, static_cast<std::int32_t>(_type));
  const AvatarField* f = FieldOf(_type);
  return f != nullptr ? (_info.*f->get)() : 0;
}

bool AvatarTool::IsLongBody(ePlayerRoleType _role, std::uint32_t _body) {
  HOTFIX_STATIC_RET(AvatarTool, IsLongBody, static_cast<std::int32_t>(_role), _body);
  static constexpr std::array<std::uint32_t, 8> kLong{2, 3, 4, 5, 12, 13, 14, 30};
  return _role == ePlayerRoleType::ePST_RoleFemale && std::find(kLong.begin(), kLong.end(), _body) != kLong.end();
}

void AvatarTool::SetAvatarInfo(pb::MsgPlayerAvatarInfo& _info, ePlayerRoleType _role, eStylishType _type,
                               std::uint32_t _param) {
  HOTFIX_STATIC_VOID(AvatarTool, SetAvatarInfo, &_info, static_cast<std::int32_t>(_role),
                     static_cast<std::int32_t>(_type), _param);
  // Item 1 is the default leg, body and socks; item 28 the default shorts.
  constexpr std::uint32_t kDefault = 1;
  constexpr std::uint32_t kDefaultShorts = 28;
  const bool male = _role == ePlayerRoleType::ePST_RoleMale;
  // Reads the body at the time of the call, so the body case must run set_body first for the new
  // body to be judged.
  auto longBody = [&] { return IsLongBody(_role, _info.body()); };
  switch (_type) {
    case eStylishType::eST_Body:
      _info.set_body(_param);
      if (longBody()) {
        _info.set_leg(0);
        _info.set_shorts(0);
        if (_info.socks() == 0) _info.set_socks(kDefault);
      } else if (_info.shorts() == 0 && _info.leg() == 0) {
        // Leg and shorts are both 0 when a long body is taken off. Going from female body 5 to
        // body 1 clears the socks and puts on leg 1.
        _info.set_socks(0);
        _info.set_leg(kDefault);
      }
      return;
    case eStylishType::eST_Leg:
      _info.set_leg(_param);
      _info.set_shorts(0);
      _info.set_socks(0);
      if (longBody()) _info.set_body(kDefault);
      return;
    case eStylishType::eST_Shorts:
      if (male) return;
      _info.set_leg(0);
      _info.set_shorts(_param);
      if (_info.socks() == 0) _info.set_socks(kDefault);
      if (longBody()) _info.set_body(kDefault);
      return;
    case eStylishType::eST_Socks:
      if (male) return;
      _info.set_leg(0);
      _info.set_socks(_param);
      // A long body leaves no room for shorts. Any other body needs them once the leg is cleared:
      // with body 1 and leg 3, choosing socks 2 gives leg 0, shorts 28 and socks 2.
      if (longBody()) {
        _info.set_shorts(0);
      } else if (_info.shorts() == 0) {
        _info.set_shorts(kDefaultShorts);
      }
      return;
    default:
      // Hair, hat, face, shoe, bag, watch and accessory affect no other item and are simply
      // stored; unknown types leave the record as it was.
      if (const AvatarField* f = FieldOf(_type)) (_info.*f->set)(_param);
      return;
  }
}
