#pragma once
// The mode panels of the battle result's success panel: the NPC panel (stars, the player's
// experience, six pet slots and the reward grid; most battles), the field panel (six pet slots;
// the guild-boss result's pet row) and the tower panel (the reward grid with the rune won). Each is
// a plain object over one child of the success panel, created with it and reused; grids and slots
// are emptied at every showing. FightResultPlayNpcSuccessEffect, a star-by-star effect player,
// is kept beside them though nothing creates it. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/ui/result/fight_result_pet_ui.h"
#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/fight.pb.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class PetInfo;
class StarShowCtrl;

using FightResultPetSlots = std::array<std::unique_ptr<FightResultPetUI>, 6>;
using FightRewardGrid = UIGridTemplate<std::int32_t, RewardItemGridWidget>;

class NPCFightResultSuccessUI {
 public:
  static constexpr float kStarSeconds = 0.3f;
  static constexpr float kStarMarginSeconds = 0.1f;

  explicit NPCFightResultSuccessUI(engine::GameObject* _parentGO);
  ~NPCFightResultSuccessUI();

  void ShowUI(std::uint32_t _addExp, const std::vector<const pb::MsgPetAddExpTotalInfo*>& _msgAddExpList,
              std::uint32_t _starNumber, const pb::MsgFightFinishReward* _fightReward);
  bool IsAnimating() const;
  bool IsAddExping() const;
  void SetVisible(bool _visible);
  bool IsVisible() const;

  FightResultPetUI* GetPetSlot(std::size_t _index) const { return _index < resultPetList.size() ? resultPetList[_index].get() : nullptr; }
  FightRewardGrid* GetRewardGrid() const { return rewardGrid.get(); }
  StarShowCtrl* GetStarShowCtrl() const { return starShowCtrl.Get(); }
  engine::UIProgressBar* GetExpProgressBar() const { return expProgressBar.Get(); }
  engine::UILabel* GetAddExpNumLabel() const { return addExpNumLabel.Get(); }
  float GetShowStarEndTime() const { return showStarEndTime; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<engine::ObjectRef<engine::UISprite>> starSpriteList;
  FightResultPetSlots resultPetList;
  std::unique_ptr<FightRewardGrid> rewardGrid;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> addExpNumLabel;
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UIProgressBar> expProgressBar;
  engine::ObjectRef<StarShowCtrl> starShowCtrl;
  float showStarEndTime = 0.0f;
};

class FieldFightResultSuccessUI {
 public:
  explicit FieldFightResultSuccessUI(engine::GameObject* _parentGO);
  ~FieldFightResultSuccessUI();

  void ShowUI(const std::vector<const pb::MsgPetAddExpTotalInfo*>& _msgAddExpList);
  // Icons only, the pets as they stand now.
  void ShowUI(const std::vector<PetInfo*>& _petInfoList);
  bool IsAddExping() const;
  void SetY(std::int32_t _y);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  FightResultPetUI* GetPetSlot(std::size_t _index) const { return _index < resultPetList.size() ? resultPetList[_index].get() : nullptr; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  FightResultPetSlots resultPetList;
};

class TowerFightResultSuccessUI {
 public:
  explicit TowerFightResultSuccessUI(engine::GameObject* _parentGO);
  ~TowerFightResultSuccessUI();

  void ShowUI(const pb::MsgFightFinishReward* _fightReward);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  FightRewardGrid* GetRewardGrid() const { return rewardGrid.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<FightRewardGrid> rewardGrid;
};

// Lights star objects one by one (0.45 s apart), then runs its finish callback 0.8 s after the
// last. Show does nothing; SetVisible destroys the effect object.
class FightResultPlayNpcSuccessEffect {
 public:
  static constexpr float kStarSeconds = 0.45f;
  static constexpr float kFinishSeconds = 0.8f;

  FightResultPlayNpcSuccessEffect(engine::GameObject* _effectGO, std::map<std::int32_t, engine::ObjectRef<engine::GameObject>> _starGODict);
  ~FightResultPlayNpcSuccessEffect();
  void Show(std::int32_t _star, std::function<void()> _onFinished);
  void ShowStar();
  void SetVisible(bool _visible);
  std::int32_t GetCurStar() const { return curStar; }

 private:
  std::function<void()> OnFinishedAction;
  engine::ObjectRef<engine::GameObject> effectGO;
  std::map<std::int32_t, engine::ObjectRef<engine::GameObject>> starGODict;
  std::int32_t curStar = 0;
  std::int32_t showStar = 0;
  engine::RoutineHandle routine;
};

// The reward items of a battle's reward in grid order; fixed-width names keep the numeric order.
void FillFightRewardGrid(FightRewardGrid& _grid, const std::vector<RewardItem>& _items, const pb::MsgRuneDataInfo* _rune);
