/*
 * Draws the arena screen from data held by the managers and turns taps into requests or into other
 * screens. Set-up finds the controls by path and wires the buttons; opening subscribes, asks for
 * fresh data and draws what is already there; closing ends the subscriptions and the ticking.
 * Refresh fills the standing and the shown team, then hands over to RefreshRival, which reuses its
 * row widgets and adds more when the list grows. Each row keeps a copy of its rival, and its
 * challenge and pop-up buttons work from that copy. The draw pop-up at the end shares the refresh
 * countdown with this screen through the arena manager.
 */
#include "pvp/arena/ui/arena_new_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/pvp_grade_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/loop/game_tool.h"
#include "core/loop/return_main_scene_mgr.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "pet/math/pet_math.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/msg_types.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/ui/arena_side_screens.h"
#include "pvp/arena/ui/arena_rank_screens.h"
#include "pvp/arena/ui/arena_reward_screens.h"
#include "pvp/grade/pvp_grade_mgr.h"
#include "pvp/grade/pvp_grade_screens.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "pvp/rank/ui/rank_ui.h"
#include "store/currency/currency_mgr.h"
#include "store/ui/buy_arena_invite_ui.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/common_tab_container.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

constexpr std::uint32_t kRuleTypeArena = 27;
constexpr std::int32_t kRankTypeArenaPvp = 7;
constexpr std::int32_t kStoreCategoryArena = 2;
constexpr std::int32_t kDefenceTab = 1;
// The resting place of the rival list. RefreshRival sets this position and the clip offset below
// as a pair.
const engine::Vector3 kRivalPanelStart(-12.0f, 155.0f, 0.0f);
const engine::Vector2 kRivalClipStart(0.0f, -7.9f);
const engine::Color kGreyText(0.5882353f, 0.5882353f, 0.5882353f, 1.0f);

// Used for the rivals' rows and for the player's own team alike, so the two numbers on screen can
// be compared. An empty team gives 0.
std::uint32_t TeamFightPower(const std::vector<pb::MsgPetInfo>& _pets) {
  std::uint32_t sum = 0;
  for (const pb::MsgPetInfo& pet : _pets) sum += PetMath::GetPetFightPower(&pet);
  return sum;
}

void ShowArenaHint(const std::string& _key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_key)); }

}  // namespace

// ---- rival team pop-up ----

ArenaRivalPetContainer::ArenaRivalPetContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  for (std::size_t i = 1; i <= kIconCount; ++i) {
    engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, "PetContainer/PetButton" + std::to_string(i));
    // A missing icon still takes its slot, as null, so entry i always belongs to PetButton i + 1.
    // Refresh tests for these nulls.
    petIconWidgetList.push_back(icon != nullptr ? std::make_unique<PetIconWidget>(icon, false) : nullptr);
  }
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // Both close buttons capture this, so the container has to live as long as they can be pressed.
  tool.SetButtonEvent(_parentGO, "CloseButton", [this] { SetVisible(false); });
  tool.SetButtonEvent(_parentGO, "CloseButton2", [this] { SetVisible(false); });
}

// Defined here because the header only forward-declares PetIconWidget, and destroying the
// unique_ptr list needs the complete type.
ArenaRivalPetContainer::~ArenaRivalPetContainer() = default;

void ArenaRivalPetContainer::Refresh(const std::vector<pb::MsgPetInfo>* _pets) {
  if (_pets == nullptr) return;
  // All icons are emptied first. When a team of three follows a team of six, the last three icons
  // would otherwise still show the earlier pets.
  for (const auto& icon : petIconWidgetList) {
    if (icon) icon->Clear();
  }
  const std::size_t shown = std::min(_pets->size(), petIconWidgetList.size());
  for (std::size_t i = 0; i < shown; ++i) {
    // The icon receives its own copy of the pet, so it does not depend on the caller's list
    // staying alive.
    if (petIconWidgetList[i]) petIconWidgetList[i]->Refresh(std::make_shared<pb::MsgPetInfo>((*_pets)[i]));
  }
}

void ArenaRivalPetContainer::ShowWithPos(engine::Vector3 _worldPos, const std::vector<pb::MsgPetInfo>& _pets, float _x, float _yOffset) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr) return;
  engine::GameObject* parent = go->parent();
  // The row and the pop-up may hang under different parents, so the row's world position is
  // converted into the space the pop-up's local position uses. Without a parent the two spaces are
  // the same.
  const engine::Vector3 local = parent != nullptr ? parent->transform()->InverseTransformPoint(_worldPos) : _worldPos;
  go->transform()->SetLocalPosition(engine::Vector3(_x, local.y + _yOffset, local.z));
  Refresh(&_pets);
  SetVisible(true);
}

void ArenaRivalPetContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// ---- one rival ----

ArenaPlayerRivalWidget::ArenaPlayerRivalWidget(engine::GameObject* _parentGO, ArenaNewUI* _screen) : parentGO(_parentGO), screen(_screen) {
  if (_parentGO == nullptr) return;
  levelLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LevelLabel");
  playerHead = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HeadBgSprite/HeadSprite");
  playerName = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  pointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ArenaPointSprite/ValueLabel");
  fightPower = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FightPowerSprite/ValueLabel");
  gradeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ArenaPointSprite");
  battleState = EngineExtends::FindChildWithPath(_parentGO, "BattleState");
  challengeButton = EngineExtends::FindChildWithPath(_parentGO, "FightButton");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // Works from the rival stored by the latest Refresh, so a tap before the first one does nothing.
  // The row's own world position goes along, which places the pop-up next to it.
  tool.SetButtonEvent(_parentGO, "HeadBgSprite/ExpandButton", [this] {
    engine::GameObject* go = parentGO.Get();
    if (playerInfo && screen != nullptr && go != nullptr) {
      screen->ShowRivalPets({playerInfo->arenapetinfos().begin(), playerInfo->arenapetinfos().end()}, go->transform()->position());
    }
  });
  tool.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "FightButton",
      [this] {
        // The button is tied to the fight answer. When a check stops the challenge, no request
        // goes out and no such answer will follow, so the refusal is reported to the tool instead.
        if (!OnChallenge()) UILogicToolMgr::Instance().MarkRequestRefused();
      },
      MSG_ARENA_FIGHT_RES, nullptr);
}

void ArenaPlayerRivalWidget::Refresh(const pb::MsgArenaFightPlayerItem& _info) {
  // Copied because the list built in RefreshRival ends with that call, while the buttons read the
  // rival later.
  playerInfo = _info;
  SetText(levelLabel, MsgCfgTool::GetMsgCfgFormat("PlayerChangeLvUI_LevelFormat", _info.lv()));
  CommonUITool::SetPlayerHeadSprite(playerHead.Get(), _info.headimage());
  SetText(playerName, PlayerText::ForLabel(_info.name(), PlayerText::kRoleNameBytes));
  SetText(pointLabel, std::to_string(_info.arenapoint()));
  SetText(fightPower, std::to_string(TeamFightPower({_info.arenapetinfos().begin(), _info.arenapetinfos().end()})));
  const PvpGradeConfig* grade = PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType::eGLT_Arena, _info.grade());
  if (grade == nullptr) return;
  // The number is the grade of the table row, padded to two digits: grade 3 gives DSLS_03.
  if (engine::UISprite* sprite = gradeSprite.Get()) sprite->spriteName = StringFormat("DSLS_{0:00}", grade->Grade);
  // The defeated mark and the challenge button exclude each other, so a beaten rival offers no
  // second fight.
  SetActive(battleState.Get(), _info.isdeafeated());
  SetActive(challengeButton.Get(), !_info.isdeafeated());
  SetVisible(true);
}

void ArenaPlayerRivalWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool ArenaPlayerRivalWidget::isCanFightByPetAttrList(const std::vector<pb::MsgPetInfo>& _pets) {
  const ArenaMgr& arena = ArenaMgr::Instance();
  // The weekday is read once, so all pets are judged by the same day even if midnight passes
  // during the loop.
  const std::int32_t today = TimeTool::GetWeekDay();
  // all_of is true for an empty list, which is why OnChallenge turns an empty team away before
  // asking here.
  return std::all_of(_pets.begin(), _pets.end(), [&arena, today](const pb::MsgPetInfo& pet) { return arena.IsPetAllowedOnDay(pet, today); });
}

bool ArenaPlayerRivalWidget::OnChallenge() {
  // No hint for these two cases: without a Refresh there is no rival to fight, and Refresh hides
  // the button of a defeated one.
  if (!playerInfo || playerInfo->isdeafeated()) return false;
  ArenaMgr& arena = ArenaMgr::Instance();
  const pb::MsgArenaInfoSync* info = arena.GetArenaInfo();
  // Arena info that has not arrived counts as having no invites left.
  if (info == nullptr || info->arenainvite() == 0) {
    ShowArenaHint("ArenaUI_NoEnoughInvite");
    return false;
  }
  // The attack team fights whichever tab is shown, so this does not ask the screen for its team.
  const std::vector<pb::MsgPetInfo> attack = arena.GetPetList(pb::ePAPTT_Attack);
  if (attack.empty()) {
    ShowArenaHint("ArenaUI_NoPet");
    return false;
  }
  if (!isCanFightByPetAttrList(attack)) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ArenaPlayerRivalWidget_0"));
    return false;
  }
  // The rival is named by the index in its own data, not by its row on screen, since rows are
  // reused for other rivals after a new draw.
  arena.ChallengeReq(playerInfo->index());
  return true;
}

// ---- the screen ----

ArenaNewUI::ArenaNewUI() = default;

// Defined here, like the constructor, because the header only forward-declares several of the
// widget types that the unique_ptr members own.
ArenaNewUI::~ArenaNewUI() = default;

void ArenaNewUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Arena);
  gradeWidget = std::make_unique<PvpLeagueGradeContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer/TopWidget/MainWidget"));
  rankLabel = GetChildControl<engine::UILabel>("LeftContainer/TopWidget/CurrentRankTitleLabel/Title/NumberLabel");
  rankPoint = GetChildControl<engine::UILabel>("LeftContainer/TopWidget/IntegralResultsContainer/TitleLabel/NumberLabel");
  challengeTime = GetChildControl<engine::UILabel>("LeftContainer/TopWidget/ChallengesNumberContainer/TitleLabel/NumberLabel");
  fightPower = GetChildControl<engine::UILabel>("LeftContainer/TopWidget/ValueSprite/AttackFightPowerLabel");
  // Shared by the six pet slots and the team button. It asks ShownTeam at the moment of the tap,
  // so it follows the selected tab and not the one selected at set-up.
  const auto showFormation = [this] { ArenaMgr::Instance().ShowFormation(ShownTeam()); };
  for (std::size_t i = 1; i <= kTeamSlots; ++i) {
    petWidgetList.push_back(std::make_unique<PvpLeaguePetWidget>(
        EngineExtends::FindChildWithPath(root, "LeftContainer/DownContainer/AttackDefentContainer/PetContainer/PetButton" + std::to_string(i)),
        showFormation));
  }
  // The handler ignores the index it is given: Refresh reads the tab back from the container
  // through ShownTeam. False keeps the rival list where the player scrolled it.
  tabContainer = std::make_unique<CommonTabContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer/DownContainer/TabContainer"),
                                                      [this](std::int32_t) { Refresh(false); });
  rivalTemplate = EngineExtends::FindChildWithPath(root, "RightContainer/FightContainer/FightScrollView/PlayerWidget");
  rivalGrid = GetChildControl<engine::UIGrid>("RightContainer/FightContainer/FightScrollView/Grid");
  rivalPanel = GetChildControl<engine::UIPanel>("RightContainer/FightContainer/FightScrollView");
  // The template only serves as the source for copies in RefreshRival; left active, it would
  // appear as a rival without data.
  if (engine::GameObject* tpl = rivalTemplate.Get()) tpl->SetActive(false);
  rivalPetContainer = std::make_unique<ArenaRivalPetContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/ProxyPlayerPetContainer"));
  rivalPetContainer->SetVisible(false);
  leftTimeLabel = GetChildControl<engine::UILabel>("RightContainer/ChangeFightWidget/LeftTimeLabel");
  // The chosen order is not passed on here. Refresh asks the container for it on each redraw, so
  // it also holds after a tab change or a server event.
  sortContainer = std::make_unique<ArenaPetSortContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer/DownContainer/SortContainer"),
                                                          [this](eArenaSortType) { onSorted(); });
  sortContainer->SetVisible(false);
  // Followed from set-up on, not from opening: the battle's start can close the screen before
  // the answer that registers its reopening arrives.
  setUpSubscriptions.Clear();
  setUpSubscriptions.Add(&ArenaMgr::OnArenaFightResAction, this, &ArenaNewUI::onArenaFightResAction);

  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // The side screens are looked up at each tap, and a null instance leaves the tap without effect.
  // The two reward doors also write a log line in that case.
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/ValueSprite/GradeBoxButton", [] {
    if (PvpGradeBoxRewardUI* ui = PvpGradeBoxRewardUI::Instance()) {
      ui->ShowUI(eGradeLeagueType::eGLT_Arena);
    } else {
      ELOG_INFO("ArenaNewUI: the grade box screen is not part of this build");
    }
  });
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/ValueSprite/SeasonRewardButton", [] {
    if (SeasonPvpRewardUI* ui = SeasonPvpRewardUI::Instance()) {
      ui->ShowUI(eGradeLeagueType::eGLT_Arena);
    } else {
      ELOG_INFO("ArenaNewUI: the season reward screen is not part of this build");
    }
  });
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/InstructionsButton", [] {
    if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUIByValue(kRuleTypeArena);
  });
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/NumberButton", [] {
    if (BuyArenaInviteUI* buy = BuyArenaInviteUI::Instance()) buy->SetVisible(true, false);
  });
  tool.SetButtonEvent(root, "LeftContainer/FuncContainer/ChangePetTeamButton", showFormation);
  tool.SetButtonEvent(root, "LeftContainer/FuncContainer/WorldRankButton", [] { RankUI::ShowUIByTab(kRankTypeArenaPvp); });
  tool.SetButtonEvent(root, "LeftContainer/FuncContainer/BattleReportButton", [] {
    if (ArenaFightRecordUI* record = ArenaFightRecordUI::Instance()) record->SetVisible(true, false);
  });
  tool.SetButtonEvent(root, "LeftContainer/FuncContainer/ArenaStoreButton",
                      [] { PvpLeagueUI::OpenScreenByName("StoreUI", kStoreCategoryArena); });
  tool.SetButtonEvent_MsgCallbackResumeNormal(
      root, "RightContainer/ChangeFightWidget/ChangePlayerButton",
      [] {
        // While the countdown runs, the tap sends nothing and opens the pop-up with the paid draw
        // instead, so it is reported as refused. At 0 the free draw goes out directly.
        if (ArenaMgr::Instance().GetRefreshLeftTime() != 0) {
          UILogicToolMgr::Instance().MarkRequestRefused();
          if (ArenaRefreshUI* draw = ArenaRefreshUI::Instance()) draw->SetVisible(true, false);
          return;
        }
        // False asks for the free draw; the pop-up passes true for the paid one.
        ArenaMgr::Instance().RefreshPlayerListReq(false);
      },
      MSG_ARENA_REFRESH_PLAYER_LIST_RES, nullptr);
  // The doors the standing blocks open.
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/CurrentRankTitleLabel", [] {
    if (ArenaWorldRankUI* rank = ArenaWorldRankUI::Instance()) rank->SetVisible(true, false);
  });
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/IntegralResultsContainer", [] {
    if (CommonPvpRankUI* rank = CommonPvpRankUI::Instance()) rank->ShowUI(cCrossFightType::eCFT_Arena);
  });
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/ChallengesNumberContainer", [this] {
    // Looked up again at each tap, so the info opens at the block's current position.
    engine::GameObject* block = EngineExtends::FindChildWithPath(parentGO.Get(), "LeftContainer/TopWidget/ChallengesNumberContainer");
    if (ArenaInviteInfoUI* info = ArenaInviteInfoUI::Instance(); info != nullptr && block != nullptr) {
      info->ShowAt(block->transform()->position());
    }
  });
  tool.SetButtonEvent(root, "LeftContainer/DownContainer/RuleButton", [] {
    if (ArenaRuleInfoUI* rule = ArenaRuleInfoUI::Instance()) rule->SetVisible(true, false);
  });
  tool.SetButtonEvent(root, "LeftContainer/FuncContainer/WeeklyRewardButton", [] {
    if (ArenaWeeklyRewardUI* weekly = ArenaWeeklyRewardUI::Instance()) weekly->SetVisible(true, false);
  });
  tool.SetButtonEvent(root, "LeftContainer/TopWidget/MainWidget", [] {
    if (ArenaGradeInfoUI* grades = ArenaGradeInfoUI::Instance()) grades->SetVisible(true, false);
  });
  tool.SetButtonEvent(root, "LeftContainer/DownContainer/SortButton", [this] {
    if (sortContainer) sortContainer->SetVisible(true);
  });
}

pb::ePlayerArenaPetTeamType ArenaNewUI::ShownTeam() const {
  // Without a tab container the attack team counts as shown.
  return tabContainer && tabContainer->GetIndex() == kDefenceTab ? pb::ePAPTT_Defend : pb::ePAPTT_Attack;
}

void ArenaNewUI::Refresh(bool _reposition) {
  ArenaMgr& arena = ArenaMgr::Instance();
  // The arena manager's place and points, with grade 1, are the fallback. Once the grade manager
  // holds a standing for the arena, its three values replace them together, so they stay
  // consistent with each other.
  std::uint32_t place = arena.GetRankIndex();
  std::uint32_t points = arena.GetArenaPoint();
  std::uint32_t grade = 1;
  if (const pb::MsgGradeInfoRes* info = PvpGradeMgr::Instance().GetCurrentGradeInfo(eGradeLeagueType::eGLT_Arena)) {
    place = info->rankindex();
    points = info->leaguepoint();
    grade = info->grade();
  }
  if (gradeWidget) gradeWidget->Refresh(points, grade, eGradeLeagueType::eGLT_Arena);
  // Place 0 stands for no place and is the one case shown as 999+; place 1200 is written out in
  // full.
  SetText(rankLabel, place == 0 ? std::string("999+") : std::to_string(place));
  SetText(rankPoint, std::to_string(points));
  const pb::MsgArenaInfoSync* info = arena.GetArenaInfo();
  // With 3 invites and a maximum of 5 this reads 3/5. Before the arena info arrives it reads 0/5.
  SetText(challengeTime, StringFormat("{0}/{1}", info != nullptr ? info->arenainvite() : 0u, ConstValueTool::GetUInValue("Arena_AutoAddMaxArenaInvite")));
  // A local copy, so the sorting below does not reach the manager's team.
  std::vector<pb::MsgPetInfo> team = arena.GetPetList(ShownTeam());
  SetText(fightPower, std::to_string(TeamFightPower(team)));
  // The drop-down orders the shown slots only; the team keeps its order on the server.
  const eArenaSortType sort = sortContainer ? sortContainer->GetSortType() : eArenaSortType::eAST_Level;
  if (sort == eArenaSortType::eAST_Level) {
    // Highest level first. The sort is stable, so equal pets keep their team order and do not swap
    // places between redraws: levels 30, 40, 30 come out as 40, then the first 30, then the
    // second.
    std::stable_sort(team.begin(), team.end(), [](const pb::MsgPetInfo& a, const pb::MsgPetInfo& b) { return a.level() > b.level(); });
  } else if (sort == eArenaSortType::eAST_Star) {
    std::stable_sort(team.begin(), team.end(), [](const pb::MsgPetInfo& a, const pb::MsgPetInfo& b) { return a.star() > b.star(); });
  }
  for (std::size_t i = 0; i < petWidgetList.size(); ++i) {
    // Slots past the end of the team are refreshed with no pet. With four pets, slots five and six
    // would otherwise keep those of the other tab.
    petWidgetList[i]->Refresh(i < team.size() ? std::optional<pb::MsgPetInfo>(team[i]) : std::nullopt);
  }
  // The rivals are redrawn with each full refresh, so an event about the arena info also brings
  // their rows up to date.
  RefreshRival(_reposition);
}

void ArenaNewUI::onSorted() { Refresh(false); }

void ArenaNewUI::RefreshRival(bool _reposition) {
  std::vector<pb::MsgArenaFightPlayerItem> rivals;
  // The rivals are copied out of the manager's keyed collection into a list that can be ordered
  // and matched to the widgets by position.
  for (const auto& [id, rival] : ArenaMgr::Instance().GetAllFightPlayer()) rivals.push_back(rival);
  std::stable_sort(rivals.begin(), rivals.end(),
                   [](const pb::MsgArenaFightPlayerItem& a, const pb::MsgArenaFightPlayerItem& b) { return CalcValue(a) > CalcValue(b); });
  engine::UIGrid* grid = rivalGrid.Get();
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    // A widget is made only when the list is longer than any before it; otherwise the existing one
    // is refilled. With 3 widgets and 5 rivals, i = 3 and i = 4 add one each.
    if (playerRivalList.size() < i + 1) {
      // Without the grid or the template no further row can be made. The rows that already exist
      // have been filled by then.
      if (grid == nullptr || !rivalTemplate) break;
      engine::GameObject* go = GameTool::AddChild(grid->gameObject(), rivalTemplate.Get());
      go->SetName("PlayerWidget" + std::to_string(i + 1));
      // The row keeps a plain pointer to this screen for its team pop-up. That holds because the
      // screen owns the row.
      playerRivalList.push_back(std::make_unique<ArenaPlayerRivalWidget>(go, this));
    }
    playerRivalList[i]->Refresh(rivals[i]);
  }
  // Widgets past a shorter list would show rivals no longer drawn.
  for (std::size_t i = rivals.size(); i < playerRivalList.size(); ++i) playerRivalList[i]->SetVisible(false);
  // Laid out after the loops above, when the rows have been filled and the surplus ones hidden.
  if (grid != nullptr) grid->Reposition();
  // Opening the screen and a new draw pass true and bring the list back to its start. The other
  // redraws in this screen pass false, so an event does not pull the list away from where the
  // player is reading.
  if (_reposition) {
    if (engine::UIPanel* panel = rivalPanel.Get()) {
      panel->transform()->SetLocalPosition(kRivalPanelStart);
      panel->clipOffset = kRivalClipStart;
    }
  }
}

void ArenaNewUI::ShowRivalPets(const std::vector<pb::MsgPetInfo>& _pets, engine::Vector3 _worldPos) {
  // The pop-up gets a fixed x and stands 8 above the row: a row at y 100 in the pop-up's parent
  // space puts it at (-50, 108).
  if (rivalPetContainer) rivalPetContainer->ShowWithPos(_worldPos, _pets, -50.0f, 8.0f);
}

void ArenaNewUI::onArenaFightResAction(const pb::MsgArenaFightRes& _res) {
  // A refused fight leaves the screen open and registers no return. The code becomes part of the
  // message key: code 3 looks up ArenaNewUI_FightFail_3.
  if (_res.errorcode() != 0) {
    ShowArenaHint(StringFormat("ArenaNewUI_FightFail_{0}", _res.errorcode()));
    return;
  }
  // The action looks the screen up when it runs instead of capturing this, so it does nothing if
  // there is no instance by then.
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] {
    if (ArenaNewUI* ui = ArenaNewUI::Instance()) ui->SetVisible(true, false);
  });
  SetVisible(false, false);
}

void ArenaNewUI::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  // The remaining time is read from the manager on each tick and not counted down here, so the
  // label and the draw button follow the same value. At 0 the label is blank.
  const std::uint32_t left = ArenaMgr::Instance().GetRefreshLeftTime();
  SetText(leftTimeLabel, left > 0 ? StringFormat("({0})", TimeTool::SecondsToTime_HourMinSec(left)) : std::string());
}

void ArenaNewUI::subscribe(bool _on) {
  // Clearing first means a second subscribe(true) does not register the handlers twice, which
  // would redraw the screen twice per event. For false the work ends here. The fight answer is
  // held in setUpSubscriptions and is not affected.
  subscriptions.Clear();
  if (!_on) return;
  // A new draw changes the rivals alone, so only they are redrawn, from the start of the list. The
  // events below redraw the whole screen.
  subscriptions.Add(&ArenaMgr::OnRefreshPlayerListAction, this, &ArenaNewUI::OnRefreshPlayerListAction);
  subscriptions.Add(&ArenaMgr::OnArenaInfoAction, [this] { Refresh(); });
  subscriptions.Add(&ArenaMgr::OnPetTeamInfoAction, [this] { Refresh(); });
  subscriptions.Add(&ArenaMgr::OnBuyArenaInviteAction, [this] { Refresh(); });
  subscriptions.Add(&PvpGradeMgr::OnGetGradeInfo, [this] { Refresh(); });
}

void ArenaNewUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // Comes before the requests below, so that their answers find the handlers in place.
  subscribe(true);
  PvpGradeMgr::Instance().GetGradeInfoReq(eGradeLeagueType::eGLT_Arena);
  TimeMgr::Instance().RegisterTimeModule(this);
  // Shows what the managers already hold without waiting for the server; the grade answer redraws
  // the screen through OnGetGradeInfo.
  Refresh(true);
  // Each opening starts on the attack team, whichever tab was selected when the screen closed.
  if (tabContainer) tabContainer->Select(0, true);
  ArenaMgr::Instance().ArenaPetAttrReq();
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void ArenaNewUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(false);
}

void ArenaNewUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  // Takes back what OnPreOpen registered. Otherwise the closed screen would go on redrawing with
  // each event and ticking each second.
  subscribe(false);
  TimeMgr::Instance().UnRegisterTimeModule(this);
}

// ---- the draw pop-up ----

void ArenaRefreshUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  freeButton = GetChildControl<engine::UIButton>("FreeButton");
  freeLabel = GetChildControl<engine::UILabel>("FreeButton/Label");
  costDiamondButton = GetChildControl<engine::UIButton>("CostDiamondButton");
  costDiamondLabel = GetChildControl<engine::UILabel>("CostDiamondButton/DaimondSprite/CostNumberLabel");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // These three buttons are tied to no particular answer: a sent draw closes the pop-up at once,
  // and refresh sets the state of both draw buttons anew each second.
  tool.SetButtonEvent_MsgCallbackResumeNormal(root, "FreeButton", [this] { OnFree(); }, MSG_UNKNOWN, nullptr);
  tool.SetButtonEvent_MsgCallbackResumeNormal(root, "CostDiamondButton", [this] { OnCostDiamond(); }, MSG_UNKNOWN, nullptr);
  tool.SetButtonEvent_MsgCallbackResumeNormal(root, "BlurButton", [this] { SetVisible(false, false); }, MSG_UNKNOWN, nullptr);
}

void ArenaRefreshUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  SetText(costDiamondLabel, std::to_string(ConstValueTool::GetUInValue("Arena_Refresh_CostDiamond")));
  TimeMgr::Instance().RegisterTimeModule(this);
  // Drawn at once, because the first tick can be up to a second away and the buttons would show
  // the state of the last opening until then.
  refresh();
}

void ArenaRefreshUI::OnPreClose() {
  BaseUI::OnPreClose();
  TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ArenaRefreshUI::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET == eTimeEventType::eTET_Second) refresh();
}

void ArenaRefreshUI::refresh() {
  // One value decides both buttons, so exactly one of them is enabled. With 90 seconds left the
  // free button shows the time in grey and only the paid draw can be pressed; at 0 it is the other
  // way round.
  const std::uint32_t left = ArenaMgr::Instance().GetRefreshLeftTime();
  engine::UILabel* label = freeLabel.Get();
  if (left == 0) {
    if (label != nullptr) {
      label->SetText(MsgCfgTool::GetMsgCfgFormat("ArenaRefreshUI_Refresh"));
      // The colour has to be set in this branch too, or the label would keep the grey of the
      // countdown that just ended.
      label->color = engine::Color::white();
    }
  } else if (label != nullptr) {
    label->SetText(MsgCfgTool::GetMsgCfgFormat("ArenaRefreshUI_RefreshLeftTime", TimeTool::SecondsToTime_MinSec(left)));
    label->color = kGreyText;
  }
  if (engine::UIButton* b = freeButton.Get()) b->SetIsEnabled(left == 0);
  if (engine::UIButton* b = costDiamondButton.Get()) b->SetIsEnabled(left != 0);
}

void ArenaRefreshUI::OnFree() {
  // Does not ask for the countdown itself: it relies on refresh, which enables the free button
  // only at 0.
  ArenaMgr::Instance().RefreshPlayerListReq(false);
  SetVisible(false, false);
}

bool ArenaRefreshUI::OnCostDiamond() {
  // Holding exactly the price is enough: at a price of 50, 50 diamonds pass and 49 get the hint.
  // After the hint the pop-up stays open.
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < ConstValueTool::GetUInValue("Arena_Refresh_CostDiamond")) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("LackDiamond"));
    return false;
  }
  // Only the request goes out; the diamond balance is not changed here.
  ArenaMgr::Instance().RefreshPlayerListReq(true);
  SetVisible(false, false);
  return true;
}
