#pragma once
// The screen on which the player gives pets up for pet-training items, in single mode (the pets
// that give one named item) or batch mode (any pets, their items summed against the day's
// allowance per item rank). A recycled list of 30 pet cells under the shared filter bar; the
// server answers the request with the items received. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "pet/ui/convert/pet_new_convert_batch_container.h"
#include "pet/ui/convert/pet_new_convert_pet_wrap_widget.h"
#include "pet/ui/convert/pet_new_convert_single_container.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_multi_row_wrap_content_template.h"

#include "net/net_msg_action.h"

class PetNewConvertUI : public TBaseUI<PetNewConvertUI> {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;
  using PetWrap = UIMultiRowWrapContentTemplate<std::uint32_t, PetNewConvertPetWrapWidget>;
  static constexpr std::uint32_t kCells = 30;

  void Show(std::uint32_t _itemId);
  void ShowBatch();

  std::vector<std::uint64_t>& SelectedPetObjIds() { return selectedPetObjIds; }
  void Refresh(bool _reposition);
  void SelectAll();
  void onSelectAction(PetInfoPtr _petInfo);
  void onSortAction();
  void Clear();

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  PetWrap* GetPetWrap() const { return petWrapContent.get(); }
  PetFilterWidget* GetFilterWidget() const { return petFilterWidget.get(); }
  PetNewConvertSingleContainer* GetSingleContainer() const { return singleContainer.get(); }
  PetNewConvertBatchContainer* GetBatchContainer() const { return batchContainer.get(); }
  const std::map<std::uint32_t, PetInfoPtr>& GetPetDict() const { return petDict; }

 private:
  IPetNewConvertContainer* VisibleContainer() const;
  void OnInitItem(std::int32_t _realIndex, engine::GameObject* _go);
  void OnExchangeRes(NetMsgData _data);
  void AfterSent();

  std::vector<std::uint64_t> selectedPetObjIds;
  std::vector<PetInfoPtr> allPetInfos;
  std::map<std::uint32_t, PetInfoPtr> petDict;
  std::unique_ptr<PetWrap> petWrapContent;
  bool firstTime = true;
  std::unique_ptr<PetFilterWidget> petFilterWidget;
  std::unique_ptr<PetNewConvertSingleContainer> singleContainer;
  std::unique_ptr<PetNewConvertBatchContainer> batchContainer;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> emptyTipLabel;
};
