/*
 * Lets the player put one honey and several flutes into slots and sends the chosen ids to the
 * server. A slot table pairs control names with an acceptance rule, and the screen builds a widget
 * from each entry. Accepts decides both which slot a preset lands in and which held items a slot
 * offers. Filling or clearing a slot updates its icon, label and red mark together, and the icon's
 * visibility is what later counts as holding an item.
 */
#include "item/perfect_catch/perfect_catch_pet_ui.h"

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/time/time.h"
#include "engine/core/transform.h"
#include "item/manager/item_mgr.h"
#include "item/ui/item_press_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"
#include "ui/widgets/widget_tools.h"

namespace {

struct SlotSpec {
  const char* addButton;
  const char* itemWidget;
  const char* nameLabel;
  const char* redSprite;
  PerfectCatchPetItemSelectWidget::Rule rule;
};

constexpr SlotSpec kHoney{"TMAddButton", "RwdItemWidgetTM", "TMNameLabel", "TMRedSprite", {eItemType::eIT_PetHoney, eStatusType::eST_None, 0}};
// The order here is the order of the request's flute list and of the index GetFluteSelectWidget
// takes. The last number of an individual rule is matched against the status row's ExpiredParam
// and does not follow the button number: AddButton4 takes 6, so a flute whose status has 6 goes to
// index 5. More than kFlutes entries fail to compile, while fewer would leave entries with null
// names.
constexpr std::array<SlotSpec, PerfectCatchPetUI::kFlutes> kFluteSlots = {{
    {"SGAddButton", "RwdItemWidgetSG", "SGNameLabel", "SGRedSprite", {eItemType::eIT_Status, eStatusType::eST_Shiny, 0}},
    {"WPAddButton", "RwdItemWidgetWP", "WPNameLabel", "WPRedSprite", {eItemType::eIT_Status, eStatusType::eST_Character, 0}},
    {"AddButton1", "RwdItemWidget1", "NameLabel1", "RedSprite1", {eItemType::eIT_Status, eStatusType::eST_Individual, 5}},
    {"AddButton2", "RwdItemWidget2", "NameLabel2", "RedSprite2", {eItemType::eIT_Status, eStatusType::eST_Individual, 4}},
    {"AddButton3", "RwdItemWidget3", "NameLabel3", "RedSprite3", {eItemType::eIT_Status, eStatusType::eST_Individual, 1}},
    {"AddButton4", "RwdItemWidget4", "NameLabel4", "RedSprite4", {eItemType::eIT_Status, eStatusType::eST_Individual, 6}},
    {"AddButton5", "RwdItemWidget5", "NameLabel5", "RedSprite5", {eItemType::eIT_Status, eStatusType::eST_Individual, 2}},
    {"AddButton6", "RwdItemWidget6", "NameLabel6", "RedSprite6", {eItemType::eIT_Status, eStatusType::eST_Individual, 3}},
}};

using widget_tools::Child;

// The label object may be missing, so it is tested before its component is asked for. The closing
// true lets the label follow the chosen item, which also makes the label a condition for wiring
// the slot.
std::unique_ptr<PerfectCatchPetItemSelectWidget> MakeSlot(engine::GameObject* center, const SlotSpec& spec) {
  engine::GameObject* label = Child(center, spec.nameLabel);
  return std::make_unique<PerfectCatchPetItemSelectWidget>(Child(center, spec.addButton), Child(center, spec.itemWidget),
                                                           label != nullptr ? label->GetComponent<engine::UILabel>() : nullptr,
                                                           Child(center, spec.redSprite), spec.rule, true);
}

}  // namespace

// An item row leads to its status row through Param1, so an item with Param1 22 is judged by
// status row 22. Honey is decided before that lookup and needs no status row.
bool PerfectCatchPetItemSelectWidget::Accepts(const Rule& _rule, const ItemConfig* _itemCfg) {
  if (_itemCfg == nullptr || _itemCfg->ItemType != _rule.itemType) return false;
  if (_rule.itemType == eItemType::eIT_PetHoney) return true;
  const StatusConfig* status = StatusConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(_itemCfg->Param1));
  if (status == nullptr || status->StatusType != _rule.statusType) return false;
  // These two kinds fit whatever their ExpiredParam, so a shiny status with 7 passes a rule that
  // says 0.
  if (_rule.statusType == eStatusType::eST_Character || _rule.statusType == eStatusType::eST_Shiny) return true;
  return status->ExpiredParam == _rule.expiredParam;
}

PerfectCatchPetItemSelectWidget::PerfectCatchPetItemSelectWidget(engine::GameObject* _addButton, engine::GameObject* _itemWidget,
                                                                 engine::UILabel* _nameLabel, engine::GameObject* _redSprite,
                                                                 Rule _rule, bool _isChangeNameLabelText)
    : parentGO(_addButton), nameLabel(_nameLabel), redSprite(_redSprite), rule(_rule) {
  if (_addButton == nullptr || _itemWidget == nullptr || _redSprite == nullptr) return;
  if (_nameLabel == nullptr && _isChangeNameLabelText) return;
  wired = true;
  isChangeNameLabelText = _isChangeNameLabelText;
  // Has to be read before the Clear below, which writes originName back to the label.
  if (_nameLabel != nullptr) originName = _nameLabel->text();
  // The handlers capture this, so the slot must keep its address while its controls can still
  // fire. Copying is deleted and the screen holds its slots by unique_ptr.
  UILogicToolMgr::Instance().SetButtonEvent(_addButton, "", [this] { OnAddButton(); });
  rewardItemWidget = std::make_unique<RewardItemWidget>(_itemWidget, false);
  rewardItemWidget->SetBtnClick([this] { Clear(); });
  // The icon's own tip is replaced by one placed at the add button; the release hides it as usual.
  rewardItemWidget->SetItemPressAction([this] { OnItemLongPress(); });
  Clear();
}

// Defined here because the header only declares RewardItemWidget, and the unique_ptr needs the
// whole type to delete it.
PerfectCatchPetItemSelectWidget::~PerfectCatchPetItemSelectWidget() = default;

void PerfectCatchPetItemSelectWidget::OnItemLongPress() {
  if (configId == 0 || !HasItem()) return;
  const RewardItem reward(eRewardItemType::eRTT_Item, configId, ItemMgr::Instance().GetItemNumber(configId), 0);
  if (!reward.IsValid()) return;
  ItemPressUI* ui = ItemPressUI::Instance();
  engine::GameObject* button = parentGO.Get();
  if (ui == nullptr || button == nullptr) return;
  ui->ShowRewardItem(reward);
  if (!ui->IsVisible()) return;
  const engine::GameObject* icon = rewardItemWidget ? rewardItemWidget->GetGameObject() : nullptr;
  const auto* sprite = icon != nullptr ? icon->GetComponent<engine::UISprite>() : nullptr;
  ui->SetPoition(UITool::GetUIRootPos(button->transform()->position()), sprite != nullptr ? sprite->width() : 0);
}

std::vector<const ItemConfig*> PerfectCatchPetItemSelectWidget::FittingItems() const {
  std::vector<const ItemConfig*> out;
  for (const auto& [id, info] : ItemMgr::Instance().GetAllItemInfo()) {
    const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(id);
    // An id without a config row gives null, which IsExpectantItem refuses, so the list never
    // holds a null pointer.
    if (info != nullptr && info->overlap() > 0 && IsExpectantItem(row)) out.push_back(row);
  }
  return out;
}

void PerfectCatchPetItemSelectWidget::SetItem(const ItemConfig* _itemCfg) {
  if (_itemCfg == nullptr) {
    Clear();
    return;
  }
  configId = _itemCfg->ID;
  if (rewardItemWidget) {
    rewardItemWidget->SetVisible(true);
    rewardItemWidget->SetNumberVisible(false);
    rewardItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, configId, ItemMgr::Instance().GetItemNumber(configId), 0));
  }
  if (engine::UILabel* l = nameLabel.Get(); l != nullptr && isChangeNameLabelText) l->SetText(_itemCfg->Name.value_or(""));
  // With a choice made the mark goes out, and OnAddButton then gives the hint instead of the
  // picker until the slot is cleared.
  if (engine::GameObject* red = redSprite.Get()) red->SetActive(false);
}

// Searches the bag anew for the red mark, so items gained since the last call count.
void PerfectCatchPetItemSelectWidget::Clear() {
  configId = 0;
  if (rewardItemWidget) {
    rewardItemWidget->Clear();
    rewardItemWidget->SetVisible(false);
  }
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(originName);
  if (engine::GameObject* red = redSprite.Get()) red->SetActive(!FittingItems().empty());
}

// An unwired slot has no icon widget and is therefore always empty, which keeps it out of the
// request.
bool PerfectCatchPetItemSelectWidget::HasItem() const { return rewardItemWidget && rewardItemWidget->IsVisible(); }

// The red mark stands for a non-empty list of fitting items, as last set by Clear or SetItem, and
// decides between the picker and the hint. The list itself is gathered again for the picker. With
// the port unfilled nothing happens.
void PerfectCatchPetItemSelectWidget::OnAddButton() {
  const engine::GameObject* red = redSprite.Get();
  if (red != nullptr && red->activeSelf()) {
    if (const auto& pick = PerfectCatchPorts::Instance().showItemSelect) pick(FittingItems(), [this](const ItemConfig* c) { SetItem(c); });
    return;
  }
  const engine::UILabel* l = nameLabel.Get();
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("PerfectCatchPetItemSelectWidget_0", l != nullptr ? l->text() : std::string()));
}

// Control names count from 1 and the arrays from 0: index 0 holds FlashSprite1 and the two sprites
// of DotButton1.
PerfectCatchPetFlashContainer::PerfectCatchPetFlashContainer(engine::GameObject* _root) {
  for (std::size_t i = 0; i < kPages; ++i) {
    flashSprites[i] = Child(_root, fmt::format("FlashSprite{}", i + 1));
    yesSprites[i] = Child(_root, fmt::format("DotButton{}/YesSprite", i + 1));
    noSprites[i] = Child(_root, fmt::format("DotButton{}/NoSprite", i + 1));
  }
}

void PerfectCatchPetFlashContainer::Reset() {
  cureentIndex = 0;
  explasedTime = 0.0f;
}

// Time beyond 3 s is carried over, so the pages keep their pace: 2.9 s and then 0.2 s make 3.1,
// the page turns and 0.1 remains. One call turns at most one page, even after a long frame.
void PerfectCatchPetFlashContainer::Run(float _deltaTime) {
  explasedTime += _deltaTime;
  if (explasedTime < FLASH_TIME) return;
  explasedTime -= FLASH_TIME;
  cureentIndex = (cureentIndex + 1) % kPages;
  refresh();
}

void PerfectCatchPetFlashContainer::refresh() {
  for (std::size_t i = 0; i < kPages; ++i) {
    const bool current = i == cureentIndex;
    if (engine::GameObject* g = flashSprites[i].Get()) g->SetActive(current);
    if (engine::GameObject* g = yesSprites[i].Get()) g->SetActive(current);
    if (engine::GameObject* g = noSprites[i].Get()) g->SetActive(!current);
  }
}

PerfectCatchPetUI::PerfectCatchPetUI() = default;
PerfectCatchPetUI::~PerfectCatchPetUI() = default;

void PerfectCatchPetUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(Child(root, "BgContainer/BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  flashContainer = std::make_unique<PerfectCatchPetFlashContainer>(Child(root, "FlashContainer"));
  engine::GameObject* center = Child(root, "CenterContainer");
  honeySelectWidget = MakeHoneySlot(center);
  fluteSelectWidgets = MakeFluteSlots(center);
  UILogicToolMgr::Instance().SetButtonEvent(root, "CatchButton", [this] { OnCatchButton(); });
}

void PerfectCatchPetUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (flashContainer) flashContainer->Reset();
  if (honeySelectWidget) honeySelectWidget->Clear();
  for (const auto& w : fluteSelectWidgets) w->Clear();
}

void PerfectCatchPetUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void PerfectCatchPetUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
}

void PerfectCatchPetUI::Run() {
  BaseUI::Run();
  if (flashContainer && IsVisible()) flashContainer->Run(engine::Time::deltaTime());
}

// OnPreOpen clears every slot, so the preset goes in only after the screen has been made visible.
// Choosing it earlier would lose it.
void PerfectCatchPetUI::ShowByItemConfig(const ItemConfig* _itemCfg) {
  PerfectCatchPetUI* ui = Instance();
  if (ui == nullptr) return;
  ui->CheckLoadResource();
  ui->SetVisible(true, false);
  ui->ChooseItem(_itemCfg);
}

std::unique_ptr<PerfectCatchPetItemSelectWidget> PerfectCatchPetUI::MakeHoneySlot(engine::GameObject* _center) {
  return MakeSlot(_center, kHoney);
}

PerfectCatchPetUI::Slots PerfectCatchPetUI::MakeFluteSlots(engine::GameObject* _center) {
  Slots slots;
  // Unwired slots are added too, so an index always means the same entry of the table.
  for (const SlotSpec& spec : kFluteSlots) slots.push_back(MakeSlot(_center, spec));
  return slots;
}

// A null row is refused by every slot and so ends in null. The pointer returned still belongs to
// the caller's slots.
PerfectCatchPetItemSelectWidget* PerfectCatchPetUI::ChooseSlot(PerfectCatchPetItemSelectWidget& _honey, const Slots& _flutes,
                                                              const ItemConfig* _itemCfg) {
  if (_honey.IsExpectantItem(_itemCfg)) return &_honey;
  for (const auto& w : _flutes) {
    if (w->IsExpectantItem(_itemCfg)) return w.get();
  }
  return nullptr;
}

void PerfectCatchPetUI::ChooseItem(const ItemConfig* _itemCfg) {
  if (!honeySelectWidget) return;
  if (PerfectCatchPetItemSelectWidget* slot = ChooseSlot(*honeySelectWidget, fluteSelectWidgets, _itemCfg)) slot->SetItem(_itemCfg);
}

// The honey id is copied unchecked and is 0 for an empty slot, so OnCatchButton makes sure of a
// honey first. The flute list carries no slot numbers: flutes at indexes 1 and 5 give just two
// ids, in that order.
pb::MsgPerfectCatchPetUseItemReq PerfectCatchPetUI::MakeRequest(const PerfectCatchPetItemSelectWidget& _honey, const Slots& _flutes) {
  pb::MsgPerfectCatchPetUseItemReq req;
  req.set_honeyitemid(_honey.GetItemConfigId());
  for (const auto& w : _flutes) {
    if (w->HasItem()) req.add_fluteitemidlist(w->GetItemConfigId());
  }
  return req;
}

void PerfectCatchPetUI::OnCatchButton() {
  if (!honeySelectWidget || !honeySelectWidget->HasItem()) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("PerfectCatchPetUI_0"));
    return;
  }
  NetMgr::Instance().SendMsg(MSG_PERFECTCATCHPET_USEITEM_REQ, MakeRequest(*honeySelectWidget, fluteSelectWidgets));
}
