#pragma once
// Runs the use of one item from the moment a feature asks for it until the server's answer has
// been shown: walks the player to the item's place, asks for the pet, the skill or the gift, sends
// the use (in battle as a battle command) and hands every use reply to the handler of the item's
// kind. There is never more than one use in progress; a new use or a stage switch forgets it, but
// for the walk to the item's point, which goes on through the world scenes it crosses.
// A game module on the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "item/use/i_item.h"
#include "proto/item.pb.h"
#include "proto/pet.pb.h"

class ItemUseMgr : public Singleton<ItemUseMgr>, public IGameModule {
 public:
  // The distance from an item's point within which it is used without walking.
  static constexpr float kUseDistance = 3.0f;

  void Init() override;
  void Release() override;
  void Run() override {}

  void UseItem(std::uint32_t _itemId);
  void SetItem(const ItemConfig& _itemCfg);
  const ItemConfig* GetItemCfg() const { return itemConfig.get(); }
  IItem* GetItem(eItemType _type) const;
  bool IsCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) const;

  std::uint32_t GetPetIndex() const { return petIndex; }
  std::uint32_t GetSkillIndex() const { return skillIndex; }

 private:
  void useItem();
  void onPetSelect(std::uint32_t _petIndex);
  void onSkillSelect(std::uint32_t _skillIndex);
  void clear();
  void onUseItemRes(const pb::MsgUseItemRes& _res);
  void onStartSwitchGameStage(eGameStage _target, eGameStage _current);

  std::uint32_t petIndex = 0;
  std::uint32_t skillIndex = 0;
  std::shared_ptr<const ItemConfig> itemConfig;
  std::vector<std::unique_ptr<IItem>> itemList;
  // Waiting for the walk to the item's point, which may cross into another world scene.
  bool isWaitWalk = false;
};
