/*
 * Carries one rune from preview to exchange. Show stores the rune and its position, empties the
 * page and opens it, and OnPreOpen then asks for the preview of that position. An accepted preview
 * fills the grid and reveals the button, which sends the exchange for the same position, and an
 * accepted exchange hands its gains to the reward screen. The listening flag keeps registering and
 * unregistering of the two handlers in pairs across open, close and destruction.
 */
#include "rune/screens/rune_convert_new_ui.h"

#include <vector>

#include "config/framework/reward_item.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "rune/tools/rune_tool.h"
#include "rune/ui/rune_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// Defined here because the header only forward declares RewardItemWidget, and unique_ptr needs the
// full type to delete it.
RuneConvertNewItemWidget::~RuneConvertNewItemWidget() = default;

// Until this has run there is no inner widget, which is why the other methods test for it first.
void RuneConvertNewItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rewardItemWidget = std::make_unique<RewardItemWidget>(_parentGO, true);
}

void RuneConvertNewItemWidget::Clear() {
  if (rewardItemWidget) rewardItemWidget->Clear();
}

void RuneConvertNewItemWidget::RefreshRune(const pb::MsgRuneDataInfo& _rune) {
  if (rewardItemWidget) rewardItemWidget->ShowRune(&_rune);
}

void RuneConvertNewItemWidget::Refresh(std::uint32_t _itemId, std::uint32_t _number) {
  if (rewardItemWidget) rewardItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, _number, 0));
}

// Gold has no item id, so 0 stands in its place and the amount goes where an item's count would.
void RuneConvertNewItemWidget::RefreshGold(std::uint32_t _gold) {
  if (rewardItemWidget) rewardItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Gold, 0, _gold, 0));
}

RuneConvertNewUI::RuneConvertNewUI() = default;
// The handlers are bound to this object, so a screen destroyed while still open has to take them
// out. HasInstance is asked first because the manager may already be gone by then.
RuneConvertNewUI::~RuneConvertNewUI() {
  if (listening && NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_RUNE_EXCHANGE_PREVIEW_RES, this, &RuneConvertNewUI::onPreviewRes);
    NetMgr::Instance().UnRegMsgAction(MSG_RUNE_EXCHANGE_RES, this, &RuneConvertNewUI::onExchangeRes);
  }
}

// Padding makes alphabetic order equal numeric order: 2 and 10 become "0002" and "0010", while
// unpadded "10" would sort before "2". This holds up to 9999.
std::string RuneConvertNewUI::ItemName(std::uint32_t _number) { return StringFormat("{0:0000}", _number); }

void RuneConvertNewUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "RuneContainer/NameLabel");
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "RuneContainer/RuneButton")) {
    runeWidget = std::make_unique<RuneWidget>(go, nullptr, false);
  }
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(root, "ConvertItemContainer/NewScrollView/Grid");
  engine::GameObject* item = EngineExtends::FindChildWithPath(root, "ConvertItemContainer/NewScrollView/DuskItemWidget");
  // Without both objects there is no grid, and onPreviewRes then returns early, so the convert
  // button stays hidden.
  if (grid != nullptr && item != nullptr) {
    itemGrid = std::make_unique<UIGridTemplate<std::uint32_t, RuneConvertNewItemWidget>>(grid, item, engine::UISorting::Alphabetic);
  }
  convertButton = EngineExtends::FindChildWithPath(root, "ConvertButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (convertButton) {
    tools.SetButtonEvent_MsgCallbackResumeNormal(
        root, "ConvertButton",
        [this] {
          // The button is wired once, but the position is read at the click, so the request names
          // the rune of the latest Show.
          pb::MsgRuneExchangeReq req;
          *req.mutable_posinfo() = runePosInfo;
          NetMgr::Instance().SendMsg(MSG_RUNE_EXCHANGE_REQ, req);
        },
        MSG_RUNE_EXCHANGE_RES, nullptr);
  }
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    if (EngineExtends::FindChildWithPath(root, path) != nullptr) tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

// Also false when the button was not found.
bool RuneConvertNewUI::IsConvertButtonShown() const {
  const engine::GameObject* go = convertButton.Get();
  return go != nullptr && go->activeSelf();
}

// The position has to be stored before the screen opens, because OnPreOpen puts it into the
// preview request. The resource is loaded first so that the controls exist to be filled.
void RuneConvertNewUI::Show(const pb::MsgRuneDataInfo& _rune, const pb::MsgRunePosInfo& _pos) {
  CheckLoadResource();
  runeDataInfo = _rune;
  runePosInfo = _pos;
  if (nameLabel) nameLabel->SetText(RuneTool::GetRuneName(_rune));
  if (runeWidget) runeWidget->Refresh(_rune);
  // Clears what the previous rune left, so its rows and button do not show while the new preview
  // is awaited. After a refusal the page stays like this.
  if (engine::GameObject* go = convertButton.Get()) go->SetActive(false);
  if (itemGrid) itemGrid->RemoveAll();
  SetVisible(true, false);
}

void RuneConvertNewUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  NetMgr& net = NetMgr::Instance();
  // Opening again while already listening sends a new request but does not register the handlers
  // twice, which would handle each answer twice.
  if (!listening) {
    listening = true;
    // Registered before the request goes out, so the handlers are in place for its answer.
    net.RegMsgAction(MSG_RUNE_EXCHANGE_PREVIEW_RES, this, &RuneConvertNewUI::onPreviewRes);
    net.RegMsgAction(MSG_RUNE_EXCHANGE_RES, this, &RuneConvertNewUI::onExchangeRes);
  }
  pb::MsgRuneExchangePreviewReq req;
  *req.mutable_posinfo() = runePosInfo;
  net.SendMsg(MSG_RUNE_EXCHANGE_PREVIEW_REQ, req);
}

void RuneConvertNewUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Nothing is registered, so nothing is taken out. Clearing the flag below also tells the
  // destructor that its work is done.
  if (!listening) return;
  listening = false;
  NetMgr::Instance().UnRegMsgAction(MSG_RUNE_EXCHANGE_PREVIEW_RES, this, &RuneConvertNewUI::onPreviewRes);
  NetMgr::Instance().UnRegMsgAction(MSG_RUNE_EXCHANGE_RES, this, &RuneConvertNewUI::onExchangeRes);
}

void RuneConvertNewUI::onPreviewRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgRuneExchangePreviewRes>(_data, "runes", "exchange preview");
  // A rune without an id is the server's refusal: nothing to exchange, nothing shown.
  if (!msg || !itemGrid || msg->exchangedinfo().changedrunedata().runeid().empty()) return;
  const pb::MsgRuneExchangedInfo& info = msg->exchangedinfo();
  // Numbering starts at 0 again below, so a second preview replaces the rows instead of adding
  // rows under keys already in use.
  itemGrid->RemoveAll();
  std::uint32_t number = 0;
  // The number is both the grid key and, padded, the row's name. With two items and some gold the
  // rune gets "0000", the items "0001" and "0002" and the gold "0003". It advances even when the
  // grid returns no row, so later keys stay distinct.
  const auto add = [this, &number]() -> RuneConvertNewItemWidget* {
    RuneConvertNewItemWidget* item = itemGrid->Add(number, std::make_unique<RuneConvertNewItemWidget>());
    if (item != nullptr) item->SetName(ItemName(number));
    ++number;
    return item;
  };
  if (RuneConvertNewItemWidget* item = add()) item->RefreshRune(info.changedrunedata());
  for (const pb::MsgItemNumberInfo& entry : info.getiteminfo()) {
    if (RuneConvertNewItemWidget* item = add()) item->Refresh(entry.itemid(), entry.itemnumber());
  }
  if (info.getgold() != 0) {
    if (RuneConvertNewItemWidget* item = add()) item->RefreshGold(info.getgold());
  }
  // Runs after all rows are named, since the grid sorts by name.
  itemGrid->RePositionNow();
  itemGrid->SpringBeginDefault(50.0f);
  if (engine::GameObject* go = convertButton.Get()) go->SetActive(true);
}

// A refused exchange, again one without a rune id, leaves the screen open with its preview. The
// changed rune goes to the reward screen apart from the list, which holds the items and then any
// gold.
void RuneConvertNewUI::onExchangeRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgRuneExchangeRes>(_data, "runes", "exchange");
  if (!msg || msg->exchangedinfo().changedrunedata().runeid().empty()) return;
  const pb::MsgRuneExchangedInfo& info = msg->exchangedinfo();
  std::vector<RewardItem> rewards;
  for (const pb::MsgItemNumberInfo& entry : info.getiteminfo()) {
    rewards.emplace_back(eRewardItemType::eRTT_Item, entry.itemid(), entry.itemnumber(), 0);
  }
  if (info.getgold() != 0) rewards.emplace_back(eRewardItemType::eRTT_Gold, 0, info.getgold(), 0);
  const pb::MsgRuneDataInfo changed = info.changedrunedata();
  if (RewardUI* reward = RewardUI::Instance()) reward->ShowRewardUI(rewards, &changed, true, nullptr);
  // Closes even when there is no reward screen to show the gains.
  SetVisible(false, false);
}
