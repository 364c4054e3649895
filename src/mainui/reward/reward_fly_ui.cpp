/*
 * Turns queued rewards into floating tags, one for each start in flyRwdWidget. ShowRewardItemList
 * appends to the queue and may start the first tag within the same call; Run starts the rest as
 * the spacing allows. When a tag finishes, its callback puts the widget back on the idle list, and
 * the next start looks there before it clones the template. Both routes share the last start time
 * and the slot index, so the spacing holds whichever of them starts a tag.
 */
#include "mainui/reward/reward_fly_ui.h"

#include "core/loop/stage_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/fly_slot.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "core/util/composite_format.h"

RewardFlyWidget::RewardFlyWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, "RwdItemButton", false)) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  itemNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemNameLabel");
  tweenPos = _parentGO != nullptr ? _parentGO->GetComponent<engine::TweenPosition>() : nullptr;
}

RewardFlyWidget::~RewardFlyWidget() = default;

void RewardFlyWidget::ShowRwd(const RewardItem& _rwdItem, std::uint32_t _index,
                              std::function<void(RewardFlyWidget*)> _onFinishedAction) {
  if (!parentGO) return;
  // A count of 0 is read as 1, so 0 and 1 both show the bare name, while 7 shows "name * 7".
  const std::uint32_t count = _rwdItem.number == 0 ? 1 : _rwdItem.number;
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(_rwdItem);
  if (itemNameLabel) {
    const std::string name = RewardTool::GetRewardName(_rwdItem);
    itemNameLabel->SetText(count > 1 ? StringFormat("{0} * {1}", name, count) : name);
    // This has to follow ShowRewardItem above, which sets the icon's quality; the record's own
    // rank serves only a tag without an icon.
    const std::uint32_t quality = rwdItemWidget ? rwdItemWidget->GetQuality() : _rwdItem.GetRank();
    itemNameLabel->color = CommonUITool::GetQuailtyColor(quality);
  }
  FlySlot::Play(parentGO.Get(), tweenPos.Get(), _index, [this, onFinished = std::move(_onFinishedAction)] {
    if (onFinished) onFinished(this);
  });
}

RewardFlyUI::RewardFlyUI() : rwdFlyEvtMgr(std::make_unique<RewardFlyEventMgr>()) {}
RewardFlyUI::~RewardFlyUI() = default;

void RewardFlyUI::Init() {
  HOTFIX_VOID(RewardFlyUI, Init);
  BaseUI::Init();
  rwdFlyEvtMgr->Init();
}

void RewardFlyUI::Release() {
  HOTFIX_VOID(RewardFlyUI, Release);
  BaseUI::Release();
  rwdFlyEvtMgr->Release();
}

void RewardFlyUI::ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, std::uint32_t _atyRwdId,
                                  bool _immediatelyOpen) {
  ShowRewardItemList(RewardTool::GetAtyRewardList(_atyType, _atyRwdType, _atyRwdId), _immediatelyOpen);
}

void RewardFlyUI::ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, const std::vector<std::uint32_t>& _atyRwdIds,
                                  bool _immediatelyOpen) {
  // The records are merged first so that one call queues them all; an id without records adds
  // nothing.
  std::vector<RewardItem> list;
  for (const std::uint32_t id : _atyRwdIds) {
    const std::vector<RewardItem> one = RewardTool::GetAtyRewardList(_atyType, _atyRwdType, id);
    list.insert(list.end(), one.begin(), one.end());
  }
  ShowRewardItemList(list, _immediatelyOpen);
}

void RewardFlyUI::OnInitUICtrl() {
  HOTFIX_VOID(RewardFlyUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  prefabWidget = EngineExtends::FindChildWithPath(GetParentGO(), "FlyRwdWidget", true);
  if (prefabWidget) prefabWidget->SetActive(false);
}

void RewardFlyUI::ShowRewardItemList(const std::vector<RewardItem>& _rwdItemList, bool _immediatelyOpen) {
  HOTFIX_VOID(RewardFlyUI, ShowRewardItemList, _rwdItemList, _immediatelyOpen);
  if (_rwdItemList.empty()) return;
  rwdItemList.insert(rwdItemList.end(), _rwdItemList.begin(), _rwdItemList.end());
  SetVisible(true, false);
  // One flag covers the whole queue and the latest call sets it, so an immediate call also
  // releases rewards that were still waiting for the main scene.
  isWaitingMainScene = !_immediatelyOpen;
  if ((_immediatelyOpen || StageMgr::Instance().IsMainSceneAndNoInSwitching()) && isShowRwdTime()) flyRwdWidget();
}

// lastShowTime begins at 0, so nothing starts until the game clock itself has passed the interval.
bool RewardFlyUI::isShowRwdTime() const { return engine::Time::time() - lastShowTime > FlySlot::kShowInterval; }

void RewardFlyUI::flyRwdWidget() {
  // Run doesn't look at the scene, so the wait is enforced here.
  if (isWaitingMainScene && !StageMgr::Instance().IsMainSceneAndNoInSwitching()) return;
  if (rwdItemList.empty()) return;
  // This comes before the pop below: if the template can't be had, the reward stays queued for a
  // later try.
  CheckLoadResource();
  if (!prefabWidget) return;  // the load logged the missing template
  RewardFlyWidget* widget = nullptr;
  if (!flyWidgetList.empty()) {
    widget = flyWidgetList.front();
    flyWidgetList.pop_front();
  } else {
    engine::GameObject* clone = engine::Instantiate(*prefabWidget.Get(), GetParentGO());
    // The vector owns the clones through unique_ptr, so the raw pointers in flyWidgetList stay
    // valid when it grows.
    allWidgets.push_back(std::make_unique<RewardFlyWidget>(clone));
    widget = allWidgets.back().get();
  }
  // Copied, because pop_front destroys the queued record.
  const RewardItem reward = rwdItemList.front();
  rwdItemList.pop_front();
  widget->ShowRwd(reward, index, [this](RewardFlyWidget* w) { flyWidgetList.push_back(w); });
  lastShowTime = engine::Time::time();
  index = FlySlot::Next(index);
}

void RewardFlyUI::Run() {
  HOTFIX_VOID(RewardFlyUI, Run);
  BaseUI::Run();
  if (!IsVisible()) return;
  // The reset precedes the start below, so a reward that follows a long pause already gets the top
  // slot.
  if (index != 0 && engine::Time::time() - lastShowTime > FlySlot::kResetIndexSeconds) index = 0;
  if (!rwdItemList.empty() && isShowRwdTime()) flyRwdWidget();
}
