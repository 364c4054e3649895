/*
 * Validates role names and supplies the defaults of role creation, keeping no state between calls.
 * CheckRoleName judges a typed name, while GetRandomName joins two random table rows into one that
 * fits the same byte limit. GetStylishTypeList turns a tab into fashion types and
 * GetDefaultAllStylishStoreConfig turns a type into store rows, so the fashion grid calls them in
 * that order.
 */
#include "login/role/select_role_tool.h"

#include "config/tables/text_config.h"
#include "config/tools/forbidden_text_tool.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "core/util/random_tool.h"
#include "core/util/utf8.h"

eRoleNameCheck CheckRoleName(const std::string& name) {
  if (name.empty()) return eRoleNameCheck::Empty;
  // The limit counts UTF-8 bytes, not characters: five characters of three bytes each use 15 of
  // it.
  if (Utf8::ByteCount(name) > static_cast<std::size_t>(ePCD_MaxNameLength)) return eRoleNameCheck::TooLong;
  if (ForbiddenTextTool::IsContainsForbiddenText(name, true)) return eRoleNameCheck::Forbidden;
  return eRoleNameCheck::Ok;
}

namespace {
template <class Mgr>
const typename Mgr::RowType* RandomRow() {
  const auto& table = Mgr::Instance().config;
  const auto count = static_cast<std::int32_t>(table.Count());
  if (count == 0) return nullptr;
  // The table is walked, not indexed, so this offset counts down to the chosen entry: with 3 rows
  // and an offset of 2, two entries pass and the third is returned.
  std::int32_t at = RandomTool::GetRandValue(0, count - 1);
  for (const auto& entry : table) {
    if (at-- == 0) return entry.second.get();
  }
  return nullptr;
}
}  // namespace

std::string SelectRoleTool::GetRandomName() {
  HOTFIX_STATIC_RET(SelectRoleTool, GetRandomName);
  // Bounded: a table without any fitting pair must not hang the client.
  for (int i = 0; i < kMaxRandomNameTries; ++i) {
    const FirstNameConfig* first = RandomRow<FirstNameConfigMgr>();
    const LastNameConfig* last = RandomRow<LastNameConfigMgr>();
    if (first == nullptr || last == nullptr) return std::string();
    std::string name = MsgCfgTool::GetMsgCfgFormat("RandomPlayerNameFormat", first->FirstName.value_or(std::string()),
                                                   last->LastName.value_or(std::string()));
    if (Utf8::ByteCount(name) <= static_cast<std::size_t>(ePCD_MaxNameLength)) return name;
  }
  return std::string();
}

pb::MsgPlayerAvatarInfo SelectRoleTool::GetDefaultAvatarInfo(ePlayerRoleType roleType) {
  HOTFIX_STATIC_RET(SelectRoleTool, GetDefaultAvatarInfo, static_cast<std::int32_t>(roleType));
  const bool male = roleType == ePlayerRoleType::ePST_RoleMale;
  const bool female = roleType == ePlayerRoleType::ePST_RoleFemale;
  pb::MsgPlayerAvatarInfo info;
  info.set_hair(1);
  info.set_face(1);
  info.set_body(1);
  info.set_shoe(1);
  info.set_bag(1);
  info.set_watch(1);
  // Leg and shorts exclude each other: male gets leg 1 and shorts 0, female leg 0 and shorts 28.
  // Other role types get 0 for hat, leg, shorts and socks.
  info.set_hat(male ? 23 : female ? 32 : 0);
  info.set_leg(male ? 1 : 0);
  info.set_shorts(female ? 28 : 0);
  info.set_socks(female ? 1 : 0);
  info.set_accessory(0);
  return info;
}

std::vector<const StylishStoreConfig*> SelectRoleTool::GetDefaultAllStylishStoreConfig(ePlayerRoleType sexType,
                                                                                       eStylishType type) {
  HOTFIX_STATIC_RET(SelectRoleTool, GetDefaultAllStylishStoreConfig, sexType, type);
  std::vector<const StylishStoreConfig*> rows;
  for (const auto& entry : StylishStoreConfigMgr::Instance().config) {
    const StylishStoreConfig& row = *entry.second;
    if (row.IsUnlockTalkNpcId != 0 || !row.IsDefault || row.UnlockType != eStoreUnlockType::eSUT_None) continue;
    const StylishConfig* stylish = StylishConfigMgr::Instance().GetConfig(row.StylishId);
    // A row whose StylishId has no config entry is dropped. The pointers refer to rows the table
    // owns, so they hold only as long as it keeps them.
    if (stylish != nullptr && stylish->SexType == sexType && stylish->StylishType == type) rows.push_back(&row);
  }
  return rows;
}

std::vector<eStylishType> SelectRoleTool::GetStylishTypeList(std::int32_t type) {
  HOTFIX_STATIC_RET(SelectRoleTool, GetStylishTypeList, type);
  switch (type) {
    case eSRATT_Hat: return {eStylishType::eST_Hat};
    case eSRATT_Accessory: return {eStylishType::eST_Accessory};
    case eSRATT_Body: return {eStylishType::eST_Body};
    case eSRATT_Bag: return {eStylishType::eST_Bag};
    // The one tab with two types; refresh collects their rows in this order.
    case eSRATT_Leg: return {eStylishType::eST_Leg, eStylishType::eST_Shorts};
    case eSRATT_Shoe: return {eStylishType::eST_Shoe};
    case eSRATT_Socks: return {eStylishType::eST_Socks};
    default: return {};
  }
}
