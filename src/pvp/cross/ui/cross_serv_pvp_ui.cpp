#include "pvp/cross/ui/cross_serv_pvp_ui.h"

#include <string>

#include "config/tables/pvp_grade_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "pvp/grade/pvp_grade_screens.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"

namespace {

constexpr std::size_t kCrossTeamSlots = 6;
constexpr std::int32_t kRankTypeCrossServPvp = 5;
constexpr std::int32_t kStoreCategoryCrossLeague = 4;
constexpr std::int32_t kCrossFight = 1;

std::string CrossPlaceText(const char* _key, std::uint32_t _place) {
  return _place == 0 ? std::string("---") : MsgCfgTool::GetMsgCfgFormat(_key, _place);
}

}  // namespace

CrossServPvpUI::CrossServPvpUI() = default;
CrossServPvpUI::~CrossServPvpUI() = default;

std::string CrossServPvpUI::WindowsText(const pb::MsgCrossPvpLeagueInfoSync& _record) {
  std::string text;
  for (const pb::MsgCrossServerLeagueTimeInterval& w : _record.leaguetimeinterval()) {
    if (!text.empty()) text += kWindowSeparator;
    text += StringFormat("{0}-{1}", TimeTool::SecondsToTime_HourMin(w.starttimestamp()), TimeTool::SecondsToTime_HourMin(w.endtimestamp()));
  }
  return text;
}

void CrossServPvpUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_CrossLeague);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  if (engine::GameObject* unused = EngineExtends::FindChildWithPath(root, "TabContainer/TabButton/Button1")) unused->SetActive(false);
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button1", nullptr);
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button2", [] { PvpLeagueUI::OpenScreenByName("RankUI", kRankTypeCrossServPvp); });
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button3", [] { PvpLeagueUI::OpenScreenByName("StoreUI", kStoreCategoryCrossLeague); });
  tool.SetButtonEvent(root, "TabContainer/TabButton/Button4", [] { CrossPvpLeagueMgr::Instance().ShowFormation(); });
  tool.SetButtonEvent(root, "MiddleContainer/InstructionsButton", [] {
    if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUI(eRuleUIType::CrossServPvp);
  });
  tool.SetButtonEvent(root, "RightContainer/GradeBoxButton", [] {
    if (PvpGradeBoxRewardUI* ui = PvpGradeBoxRewardUI::Instance()) ui->ShowUI(eGradeLeagueType::eGLT_CrossPvp);
  });
  tool.SetButtonEvent(root, "RightContainer/SeasonRewardButton", [] {
    if (SeasonPvpRewardUI* ui = SeasonPvpRewardUI::Instance()) ui->ShowUI(eGradeLeagueType::eGLT_CrossPvp);
  });
  tool.SetButtonEvent(root, "DownContainer/MatchButton", [] { CrossPvpLeagueMgr::Instance().StartToMatch(0); });
  crossServRank = GetChildControl<engine::UILabel>("DownContainer/BGSprite/CrossRankSprite/CrossRankLabel");
  localServRank = GetChildControl<engine::UILabel>("DownContainer/BGSprite/LocalRankSprite/LocalRankLabel");
  challengeCount = GetChildControl<engine::UILabel>("DownContainer/BGSprite/NumberSprite/NumberLabel");
  crossPvpPoint = GetChildControl<engine::UILabel>("MiddleContainer/MatchValue");
  seasonDateLabel = GetChildControl<engine::UILabel>("MiddleContainer/DayTimeContainer/DayTime1Label");
  seasonTimeLabel = GetChildControl<engine::UILabel>("MiddleContainer/SeasonTimeContainer/SeasonTimeLabel");
  gradeContainer = std::make_unique<PvpLeagueGradeContainer>(EngineExtends::FindChildWithPath(root, "MiddleContainer/PvpLeagueGradeContainer"));
  for (std::size_t i = 1; i <= kCrossTeamSlots; ++i) {
    petLeaguePetList.push_back(std::make_unique<PvpLeaguePetWidget>(
        EngineExtends::FindChildWithPath(root, "DownContainer/PetItem/Grid/PetButton" + std::to_string(i)),
        [] { CrossPvpLeagueMgr::Instance().ShowFormation(); }));
  }
}

void CrossServPvpUI::refresh() {
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  const pb::MsgCrossPvpLeagueInfoSync* record = mgr.GetLeagueInfoSync();
  if (record == nullptr) return;
  const pb::MsgGradeInfoRes* grade = PvpGradeMgr::Instance().GetCurrentGradeInfo(eGradeLeagueType::eGLT_CrossPvp);
  if (grade == nullptr) return;
  if (engine::UILabel* l = seasonDateLabel.Get()) {
    l->SetText(StringFormat("{0}-{1}", TimeTool::SecondsToTimeMMdd(record->leagueseasontime().starttimestamp()),
                            TimeTool::SecondsToTimeMMdd(record->leagueseasontime().endtimestamp())));
  }
  if (engine::UILabel* l = seasonTimeLabel.Get()) l->SetText(WindowsText(*record));
  if (gradeContainer) gradeContainer->Refresh(grade->leaguepoint(), grade->grade(), eGradeLeagueType::eGLT_CrossPvp);
  if (engine::UILabel* l = crossServRank.Get()) l->SetText(CrossPlaceText("CrossServPvpUI_0", mgr.GetRankIndex(kCrossFight, 0)));
  if (engine::UILabel* l = localServRank.Get()) l->SetText(CrossPlaceText("CrossServPvpUI_1", mgr.GetServerRankIndex(kCrossFight, 0)));
  if (engine::UILabel* l = crossPvpPoint.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_2", grade->leaguepoint()));
  const std::vector<pb::MsgPetInfo> team = mgr.GetTeamPetList(0);
  for (std::size_t i = 0; i < petLeaguePetList.size(); ++i) {
    petLeaguePetList[i]->Refresh(i < team.size() ? std::optional<pb::MsgPetInfo>(team[i]) : std::nullopt);
  }
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig("CrossPvpLeague_DayMatchMaxCnt", false);
  const std::uint32_t max = row != nullptr ? row->GetUIntValue() : 0u;
  if (engine::UILabel* l = challengeCount.Get()) {
    l->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_5", FightsLeft(max, record->todayfightcnt()), max));
  }
}

void CrossServPvpUI::subscribe(bool _on) {
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  PvpGradeMgr& grade = PvpGradeMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &CrossServPvpUI::OnInfoUpdateAction);
  mgr.OnRankInfoUpdate.Remove(this, &CrossServPvpUI::OnRankListAction);
  mgr.OnPetTeamInfoAction.Remove(teamToken);
  grade.OnGetGradeInfo.Remove(gradeToken);
  teamToken = gradeToken = 0;
  if (!_on) return;
  mgr.OnInfoUpdateAction.Add(this, &CrossServPvpUI::OnInfoUpdateAction);
  mgr.OnRankInfoUpdate.Add(this, &CrossServPvpUI::OnRankListAction);
  teamToken = mgr.OnPetTeamInfoAction.Add([this] { refresh(); });
  gradeToken = grade.OnGetGradeInfo.Add([this] { refresh(); });
}

void CrossServPvpUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  refresh();
  subscribe(true);
  const float now = engine::Time::time();
  if (!lastTimeRankReq || now - *lastTimeRankReq >= kRankRequestSeconds) {
    CrossPvpLeagueMgr::Instance().GetRankInfoReq(kCrossFight, 0);
    lastTimeRankReq = now;
  }
  PvpGradeMgr::Instance().GetGradeInfoReq(eGradeLeagueType::eGLT_CrossPvp);
  RefreshRedPoint();
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void CrossServPvpUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(false);
}

void CrossServPvpUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  subscribe(false);
}
