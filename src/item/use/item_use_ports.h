#pragma once
// What the item-use flow needs of subsystems built beside or above the item layer: the player's
// walk to an item's place (world layer), the item screens (pet picker, experience screen, gift
// picker), the pet screens (skill picker, new-skill flow), the reward screen, the battle and the
// stamina limit. Each port is installed by the modules layer; unset, it answers as if its
// subsystem had nothing to add (no player position to check, no screen to open, no battle, no
// stamina limit). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "engine/core/math.h"
#include "proto/item.pb.h"
#include "proto/pet.pb.h"

class ItemConfig;

class IItemUseWalkPort {
 public:
  virtual ~IItemUseWalkPort() = default;
  // The local player object's position; none while there is no player object.
  virtual std::optional<engine::Vector3> GetPlayerPosition() = 0;
  // AutoWalkMgr.WalkToScenePos: walks the player to the position of the scene; the callback gets
  // whether the target was reached.
  virtual void WalkToScenePos(std::uint32_t _sceneId, engine::Vector3 _pos, std::function<void(bool)> _onFinish) = 0;
};

class IItemUseItemScreens {
 public:
  virtual ~IItemUseItemScreens() = default;
  // SelectMutilItemsUI.ShowUI: the gift picker, which sends the use itself.
  virtual void ShowGiftBagPicker(const ItemConfig& _itemCfg, std::uint32_t _preselect) = 0;
  // ItemAddPetExpUI: opens for a team pet and an item; whether it is visible; takes a use reply.
  virtual void ShowExpItemScreen(std::uint32_t _petIndex, std::uint32_t _itemId) = 0;
  virtual bool IsExpItemScreenVisible() = 0;
  virtual void ShowExpItemUseRes(const pb::MsgUseItemRes& _res) = 0;
  // PetItemUseUI.Show: the team pet picker (carry mode accepts any pet); the callback gets the
  // team position counted from 1.
  virtual void ShowPetPicker(bool _isCarry, std::function<void(std::uint32_t)> _onPetSelect) = 0;
  virtual bool IsPetPickerVisible() = 0;
  virtual void HidePetPicker() = 0;
};

class IItemUsePetScreens {
 public:
  virtual ~IItemUsePetScreens() = default;
  // SkillItemUseUI.Show for a pet outside battle; the callback gets the skill counted from 1.
  virtual void ShowSkillPicker(const pb::MsgPetInfo& _petInfo, std::function<void(std::uint32_t)> _onSkillSelect) = 0;
  virtual bool IsSkillPickerVisible() = 0;
  virtual void HideSkillPicker() = 0;
  // LearnNewSkillMgr.NewLearnSkill with one LearnNewSkillPetInfo.
  virtual void NewLearnSkill(const pb::MsgPetInfo& _petInfo, const std::vector<pb::MsgPetLearnSkillInfo>& _skills) = 0;
  // LearnSkillUI.Show for a skill machine: the player picks the slot the new skill takes; the
  // callback gets the pet's instance id, the slot (0: the new skill given up), the new skill and
  // the replaced skill. The learn-skill screen hides itself when done.
  virtual void ShowLearnSkill(const pb::MsgPetInfo& _petInfo, std::uint32_t _newSkillId,
                              std::function<void(std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t)> _onSlot) = 0;
};

class IItemUseRewardPort {
 public:
  virtual ~IItemUseRewardPort() = default;
  // RewardUI.ShowRewardUI.
  virtual void ShowRewardUI(const std::vector<RewardItem>& _items) = 0;
};

class IItemUseFightPort {
 public:
  virtual ~IItemUseFightPort() = default;
  // FightMgr.IsInFight.
  virtual bool IsInFight() = 0;
  // FightSendCommandTool.UseItemCommand from the player's fight position (FightRoom).
  virtual void UseItemCommand(std::uint32_t _itemId, std::uint32_t _targetPos, std::uint32_t _skillIndex) = 0;
  // The skill picker for the player's fight pet at the position (FightRoom.GetPetByPetkey);
  // false when there is no such pet.
  virtual bool ShowFightPetSkillPicker(std::uint32_t _petIndex, std::function<void(std::uint32_t)> _onSkillSelect) = 0;
};

class IItemUsePowerPort {
 public:
  virtual ~IItemUsePowerPort() = default;
  // PowerTool.CheckPlayerPowerLimit: false (after its hint) when the stamina is at its top limit.
  virtual bool CheckPlayerPowerLimit() = 0;
};

class ItemUsePorts : public Singleton<ItemUsePorts> {
 public:
  std::shared_ptr<IItemUseWalkPort> walk;
  std::shared_ptr<IItemUseItemScreens> itemScreens;
  std::shared_ptr<IItemUsePetScreens> petScreens;
  std::shared_ptr<IItemUseRewardPort> rewards;
  std::shared_ptr<IItemUseFightPort> fight;
  std::shared_ptr<IItemUsePowerPort> power;
};
