/*
 * Fills the leaderboard window and decides which window opens at all. ShowUIByTab offers the
 * request to a script window first; failing that it stores the kind in type and shows the client's
 * own window, whose OnPreOpen selects that tab. Selecting a tab leads to onTabClicked, which asks
 * RankMgr for the list and at once fills podium and own row from the module it already has. A
 * later list event selects the tab again if its kind equals type, so type must be current before
 * either step. The static helpers for icon, grade and place text use no window state.
 */
#include "pvp/rank/ui/rank_ui.h"

#include <utility>

#include "config/tables/achievement_config.h"
#include "core/loop/singleton.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/script/script_value.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_scripts.h"
#include "hotfix/model/il_object_model.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/rank.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/rank/rank_mgr.h"
#include "pvp/rank/ui/rank_general_ui.h"
#include "pvp/rank/ui/rank_top3_container.h"
#include "pvp/rank/ui/rank_view_tools.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/i_consortia_rank_list.h"
#include "ui/widgets/ui_tab_container.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_grade_widgets.h"
#include "world/player/player_mgr.h"
#include "world/player/pvp_league_tool.h"

namespace {

using rank_views::AskDetails;
using rank_views::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

// The hot-loaded rank window, reached by name; one per run of singletons, so a new script domain
// is asked afresh.
class RankNewUIScript : public Singleton<RankNewUIScript> {
 public:
  // False tells ShowUIByTab to open the client's own window. A missing script window is answered
  // before the handle is touched; otherwise the result is that of the script's Show, run only with
  // a handle that is not null.
  bool Show(std::int32_t _type) {
    // The screen manager makes a script screen, whose constructor sets its Instance. A build
    // without the script window opens the client's own, quietly: only an unreadable script warns.
    if (UIMgr::Instance().GetUI(screen.Name()) == nullptr && !ScriptHasWindow()) return false;
    const engine::script::Value args[] = {engine::script::Value(_type)};
    return screen.Handle() != nullptr && screen.Run("Show", args);
  }
  // True the first time only.
  bool FirstFallback() { return std::exchange(fellBack, true) == false; }

 private:
  // A null lookup simply means there is no such window. Only a lookup that throws goes on to the
  // handle, which then decides.
  bool ScriptHasWindow() {
    try {
      return ILObjectModel::GetSingleInstance(screen.Name(), true) != nullptr;
    } catch (const std::exception&) {
      return screen.Handle() != nullptr;
    }
  }

  ScriptSingleton screen{"RankNewUI"};
  bool fellBack = false;
};

}  // namespace

// ---- shared tables

const std::map<std::int32_t, std::pair<std::string, std::string>>& RankUI::AtlasSpriteDict() {
  // Built once on the first call, so callers may keep the returned reference. Each value is the
  // atlas name followed by the sprite name, the order in which SetValueSprite passes them on.
  static const std::map<std::int32_t, std::pair<std::string, std::string>> dict{
      {pb::eRT_Consortia, {"Consortia2Atlas", "ConsortiaInfoUI_Bg8"}}, {pb::eRT_FightPower, {"UI6Atlas", "RankUI_FightPower"}},
      {pb::eRT_PetDex, {"UI6Atlas", "RankUI_PetDex"}},                   {pb::eRT_CrossServPvp, {"UI3Atlas", ""}},
      {pb::eRT_PvpLeague, {"UI3Atlas", "Arena_Point"}},                  {pb::eRT_ArenaPvp, {"UI3Atlas", "Arena_Rank"}},
  };
  return dict;
}

float RankUI::AtlasScale(std::int32_t _type) { return _type == pb::eRT_Consortia ? 0.6f : 1.0f; }

// A kind without a row keeps the image the sprite already has, but the scale is still written.
// This matters for a sprite shared between tabs: after the guild kind has set 0.6, the next kind
// must bring it back to 1.
void RankUI::SetValueSprite(engine::UISprite* _sprite, std::int32_t _type) {
  if (_sprite == nullptr) return;
  const auto& dict = AtlasSpriteDict();
  if (const auto it = dict.find(_type); it != dict.end()) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, it->second.first, it->second.second);
    _sprite->MakePixelPerfect();
  }
  const float scale = AtlasScale(_type);
  _sprite->gameObject()->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// Points become whole stars by integer division, so a remainder short of a full star is dropped.
// The star total then picks the grade row and the stars shown within that grade. The icon is
// always passed on; the name sprite and the stars may be null and are then left out.
void RankUI::SetLeagueGrade(std::uint32_t _point, engine::UISprite* _gradeIcon, engine::UISprite* _gradeName,
                            PlayerStarContainer* _stars) {
  const std::uint32_t totalStar = _point / PvpLeagueTool::kPointsPerStar;
  const PvpLeagueGradeConfig* cfg = PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(totalStar);
  // Without a matching row the grade is 0, and both grade sprites are set for that grade.
  const std::uint32_t grade = cfg != nullptr ? cfg->Grade : 0u;
  PvpLeagueTool::SetGradeSprite(_gradeIcon, grade);
  if (_gradeName != nullptr) PvpLeagueTool::SetGradeNameSprite(_gradeName, grade);
  if (_stars == nullptr) return;
  const std::uint32_t shown = PvpLeagueTool::GetCurGradeStarByTotalStar(totalStar);
  // Below the top grade the row's UpStar gives the number of star slots; from MAX_GRADE on the
  // fixed kTopGradeStars counts. A row with UpStar 5 and 3 stars reached ends in Refresh(5, 3).
  const std::uint32_t slots = grade < PvpLeagueGradeConfig::MAX_GRADE ? (cfg != nullptr ? cfg->UpStar : 0u) : PvpLeagueTool::kTopGradeStars;
  // A grade with no slots still shows its stars if some are reached and the grade is not 0. With 0
  // slots and 0 stars the container is hidden and not refreshed.
  const bool visible = slots > 0 || (shown > 0 && grade != 0);
  _stars->SetActive(visible);
  if (visible) _stars->Refresh(static_cast<std::int32_t>(slots), static_cast<std::int32_t>(shown));
}

std::string RankUI::PlaceText(std::uint32_t _place) { return _place == 0 ? std::string("----") : std::to_string(_place); }

// ---- the own row

RankBottomContainer::RankBottomContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  engine::GameObject* r = _parentGO;
  rankLabel = Control<engine::UILabel>(r, "RankItem/RankLabel");
  playerHead = Control<engine::UISprite>(r, "RankItem/HeadBgSprite/HeadSprite");
  playerName = Control<engine::UILabel>(r, "RankItem/PlayerNameLabel");
  playerLv = Control<engine::UILabel>(r, "RankItem/PlayerLvLabel");
  prestigeObj = EngineExtends::FindChildWithPath(r, "RankItem/Prestige");
  valueLabel = Control<engine::UILabel>(r, "RankItem/Prestige/PrestigeLabel");
  valueSprite = Control<engine::UISprite>(r, "RankItem/Prestige/PrestigeIcon");
  consortiaObj = EngineExtends::FindChildWithPath(r, "RankItem/Consortia");
  consortiaInfoObj = EngineExtends::FindChildWithPath(r, "RankItem/Consortia/Info");
  consortiaIcon = Control<engine::UISprite>(r, "RankItem/Consortia/Info/ConsortiaIcon");
  consortiaName = Control<engine::UILabel>(r, "RankItem/Consortia/Info/ConsortiaName");
  chairmanLabel = Control<engine::UILabel>(r, "RankItem/Consortia/Info/ChairmanName");
  notjoinConsortiaLabel = Control<engine::UILabel>(r, "RankItem/Consortia/NotJoinConsortiaLabel");
  pvpLeagueObj = EngineExtends::FindChildWithPath(r, "RankItem/PvpLeagueBody");
  pvpLeagueIcon = Control<engine::UISprite>(r, "RankItem/PvpLeagueBody/Icon");
  pvpLeagueName = Control<engine::UISprite>(r, "RankItem/PvpLeagueBody/Name");
  playerGradeStarContainer =
      std::make_unique<PlayerStarContainer>(EngineExtends::FindChildWithPath(r, "RankItem/PvpLeagueBody/PlayerStarContainer"));
  arenaPvpObj = EngineExtends::FindChildWithPath(r, "RankItem/ArenaPvpLBody");
  arenaPvpValueLabel = Control<engine::UILabel>(r, "RankItem/ArenaPvpLBody/Value");
  RefreshDict = {
      {pb::eRT_Consortia, &RankBottomContainer::RefreshConsortia}, {pb::eRT_FightPower, &RankBottomContainer::RefreshNormal},
      {pb::eRT_PetDex, &RankBottomContainer::RefreshNormal},       {pb::eRT_ArenaPvp, &RankBottomContainer::RefreshArenaPvp},
      {pb::eRT_PvpLeague, &RankBottomContainer::RefreshPvpLeague}, {pb::eRT_CrossServPvp, &RankBottomContainer::RefreshCrossServPvp},
  };
}

// Defaulted here and not in the header, where PlayerStarContainer is only declared: destroying its
// unique_ptr needs the full type.
RankBottomContainer::~RankBottomContainer() = default;

// The head is switched through its parent, so the background around it disappears along with the
// picture.
void RankBottomContainer::SetPlayerPartShown(bool _shown) {
  SetActive(playerName.Get(), _shown);
  SetActive(playerLv.Get(), _shown);
  if (engine::UISprite* head = playerHead.Get()) {
    if (engine::Transform* parent = head->gameObject()->transform()->parent()) SetActive(parent->gameObject(), _shown);
  }
}

// One row serves all tabs, so the four kind-specific bodies are hidden first and the kind's method
// turns on what it needs. The player part is shown before that call because RefreshConsortia hides
// it again; the other way round the player's name would appear in the guild row.
void RankBottomContainer::Refresh(std::int32_t _type, const IRankModule& _module) {
  SetActive(consortiaObj.Get(), false);
  SetActive(prestigeObj.Get(), false);
  SetActive(arenaPvpObj.Get(), false);
  SetActive(pvpLeagueObj.Get(), false);
  const PlayerMgr& player = PlayerMgr::Instance();
  SetText(playerName.Get(), PlayerText::ForLabel(player.GetRoleName(), PlayerText::kRoleNameBytes));
  SetText(playerLv.Get(), StringFormat("Lv.{0}", player.GetLevel()));
  CommonUITool::SetPlayerHeadSprite(playerHead.Get(), player.GetHeadImage());
  SetPlayerPartShown(true);
  if (const auto it = RefreshDict.find(_type); it != RefreshDict.end()) (this->*(it->second))(_type, _module);
}

// Turns on the icon-and-number body, which Refresh has hidden. Only the normal and guild kinds use
// it; the arena, cross-server and league kinds have bodies of their own.
void RankBottomContainer::SetValue(std::int32_t _type, const std::string& _text) {
  SetActive(prestigeObj.Get(), true);
  RankUI::SetValueSprite(valueSprite.Get(), _type);
  SetText(valueLabel.Get(), _text);
}

void RankBottomContainer::RefreshNormal(std::int32_t _type, const IRankModule& _module) {
  SetValue(_type, std::to_string(_module.GetPlayerRankValue()));
  SetText(rankLabel.Get(), RankUI::PlaceText(_module.GetPlayerRankIndex()));
}

// The points come from ArenaMgr while the place comes from the rank module. Until arena info
// exists the points read 0.
void RankBottomContainer::RefreshArenaPvp(std::int32_t, const IRankModule& _module) {
  SetActive(arenaPvpObj.Get(), true);
  const pb::MsgArenaInfoSync* info = ArenaMgr::Instance().GetArenaInfo();
  SetText(arenaPvpValueLabel.Get(), std::to_string(info != nullptr ? info->arenapoint() : 0u));
  SetText(rankLabel.Get(), RankUI::PlaceText(_module.GetPlayerRankIndex()));
}

// Shares the arena body, with the points taken from a hook. An unset std::function would throw
// when called, hence the test that falls back to 0.
void RankBottomContainer::RefreshCrossServPvp(std::int32_t, const IRankModule& _module) {
  SetActive(arenaPvpObj.Get(), true);
  const auto& ask = CommonPvpRankHosts::Instance().getLeaguePoint;
  SetText(arenaPvpValueLabel.Get(), std::to_string(ask ? ask(1, 0) : 0u));
  SetText(rankLabel.Get(), RankUI::PlaceText(_module.GetPlayerRankIndex()));
}

// Points and place both come from PvpLeagueMgr; the module passed in is not read.
void RankBottomContainer::RefreshPvpLeague(std::int32_t, const IRankModule&) {
  SetActive(pvpLeagueObj.Get(), true);
  const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  RankUI::SetLeagueGrade(league.GetPoint(), pvpLeagueIcon.Get(), pvpLeagueName.Get(), playerGradeStarContainer.get());
  SetText(rankLabel.Get(), RankUI::PlaceText(league.GetRankIndex()));
}

// Shows the guild in place of the player. Membership is asked of the guild script and decides
// between the info block and the "not joined" text, while the guild's details come from the module
// if it also implements IConsortiaRankList.
void RankBottomContainer::RefreshConsortia(std::int32_t _type, const IRankModule& _module) {
  SetPlayerPartShown(false);
  SetActive(consortiaObj.Get(), true);
  const bool joined = ConsortiaMgrScript::Instance().IsJoinedConsortia();
  SetActive(consortiaInfoObj.Get(), joined);
  SetActive(notjoinConsortiaLabel.Get(), !joined);
  SetText(notjoinConsortiaLabel.Get(), joined ? std::string() : MsgCfgTool::GetMsgByMsgId("RankBottomContainer_Consortia_0"));
  if (const auto* guilds = dynamic_cast<const IConsortiaRankList*>(&_module)) {
    const ConsortiaRankView own = guilds->GetPlayerConsortiaRankView();
    if (own.baseInfo != nullptr) {
      ConsortiaToolScript::SetDadgeIcon(consortiaIcon.Get(), static_cast<std::int32_t>(own.baseInfo->icon()));
      SetText(consortiaName.Get(), PlayerText::ForLabel(own.baseInfo->name(), PlayerText::kRoleNameBytes));
      SetText(chairmanLabel.Get(), PlayerText::ForLabel(own.baseInfo->chairmanname(), PlayerText::kRoleNameBytes));
    }
  }
  if (joined) {
    SetValue(_type, std::to_string(_module.GetPlayerRankValue()));
    // A member's place is printed as it is, without PlaceText, so place 0 reads "0" here. The
    // dashes are left to players without a guild, whose value body also stays hidden.
    SetText(rankLabel.Get(), std::to_string(_module.GetPlayerRankIndex()));
  } else {
    SetText(rankLabel.Get(), "----");
  }
}

// ---- the window

RankUI::RankUI() = default;
// Drops the list event subscription, which is bound to this object, even if the window is
// destroyed without OnPreClose.
RankUI::~RankUI() { unsubscribe(); }

// Does nothing while the ranking function is closed. The script window is tried on each call, so
// one that becomes available later takes over from the client's own.
void RankUI::ShowUIByTab(std::int32_t _type) {
  if (!FunctionTokenTool::CheckFuncIsOpen(eFunctionTokenType::eFTT_RankList)) return;
  RankNewUIScript& script = RankNewUIScript::Instance();
  if (script.Show(_type)) {
    // Keeps the client's window, if one exists, on the same kind as the script window.
    if (RankUI* ui = RankUI::Instance()) ui->type = _type;
    return;
  }
  if (script.FirstFallback()) ELOG_INFO("rank: no script rank window RankNewUI; the client's own leaderboard opens");
  auto* ui = dynamic_cast<RankUI*>(UIMgr::Instance().GetUI("RankUI"));
  if (ui == nullptr) return;
  // Set before the window is shown, because OnPreOpen selects the tab from it. A window already
  // visible just switches tab.
  ui->type = _type;
  if (ui->IsVisible()) {
    if (ui->tabContainer) ui->tabContainer->SelectTab(_type);
    return;
  }
  ui->SetVisible(true, false);
}

void RankUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  tabContainer = std::make_unique<UITabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                  [this](std::int32_t tab) { onTabClicked(tab); }, kTabCount, "TabGrid");
  tabContainer->SetClickCheckFunc([this](std::int32_t tab) { return tabClickCheckFunc(tab); });
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BgContainer"), this, eCurrencyUIType::eCUIT_Normal);
  bottomContainer = std::make_unique<RankBottomContainer>(EngineExtends::FindChildWithPath(root, "BottomContainer"));
  top3Container = std::make_unique<RankTop3Container>(EngineExtends::FindChildWithPath(root, "Top3Container"));
  // The lambda reads type at the click, so the full list opens on the tab shown then and not on
  // the one current at creation.
  UILogicToolMgr::Instance().SetButtonEvent(root, "Top3Container/RankGeneralButton", [this] { RankGeneralUI::Show(type); });
}

void RankUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (top3Container) top3Container->OnPreOpen();
  if (tabContainer) tabContainer->SelectTab(type);
  // Opening again without a close in between must not subscribe twice, or each list event would be
  // handled twice.
  if (subscriptions.Empty()) {
    subscriptions.Add(&RankMgr::OnRankListAction, this, &RankUI::OnRankListAction);
  }
  UIContextMgr::Instance().Push(this, [this] { ShowUIByTab(type); });
}

void RankUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

// Puts the kind back to fight power, so an opening that names no kind starts there, and stops
// following list events while closed.
void RankUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (top3Container) top3Container->OnPreClose();
  type = pb::eRT_FightPower;
  unsubscribe();
}

void RankUI::unsubscribe() {
  subscriptions.Clear();
}

// Three kinds belong to features with an unlock of their own. If, say, the league is still locked,
// its hint RankUI_1 is shown and the result is false; the other kinds pass without a check.
bool RankUI::tabClickCheckFunc(std::int32_t _tab) {
  eFunctionTokenType func{};
  const char* hint = nullptr;
  switch (_tab) {
    case pb::eRT_CrossServPvp: func = eFunctionTokenType::eFTT_CrossServPvp; hint = "RankUI_0"; break;
    case pb::eRT_PvpLeague: func = eFunctionTokenType::eFTT_PvpLeague; hint = "RankUI_1"; break;
    case pb::eRT_ArenaPvp: func = eFunctionTokenType::eFTT_ArenaLeague; hint = "RankUI_2"; break;
    default: return true;
  }
  if (FunctionTokenMgr::Instance().IsOpenSysFunc(func)) return true;
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(hint));
  return false;
}

// The kind is stored first, since OnRankListAction compares against it. The refresh does not wait
// for the requested list: it shows what the module has now.
void RankUI::onTabClicked(std::int32_t _tab) {
  type = _tab;
  (void)RankMgr::Instance().RankMsgReq(_tab);
  refresh(_tab);
}

void RankUI::OnRankListAction(std::int32_t _type) {
  // A list fetched for another kind (the arena's own ladder on entering the world, the full list
  // window) leaves the shown tab as it is.
  if (_type != type || tabContainer == nullptr) return;
  tabContainer->SelectTab(_type);
}

// Podium and own row are filled from the same module, so both show the same state. For a kind
// without a module the window keeps its present content.
void RankUI::refresh(std::int32_t _type) {
  const IRankModule* module = RankMgr::Instance().GetRankModule(_type);
  if (module == nullptr) return;
  if (top3Container) top3Container->Refresh(_type, *module);
  if (bottomContainer) bottomContainer->Refresh(_type, *module);
}
