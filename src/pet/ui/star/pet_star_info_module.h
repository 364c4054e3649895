#pragma once
// The pet screen's star tab: the star panel, the six stats now and after the next star step, and
// the step's level, material and gold with the up-star button. The client only checks what the
// player can see (through the pet logic tool, in its hint order) and sends 107003; the server
// decides. The button is hidden while a request is out and comes back when 107004 arrives, when
// the shown pet's record is refreshed, when the tab opens again or on a disconnection. Built once
// by the pet screen on its star tab; main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "net/net_msg_action.h"
#include "pet/ui/i_pet_info_module.h"
#include "pet/ui/star/star_panel_widget.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class PetInfoModuleAttrLabel;
class PetUpStarLvConfig;
class GainApporchRewardItemWidget;
class RewardItemWidget;

class PetStarInfoModule : public IPetInfoModule {
 public:
  explicit PetStarInfoModule(engine::GameObject* _parentGO);
  ~PetStarInfoModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Clear() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;
  void OnSystemFunctionUpdateAction() override;
  bool IsHaveRedPoint() override;

  StarPanelWidget* GetStarPanelWidget() const { return starPanelWidget.get(); }
  bool IsUpping() const { return isUpping; }
  engine::UIButton* GetUpStarButton() const { return upStarButton.Get(); }

 private:
  void RefreshTab();
  void OnUpStarClick();
  void OnUpStarRes(NetMsgData _data);
  void OnDisConnec();
  void ShowUpStarButton();

  engine::ObjectRef<engine::GameObject> topContainer;
  engine::ObjectRef<engine::GameObject> downContainer;
  engine::ObjectRef<engine::GameObject> lvContainer;
  engine::ObjectRef<engine::GameObject> numericContainer;
  std::array<std::unique_ptr<PetInfoModuleAttrLabel>, 6> attrLabels;
  engine::ObjectRef<engine::UISprite> fromStarSprite;
  engine::ObjectRef<engine::UISprite> toStarSprite;
  std::unique_ptr<StarPanelWidget> starPanelWidget;
  std::unique_ptr<GainApporchRewardItemWidget> materialItemWidget;
  std::unique_ptr<RewardItemWidget> goldItemWidget;
  engine::ObjectRef<engine::UIButton> upStarButton;
  engine::ObjectRef<engine::UILabel> lvLabel;
  const PetUpStarLvConfig* petUpStarLvCfg = nullptr;
  std::uint32_t maxSubStar = 0;
  const PetUpStarLvConfig* prevPetUpStarLvCfg = nullptr;
  std::uint32_t prevMaxSubStar = 0;
  bool funcEnable = false;
  bool isUpping = false;
  bool listening = false;
};
