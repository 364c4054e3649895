/*
 * Binds reward configuration rows to box widgets that the constructors look up by child name.
 * Refresh fetches the rows of its box kind, pairs them with items by index and takes progress and
 * claim state from DailyMgr. RefreshItem then sets an item's look and replaces its click and press
 * handlers, which lead to two shared functions for claims, hints and the reward tip. Click
 * handlers ask DailyMgr again when they run, so a state change since the last refresh is
 * respected.
 */
#include "activity/daily/activeness_reward_containers.h"

#include <string>

#include "activity/daily/daily_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animation.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

constexpr float kDailyItemWidth = 70.0f;

void BoxHint(const char* key) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(key));
}

// The rows of one box kind the items can show; the others logged once per refresh.
std::vector<const DailyQuestRwdConfig*> ShownRows(eActiveRewardBoxType type, std::size_t items, const char* who) {
  std::vector<const DailyQuestRwdConfig*> rows = DailyQuestRwdConfigMgr::GetConfigByType(type);
  if (rows.size() > items) {
    ELOG_WARN("{} Refresh: {} box rows, {} shown", who, rows.size(), items);
    // The first rows are kept, in configuration order: five rows for three items leave rows 0 to
    // 2. This also keeps the daily Refresh within the three entries of kBreakpoints.
    rows.resize(items);
  }
  return rows;
}

}  // namespace

// The opened state wins over claimable, so a box already opened gives a hint and sends no request.
void ActivenessBoxClicked(const DailyQuestRwdConfig& cfg, bool opened, bool claimable) {
  if (opened) {
    BoxHint("DailyActivenessRewardContainer_0");
  } else if (claimable) {
    // Daily and weekly boxes use this same request, told apart by the row ID alone. Nothing is
    // redrawn here; the box changes its look at a later Refresh.
    DailyMgr::Instance().GetDailyRewardReq(cfg.ID);
  } else {
    BoxHint("DailyActivenessRewardContainer_1");
  }
}

// Called for both edges of a press: down fills and places the tip, up hides it. There is one tip
// instance for all boxes, so a new press replaces what it showed.
void ActivenessBoxPressed(const DailyQuestRwdConfig& cfg, engine::GameObject* at, float itemWidth, bool pressed) {
  RewardPressUI* tip = RewardPressUI::Instance();
  if (tip == nullptr || at == nullptr) return;
  if (!pressed) {
    if (tip->IsVisible()) tip->SetVisible(false, false);
    return;
  }
  tip->ShowRewardItem(cfg.rwdCfgMgr.GetRewardItemList());
  tip->SetPoition(UITool::GetUIRootPos(at->transform()->position()), itemWidth);
}

// Daily boxes.

DailyActivenessRewardContainer::DailyActivenessRewardContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // With a null parent, items stays empty and progressBar null; Refresh then touches no box and
  // GetBarValue returns 0.
  if (_parentGO == nullptr) return;
  refreshTime = Control<engine::UILabel>(_parentGO, "ActiveSprite/NewLabel");
  currentActiveness = Control<engine::UILabel>(_parentGO, "ActiveLabel");
  progressBar = std::make_unique<UISplitProgressBar>(Control<engine::UIProgressBar>(_parentGO, "TargetProgressBar"));
  for (std::size_t i = 0; i < kBoxes; ++i) {
    Item item;
    // Child names count from 1, so items[0] is bound to Button1 and items[2] to Button3.
    engine::GameObject* go = Child(_parentGO, "Button" + std::to_string(i + 1));
    item.go = go;
    if (go != nullptr) {
      item.button = go->GetComponent<engine::UIButton>();
      item.label = Control<engine::UILabel>(go, "NewLabel");
      item.sprite = Control<engine::UISprite>(go, "OFFSprite");
      if (engine::GameObject* off = Child(go, "OFFSprite")) item.animation = off->GetComponent<engine::Animation>();
      item.ONSprite = Control<engine::UISprite>(go, "ONSprite");
    }
    // An item is added even when its button is missing, so that later items keep the index that
    // matches their row and breakpoint.
    items.push_back(std::move(item));
  }
}

// Defined here because the header only forward-declares UISplitProgressBar, and unique_ptr needs
// the complete type to delete it.
DailyActivenessRewardContainer::~DailyActivenessRewardContainer() = default;

void DailyActivenessRewardContainer::Refresh() {
  HOTFIX_VOID(DailyActivenessRewardContainer, Refresh);
  const std::vector<const DailyQuestRwdConfig*> rows = ShownRows(eActiveRewardBoxType::Daily, kBoxes, "DailyActivenessRewardContainer");
  std::vector<std::pair<std::uint32_t, float>> breakpoints;
  // Pairing is by index, so the order of the configuration rows decides which requirement sits at
  // which split. If the rows need 20, 50 and 100, the pairs are (20, 0.44), (50, 0.74) and (100,
  // 1.0).
  for (std::size_t i = 0; i < rows.size(); ++i) breakpoints.emplace_back(rows[i]->NeedActiveness, kBreakpoints[i]);
  const std::uint32_t today = DailyMgr::Instance().GetDayActiveness();
  if (progressBar) {
    progressBar->SetPeriodRatio(breakpoints);
    progressBar->SetValue(today);
  }
  // The second bound matters after construction with a null parent, when there may be rows but no
  // items.
  for (std::size_t i = 0; i < rows.size() && i < items.size(); ++i) RefreshItem(items[i], *rows[i]);
  widget_tools::SetText(currentActiveness, std::to_string(today));
}

void DailyActivenessRewardContainer::RefreshItem(Item& item, const DailyQuestRwdConfig& cfg) {
  const DailyMgr& mgr = DailyMgr::Instance();
  const bool opened = mgr.IsGetDailyReward(cfg.ID);
  const bool claimable = mgr.IsCanGetDailyBox(cfg.ID);
  // The ON and OFF sprites are set to opposite states, so an item that has both shows exactly one.
  if (engine::UISprite* on = item.ONSprite.Get()) SetActive(on->gameObject(), opened);
  if (engine::UISprite* off = item.sprite.Get()) SetActive(off->gameObject(), !opened);
  // The glow is handled inside this branch too, so an item without an animation gets no light
  // effect.
  if (engine::Animation* animation = item.animation.Get()) {
    if (claimable) {
      animation->SetEnabled(true);
      animation->Play();
      // The effect is made the first time the box is claimable and kept in the item; later
      // refreshes only switch it on or off instead of stacking new copies.
      if (item.lightEffect.Get() == nullptr && item.button.Get() != nullptr) {
        if (engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect("UI_BoxTips", "UI_BoxTips")) {
          effect->transform()->SetParent(item.button->gameObject()->transform(), false);
          item.lightEffect = effect;
        }
      }
      if (engine::GameObject* effect = item.lightEffect.Get()) SetActive(effect, true);
    } else {
      animation->Stop();
      animation->SetEnabled(false);
      if (engine::GameObject* effect = item.lightEffect.Get()) SetActive(effect, false);
    }
  }
  widget_tools::SetText(item.label, std::to_string(cfg.NeedActiveness));
  // The handlers hold this pointer after the call returns, so the configuration rows must stay in
  // place for as long as the handlers can run.
  const DailyQuestRwdConfig* row = &cfg;
  if (engine::UIButton* button = item.button.Get()) {
    // Refresh can run many times on the same button. Without clearing first, handlers would pile
    // up and one click would send several claims. Clearing also drops handlers that other code
    // added to this event.
    button->onClick.Clear();
    button->onClick.Add([row] {
      const DailyMgr& m = DailyMgr::Instance();
      ActivenessBoxClicked(*row, m.IsGetDailyReward(row->ID), m.IsCanGetDailyBox(row->ID));
    });
    engine::GameObject* at = button->gameObject();
    engine::UIEventListener* listener = engine::UIEventListener::Get(at);
    listener->onPress.Clear();
    // Daily boxes pass a fixed width to the tip, whereas weekly ones measure their sprite.
    listener->onPress.Add([row, at](engine::GameObject*, bool pressed) { ActivenessBoxPressed(*row, at, kDailyItemWidth, pressed); });
  }
}

// Asks the manager about the configuration rows rather than reading the items, so the answer
// depends neither on an earlier Refresh nor on the limit of three boxes.
bool DailyActivenessRewardContainer::IsHaveRedpoint() const {
  HOTFIX_RET(DailyActivenessRewardContainer, IsHaveRedpoint);
  for (const DailyQuestRwdConfig* row : DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Daily)) {
    if (DailyMgr::Instance().IsCanGetDailyBox(row->ID)) return true;
  }
  return false;
}

float DailyActivenessRewardContainer::GetBarValue() const {
  // Today's activeness is read afresh, but the split points are those the last Refresh handed to
  // the bar.
  return progressBar ? progressBar->RatioOf(DailyMgr::Instance().GetDayActiveness()) : 0.0f;
}

// Weekly boxes.

WeeklyActivenessRewardContainer::WeeklyActivenessRewardContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // A null parent leaves items empty, which the loop bound in Refresh allows for.
  if (_parentGO == nullptr) return;
  for (std::size_t i = 0; i < kBoxes; ++i) {
    Item item;
    engine::GameObject* go = Child(_parentGO, "Button" + std::to_string(i + 1));
    item.go = go;
    if (go != nullptr) {
      item.button = go->GetComponent<engine::UIButton>();
      item.getObj = Child(go, "GetSprite");
      item.light = Child(go, "ShineSprite");
      item.point = Control<engine::UILabel>(go, "NewLabel");
      // The glow sits at the item's own origin, under the shine.
      if (engine::GameObject* shine = item.light.Get()) {
        // Unlike the daily glow, this effect is made once at construction. As a child of the shine
        // it appears and disappears with it, so RefreshItem has no need to keep a reference.
        if (engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect("UI_DailyWeeklyBoxTips", "UI_DailyWeeklyBoxTips")) {
          effect->transform()->SetParent(shine->transform(), false);
          const engine::Vector3 at = shine->transform()->localPosition();
          // Negating the shine's offset cancels it: a shine at (10, -4, 0) gives the effect (-10,
          // 4, 0), which adds up to the item's origin as long as the shine is neither scaled nor
          // rotated.
          effect->transform()->SetLocalPosition(engine::Vector3{-at.x, -at.y, -at.z});
        }
      }
    }
    items.push_back(std::move(item));
  }
  activenessWeek = Control<engine::UILabel>(_parentGO, "DownLabel");
}

void WeeklyActivenessRewardContainer::Refresh() {
  HOTFIX_VOID(WeeklyActivenessRewardContainer, Refresh);
  const std::vector<const DailyQuestRwdConfig*> rows = ShownRows(eActiveRewardBoxType::Weekly, kBoxes, "WeeklyActivenessRewardContainer");
  for (std::size_t i = 0; i < rows.size() && i < items.size(); ++i) RefreshItem(items[i], *rows[i]);
  widget_tools::SetText(activenessWeek, MsgCfgTool::GetMsgByMsgId("WeeklyActivenessRewardContainer_2") +
                                            std::to_string(DailyMgr::Instance().GetWeekActiveness()));
}

void WeeklyActivenessRewardContainer::RefreshItem(Item& item, const DailyQuestRwdConfig& cfg) {
  const DailyMgr& mgr = DailyMgr::Instance();
  // The opened mark and the shine are set independently; a box not yet earned shows neither.
  SetActive(item.getObj.Get(), mgr.IsGetWeeklyReward(cfg.ID));
  SetActive(item.light.Get(), mgr.IsCanGetWeeklyBox(cfg.ID));
  widget_tools::SetText(item.point, std::to_string(cfg.NeedActiveness));
  const DailyQuestRwdConfig* row = &cfg;
  if (engine::UIButton* button = item.button.Get()) {
    // As with the daily boxes, old handlers go first so that repeated refreshes leave a single
    // claim per click.
    button->onClick.Clear();
    button->onClick.Add([row] {
      const DailyMgr& m = DailyMgr::Instance();
      ActivenessBoxClicked(*row, m.IsGetWeeklyReward(row->ID), m.IsCanGetWeeklyBox(row->ID));
    });
    engine::GameObject* at = button->gameObject();
    const engine::UISprite* sprite = at->GetComponent<engine::UISprite>();
    // The width is captured by the press handler, so a resized sprite counts only from the next
    // Refresh. A button without a sprite on its own object passes 0.
    const float width = sprite != nullptr ? static_cast<float>(sprite->width()) : 0.0f;
    engine::UIEventListener* listener = engine::UIEventListener::Get(at);
    listener->onPress.Clear();
    listener->onPress.Add([row, at, width](engine::GameObject*, bool pressed) { ActivenessBoxPressed(*row, at, width, pressed); });
  }
}

// Stops at the first claimable weekly row and, like the daily check, works without the box items.
bool WeeklyActivenessRewardContainer::IsHaveRedpoint() const {
  HOTFIX_RET(WeeklyActivenessRewardContainer, IsHaveRedpoint);
  for (const DailyQuestRwdConfig* row : DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Weekly)) {
    if (DailyMgr::Instance().IsCanGetWeeklyBox(row->ID)) return true;
  }
  return false;
}
