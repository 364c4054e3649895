#pragma once
// What the catch screen's ball slots need of the NPC stores and the store window above them: the
// item-store talk mark and the buy dialog for a store row. Filled where the client is assembled;
// unset, no NPC counts as talked to and nothing opens.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"

struct HuntingCatchHosts : Singleton<HuntingCatchHosts> {
  // NpcStoreTalkMgr.IsNpcTalked with the item store's talk type.
  std::function<bool(std::uint32_t npcCfgId)> isNpcItemStoreTalked;
  // BuyItemUI.ShowBuyItemModule with the store row's buy module.
  std::function<void(std::uint32_t storeCfgId)> showStoreBuy;

  bool IsNpcItemStoreTalked(std::uint32_t npcCfgId) const { return isNpcItemStoreTalked && isNpcItemStoreTalked(npcCfgId); }
};
