/*
 * Reveals the rewards of a sweep fight by fight and lets a button press cut the reveal short.
 * ShowUI stores the rewards, locks the screen and starts one reveal routine, which takes pooled
 * blocks by index, fills them, waits for their layout, hides their icons and hands them to the
 * block's own pop routine. The lock decides what a press does: while it is set the press goes to
 * FinishAnimation, which fills the blocks from the stored list, and afterwards it confirms or
 * closes. Code that stops the reveal must also settle the lock, because the routine that would
 * have released it is gone.
 */
#include "battle/ui/sweep_gain_approach_ui.h"

#include <memory>
#include <string>
#include <utility>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_tween.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Seconds per icon pop, both the length of the tween and the gap to the next icon: 0.2 for one
// fight, 0.1 for a list of fights.
constexpr float kSingleInterval = 0.2f;
constexpr float kSeveralInterval = 0.1f;
// A block of n rewards holds the reveal for 0.11 + 0.1 * n + 0.5 s, so six rewards put the next
// block 1.21 s later.
constexpr float kBlockLayoutWait = 0.11f;
constexpr float kBlockTail = 0.5f;
constexpr int kTweenLookFrames = 10;

}  // namespace

// ---- SweepGainApproachItemWidget ----

SweepGainApproachItemWidget::SweepGainApproachItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // With a null object the references stay empty, and the methods below test them before use.
  if (_parentGO == nullptr) return;
  timeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TOPLabel");
  finishObject = EngineExtends::FindChildWithPath(_parentGO, "Widget");
  widgetTable = _parentGO->GetComponent<engine::UITable>();
  iconTemplate = EngineExtends::FindChildWithPath(_parentGO, "Grid/RwdItemWidget");
  if (engine::GameObject* t = iconTemplate.Get()) t->SetActive(false);
  itemGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "Grid");
}

SweepGainApproachItemWidget::~SweepGainApproachItemWidget() {
  stopPop();
  engine::StopRoutine(layoutRoutine);
  // The callback captures this and the grid may outlive the widget, so it must not stay
  // registered.
  if (engine::UIGrid* grid = itemGrid.Get(); grid != nullptr && gridCallback != 0) grid->onReposition.Remove(gridCallback);
}

// Reuses the icons of earlier showings: with five icons and three rewards, slots 0 to 2 are
// refilled and slots 3 and 4 hidden. New icons are cloned only when the rewards outnumber them;
// without a grid or template the surplus rewards are left out.
void SweepGainApproachItemWidget::Refresh(std::int32_t _index, const std::vector<RewardItem>& _rewards, bool _final, bool _relayout) {
  if (timeLabel) {
    timeLabel->SetText(MsgCfgTool::GetMsgByMsgId("PHPChannelDownloadUrl_0") + std::to_string(_index) +
                       MsgCfgTool::GetMsgByMsgId("SweepGainApproachItemWidget_1"));
  }
  for (std::size_t j = 0; j < _rewards.size(); ++j) {
    if (j >= itemList.size()) {
      if (!itemGrid || !iconTemplate) break;
      engine::GameObject* clone = GameTool::AddChild(itemGrid->gameObject(), iconTemplate.Get());
      // The template is inactive, so its clone is switched on explicitly.
      clone->SetActive(true);
      itemList.push_back(std::make_unique<RewardItemWidget>(clone, false));
    }
    itemList[j]->ShowRewardItem(_rewards[j]);
    itemList[j]->SetVisible(true);
  }
  for (std::size_t j = _rewards.size(); j < itemList.size(); ++j) itemList[j]->SetVisible(false);
  if (engine::GameObject* mark = finishObject.Get()) mark->SetActive(_final);
  if (_relayout) Reposition(nullptr);
  SetVisible(true);
}

void SweepGainApproachItemWidget::Reposition(std::function<void()> _action) {
  engine::UIGrid* grid = itemGrid.Get();
  // Without a grid no layout pass will come, so the action runs at once and a waiting caller does
  // not hang.
  if (grid == nullptr) {
    isRespositionFinish = true;
    if (_action) _action();
    return;
  }
  grid->Reposition();
  // Cleared after the immediate layout, so a wait started now ends only with the pass requested
  // below.
  isRespositionFinish = false;
  // One callback at a time: a second call before the pass drops the first call's action. The
  // callback is not removed after it ran, so the action must bear being run again by a later
  // layout.
  if (gridCallback != 0) grid->onReposition.Remove(gridCallback);
  gridCallback = grid->onReposition.Add([this, action = std::move(_action)] {
    if (engine::UITable* table = widgetTable.Get()) table->Reposition();
    isRespositionFinish = true;
    if (action) action();
  });
  // The after-layout callback runs on the grid's next layout pass.
  grid->repositionNow = true;
}

void SweepGainApproachItemWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  // A pop left running would go on switching on icons of the hidden block.
  if (!_visible) stopPop();
}

bool SweepGainApproachItemWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

bool SweepGainApproachItemWidget::IsFinishShown() const {
  const engine::GameObject* mark = finishObject.Get();
  return mark != nullptr && mark->activeSelf();
}

// The icons keep their reward, so popCO only has to switch them on again. A count above the number
// of icons is cut to it.
void SweepGainApproachItemWidget::HideWidgets(std::size_t _count) {
  for (std::size_t j = 0; j < _count && j < itemList.size(); ++j) itemList[j]->SetVisible(false);
}

void SweepGainApproachItemWidget::stopPop() {
  engine::StopRoutine(popRoutine);
  popRoutine = {};
}

void SweepGainApproachItemWidget::Tweening(float _interval, std::size_t _count) {
  stopPop();
  popRoutine = CoDelegator::Coroutine(popCO(_interval, _count));
}

// Shows the first _count icons in turn, each shrinking from 1.3 to normal size over _interval. At
// 0.1 s, three icons appear at 0, 0.1 and 0.2 s. An icon whose tween is not found within the look
// frames is simply left shown, and the next one follows without the interval's wait.
engine::Routine SweepGainApproachItemWidget::popCO(float _interval, std::size_t _count) {
  for (std::size_t j = 0; j < _count; ++j) {
    if (j >= itemList.size()) continue;
    RewardItemWidget& icon = *itemList[j];
    icon.SetVisible(true);
    // The object can be destroyed while the routine waits, so it is held by a reference that is
    // tested again after each frame.
    engine::ObjectRef<engine::GameObject> go(icon.GetGameObject());
    if (!go) continue;
    engine::TweenScale* tween = go->GetComponent<engine::TweenScale>();
    for (int f = 0; tween == nullptr && f < kTweenLookFrames; ++f) {
      co_await engine::NextFrame();
      if (!go) break;
      tween = go->GetComponent<engine::TweenScale>();
    }
    if (tween == nullptr) continue;
    engine::ObjectRef<engine::TweenScale> ref(tween);
    // The tween's own settings are borrowed for the pop and put back once it has played.
    const engine::Vector3 from = tween->from;
    const engine::Vector3 to = tween->to;
    const auto style = tween->style;
    const float duration = tween->duration;
    tween->from = engine::Vector3(1.3f, 1.3f, 1.3f);
    tween->to = engine::Vector3(1.0f, 1.0f, 1.0f);
    tween->style = engine::UITweener::Style::Once;
    tween->duration = _interval;
    tween->ResetToBeginning();
    tween->PlayForward();
    co_await engine::WaitSeconds(_interval);
    if (engine::TweenScale* t = ref.Get()) {
      t->from = from;
      t->to = to;
      t->style = style;
      t->duration = duration;
    }
  }
}

// Reposition resets the finished flag before the wait starts; in the other order the wait could
// end on an earlier layout. The count is taken right away, not after the layout.
std::size_t SweepGainApproachItemWidget::PrepareTweening(std::function<void()> _action) {
  engine::StopRoutine(layoutRoutine);
  Reposition(nullptr);
  layoutRoutine = CoDelegator::Coroutine(waitLayoutCO(std::move(_action)));
  std::size_t shown = 0;
  for (const auto& icon : itemList) {
    if (icon->IsVisible()) ++shown;
  }
  return shown;
}

engine::Routine SweepGainApproachItemWidget::waitLayoutCO(std::function<void()> _action) {
  while (!isRespositionFinish) co_await engine::NextFrame();
  if (_action) _action();
}

// ---- SweepGainApproachUI ----

SweepGainApproachUI::SweepGainApproachUI() = default;

SweepGainApproachUI::~SweepGainApproachUI() { stopReveal(); }

void SweepGainApproachUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  blockTemplate = EngineExtends::FindChildWithPath(root, "DownContainer/RewardScrollView/Table/Widget");
  if (engine::GameObject* t = blockTemplate.Get()) t->SetActive(false);
  scrollView = EngineExtends::FindChildWithPath(root, "DownContainer/RewardScrollView");
  scrollBar = EngineExtends::GetChildControl<engine::UIProgressBar>(root, "DownContainer/ScrollBar");
  itemTable = EngineExtends::GetChildControl<engine::UITable>(root, "DownContainer/RewardScrollView/Table");
  // Made ahead, so a sweep of up to ten fights clones no block during its reveal; longer ones grow
  // the pool on demand.
  for (std::size_t i = 0; i < kBlocksAtSetUp; ++i) block(i);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "GetButton", [this] { onGet(); });
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { onClose(); });
  }
}

void SweepGainApproachUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  Clear();
}

void SweepGainApproachUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Stopped before Clear, since a running reveal would show blocks again. The lock is then
  // released by hand, because the stopped routine can no longer do it.
  stopReveal();
  lockScreen = false;
  Clear();
  onConfirmAction = nullptr;
}

// Grows the pool up to index _i and returns that block, or null when the table or the template is
// gone. Blocks are held by pointer and are not removed while the screen lives, so a returned
// pointer stays valid as the pool grows.
SweepGainApproachItemWidget* SweepGainApproachUI::block(std::size_t _i) {
  while (itemList.size() <= _i) {
    engine::GameObject* table = itemTable ? itemTable->gameObject() : nullptr;
    if (table == nullptr || !blockTemplate) return nullptr;
    engine::GameObject* clone = GameTool::AddChild(table, blockTemplate.Get());
    clone->SetActive(false);
    itemList.push_back(std::make_unique<SweepGainApproachItemWidget>(clone));
  }
  return itemList[_i].get();
}

void SweepGainApproachUI::relayoutTable() {
  if (engine::UITable* table = itemTable.Get()) table->Reposition();
}

float SweepGainApproachUI::GetScrollBarValue() const {
  const engine::UIProgressBar* bar = scrollBar.Get();
  return bar != nullptr ? bar->value() : 0.0f;
}

void SweepGainApproachUI::setScrollBar(float _value) {
  if (engine::UIProgressBar* bar = scrollBar.Get()) bar->SetValue(_value);
}

// Hiding a block also stops its pop, but the reveal routine is not touched here.
void SweepGainApproachUI::Clear() {
  setScrollBar(0.0f);
  for (const auto& b : itemList) b->SetVisible(false);
}

void SweepGainApproachUI::stopReveal() {
  engine::StopRoutine(revealRoutine);
  revealRoutine = {};
}

void SweepGainApproachUI::startReveal() {
  lockScreen = true;
  if (engine::GameObject* view = scrollView.Get()) {
    // Undoes earlier scrolling. Position and clip offset are set together, because scrolling moves
    // the panel and shifts its clip window the other way.
    view->transform()->SetLocalPosition(engine::Vector3(1.0f, 251.614f, 0.0f));
    if (auto* panel = view->GetComponent<engine::UIPanel>()) panel->clipOffset = engine::Vector2(0.0f, -26.614f);
  }
}

void SweepGainApproachUI::ShowUI(std::vector<RewardItem> _rewards, std::function<void()> _onConfirm) {
  HOTFIX_VOID(SweepGainApproachUI, ShowUI_0, _rewards, _onConfirm);
  SetVisible(true, false);
  onConfirmAction = std::move(_onConfirm);
  stopReveal();
  // An open screen keeps no block of the previous showing.
  Clear();
  // Kept as a one-fight list, so a skip shows this fight rather than an older sweep's.
  rewardItemsList = std::vector<std::vector<RewardItem>>{_rewards};
  startReveal();
  // The rewards are moved only now, after the stored list has taken its copy.
  revealRoutine = CoDelegator::Coroutine(singleCO(std::move(_rewards)));
}

void SweepGainApproachUI::ShowUI(std::vector<std::vector<RewardItem>> _rewardsList, std::function<void()> _onConfirm) {
  HOTFIX_VOID(SweepGainApproachUI, ShowUI_1, _rewardsList, _onConfirm);
  SetVisible(true, false);
  onConfirmAction = std::move(_onConfirm);
  stopReveal();
  Clear();
  rewardItemsList = std::move(_rewardsList);
  startReveal();
  revealRoutine = CoDelegator::Coroutine(severalCO());
}

engine::Routine SweepGainApproachUI::singleCO(std::vector<RewardItem> _rewards) {
  SweepGainApproachItemWidget* b = block(0);
  if (b == nullptr) {
    lockScreen = false;
    co_return;
  }
  b->Refresh(1, _rewards, true, true);
  // Shared: the grid keeps the callback after this routine is gone.
  auto laidOut = std::make_shared<bool>(false);
  // Takes the place of the callback without action that Refresh has just registered.
  b->Reposition([laidOut] { *laidOut = true; });
  while (!*laidOut) co_await engine::EndOfFrame();
  b->HideWidgets(_rewards.size());
  b->Tweening(kSingleInterval, _rewards.size());
  // Released when the pop starts, not when it ends, so a press during the pop already confirms or
  // closes.
  lockScreen = false;
}

engine::Routine SweepGainApproachUI::severalCO() {
  // A copy: a skip may start a new showing that replaces the stored list.
  const std::vector<std::vector<RewardItem>> fights = rewardItemsList.value_or(std::vector<std::vector<RewardItem>>{});
  for (std::size_t i = 0; i < fights.size(); ++i) {
    SweepGainApproachItemWidget* b = block(i);
    if (b == nullptr) break;
    b->Refresh(static_cast<std::int32_t>(i + 1), fights[i], i + 1 == fights.size(), true);
    b->Reposition(nullptr);
    relayoutTable();
    co_await engine::WaitSeconds(kBlockLayoutWait);
    // The first block is shown from the top; later ones join at the bottom, so the view jumps to
    // the end.
    setScrollBar(i == 0 ? 0.0f : 1.0f);
    b->HideWidgets(fights[i].size());
    b->Tweening(kSeveralInterval, fights[i].size());
    co_await engine::WaitSeconds(kSeveralInterval * static_cast<float>(fights[i].size()) + kBlockTail);
  }
  // Also reached with an empty list or when no block can be made, so the lock does not stay on.
  lockScreen = false;
}

// Fills the blocks of all stored fights in one go; Refresh also brings back icons that were hidden
// for a pop. The lock stays on until finishCO has run.
void SweepGainApproachUI::FinishAnimation() {
  stopReveal();
  if (rewardItemsList) {
    const auto& fights = *rewardItemsList;
    for (std::size_t i = 0; i < fights.size(); ++i) {
      SweepGainApproachItemWidget* b = block(i);
      if (b == nullptr) break;
      b->Refresh(static_cast<std::int32_t>(i + 1), fights[i], i + 1 == fights.size(), true);
      b->Reposition(nullptr);
    }
  }
  relayoutTable();
  // Kept in the reveal handle, so a close or a new showing stops this routine too.
  revealRoutine = CoDelegator::Coroutine(finishCO());
}

engine::Routine SweepGainApproachUI::finishCO() {
  // Gives the layouts requested by the skip a frame to run before the bar goes to the end.
  co_await engine::NextFrame();
  setScrollBar(1.0f);
  lockScreen = false;
}

void SweepGainApproachUI::onGet() {
  if (lockScreen) {
    FinishAnimation();
    return;
  }
  // Copied and called last: the action may call ShowUI, which replaces onConfirmAction during the
  // call and fills blocks that a later Clear would hide.
  std::function<void()> action = onConfirmAction;
  Clear();
  if (action) action();
}

void SweepGainApproachUI::onClose() {
  if (lockScreen) {
    FinishAnimation();
    return;
  }
  SetVisible(false, false);
}

namespace {

std::vector<RewardItem> SampleFight() {
  return std::vector<RewardItem>(5, RewardItem(eRewardItemType::eRTT_Gold, 0u, 100u, 0u));
}

}  // namespace

void SweepGainApproachUI::DoTest1() {
  // Confirming runs the same sample again.
  ShowUI(SampleFight(), [this] { DoTest1(); });
}

void SweepGainApproachUI::DoTest10() {
  ShowUI(std::vector<std::vector<RewardItem>>(10, SampleFight()), [this] { DoTest10(); });
}
