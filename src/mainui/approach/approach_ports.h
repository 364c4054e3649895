#pragma once
// What the gain-approach screen reads of, and leads to in, subsystems built above the main scene:
// the bag, the maps, the walk, quests, gyms, the guild, NPC fights and the screens a way opens
// (stores, lottery, rune tower, NPC store, synthesis, conversion, gift bags, the world NPC
// screen). Each is installed by the modules layer; a way whose target is unset shows its closed
// look and logs one line, and an unset test answers as a new account would (nothing held, no
// scene open, no quest finished, no gym passed, no guild, no fight information). Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/event.h"

namespace pb {
class MsgNpcFightInfoRes;
}
class ItemConfig;

struct ApproachPorts : Singleton<ApproachPorts> {
  // The bag (ItemMgr::GetItemNumber) and its change event, relayed.
  std::function<std::uint32_t(std::uint32_t itemId)> itemNumber;
  Event<> OnItemSyncAction;
  // MapMgr::IsOpenBySceneId; AutoWalkMgr::WalkToScenePosCfg with no completion action.
  std::function<bool(std::int32_t sceneId)> isSceneOpen;
  std::function<void(std::uint32_t scenePosId)> walkToScenePos;
  std::function<bool(std::uint32_t questId)> isMainQuestFinished;
  std::function<bool(std::uint32_t sceneId)> isPassedGymBySceneId;
  std::function<bool()> isJoinConsortia;
  // NPC fights: the request (message 112012), the last answer for an NPC and its event, the
  // automatic fight (NPC, multi, offer stamina, when the attempts are used up) and buying attempts.
  std::function<void(std::uint32_t npcId)> requireNpcFightInfo;
  std::function<const pb::MsgNpcFightInfoRes*(std::uint32_t npcId)> getFightInfoRes;
  Event<> OnNpcFightInfoAction;
  std::function<void(std::uint32_t npcId, bool multi, bool buyPower, std::function<void()> onNoCount)> autoFightNpc;
  std::function<void(std::uint32_t npcId, std::uint32_t fightCfgId)> buyCnt;
  // The screens the ways open.
  std::function<void()> showLotteryEgg;
  std::function<void(std::int32_t tab)> showStoreBySecretCategoryTab;
  std::function<void(std::int32_t category)> showStoreByCategoryType;
  std::function<void(std::int32_t funcTokenType)> openUIByFunctionTokenType;
  std::function<void()> showRuneTower;
  std::function<void(std::uint32_t npcId)> showNpcStore;
  std::function<void(std::uint32_t itemId)> showItemPiecesMerge;
  std::function<void(std::uint32_t itemId)> showPetConvert;
  std::function<void(const ItemConfig& giftBag, std::uint32_t wantedItemId)> showSelectMutilItems;
  std::function<void()> showWorldNpcByCurrentMap;
  std::function<void(std::uint32_t npcId)> showWorldNpcByNpc;

  std::uint32_t ItemNumber(std::uint32_t _itemId) const { return itemNumber ? itemNumber(_itemId) : 0u; }
  bool IsSceneOpen(std::int32_t _sceneId) const { return isSceneOpen && isSceneOpen(_sceneId); }
  bool IsMainQuestFinished(std::uint32_t _id) const { return isMainQuestFinished && isMainQuestFinished(_id); }
  bool IsPassedGym(std::uint32_t _sceneId) const { return isPassedGymBySceneId && isPassedGymBySceneId(_sceneId); }
  bool IsJoinConsortia() const { return isJoinConsortia && isJoinConsortia(); }
  const pb::MsgNpcFightInfoRes* GetFightInfoRes(std::uint32_t _npcId) const { return getFightInfoRes ? getFightInfoRes(_npcId) : nullptr; }
};
