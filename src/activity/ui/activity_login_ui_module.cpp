/*
 * Runs a fixed set of day cells that show login rewards and claim them through AccumulateLoginMgr.
 * The module refreshes each cell by its day id, and the cell caches its config row and single
 * reward for later input. A press on a cell either claims or, when nothing can be claimed, opens
 * details through the callbacks in RewardPorts. Replies and info updates from the manager come
 * back to the module, whose Refresh also lets the cells send claims again.
 */
#include "activity/ui/activity_login_ui_module.h"

#include <string>

#include "activity/manager/accumulate_login_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_item_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "proto/welfare.pb.h"
#include "ui/dialog/ui_tool.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

// Whether the activity of that type is in the last list and open.
bool IsActivityOpen(eActivityType _type) {
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(_type));
  return info != nullptr && info->isopen();
}
}  // namespace

// A missing cell object leaves the widget unbound but still constructed, so the module can keep an
// entry for each day. Handlers are cleared before being added, so building a second widget on the
// same object does not stack them; they capture this, so the widget must stay at its address.
ActivityLoginWidget::ActivityLoginWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  markSprite = Control<engine::UISprite>(_parentGO, "MarkSprite");
  selectedSprite = Control<engine::UISprite>(_parentGO, "SelectedSprite");
  if (engine::GameObject* icon = Child(_parentGO, "ItemContainer/RwdItemButton")) {
    rewardItemWidget = std::make_unique<RewardItemWidget>(icon, false);
    // The icon takes its own clicks, so it gets the same claim handler as the cell around it.
    rewardItemWidget->SetBtnClick([this] { onBtnClicked(); });
  }
  itemNameLabel = Control<engine::UILabel>(_parentGO, "ItemContainer/ItemNameLabel");
  if (auto* button = _parentGO->GetComponent<engine::UIButton>()) {
    button->onClick.Clear();
    button->onClick.Add([this] { onBtnClicked(); });
  }
  engine::UIEventListener* listener = engine::UIEventListener::Get(_parentGO);
  listener->onPress.Clear();
  listener->onPress.Add([this](engine::GameObject*, bool pressed) { onPress(pressed); });
}

ActivityLoginWidget::~ActivityLoginWidget() = default;

// Loads the day's row and redraws the cell. An unknown id changes nothing, not even the claim
// guard.
void ActivityLoginWidget::Refresh(std::uint32_t _id) {
  const AccumulateLoginConfig* row = AccumulateLoginConfigMgr::Instance().GetConfig(_id);
  if (row == nullptr) return;
  loginRwdCfg = row;
  // Reopens the cell for claiming. As Refresh follows both manager actions, the guard lasts from
  // the request until the next update or reply while the panel is open.
  claimSent = false;
  const std::vector<RewardItem> rewards = row->rwdCfgMgr.GetRewardItemList();
  if (rewards.size() != 1) {
    ELOG_WARN("activity: login day {} has {} rewards, one expected; its cell stays as it was", _id, rewards.size());
    return;
  }
  rewardItem = rewards.front();
  // For a pet reward the icon and name label are left untouched, so the cell keeps what it already
  // has there. Of the other types, plain items get a name from their config and the rest get an
  // empty label.
  if (rewardItem->rwdType != eRewardItemType::eRTT_Pet) {
    if (rewardItemWidget) rewardItemWidget->ShowRewardItem(*rewardItem);
    std::string name;
    if (rewardItem->rwdType == eRewardItemType::eRTT_Item) {
      const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(rewardItem->id);
      if (item == nullptr) return;
      name = item->Name.value_or(std::string());
    }
    widget_tools::SetText(itemNameLabel, name);
  }
  SetActive(markSprite, false);
  SetActive(selectedSprite, false);
  // Claimed shows the mark, reached but unclaimed shows the selection, and a day still ahead shows
  // neither. With 3 logins and day 2 claimed, day 2 is marked, day 3 selected and day 4 plain.
  const AccumulateLoginMgr& mgr = AccumulateLoginMgr::Instance();
  if (mgr.IsGetRwd(row->Id)) {
    SetActive(markSprite, true);
  } else if (mgr.GetLoginCnt() >= row->Days) {
    SetActive(selectedSprite, true);
  }
}

// Returns whether the cell is claimable, not whether a request was sent; onPress uses the result
// to choose between claiming and details. False means that no row is loaded, the day is not
// reached or the reward is already claimed.
bool ActivityLoginWidget::onBtnClicked() {
  AccumulateLoginMgr& mgr = AccumulateLoginMgr::Instance();
  if (loginRwdCfg == nullptr || mgr.GetLoginCnt() < loginRwdCfg->Days || mgr.IsGetRwd(loginRwdCfg->Id)) return false;
  // Claimable, so the press shows no details; the request already on its way is not sent again.
  if (claimSent) return true;
  // Set before sending, because one tap can arrive twice: the press on the cell claims through
  // onPress, and the click that follows on release calls this method again.
  claimSent = true;
  mgr.GetRewardReq(loginRwdCfg->Id);
  return true;
}

// Runs on both press and release. A press tries the claim first and opens details if that returns
// false, so a claimable cell does not also pop up its description.
void ActivityLoginWidget::onPress(bool _isPressed) {
  RewardPorts& ports = RewardPorts::Instance();
  if (!_isPressed) {
    // The release closes the item popup alone; pet details opened by a press are not closed here.
    if (rewardItem && rewardItem->rwdType == eRewardItemType::eRTT_Item && ports.hideItemPress) ports.hideItemPress();
    return;
  }
  if (!rewardItem) return;
  if (onBtnClicked()) return;
  switch (rewardItem->rwdType) {
    case eRewardItemType::eRTT_PetItem:
      // A pet item's id is not a pet id, so it is translated through its config row first; a
      // missing row shows nothing. A pet reward below passes its id directly.
      if (const PetItemConfig* petItem = PetItemConfigMgr::Instance().GetConfig(rewardItem->id); petItem != nullptr && ports.showPetInfo) {
        ports.showPetInfo(petItem->PetId, rewardItem->param1);
      }
      break;
    case eRewardItemType::eRTT_Pet:
      if (ports.showPetInfo) ports.showPetInfo(rewardItem->id, rewardItem->param1);
      break;
    case eRewardItemType::eRTT_Item: {
      engine::GameObject* go = parentGO.Get();
      if (go == nullptr || !ports.showItemPress) break;
      const auto* sprite = go->GetComponent<engine::UISprite>();
      // Hands over the cell's position in UI root space and its sprite width for placing the
      // popup; a cell without a sprite counts as width 0.
      ports.showItemPress(*rewardItem, UITool::GetUIRootPos(go->transform()->position()), sprite != nullptr ? sprite->width() : 0);
      break;
    }
    default:
      break;
  }
}

ActivityLoginUIModule::ActivityLoginUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATT_AccumulateLogin) {
  if (_parentGO == nullptr) return;
  // Ids start at 1 and serve as config id, dictionary key and child name suffix alike, so the
  // three have to stay in step. An entry is made even when its child is not found, so no widget
  // pointer in the dictionary is null.
  for (std::uint32_t id = 1; id <= kDayCount; ++id) {
    loginWidgetDict.emplace(id, std::make_unique<ActivityLoginWidget>(Child(_parentGO, "DayContainer/DayContainer" + std::to_string(id))));
  }
  tomorrowGO = Child(_parentGO, "TomorrowItem");
  if (engine::GameObject* icon = Child(_parentGO, "TomorrowItem/RwdItemButton")) tomorrowRewardItem = std::make_unique<RewardItemWidget>(icon, false);
}

// A panel destroyed while open would leave the manager calling a dead object, hence the removal
// here. The instance test matters at shutdown, when the manager may have gone first.
ActivityLoginUIModule::~ActivityLoginUIModule() {
  if (AccumulateLoginMgr::HasInstance()) {
    AccumulateLoginMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityLoginUIModule::onInfoUpdateAction);
    AccumulateLoginMgr::Instance().OnRewardResAction.Remove(this, &ActivityLoginUIModule::onRewardResAction);
  }
}

ActivityLoginWidget* ActivityLoginUIModule::GetWidget(std::uint32_t _id) const {
  const auto it = loginWidgetDict.find(_id);
  return it != loginWidgetDict.end() ? it->second.get() : nullptr;
}

// Draws the current state before subscribing, so the cells are up to date without waiting for an
// update from the manager.
void ActivityLoginUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  Refresh();
  AccumulateLoginMgr& mgr = AccumulateLoginMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &ActivityLoginUIModule::onInfoUpdateAction);
  mgr.OnRewardResAction.Add(this, &ActivityLoginUIModule::onRewardResAction);
}

void ActivityLoginUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  AccumulateLoginMgr& mgr = AccumulateLoginMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityLoginUIModule::onInfoUpdateAction);
  mgr.OnRewardResAction.Remove(this, &ActivityLoginUIModule::onRewardResAction);
}

void ActivityLoginUIModule::Refresh() {
  IActivityUIModule::Refresh();
  for (const auto& [id, widget] : loginWidgetDict) widget->Refresh(id);
  SetActive(tomorrowGO, false);
  const AccumulateLoginMgr& mgr = AccumulateLoginMgr::Instance();
  for (std::uint32_t id = 1; id <= kDayCount; ++id) {
    const AccumulateLoginConfig* row = AccumulateLoginConfigMgr::Instance().GetConfig(id);
    if (row == nullptr) break;
    if (mgr.IsGetRwd(id) || mgr.GetLoginCnt() >= row->Days) continue;
    const std::vector<RewardItem> rewards = row->rwdCfgMgr.GetRewardItemList();
    if (rewards.size() != 1) break;
    if (tomorrowRewardItem) tomorrowRewardItem->ShowRewardItem(rewards.front());
  }
}

// Refreshes before looking up the row, so the cells follow the reply even when its config id is
// unknown and no rewards can be shown.
void ActivityLoginUIModule::onRewardResAction(const pb::MsgAccumulateLoginRewardRes& _res) {
  Refresh();
  const AccumulateLoginConfig* row = AccumulateLoginConfigMgr::Instance().GetConfig(_res.cfgid());
  if (row == nullptr) return;
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowRewardItemList(row->rwdCfgMgr.GetRewardItemList(), false);
}

// Walks the whole config table rather than the cells, so it needs no widgets and also counts a row
// that has no cell. A day counts once the login total equals it: 3 logins reach day 3 but not day
// 4.
bool ActivityLoginUIModule::IsHaveRedPoint() {
  if (!IsActivityOpen(eActivityType::eATT_AccumulateLogin)) return false;
  const AccumulateLoginMgr& mgr = AccumulateLoginMgr::Instance();
  for (const auto& [id, row] : AccumulateLoginConfigMgr::Instance().config) {
    if (row->Days <= mgr.GetLoginCnt() && !mgr.IsGetRwd(row->Id)) return true;
  }
  return false;
}
