/*
 * Binds the template objects shared by the league home screens to widgets, labels and button
 * callbacks, and spaces out rank requests. Bind has to come first, since it builds the back bar,
 * the grade container and the pet slots. ShowTeam then pushes a team into those slots, while
 * PreOpen, AfterOpen and PreClose forward the owner's opening and closing steps to the back bar.
 */
#include "pvp/league/ui/pvp_league_home_parts.h"

#include <string>
#include <utility>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "pvp/grade/pvp_grade_screens.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PvpLeagueHomeParts::PvpLeagueHomeParts() = default;
// Defined here rather than in the header because the unique_ptr members point to types the header
// only forward-declares, and destroying them needs the full types.
PvpLeagueHomeParts::~PvpLeagueHomeParts() = default;

void PvpLeagueHomeParts::Bind(BaseUI* _screen, engine::GameObject* _root, eCurrencyUIType _currency, eGradeLeagueType _leagueType,
                              std::function<void()> _showFormation) {
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(_root, "BackContainer"), _screen, _currency);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  if (engine::GameObject* unused = EngineExtends::FindChildWithPath(_root, "TabContainer/TabButton/Button1")) unused->SetActive(false);
  tool.SetButtonEvent(_root, "TabContainer/TabButton/Button1", nullptr);
  tool.SetButtonEvent(_root, "TabContainer/TabButton/Button4", _showFormation);
  // The league type is captured by value, as the callback runs long after Bind has returned.
  tool.SetButtonEvent(_root, "RightContainer/GradeBoxButton", [_leagueType] {
    if (PvpGradeBoxRewardUI* ui = PvpGradeBoxRewardUI::Instance()) ui->ShowUI(_leagueType);
  });
  tool.SetButtonEvent(_root, "RightContainer/SeasonRewardButton", [_leagueType] {
    if (SeasonPvpRewardUI* ui = SeasonPvpRewardUI::Instance()) ui->ShowUI(_leagueType);
  });
  crossServRank = EngineExtends::GetChildControl<engine::UILabel>(_root, "DownContainer/BGSprite/CrossRankSprite/CrossRankLabel");
  localServRank = EngineExtends::GetChildControl<engine::UILabel>(_root, "DownContainer/BGSprite/LocalRankSprite/LocalRankLabel");
  challengeCount = EngineExtends::GetChildControl<engine::UILabel>(_root, "DownContainer/BGSprite/NumberSprite/NumberLabel");
  crossPvpPoint = EngineExtends::GetChildControl<engine::UILabel>(_root, "MiddleContainer/MatchValue");
  seasonDateLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "MiddleContainer/DayTimeContainer/DayTime1Label");
  seasonTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "MiddleContainer/SeasonTimeContainer/SeasonTimeLabel");
  gradeContainer = std::make_unique<PvpLeagueGradeContainer>(EngineExtends::FindChildWithPath(_root, "MiddleContainer/PvpLeagueGradeContainer"));
  // The template counts its buttons from 1, so PetButton1 lands at list index 0 and PetButton6 at
  // index 5. Slots are appended, so Bind is meant to run once per object.
  for (std::size_t i = 1; i <= kTeamSlots; ++i) {
    petLeaguePetList.push_back(std::make_unique<PvpLeaguePetWidget>(
        EngineExtends::FindChildWithPath(_root, "DownContainer/PetItem/Grid/PetButton" + std::to_string(i)), _showFormation));
  }
}

void PvpLeagueHomeParts::ShowTeam(const std::vector<pb::MsgPetInfo>& _team) {
  for (std::size_t i = 0; i < petLeaguePetList.size(); ++i) {
    // With a team of four, slots 0 to 3 get a pet and slots 4 and 5 get nullopt; pets past the
    // sixth are not shown.
    petLeaguePetList[i]->Refresh(i < _team.size() ? std::optional<pb::MsgPetInfo>(_team[i]) : std::nullopt);
  }
}

bool PvpLeagueHomeParts::TakeRankRequestTurn() {
  const float now = engine::Time::time();
  // A turn taken at 100 s refuses 399 s and grants 400 s, since a gap of exactly 300 is not below
  // the limit. A refusal leaves the kept time alone, so repeated asking does not extend the wait.
  if (lastTimeRankReq && now - *lastTimeRankReq < kRankRequestSeconds) return false;
  lastTimeRankReq = now;
  return true;
}

void PvpLeagueHomeParts::PreOpen() {
  if (backWidget) backWidget->PreOpen();
}

void PvpLeagueHomeParts::AfterOpen() {
  if (backWidget) backWidget->RightOpen(false);
}

void PvpLeagueHomeParts::PreClose() {
  if (backWidget) backWidget->PreClose();
}
