/*
 * Shows the server's choose-one offers as a row of cards and sends back the one picked. An offer
 * message reaches ShowRewardUI through the event handler, is turned into reward items, and refills
 * the grid before the screen opens, at once or through the main-scene queue. Exactly one card is
 * meant to be selected, tracked by curSelectItem, and OnSelect sends its offer index. Confirming
 * and cancelling both end in close, and OnPreClose then runs the finished action.
 */
#include "mainui/reward/choose_reward_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/reward/choose_reward_mgr.h"
#include "mainui/reward/reward_grid.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "proto/choose_reward.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// The fewer the cards, the further right the row starts: one card at 250, two at 140, three at 35.
// Four or more start at 0.
float CardSpringX(std::size_t count) {
  switch (count) {
    case 1: return 250.0f;
    case 2: return 140.0f;
    case 3: return 35.0f;
    default: return 0.0f;
  }
}

}  // namespace

ChooseRewardUIItemWidget::ChooseRewardUIItemWidget() = default;
ChooseRewardUIItemWidget::~ChooseRewardUIItemWidget() = default;

void ChooseRewardUIItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rwdItemWidget = std::make_unique<RewardItemWidget>(_parentGO, true);
  selectSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectSprite", false);
  if (selectSprite) selectSprite->SetActive(false);
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
}

// Dropping the callback matters because it holds the screen; a press that still arrives then does
// nothing. Without a reward item the card can no longer be sent as a pick.
void ChooseRewardUIItemWidget::Clear() {
  IGridItemValue::Clear();
  rewardItem.reset();
  onClickAction = nullptr;
  if (rwdItemWidget) rwdItemWidget->Clear();
}

void ChooseRewardUIItemWidget::Refresh(const RewardItem& _reward, std::function<void(ChooseRewardUIItemWidget*)> _onClick) {
  HOTFIX_VOID(ChooseRewardUIItemWidget, Refresh, _reward, _onClick);
  rewardItem = _reward;
  onClickAction = std::move(_onClick);
  if (rwdItemWidget) {
    rwdItemWidget->ShowRewardItem(_reward);
    // The button looks up onClickAction when pressed instead of keeping a copy, so a Clear or a
    // later Refresh takes effect on presses at once.
    rwdItemWidget->SetBtnClick([this] {
      if (onClickAction) onClickAction(this);
    });
  }
  // Hidden first, so a refilled card does not keep the old name. Only a plain item with a row in
  // the item table shows it again.
  if (nameLabel) nameLabel->gameObject()->SetActive(false);
  if (_reward.rwdType == eRewardItemType::eRTT_Item && nameLabel) {
    if (const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_reward.id)) {
      nameLabel->SetText(row->Name.value_or(""));
      nameLabel->gameObject()->SetActive(true);
    }
  }
  // The object's name is the sort key, the same one the reward screen uses, and GetSortedCards
  // orders by it.
  SetName(std::to_string(RewardUIItemWidget::SortKey(_reward)));
  SetSelect(false);
  SetVisible(true);
}

void ChooseRewardUIItemWidget::SetSelect(bool _selected) {
  if (engine::GameObject* go = selectSprite.Get()) go->SetActive(_selected);
}

// The selection is kept only in the sprite's active state, so a card without that sprite reads as
// not selected.
bool ChooseRewardUIItemWidget::IsSelected() const {
  const engine::GameObject* go = selectSprite.Get();
  return go != nullptr && go->activeSelf();
}

void ChooseRewardEventHandler::Init() {
  if (subscribed) return;
  subscribed = true;
  ChooseRewardMgr::Instance().OnChooseRewardResAction.Add(this, &ChooseRewardEventHandler::OnChooseRewardResAction);
}

void ChooseRewardEventHandler::Release() {
  if (!subscribed) return;
  subscribed = false;
  ChooseRewardMgr::Instance().OnChooseRewardResAction.Remove(this, &ChooseRewardEventHandler::OnChooseRewardResAction);
}

// Opens at once instead of queueing, and with no finished action, since nothing waits for an offer
// pushed by the server.
void ChooseRewardEventHandler::OnChooseRewardResAction(const pb::MsgChooseRewardInfoSync& _msg) {
  if (ChooseRewardUI* ui = ChooseRewardUI::Instance()) ui->ShowRewardUI(_msg, true, nullptr);
}

ChooseRewardUI::ChooseRewardUI() : chooseRewardEvtHandler(std::make_unique<ChooseRewardEventHandler>()) {}
ChooseRewardUI::~ChooseRewardUI() = default;

void ChooseRewardUI::Init() {
  HOTFIX_VOID(ChooseRewardUI, Init);
  BaseUI::Init();
  // Listening starts with the screen's Init, not with its opening, because the offer message is
  // itself what opens it.
  chooseRewardEvtHandler->Init();
}

void ChooseRewardUI::Release() {
  HOTFIX_VOID(ChooseRewardUI, Release);
  BaseUI::Release();
  chooseRewardEvtHandler->Release();
}

void ChooseRewardUI::OnInitUICtrl() {
  HOTFIX_VOID(ChooseRewardUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  rwdItemParentWdiget = EngineExtends::FindChildWithPath(root, "RwdItemContainer", false);
  // Both fields name the same object: clear moves it through one and hides it through the other,
  // and showItemContainer shows it again.
  itemWidgetContainer = rwdItemParentWdiget;
  rwdWidgetGrid = MakeRewardGrid<ChooseRewardUIItemWidget>(root);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  selectButton = tools.SetButtonEvent(root, "SelectButton", [this] { OnSelect(); });
  // The blurred background and the close button both leave without a pick; no request is sent.
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { close(); });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { close(); });
}

void ChooseRewardUI::InitLocalLanguage() {
  HOTFIX_VOID(ChooseRewardUI, InitLocalLanguage);
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr::FillLabelWithMsgCfgId(root, "TitleLabel", "ChooseRewardUI_0");
  UILogicToolMgr::FillLabelWithMsgCfgId(root, "SelectButton/Label", "ChooseRewardUI_1");
}

// Each record keeps the index the server gave, so skipping an offer without a config row does not
// shift the others: if the second of three is skipped, the third still carries its own index. Pet
// items and pets count as one; any other type is treated as an item with the row's number.
std::vector<RewardItem> ChooseRewardUI::GetOfferList(const pb::MsgChooseRewardInfoSync& _msg) {
  using T = eRewardItemType;
  std::vector<RewardItem> records;
  for (const auto& offer : _msg.iteminfos()) {
    const ChooseRewardConfig* row = ChooseRewardConfigMgr::Instance().GetConfig(offer.chooserwdid());
    if (row == nullptr) continue;
    switch (row->getRewardType()) {
      case T::eRTT_PetItem: records.emplace_back(T::eRTT_PetItem, row->PetItem, 1u, offer.index()); break;
      case T::eRTT_Pet: records.emplace_back(T::eRTT_Pet, row->PetId, 1u, offer.index()); break;
      default: records.emplace_back(T::eRTT_Item, row->ItemId, row->ItemNumber, offer.index()); break;
    }
  }
  return records;
}

void ChooseRewardUI::ShowRewardUI(const pb::MsgChooseRewardInfoSync& _msg, bool _immediatelyOpen, Action _onFinishedAction) {
  HOTFIX_VOID(ChooseRewardUI, ShowRewardUI, _msg, _immediatelyOpen, _onFinishedAction);
  const std::vector<RewardItem> records = GetOfferList(_msg);
  // With no offer left to show, it returns before clear, so cards already on screen stay as they
  // are.
  if (records.empty()) return;
  // The controls must exist before clear and showItemContainer use them; both silently skip what
  // is null, which would leave the cards unfilled.
  CheckLoadResource();
  clear();
  showItemContainer(records);
  onFinishedAction = std::move(_onFinishedAction);
  if (_immediatelyOpen) {
    SetVisible(true, false);
  } else {
    MainSceneOpenUIMgr::Instance().OpenUI(this);
  }
}

void ChooseRewardUI::clear() {
  if (engine::GameObject* go = rwdItemParentWdiget.Get()) go->transform()->SetLocalPosition({0.0f, 35.0f, 0.0f});
  if (engine::GameObject* go = itemWidgetContainer.Get()) go->SetActive(false);
  // The grid owns the cards, so the pointer is dropped before RemoveAll takes them away and cannot
  // be left pointing at a removed one.
  curSelectItem = nullptr;
  if (rwdWidgetGrid) rwdWidgetGrid->RemoveAll();
}

void ChooseRewardUI::showItemContainer(const std::vector<RewardItem>& _records) {
  if (!rwdWidgetGrid) return;
  if (engine::GameObject* go = itemWidgetContainer.Get()) go->SetActive(true);
  rwdWidgetGrid->RemoveAll();
  // Keyed by position: two offers of the same thing stay two cards.
  for (std::size_t i = 0; i < _records.size(); ++i) {
    // Keys run from 1, so the first card has key 1. They serve only the grid; the server is
    // answered with the offer's own index.
    const auto key = static_cast<std::uint32_t>(i + 1);
    ChooseRewardUIItemWidget* card = rwdWidgetGrid->GetValue(key);
    if (card == nullptr) card = rwdWidgetGrid->Add(key, std::make_unique<ChooseRewardUIItemWidget>());
    if (card == nullptr) continue;
    card->Refresh(_records[i], [this](ChooseRewardUIItemWidget* c) { onClickItemButton(c); });
    // The first offer is selected in advance, so pressing the select button without touching a
    // card picks that one.
    if (i == 0) {
      if (curSelectItem != nullptr) curSelectItem->SetSelect(false);
      card->SetSelect(true);
      curSelectItem = card;
    }
  }
  rwdWidgetGrid->RePositionNow();
  rwdWidgetGrid->SpringBegin({CardSpringX(_records.size()), -30.0f, 0.0f}, 50.0f);
}

// Clears the old mark before setting the new one, so pressing the selected card again leaves it
// selected.
void ChooseRewardUI::onClickItemButton(ChooseRewardUIItemWidget* _item) {
  if (curSelectItem != nullptr) curSelectItem->SetSelect(false);
  curSelectItem = _item;
  if (_item != nullptr) _item->SetSelect(true);
}

// Sends the pick if there is one and closes either way, without waiting for the server's answer.
void ChooseRewardUI::OnSelect() {
  HOTFIX_VOID(ChooseRewardUI, OnSelect);
  if (curSelectItem != nullptr && curSelectItem->GetRewardItem()) {
    ChooseRewardMgr::Instance().GetRewardReq(curSelectItem->GetRewardItem()->index);
  }
  close();
}

void ChooseRewardUI::close() { SetVisible(false, false); }

void ChooseRewardUI::OnPreClose() {
  HOTFIX_VOID(ChooseRewardUI, OnPreClose);
  BaseUI::OnPreClose();
  if (onFinishedAction) {
    // The action is moved out and the field emptied before the call. It therefore runs once per
    // opening, and if it shows this screen again with a new action, that one is not wiped
    // afterwards.
    Action action = std::move(onFinishedAction);
    onFinishedAction = nullptr;
    action();
  }
}

std::vector<ChooseRewardUIItemWidget*> ChooseRewardUI::GetSortedCards() const {
  std::vector<ChooseRewardUIItemWidget*> out = rwdWidgetGrid ? rwdWidgetGrid->GetValues() : std::vector<ChooseRewardUIItemWidget*>{};
  // Names are compared as text. The stable sort keeps cards with equal names, such as two offers
  // of the same thing, in the grid's order.
  std::stable_sort(out.begin(), out.end(), [](ChooseRewardUIItemWidget* a, ChooseRewardUIItemWidget* b) {
    return a->GetGameObject()->name() < b->GetGameObject()->name();
  });
  return out;
}
