#pragma once
// The dialog between two layers of a train challenge run: on the left the run's team and reserve
// as the server last pushed them (fallen pets marked), where a team pet can leave the team and a
// living reserve pet join it, each a request to the server; on the right the next opponent (model,
// layer, name, pets, rewards) and the challenge button. Each move waits for its reply before the
// same pet can move again; any reply, pet push or closing frees every pet. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "proto/expedition.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

class ExpeditionNpcConfig;
class ModelBasePreview;
class TrainChallengePetIconWidget;
class TrainChallengeRewardGridItem;
namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class TrainChallengeTwoLeftContainer {
 public:
  static constexpr std::size_t kTeamSlots = 6;
  static constexpr std::size_t kBackupSlots = 18;

  explicit TrainChallengeTwoLeftContainer(engine::GameObject* _parentGO);
  ~TrainChallengeTwoLeftContainer();
  void Refresh();
  void Subscribe(bool _on);
  void OnTeamSlotClick(std::size_t _index);
  void OnBackupSlotClick(std::size_t _index);
  // The moves in flight are forgotten (the dialog closed).
  void ClearNetworking() { networkingIds.clear(); }

  const std::vector<std::unique_ptr<TrainChallengePetIconWidget>>& GetTeamPetIconWidgets() const { return teamPetIconWidgets; }
  const std::vector<std::unique_ptr<TrainChallengePetIconWidget>>& GetBackupPetIconWidgets() const { return backupPetIconWidgets; }
  const std::vector<std::uint64_t>& GetTeamPetIds() const { return teamPetIds; }
  const std::vector<std::uint64_t>& GetBackupPetIds() const { return backupPetIds; }
  engine::UILabel* GetBattlePetNumLabel() const { return battlePetNumLabel.Get(); }
  engine::UILabel* GetBackupPetNumLabel() const { return backupPetNumLabel.Get(); }

 private:
  void onEnterTeamRes(const pb::MsgExpeditionEnterTeamRes& _res);
  void onQuitTeamRes(const pb::MsgExpeditionQuitTeamRes& _res);
  void onPetDataSync(const pb::MsgExpeditionPetDataSync& _sync);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<TrainChallengePetIconWidget>> teamPetIconWidgets;
  std::vector<std::unique_ptr<TrainChallengePetIconWidget>> backupPetIconWidgets;
  engine::ObjectRef<engine::GameObject> backupScrollView;
  engine::ObjectRef<engine::UILabel> battlePetNumLabel;
  engine::ObjectRef<engine::UILabel> backupPetNumLabel;
  std::uint32_t totalPetNumber = 0;
  std::vector<std::uint64_t> teamPetIds;
  std::vector<std::uint64_t> backupPetIds;
  std::unordered_set<std::uint64_t> networkingIds;
  bool subscribed = false;
};

class TrainChallengeTwoRightContainer {
 public:
  static constexpr std::size_t kPetSlots = 6;
  static constexpr std::uint32_t kPreviewSize = 192;

  explicit TrainChallengeTwoRightContainer(engine::GameObject* _parentGO);
  ~TrainChallengeTwoRightContainer();
  void Refresh(const ExpeditionNpcConfig& _npcCfg);
  // The last layer's card without a challenge button: no opponent row for the next layer.
  void RefreshWithoutOpponent(const ExpeditionNpcConfig* _lastCfg);
  void SetConfirmAction(std::function<void()> _action) { onConfirm = std::move(_action); }
  void SetActive(bool _active);
  bool IsActive() const;
  void close();
  void OnChallengeClick();

  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  bool IsPetSlotKnown(std::size_t _slot) const;
  bool IsChallengeShown() const;
  UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>* GetRewardGrid() const { return rewardGrid.get(); }
  ModelBasePreview* GetPreview() const { return npcPreview; }

 private:
  void show(const ExpeditionNpcConfig& _npcCfg);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UITexture> headTexture;
  std::vector<engine::ObjectRef<engine::UISprite>> petHeadSprites;
  std::vector<engine::ObjectRef<engine::UISprite>> petUnknowSprites;
  engine::ObjectRef<engine::GameObject> challengeButton;
  ModelBasePreview* npcPreview = nullptr;
  std::unique_ptr<UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>> rewardGrid;
  std::function<void()> onConfirm;
};

class TrainChallengeTwoUI : public TBaseUI<TrainChallengeTwoUI> {
 public:
  static constexpr std::uint32_t kLastLayer = 15;

  TrainChallengeTwoUI();
  ~TrainChallengeTwoUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ShowUI(std::function<void()> _onConfirm, std::function<void()> _onCancel);
  void close();
  // The layer offered next: the one after the layers beaten, never past the last.
  static std::uint32_t NextLayer(std::uint32_t _curLevel);

  TrainChallengeTwoLeftContainer* GetLeftContainer() const { return leftContainer.get(); }
  TrainChallengeTwoRightContainer* GetRightContainer() const { return rightContainer.get(); }

 private:
  std::function<void()> onConfirm;
  std::function<void()> onCancel;
  std::unique_ptr<TrainChallengeTwoLeftContainer> leftContainer;
  std::unique_ptr<TrainChallengeTwoRightContainer> rightContainer;
};
