/*
 * Fills the grade and reward screens from the config tables and the records in PvpGradeMgr. The
 * box screen lists one box per reward row of a mode and redraws when claimed ids are pushed. The
 * season screen shows the ladder of grades plus the reward of one grade, chosen by a tab for the
 * kind of reward and two arrows for the grade. Both ShowUI methods set the mode first and then
 * open the screen, because the opening draws with it. Widgets look up their template parts once
 * and tolerate missing ones.
 */
#include "pvp/grade/pvp_grade_screens.h"

#include <algorithm>
#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "proto/msg_types.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/common_tab_container.h"

namespace {

// Accepts null so that callers can pass a template part that was not found.
void Show(engine::GameObject* go, bool visible) {
  if (go != nullptr) go->SetActive(visible);
}

// A missing row gives an empty list, so a caller can pass null to show no rewards.
std::vector<RewardItem> Rewards(const PvpGradeRwdConfig* row) {
  return row != nullptr ? row->rewardConfigMgr.GetRewardItemList() : std::vector<RewardItem>{};
}

}  // namespace

// ---- one grade ----

PvpGradeWidget::PvpGradeWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without a parent all references stay empty, and Refresh and SetVisible then do nothing.
  if (_parentGO == nullptr) return;
  gradeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "TrophySprite1");
  gradeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  limitLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LimitLabel");
  rankLimit = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LimitLabel2");
}

void PvpGradeWidget::Refresh(const PvpGradeConfig& _config) {
  if (engine::UISprite* s = gradeSprite.Get()) {
    // Atlas, sprite and name are optional columns in the table; a missing one counts as an empty
    // string.
    s->SetAtlas(UILogicToolMgr::Instance().GetAtlas(_config.AtlasName.value_or(std::string())));
    s->spriteName = _config.SpriteName.value_or(std::string());
  }
  if (engine::UILabel* l = gradeLabel.Get()) l->SetText(_config.GradeName.value_or(std::string()));
  if (engine::UILabel* l = limitLabel.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("PvpGradeWidget_0", _config.GradePoint));
  if (engine::UILabel* l = rankLimit.Get()) {
    // Rank 1 has a text of its own. Any other rank uses the second text; both get the rank as
    // argument.
    l->SetText(MsgCfgTool::GetMsgCfgFormat(_config.LeagueRank == 1 ? "PvpGradeWidget_1" : "PvpGradeWidget_2", _config.LeagueRank));
  }
}

void PvpGradeWidget::SetVisible(bool _visible) { Show(parentGO.Get(), _visible); }

// ---- one box ----

PvpGradeBoxRewardWidget::PvpGradeBoxRewardWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  getButton = EngineExtends::FindChildWithPath(_parentGO, "GetButton");
  grayButton = EngineExtends::FindChildWithPath(_parentGO, "GrayButton");
  alreadyGetObj = EngineExtends::FindChildWithPath(_parentGO, "LQSprite");
  prefabGO = EngineExtends::FindChildWithPath(_parentGO, "Grid/ItemWidget");
  // The item under the grid is only a pattern to copy, so it is hidden and the copies are what the
  // player sees.
  Show(prefabGO.Get(), false);
  itemGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "Grid");
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "GetButton",
      [this] {
        // Reads the row at the time of the click, not when the button was bound. Boxes are reused
        // for other rows, so the claim is for the row shown now; before the first Refresh there is
        // none and nothing is sent.
        if (gradeRwdConfig != nullptr) PvpGradeMgr::Instance().GetRwdReq(gradeRwdConfig->ID);
      },
      MSG_GRADE_GETRWD_RES, nullptr);
}

PvpGradeBoxRewardWidget::~PvpGradeBoxRewardWidget() = default;

void PvpGradeBoxRewardWidget::Refresh(const PvpGradeRwdConfig& _config) {
  // Keeps a pointer, not a copy, for the claim button. The row has to outlive this widget, so pass
  // one from the config table and not a temporary.
  gradeRwdConfig = &_config;
  const PvpGradeConfig* grade = PvpGradeConfigMgr::GetGradeConfig(_config.LeagueType, _config.Grade);
  if (grade == nullptr) {
    // No template text for a grade the table lacks: the box stays out of sight.
    SetVisible(false);
    return;
  }
  if (engine::UILabel* l = titleLabel.Get()) l->SetText(grade->GradeName.value_or(std::string()));
  const PvpGradeMgr& mgr = PvpGradeMgr::Instance();
  // The record is the player's own standing in this mode, while the grade row above is what the
  // box asks for.
  const pb::MsgGradeInfoRes* record = mgr.GetCurrentGradeInfo(_config.LeagueType);
  if (record == nullptr) {
    // Nothing to judge the box by: only its title shows.
    Show(getButton.Get(), false);
    Show(grayButton.Get(), false);
    Show(alreadyGetObj.Get(), false);
    SetVisible(true);
    return;
  }
  const bool claimed = mgr.IsGetRwd(_config.ID);
  // Grades count upwards and the box's own grade is enough: with a record of grade 3, boxes for 1
  // to 3 are reached and the one for 4 is not.
  const bool reached = record->grade() >= grade->Grade;
  // Exactly one of the three parts shows. Claimed wins over the grade, so a claimed box keeps its
  // mark even if the record is now below its grade.
  Show(getButton.Get(), reached && !claimed);
  Show(grayButton.Get(), !reached && !claimed);
  Show(alreadyGetObj.Get(), claimed);
  RewardTool::CreateRewardItemWidgets(prefabGO.Get(), itemGrid.Get(), rewardItemWidget, Rewards(&_config), true);
  SetVisible(true);
}

void PvpGradeBoxRewardWidget::SetVisible(bool _visible) { Show(parentGO.Get(), _visible); }

// ---- the box screen ----

PvpGradeBoxRewardUI::PvpGradeBoxRewardUI() = default;
PvpGradeBoxRewardUI::~PvpGradeBoxRewardUI() = default;

void PvpGradeBoxRewardUI::ShowUI(eGradeLeagueType _leagueType) {
  // Must be set before the screen opens, since OnPreOpen fills the list for this mode.
  leagueType = _leagueType;
  SetVisible(true, false);
}

void PvpGradeBoxRewardUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  prefabGO = EngineExtends::FindChildWithPath(root, "NewScrollView/Widget");
  itemGrid = GetChildControl<engine::UIGrid>("NewScrollView/Grid");
  widgetPanel = GetChildControl<engine::UIPanel>("NewScrollView");
  Show(prefabGO.Get(), false);
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
}

void PvpGradeBoxRewardUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Drops an earlier subscription first, so opening again without a close in between leaves one
  // listener and not two.
  PvpGradeMgr::Instance().OnInfoUpdateAction.Remove(syncToken);
  syncToken = PvpGradeMgr::Instance().OnInfoUpdateAction.Add([this] { Refresh(); });
  Refresh(true);
}

void PvpGradeBoxRewardUI::OnPreClose() {
  BaseUI::OnPreClose();
  // A closed screen does not redraw on pushes; the next opening reads the current state anyway.
  PvpGradeMgr::Instance().OnInfoUpdateAction.Remove(syncToken);
  syncToken = 0;
}

// Reuses the boxes already made and adds copies only when there are more rows than before. With 5
// rows and then 3, boxes 0 to 2 are refilled and 3 and 4 are hidden but kept for later.
void PvpGradeBoxRewardUI::Refresh(bool _reposition) {
  const std::vector<const PvpGradeRwdConfig*> rows = PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, eGradeRwdType::eGRT_Box);
  engine::UIGrid* grid = itemGrid.Get();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i >= boxList.size()) {
      // If the grid or the pattern is missing the copy is null. A box is still added, so that the
      // index of a box stays the index of its row; it just draws nothing.
      engine::GameObject* copy = grid != nullptr && prefabGO ? GameTool::AddChild(grid->gameObject(), prefabGO.Get()) : nullptr;
      boxList.push_back(std::make_unique<PvpGradeBoxRewardWidget>(copy));
    }
    boxList[i]->Refresh(*rows[i]);
  }
  for (std::size_t i = rows.size(); i < boxList.size(); ++i) boxList[i]->SetVisible(false);
  // Comes last, after the boxes were shown or hidden, so that the layout is made from the final
  // set.
  if (grid != nullptr) grid->Reposition();
  if (_reposition) {
    if (engine::UIPanel* panel = widgetPanel.Get()) {
      // Sends the scroll view back to its start. The clip offset and the position are opposite, 8
      // and -8, so they cancel out: the clipped window stays where it is while its content moves.
      // Change them together.
      panel->clipOffset = engine::Vector2(8.0f, 0.0f);
      panel->transform()->SetLocalPosition(engine::Vector3(-8.0f, 0.0f, 0.0f));
    }
  }
}

// ---- the ladder and the reward part ----

PvpGradeContainer::PvpGradeContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // The template numbers its widgets from 1, so list index 0 is PvpGradeWidget1. Without a parent
  // the list still gets its full length, with empty widgets.
  for (std::size_t i = 1; i <= kWidgetCount; ++i) {
    gradeWidgetList.push_back(std::make_unique<PvpGradeWidget>(
        _parentGO != nullptr ? EngineExtends::FindChildWithPath(_parentGO, "RankContainer/PvpGradeWidget" + std::to_string(i)) : nullptr));
  }
}

void PvpGradeContainer::Refresh(eGradeLeagueType _leagueType) {
  const std::vector<const PvpGradeConfig*> rows = PvpGradeConfigMgr::GetGradeConfigList(_leagueType);
  // Row and widget are matched by position, and the shorter of the two ends the loop, so rows
  // beyond the template's widgets are not drawn.
  for (std::size_t i = 0; i < rows.size() && i < gradeWidgetList.size(); ++i) gradeWidgetList[i]->Refresh(*rows[i]);
}

// The screen is borrowed and used without a null check by the arrows and by Refresh, so it must be
// valid and outlive this part. SeasonPvpRewardUI passes itself and owns the container.
PvpGradeRwdContainer::PvpGradeRwdContainer(engine::GameObject* _parentGO, SeasonPvpRewardUI* _screen)
    : parentGO(_parentGO), screen(_screen) {
  // Leaves the grade widget unset, which is why Refresh tests it before use.
  if (_parentGO == nullptr) return;
  gradeWidget = std::make_unique<PvpGradeWidget>(EngineExtends::FindChildWithPath(_parentGO, "PvpGradeWidget"));
  prefabGO = EngineExtends::FindChildWithPath(_parentGO, "Grid/ItemWidget");
  Show(prefabGO.Get(), false);
  itemGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "Grid");
  leftButton = EngineExtends::FindChildWithPath(_parentGO, "DownSprite/LeftButton");
  rightButton = EngineExtends::FindChildWithPath(_parentGO, "DownSprite/RightButton");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "DownSprite/LeftButton", [this] { screen->PrevGrade(); });
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "DownSprite/RightButton", [this] { screen->NextGrade(); });
}

PvpGradeRwdContainer::~PvpGradeRwdContainer() = default;

void PvpGradeRwdContainer::Refresh(const PvpGradeConfig* _grade, const PvpGradeRwdConfig* _reward) {
  // Runs for a null reward too, with an empty list, so a grade without a reward row does not go
  // through with the previous grade's items.
  RewardTool::CreateRewardItemWidgets(prefabGO.Get(), itemGrid.Get(), rewardList, Rewards(_reward), true);
  if (gradeWidget) {
    if (_grade != nullptr) gradeWidget->Refresh(*_grade);
    gradeWidget->SetVisible(_grade != nullptr);
  }
  // The arrows depend on the screen's current grade and kind, so the screen has to change those
  // before it calls this.
  Show(leftButton.Get(), screen->HasPrevGrade());
  Show(rightButton.Get(), screen->HasNextGrade());
}

// ---- the season screen ----

SeasonPvpRewardUI::SeasonPvpRewardUI() = default;
SeasonPvpRewardUI::~SeasonPvpRewardUI() = default;

void SeasonPvpRewardUI::ShowUI(eGradeLeagueType _leagueType) {
  leagueType = _leagueType;
  // The grade viewed stays across openings, within the grades this mode has.
  std::uint32_t top = 1;
  // Starting from 1 keeps the range of the clamp valid even for a mode without rows. If grade 7
  // was viewed last and this mode ends at 5, the screen opens on 5.
  for (const PvpGradeConfig* row : PvpGradeConfigMgr::GetGradeConfigList(leagueType)) top = std::max(top, row->Grade);
  curGrade = std::clamp<std::uint32_t>(curGrade, 1, top);
  SetVisible(true, false);
}

void SeasonPvpRewardUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The callback is bound to this screen, and it is the tabs that start a redraw, through
  // OnSelectTab.
  tabContainer = std::make_unique<CommonTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                      [this](std::int32_t index) { OnSelectTab(index); });
  gradeContainer = std::make_unique<PvpGradeContainer>(EngineExtends::FindChildWithPath(root, "MiddleContainer"));
  rwdContainer = std::make_unique<PvpGradeRwdContainer>(EngineExtends::FindChildWithPath(root, "DownContainer"), this);
  UILogicToolMgr::Instance().SetButtonEvent(root, "BackContainer/BackButton", [this] { SetVisible(false, false); });
}

void SeasonPvpRewardUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Each opening goes back to the first tab. There is no Refresh here: the page is filled by the
  // tab's callback, which needs the mode and grade that ShowUI has set.
  if (tabContainer) tabContainer->Select(0, true);
}

void SeasonPvpRewardUI::OnSelectTab(std::int32_t _index) {
  // The tabs follow the order of the enum, starting at its value 2: tab 0 is kind 2 and tab 1 is
  // kind 3. A change to the enum's numbers or to the order of the tabs must keep this match.
  selectedKind = static_cast<eGradeRwdType>(_index + 2);
  Refresh(selectedKind);
}

void SeasonPvpRewardUI::Refresh(eGradeRwdType _rwdType) {
  if (gradeContainer) gradeContainer->Refresh(leagueType);
  if (rwdContainer) {
    // Both lookups may find nothing; the container takes null for either one.
    rwdContainer->Refresh(PvpGradeConfigMgr::GetGradeConfig(leagueType, curGrade),
                          PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, _rwdType, curGrade));
  }
}

bool SeasonPvpRewardUI::HasPrevGrade() const {
  // The first test keeps the unsigned grade from going below 1. The second asks for a reward row
  // of the selected kind, so the arrow can differ from tab to tab.
  return curGrade >= 2 && PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, selectedKind, curGrade - 1) != nullptr;
}

bool SeasonPvpRewardUI::HasNextGrade() const {
  // There is no fixed top grade here: the arrow ends where the table has no reward row for the
  // next one.
  return PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, selectedKind, curGrade + 1) != nullptr;
}

void SeasonPvpRewardUI::PrevGrade() {
  // Checked again at the click, so the grade cannot leave the rows even if the arrow shown is out
  // of date.
  if (!HasPrevGrade()) return;
  --curGrade;
  Refresh(selectedKind);
}

void SeasonPvpRewardUI::NextGrade() {
  if (!HasNextGrade()) return;
  ++curGrade;
  // Redraws with the selected tab's kind, which also updates both arrows for the new grade.
  Refresh(selectedKind);
}
