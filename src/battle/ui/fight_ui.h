#pragma once
// The battle screen of every turn-based battle but the hunting-zone one: it follows the battle
// manager's events (shown when the command phase opens, panels hidden while a round plays, hidden
// at the end of the fight), shows the room's pets on two plates with their ability buttons and
// state panels, the ball rows, the caught-before mark and the round labels, and hosts the command
// panels. Side key 1 is the player's side, 2 the other. Decides nothing about the battle. Loaded
// when the game is entered and kept; one instance through the typed accessor. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/define/fight_define.h"
#include "battle/ui/fight_ui_panels.h"
#include "core/loop/stage_mgr.h"
#include "net/net_msg_action.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class FightPetAbilityContainer;
class FightPetInfoContainer;
class FightRoom;
class PetAttrStateContainer;
class PetObject;

class FightUI : public TBaseUI<FightUI> {
 public:
  static constexpr std::uint32_t kSubstituteSkillId = 1057;

  FightUI();
  ~FightUI() override;

  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void SetPetInfoVisible(bool _value);
  void SetPlayerPetInfoVisible(bool _value);
  void SetExcepPetInfoVisible(bool _value);
  void SetBallBackButtonVisible(bool _value);
  void RefreshUI();
  void RefreshPetInfo(const PetObject* _pet);
  void RefreshRoundLabel(const FightRoom* _room);
  void ShowUIOnlyTopLeftContainer();

  FightPetInfoContainer* GetPetUIContainer(std::uint64_t _petObjId) const;
  PetAttrStateContainer* GetPetAttrStateContainer(std::uint64_t _petObjId) const;
  FightPetAbilityContainer* GetPetAbilityContainer(std::uint64_t _petObjId) const;
  IFightTopLeftContainer* GetTopLefContainer() const { return topLeftContainer.get(); }
  IFightBottomRightContainer* GetBottomRightContainer() const { return bottomRightContainer.get(); }
  IFightMiddleRightContainer* GetMiddleRightContainer() const { return middleRightContainer.get(); }

  // By side key (1 the player's side, 2 the other); null before the template is bound.
  FightPetInfoContainer* GetPetInfoBySide(std::int32_t _side) const;
  FightPetAbilityContainer* GetPetAbilityBySide(std::int32_t _side) const;
  IFightBallContainer* GetBallContainer(eFightCampType _side) const;
  IFightDialogContainer* GetDialog(std::int32_t _side) const;
  engine::UISprite* GetIsCatchedSprite() const { return isCatchedSprite.Get(); }
  engine::UILabel* GetFightRoundLabel() const { return fightRoundLable.Get(); }
  engine::UILabel* GetTotalDamageLabel() const { return totalDamageLabel.Get(); }
  engine::UIButton* GetBallBackButton() const { return ballBackButton.Get(); }
  // Whether the command panels (middle and bottom right) are shown.
  bool IsExcepPetInfoVisible() const;

  // The rounds of a type-50 guild boss from the hot-loaded boss configuration; none without a row.
  static std::optional<std::int32_t> GetConsortiaBossCombatRound(std::uint32_t _bossId);

  void OnPreStartFightAction();
  void OnReadyUseCommandAction();
  void OnSwitchRoomState(eFightRoomState _state);
  void OnPetChangeHP(const PetObject* _pet);
  void OnEndFightAction();
  void OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage _last);
  void OnSystemFunctionUpdateAction();
  void OnFightSendEmojiRes(NetMsgData _bytes);

 private:
  void OnBallBackClicked();
  void RestoreAutoAndSpeed(const FightRoom* _room);

  std::unique_ptr<IFightTopLeftContainer> topLeftContainer;
  std::unique_ptr<IFightBottomRightContainer> bottomRightContainer;
  std::unique_ptr<IFightMiddleRightContainer> middleRightContainer;
  engine::ObjectRef<engine::UIButton> ballBackButton;
  std::map<std::int32_t, std::unique_ptr<FightPetInfoContainer>> petContainerDict;
  std::map<std::int32_t, std::unique_ptr<PetAttrStateContainer>> petAttrStateInfoDict;
  std::map<std::int32_t, std::unique_ptr<FightPetAbilityContainer>> petAbilityDict;
  std::map<std::int32_t, std::unique_ptr<IFightDialogContainer>> dialogDict;
  std::map<eFightCampType, std::unique_ptr<IFightBallContainer>> ballContainerDict;
  std::vector<engine::ObjectRef<engine::GameObject>> exceptPetInfoList;
  std::vector<engine::ObjectRef<engine::GameObject>> petInfoList;
  engine::ObjectRef<engine::UISprite> isCatchedSprite;
  engine::ObjectRef<engine::UILabel> fightRoundLable;
  engine::ObjectRef<engine::UILabel> totalDamageLabel;
  bool subscribed = false;
};
