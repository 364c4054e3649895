#pragma once
// The storage box, a panel of the pet screen: every stored (bag) pet that passes the filter bar,
// in its order, over 30 recycled grid items; the count against the bag's capacity; more capacity
// for diamonds; a star-up mode in which only pets of one star can be picked; a batch-release mode;
// the way into batch conversion; and a copy of the team row. The pet screen owns the panel and
// calls Refresh on every bag change. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "net/net_msg_action.h"
#include "pet/pet_define.h"
#include "pet/ui/common/common_pet_info_container.h"
#include "pet/ui/storage/pet_computer_grid_item.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "pet/ui/widgets/team_pet_container.h"
#include "ui/widgets/ui_multi_row_wrap_content_template.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class PetComputerContainer {
 public:
  using PetInfoPtr = PetComputerGridItem::PetInfoPtr;
  using Wrap = UIMultiRowWrapContentTemplate<std::uint32_t, PetComputerGridItem>;
  static constexpr std::uint32_t kItems = 30;

  PetComputerContainer(engine::GameObject* _parentGO, std::function<void()> _onCloseAction);
  ~PetComputerContainer();
  PetComputerContainer(const PetComputerContainer&) = delete;
  PetComputerContainer& operator=(const PetComputerContainer&) = delete;

  void SetVisible(bool _visible, bool _byReinforce);
  bool IsVisible() const;
  void ShowByReinforce(std::uint32_t _star);
  // Nothing while hidden.
  void Refresh(bool _reposition);
  void RefreshTeamContainer();
  void onTeamInfoUpdate();
  void RefrePetInfoContainer(ePetContainerType _type, std::uint32_t _index);
  void OnSystemFunctionUpdateAction();
  void UnCheck(std::uint32_t _bagPos);
  // The number of the first item showing its mark; 0 when none.
  std::uint32_t GetSelectIndex() const;
  TeamPetContainer* GetTeamPetContainer() const { return teamPetContainer.get(); }
  CommonPetInfoContainer* GetPetInfoContainer() const { return petInfoContainer.get(); }
  PetComputerGridItem* GetFirstGridItem() const;
  PetComputerGridItem* GetPetItemByCfgId(std::uint32_t _petCfgId) const;
  engine::GameObject* GetTotemsWidget(std::int32_t _n) const;

  // The panel's own actions, as its buttons run them.
  void OnComputerButton();
  void OnAddButton();
  void EnterBatchRelease();
  void OnOkRelease();

  Wrap* GetWrap() const { return multiRowWrapContent.get(); }
  PetFilterWidget* GetFilterWidget() const { return petFilterWidget.get(); }
  const std::vector<std::pair<std::uint32_t, PetInfoPtr>>& GetPetDict() const { return petDict; }
  // The bag positions chosen for batch release, in the order chosen.
  const std::vector<std::uint32_t>& GetBatchReleaseDict() const { return batchReleaseDict; }
  bool IsReinforce() const { return isReinforce; }
  std::uint32_t GetNeedStar() const { return needStar; }
  std::uint64_t GetSelectPetObjId() const { return selectPetObjId; }
  bool IsBatchRelease() const;

 private:
  void onSelectedPet(std::uint32_t _bagPos, PetInfoPtr _petInfo);
  void onUnSelectedPet(std::uint32_t _bagPos, PetInfoPtr _petInfo);
  void OnInitItem(std::int32_t _realIndex, engine::GameObject* _go);
  // petDict becomes the listed (position, record) pairs, in the bag order given (_order empty), or
  // keeps the same pairs where they are and _order gets their indices in that order.
  void TakeListed(const std::vector<std::pair<std::uint32_t, const PetInfoPtr*>>& _now, std::vector<std::uint32_t>& _order);
  void LeaveBatchRelease();
  void MarkSelected();
  PetComputerGridItem* ItemOf(std::uint32_t _bagPos) const;
  void OnBagUnlockRes(NetMsgData _data);
  std::vector<PetComputerGridItem*> Items() const;
  bool IsChosen(std::uint32_t _bagPos) const;
  void Unchoose(std::uint32_t _bagPos);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> computerButton;
  engine::ObjectRef<engine::UILabel> numberLabel;
  std::unique_ptr<CommonPetInfoContainer> petInfoContainer;
  std::unique_ptr<Wrap> multiRowWrapContent;
  bool isReinforce = false;
  std::uint32_t needStar = 1;
  std::function<void()> onCloseAction;
  engine::ObjectRef<engine::GameObject> batchReleaseButton;
  engine::ObjectRef<engine::GameObject> okReleaseButton;
  engine::ObjectRef<engine::GameObject> batchConvertButton;
  engine::ObjectRef<engine::GameObject> selectSprite;
  std::unique_ptr<TeamPetContainer> teamPetContainer;
  std::uint64_t selectPetObjId = 0;
  bool firstTime = true;
  std::vector<std::uint32_t> batchReleaseDict;
  // Bag position and record of each pet listed, in display order.
  std::vector<std::pair<std::uint32_t, PetInfoPtr>> petDict;
  std::unique_ptr<PetFilterWidget> petFilterWidget;
};
