/*
 * Drives the pet reset preview and its confirmation. Show copies the server's reply and rebuilds
 * the grid and the price from it, OnConfirm hides the screen and asks yes or no, and Confirmed
 * checks the diamonds and sends the reset. The two later steps read the copy stored by Show, so
 * they act on the pet and price last shown. The pet is identified by container and position index,
 * not by a held pointer.
 */
#include "pet/ui/pet_reset_ui.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetResetGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rwdItemWidget = EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget");
}

void PetResetGridItem::Refresh(const RewardItem& _item) {
  shown = _item.rwdType == eRewardItemType::eRTT_Gold ? "gold x" + std::to_string(_item.number)
                                                       : "item " + std::to_string(_item.id) + " x" + std::to_string(_item.number);
  // Only the item type sets the sprite; a gold cell leaves the sprite as it is and differs in its
  // text alone.
  if (rwdItemWidget && _item.rwdType == eRewardItemType::eRTT_Item) {
    CommonUITool::SetItemSprite(rwdItemWidget->GetComponent<engine::UISprite>(), _item.id);
  }
}

void PetResetGridItem::RefreshRuneItem(const pb::MsgRuneDataInfo& _rune) { shown = "rune " + _rune.runeid(); }

void PetResetGridItem::Clear() { shown.clear(); }

void PetResetUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  itemGrid = std::make_unique<UIGridTemplate<std::uint32_t, PetResetGridItem>>(
      EngineExtends::GetChildControl<engine::UIGrid>(root, "TopContainer/Scroll View/Grid"),
      EngineExtends::FindChildWithPath(root, "TopContainer/ItemWidget"), engine::UISorting::Alphabetic);
  costDiamondLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ExpenditureLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "ConfirmButton", [this] { OnConfirm(); });
  tools.SetButtonEvent(root, "RuleButton", [] {
    if (const auto& routes = PetScreenPorts::Instance().routes) routes->ShowResetRule();
  });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "CloseButton", [this] { SetVisible(false, false); });
}

void PetResetUI::Show(const pb::MsgPetResetInfoRes* _petResetInfoRes) {
  if (_petResetInfoRes == nullptr) return;
  // Copied because the confirmation reads it long after this call returns, when the caller's
  // message may be gone.
  petResetInfoRes = *_petResetInfoRes;
  CheckLoadResource();
  // The grid is made in OnInitUICtrl, so without a loaded template there is nothing to fill and
  // the screen is not opened.
  if (!itemGrid) return;
  SetVisible(true, false);
  itemGrid->RemoveAll();
  std::uint32_t key = 0;
  const auto cell = [&]() {
    PetResetGridItem* item = itemGrid->Add(key, std::make_unique<PetResetGridItem>());
    // The grid sorts by name as text: key 10 becomes "00010" and follows "00002", while a bare
    // "10" would come before "2".
    if (item != nullptr) item->SetName(StringFormat("{0:00000}", key));
    ++key;
    return item;
  };
  for (const auto& info : petResetInfoRes->iteminfo()) {
    if (PetResetGridItem* item = cell()) item->Refresh(RewardItem(eRewardItemType::eRTT_Item, info.itemid(), info.itemnumber(), 0));
  }
  if (petResetInfoRes->getgold() != 0) {
    if (PetResetGridItem* item = cell()) item->Refresh(RewardItem(eRewardItemType::eRTT_Gold, 0, petResetInfoRes->getgold(), 0));
  }
  for (const auto& rune : petResetInfoRes->runedata()) {
    if (PetResetGridItem* item = cell()) item->RefreshRuneItem(rune);
  }
  itemGrid->SpringBegin({5.0f, -140.0f, 0.0f}, 50.0f);
  itemGrid->RePositionNow();
  if (costDiamondLabel) costDiamondLabel->SetText(std::to_string(petResetInfoRes->costdiamond()));
}

void PetResetUI::OnConfirm() {
  SetVisible(false, false);
  if (!petResetInfoRes) return;
  const auto& pos = petResetInfoRes->petposinfo();
  const PetInfoPtr pet = PetMgr::Instance().GetPetPosInfo(static_cast<ePetContainerType>(pos.container()), pos.posindex());
  const std::string text =
      MsgCfgTool::GetMsgCfgFormat("PetResetUI_0", petResetInfoRes->costdiamond(), PetTool::GetPetName(pet.get(), true));
  if (MessageBoxUI* box = MessageBoxUI::Instance()) {
    // The handler captures this, so the screen object must outlive the box even though the screen
    // is already hidden.
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, text, [this] { Confirmed(); }, nullptr, true);
  }
}

void PetResetUI::Confirmed() {
  if (!petResetInfoRes) return;
  const auto& holdings = PetPorts::Instance().holdings;
  // Without a holdings port the balance counts as 0, so any price above zero is refused.
  const std::uint64_t diamonds = holdings ? holdings->GetDiamond() : 0u;
  // An exact balance is enough: at a price of 50, 50 diamonds pass and 49 give the hint.
  if (diamonds < petResetInfoRes->costdiamond()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
    return;
  }
  const auto& pos = petResetInfoRes->petposinfo();
  PetMgr::Instance().ResetPet(static_cast<ePetContainerType>(pos.container()), pos.posindex());
}
