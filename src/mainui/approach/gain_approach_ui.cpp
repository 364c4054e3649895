/*
 * Lists the ways to get one item and keeps that list current while the screen is open. Show picks
 * the item row and opens the screen; OnPreOpen then joins the bag and NPC-fight events and fills
 * everything once with Refresh(true). Later events run the Refresh without parameters, until
 * OnPreClose leaves them. Entries are cloned from a template when first needed and reused for the
 * next item. The second class is a material slot that shows held over needed and opens this screen
 * when tapped while short.
 */
#include "mainui/approach/gain_approach_ui.h"

#include <algorithm>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/approach/gain_approach_widget.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/widget_tools.h"

namespace {

bool IsVask() { return UIFrameworkHooks::Instance().VaskLaunchRunning(); }

using widget_tools::SetText;

}  // namespace

GainApproachUI::GainApproachUI() = default;
GainApproachUI::~GainApproachUI() {
  // Covers a screen destroyed while still open, where OnPreClose has not removed the handlers.
  if (!subscribed || !ApproachPorts::HasInstance()) return;
  // Refresh is overloaded, so the cast selects the version without parameters; it has to be the
  // same one that was added.
  ApproachPorts::Instance().OnItemSyncAction.Remove(this, static_cast<void (GainApproachUI::*)()>(&GainApproachUI::Refresh));
  ApproachPorts::Instance().OnNpcFightInfoAction.Remove(this, static_cast<void (GainApproachUI::*)()>(&GainApproachUI::Refresh));
}

void GainApproachUI::OnInitUICtrl() {
  HOTFIX_VOID(GainApproachUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(root, "TopContainer/RwdItemWidget", false)) {
    rewardItemWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  itemNameLabel = GetChildControl<engine::UILabel>("TopContainer/NewLabel");
  itemCountLabel = GetChildControl<engine::UILabel>("TopContainer/NewLabel (1)");
  descLabel = GetChildControl<engine::UILabel>("TopContainer/DescContainer/DescLabel");
  scrollView = GetChildControl<engine::UIScrollView>("NewScrollView");
  itemGrid = GetChildControl<engine::UIGrid>("NewScrollView/Grid");
  entryTemplate = EngineExtends::FindChildWithPath(root, "NewScrollView/Grid/Widget", false);
  // The template only serves as a source for clones and is never shown itself.
  if (engine::GameObject* t = entryTemplate.Get()) t->SetActive(false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

bool GainApproachUI::IsCanSweep(eAccessType _mainAccess) { return GainApproachWidget::IsSweepWay(_mainAccess); }

void GainApproachUI::Show(std::uint32_t _itemId) {
  if (IsVask()) return;
  // An id without a row gives null here, which the other overload turns away.
  Show(ItemConfigMgr::Instance().GetConfig(_itemId));
}

void GainApproachUI::Show(const ItemConfig* _itemCfg) {
  if (_itemCfg == nullptr || IsVask()) return;
  // Returns before itemCfg changes, so a screen already showing another item keeps it.
  if (_itemCfg->MainAccess.empty()) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowString(MsgCfgTool::GetMsgByMsgId("GainApproachUI_1"));
    return;
  }
  // Held by the table: the row outlives a reload while it is shown.
  itemCfg = ItemConfigMgr::Instance().GetSharedConfig(_itemCfg->ID);
  if (!itemCfg) return;
  // Already open (a way's screen asked for another item): the entries follow the new item.
  if (IsVisible()) {
    Refresh(true);
    return;
  }
  // itemCfg has to be set by now, because opening runs OnPreOpen, whose Refresh reads it.
  SetVisible(true, false);
}

void GainApproachUI::OnPreOpen() {
  HOTFIX_VOID(GainApproachUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Keeps the handlers from being added twice if the screen is opened again without a close in
  // between.
  if (!subscribed) {
    subscribed = true;
    ApproachPorts::Instance().OnItemSyncAction.Add(this, static_cast<void (GainApproachUI::*)()>(&GainApproachUI::Refresh));
    ApproachPorts::Instance().OnNpcFightInfoAction.Add(this, static_cast<void (GainApproachUI::*)()>(&GainApproachUI::Refresh));
  }
  Refresh(true);
}

// A closed screen no longer follows the bag or the fights; the full refresh at the next opening
// catches up.
void GainApproachUI::OnPreClose() {
  HOTFIX_VOID(GainApproachUI, OnPreClose);
  BaseUI::OnPreClose();
  if (!subscribed) return;
  subscribed = false;
  ApproachPorts::Instance().OnItemSyncAction.Remove(this, static_cast<void (GainApproachUI::*)()>(&GainApproachUI::Refresh));
  ApproachPorts::Instance().OnNpcFightInfoAction.Remove(this, static_cast<void (GainApproachUI::*)()>(&GainApproachUI::Refresh));
}

// Callers count _j up from 0 without gaps, so a new entry always lands at index _j. Null means
// that the template or the grid is missing.
GainApproachWidget* GainApproachUI::entry(std::size_t _j) {
  if (_j < approachList.size()) return approachList[_j].get();
  engine::GameObject* t = entryTemplate.Get();
  if (t == nullptr || !itemGrid) return nullptr;
  engine::GameObject* clone = engine::Instantiate(*t, itemGrid->gameObject());
  // Starting at 100 keeps the names three digits long for the first 900 entries, so their order by
  // name equals their order of creation.
  clone->SetName(std::to_string(100 + _j));
  approachList.push_back(std::make_unique<GainApproachWidget>(clone));
  return approachList.back().get();
}

// With _refresh true it also requests fight information and moves the list back to its start.
// Events pass through without either, so the list does not jump while the player is scrolling.
void GainApproachUI::Refresh(bool _refresh) {
  const ItemConfig* row = itemCfg.get();
  if (row == nullptr) return;
  if (rewardItemWidget) rewardItemWidget->ShowItemConfig(*row);
  SetText(itemNameLabel.Get(), row->Name.value_or(""));
  SetText(itemCountLabel.Get(), MsgCfgTool::GetMsgCfgFormat("GainApproachUI_0", ApproachPorts::Instance().ItemNumber(row->ID)));
  SetText(descLabel.Get(), row->Description.value_or(""));
  // The two lists are read in step, so the shorter one sets the limit: three ways with one
  // parameter list give one pair.
  const std::size_t pairs = std::min(row->MainAccess.size(), row->SubAccess.size());
  if (row->MainAccess.size() != row->SubAccess.size()) {
    ELOG_INFO("gain approach: item {} lists {} ways and {} parameter lists; the first {} are shown", row->ID, row->MainAccess.size(),
              row->SubAccess.size(), pairs);
  }
  std::size_t j = 0;
  for (std::size_t k = 0; k < pairs; ++k) {
    const auto way = static_cast<eAccessType>(row->MainAccess[k]);
    const std::vector<std::int32_t>& params = row->SubAccess[k];
    // These ways get an entry per parameter, so {101, 102} makes two and an empty list makes none.
    // The other ways get one entry with the whole list, even an empty one.
    if (way == eAccessType::eAT_GiftBag || IsCanSweep(way)) {
      for (const std::int32_t g : params) {
        GainApproachWidget* w = entry(j);
        if (w == nullptr) return;
        w->Refresh(way, {g});
        // Asked only on a full refresh: the answer fires an event that leads back here, and asking
        // again then would never end.
        if (IsCanSweep(way) && _refresh) w->RequestNpcInfo();
        ++j;
      }
    } else {
      GainApproachWidget* w = entry(j);
      if (w == nullptr) return;
      w->Refresh(way, params);
      ++j;
    }
  }
  // j is now the number of entries in use. The rest are left from a longer item and are hidden,
  // not destroyed, so that they can be reused.
  for (std::size_t i = j; i < approachList.size(); ++i) approachList[i]->SetVisible(false);
  if (_refresh) {
    // Runs after the entries have been shown or hidden, so the layout works from their final
    // state.
    if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
    if (engine::UIScrollView* view = scrollView.Get()) {
      // The view's position and the panel's clip offset are reset together, since scrolling moves
      // both and changing one alone would shift the visible part.
      view->gameObject()->transform()->SetLocalPosition({307.0f, 174.0f, 0.0f});
      if (auto* panel = view->gameObject()->GetComponent<engine::UIPanel>()) panel->clipOffset = {0.0f, 0.0f};
    }
  }
}

GainApporchRewardItemWidget::GainApporchRewardItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without a parent the slot stays empty; the other methods test their parts before using them
  // and then do nothing visible.
  if (_parentGO == nullptr) return;
  rewardItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
  rewardItemWidget->SetBtnClick([this] { OnTapped(); });
  addSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AddSprite");
  maskSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "MaskSprite");
}

GainApporchRewardItemWidget::~GainApporchRewardItemWidget() { UnregisterAutoRefresh(); }

void GainApporchRewardItemWidget::ShowItem(std::uint32_t _itemId, std::uint32_t _needItemNumber) {
  // Stored before the early return, because Refresh repeats the call from these two values.
  itemId = _itemId;
  needItemNumber = _needItemNumber;
  if (!rewardItemWidget) return;
  rewardItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, 1u, 0u));
  const std::uint32_t held = ApproachPorts::Instance().ItemNumber(_itemId);
  // Replaces the number that ShowRewardItem set for the single piece passed to it, so it has to
  // come after that call.
  rewardItemWidget->SetNumberString(std::to_string(held) + "/" + std::to_string(_needItemNumber));
  // 2 held of 3 needed is short, 3 of 3 is not, and a need of 0 never is. Short turns on the mask,
  // and also the add sign unless the Vask launch is running.
  const bool short_ = held < _needItemNumber;
  if (engine::UISprite* mask = maskSprite.Get()) mask->gameObject()->SetActive(short_);
  if (engine::UISprite* add = addSprite.Get()) add->gameObject()->SetActive(short_ && !IsVask());
}

void GainApporchRewardItemWidget::OnTapped() {
  if (IsVask()) return;
  const engine::UISprite* add = addSprite.Get();
  // The visible add sign decides whether a tap counts, so a slot with enough held, or a cleared
  // one, does not open the screen.
  if (add == nullptr || !add->gameObject()->activeSelf()) return;
  if (GainApproachUI* ui = GainApproachUI::Instance()) ui->Show(itemId);
}

void GainApporchRewardItemWidget::Clear() {
  // A later bag change must not bring the cleared item back.
  itemId = 0;
  needItemNumber = 0;
  if (rewardItemWidget) rewardItemWidget->Clear();
  if (engine::UISprite* add = addSprite.Get()) add->gameObject()->SetActive(false);
  if (engine::UISprite* mask = maskSprite.Get()) mask->gameObject()->SetActive(false);
}

void GainApporchRewardItemWidget::RegisterAutoRefresh() {
  // The flag pairs each Add with one Remove, so repeated calls are harmless, including the
  // destructor's after an explicit unregister.
  if (registered) return;
  registered = true;
  ApproachPorts::Instance().OnItemSyncAction.Add(this, &GainApporchRewardItemWidget::Refresh);
}

void GainApporchRewardItemWidget::UnregisterAutoRefresh() {
  if (!registered) return;
  registered = false;
  if (ApproachPorts::HasInstance()) ApproachPorts::Instance().OnItemSyncAction.Remove(this, &GainApporchRewardItemWidget::Refresh);
}

void GainApporchRewardItemWidget::SetNumberString(const std::string& _text) {
  if (rewardItemWidget) rewardItemWidget->SetNumberString(_text);
}

void GainApporchRewardItemWidget::SetVisible(bool _visible) {
  if (rewardItemWidget) rewardItemWidget->SetVisible(_visible);
}

void GainApporchRewardItemWidget::Refresh() {
  // An itemId of 0 marks a cleared slot, which stays cleared when the bag changes.
  if (itemId != 0) {
    ShowItem(itemId, needItemNumber);
  } else {
    Clear();
  }
}
