#pragma once
// The shared formation screen: all the player's pets (eggs left out) in a recycled grid of 30
// cells under the filter and sort bar on the left, the team of the mode's description on the right.
// Tapping a pet adds it to the team or takes it out; while the screen is open any change of a
// common pet team redraws it without moving the list. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "pet/formation/common_formation_info.h"
#include "pet/formation/common_formation_right_container.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "pet/ui/widgets/pet_icon_widget_grid_item.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_multi_row_wrap_content_template.h"

class CommonAllPetContainer {
 public:
  using PetInfoPtr = CommonFormationInfo::PetInfoPtr;
  using PetWrap = UIMultiRowWrapContentTemplate<std::uint32_t, PetIconWidgetMultiRowWrapWidget>;
  static constexpr std::uint32_t kCells = 30;

  CommonAllPetContainer(engine::GameObject* _parentGO, FormationInfoGetter _info);
  CommonAllPetContainer(const CommonAllPetContainer&) = delete;
  CommonAllPetContainer& operator=(const CommonAllPetContainer&) = delete;

  void OnPreOpen();
  void OnPreClose() {}
  // A reposition fetches the pets afresh and moves the list back to its start.
  void Refresh(bool _reposition);

  PetWrap* GetPetWrap() const { return petWrapContent.get(); }
  PetFilterWidget* GetFilterWidget() const { return petFilterWidget.get(); }
  const std::map<std::uint32_t, PetInfoPtr>& GetPetDict() const { return petDict; }

 private:
  void onPetSort();
  void onPetButtonClick(PetInfoPtr _petInfo);
  void wrapInitFunc(engine::GameObject* _go, std::int32_t _wrapIndex, std::int32_t _realIndex);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> sortLabel;
  std::shared_ptr<void> sortContainer;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::unique_ptr<PetWrap> petWrapContent;
  engine::ObjectRef<engine::GameObject> cellTemplate;
  std::unique_ptr<PetFilterWidget> petFilterWidget;
  std::vector<PetInfoPtr> allPetInfos;
  bool firstTime = true;
  std::map<std::uint32_t, PetInfoPtr> petDict;
  FormationInfoGetter info;
};

class CommonFormationUI : public TBaseUI<CommonFormationUI> {
 public:
  // Keeps the description and shows the screen.
  void ShowUI(std::shared_ptr<CommonFormationInfo> _commonFormation);
  CommonFormationInfo* GetFormationInfo() const { return commonFormationInfo.get(); }
  void Refresh(bool _reposition);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  CommonAllPetContainer* GetLeftContainer() const { return leftConainer.get(); }
  CommonFormationRightContainer* GetRightContainer() const { return rightContainer.get(); }

 private:
  void OnPetTeamInfoAction(eCommonPetTeamType _mode);

  std::unique_ptr<CommonAllPetContainer> leftConainer;
  std::unique_ptr<CommonFormationRightContainer> rightContainer;
  std::shared_ptr<CommonFormationInfo> commonFormationInfo;
};
