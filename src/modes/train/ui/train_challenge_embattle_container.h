#pragma once
// The train challenge's team formation: every pet the player holds on the left (eggs left out,
// sorted by level or stars), the battle team (at most 6) and the reserve (the team-size constant
// less 6) on two tabs on the right, and the confirm that starts or continues the run. The choice
// lives on the client until confirmed and is forgotten when the screen opens again; in sync mode
// the panel shows the server's team of the run under way and refuses every change. Owned by
// TrainChallengeUI; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "pet/manager/pet_container_pos.h"
#include "proto/pet.pb.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class PetIconWidget;
class TrainChallengeEmbattleContainer;
namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

enum class eTrainChallengeEmbattleSortType : std::int32_t {
  eTCEST_Level = 2,
  eTCEST_Star = 3,
};

// One pet icon of the formation or the team dialog, with an optional dying mark; its click
// reaches the action only while a pet is shown.
class TrainChallengePetIconWidget {
 public:
  TrainChallengePetIconWidget(engine::GameObject* _parentGO, bool _isCircle, std::function<void()> _onClick);
  ~TrainChallengePetIconWidget();
  TrainChallengePetIconWidget(const TrainChallengePetIconWidget&) = delete;
  TrainChallengePetIconWidget& operator=(const TrainChallengePetIconWidget&) = delete;

  void Refresh(std::shared_ptr<pb::MsgPetInfo> _petInfo);
  void SetDying(bool _dying);
  bool IsDying() const;
  void SetActive(bool _active);
  bool IsActive() const;
  const std::shared_ptr<pb::MsgPetInfo>& GetPetInfo() const { return petInfo; }
  void OnClick();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
  engine::ObjectRef<engine::GameObject> dyingSprite;
  std::function<void()> onClick;
};

class TrainChallengeEmbattlePetGridItem : public IGridItemValue {
 public:
  TrainChallengeEmbattlePetGridItem();
  ~TrainChallengeEmbattlePetGridItem() override;
  // The list's name of a pet: zero-padded so that every level sorts by its place in the formula.
  static std::string SortName(eTrainChallengeEmbattleSortType _sortType, std::uint32_t _level, std::uint32_t _star);

  void Init(engine::GameObject* _parentGO) override;
  // Redraws the icon and the name only when what they show changed.
  void Refresh(const std::shared_ptr<pb::MsgPetInfo>& _petInfo, PetContainerPos _petPos, eTrainChallengeEmbattleSortType _sortType);
  void SetChosen(bool _chosen);
  void SetMask(bool _mask);
  bool IsChosen() const;
  bool IsMasked() const;
  void OnClick();

  std::function<void(PetContainerPos)> OnAddPetPos;
  std::function<void(PetContainerPos)> OnRemovePetPos;
  const PetContainerPos& GetPetPos() const { return petPos; }
  // The list's pass that last refreshed the item.
  std::uint32_t refreshStamp = 0;

 private:
  // What the icon and the name show, to skip an unchanged redraw.
  struct Shown {
    const pb::MsgPetInfo* pet = nullptr;
    std::uint32_t species = 0, level = 0, star = 0, degree = 0;
    bool shiny = false;
    eTrainChallengeEmbattleSortType sortType = eTrainChallengeEmbattleSortType::eTCEST_Level;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> shown;

  std::unique_ptr<PetIconWidget> petIconWidget;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
  engine::ObjectRef<engine::GameObject> lockSprite;
  engine::ObjectRef<engine::GameObject> markSprite;
  engine::ObjectRef<engine::GameObject> maskSprite;
  PetContainerPos petPos;
};

class TrainChallengeEmbattleSortContainer {
 public:
  TrainChallengeEmbattleSortContainer(engine::GameObject* _parentGO, std::function<void()> _onSortChanged);
  void SetActive(bool _active);
  bool IsActive() const;
  void Select(eTrainChallengeEmbattleSortType _sortType);
  eTrainChallengeEmbattleSortType GetSortType() const { return sortType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eTrainChallengeEmbattleSortType sortType = eTrainChallengeEmbattleSortType::eTCEST_Level;
  std::function<void()> onSortChanged;
};

class TrainChallengeEmbattleTabContainer {
 public:
  explicit TrainChallengeEmbattleTabContainer(engine::GameObject* _parentGO);
  void SetTabIndex(std::uint32_t _index);
  std::uint32_t TabIndex = 0;
  std::function<void()> OnTabSwitch;
  std::size_t GetTabCount() const { return yesSprites.size(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<engine::ObjectRef<engine::GameObject>> yesSprites;
  std::vector<engine::ObjectRef<engine::GameObject>> noSprites;
};

class TrainChallengeEmbattleLeftContainer {
 public:
  static constexpr std::uint32_t kCapacity = 300;

  TrainChallengeEmbattleLeftContainer(engine::GameObject* _parentGO, TrainChallengeEmbattleContainer* _embattleContainer);
  ~TrainChallengeEmbattleLeftContainer();
  void Refresh(bool _reposition);

  UIGridTemplate<std::uint64_t, TrainChallengeEmbattlePetGridItem>* GetPetGrid() const { return petGrid.get(); }
  TrainChallengeEmbattleSortContainer* GetSortContainer() const { return sortContainer.get(); }
  engine::UILabel* GetCapacityLabel() const { return capacityLabel.Get(); }
  engine::UILabel* GetSortLabel() const { return sortLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<UIGridTemplate<std::uint64_t, TrainChallengeEmbattlePetGridItem>> petGrid;
  engine::ObjectRef<engine::UILabel> capacityLabel;
  engine::ObjectRef<engine::UILabel> sortLabel;
  std::unique_ptr<TrainChallengeEmbattleSortContainer> sortContainer;
  TrainChallengeEmbattleContainer* embattleContainer = nullptr;
  std::uint32_t refreshStamp = 0;
};

class TrainChallengeEmbattleRightContainer {
 public:
  static constexpr std::size_t kTeamSlots = 6;
  static constexpr std::size_t kBackupSlots = 12;

  TrainChallengeEmbattleRightContainer(engine::GameObject* _parentGO, TrainChallengeEmbattleContainer* _embattleContainer,
                                       std::uint32_t _totalPetNumber);
  ~TrainChallengeEmbattleRightContainer();
  void Refresh(bool _resettab);
  void SetSyncMode(bool _syncMode);
  std::uint32_t PetGroupIndex() const { return tabContainer ? tabContainer->TabIndex : 0u; }
  void SetTabIndex(std::uint32_t _index);
  void OnAffirmClick();

  TrainChallengeEmbattleTabContainer* GetTabContainer() const { return tabContainer.get(); }
  engine::UILabel* GetPetNumLabel() const { return petNumLabel.Get(); }
  const std::vector<std::unique_ptr<TrainChallengePetIconWidget>>& GetTeamPetIconWidgets() const { return teamPetIconWidgets; }
  const std::vector<std::unique_ptr<TrainChallengePetIconWidget>>& GetBackupPetIconWidgets() const { return backupPetIconWidgets; }
  bool IsAffirmShown() const;
  bool IsExplainShown() const;

 private:
  void onTabSwitch();

  engine::ObjectRef<engine::GameObject> parentGO;
  TrainChallengeEmbattleContainer* embattleContainer = nullptr;
  std::unique_ptr<TrainChallengeEmbattleTabContainer> tabContainer;
  engine::ObjectRef<engine::UILabel> petNumLabel;
  engine::ObjectRef<engine::GameObject> teamPetContainer;
  engine::ObjectRef<engine::GameObject> backupPetContainer;
  engine::ObjectRef<engine::GameObject> affirmButton;
  engine::ObjectRef<engine::GameObject> explainLabel;
  std::vector<std::unique_ptr<TrainChallengePetIconWidget>> teamPetIconWidgets;
  std::vector<std::unique_ptr<TrainChallengePetIconWidget>> backupPetIconWidgets;
  std::uint32_t totalPetNumber = 0;
};

class TrainChallengeEmbattleContainer {
 public:
  static constexpr std::uint32_t kTeamMax = 6;

  explicit TrainChallengeEmbattleContainer(engine::GameObject* _parentGO);
  ~TrainChallengeEmbattleContainer();
  TrainChallengeEmbattleContainer(const TrainChallengeEmbattleContainer&) = delete;
  TrainChallengeEmbattleContainer& operator=(const TrainChallengeEmbattleContainer&) = delete;

  // The reserve's limit: the team-size constant less the team, 0 when the constant is missing or
  // below the team's size.
  static std::uint32_t BackupLimit(std::uint32_t _totalPetNumber);

  void OnPreOpen();
  void Refresh(bool _reposition);
  void SetActive(bool _active);
  bool IsActive() const;
  void AddPetPos(PetContainerPos _pos);
  void RemovePetPos(PetContainerPos _pos);
  // Removes the group's pet at that place (a slot's click).
  void RemovePetAt(std::uint32_t _group, std::size_t _index);
  bool IsPetPosInAnotherPetGroup(PetContainerPos _pos) const;
  // The group's positions in group order; none for a pet the player no longer holds.
  std::vector<std::optional<PetContainerPos>> GetPetContainerPosesByPetGroupIndex(std::uint32_t _group) const;
  std::unordered_map<PetContainerPos, std::uint64_t> GetPetAllContainerPos() const;
  void SyncExpeditionPetData();

  const std::vector<std::uint64_t>& GetPetIdList(std::uint32_t _group) const { return petIdList[_group < 2 ? _group : 1]; }
  std::uint32_t GetTotalPetNumber() const { return totalPetNumber; }
  bool IsSyncMode() const { return syncMode; }
  TrainChallengeEmbattleLeftContainer* GetLeftContainer() const { return leftContainer.get(); }
  TrainChallengeEmbattleRightContainer* GetRightContainer() const { return rightContainer.get(); }

 private:
  std::uint32_t currentGroup() const;

  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<TrainChallengeEmbattleLeftContainer> leftContainer;
  std::unique_ptr<TrainChallengeEmbattleRightContainer> rightContainer;
  std::array<std::vector<std::uint64_t>, 2> petIdList;
  std::uint32_t totalPetNumber = 0;
  bool syncMode = false;
};
