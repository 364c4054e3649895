#include "pet/ui/common/common_pet_select_ui.h"

#include <algorithm>
#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/loop_ports.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

const engine::Vector3 kSpringPos(-6.0f, -126.0f, 0.0f);
constexpr float kSpringStrength = 50.0f;

}  // namespace

void CommonPetSelectUI::Show(ICommonPetSelector* _petSelector) {
  HOTFIX_VOID(CommonPetSelectUI, Show);
  petSelector = _petSelector;
  CheckLoadResource();
  SetVisible(true, false);
}

std::string CommonPetSelectUI::ResourceName() const {
  HOTFIX_RET(CommonPetSelectUI, get_ResourceName);
  // The re-skinned edition ships its own template under the prefixed name.
  const std::string name = BaseUI::ResourceName();
  return LoopPorts::IsVask() ? "Vask" + name : name;
}

void CommonPetSelectUI::OnInitUICtrl() {
  HOTFIX_VOID(CommonPetSelectUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  auto* grid = GetChildControl<engine::UIGrid>("LeftContainer/ScrollView/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(root, "LeftContainer/ScrollView/PetButton");
  if (grid != nullptr && cell != nullptr) {
    petGrid = std::make_unique<Grid>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("CommonPetSelectUI: no LeftContainer/ScrollView/Grid or item template");
  }
  emptyTipLabel = GetChildControl<engine::UILabel>("LeftContainer/EmptyTipLabel");
  if (engine::UILabel* tip = emptyTipLabel.Get()) tip->SetText(MsgCfgTool::GetMsgByMsgId("PetNewConvertUI_HasNoPets"));
  petFilterWidget = std::make_unique<PetFilterWidget>(EngineExtends::FindChildWithPath(root, "LeftContainer"),
                                                      [this] { Refresh(false); }, [this] { Refresh(true); });
  if (grid != nullptr) petFilterWidget->SetUIGridSortor(grid, true);
  rightContainer = EngineExtends::FindChildWithPath(root, "RightContainer");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/BackBgSperite/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BgSprite", [this] { SetVisible(false, false); });
}

void CommonPetSelectUI::OnPreOpen() {
  HOTFIX_VOID(CommonPetSelectUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (petFilterWidget) petFilterWidget->Reset();
  engine::GameObject* panel = nullptr;
  if (petSelector != nullptr) {
    const auto name = petSelector->GetParentGOName();
    if (engine::GameObject* right = rightContainer.Get(); right != nullptr && name) {
      // The last child of that name counts.
      for (engine::Transform* child : right->transform()->children()) {
        if (child->gameObject()->name() == *name) panel = child->gameObject();
      }
    }
    petSelector->InitContainer(panel);
    petSelector->OnPreOpen();
  }
  Refresh(true);
}

void CommonPetSelectUI::OnPreClose() {
  HOTFIX_VOID(CommonPetSelectUI, OnPreClose);
  BaseUI::OnPreClose();
  Clear();
  if (petSelector != nullptr) petSelector->OnPreClose();
}

void CommonPetSelectUI::Clear() {
  HOTFIX_VOID(CommonPetSelectUI, Clear);
  if (petGrid) petGrid->RemoveAll();
  allPetInfos.clear();
  selectedPetObjIds.clear();
  if (petSelector != nullptr) petSelector->Clear();
}

void CommonPetSelectUI::Refresh(bool _reposition) {
  HOTFIX_VOID(CommonPetSelectUI, Refresh, _reposition);
  if (_reposition) {
    if (petFilterWidget) petFilterWidget->SetSortContainerVisible(false);
    if (petGrid) petGrid->RemoveAll();
    allPetInfos.clear();
    for (PetInfoPtr& pet : PetMgr::Instance().GetAllPetInfo(true)) {
      if (pet != nullptr && !pet->isegg()) allPetInfos.push_back(std::move(pet));
    }
  }
  std::uint32_t i = 0;
  for (const PetInfoPtr& pet : allPetInfos) {
    if (petSelector == nullptr || !petSelector->Fliter(*pet)) continue;
    if (petFilterWidget && !petFilterWidget->Filter(pet.get())) continue;
    const bool isSelected =
        std::find(selectedPetObjIds.begin(), selectedPetObjIds.end(), pet->petobjid()) != selectedPetObjIds.end();
    const bool isForbid = petSelector->IsForbid(*pet);
    CommonPetSelectGridItem* item = petGrid ? petGrid->GetValue(i) : nullptr;
    if (item == nullptr && petGrid) {
      item = petGrid->Add(i, std::make_unique<CommonPetSelectGridItem>([this](const PetInfoPtr& p) { onSelectAction(p); }));
    }
    if (item != nullptr) {
      if (petFilterWidget) {
        // A redraw mostly maps each icon to the record it showed: no count to touch then.
        std::shared_ptr<pb::MsgPetInfo>& shown = petFilterWidget->TransformToPetInfoDict()[item->GetGameObject()->transform()];
        if (shown != pet) shown = pet;
      }
      item->Refresh(pet, isSelected, isForbid, eCommonPetSelectSortType::eCPSST_Level);
    }
    ++i;
  }
  if (engine::UILabel* tip = emptyTipLabel.Get()) tip->gameObject()->SetActive(i == 0);
  if (petGrid) {
    if (engine::UIGrid* grid = petGrid->GetUIGrid()) grid->Reposition();
  }
  if (_reposition) {
    if (petFilterWidget) petFilterWidget->SetSortContainerVisible(false);
    if (petGrid) petGrid->SpringBegin(kSpringPos, kSpringStrength);
  }
  if (petSelector != nullptr) petSelector->RefreshContainer(selectedPetObjIds, _reposition);
}

void CommonPetSelectUI::onSelectAction(const PetInfoPtr& _petInfo) {
  HOTFIX_VOID(CommonPetSelectUI, onSelectAction);
  if (_petInfo == nullptr || petSelector == nullptr) return;
  const bool selected =
      std::find(selectedPetObjIds.begin(), selectedPetObjIds.end(), _petInfo->petobjid()) != selectedPetObjIds.end();
  // The selector edits the selection; the screen only redraws when asked to.
  const bool redraw = selected ? petSelector->OnRemove(selectedPetObjIds, *_petInfo)
                               : petSelector->OnAdd(selectedPetObjIds, *_petInfo);
  if (redraw) Refresh(false);
}

void CommonPetSelectUI::onSortAction(eCommonPetSelectSortType) { Refresh(true); }

void CommonPetSelectUI::SelectAll() {
  HOTFIX_VOID(CommonPetSelectUI, SelectAll);
  selectedPetObjIds.clear();
  if (petGrid) {
    for (const auto& [key, item] : petGrid->GetAllGridItem()) {
      if (!item->IsForbid() && item->GetPetInfo() != nullptr) selectedPetObjIds.push_back(item->GetPetInfo()->petobjid());
    }
  }
  Refresh(false);
}
