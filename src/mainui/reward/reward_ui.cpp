/*
 * Fills the reward result screen from item records, runes, activity entries or a bought gift bag,
 * and steps it through that content until it closes. The main show overloads reset the screen with
 * clear(), put the content into rwdItemList and runeDataInfoList, fill one container and end in
 * onHandleOpen, which stores the finished action and opens or queues the screen. The same two
 * lists drive OnDismiss: the kind on display is emptied, and whatever the other list still holds
 * is shown next. OnPreClose runs the stored action. Grid entries carry their sort key as object
 * name, so naming must come before repositioning.
 */
#include "mainui/reward/reward_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/item_config.h"
#include "config/tables/rune_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/reward/reward_event_handler.h"
#include "mainui/reward/reward_grid.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_tool.h"
#include "proto/gift_bag.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

// Each rank takes a band of 10000000 below 600000000, so a higher rank gives a smaller key, and
// the id orders items inside the band. Rank 5 with id 1234 gives 550001234, ahead of rank 3 with
// the same id at 570001234. Names are compared as text, so the key must keep nine digits: ranks 0
// to 50 do, as long as ids stay below 10000000 and out of the next band.
std::uint32_t ItemSortKey(const ItemConfig& row) {
  return 600000000u - static_cast<std::uint32_t>(row.Rank) * 10000000u + row.ID;
}

// An empty reference is passed over here and in the two helpers below, so callers need no check
// for a node that the layout lacks.
void Activate(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void Place(const engine::ObjectRef<engine::GameObject>& go, engine::Vector3 pos) {
  if (engine::GameObject* g = go.Get()) g->transform()->SetLocalPosition(pos);
}

bool Active(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

// The scroll spring's x by the number of records.
float GridSpringX(std::size_t count) {
  // The x falls as records are added, from 350 for one to 70 for three, and stays at -29 from four
  // on. Count 0 does not arrive, because showItemContainer leaves on an empty list.
  switch (count) {
    case 1: return 350.0f;
    case 2: return 180.0f;
    case 3: return 70.0f;
    default: return -29.0f;
  }
}

}  // namespace

RewardUIItemWidget::RewardUIItemWidget() = default;
RewardUIItemWidget::~RewardUIItemWidget() = default;

void RewardUIItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rwdItemWidget = std::make_unique<RewardItemWidget>(_parentGO, true);
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
}

void RewardUIItemWidget::Clear() {
  IGridItemValue::Clear();
  if (rwdItemWidget) rwdItemWidget->Clear();
}

// An item id without a table row falls through to kOtherKey and so sorts behind the items that
// have one.
std::uint32_t RewardUIItemWidget::SortKey(const RewardItem& _rwdItem) {
  if (_rwdItem.rwdType == eRewardItemType::eRTT_Item) {
    if (const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_rwdItem.id)) return ItemSortKey(*row);
  }
  if (_rwdItem.rwdType == eRewardItemType::eRTT_PetItem) return kPetItemKey;
  return kOtherKey;
}

void RewardUIItemWidget::Refresh(const RewardItem& _rwdItem) {
  HOTFIX_VOID(RewardUIItemWidget, Refresh, _rwdItem);
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(_rwdItem);
  // Null for other kinds as well as for an item id the table lacks; both cases hide the label
  // below.
  const ItemConfig* row =
      _rwdItem.rwdType == eRewardItemType::eRTT_Item ? ItemConfigMgr::Instance().GetConfig(_rwdItem.id) : nullptr;
  if (nameLabel) {
    // Shown for items with a row; set once, so a shown label is not turned off and on again.
    if (row != nullptr) nameLabel->SetText(row->Name.value_or(""));
    nameLabel->gameObject()->SetActive(row != nullptr);
  }
  // With a row the key comes straight from it; without one SortKey chooses between the pet item
  // key and the other key.
  SetName(std::to_string(row != nullptr ? ItemSortKey(*row) : SortKey(_rwdItem)));
  SetVisible(true);
}

// The handler exists from construction on, so Init and Release use it without a null test.
RewardUI::RewardUI() : rwdEvtHandler(std::make_unique<RewardEventHandler>()) {}
RewardUI::~RewardUI() = default;

void RewardUI::Init() {
  HOTFIX_VOID(RewardUI, Init);
  BaseUI::Init();
  rwdEvtHandler->Init();
}

void RewardUI::Release() {
  HOTFIX_VOID(RewardUI, Release);
  BaseUI::Release();
  rwdEvtHandler->Release();
}

void RewardUI::OnInitUICtrl() {
  HOTFIX_VOID(RewardUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const auto find = [root](std::string_view path) { return EngineExtends::FindChildWithPath(root, path, false); };
  normalRwdBgTS = find("BgContainer/NormalBgSprite");
  npcAutoFightBgTS = find("BgContainer/NpcAutoFightContainer");
  // Emptied before filling, here and for the rune buttons below, so binding again replaces the
  // references instead of appending to them.
  starSpriteList.clear();
  for (int k = 1; k <= 3; ++k) {
    starSpriteList.emplace_back(find(StringFormat("BgContainer/NpcAutoFightContainer/StarContainer/Star{0}BgSprite", k)));
  }
  rwdItemParentWdiget = find("RwdItemContainer");
  // One object plays both parts: the node that is moved and the node that is switched on and off.
  // The rune container does the same.
  itemWidgetContainer = rwdItemParentWdiget;
  rwdWidgetGrid = MakeRewardGrid<RewardUIItemWidget>(root);
  runeParentWidget = find("RuneContainer");
  runeWidgetContainer = runeParentWidget;
  runeWidget = find("RuneContainer/RuneButton");
  runeListScrollView = find("RuneListContainer/RwdScrollView");
  runeListWidgetContainer = find("RuneListContainer");
  runeListWidget.clear();
  for (std::size_t i = 1; i <= kMaxRuneList; ++i) {
    // Every lookup result is stored, found or not, so index i - 1 keeps standing for RuneButton i.
    runeListWidget.emplace_back(find(StringFormat("RuneListContainer/RwdScrollView/Grid/RuneButton{0}", i)));
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BlurButton", [this] { OnDismiss(); });
  tools.SetButtonEvent(root, "RwdItemContainer/RwdScrollView/BlurButton", [this] { OnDismiss(); });
}

// Returns to the normal background with no stars, no content and no container showing. The
// finished action is left alone; onHandleOpen replaces it. Since the positions and backgrounds are
// reset too, an auto-fight layout set before a show is lost.
void RewardUI::clear() {
  Activate(normalRwdBgTS, true);
  Activate(npcAutoFightBgTS, false);
  for (const auto& star : starSpriteList) Activate(star, false);
  Place(rwdItemParentWdiget, {0.0f, 35.0f, 0.0f});
  Place(runeParentWidget, {0.0f, 23.0f, 0.0f});
  Activate(itemWidgetContainer, false);
  Activate(runeWidgetContainer, false);
  Activate(runeListWidgetContainer, false);
  rwdItemList.clear();
  runeDataInfoList.clear();
  showRune(runeWidget.Get(), nullptr);
  if (rwdWidgetGrid) rwdWidgetGrid->RemoveAll();
  for (const auto& w : runeListWidget) showRune(w.Get(), nullptr);
}

void RewardUI::showRune(engine::GameObject* _runeButton, const pb::MsgRuneDataInfo* _rune) {
  if (_runeButton == nullptr) return;
  // Drawing a rune is left to a replaceable function; while none is set, the button stays as it
  // is. A null rune is passed on and is how this class asks for an empty button.
  if (const auto& show = RewardPorts::Instance().showRune) show(_runeButton, _rune);
}

void RewardUI::ShowRewardUI(const std::vector<RewardItem>& _rwdItemList, bool _immediatelyOpen, Action _onFinishedAction) {
  HOTFIX_VOID(RewardUI, ShowRewardUI_0, _rwdItemList, _immediatelyOpen, _onFinishedAction);
  // Leaves before anything is touched: content already on the screen stays, and the passed action
  // is neither stored nor run.
  if (_rwdItemList.empty()) return;
  CheckLoadResource();
  clear();
  rwdItemList = _rwdItemList;
  showItemContainer();
  onHandleOpen(_immediatelyOpen, std::move(_onFinishedAction));
}

void RewardUI::ShowRewardUI(const std::vector<RewardItem>& _rwdItemList,
                            const std::vector<pb::MsgRuneDataInfo>& _msgRuneDataInfoList, bool _immediatelyOpen,
                            Action _onFinishedAction) {
  HOTFIX_VOID(RewardUI, ShowRewardUI_1, _rwdItemList, _msgRuneDataInfoList, _immediatelyOpen, _onFinishedAction);
  if (_rwdItemList.empty() && _msgRuneDataInfoList.empty()) return;
  CheckLoadResource();
  clear();
  rwdItemList = _rwdItemList;
  runeDataInfoList = _msgRuneDataInfoList;
  // Items come first when both kinds are given. The runes wait in runeDataInfoList until OnDismiss
  // turns to them.
  if (!rwdItemList.empty()) {
    showItemContainer();
  } else {
    showRuneContainer();
  }
  onHandleOpen(_immediatelyOpen, std::move(_onFinishedAction));
}

// Turns the pointer into a list of none or one and leaves the rest to the list overload, which
// holds the empty check and the hook. The rune is copied, so the caller's object is needed only
// during the call.
void RewardUI::ShowRewardUI(const std::vector<RewardItem>& _rwdItemList, const pb::MsgRuneDataInfo* _msgRuneDataInfo,
                            bool _immediatelyOpen, Action _onFinishedAction) {
  std::vector<pb::MsgRuneDataInfo> runes;
  if (_msgRuneDataInfo != nullptr) runes.push_back(*_msgRuneDataInfo);
  ShowRewardUI(_rwdItemList, runes, _immediatelyOpen, std::move(_onFinishedAction));
}

void RewardUI::ShowRewardUIWithRuneId(const std::vector<RewardItem>& _rwdItemList, std::uint32_t _runeId,
                                      bool _immediatelyOpen, Action _onFinishedAction) {
  std::optional<pb::MsgRuneDataInfo> rune;
  if (_runeId != 0) {
    if (const RuneConfig* row = RuneConfigMgr::Instance().GetConfig(_runeId)) {
      rune.emplace();
      rune->set_runetype(static_cast<std::uint32_t>(row->Type));
      rune->set_star(row->RuneStar);
      rune->set_pos(row->Location);
      rune->set_rarity(static_cast<std::uint32_t>(row->RareLevel));
    }
  }
  // The pointer refers to the local optional, which is enough because the overload copies the rune
  // before it returns.
  ShowRewardUI(_rwdItemList, rune ? &*rune : nullptr, _immediatelyOpen, std::move(_onFinishedAction));
}

// An entry that yields no records ends in the empty check of ShowRewardUI, so nothing opens.
void RewardUI::ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, std::uint32_t _atyRwdId,
                               bool _immediatelyOpen, Action _onFinishedAction) {
  ShowRewardUI(RewardTool::GetAtyRewardList(_atyType, _atyRwdType, _atyRwdId), _immediatelyOpen, std::move(_onFinishedAction));
}

// Joins the records in the order of the ids: ids 7 and 3 put the records of 7 in front. Repeated
// ids repeat their records. That is the order of rwdItemList; in the grid the sort keys decide.
void RewardUI::ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, const std::vector<std::uint32_t>& _atyRwdIds,
                               bool _immediatelyOpen, Action _onFinishedAction) {
  std::vector<RewardItem> list;
  for (const std::uint32_t id : _atyRwdIds) {
    const std::vector<RewardItem> one = RewardTool::GetAtyRewardList(_atyType, _atyRwdType, id);
    list.insert(list.end(), one.begin(), one.end());
  }
  ShowRewardUI(list, _immediatelyOpen, std::move(_onFinishedAction));
}

// Unlike the list overloads, this one resets before it knows whether there is content, because it
// fills the member lists directly from the message.
void RewardUI::ShowRewardUI(const pb::MsgGiftBagBuyInfo& _giftBagInfo, bool _immediatelyOpen, Action _onFinishedAction) {
  HOTFIX_VOID(RewardUI, ShowRewardUI_2, _giftBagInfo, _immediatelyOpen, _onFinishedAction);
  CheckLoadResource();
  clear();
  using T = eRewardItemType;
  // Amounts carry id 0 and are skipped when zero, so a bag with only 50 gold gives a single
  // record. The item entries below are taken without such a test.
  if (_giftBagInfo.power() != 0) rwdItemList.emplace_back(T::eRTT_Power, 0u, _giftBagInfo.power(), 0u);
  if (_giftBagInfo.diamond() != 0) rwdItemList.emplace_back(T::eRTT_Diamond, 0u, _giftBagInfo.diamond(), 0u);
  if (_giftBagInfo.gold() != 0) rwdItemList.emplace_back(T::eRTT_Gold, 0u, _giftBagInfo.gold(), 0u);
  for (const auto& item : _giftBagInfo.iteminfo()) rwdItemList.emplace_back(T::eRTT_Item, item.itemid(), item.itemnumber(), 0u);
  runeDataInfoList.assign(_giftBagInfo.runedata().begin(), _giftBagInfo.runedata().end());
  // The reverse of the list overload: runes go first, and the items wait in rwdItemList for the
  // next tap.
  if (!runeDataInfoList.empty()) {
    showRuneContainer();
  } else if (!rwdItemList.empty()) {
    showItemContainer();
  } else {
    // Nothing to show: a message box reports the purchase, with the bag's name if its row exists.
    // The return skips onHandleOpen, so the passed action is not stored.
    const GiftBagConfig* row = GiftBagConfigMgr::Instance().GetConfig(_giftBagInfo.giftbagid());
    const std::string text = row != nullptr
                                 ? MsgCfgTool::GetMsgCfgFormat("StoreUI_Giftbag_BuySuccessWithName", row->GiftName.value_or(""))
                                 : MsgCfgTool::GetMsgByMsgId("StoreUI_Giftbag_BuySuccess");
    if (MessageBoxUI* box = MessageBoxUI::Instance()) box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, text, nullptr, nullptr, true);
    return;
  }
  onHandleOpen(_immediatelyOpen, std::move(_onFinishedAction));
}

// Call it after a show, whose clear() would otherwise bring back the normal background and
// positions.
void RewardUI::ShowNpcAutoFightRwd(std::uint32_t _star) {
  CheckLoadResource();
  Activate(normalRwdBgTS, false);
  Activate(npcAutoFightBgTS, true);
  // The index counts from 0 and the stars from 1: with _star 2 the first two light up and the
  // third goes dark. 0 lights none, and 3 or more lights all.
  for (std::size_t k = 0; k < starSpriteList.size(); ++k) Activate(starSpriteList[k], k + 1 <= _star);
  Place(rwdItemParentWdiget, {0.0f, -35.0f, 0.0f});
  Place(runeParentWidget, {0.0f, -58.0f, 0.0f});
}

void RewardUI::onHandleOpen(bool _immediatelyOpen, Action _onFinishedAction) {
  // Stored before opening, so that it is in place whenever the close comes, including for a screen
  // that still waits in the queue.
  onFinishedAction = std::move(_onFinishedAction);
  if (UIFrameworkHooks::Instance().VaskLaunchRunning() || _immediatelyOpen) {
    SetVisible(true, false);
  } else {
    MainSceneOpenUIMgr::Instance().OpenUI(this);
  }
}

void RewardUI::showItemContainer() {
  if (rwdItemList.empty() || !rwdWidgetGrid) return;
  Activate(itemWidgetContainer, true);
  rwdWidgetGrid->RemoveAll();
  for (std::size_t i = 0; i < rwdItemList.size(); ++i) {
    // Keys are positions from 1, not ids, so two records with the same id each get an entry.
    if (RewardUIItemWidget* entry = rwdWidgetGrid->Add(static_cast<std::uint32_t>(i + 1), std::make_unique<RewardUIItemWidget>())) {
      entry->Refresh(rwdItemList[i]);
    }
  }
  // Runs after the loop because Refresh gives the entries the names that order them.
  rwdWidgetGrid->RePositionNow();
  rwdWidgetGrid->SpringBegin({GridSpringX(rwdItemList.size()), 0.0f, 0.0f}, 50.0f);
}

// One rune goes to the large button, several go to the list, and none leaves both containers as
// they are. The list buttons are emptied first in each case.
void RewardUI::showRuneContainer() {
  for (const auto& w : runeListWidget) showRune(w.Get(), nullptr);
  if (runeDataInfoList.empty()) return;
  if (runeDataInfoList.size() == 1) {
    showRune(runeWidget.Get(), &runeDataInfoList.front());
    Activate(runeWidgetContainer, true);
  } else {
    // Stops at the shorter of the two: 3 runes fill buttons 0 to 2 and the next loop hides 3 to
    // 17, while of 20 runes only the first 18 are shown.
    for (std::size_t j = 0; j < runeDataInfoList.size() && j < runeListWidget.size(); ++j) {
      showRune(runeListWidget[j].Get(), &runeDataInfoList[j]);
      Activate(runeListWidget[j], true);
    }
    for (std::size_t j = runeDataInfoList.size(); j < runeListWidget.size(); ++j) Activate(runeListWidget[j], false);
    Activate(runeListWidgetContainer, true);
  }
  if (engine::GameObject* view = runeListScrollView.Get()) engine::SpringPanel::Begin(view, {3.0f, -12.0f, 0.0f}, 50.0f);
}

// With items and runes given, the first tap empties the items and shows the runes; the second
// empties the runes, finds no items left and closes. If neither container is active, the tap
// closes at once.
void RewardUI::OnDismiss() {
  HOTFIX_VOID(RewardUI, OnDismiss);
  if (Active(itemWidgetContainer)) {
    // Emptied before the other list is tested, so a kind already seen cannot come back and the
    // steps come to an end.
    rwdItemList.clear();
    if (!runeDataInfoList.empty()) {
      Activate(itemWidgetContainer, false);
      showRuneContainer();
      return;
    }
  } else if (Active(runeWidgetContainer) || Active(runeListWidgetContainer)) {
    runeDataInfoList.clear();
    if (!rwdItemList.empty()) {
      Activate(runeWidgetContainer, false);
      Activate(runeListWidgetContainer, false);
      showItemContainer();
      return;
    }
  }
  SetVisible(false, false);
}

void RewardUI::OnPreClose() {
  HOTFIX_VOID(RewardUI, OnPreClose);
  BaseUI::OnPreClose();
  if (onFinishedAction) {
    // Moved out and reset before the call, because the action may show this screen again and store
    // a new action, which a later reset would wipe out. The reset also keeps a second close from
    // running it twice.
    Action action = std::move(onFinishedAction);
    onFinishedAction = nullptr;
    action();
  }
}

std::vector<RewardUIItemWidget*> RewardUI::GetSortedEntries() const {
  std::vector<RewardUIItemWidget*> out = rwdWidgetGrid ? rwdWidgetGrid->GetValues() : std::vector<RewardUIItemWidget*>{};
  // Comparing text matches comparing numbers only because the keys have equal length: "100000000",
  // "550001234", "900000000". Entries with equal keys keep the order in which the grid returned
  // them.
  std::stable_sort(out.begin(), out.end(), [](RewardUIItemWidget* a, RewardUIItemWidget* b) {
    return a->GetGameObject()->name() < b->GetGameObject()->name();
  });
  return out;
}

// These three read the container's own active flag, so they tell which content is set up, not
// whether the screen is open.
bool RewardUI::IsGridShown() const { return Active(itemWidgetContainer); }
bool RewardUI::IsSingleRuneShown() const { return Active(runeWidgetContainer); }
bool RewardUI::IsRuneListShown() const { return Active(runeListWidgetContainer); }

// Counts from 0, so 0 is RuneButton1; an index past the list gives null.
engine::GameObject* RewardUI::GetRuneListButton(std::size_t _i) const {
  return _i < runeListWidget.size() ? runeListWidget[_i].Get() : nullptr;
}
