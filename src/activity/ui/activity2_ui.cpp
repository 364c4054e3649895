/*
 * Builds the festival window's tabs and pages from the server's activity data and keeps their
 * selection and red points in step. A refresh fills the pages first and the tabs second, because
 * the tab refresh ends by selecting a tab, which calls back into the window to show the matching
 * page. Tabs and pages are matched by activity type and list position, the position being the
 * reward group. Manager events, subscribed in Init and dropped in Release or the destructor, redo
 * the refresh or just the red points on the tabs and the main festival icon.
 */
#include "activity/ui/activity2_ui.h"

#include <string>

#include <fmt/format.h>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_type_priority.h"
#include "activity/manager/festival_pay_mgr.h"
#include "activity/ui/activity_festival_ui_module.h"
#include "activity/ui/activity_one_pay_ui_module.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/model/il_object_model.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "proto/activity.pb.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
// The enumeration name the no-reward hints end with, after a space (the table trims its texts).
std::string FestivalTypeName(eActivityType _type) {
  if (_type == eActivityType::eATYT_FestivalPay) return " eATYT_FestivalPay";
  return fmt::format(" {}", static_cast<int>(_type));
}

// The open activity of the type, or null.
const pb::MsgActivityInfo* OpenFestivalActivity(eActivityType _type) {
  // The message stays the manager's: callers read it within one loop pass and keep no pointer to
  // it.
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(_type));
  return info != nullptr && info->isopen() ? info : nullptr;
}

// The largest reward group of the activity, -1 without reward entries.
std::int32_t HighestFestivalGroup(const pb::MsgActivityInfo& _info) {
  // 64 bits hold both the -1 start value and a 32-bit unsigned group without wrapping. Groups 0, 2
  // and 1 give 2; an activity with only group 0 gives 0, which the callers treat like having no
  // rewards.
  std::int64_t highest = -1;
  for (const pb::MsgActivityRewardItem& item : _info.msgatyrwditem()) {
    if (static_cast<std::int64_t>(item.atyrwdtype()) > highest) highest = item.atyrwdtype();
  }
  // Groups are reward types the server numbers from 0; a huge one would make that many pages.
  constexpr std::int64_t kMaxFestivalGroup = 64;
  if (highest > kMaxFestivalGroup) {
    ELOG_WARN("festival: group {} of activity {} is past the {} pages the window makes", highest, _info.atytype(), kMaxFestivalGroup);
    highest = kMaxFestivalGroup;
  }
  return static_cast<std::int32_t>(highest);
}

void FestivalHint(const std::string& _text) { UIDialogHooks::Instance().ShowHint(_text); }

// Does nothing while there is no MainIconUI, when that screen is of another class, or when it has
// no festival icon, so callers may use it at any time.
void SetFestivalIconRedPoint(bool _red) {
  UIMgr& mgr = UIMgr::Instance();
  if (!mgr.IsContainUI("MainIconUI")) return;
  auto* icons = dynamic_cast<MainIconUI*>(mgr.GetUI("MainIconUI"));
  if (icons == nullptr) return;
  if (MainTopIconItem* item = icons->GetTopIconItem(eMainTopIconItemType::eMTIIT_Festival)) item->SetRedPoint(_red);
}

// The getters return references, so a type without an entry needs a list that outlives the call.
// These two stay empty for the whole run.
const Activity2TabContainer::TabList kNoFestivalTabs;
const Activity2BodyContainer::ModuleList kNoFestivalModules;
}  // namespace

// A null object leaves the tab without widgets or a click handler.
Activity2TabWidet::Activity2TabWidet(engine::GameObject* _parentGO, eActivityType _tabType, std::int32_t _index,
                                     std::function<void(eActivityType, std::int32_t)> _onTabAction)
    : parentGO(_parentGO), tabType(_tabType), index(_index), onTabAction(std::move(_onTabAction)) {
  if (_parentGO == nullptr) return;
  selectedWidget = widget_tools::Child(_parentGO, "SelectedContainer");
  unSelectedWidget = widget_tools::Child(_parentGO, "UnSelectedContainer");
  redSprite = widget_tools::Child(_parentGO, "RedSprite");
  limitedSprite = widget_tools::Child(_parentGO, "LimitedSprite");
  selectLabel = widget_tools::Control<engine::UILabel>(_parentGO, "SelectedContainer/TabLabel");
  unselectLabel = widget_tools::Control<engine::UILabel>(_parentGO, "UnSelectedContainer/TabLabel");
  // The handler keeps a pointer to this tab. The container holds its tabs by unique_ptr, so a
  // tab's address stays the same when the list grows; storing tabs by value would leave the
  // handler dangling.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onTabAction) onTabAction(tabType, index);
  });
  _parentGO->SetActive(true);
  // Widened before multiplying so that a large type value can't overflow an int. A type of value
  // 12 with index 3 gives the name 120003.
  _parentGO->SetName(std::to_string(static_cast<std::int64_t>(_tabType) * 10000 + _index));
}

// Both labels get the text, since SetSelected switches between the two containers that hold them.
void Activity2TabWidet::SetTabName(const std::string& _name) {
  widget_tools::SetText(selectLabel, _name);
  widget_tools::SetText(unselectLabel, _name);
}

void Activity2TabWidet::SetSelected(bool _selected) {
  widget_tools::SetActive(selectedWidget, _selected);
  widget_tools::SetActive(unSelectedWidget, !_selected);
}

// Reads the state back from the scene instead of a flag, so a tab without a SelectedContainer
// reports false even after SetSelected(true).
bool Activity2TabWidet::IsSelected() const {
  const engine::GameObject* go = selectedWidget.Get();
  return go != nullptr && go->activeSelf();
}

void Activity2TabWidet::SetVisable(bool _visible) { widget_tools::SetActive(parentGO, _visible); }
void Activity2TabWidet::SetRedSprite(bool _visible) { widget_tools::SetActive(redSprite, _visible); }
bool Activity2TabWidet::IsRedSprite() const {
  const engine::GameObject* go = redSprite.Get();
  return go != nullptr && go->activeSelf();
}
void Activity2TabWidet::SetLimitedTimeSprite(bool _visible) { widget_tools::SetActive(limitedSprite, _visible); }

Activity2TabContainer::Activity2TabContainer(engine::GameObject* _parentGO, std::function<void(eActivityType, std::int32_t)> _showModule)
    : parentGO(_parentGO), showModule(std::move(_showModule)) {
  if (_parentGO == nullptr) return;
  exchangeTabTemplate = widget_tools::Child(_parentGO, "TabScrollView/TabButton");
  // The template itself stays hidden; the tab constructor activates each copy.
  widget_tools::SetActive(exchangeTabTemplate, false);
  tabGrid = widget_tools::Control<engine::UIGrid>(_parentGO, "TabScrollView/Grid");
}

// Adds missing tabs, renames the present ones and then selects the given tab. Tabs are only ever
// appended, so position k in a list is reward group k.
void Activity2TabContainer::Refresh(eActivityType _type, std::int32_t _index) {
  for (const eActivityType type : Activity2ShowList::List) {
    const pb::MsgActivityInfo* info = OpenFestivalActivity(type);
    if (info == nullptr) continue;
    const std::int32_t highest = HighestFestivalGroup(*info);
    // The highest group has to be at least 1, so an activity with no rewards (-1) or with group 0
    // alone (0) gets a hint and no new tabs. The page container applies the same test, which keeps
    // both lists in line.
    if (highest < 1) {
      FestivalHint(MsgCfgTool::GetMsgCfgFormat("Activity2TabContainer_0") + FestivalTypeName(type));
      continue;
    }
    TabList& tabs = chatTabDict[type];
    for (std::int32_t k = 0; k <= highest; ++k) {
      // True just when group k has no tab yet. With two tabs and a highest group of 2, groups 0
      // and 1 are renamed and group 2 is copied from the template.
      if (static_cast<std::size_t>(k) == tabs.size()) {
        engine::UIGrid* grid = tabGrid.Get();
        engine::GameObject* copy = grid != nullptr && exchangeTabTemplate.Get() != nullptr
                                       ? GameTool::AddChild(grid->gameObject(), exchangeTabTemplate.Get())
                                       : nullptr;
        // Going on without a copy would index past the end of the list below. The list stays
        // short, and the next refresh tries again from the same group.
        if (copy == nullptr) break;
        tabs.push_back(std::make_unique<Activity2TabWidet>(copy, type, k, [this](eActivityType t, std::int32_t i) { ShowTabInfo(t, i); }));
      }
      // A group the server gave no text gets an empty name.
      const auto& texts = info->msgrwdtypedesc();
      // Set on every refresh, not just on creation, so changed server texts reach existing tabs.
      tabs[static_cast<std::size_t>(k)]->SetTabName(k < texts.size() ? texts.Get(k).atyrwdtypedesc() : std::string());
    }
  }
  // Laid out once, after the copies of every type are in the grid.
  RepositionNow();
  ShowTabInfo(_type, _index);
}

// Tab clicks and refreshes both end here. It records the selection, updates the tabs and then has
// the window show the page.
void Activity2TabContainer::ShowTabInfo(eActivityType _type, std::int32_t _index) {
  eTabType = _type;
  tabIndex = _index;
  for (auto& [type, tabs] : chatTabDict) {
    // Type and index must both match, so tab 1 of one activity isn't lit when tab 1 of another is
    // chosen.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetSelected(type == _type && static_cast<std::int64_t>(i) == _index);
  }
  if (showModule) showModule(_type, _index);
}

const Activity2TabContainer::TabList& Activity2TabContainer::GetActivityTabWidets(eActivityType _type) const {
  auto it = chatTabDict.find(_type);
  return it == chatTabDict.end() ? kNoFestivalTabs : it->second;
}

// The pointer belongs to the container and is valid as long as the container lives.
Activity2TabWidet* Activity2TabContainer::GetActivityTabWidet(eActivityType _type, std::int32_t _index) const {
  const TabList& tabs = GetActivityTabWidets(_type);
  if (_index < 0 || static_cast<std::size_t>(_index) >= tabs.size()) return nullptr;
  return tabs[static_cast<std::size_t>(_index)].get();
}

void Activity2TabContainer::RepositionNow() {
  if (engine::UIGrid* grid = tabGrid.Get()) grid->Reposition();
}

Activity2BodyContainer::Activity2BodyContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  festivalTemplateGO = widget_tools::Child(_parentGO, "FestivalContainer");
  widget_tools::SetActive(festivalTemplateGO, false);
  exchangeTemplate = widget_tools::Child(_parentGO, "OnePayContainer");
  widget_tools::SetActive(exchangeTemplate, false);
}

// Makes and refreshes the pages of every open activity in the show list, whichever one is
// selected; the arguments are unused. Which page is visible is settled later by
// ShowActivityModule.
void Activity2BodyContainer::Refresh(eActivityType, std::int32_t) {
  engine::GameObject* body = parentGO.Get();
  if (body == nullptr) return;
  for (const eActivityType type : Activity2ShowList::List) {
    const pb::MsgActivityInfo* info = OpenFestivalActivity(type);
    if (info == nullptr) continue;
    const std::int32_t highest = HighestFestivalGroup(*info);
    if (highest < 1) {
      FestivalHint(MsgCfgTool::GetMsgCfgFormat("Activity2BodyContainer_0") + FestivalTypeName(type));
      continue;
    }
    ModuleList& modules = activityUIModuleDict[type];
    for (std::int32_t k = 0; k <= highest; ++k) {
      if (static_cast<std::size_t>(k) == modules.size()) {
        // Group 0 uses the exchange template and later groups the festival one, matching the
        // module class chosen below.
        engine::GameObject* page = k == 0 ? exchangeTemplate.Get() : festivalTemplateGO.Get();
        engine::GameObject* copy = page != nullptr ? GameTool::AddChild(body, page) : nullptr;
        // As with the tabs, stopping here keeps the list free of gaps, so the index at the end of
        // the loop stays valid.
        if (copy == nullptr) break;
        // Scale and position are reset so that each copy sits at the body's origin at normal size.
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        if (k == 0) {
          modules.push_back(std::make_unique<ActivityOnePayUIModule>(copy, type));
        } else {
          modules.push_back(std::make_unique<ActivityFestivalUIModule>(copy, type, k));
        }
      }
      // New and existing pages alike are refreshed, so a new page has its content before it is
      // first shown.
      modules[static_cast<std::size_t>(k)]->Refresh();
    }
  }
}

// Hides the pages of all types before showing one, so switching activity leaves nothing of the old
// one on screen. A type without pages leaves everything hidden.
void Activity2BodyContainer::ShowActivityModule(eActivityType _type, std::int32_t _index) {
  for (auto& [type, modules] : activityUIModuleDict) {
    for (auto& module : modules) module->SetVisible(false);
  }
  auto found = activityUIModuleDict.find(_type);
  if (found == activityUIModuleDict.end() || found->second.empty()) return;
  ModuleList& modules = found->second;
  // An index outside the list falls back to the first page: with three pages, both -1 and 5 show
  // page 0.
  const std::size_t shown = _index < 0 || static_cast<std::size_t>(_index) >= modules.size() ? 0 : static_cast<std::size_t>(_index);
  for (std::size_t i = 0; i < modules.size(); ++i) {
    if (i != shown) modules[i]->SetVisible(false);
  }
  modules[shown]->SetVisible(true);
}

const Activity2BodyContainer::ModuleList& Activity2BodyContainer::GetActivityModule(eActivityType _type) const {
  auto it = activityUIModuleDict.find(_type);
  return it == activityUIModuleDict.end() ? kNoFestivalModules : it->second;
}

// One entry per page in list order, so entry i belongs to the tab at position i of the same type.
std::vector<bool> Activity2BodyContainer::IsHaveRedPoint(eActivityType _type) const {
  std::vector<bool> red;
  for (const auto& module : GetActivityModule(_type)) red.push_back(module->IsHaveRedPoint());
  return red;
}

bool Activity2BodyContainer::IsHaveRedPoint() const {
  for (const auto& [type, modules] : activityUIModuleDict) {
    for (const auto& module : modules) {
      if (module->IsHaveRedPoint()) return true;
    }
  }
  return false;
}

Activity2UI::Activity2UI() = default;
// Covers a window destroyed without Release; after a Release the subscribed flag makes this a
// no-op.
Activity2UI::~Activity2UI() { unsubscribe(); }

// The containers accept a missing child: their constructors return early and later refreshes then
// make no tabs or pages. The tab callback captures this window, which owns the container and so
// outlives it.
void Activity2UI::OnInitUICtrl() {
  HOTFIX_VOID(Activity2UI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(widget_tools::Child(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Festival);
  tabContainer = std::make_unique<Activity2TabContainer>(widget_tools::Child(root, "TabContainer"),
                                                         [this](eActivityType type, std::int32_t index) { ShowActivityModule(type, index); });
  bodyContainer = std::make_unique<Activity2BodyContainer>(widget_tools::Child(root, "ActivityContainer"));
}

void Activity2UI::Init() {
  HOTFIX_VOID(Activity2UI, Init);
  BaseUI::Init();
  // A repeated Init must not add the handlers twice, or each event would run them twice.
  if (subscribed) return;
  subscribed = true;
  FestivalPayMgr& festival = FestivalPayMgr::Instance();
  festival.OnGetRwdResAction.Add(this, &Activity2UI::OnGetFestivalRwdAction);
  festival.OnInfoUpdateAction.Add(this, &Activity2UI::OnFestivalInfoUpdateAction);
  ActivityInfoMgr::Instance().OnActivityInfoAction.Add(this, &Activity2UI::onActivityInfoAction);
}

void Activity2UI::Release() {
  HOTFIX_VOID(Activity2UI, Release);
  unsubscribe();
  BaseUI::Release();
}

// May be called repeatedly. The managers are asked for only if they still exist, since this also
// runs from the destructor, possibly late in shutdown.
void Activity2UI::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (FestivalPayMgr::HasInstance()) {
    FestivalPayMgr::Instance().OnGetRwdResAction.Remove(this, &Activity2UI::OnGetFestivalRwdAction);
    FestivalPayMgr::Instance().OnInfoUpdateAction.Remove(this, &Activity2UI::OnFestivalInfoUpdateAction);
  }
  if (ActivityInfoMgr::HasInstance()) ActivityInfoMgr::Instance().OnActivityInfoAction.Remove(this, &Activity2UI::onActivityInfoAction);
}

void Activity2UI::OnPreOpen() {
  HOTFIX_VOID(Activity2UI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // OnPreClose leaves the type at eATT_None, so a plain reopening starts with the first type of
  // the show list. A type set before the opening is kept.
  if (eTabType == eActivityType::eATT_None) eTabType = Activity2ShowList::List.front();
  // Hands the context manager a callback that makes this window visible again.
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void Activity2UI::OnAfterOpen() {
  HOTFIX_VOID(Activity2UI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
  // A template loaded by this opening had no tabs or pages when the opening asked for them.
  Refresh(eTabType, tabIndex);
  // Has to follow the refresh, because tabs made there don't have their red state yet.
  updateRedSprite();
}

void Activity2UI::OnPreClose() {
  HOTFIX_VOID(Activity2UI, OnPreClose);
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  // With eATT_None stored, a refresh while closed selects no tab and shows no page, but still
  // updates the pages' contents for the red points.
  eTabType = eActivityType::eATT_None;
  tabIndex = 0;
}

void Activity2UI::Show() {
  HOTFIX_VOID(Activity2UI, Show);
  ILObjectModel* script = nullptr;
  try {
    // An exception here counts as having no script screen: script stays null and the window opens
    // itself. The same happens when the script's ShowDefault reports false.
    script = ILObjectModel::GetSingleInstance("FestivalActivityUI", true);
  } catch (const std::exception& e) {
    ELOG_WARN("festival: the script screen FestivalActivityUI is unreadable: {}", e.what());
  }
  if (script != nullptr && script->Invoke("ShowDefault")) return;
  // Without the script screen the icon still opens the festival, on its exchange page.
  CheckLoadResource();
  // Must come before the call below, which returns at once while the stored type is not in the
  // show list, as it is after a close.
  if (eTabType == eActivityType::eATT_None) eTabType = Activity2ShowList::List.front();
  ShowUIByTabType(eTabType, 0);
}

void Activity2UI::ShowUIByTabType(eActivityType _eTabType, std::int32_t _index) {
  HOTFIX_VOID(Activity2UI, ShowUIByTabType, _eTabType, _index);
  bool hosted = false;
  for (const eActivityType type : Activity2ShowList::List) hosted = hosted || type == eTabType;
  if (!hosted) return;
  // Stored before the window becomes visible, since OnAfterOpen refreshes again from these two
  // fields.
  eTabType = _eTabType;
  tabIndex = _index;
  Refresh(_eTabType, _index);
  updateRedSprite();
  SetVisible(true, false);
}

// Pages before tabs: the tab refresh ends in ShowTabInfo, which calls ShowActivityModule, and a
// page that didn't exist yet couldn't be shown.
void Activity2UI::Refresh(eActivityType _activityType, std::int32_t _index) {
  if (bodyContainer) bodyContainer->Refresh(_activityType, _index);
  if (tabContainer) tabContainer->Refresh(_activityType, _index);
}

void Activity2UI::ShowActivityModule(eActivityType _type, std::int32_t _index) {
  if (bodyContainer) bodyContainer->ShowActivityModule(_type, _index);
}

// Before OnInitUICtrl there is no container, and the shared empty list is returned.
const Activity2BodyContainer::ModuleList& Activity2UI::GetActivityModule(eActivityType _type) const {
  return bodyContainer ? bodyContainer->GetActivityModule(_type) : kNoFestivalModules;
}

std::vector<bool> Activity2UI::IsHaveRedPoint(eActivityType _type) const {
  return bodyContainer ? bodyContainer->IsHaveRedPoint(_type) : std::vector<bool>{};
}

bool Activity2UI::IsHaveRedPoint() const { return bodyContainer && bodyContainer->IsHaveRedPoint(); }

// Copies the pages' red points to their tabs, then sets the main icon if any page is red. Without
// containers the icon is cleared.
void Activity2UI::updateRedSprite() {
  if (tabContainer && bodyContainer) {
    for (const eActivityType type : Activity2ShowList::List) {
      const Activity2TabContainer::TabList& tabs = tabContainer->GetActivityTabWidets(type);
      const std::vector<bool> red = bodyContainer->IsHaveRedPoint(type);
      // A tab beyond the last page is set to not red. With pages {false, true} and three tabs,
      // only tab 1 lights up.
      for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetRedSprite(i < red.size() && red[i]);
    }
  }
  SetFestivalIconRedPoint(IsHaveRedPoint());
}

// Runs for open and closed windows alike, so new activity data can add tabs and pages and change
// the icon's red point before the player opens the window.
void Activity2UI::onActivityInfoAction() {
  Refresh(eTabType, tabIndex);
  updateRedSprite();
}
