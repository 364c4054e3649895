/*
 * Draws the league home screen from what the league and grade managers hold, and wires its buttons
 * to the neighbouring screens. OnInitUICtrl binds the controls; after that, refresh rewrites the
 * texts, grade and team on opening and on manager events. Those events are subscribed only between
 * OnPreOpen and OnPreClose, so a closed screen catches up through the refresh of its next opening.
 * The slot and grade widgets defined here do their own drawing and are fed by their callers.
 */
#include "pvp/league/ui/pvp_league_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/msg_types.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_reward_ui.h"
#include "pvp/league/ui/pvp_league_rule_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"

namespace {

// The shared rank screen's same-server league page.
constexpr std::int32_t kRankModePvpLeague = 6;
constexpr std::int32_t kStoreCategoryMaster = 3;
constexpr std::uint32_t kRuleTypePvpLeague = 26;

}  // namespace

void PvpLeagueUI::OpenScreenByName(const std::string& _name, std::int32_t _tab) {
  BaseUI* ui = UIMgr::Instance().GetUI(_name);
  if (ui == nullptr) {
    ELOG_INFO("PvpLeagueUI: the screen {} is not part of this build", _name);
    return;
  }
  // A tab is used only when the screen supports tabs and the number isn't negative. Otherwise the
  // screen opens plainly, and a tab given to a screen without tabs is ignored.
  if (auto* tabbed = dynamic_cast<IShowByTabUI*>(ui); tabbed != nullptr && _tab >= 0) {
    tabbed->ShowUIByTabType(_tab);
  } else {
    ui->SetVisible(true, false);
  }
}

// ---- one team slot ----

PvpLeaguePetWidget::PvpLeaguePetWidget(engine::GameObject* _parentGO, std::function<void()> _onClick) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, "PetButton")) {
    petIconWidget = std::make_unique<PetIconWidget>(icon, false);
  }
  // The empty path stands for the slot object itself. The callback is moved into the handler, so a
  // press doesn't depend on this widget's members.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [cb = std::move(_onClick)] {
    if (cb) cb();
  });
}

PvpLeaguePetWidget::~PvpLeaguePetWidget() = default;

void PvpLeaguePetWidget::Refresh(const std::optional<pb::MsgPetInfo>& _pet) {
  // The slot keeps its own copy for GetPetInfo, while the icon below gets a separate shared copy;
  // neither refers to the caller's data afterwards.
  msgPetInfo = _pet;
  if (petIconWidget) {
    if (_pet) {
      petIconWidget->SetVisible(true);
      petIconWidget->Refresh(std::make_shared<pb::MsgPetInfo>(*_pet));
    } else {
      petIconWidget->Clear();
      petIconWidget->SetVisible(false);
    }
  }
  // An empty slot loses its icon but stays visible, so that its button can still be pressed.
  SetVisible(true);
}

void PvpLeaguePetWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// ---- grade and stars ----

PvpLeagueGradeContainer::PvpLeagueGradeContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  pvpLeagueGradeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "GradeIcon");
  pvpLeagueGradeTitle = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "TitleSprite2");
  for (std::uint32_t k = 1; k <= kStarCount; ++k) {
    StarObjects.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StarContainer/StarsSprite" + std::to_string(k)));
  }
}

// `_next` is null at the top grade. Otherwise the distance between the two grades' points is cut
// into five equal steps, and each full step lights a star.
std::uint32_t PvpLeagueGradeContainer::LitStars(std::uint32_t _leaguePoint, const PvpGradeConfig& _cur, const PvpGradeConfig* _next) {
  if (_next == nullptr) return kStarCount;
  // Points below the grade's own light nothing rather than wrapping round.
  if (_leaguePoint < _cur.GradePoint) return 0;
  const std::uint32_t span = _next->GradePoint - _cur.GradePoint;
  // With a span under five the integer step below would be 0 and the division would fail.
  if (span < kStarCount) return kStarCount;
  // With grades at 100 and 200 points a step is 20, so 150 points light 50 / 20 = 2 stars.
  // Rounding the step down can push the result past five: a span of 9 has step 1, and 8 points in
  // give 8. Refresh copes, as it only compares the result with each star's number.
  return (_leaguePoint - _cur.GradePoint) / (span / kStarCount);
}

void PvpLeagueGradeContainer::Refresh(std::uint32_t _leaguePoint, std::uint32_t _grade, eGradeLeagueType _leagueType) {
  const PvpGradeConfig* cur = PvpGradeConfigMgr::GetGradeConfig(_leagueType, _grade);
  if (cur == nullptr) return;
  // No row for the following grade marks this one as the top, which LitStars answers with all five
  // stars.
  const PvpGradeConfig* next = PvpGradeConfigMgr::GetGradeConfig(_leagueType, _grade + 1);
  // The grade is padded to two digits: grade 7 uses "DSLS_07_Name" here and "DSLS_07" for the
  // emblem.
  if (engine::UISprite* title = pvpLeagueGradeTitle.Get()) title->spriteName = StringFormat("DSLS_{0:00}_Name", cur->Grade);
  if (engine::UISprite* emblem = pvpLeagueGradeSprite.Get()) emblem->spriteName = StringFormat("DSLS_{0:00}", cur->Grade);
  const std::uint32_t lit = LitStars(_leaguePoint, *cur, next);
  for (std::uint32_t k = 1; k <= StarObjects.size(); ++k) {
    if (engine::UISprite* star = StarObjects[k - 1].Get()) star->spriteName = lit >= k ? "DSLS_00" : "DSLS_000";
  }
  SetVisible(true);
}

void PvpLeagueGradeContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// ---- the screen ----

PvpLeagueUI::PvpLeagueUI() = default;
PvpLeagueUI::~PvpLeagueUI() = default;

void PvpLeagueUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  parts.Bind(this, root, eCurrencyUIType::eCUIT_PvpLeague, eGradeLeagueType::eGLT_PvpLeague, [] { PvpLeagueMgr::Instance().ShowFormation(); });
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button2", [] { OpenScreenByName("CommonPvpRankUI", kRankModePvpLeague); });
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button3", [] { OpenScreenByName("StoreUI", kStoreCategoryMaster); });
  tool.SetButtonEvent(root, "MiddleContainer/InstructionsButton", [] {
    // The screens behind these buttons are fetched at the press, not at binding, and a press does
    // nothing when there is no instance.
    if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUIByValue(kRuleTypePvpLeague);
  });
  tool.SetButtonEvent(root, "RightContainer/RankRewardButton", [] {
    if (PvpLeagueRewardUI* ui = PvpLeagueRewardUI::Instance()) ui->SetVisible(true, false);
  });
  tool.SetButtonEvent(root, "RightContainer/RuleButton", [] {
    if (PvpLeagueRuleUI* ui = PvpLeagueRuleUI::Instance()) ui->ShowUI();
  });
  tool.SetButtonEvent(root, "DownContainer/MatchButton", [] { PvpLeagueMgr::StartSearchPvpLeagueMatch(); });
}

void PvpLeagueUI::refresh() {
  PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  const pb::MsgPvpLeagueSeasonInfoSync* season = league.GetSeasonInfoSync();
  // Without season info nothing at all is redrawn, the team and the fight count included; the
  // labels keep what they had.
  if (season == nullptr) return;
  std::string hours;
  // Each daily window adds "start-end" and a space, in the order the season message lists them. No
  // windows leave the label empty.
  for (const pb::MsgPvpDayOpenTimeInterval& w : season->daydayopentime()) {
    hours += TimeTool::SecondsToTime_HourMin(w.starttime()) + "-" + TimeTool::SecondsToTime_HourMin(w.endtime()) + " ";
  }
  if (engine::UILabel* l = parts.seasonTimeLabel.Get()) l->SetText(hours);
  if (engine::UILabel* l = parts.seasonDateLabel.Get()) l->SetText(league.GetDateString());
  if (PvpLeagueGradeContainer* gradeContainer = parts.gradeContainer.get()) {
    const pb::MsgGradeInfoRes* grade = PvpGradeMgr::Instance().GetCurrentGradeInfo(eGradeLeagueType::eGLT_PvpLeague);
    if (grade != nullptr) {
      gradeContainer->Refresh(grade->leaguepoint(), grade->grade(), eGradeLeagueType::eGLT_PvpLeague);
    } else {
      // While the manager holds no grade for the league, the lowest drawing is used: grade 1 with
      // 0 points.
      gradeContainer->Refresh(0, 1, eGradeLeagueType::eGLT_PvpLeague);
    }
  }
  if (engine::UILabel* l = parts.localServRank.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("PvpLeagueUI_0", league.GetRankIndex()));
  if (engine::UILabel* l = parts.crossPvpPoint.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_2", league.GetLeaguePoint()));
  const std::vector<pb::MsgPetInfo> team = league.GetTeamPetList(0);
  parts.ShowTeam(team);
  const std::uint32_t limit = ConstValueTool::GetUInValue("PvpLeagueFightNumber");
  const std::uint32_t used = league.GetTicketNumber();
  if (engine::UILabel* l = parts.challengeCount.Get()) {
    // Taking the larger of the two first keeps the unsigned subtraction from wrapping. A limit of
    // 5 with 7 used shows 0 left, and with 2 used it shows 3.
    l->SetText(MsgCfgTool::GetMsgCfgFormat("PvpLeagueUI_2", std::max(limit, used) - used, limit));
  }
}

void PvpLeagueUI::subscribe(bool _on) {
  // Clearing first makes the call repeatable: subscribing twice still leaves one handler per
  // event, and `false` simply stops here.
  subscriptions.Clear();
  if (!_on) return;
  subscriptions.Add(&PvpLeagueMgr::OnBaseInfoAction, this, &PvpLeagueUI::OnBaseInfoAction);
  subscriptions.Add(&PvpLeagueMgr::OnRankListAction, this, &PvpLeagueUI::OnRankListAction);
  subscriptions.Add(&PvpLeagueMgr::OnGetPlayerRankAction, this, &PvpLeagueUI::OnGetPlayerRankAction);
  subscriptions.Add(&PvpLeagueMgr::OnPetTeamInfoAction, [this] { refresh(); });
  subscriptions.Add(&PvpGradeMgr::OnGetGradeInfo, [this] { refresh(); });
}

void PvpLeagueUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  parts.PreOpen();
  refresh();
  // Subscribed before the requests below go out, so that the events their answers raise find the
  // handlers in place.
  subscribe(true);
  // The rank list is asked for only when the shared parts grant a turn, and then just its first
  // page. The grade request after it goes out on every opening.
  if (parts.TakeRankRequestTurn()) {
    pb::MsgPvpLeagueRankListReq req;
    req.set_pageindex(1);
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_RANKLIST_REQ, req);
  }
  PvpGradeMgr::Instance().GetGradeInfoReq(eGradeLeagueType::eGLT_PvpLeague);
  RefreshRedPoint();
  // The entry carries a closure that shows this screen again, for the context manager to run.
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void PvpLeagueUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  parts.AfterOpen();
}

void PvpLeagueUI::OnPreClose() {
  BaseUI::OnPreClose();
  parts.PreClose();
  subscribe(false);
}
