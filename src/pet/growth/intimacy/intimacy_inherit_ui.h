#pragma once
// The screen on which the player passes one pet's intimacy (the source, chosen on the intimacy
// tab) to another of their pets for diamonds. The left side lists the candidates (bag then team,
// never eggs or the source) under the shared filter bar, masking those at or above the source's
// level; the right side shows the source, the chosen target, the source level's minimum value and
// the price. Confirming asks yes or no and sends 107804; the server does the transfer and the pet
// records arrive by the pet syncs. 107805 is listened to only while the screen is open. Main
// thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "pet/growth/intimacy/intimacy_inherit_pet_wrap_item.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_multi_row_wrap_content_template.h"

class PetIntimacyConfig;
namespace engine {
class UILabel;
}

class IntimacyInheritUI : public TBaseUI<IntimacyInheritUI> {
 public:
  using PetInfoPtr = IntimacyInheritPetWrapItem::PetInfoPtr;
  using PetWrap = UIMultiRowWrapContentTemplate<std::uint32_t, IntimacyInheritPetWrapItem>;
  static constexpr std::uint32_t kCells = 30;
  static constexpr float kTipSeconds = 3.0f;

  ~IntimacyInheritUI() override;

  void Show(std::shared_ptr<const pb::MsgPetInfo> _source);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Refresh(bool _isNewList);
  void OnSelect(PetInfoPtr _petInfo);
  void OnConvertClick();

  PetWrap* GetPetWrap() const { return petWrapContent.get(); }
  PetFilterWidget* GetFilterWidget() const { return petFilterWidget.get(); }
  PetIconWidget* GetFromPetIconWidget() const { return fromPetIconWidget.get(); }
  PetIconWidget* GetToPetIconWidget() const { return toPetIconWidget.get(); }
  const PetInfoPtr& GetToPetInfo() const { return toPetInfo; }
  const std::map<std::uint32_t, PetInfoPtr>& GetPetDict() const { return petDict; }
  engine::GameObject* GetTipContainer() const { return tipContainer.Get(); }

 private:
  void OnFillItem(std::int32_t _realIndex, engine::GameObject* _go);
  void OnConvertRes(NetMsgData _data);
  void Confirm();

  std::unique_ptr<PetWrap> petWrapContent;
  std::unique_ptr<PetIconWidget> fromPetIconWidget;
  std::unique_ptr<PetIconWidget> toPetIconWidget;
  PetInfoPtr fromPetInfo;
  PetInfoPtr toPetInfo;
  engine::ObjectRef<engine::GameObject> tipContainer;
  std::unique_ptr<PetFilterWidget> petFilterWidget;
  std::vector<PetInfoPtr> allPetInfos;
  std::map<std::uint32_t, PetInfoPtr> petDict;
  engine::ObjectRef<engine::UILabel> minIntimacyLabel;
  engine::ObjectRef<engine::UILabel> costDiamondLabel;
  const PetIntimacyConfig* intimacyCfg = nullptr;
  bool firstTime = true;
  bool listening = false;
  engine::RoutineHandle tipHide;
};
