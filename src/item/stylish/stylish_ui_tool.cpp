/*
 * Builds the lists the fashion screens show by turning a tab into its slots and collecting the
 * config rows of those slots. The owned and store lists query slot by slot and join the parts,
 * while the NPC list walks one NPC's offers and keeps those that fit the tab. Nothing is cached,
 * so a caller asks again after a change.
 */
#include "item/stylish/stylish_ui_tool.h"

#include <algorithm>

#include <fmt/format.h>

#include "item/stylish/stylish_mgr.h"
#include "store/manager/store_tool.h"
#include "world/player/player_mgr.h"

bool StylishUnlockPorts::IsNpcTalked(std::uint32_t _npcId) const { return isNpcTalked && isNpcTalked(_npcId); }

std::vector<eStylishType> StylishUITool::GetStylishTypeList(eStylishTypeWidgetType _tab) {
  using W = eStylishTypeWidgetType;
  using S = eStylishType;
  switch (_tab) {
    case W::eSTWT_Hat: return {S::eST_Hat};
    case W::eSTWT_Body: return {S::eST_Body};
    // Two slots share this tab, so callers must handle a list and not a single slot.
    case W::eSTWT_Trousers: return {S::eST_Leg, S::eST_Shorts};
    case W::eSTWT_Bag: return {S::eST_Bag};
    case W::eSTWT_Shoe: return {S::eST_Shoe};
    case W::eSTWT_Socks: return {S::eST_Socks};
    case W::eSTWT_Accessory: return {S::eST_Accessory};
    // eSTWT_None and unknown values give no slots, which makes the list builders return empty
    // lists.
    default: return {};
  }
}

StylishUITool::StylishRows StylishUITool::GetStylishBagCfgList(eStylishTypeWidgetType _tab) {
  StylishRows out;
  for (eStylishType slot : GetStylishTypeList(_tab)) {
    StylishRows part = StylishBagMgr::Instance().GetStylishConfigList(slot);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

bool StylishUITool::IsOfferOpen(const StylishStoreConfig& _offer) {
  const StylishUnlockPorts& ports = StylishUnlockPorts::Instance();
  if (!StoreTool::IsStoreUnlock(_offer.UnlockType, _offer.Param1)) return false;
  // An IsUnlockTalkNpcId of 0 means that no talk is needed.
  return _offer.IsUnlockTalkNpcId == 0 || ports.IsNpcTalked(_offer.IsUnlockTalkNpcId);
}

StylishUITool::StoreRows StylishUITool::GetStylishStoreCfgList(ePlayerRoleType _role, eStylishTypeWidgetType _tab) {
  StoreRows out;
  for (eStylishType slot : GetStylishTypeList(_tab)) {
    // Offers naming no fashion row are never listed.
    StoreRows part = StylishConfigTool::GetAllStylishStoreConfig(_role, slot);
    out.insert(out.end(), part.begin(), part.end());
  }
  std::erase_if(out, [](const auto& offer) { return !IsOfferOpen(*offer); });
  return out;
}

StylishUITool::NpcRows StylishUITool::GetNpcStylishStoreCfgList(std::uint32_t _npcId, eStylishTypeWidgetType _tab) {
  NpcRows out;
  const auto* rows = NpcStylishStoreConfigMgr::Instance().GetStoreConfigList(_npcId);
  if (!rows) return out;
  const auto role = static_cast<ePlayerRoleType>(PlayerMgr::Instance().GetRoleType());
  const std::vector<eStylishType> slots = GetStylishTypeList(_tab);
  for (const auto& row : *rows) {
    const StylishConfig* piece = StylishConfigMgr::Instance().GetConfig(row->StylishId);
    // Offers whose piece has no config row or is for the other role are dropped.
    if (!piece || piece->SexType != role) continue;
    if (std::find(slots.begin(), slots.end(), piece->StylishType) != slots.end()) out.push_back(row);
  }
  return out;
}

std::string StylishUITool::ItemObjectName(std::uint32_t _id) {
  // The sum is made in 64 bits because a large id would wrap in 32. Id 42 becomes 9000042 and then
  // "0009000042"; the largest id still fits ten digits, so text order matches id order.
  return fmt::format("{:010}", static_cast<std::uint64_t>(_id) + 9000000u);
}
