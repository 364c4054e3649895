/*
 * Shows the hair styles one NPC sells for the player's sex, previews the chosen one and sends the
 * request to change to it. Opening fills the grid, and a frame later the worn style is selected.
 * From then on each click on a style goes through Selected, which updates price, preview and buy
 * button and redraws the grid. The window keeps just the NPC and the selected row id; the worn
 * hair is read from StylishWearMgr whenever it is needed. Buying asks first and checks the money
 * only on the answer.
 */
#include "npc/store/npc_hair_store_ui.h"

#include <string>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "item/stylish/stylish_mgr.h"
#include "item/use/item_use_show.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/stylish.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

constexpr float kPreviewScale = 1.33f;

// Reads the node's own active flag, not that of its parents, so a mark counts as shown even while
// the window around it is hidden. A node that was not found counts as hidden.
bool HairCellShown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }

ePlayerRoleType Sex() { return static_cast<ePlayerRoleType>(PlayerMgr::Instance().GetRoleType()); }

// This is a style param, to be compared with a row's Param and not with its ID. Hair 5 may well be
// sold by row 1.
std::uint32_t WornHair() { return StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hair); }

}  // namespace

void NpcHairStoreItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  noneSprite = EngineExtends::FindChildWithPath(_parentGO, "NoneSprite");
  infoContainer = EngineExtends::FindChildWithPath(_parentGO, "InfoContainer");
  hairSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "InfoContainer/HairSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "InfoContainer/NameContainer/NameLabel");
  curHairContainer = EngineExtends::FindChildWithPath(_parentGO, "CurHairContainer");
  // The handler is bound once, but looks at the cell's row at the time of the click. A cell can
  // thus be refilled without binding again, and a click on an empty one does nothing.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (stylishHairCfg != nullptr && onClick) onClick(stylishHairCfg->ID);
  });
}

// The selection frame is left alone here; the window's refresh sets it for every cell after the
// filling.
void NpcHairStoreItemWidget::Clear() {
  stylishHairCfg = nullptr;
  SetActive(noneSprite.Get(), false);
  SetActive(curHairContainer.Get(), false);
  SetActive(infoContainer.Get(), false);
}

// Clearing first lets the same cell change between a style and an empty one without keeping marks
// from its last content.
void NpcHairStoreItemWidget::Refresh(const NpcHairStoreConfig* _row) {
  Clear();
  if (_row == nullptr) {
    SetActive(noneSprite.Get(), true);
    // Empty cells sort after every style.
    SetName("9999999");
    return;
  }
  stylishHairCfg = _row;
  SetActive(infoContainer.Get(), true);
  CommonUITool::SetStylishSprite(hairSprite.Get(), PlayerMgr::Instance().GetRoleType(), static_cast<std::int32_t>(eStylishType::eST_Hair),
                                 _row->Param);
  SetText(nameLabel.Get(), _row->Name.value_or(""));
  SetActive(curHairContainer.Get(), _row->Param == WornHair());
  // The grid sorts by name as text, where "10" would come before "2". Adding 9000000 gives equal
  // lengths: ids 2 and 10 become "9000002" and "9000010", in the order of their numbers. The sum
  // is made in 64 bits so that a large id cannot wrap.
  SetName(std::to_string(static_cast<std::uint64_t>(_row->ID) + 9000000u));
}

void NpcHairStoreItemWidget::SetSelected(bool _selected) { SetActive(selectedSprite.Get(), _selected); }
bool NpcHairStoreItemWidget::IsSelected() const { return HairCellShown(selectedSprite.Get()); }
bool NpcHairStoreItemWidget::IsWornShown() const { return HairCellShown(curHairContainer.Get()); }
bool NpcHairStoreItemWidget::IsEmptyShown() const { return HairCellShown(noneSprite.Get()); }

NpcHairStoreUI::NpcHairStoreUI() = default;
NpcHairStoreUI::~NpcHairStoreUI() = default;

// The NPC's id has to be stored before the window is shown, because the refresh in OnPreOpen picks
// the rows by it.
void NpcHairStoreUI::ShowUI(std::uint32_t _npcId) {
  npcId = _npcId;
  CheckLoadResource();
  SetVisible(true, false);
}

void NpcHairStoreUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  // Alphabetic sorting is what gives the cell names set in Refresh their meaning; with another
  // order the empty cells could land among the styles.
  storeItemGridDict = std::make_unique<HairGrid>(EngineExtends::GetChildControl<engine::UIGrid>(root, "StylishContainer/StylishItemScrollView/Grid"),
                                                 EngineExtends::FindChildWithPath(root, "StylishContainer/StylishItemScrollView/StylishItemWidget"),
                                                 engine::UISorting::Alphabetic);
  costDiamondLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "BuyButton/CostNumberLabel");
  currencySprite = EngineExtends::GetChildControl<engine::UISprite>(root, "BuyButton/CurrencyIconSprite");
  buyButton = EngineExtends::FindChildWithPath(root, "BuyButton");
  // Without the texture there is no preview widget, and the store still works: the other methods
  // check the pointer before using it.
  if (auto* texture = EngineExtends::GetChildControl<engine::UITexture>(root, "ShowAvatarContainer/AvatarTexture")) {
    modelPreviewWidget = std::make_unique<ModelPreviewWidget>(texture);
    modelPreviewWidget->SetLeftRotateButton(EngineExtends::GetChildControl<engine::UIButton>(root, "ShowAvatarContainer/LeftRotateButton"));
    modelPreviewWidget->SetRightRotateButton(EngineExtends::GetChildControl<engine::UIButton>(root, "ShowAvatarContainer/RightRotateButton"));
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "BuyButton", [this] { OnBuyClick(); });
}

void NpcHairStoreUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (modelPreviewWidget) modelPreviewWidget->OnPreOpen();
  refresh(true);
}

void NpcHairStoreUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

// With npcId at 0 the window no longer belongs to an NPC, so whatever must outlast the closing has
// to keep its own copy of the id, as OnBuyClick does.
void NpcHairStoreUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (modelPreviewWidget) modelPreviewWidget->OnPreClose();
  npcId = 0;
}

// Turns the worn param into the row id under which this NPC sells it to the player's sex, so that
// it can be compared with hairCfgId.
std::uint32_t NpcHairStoreUI::CurrentCfgId() const { return StylishConfigTool::GetStylishHairConfigIdByParam(npcId, Sex(), WornHair()); }

bool NpcHairStoreUI::IsBuyShown() const { return HairCellShown(buyButton.Get()); }

// With _reposition the grid is also laid out, scrolled and given its first selection; without it,
// just the contents and marks are redrawn. Cells are looked up by key first, so repeated calls
// reuse them.
void NpcHairStoreUI::refresh(bool _reposition) {
  if (!storeItemGridDict) return;
  const std::vector<const NpcHairStoreConfig*> rows = StylishConfigTool::GetAllStylishHairConfig(npcId, Sex());
  const auto onClick = [this](std::uint32_t id) { Selected(id); };
  for (const NpcHairStoreConfig* row : rows) {
    NpcHairStoreItemWidget* cell = storeItemGridDict->GetValue(row->ID);
    if (cell == nullptr) cell = storeItemGridDict->Add(row->ID, std::make_unique<NpcHairStoreItemWidget>(onClick));
    if (cell != nullptr) cell->Refresh(row);
  }
  // Fills the grid up to kMinCells: with 12 and two styles, i runs from 0 to 9. Adding on the left
  // avoids the subtraction kMinCells - rows.size(), which would wrap for an NPC with more styles
  // than that.
  for (std::uint32_t i = 0; i + rows.size() < kMinCells; ++i) {
    // Empty cells have keys of their own, counted from kEmptyKeyBase, so they are reused like the
    // style cells.
    NpcHairStoreItemWidget* cell = storeItemGridDict->GetValue(kEmptyKeyBase + i);
    if (cell == nullptr) cell = storeItemGridDict->Add(kEmptyKeyBase + i, std::make_unique<NpcHairStoreItemWidget>(onClick));
    if (cell != nullptr) cell->Refresh(nullptr);
  }
  // Runs over the whole grid, so the frame leaves the old cell in the same pass that marks the new
  // one. Empty cells have no row and are never marked.
  for (NpcHairStoreItemWidget* cell : storeItemGridDict->GetValues()) {
    cell->SetSelected(cell->GetConfig() != nullptr && cell->GetConfig()->ID == hairCfgId);
  }
  // This return also ends the cycle between the two methods: the delayed action below calls
  // Selected, which calls refresh(false).
  if (!_reposition) return;
  if (engine::UIGrid* grid = storeItemGridDict->GetUIGrid()) grid->Reposition();
  storeItemGridDict->ScrollToPos(engine::Vector3(-306.0f, -155.0f, 0.0f), engine::Vector2(0.0f, 152.0f));
  // The worn mark's cell is selected once the grid has its places.
  CoDelegator::DelayFrameAction([this] {
    // The window may have been closed during the frame of delay, and then nothing is selected.
    if (IsVisible()) Selected(CurrentCfgId());
  });
}

// An id without a row changes nothing, so the former selection, price and preview stay.
void NpcHairStoreUI::Selected(std::uint32_t _hairCfgId) {
  const NpcHairStoreConfig* row = NpcHairStoreConfigMgr::Instance().GetNpcHairStoreCfg(_hairCfgId);
  if (row == nullptr) return;
  hairCfgId = _hairCfgId;
  SetText(costDiamondLabel.Get(), std::to_string(row->CostNumber));
  CommonUITool::SetCurrencyType(currencySprite.Get(), row->CostCurrencyType);
  if (modelPreviewWidget) {
    CreateModelPreviewInfo info(ePMT_Player, static_cast<std::uint32_t>(Sex()));
    // The preview works on a copy of the player's look, so trying a style on never touches what
    // the player really wears. The hat is set to 0 for the preview alone.
    info.avatarInfo = StylishWearMgr::Instance().GetAvatarInfoCopy();
    info.avatarInfo->set_hair(row->Param);
    info.avatarInfo->set_hat(0);
    modelPreviewWidget->Refresh(info, kPreviewScale);
  }
  // The worn style has nothing to buy, so its button is hidden.
  SetActive(buyButton.Get(), hairCfgId != CurrentCfgId());
  // Called after hairCfgId is set, because the marks are drawn from it. Passing false keeps the
  // scroll position where the player clicked.
  refresh(false);
}

void NpcHairStoreUI::OnBuyClick() {
  const NpcHairStoreConfig* row = NpcHairStoreConfigMgr::Instance().GetNpcHairStoreCfg(hairCfgId);
  if (row == nullptr || row->ID == CurrentCfgId()) return;
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  // The answer comes later, when another style may be selected or npcId already reset. These
  // copies tie the purchase to the style named in the question.
  const std::uint32_t cfgId = row->ID;
  const std::uint32_t npc = npcId;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("StylishHairStoreUI_ChangeHairConfirm", row->Name.value_or("")),
                    [this, cfgId, npc] {
                      // The row is looked up again by id, so no row pointer has to stay valid
                      // while the box is open.
                      const NpcHairStoreConfig* chosen = NpcHairStoreConfigMgr::Instance().GetNpcHairStoreCfg(cfgId);
                      if (chosen == nullptr) return;
                      // The money is counted at the moment of the answer, so gold gained or spent
                      // while the box was open is included. With a cost of 100, 99 is refused and
                      // 100 passes. A lack of gold or diamonds brings a hint; any other currency
                      // ends without one.
                      if (CurrencyMgr::Instance().GetCurrencyNumber(chosen->CostCurrencyType) < chosen->CostNumber) {
                        if (chosen->CostCurrencyType == eCurrencyType::eCT_Gold) ItemUseShow::Hint("LackGold");
                        if (chosen->CostCurrencyType == eCurrencyType::eCT_Diamond) ItemUseShow::Hint("LackDiamond");
                        return;
                      }
                      pb::MsgWearStylishChangeHairReq req;
                      req.set_cfgid(cfgId);
                      req.set_npcid(npc);
                      NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGE_HAIR_REQ, req);
                      // The store closes right after sending, without waiting for a reply, and
                      // leaves the player's look unchanged here.
                      SetVisible(false, false);
                    },
                    nullptr, true);
}
