#pragma once
// Four parts a cross-server league screen may be built of, each on one panel object: the tab
// buttons, the points and place with the start button, the player's model and team 0, and the
// battle record with today's limits and box. They read the cross manager and the constant table;
// the client's own screens do not build them (script screens can). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/common_button_widget.h"
#include "ui/widgets/i_cross_serv_base_container.h"

namespace engine {
class UIButton;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
}  // namespace engine
class ModelPreviewWidget;
class PetIconWidget;

class CrossServPvpTabContainer : public ICrossServBaseContainer {
 public:
  explicit CrossServPvpTabContainer(engine::GameObject* _parentGO);
  ~CrossServPvpTabContainer() override;

 private:
  using Button = CommonButtonWidget<engine::GameObject*>;
  std::unique_ptr<Button> rankButton;
  std::unique_ptr<Button> rewardButton;
  std::unique_ptr<Button> storeButton;
  std::unique_ptr<Button> embattleButton;
  std::unique_ptr<Button> ruleButton;
};

class CrossServPvpMiddleContainer : public ICrossServBaseContainer {
 public:
  explicit CrossServPvpMiddleContainer(engine::GameObject* _parentGO);
  void Refresh() override;
  void MatchReq();
  bool isCheckInValidSkill() const { return true; }

 private:
  engine::ObjectRef<engine::UILabel> matchValueLabel;
  engine::ObjectRef<engine::UILabel> matchRankLabel;
  engine::ObjectRef<engine::UIButton> matchButton;
};

class CrossServPvpPlayerInfoContainer : public ICrossServBaseContainer {
 public:
  static constexpr std::size_t kPetIcons = 6;
  static constexpr float kModelScale = 1.3f;

  explicit CrossServPvpPlayerInfoContainer(engine::GameObject* _parentGO);
  ~CrossServPvpPlayerInfoContainer() override;
  void Refresh() override;
  void RefreshPet();
  void OnClose() override;

 private:
  engine::ObjectRef<engine::UILabel> roleName;
  engine::ObjectRef<engine::UITexture> roleModel;
  std::unique_ptr<ModelPreviewWidget> modelPreviewWidget;
  std::vector<std::unique_ptr<PetIconWidget>> petIconWidgetList;
};

class CrossServPvpRecordContainer : public ICrossServBaseContainer {
 public:
  explicit CrossServPvpRecordContainer(engine::GameObject* _parentGO);
  void Refresh() override;
  void RefreshBattleData();
  void RefreshBattleReward();

 private:
  engine::ObjectRef<engine::UILabel> battleTimes;
  engine::ObjectRef<engine::UILabel> battleRank;
  engine::ObjectRef<engine::UILabel> battleWinrate;
  engine::ObjectRef<engine::UILabel> coinLabel;
  engine::ObjectRef<engine::GameObject> limitObject;
  engine::ObjectRef<engine::UISlider> limitSlider;
  engine::ObjectRef<engine::UILabel> limitLabel;
  engine::ObjectRef<engine::UILabel> rewardConditionLabel;
  engine::ObjectRef<engine::UISprite> rewardBox;
  engine::ObjectRef<engine::UILabel> rewardRemainLabel;
  engine::ObjectRef<engine::UILabel> rewardCondiNumLabel;
  engine::ObjectRef<engine::UIButton> rewardDescButton;
};
