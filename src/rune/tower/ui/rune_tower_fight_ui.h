#pragma once
// The fight screen of one rune tower layer: a recycled picker of the player's pets on the left;
// the layer, its NPC line-up (at least four cards), the chosen team of up to six with its power,
// the runs left today and the fight and automatic-fight buttons on the right. The team is kept as
// pet object ids for as long as the screen object lives; every send works its places out again,
// so a pet that left its place in between is never named. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "pet/manager/pet_container_pos.h"
#include "pet/ui/convert/pet_new_convert_pet_wrap_widget.h"
#include "proto/rune_tower.pb.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"
#include "ui/widgets/ui_multi_row_wrap_content_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine
class PetFilterWidget;
class PetIconWidget;
class RuneTowerConfig;
class RuneTowerNpcConfig;
class RuneTowerFightUI;

class RuneTowerFightLeftContainer {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;
  using PetWrap = UIMultiRowWrapContentTemplate<std::uint32_t, PetNewConvertPetWrapWidget>;
  static constexpr std::uint32_t kCells = 30;

  RuneTowerFightLeftContainer(engine::GameObject* _parentGO, RuneTowerFightUI& _owner);
  ~RuneTowerFightLeftContainer();

  void Refresh(bool _reposition);
  void OnPreOpen();
  void OnPreClose() {}
  void Clear();
  void onPetSort() { Refresh(false); }

  PetWrap* GetPetWrap() const { return petWrapContent.get(); }
  PetFilterWidget* GetFilterWidget() const { return petFilterWidget.get(); }
  const std::map<std::uint32_t, PetInfoPtr>& GetPetDict() const { return petDict; }

 private:
  void wrapInitFunc(std::int32_t _realIndex, engine::GameObject* _go);
  void onPetClicked(const PetInfoPtr& _pet);

  RuneTowerFightUI& owner;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetWrap> petWrapContent;
  std::unique_ptr<PetFilterWidget> petFilterWidget;
  std::vector<PetInfoPtr> allPetInfos;
  std::map<std::uint32_t, PetInfoPtr> petDict;
  RuneTowerFightMgr::PetPosList allPetPosDict;
  bool firstTime = true;
};

class ModelBasePreview;

class RuneTowerFightRightNpcGridItem : public IGridItemValue {
 public:
  static constexpr std::uint32_t kNameBase = 10000000;
  // Sorts after every NPC card.
  static constexpr const char* kEmptyName = "11000000";

  // The card's model preview: the upper body of the NPC's model, at most 110 across.
  static constexpr std::uint32_t kPreviewMaxSize = 110;
  static constexpr float kPreviewOffset = -1.0f;
  static constexpr float kPreviewScale = 2.0f;

  ~RuneTowerFightRightNpcGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const RuneTowerNpcConfig& _npc, std::uint32_t _index);
  void Empty();

  // The species of the NPC's pet with the largest base-stat sum (the first on ties); 0 for none.
  static std::int32_t StrongestPetSpecies(std::uint32_t _npcCfgId);
  bool IsEmptyShown() const;
  const RuneTowerNpcConfig* GetNpcCfg() const { return runeTowerNpcCfg; }
  bool HasPreview() const { return modelPreview != nullptr; }

 private:
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::GameObject> infoWidget;
  engine::ObjectRef<engine::GameObject> emptyWidget;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> runeWidget;
  engine::ObjectRef<engine::UITexture> npcTexture;
  ModelBasePreview* modelPreview = nullptr;
  const RuneTowerNpcConfig* runeTowerNpcCfg = nullptr;
};

class RuneTowerFightRightPetIconWidget {
 public:
  RuneTowerFightRightPetIconWidget(engine::GameObject* _parentGO, RuneTowerFightUI& _owner);
  ~RuneTowerFightRightPetIconWidget();

  void Refresh(const PetContainerPos& _petPos, const std::shared_ptr<pb::MsgPetInfo>& _petInfo);
  void Clear();
  const std::optional<PetContainerPos>& GetPetPos() const { return petPos; }

 private:
  RuneTowerFightUI& owner;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> forbidWidget;
  std::optional<PetContainerPos> petPos;
};

class RuneTowerFightRightContainer {
 public:
  static constexpr std::size_t kMinCards = 4;
  // Empty cards count down from here, below every NPC row id.
  static constexpr std::uint32_t kEmptyCardKey = 89998;

  RuneTowerFightRightContainer(engine::GameObject* _parentGO, RuneTowerFightUI& _owner);
  ~RuneTowerFightRightContainer();

  void OnPreOpen();
  void OnPreClose();
  void Refresh(const pb::MsgRuneTowerLayerInfo& _info, const RuneTowerConfig& _row);
  void RefreshPet();
  void RefreshCount();

  void OnFightClick();
  void OnLockAutoFightClick();
  void OnAutoFightClick();

  // The keys of the empty cards that fill a line-up of `_npcCount` up to four.
  static std::vector<std::uint32_t> EmptyCardKeys(std::size_t _npcCount);
  // The daily limit less today's count; a count past the limit leaves none rather than wrapping.
  static std::uint32_t RunsLeft(std::uint32_t _limit, std::uint32_t _used) { return _used >= _limit ? 0u : _limit - _used; }
  static std::uint32_t DailyLimit();

  UIGridTemplate<std::uint32_t, RuneTowerFightRightNpcGridItem>* GetNpcGrid() const { return npcGrid.get(); }
  const std::vector<std::unique_ptr<RuneTowerFightRightPetIconWidget>>& GetPetIconWidgetList() const { return petIconWidgetList; }
  engine::UILabel* GetCountLabel() const { return todayFreeAutoFightCntLabel.Get(); }
  engine::UILabel* GetTeamPowerLabel() const { return petTeamFPLabel.Get(); }
  engine::UILabel* GetRecommendLabel() const { return recommendFPLabel.Get(); }
  bool IsAutoFightLocked() const;

 private:
  void clearRight();
  void onBaseInfo() { RefreshCount(); }
  // Today's runs are not used up; hints otherwise.
  bool hasRunsLeft() const;

  RuneTowerFightUI& owner;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> specficLayerContainer;
  engine::ObjectRef<engine::UILabel> normalNpcNameLabel;
  engine::ObjectRef<engine::UISprite> towerBgSprite;
  engine::ObjectRef<engine::UILabel> layerLabel;
  engine::ObjectRef<engine::UILabel> recommendFPLabel;
  std::unique_ptr<UIGridTemplate<std::uint32_t, RuneTowerFightRightNpcGridItem>> npcGrid;
  std::vector<std::unique_ptr<RuneTowerFightRightPetIconWidget>> petIconWidgetList;
  engine::ObjectRef<engine::UILabel> petTeamFPLabel;
  engine::ObjectRef<engine::UILabel> todayFreeAutoFightCntLabel;
  engine::ObjectRef<engine::GameObject> autoFightBtn;
  engine::ObjectRef<engine::GameObject> lockAutoFightBtn;
  engine::ObjectRef<engine::UILabel> costPowerNumberLabel;
  bool subscribed = false;
};

class RuneTowerFightUI : public TBaseUI<RuneTowerFightUI> {
 public:
  static constexpr std::size_t kMaxTeam = 6;

  RuneTowerFightUI();
  ~RuneTowerFightUI() override;

  void Show(const pb::MsgRuneTowerLayerInfo* _info);
  void AddPetPos(const PetContainerPos& _petPos);
  void RemovePetPos(const PetContainerPos& _petPos);
  // Each chosen pet that still has a place, in the order chosen.
  RuneTowerFightMgr::PetPosList GetPetAllContainerPos() const;
  // The team as it may be sent now: chosen pets that still have a place and may fight on the layer.
  RuneTowerFightMgr::PetPosList GetSendablePetPos() const;
  const RuneTowerConfig* GetRuneTowerConfig() const { return runeTowerCfg; }
  const std::optional<pb::MsgRuneTowerLayerInfo>& GetLayerInfo() const { return msgTowerLayerInfo; }
  const std::vector<std::uint64_t>& GetPetIdList() const { return petIdList; }
  // Whether the pet's species may fight on the layer shown.
  bool IsCanUsePet(const pb::MsgPetInfo& _pet) const;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  RuneTowerFightLeftContainer* GetLeftContainer() const { return leftContainer.get(); }
  RuneTowerFightRightContainer* GetRightContainer() const { return rightContainer.get(); }

 private:
  void refreshBoth();

  std::unique_ptr<RuneTowerFightLeftContainer> leftContainer;
  std::unique_ptr<RuneTowerFightRightContainer> rightContainer;
  std::vector<std::uint64_t> petIdList;
  const RuneTowerConfig* runeTowerCfg = nullptr;
  std::optional<pb::MsgRuneTowerLayerInfo> msgTowerLayerInfo;
};
