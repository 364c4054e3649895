#pragma once
// The train challenge screen outside the fight: three panels switched by ShowUI and its siblings
// (the main map, the team formation and one NPC's reward view), a back widget with two back
// buttons and the currency bar, the sweep gains while open, the start request built from the
// formation, and the return step that reopens the main map once the player is back in the world
// after a layer. The panels are built once per template and released with it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "net/net_msg_action.h"
#include "pet/manager/pet_container_pos.h"
#include "proto/expedition.pb.h"
#include "ui/base_ui.h"

class ExpeditionNpcConfig;
class RewardItem;
class TrainChallengeAwardLookContainer;
class TrainChallengeEmbattleContainer;
class TrainChallengeMainContainer;
class TrainChallengeUI;
namespace engine {
class GameObject;
}  // namespace engine

class TrainChallengeUIBackWidget {
 public:
  TrainChallengeUIBackWidget(engine::GameObject* _parentGO, TrainChallengeUI* _trainChallengeUI, eCurrencyUIType _eCUIType);
  void SetPhase(std::uint32_t _phase);
  std::uint32_t GetPhase() const { return phase; }
  void PreOpen();
  void AfterOpen();
  void PreClose();
  void OnMainBackClick();
  void OnEmbattleBackClick();
  bool IsMainBackShown() const;
  bool IsEmbattleBackShown() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> mainBackButton;
  engine::ObjectRef<engine::GameObject> embattleBackButton;
  TrainChallengeUI* trainChallengeUI = nullptr;
  eCurrencyUIType eCUIType = eCurrencyUIType::eCUIT_Normal;
  std::uint32_t phase = 0;
};

class TrainChallengeUI : public TBaseUI<TrainChallengeUI> {
 public:
  // Seconds between the return to the world and the main map's reopening.
  static constexpr float kReturnDelaySeconds = 0.1f;

  TrainChallengeUI();
  ~TrainChallengeUI() override;

  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  void OnAfterOpen() override;
  void Release() override;

  void ShowUI(std::uint32_t _tabType);
  void ShowAwardUIWithoutBg(const ExpeditionNpcConfig& _npcCfg);
  void ShowEmbattleUIWithExpeditionPetData();
  std::vector<std::optional<PetContainerPos>> GetPetContainerPosesByPetGroupIndex(std::uint32_t _petGroupIndex) const;
  // Pets the player no longer holds are left out of the request.
  pb::MsgExpeditionBattleReq GetBattlePackage() const;
  // The map again once the world is back after the run's next battle.
  void RegisterReturnToMainScene();
  // Drops that return while it still waits: a team dialog closed without a battle shows the map
  // itself, and a later scene change (a zone left) must not bring it back.
  void DropReturnToMainScene();
  // The sweep reply's gains: items, then diamonds, then gold; nothing for none.
  static std::vector<RewardItem> SweepRewards(const pb::MsgExpeditionSweepRes& _res);

  TrainChallengeUIBackWidget* GetBackWidget() const { return backWidget.get(); }
  TrainChallengeMainContainer* GetMainContainer() const { return mainContainer.get(); }
  TrainChallengeEmbattleContainer* GetEmbattleContainer() const { return embattleContainer.get(); }
  TrainChallengeAwardLookContainer* GetAwardLookContainer() const { return awardLookContainer.get(); }
  bool IsBgShown() const;

 private:
  void onMsgExpeditionSweepRes(NetMsgData _data);
  // Loads and opens the screen; false when it has no template.
  bool openScreen();
  void setBg(bool _shown);
  void releasePanels();

  std::unique_ptr<TrainChallengeUIBackWidget> backWidget;
  engine::ObjectRef<engine::GameObject> bgContainer;
  std::unique_ptr<TrainChallengeMainContainer> mainContainer;
  std::unique_ptr<TrainChallengeEmbattleContainer> embattleContainer;
  std::unique_ptr<TrainChallengeAwardLookContainer> awardLookContainer;
  bool skipNextBackWidgetOnAfterOpen = false;
  bool sweepRegistered = false;
  bool returnPending = false;
};
