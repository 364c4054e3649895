/*
 * Turns a draw reply into a timed reveal. ShowUI hides both layouts, converts the reply's things
 * into reward items, picks a layout by the count of luck numbers and starts singleReveal or
 * tenReveal as a coroutine. Each routine hides its widgets, waits two frames, then fills and
 * tweens them, and tenReveal also has placeWidgets lay out the rows. Two members tie this
 * together: revealId tells a routine that a newer reply has taken over the widgets, and
 * isAnimating makes CloseByButton do nothing.
 */
#include "activity/lottery/lottery_reward_ui.h"

#include <string>
#include <utility>

#include "activity/lottery/lottery_activity_ports.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/ui_tween.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_tool.h"

namespace {

// The distance between the centres of two neighbours in a row. placeWidgets also holds values
// derived from it, 100 as half a gap and 400 as two gaps, so they have to change together.
constexpr float kWidgetGap = 200.0f;
constexpr float kSpringStrength = 10.0f;

void RewardSetActive(const engine::ObjectRef<engine::GameObject>& go, bool value) {
  if (engine::GameObject* g = go.Get()) g->SetActive(value);
}

// Glides the widget to a local position with a spring, or puts it there at once. The jump first
// switches off a spring left from an earlier move, which would otherwise go on pulling the widget
// to its old target.
void MoveTo(RewardItemWidget& widget, engine::Vector3 pos, bool spring) {
  engine::GameObject* go = widget.GetGameObject();
  if (go == nullptr) return;
  if (spring) {
    engine::SpringPosition::Begin(go, pos, kSpringStrength);
    return;
  }
  if (auto* sp = go->GetComponent<engine::SpringPosition>()) sp->SetEnabled(false);
  go->transform()->SetLocalPosition(pos);
}

}  // namespace

void LotteryOneDrawNumberContainer::Init(engine::GameObject* _parentGO) {
  parentGO = _parentGO;
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberWidget/NumberLabel");
}

void LotteryOneDrawNumberContainer::SetVisible(bool _value) { RewardSetActive(parentGO, _value); }

void LotteryOneDrawNumberContainer::ShowNumber(std::uint32_t _number) {
  if (engine::UILabel* label = numberLabel.Get()) label->SetText(std::to_string(_number));
  SetVisible(true);
}

void LotteryTenDrawNumberContainer::Init(engine::GameObject* _parentGO) {
  parentGO = _parentGO;
  // Cleared first so that a second Init does not append ten more labels. The children are numbered
  // from 1, so index 0 holds the label of Number1Widget.
  numberLabelList.clear();
  for (std::size_t i = 1; i <= kNumbers; ++i) {
    numberLabelList.emplace_back(EngineExtends::GetChildControl<engine::UILabel>(
        _parentGO, "NumberContainer/Number" + std::to_string(i) + "Widget/NumberLabel"));
  }
}

void LotteryTenDrawNumberContainer::SetVisible(bool _value) { RewardSetActive(parentGO, _value); }

void LotteryTenDrawNumberContainer::ShowNumber(const std::vector<std::uint32_t>& _numbers) {
  // Stops at the shorter of the two lists, so an eleventh number is ignored.
  for (std::size_t i = 0; i < _numbers.size() && i < numberLabelList.size(); ++i) {
    if (engine::UILabel* label = numberLabelList[i].Get()) label->SetText(std::to_string(_numbers[i]));
  }
  SetVisible(true);
}

// Defined here and not in the header because the unique_ptr members need the complete
// RewardItemWidget to delete it, and the header only declares that class.
LotteryRewardUI::LotteryRewardUI() = default;
LotteryRewardUI::~LotteryRewardUI() = default;

void LotteryRewardUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  rewardOneItemGO = EngineExtends::FindChildWithPath(root, "RewardItemContainer/RewardOneItemContainer");
  rwdOneItemWidget = std::make_unique<RewardItemWidget>(
      EngineExtends::FindChildWithPath(root, "RewardItemContainer/RewardOneItemContainer/RwdItemWidget1"), true);
  rewardTenItemGO = EngineExtends::FindChildWithPath(root, "RewardItemContainer/RewardTenItemContainer");
  rwdTenItemWidgetList.clear();
  for (std::size_t i = 1; i <= kTenWidgets; ++i) {
    rwdTenItemWidgetList.push_back(std::make_unique<RewardItemWidget>(
        EngineExtends::FindChildWithPath(root, "RewardItemContainer/RewardTenItemContainer/RwdItemWidget" + std::to_string(i)), true));
  }
  oneDrawNumberContainer.Init(EngineExtends::FindChildWithPath(root, "LuckNumberContainer/SingleDrawContainer"));
  tenDrawNumberContainer.Init(EngineExtends::FindChildWithPath(root, "LuckNumberContainer/TenDrawContainer"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { CloseByButton(); });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { CloseByButton(); });
}

// Covers a close that does not come through the buttons: without the reset, a screen closed in the
// middle of a ten reveal could reopen with its buttons still blocked.
void LotteryRewardUI::OnPreClose() {
  BaseUI::OnPreClose();
  isAnimating = false;
}

void LotteryRewardUI::CloseByButton() {
  if (isAnimating) return;
  SetVisible(false, false);
}

RewardItemWidget* LotteryRewardUI::GetTenWidget(std::size_t _i) const {
  return _i < rwdTenItemWidgetList.size() ? rwdTenItemWidgetList[_i].get() : nullptr;
}

// The count of luck numbers decides the layout, not the reply's istendraw flag: exactly one number
// gives the single layout, any other count the ten layout.
void LotteryRewardUI::ShowUI(const pb::MsgLotteryEggDrawRes* _reply) {
  CheckLoadResource();
  if (_reply == nullptr) return;
  // The screen may still show the draw before, in either layout, so everything is hidden before
  // one layout is chosen.
  RewardSetActive(rewardOneItemGO, false);
  RewardSetActive(rewardTenItemGO, false);
  oneDrawNumberContainer.SetVisible(false);
  tenDrawNumberContainer.SetVisible(false);
  const std::vector<std::uint32_t> numbers(_reply->randnumber().begin(), _reply->randnumber().end());
  std::vector<RewardItem> items;
  for (const auto& thing : _reply->atythingrwditem()) {
    // A thing that cannot be converted is dropped without leaving a gap: ten things with one
    // dropped fill the first nine widgets.
    if (auto item = LotteryActivityPorts::Instance().ThingToRewardItem(thing)) items.push_back(*item);
  }
  // Has to change before the new routine starts, since the routine takes the value as its own id.
  // A routine still waiting from an earlier reply then finds a different value and stops.
  ++revealId;
  if (numbers.size() == 1) {
    oneDrawNumberContainer.ShowNumber(numbers.front());
    RewardSetActive(rewardOneItemGO, true);
    CoDelegator::Coroutine(singleReveal(std::move(items)));
  } else {
    tenDrawNumberContainer.ShowNumber(numbers);
    RewardSetActive(rewardTenItemGO, true);
    CoDelegator::Coroutine(tenReveal(std::move(items)));
  }
  SetVisible(true, false);
}

// Shows the first item and ignores the rest. The items are taken by value because the routine goes
// on after ShowUI has returned, when a reference would dangle.
engine::Routine LotteryRewardUI::singleReveal(std::vector<RewardItem> _items) {
  const std::uint64_t id = revealId;
  if (rwdOneItemWidget) rwdOneItemWidget->SetVisible(false);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // A later reply's reveal owns the widget now; a draw without a thing reveals nothing.
  if (id != revealId || _items.empty() || !rwdOneItemWidget) co_return;
  showRewardItemWidget(*rwdOneItemWidget, _items.front());
  playRewardTween(*rwdOneItemWidget);
}

// Reveals item n in widget n, one every kRevealGap seconds. The wait also follows the last item,
// so three items appear at 0, 0.3 and 0.6 seconds after the two frames and the flag drops at 0.9.
engine::Routine LotteryRewardUI::tenReveal(std::vector<RewardItem> _items) {
  const std::uint64_t id = revealId;
  // Set before the first wait, so the close buttons are already blocked when ShowUI returns.
  isAnimating = true;
  for (auto& w : rwdTenItemWidgetList) w->SetVisible(false);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  for (std::size_t n = 0; n < _items.size() && n < rwdTenItemWidgetList.size(); ++n) {
    // Checked after each wait and before a widget is touched, or an old reply's items would mix
    // with those of the new one.
    if (id != revealId) co_return;
    showRewardItemWidget(*rwdTenItemWidgetList[n], _items[n]);
    placeWidgets(n);
    playRewardTween(*rwdTenItemWidgetList[n]);
    co_await engine::WaitSeconds(kRevealGap);
  }
  // A newer reply can arrive during the last wait. The old routine must then leave the flag alone,
  // or it would unblock the buttons in the middle of its successor's reveal.
  if (id == revealId) isAnimating = false;
}

// Makes room for widget _n, counted from 0, which jumps to its place while the widgets already
// shown glide to theirs.
void LotteryRewardUI::placeWidgets(std::size_t _n) {
  const float n = static_cast<float>(_n);
  RewardItemWidget& widget = *rwdTenItemWidgetList[_n];
  if (_n == 0) {
    MoveTo(widget, engine::Vector3(0, 0, 0), false);
  } else if (_n < 5) {
    // Keeps the row centred as it grows. With _n = 2 the first two glide to -200 and 0 and the new
    // one lands at 200.
    for (std::size_t i = 0; i < _n; ++i) {
      MoveTo(*rwdTenItemWidgetList[i], engine::Vector3(-100.0f * n + kWidgetGap * static_cast<float>(i), 0, 0), true);
    }
    MoveTo(widget, engine::Vector3(100.0f * n, 0, 0), false);
  } else if (_n == 5) {
    // The sixth reward starts the second row. The first five already have these x targets from the
    // step before, -400 to 400, so they just rise to y 100.
    for (std::size_t i = 0; i < 5; ++i) {
      MoveTo(*rwdTenItemWidgetList[i], engine::Vector3(-400.0f + kWidgetGap * static_cast<float>(i), 100, 0), true);
    }
    MoveTo(widget, engine::Vector3(-400, -100, 0), false);
  } else {
    // The upper row stays put from here on. Widget 7 lands at -400 + 200 * 2 = 0 and widget 9 at
    // 400.
    MoveTo(widget, engine::Vector3(-400.0f + kWidgetGap * static_cast<float>(_n % 5), -100, 0), false);
  }
}

void LotteryRewardUI::showRewardItemWidget(RewardItemWidget& _widget, const RewardItem& _rwdItem) {
  _widget.SetVisible(true);
  _widget.ShowRewardItem(_rwdItem);
  if (GetRank(_rwdItem) > 3) EffectTool::PlayUIEffectOnce(_widget.GetGameObject(), "UI_ItemGreat");
}

// An id without a table row ranks 0, so the reward is still shown, without the highlight.
std::int32_t LotteryRewardUI::GetRank(const RewardItem& _rwdItem) {
  switch (_rwdItem.rwdType) {
    case eRewardItemType::eRTT_Item: {
      const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_rwdItem.id);
      return row != nullptr ? static_cast<std::int32_t>(row->Rank) : 0;
    }
    case eRewardItemType::eRTT_Pet: {
      const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_rwdItem.id));
      return row != nullptr ? static_cast<std::int32_t>(row->Rank) : 0;
    }
    case eRewardItemType::eRTT_Rune: return static_cast<std::int32_t>(_rwdItem.param4);
    default: return 0;
  }
}

// Pops the widget up to full size from half its width and 0.8 of its height. The tween is added on
// first use and kept; switching it off, rewinding it and switching it on again makes one that has
// already run play from the start.
void LotteryRewardUI::playRewardTween(RewardItemWidget& _widget) {
  engine::GameObject* go = _widget.GetGameObject();
  if (go == nullptr) return;
  auto* tween = go->GetComponent<engine::TweenScale>();
  if (tween == nullptr) tween = go->AddComponent<engine::TweenScale>();
  tween->from = engine::Vector3(0.5f, 0.8f, 1.0f);
  tween->to = engine::Vector3::one();
  tween->SetEnabled(false);
  tween->ResetToBeginning();
  tween->SetEnabled(true);
}
