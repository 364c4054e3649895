#pragma once
// The rune reinforce screen: the rune (a bag rune, groupId 0, by bag index; or a worn one, by the
// wearing pet's id and the slot index 0-5), its stats now and after the next level, the costs of
// one attempt in star dust and gold with the success rate and an optional odds item, and the
// single and ten-times buttons (110007, 110009). The server rolls every attempt; the screen plays
// one "UI_RuneReinforce" effect per attempt and shows each outcome; the stop button or closing
// the screen cuts the playback short. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/rune.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class RewardItemWidget;
class RuneWidget;
class RuneMainStats;
class RuneSubStats;
class RuneReinforceAddOddsItemContainer;

// The costs, the success rate and the odds item of the next attempt.
class RuneReinforceMaterialContainer {
 public:
  static constexpr std::uint32_t kRuneStarDustId = 100124;

  explicit RuneReinforceMaterialContainer(engine::GameObject* _parentGO);
  ~RuneReinforceMaterialContainer();

  // Shows the costs and rate of the rune's next level and clears the odds item; nothing changes
  // past level 14 or without a power-up row.
  void RefreshRune(const pb::MsgRuneDataInfo& _rune, std::uint32_t _dust, std::uint32_t _gold);
  void OnItemChosen(std::uint32_t _itemId);
  void ClearOddsItem();
  void OnOpen();
  std::uint32_t GetAddOddsItemId() const { return addOddsItemId; }
  RuneReinforceAddOddsItemContainer* GetAddOddsItemContainer() const { return addOddsItemContainer.get(); }
  const engine::UILabel* GetPowerUpRateLabel() const { return powerUpRateLabel.Get(); }
  const engine::UILabel* GetAddOddsLabel() const { return addOddsLabel.Get(); }

 private:
  std::unique_ptr<RuneReinforceAddOddsItemContainer> addOddsItemContainer;
  std::unique_ptr<RewardItemWidget> dustRwdItemWidget;
  std::unique_ptr<RewardItemWidget> goldRwdItemWidget;
  std::unique_ptr<RewardItemWidget> addOddsItemRwdItemWidget;
  engine::ObjectRef<engine::UILabel> powerUpRateLabel;
  engine::ObjectRef<engine::GameObject> addOddsButton;
  engine::ObjectRef<engine::GameObject> addOddsItemGO;
  engine::ObjectRef<engine::UILabel> addOddsLabel;
  std::uint32_t addOddsItemId = 0;
};

// The single, ten-times and stop buttons.
class RuneReinforceBtnContainer {
 public:
  explicit RuneReinforceBtnContainer(engine::GameObject* _parentGO);
  bool IsStopState() const;
  // On: the stop button in place of the other two.
  void SetStopState(bool _stop);

  engine::ObjectRef<engine::GameObject> powerUpButton;
  engine::ObjectRef<engine::GameObject> tenPowerUpButton;
  engine::ObjectRef<engine::GameObject> stopPowerUpButton;
};

class RuneReinforceUI : public TBaseUI<RuneReinforceUI> {
 public:
  static constexpr std::uint32_t kOutOfRangeCost = 0xFFFFFFFFu;
  static constexpr const char* kEffectName = "UI_RuneReinforce";

  RuneReinforceUI();
  ~RuneReinforceUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ShowUI(std::uint64_t _groupId, std::uint32_t _index, const pb::MsgRuneDataInfo& _rune);
  void Refresh(std::uint64_t _groupId, std::uint32_t _index, const pb::MsgRuneDataInfo& _rune);
  // The single (false) or ten-times (true) attempt: checks, then the request.
  void OnPowerUpClick(bool _ten);
  void BreakAnimation() { breakAnimationFlag = true; }

  const pb::MsgRuneDataInfo* GetRuneDataInfo() const { return runeDataInfo ? &*runeDataInfo : nullptr; }
  std::uint64_t GetGroupId() const { return groupId; }
  std::uint32_t GetRuneIndex() const { return runeIndex; }
  RuneReinforceMaterialContainer* GetMaterialContainer() const { return materialContainer.get(); }
  RuneReinforceBtnContainer* GetBtnContainer() const { return btnContainer.get(); }
  std::uint32_t GetCostGold() const;
  std::uint32_t GetCostDuskNumber() const;
  bool IsAddAttrShown() const;
  const RuneMainStats* GetMainStats() const { return mainStats.get(); }
  // "+{0}" (value types) or "+{0}%" of the value times 1.2, rounded down.
  static std::string LevelFifteenText(std::uint32_t _statsType, float _value);
  // Whether the next level n announces a new sub stat.
  static bool AnnouncesSubStat(std::uint32_t _nextLevel, std::size_t _subStats);

  void OnPowerUpRes(const pb::MsgRunePowerUpRes& _res);
  void OnPowerUpTenRes(const pb::MsgRunePowerUpTenRes& _res);
  void OnTeamPetInfoSync();

 private:
  engine::Routine playOne(pb::MsgRunePowerUpRes _res);
  engine::Routine playTen(pb::MsgRunePowerUpTenRes _res);
  // The effect under the rune, and its longest duration.
  engine::GameObject* makeEffect(float& _duration);
  void showAttempt(bool _success, const pb::MsgRuneDataInfo* _rune, std::uint32_t _slotIndex);

  std::uint64_t groupId = 0;
  std::uint32_t runeIndex = 1;
  std::optional<pb::MsgRuneDataInfo> runeDataInfo;
  bool breakAnimationFlag = false;
  engine::ObjectRef<engine::GameObject> runeContainer;
  std::unique_ptr<RuneWidget> runeWidget;
  engine::ObjectRef<engine::UILabel> runeNameLabel;
  std::unique_ptr<RuneMainStats> mainStats;
  std::array<std::unique_ptr<RuneSubStats>, 4> subStatsList;
  engine::ObjectRef<engine::GameObject> addAttrLabel;
  std::unique_ptr<RuneReinforceMaterialContainer> materialContainer;
  std::unique_ptr<RuneReinforceBtnContainer> btnContainer;
  bool subscribed = false;
};
