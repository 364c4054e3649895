/*
 * Binds the widgets once in OnInitUICtrl, then fills them from records that the cross and grade
 * managers hold. refresh() is the single drawing path, reached from OnPreOpen and from the four
 * event subscriptions. Opening draws first, subscribes next and sends its requests last, so that
 * replies come back as events and redraw the screen. The button handlers go to singletons and
 * capture no screen pointer, while the subscriptions hold this and are dropped in OnPreClose.
 */
#include "pvp/cross/ui/cross_serv_pvp_ui.h"

#include <string>

#include "config/tables/pvp_grade_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"

namespace {

constexpr std::int32_t kRankTypeCrossServPvp = 5;
constexpr std::int32_t kStoreCategoryCrossLeague = 4;
// The rank request and both place getters share this value, so the places drawn belong to the list
// that was asked for.
constexpr std::int32_t kCrossFight = 1;

// Place 0 stands for no place and gives dashes without a table lookup; place 12 goes as the
// argument into the text that _key names.
std::string CrossPlaceText(const char* _key, std::uint32_t _place) {
  return _place == 0 ? std::string("---") : MsgCfgTool::GetMsgCfgFormat(_key, _place);
}

}  // namespace

CrossServPvpUI::CrossServPvpUI() = default;
CrossServPvpUI::~CrossServPvpUI() = default;

std::string CrossServPvpUI::WindowsText(const pb::MsgCrossPvpLeagueInfoSync& _record) {
  std::string text;
  for (const pb::MsgCrossServerLeagueTimeInterval& w : _record.leaguetimeinterval()) {
    // The separator goes in front of each window but the first, so none trails at the end. A
    // written window holds at least its hyphen, which is why an empty text can only mean the first
    // one.
    if (!text.empty()) text += kWindowSeparator;
    text += StringFormat("{0}-{1}", TimeTool::SecondsToTime_HourMin(w.starttimestamp()), TimeTool::SecondsToTime_HourMin(w.endtimestamp()));
  }
  return text;
}

void CrossServPvpUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  parts.Bind(this, root, eCurrencyUIType::eCUIT_CrossLeague, eGradeLeagueType::eGLT_CrossPvp, [] { CrossPvpLeagueMgr::Instance().ShowFormation(); });
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button2", [] { PvpLeagueUI::OpenScreenByName("RankUI", kRankTypeCrossServPvp); });
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button3", [] { PvpLeagueUI::OpenScreenByName("StoreUI", kStoreCategoryCrossLeague); });
  tool.SetButtonEvent(root, "MiddleContainer/InstructionsButton", [] {
    // Without a rules window the click does nothing.
    if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUI(eRuleUIType::CrossServPvp);
  });
  tool.SetButtonEvent(root, "DownContainer/MatchButton", [] { CrossPvpLeagueMgr::Instance().StartToMatch(0); });
}

// Both records must be held before the first label is touched. Until then the widgets keep their
// former texts, and the event of the missing record brings the next try. After that each widget is
// checked by itself, so a missing one costs only its own text.
void CrossServPvpUI::refresh() {
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  const pb::MsgCrossPvpLeagueInfoSync* record = mgr.GetLeagueInfoSync();
  if (record == nullptr) return;
  const pb::MsgGradeInfoRes* grade = PvpGradeMgr::Instance().GetCurrentGradeInfo(eGradeLeagueType::eGLT_CrossPvp);
  if (grade == nullptr) return;
  if (engine::UILabel* l = parts.seasonDateLabel.Get()) {
    l->SetText(StringFormat("{0}-{1}", TimeTool::SecondsToTimeMMdd(record->leagueseasontime().starttimestamp()),
                            TimeTool::SecondsToTimeMMdd(record->leagueseasontime().endtimestamp())));
  }
  if (engine::UILabel* l = parts.seasonTimeLabel.Get()) l->SetText(WindowsText(*record));
  if (parts.gradeContainer) parts.gradeContainer->Refresh(grade->leaguepoint(), grade->grade(), eGradeLeagueType::eGLT_CrossPvp);
  if (engine::UILabel* l = parts.crossServRank.Get()) l->SetText(CrossPlaceText("CrossServPvpUI_0", mgr.GetRankIndex(kCrossFight, 0)));
  if (engine::UILabel* l = parts.localServRank.Get()) l->SetText(CrossPlaceText("CrossServPvpUI_1", mgr.GetServerRankIndex(kCrossFight, 0)));
  if (engine::UILabel* l = parts.crossPvpPoint.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_2", grade->leaguepoint()));
  const std::vector<pb::MsgPetInfo> team = mgr.GetTeamPetList(0);
  parts.ShowTeam(team);
  const std::uint32_t max = ConstValueTool::GetUInValue("CrossPvpLeague_DayMatchMaxCnt");
  if (engine::UILabel* l = parts.challengeCount.Get()) {
    // With a maximum of 10, 3 fights done show 7 left and 12 done show 0; a plain unsigned
    // subtraction would wrap to a huge number there.
    l->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_5", FightsLeft(max, record->todayfightcnt()), max));
  }
}

void CrossServPvpUI::subscribe(bool _on) {
  // Clearing first keeps a repeated subscribe(true) from doubling the entries, which would redraw
  // twice for each event.
  subscriptions.Clear();
  if (!_on) return;
  subscriptions.Add(&CrossPvpLeagueMgr::OnInfoUpdateAction, this, &CrossServPvpUI::OnInfoUpdateAction);
  subscriptions.Add(&CrossPvpLeagueMgr::OnRankInfoUpdate, this, &CrossServPvpUI::OnRankListAction);
  subscriptions.Add(&CrossPvpLeagueMgr::OnPetTeamInfoAction, [this] { refresh(); });
  subscriptions.Add(&PvpGradeMgr::OnGetGradeInfo, [this] { refresh(); });
}

void CrossServPvpUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  parts.PreOpen();
  refresh();
  subscribe(true);
  // The turn holds back the rank request alone; the grade request below goes out on each opening.
  if (parts.TakeRankRequestTurn()) CrossPvpLeagueMgr::Instance().GetRankInfoReq(kCrossFight, 0);
  PvpGradeMgr::Instance().GetGradeInfoReq(eGradeLeagueType::eGLT_CrossPvp);
  RefreshRedPoint();
  // The context stack receives a function that shows this same screen again.
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void CrossServPvpUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  parts.AfterOpen();
}

void CrossServPvpUI::OnPreClose() {
  BaseUI::OnPreClose();
  parts.PreClose();
  subscribe(false);
}
