/*
 * Runs the screen where the player picks a pet to put in for hatching. Opening fills the team
 * slots and the storage grid with the pets that are not eggs, then picks the first team slot if it
 * holds a pet. A click on either side ends in SelectPet, which moves the marks, stores container,
 * position and pet together, and redraws the information and detail panels. The hatch button works
 * from that stored choice: it checks the pet, sends the request and closes the screen. Closing
 * drops the choice but keeps the storage cells.
 */
#include "pet/growth/hatch/hatch_select_pet_ui.h"

#include <cstdio>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "pet/growth/hatch/hatch_select_controls.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_hatch_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/hatch.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

using hatch_select::Active;
using hatch_select::SetText;
using hatch_select::SetActive;
using hatch_select::Species;

// The callback receives the slot itself, so the screen reads position and pet at click time and
// not as they were when the slot was made.
HatchSelectPetTeamWidget::HatchSelectPetTeamWidget(engine::GameObject* _parentGO, std::function<void(HatchSelectPetTeamWidget*)> _onSelect)
    : parentGO(_parentGO), onSelect(std::move(_onSelect)) {
  if (_parentGO == nullptr) return;
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  lockSprite = EngineExtends::FindChildWithPath(_parentGO, "LockSprite");
  SetActive(lockSprite, false);
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { SelectBtnClicked(); });
}

void HatchSelectPetTeamWidget::Refresh(HatchPetInfoPtr _pet, std::uint32_t _index) {
  msgPetInfo = std::move(_pet);
  index = _index;
  if (petIconWidget) petIconWidget->Refresh(msgPetInfo);
  SetActive(lockSprite, msgPetInfo && msgPetInfo->islock());
}

// The selection mark goes too. Refresh leaves the mark alone, so a slot keeps it when refilled
// without a clear.
void HatchSelectPetTeamWidget::Clear() {
  msgPetInfo = nullptr;
  index = 0;
  if (petIconWidget) petIconWidget->Clear();
  SetActive(lockSprite, false);
  SetSelected(false);
}

// Reached from the button and also straight from the screen's refresh, which picks the first slot
// this way. An empty slot ignores both, so with no pet in the team nothing is chosen.
void HatchSelectPetTeamWidget::SelectBtnClicked() {
  if (msgPetInfo && onSelect) onSelect(this);
}

void HatchSelectPetTeamWidget::SetSelected(bool _selected) { SetActive(selectedSprite, _selected); }
// No separate flag exists: the sprite's active state is the record of the selection.
bool HatchSelectPetTeamWidget::IsSelected() const { return Active(selectedSprite); }

// Padding makes the grid's alphabetic order match the numeric one: 42 becomes 0000000042 and sorts
// before 0000000100, whereas plain "100" would come before "42". Ten digits is a minimum width; a
// 64-bit number has at most 20, which fits the buffer with its terminator.
std::string HatchSelectPetComputerGridItem::KeyName(std::uint64_t _key) {
  char text[24];
  std::snprintf(text, sizeof(text), "%010llu", static_cast<unsigned long long>(_key));
  return text;
}

// Small keys come first in the grid, so star and level are subtracted from their tops to put the
// strongest pets in front.
std::uint32_t HatchSelectPetComputerGridItem::SortKey(std::int32_t _sortType, std::uint32_t _star, std::uint32_t _level) {
  // Wraps as unsigned arithmetic does past star 10 or level 100.
  const std::uint32_t star = 10u - _star;
  const std::uint32_t level = 100u - _level;
  const std::uint32_t lead = _sortType == static_cast<std::int32_t>(eHatchSelectPetSortType::eHSPST_Star)    ? star
                             : _sortType == static_cast<std::int32_t>(eHatchSelectPetSortType::eHSPST_Level) ? level
                                                                                                             : 0u;
  // The chosen criterion leads, star breaks ties and level comes last. Star 3 at level 50 gives 7
  // and 50: 70700050 when sorted by star, 500700050 by level and 700050 for another sort type.
  // With star up to 10 and level up to 100 the largest key is 1001000100, which fits 32 bits and
  // the ten digits of KeyName.
  return lead * 10000000u + star * 100000u + level;
}

void HatchSelectPetComputerGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  lockSprite = EngineExtends::FindChildWithPath(_parentGO, "LockSprite");
  // The handler looks at the cell's pet when clicked, so it need not be set again when the cell is
  // refilled, and a padding cell without a pet ignores the click.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (msgPetInfo && onSelect) onSelect(this);
  });
  SetCheck(false);
}

void HatchSelectPetComputerGridItem::Refresh(HatchPetInfoPtr _pet, std::uint32_t _index, std::int32_t _sortType) {
  msgPetInfo = std::move(_pet);
  if (!msgPetInfo || Species(*msgPetInfo) == nullptr) return;
  index = _index;
  SetActive(lockSprite, msgPetInfo->islock());
  if (petIconWidget) petIconWidget->Refresh(msgPetInfo);
  // The name is what sorts the cell, so the grid has to be repositioned after the cells are
  // refreshed.
  SetName(KeyName(SortKey(_sortType, msgPetInfo->star(), msgPetInfo->level())));
}

void HatchSelectPetComputerGridItem::Empty() {
  SetCheck(false);
  msgPetInfo = nullptr;
  index = 0;
  if (petIconWidget) petIconWidget->Clear();
  SetActive(lockSprite, false);
}

void HatchSelectPetComputerGridItem::SetCheck(bool _check) { SetActive(markSprite, _check); }
bool HatchSelectPetComputerGridItem::IsCheck() const { return Active(markSprite); }

HatchSelectPetComputerContainer::HatchSelectPetComputerContainer(engine::GameObject* _parentGO,
                                                                 std::function<void(HatchSelectPetComputerGridItem*)> _onSelect)
    : onSelect(std::move(_onSelect)) {
  if (_parentGO == nullptr) return;
  sortLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SortTitleLabel/SortButton/SortLabel");
  // A new sort type changes the name of each pet's cell, hence the full refresh. The value passed
  // in is ignored, because Refresh asks the sort container itself.
  sortContainer = std::make_unique<HatchSelectPetSortContainer>(EngineExtends::FindChildWithPath(_parentGO, "SortTitleLabel/Container"),
                                                                [this](std::int32_t) { Refresh(); });
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "PetScrollView/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(_parentGO, "PetScrollView/Grid/PetButton");
  // Without the grid or its template allPetItemGrid stays null and the storage side remains empty;
  // the methods below test for that, and the team slots work on their own.
  if (grid != nullptr && cell != nullptr) {
    allPetItemGrid = std::make_unique<Grid>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("HatchSelectPetUI: no PetScrollView/Grid or its cell template");
  }
}

// Brings the grid in line with the bag instead of rebuilding it. Cells are keyed by the pet's
// object id, so a pet that moved within the bag keeps its cell and gets only a new position.
void HatchSelectPetComputerContainer::Refresh() {
  // The 2 applies only when there is no sort container, as after construction with a null parent.
  const std::int32_t sortType = sortContainer ? sortContainer->GetSortType() : 2;
  SetText(sortLabel, MsgCfgTool::GetMsgByMsgId("PetUI_Computer_SortType" + std::to_string(sortType)));
  if (!allPetItemGrid) return;
  const PetInfoDict& bag = PetMgr::Instance().GetBagAllPetInfo();
  // This loop and the drawing loop below must skip the same entries, nulls and eggs; otherwise a
  // cell would be dropped only to be made again, or kept without being redrawn.
  std::vector<std::uint64_t> ids;
  for (const auto& [pos, pet] : bag) {
    if (pet != nullptr && !pet->isegg()) ids.push_back(pet->petobjid());
  }
  allPetItemGrid->DeleteNoInList(ids);
  for (const auto& [pos, pet] : bag) {
    if (pet == nullptr || pet->isegg()) continue;
    // A reused cell keeps its check mark, since its Refresh does not touch it, so changing the
    // sort type does not lose the visible selection.
    HatchSelectPetComputerGridItem* item = allPetItemGrid->GetValue(pet->petobjid());
    if (item == nullptr) item = allPetItemGrid->Add(pet->petobjid(), std::make_unique<HatchSelectPetComputerGridItem>());
    if (item == nullptr) continue;
    item->onSelect = onSelect;
    item->Refresh(pet, pos, sortType);
  }
  // Pads a short list with empty cells up to kMinCells. The count is read once, before cells are
  // added, and counting down from kPlaceholderKey gives each its own key: with 5 cells present and
  // a minimum of 8, the offsets would be 5, 6 and 7.
  for (std::int32_t i = allPetItemGrid->GetCount(); i < kMinCells; ++i) {
    const std::uint64_t key = kPlaceholderKey - static_cast<std::uint64_t>(i);
    HatchSelectPetComputerGridItem* item = allPetItemGrid->GetValue(key);
    if (item == nullptr) item = allPetItemGrid->Add(key, std::make_unique<HatchSelectPetComputerGridItem>());
    if (item == nullptr) break;
    item->Empty();
    item->SetName(HatchSelectPetComputerGridItem::KeyName(key));
  }
  allPetItemGrid->SpringBegin(engine::Vector3(1.0f, -4.0f, 0.0f), 50.0f);
  // Has to follow the naming of the cells above, because the order comes from their names.
  if (engine::UIGrid* grid = allPetItemGrid->GetUIGrid()) grid->Reposition();
}

void HatchSelectPetComputerContainer::Clear() {
  if (allPetItemGrid) allPetItemGrid->RemoveAll();
}

// Takes the marks off but leaves cells and pets in place, unlike Clear, which removes the cells.
void HatchSelectPetComputerContainer::UncheckAll() {
  if (!allPetItemGrid) return;
  for (const auto& [key, item] : allPetItemGrid->GetAllGridItem()) item->SetCheck(false);
}

void HatchSelectPetUI::OnInitUICtrl() {
  HOTFIX_VOID(HatchSelectPetUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // A position is unique only within its own container, so each side adds its container type when
  // it reports a choice.
  petComputerContainer = std::make_unique<HatchSelectPetComputerContainer>(
      EngineExtends::FindChildWithPath(root, "PetComputerContainer"),
      [this](HatchSelectPetComputerGridItem* item) { SelectPet(ePCT_BagContainer, item->GetIndex(), item->GetPetInfo()); });
  for (std::size_t i = 1; i <= kTeamSlots; ++i) {
    petTeamIconWidgetList.push_back(std::make_unique<HatchSelectPetTeamWidget>(
        EngineExtends::FindChildWithPath(root, "PetTeamContainer/ScrollView/Grid/PetButton" + std::to_string(i)),
        [this](HatchSelectPetTeamWidget* slot) { SelectPet(ePCT_TeamContainer, slot->GetIndex(), slot->GetPetInfo()); }));
  }
  selectPetDetailContainer = std::make_unique<HatchSelectPetDetailContainer>(EngineExtends::FindChildWithPath(root, "PetDetailContainer"));
  selectPetMainInfoContainer = std::make_unique<HatchSelectPetMainInfoContainer>(
      EngineExtends::FindChildWithPath(root, "PetMainInfoContainer"), [this] {
        // Toggling needs no refill, as SelectPet refreshes the detail panel even while it is
        // hidden.
        if (HatchSelectPetDetailContainer* detail = GetPetDetaiContainer()) detail->SetVisible(!detail->IsVisible());
      });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "HatchButton", [this] { onHatchButtonClicked(); }, MSG_HATCHPET_PUTPET_RES, nullptr);
}

void HatchSelectPetUI::ShowUI() {
  CheckLoadResource();
  SetVisible(true, false);
}

void HatchSelectPetUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // The preview is opened before refresh, which may pick a pet and draw its model at once.
  if (selectPetMainInfoContainer) selectPetMainInfoContainer->OnPreOpen();
  refresh();
}

void HatchSelectPetUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (selectPetMainInfoContainer) selectPetMainInfoContainer->OnPreClose();
  clear();
}

// Runs on closing and at the start of each refresh. With the pet pointer null, the hatch button
// does nothing until the next choice, and the detail panel starts hidden on each open.
void HatchSelectPetUI::clear() {
  petContainerType = ePCT_NoneContainer;
  petIndex = 0;
  msgPetInfo = nullptr;
  if (selectPetDetailContainer) selectPetDetailContainer->SetVisible(false);
  for (const auto& slot : petTeamIconWidgetList) slot->Clear();
  // The storage cells stay for the next open, which drops the pets gone and redraws the rest:
  // making some hundred cells on every open costs far more than refreshing them.
  if (petComputerContainer) petComputerContainer->UncheckAll();
}

void HatchSelectPetUI::refresh() {
  HOTFIX_VOID(HatchSelectPetUI, refresh);
  clear();
  std::size_t n = 0;
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    // Slots fill without gaps while each keeps its pet's own position: with pets at 1 and 3 and an
    // egg at 2, the first two slots hold positions 1 and 3. Pets beyond the last slot are left
    // out.
    if (pet == nullptr || pet->isegg() || n >= petTeamIconWidgetList.size()) continue;
    petTeamIconWidgetList[n++]->Refresh(pet, pos);
  }
  // This can come before the storage grid is refilled, because choosing a team pet only takes
  // marks off the storage cells.
  if (!petTeamIconWidgetList.empty()) petTeamIconWidgetList.front()->SelectBtnClicked();
  if (petComputerContainer) petComputerContainer->Refresh();
}

// Marks compare container and position together; by position alone, a team pet and a storage pet
// both at 2 would be marked at once.
void HatchSelectPetUI::SelectPet(ePetContainerType _type, std::uint32_t _key, HatchPetInfoPtr _pet) {
  if (_type == ePCT_NoneContainer || _pet == nullptr) return;
  for (const auto& slot : petTeamIconWidgetList) slot->SetSelected(_type == ePCT_TeamContainer && slot->GetIndex() == _key);
  if (petComputerContainer && petComputerContainer->GetAllPetGridItem()) {
    for (const auto& [key, item] : petComputerContainer->GetAllPetGridItem()->GetAllGridItem()) {
      // Padding cells have index 0 and no pet, so the pet test keeps them unmarked when the chosen
      // position is 0.
      item->SetCheck(_type == ePCT_BagContainer && item->GetPetInfo() != nullptr && item->GetIndex() == _key);
    }
  }
  petContainerType = _type;
  petIndex = _key;
  msgPetInfo = std::move(_pet);
  if (selectPetMainInfoContainer) selectPetMainInfoContainer->Refresh(*msgPetInfo);
  if (selectPetDetailContainer) selectPetDetailContainer->Refresh(*msgPetInfo);
}

// Each refusal returns before anything is sent and leaves the screen open. A lock or a pet that
// may not be given up is explained to the player; the other refusals are silent.
void HatchSelectPetUI::onHatchButtonClicked() {
  HOTFIX_VOID(HatchSelectPetUI, onHatchButtonClicked);
  if (msgPetInfo == nullptr || Species(*msgPetInfo) == nullptr) return;
  if (msgPetInfo->islock()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("HatchSelectPetUI_LockTip"));
    return;
  }
  // Asked again at the click, since the pet's state may have changed after it was chosen. A reason
  // with the value 3 shows the text CantDeletePet3 with the pet's name.
  const ePetCanDeleteType reason = PetMgr::Instance().IsCanDeletePet(msgPetInfo->petobjid());
  if (reason != ePCDT_None) {
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("CantDeletePet" + std::to_string(static_cast<std::int32_t>(reason)),
                                             PetTool::GetPetName(msgPetInfo.get(), false)));
    return;
  }
  const PetHatchMgr& hatch = PetHatchMgr::Instance();
  if (hatch.GetHatchPetCnt() > 1) return;
  // The pet already put in may sit in either place. With none there is nothing to compare, and the
  // pair check is skipped.
  const pb::MsgPetInfo* partner = hatch.GetHatchPetInfo1() != nullptr ? hatch.GetHatchPetInfo1() : hatch.GetHatchPetInfo2();
  // Only this one result stops the request; a pair that gives a different error is still sent.
  if (partner != nullptr && PetHatchTool::GetPetHatchError(msgPetInfo.get(), partner) == ePHTE_UnKnownError) return;
  // The request names the pet by container and position, not by object id, so those two fields
  // must always change together with msgPetInfo, as they do in SelectPet and clear.
  pb::MsgHatchPetPutPetReq req;
  req.set_containertype(petContainerType);
  req.set_posindex(petIndex);
  NetMgr::Instance().SendMsg(MSG_HATCHPET_PUTPET_REQ, req);
  // Closing resets the choice through OnPreClose, so the request is filled and handed over first.
  // The screen does not wait for the reply.
  SetVisible(false, false);
}
