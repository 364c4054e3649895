/*
 * Shows the ranking window: titles, a scrolling list and the player's own row, all redrawn for
 * whichever rank kind is chosen. Opening the window asks RankMgr for that kind; if the request
 * returns false the window draws at once from the module already held, otherwise it waits for
 * OnRankListAction with the same kind. RankContainer::Refresh casts the module to the list type
 * that belongs to its kind, builds new rows, then refreshes the own row. List rows and the own row
 * share the same RankGridItem methods, where a null entry means the player is not in the list and,
 * except for guilds, local data fills the row. Rows keep copies of their entries for later clicks.
 */
#include "pvp/rank/ui/rank_general_ui.h"

#include <functional>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_scripts.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/rank/rank_mgr.h"
#include "pvp/rank/rank_module.h"
#include "pvp/rank/ui/rank_consortia_container.h"
#include "pvp/rank/ui/rank_ui.h"
#include "pvp/rank/ui/rank_view_tools.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/player/player_grade_widgets.h"
#include "world/player/player_mgr.h"

namespace {

using rank_views::AskDetails;
using rank_views::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

// Empty team slots are skipped, so the power calculation is never handed a null pet.
std::uint32_t TeamFightPower() {
  std::vector<const pb::MsgPetInfo*> team;
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (pet) team.push_back(pet.get());
  }
  return PetMath::GetFightPowerPyPetList(&team);
}

std::string PlayerName() { return PlayerText::ForLabel(PlayerMgr::Instance().GetRoleName(), PlayerText::kRoleNameBytes); }
std::string PlayerLevel() { return std::to_string(PlayerMgr::Instance().GetLevel()); }

}  // namespace

// ---- one row

RankGridItem::RankGridItem() = default;
RankGridItem::~RankGridItem() = default;

void RankGridItem::Init(engine::GameObject* _parentGO) {
  // The base call comes first because both Find methods below look under parentGO, which this
  // method does not set itself.
  IGridItemValue::Init(_parentGO);
  rankIndexLabel = Control<engine::UILabel>(_parentGO, "RankWidget/RankLabel");
  rankSprite = Control<engine::UISprite>(_parentGO, "RankWidget/RankSprite");
  rankBg = Control<engine::UISprite>(_parentGO, "RankWidget/BgSprite");
  nameLabel = Control<engine::UILabel>(_parentGO, "NameLabel");
  levelLabel = Control<engine::UILabel>(_parentGO, "LvLabel");
  valueBody = EngineExtends::FindChildWithPath(_parentGO, "ValueBody");
  valueLabel = Control<engine::UILabel>(_parentGO, "ValueBody/Value");
  valueSprite = Control<engine::UISprite>(_parentGO, "ValueBody/Icon");
  FindLeagueWidgets();
  FindConsortiaWidgets();
}

void RankGridItem::FindLeagueWidgets() {
  engine::GameObject* r = parentGO.Get();
  pvpLeagueObj = EngineExtends::FindChildWithPath(r, "PvpLeagueBody");
  pvpLeagueNameSprite = Control<engine::UISprite>(r, "PvpLeagueBody/Name");
  pvpLeagueGradeIcon = Control<engine::UISprite>(r, "PvpLeagueBody/Icon");
  // Each call builds a new star container and drops the old one, so a pointer taken from it must
  // not be kept past the next league refresh.
  playerStarContainer = std::make_unique<PlayerStarContainer>(EngineExtends::FindChildWithPath(r, "PvpLeagueBody/PlayerStarContainer"));
}

void RankGridItem::FindConsortiaWidgets() {
  engine::GameObject* r = parentGO.Get();
  consortiaObj = EngineExtends::FindChildWithPath(r, "ConsortiaBody");
  consortiaDadge = Control<engine::UISprite>(r, "ConsortiaBody/ConsortiaIcon");
  consortiaLevelLabel = Control<engine::UILabel>(r, "ConsortiaBody/ConsortiaLevel");
  // Guild rows have no label of their own for the leader: the name goes into the player level
  // label, while the guild's level has a separate one. levelLabel must therefore be found before
  // this runs, as Init does.
  chairmanNameLabel = levelLabel;
}

// First step of every Refresh method. It hides all three bodies so that each kind turns on only
// what it uses; the own row is one object reused across kinds, and without this a league grade
// would stay visible under a later arena value. The click handlers passed in read the stored entry
// when pressed, not now, so setting them before the entry is stored is fine.
void RankGridItem::Begin(std::function<void()> _click) {
  if (engine::GameObject* go = parentGO.Get()) UILogicToolMgr::Instance().SetButtonEvent(go, "", std::move(_click));
  SetActive(valueBody.Get(), false);
  SetActive(pvpLeagueObj.Get(), false);
  SetActive(consortiaObj.Get(), false);
}

// Places 1 to 3 show a medal sprite named after the place, so 2 gives "RankUI_Head2_Bg3". Anything
// else shows the plain background with text from RankUI::PlaceText, including 0, which the own row
// passes when the player is not in the list.
void RankGridItem::SetRank(std::uint32_t _place) {
  const bool medal = _place >= 1 && _place <= 3;
  SetActive(rankSprite.Get(), medal);
  SetActive(rankBg.Get(), !medal);
  SetActive(rankIndexLabel.Get(), !medal);
  if (medal) {
    if (engine::UISprite* s = rankSprite.Get()) s->spriteName = StringFormat("RankUI_Head{0}_Bg3", _place);
  } else {
    SetText(rankIndexLabel.Get(), RankUI::PlaceText(_place));
  }
}

void RankGridItem::SetValue(std::int32_t _type, const std::string& _text) {
  // Begin has just hidden this body. League rows never call SetValue, so theirs stays hidden and
  // the grade takes its place.
  SetActive(valueBody.Get(), true);
  SetText(valueLabel.Get(), _text);
  RankUI::SetValueSprite(valueSprite.Get(), _type);
}

void RankGridItem::SetNameLevel(const std::string& _name, const std::string& _level) {
  SetText(nameLabel.Get(), _name);
  SetText(levelLabel.Get(), _level);
}

// Serves both fight power and pet dex, which share one entry type. With an entry the row shows
// that player; with null it shows the local player, unranked, with figures worked out on the
// client.
void RankGridItem::RefreshNormal(std::int32_t _type, const pb::MsgRankItem* _item) {
  Begin([this] {
    if (msgRankItem) AskDetails(msgRankItem->playerid());
  });
  // Copied, so a click still has its player id after the module's list changes. For a null entry
  // it is emptied, which makes the click do nothing.
  msgRankItem = _item != nullptr ? std::optional<pb::MsgRankItem>(*_item) : std::nullopt;
  if (_item != nullptr) {
    SetRank(_item->rankindex());
    SetValue(_type, std::to_string(_item->valuenumber()));
    SetNameLevel(PlayerText::ForLabel(_item->playername(), PlayerText::kRoleNameBytes), std::to_string(_item->playerlv()));
    return;
  }
  SetRank(0);
  // The pet dex counts the player's entries and fight power adds up the current team; any other
  // kind would show 0.
  const std::uint32_t own = _type == pb::eRT_PetDex ? PetDexMgr::Instance().GetPetDexCnt() : _type == pb::eRT_FightPower ? TeamFightPower() : 0u;
  SetValue(_type, std::to_string(own));
  SetNameLevel(PlayerName(), PlayerLevel());
}

void RankGridItem::RefreshArenaPvp(std::int32_t _type, const pb::MsgArenaRankItem* _item) {
  Begin([this] {
    if (arenaRankItem) AskDetails(arenaRankItem->userid());
  });
  arenaRankItem = _item != nullptr ? std::optional<pb::MsgArenaRankItem>(*_item) : std::nullopt;
  if (_item != nullptr) {
    SetRank(_item->rankindex());
    SetValue(_type, std::to_string(_item->arenapoint()));
    SetNameLevel(PlayerText::ForLabel(_item->name(), PlayerText::kRoleNameBytes), std::to_string(_item->lv()));
    return;
  }
  SetRank(0);
  // The arena info can be null, and the own row then shows 0 points.
  const pb::MsgArenaInfoSync* info = ArenaMgr::Instance().GetArenaInfo();
  SetValue(_type, std::to_string(info != nullptr ? info->arenapoint() : 0u));
  SetNameLevel(PlayerName(), PlayerLevel());
}

void RankGridItem::RefreshCrossServPvp(std::int32_t _type, const pb::MsgCrossServerRankPlayerInfo* _item) {
  Begin([this] {
    if (crossServRankItem) AskDetails(crossServRankItem->serverplayerinfo().playerid());
  });
  // Cleared without an entry, so the own row never shows nor opens an earlier player.
  crossServRankItem = _item != nullptr ? std::optional<pb::MsgCrossServerRankPlayerInfo>(*_item) : std::nullopt;
  if (_item != nullptr) {
    SetRank(_item->rankindex());
    SetValue(_type, std::to_string(_item->pvppoint()));
    const pb::MsgCrossServerPlayerInfo& p = _item->serverplayerinfo();
    SetNameLevel(PlayerText::ForLabel(p.name(), PlayerText::kRoleNameBytes), std::to_string(p.lv()));
    return;
  }
  SetRank(0);
  // The points come through a hook that may not be set, in which case the row shows 0.
  const auto& ask = CommonPvpRankHosts::Instance().getLeaguePoint;
  SetValue(_type, std::to_string(ask ? ask(1, 0) : 0u));
  SetNameLevel(PlayerName(), PlayerLevel());
}

// Shows a grade icon, name and stars in place of a number, all derived from the points: the
// entry's for a listed player, the league manager's for the local one.
void RankGridItem::RefreshPvpLeague(std::int32_t, const pb::MsgPvpLeagueRankItem* _item) {
  Begin([this] {
    if (pvpLeagueRankItem) AskDetails(pvpLeagueRankItem->userid());
  });
  pvpLeagueRankItem = _item != nullptr ? std::optional<pb::MsgPvpLeagueRankItem>(*_item) : std::nullopt;
  // Looks the league controls up again before use, which also gives this refresh a fresh star
  // container.
  FindLeagueWidgets();
  SetActive(pvpLeagueObj.Get(), true);
  if (_item != nullptr) {
    RankUI::SetLeagueGrade(_item->point(), pvpLeagueGradeIcon.Get(), pvpLeagueNameSprite.Get(), playerStarContainer.get());
    SetRank(_item->rankindex());
    SetNameLevel(PlayerText::ForLabel(_item->name(), PlayerText::kRoleNameBytes), std::to_string(_item->lv()));
    return;
  }
  RankUI::SetLeagueGrade(PvpLeagueMgr::Instance().GetPoint(), pvpLeagueGradeIcon.Get(), pvpLeagueNameSprite.Get(), playerStarContainer.get());
  SetRank(0);
  SetNameLevel(PlayerName(), PlayerLevel());
}

// Unlike the player kinds, a click here asks for the guild's information by guild id, and a null
// entry has no local data to fall back on.
void RankGridItem::RefreshConsortia(std::int32_t _type, const ConsortiaRankView* _item) {
  Begin([this] {
    if (consortiaRankItem) (void)ConsortiaProxyModuleScript::Instance().GetConsortiaInfoReq(*consortiaRankItem);
  });
  // A null entry and an entry without base info are treated alike. Past the return below, base is
  // set, so _item cannot be null either.
  const pb::MsgConsortiaBaseInfo* base = _item != nullptr ? _item->baseInfo : nullptr;
  consortiaRankItem = base != nullptr ? std::optional<std::uint64_t>(base->consortiaid()) : std::nullopt;
  FindConsortiaWidgets();
  SetActive(consortiaObj.Get(), true);
  if (base == nullptr) return;
  SetRank(_item->rankIndex);
  SetValue(_type, std::to_string(base->consortiaexp()));
  SetText(nameLabel.Get(), PlayerText::ForLabel(base->name(), PlayerText::kRoleNameBytes));
  SetText(consortiaLevelLabel.Get(), std::to_string(base->consortialv()));
  SetText(chairmanNameLabel.Get(), PlayerText::ForLabel(base->chairmanname(), PlayerText::kRoleNameBytes));
  if (engine::UISprite* badge = consortiaDadge.Get()) {
    ConsortiaToolScript::SetDadgeIcon(badge, static_cast<std::int32_t>(base->icon()));
    // The scale is set outright, not multiplied, so refreshing the same row again does not shrink
    // the badge further.
    badge->gameObject()->transform()->SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
  }
}

void RankGridItem::Destroy() {
  // The object has to go at once: RankContainer::Refresh clears the old rows and lays out the grid
  // in the same call, and a delayed destroy would leave the old rows in the grid taking up places.
  if (engine::GameObject* go = parentGO.Get()) engine::DestroyImmediate(go);
  Clear();
}

// ---- the own row

RankPlayerRankContainer::RankPlayerRankContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // One row object serves every rank kind for as long as the container lives; only its contents
  // change.
  rankGridItem = std::make_unique<RankGridItem>();
  rankGridItem->Init(EngineExtends::FindChildWithPath(_parentGO, "RankItem"));
}

// The kind picks the entry type and the cast confirms it. If the module is not of that type, or
// the kind is unknown, the row keeps what it showed before. GetPlayerRankInfo may give null, which
// the row methods take as "not in the list".
void RankPlayerRankContainer::Refresh(const IRankModule& _module) {
  const std::int32_t type = _module.GetRankType();
  RankGridItem& row = *rankGridItem;
  switch (type) {
    case pb::eRT_FightPower:
    case pb::eRT_PetDex:
      if (const auto* m = dynamic_cast<const RankModule<pb::MsgRankItem>*>(&_module)) row.RefreshNormal(type, m->GetPlayerRankInfo());
      break;
    case pb::eRT_ArenaPvp:
      if (const auto* m = dynamic_cast<const RankModule<pb::MsgArenaRankItem>*>(&_module)) row.RefreshArenaPvp(type, m->GetPlayerRankInfo());
      break;
    case pb::eRT_CrossServPvp:
      if (const auto* m = dynamic_cast<const RankModule<pb::MsgCrossServerRankPlayerInfo>*>(&_module)) {
        row.RefreshCrossServPvp(type, m->GetPlayerRankInfo());
      }
      break;
    case pb::eRT_PvpLeague:
      if (const auto* m = dynamic_cast<const RankModule<pb::MsgPvpLeagueRankItem>*>(&_module)) row.RefreshPvpLeague(type, m->GetPlayerRankInfo());
      break;
    case pb::eRT_Consortia:
      if (const auto* m = dynamic_cast<const IConsortiaRankList*>(&_module)) {
        const ConsortiaRankView own = m->GetPlayerConsortiaRankView();
        // The view is always a real object, so a player without guild data is recognised by its
        // base info and passed on as null.
        row.RefreshConsortia(type, own.baseInfo != nullptr ? &own : nullptr);
      }
      break;
    default: break;
  }
}

// ---- the list

RankContainer::RankContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  itemGrid = Control<engine::UIGrid>(_parentGO, "RankListContainer/RankScrollView/Grid");
  for (std::size_t i = 0; i < titleLabels.size(); ++i) {
    // Label names count from 1, so titleLabels[0] is TitleLabel1.
    titleLabels[i] = Control<engine::UILabel>(_parentGO, "RankListContainer/TitleBody/TitleLabel" + std::to_string(i + 1));
  }
  playerRankContainer = std::make_unique<RankPlayerRankContainer>(EngineExtends::FindChildWithPath(_parentGO, "PlayerRankContainer"));
  itemTemplate = EngineExtends::FindChildWithPath(_parentGO, "RankListContainer/RankScrollView/RankItem");
  // The template stays hidden and is only cloned, which is why Row has to make each clone visible.
  SetActive(itemTemplate.Get(), false);
}

RankContainer::~RankContainer() = default;

void RankContainer::SetVisable(bool _visible) { SetActive(parentGO.Get(), _visible); }

void RankContainer::SetTitle(const std::string& _t1, const std::string& _t2, const std::string& _t3, const std::string& _t4) {
  SetText(titleLabels[0].Get(), _t1);
  SetText(titleLabels[1].Get(), _t2);
  SetText(titleLabels[2].Get(), _t3);
  SetText(titleLabels[3].Get(), _t4);
}

// Player rankings share the first two titles, leave the third blank and differ in the fourth;
// guilds replace all four. An unknown kind keeps the old titles.
void RankContainer::RefreshTitle(std::int32_t _type) {
  const auto m = [](const char* key) { return key[0] == '\0' ? std::string() : MsgCfgTool::GetMsgByMsgId(key); };
  const char* fourth = nullptr;
  switch (_type) {
    case pb::eRT_FightPower: fourth = "Achievement_Tab_35"; break;
    case pb::eRT_PetDex: fourth = "RankContainer_5"; break;
    case pb::eRT_CrossServPvp:
    case pb::eRT_ArenaPvp: fourth = "RankContainer_15"; break;
    case pb::eRT_PvpLeague: fourth = "RankContainer_18"; break;
    case pb::eRT_Consortia:
      SetTitle(m("RankContainer_9"), m("RankContainer_10"), m("RankContainer_11"), m("RankContainer_12"));
      return;
    default: return;
  }
  // Reached only by cases that set fourth. A new case that breaks out of the switch without
  // setting it would pass null to m, which reads the first character.
  SetTitle(m("RankContainer_0"), m("PetFilterWidget_2"), std::string(), m(fourth));
}

// Destroy removes each row's scene object first; clearing the list then frees the row objects
// themselves.
void RankContainer::Clear() {
  for (auto& row : rankWidgetList) row->Destroy();
  rankWidgetList.clear();
}

// Gives the row at an index, adding one if the index is past the end. It adds only a single row,
// so callers must go up from 0 without gaps: with two rows, Row(2) adds the third, but Row(5)
// would add that same third row. Null means the template or the grid was not found, and callers
// skip the entry.
RankGridItem* RankContainer::Row(std::size_t _i) {
  if (_i < rankWidgetList.size()) return rankWidgetList[_i].get();
  engine::GameObject* tpl = itemTemplate.Get();
  engine::UIGrid* grid = itemGrid.Get();
  if (tpl == nullptr || grid == nullptr) return nullptr;
  auto row = std::make_unique<RankGridItem>();
  row->Init(engine::Instantiate(*tpl, grid->gameObject()));
  row->SetVisible(true);
  rankWidgetList.push_back(std::move(row));
  return rankWidgetList.back().get();
}

// T must be the entry type that _fill takes, since the same T picks the module type to cast to. A
// module of another type adds no rows. The pointer into the list is only used during the call, as
// each row stores a copy.
template <class T, class Fill>
void RankContainer::FillRows(const IRankModule& _module, Fill _fill) {
  const auto* typed = dynamic_cast<const RankModule<T>*>(&_module);
  if (typed == nullptr) return;
  const std::vector<T>& list = typed->GetRankList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (RankGridItem* row = Row(i)) (row->*_fill)(_module.GetRankType(), &list[i]);
  }
}

void RankContainer::Refresh(const IRankModule& _module) {
  const std::int32_t type = _module.GetRankType();
  RefreshTitle(type);
  // Every refresh starts from an empty list, so no row carries over from a longer list or another
  // kind.
  Clear();
  switch (type) {
    case pb::eRT_FightPower:
    case pb::eRT_PetDex: FillRows<pb::MsgRankItem>(_module, &RankGridItem::RefreshNormal); break;
    case pb::eRT_ArenaPvp: FillRows<pb::MsgArenaRankItem>(_module, &RankGridItem::RefreshArenaPvp); break;
    case pb::eRT_CrossServPvp: FillRows<pb::MsgCrossServerRankPlayerInfo>(_module, &RankGridItem::RefreshCrossServPvp); break;
    case pb::eRT_PvpLeague: FillRows<pb::MsgPvpLeagueRankItem>(_module, &RankGridItem::RefreshPvpLeague); break;
    case pb::eRT_Consortia:
      if (const auto* guilds = dynamic_cast<const IConsortiaRankList*>(&_module)) {
        for (std::size_t i = 0; i < guilds->GetConsortiaCount(); ++i) {
          // Guild places count from 1, so index 0 asks for place 1. The view lasts for one pass of
          // the loop, and the row keeps just the guild id and its label texts.
          const ConsortiaRankView entry = guilds->GetConsortiaRankView(static_cast<std::int64_t>(i + 1));
          if (RankGridItem* row = Row(i)) row->RefreshConsortia(type, &entry);
        }
      }
      break;
    default: break;
  }
  if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
  playerRankContainer->Refresh(_module);
  if (engine::UIGrid* grid = itemGrid.Get()) {
    if (engine::UIPanel* panel = engine::UIPanel::Find(grid->gameObject())) {
      // Scrolling shifts the panel and its clip offset in opposite directions, so both are put
      // back together. Setting only one would show the wrong part of the list, and setting neither
      // would keep the previous kind's scroll position.
      panel->clipOffset = engine::Vector2(0.0f, -14.24f);
      panel->transform()->SetLocalPosition(engine::Vector3(0.0f, -101.9f, 0.0f));
    }
  }
}

// ---- the window

RankGeneralUI::RankGeneralUI() = default;
// Also drops the subscription when the window is destroyed without a Release, so the rank event
// cannot call into a dead object.
RankGeneralUI::~RankGeneralUI() { unsubscribe(); }

void RankGeneralUI::Show(std::int32_t _type) {
  auto* ui = dynamic_cast<RankGeneralUI*>(UIMgr::Instance().GetUI("RankGeneralUI"));
  if (ui == nullptr) return;
  // Stored before the window is made visible, because OnPreOpen requests whatever kind is set
  // here.
  ui->type = _type;
  ui->SetVisible(true, false);
}

void RankGeneralUI::Init() {
  BaseUI::Init();
  // A repeated Init must not subscribe twice, or each list would be drawn twice. Release empties
  // the subscriptions, so an Init after it subscribes again.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&RankMgr::OnRankListAction, this, &RankGeneralUI::OnRankListAction);
}

void RankGeneralUI::Release() {
  BaseUI::Release();
  unsubscribe();
}

void RankGeneralUI::unsubscribe() {
  subscriptions.Clear();
}

// Until this has run both containers are null, and refresh checks for that, so a list arriving
// earlier draws nothing.
void RankGeneralUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  rankContainer = std::make_unique<RankContainer>(EngineExtends::FindChildWithPath(root, "RankContainer"));
  consortiaRankContainer = std::make_unique<RankConsortiaContainer>(EngineExtends::FindChildWithPath(root, "ConsortiaRankContainer"));
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
}

void RankGeneralUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  onTabClicked(type);
}

void RankGeneralUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Back to the default kind, so opening the window by a way other than Show starts at fight
  // power. Answers for other kinds that arrive after closing are then dropped by OnRankListAction.
  type = pb::eRT_FightPower;
}

void RankGeneralUI::onTabClicked(std::int32_t _type) {
  // When the request returns true nothing is drawn here, and the previous rows stay until the
  // answer comes through OnRankListAction. When it returns false there may be no answer to wait
  // for, so the held data is drawn now.
  if (!RankMgr::Instance().RankMsgReq(_type)) refresh(_type);
}

void RankGeneralUI::OnRankListAction(std::int32_t _type) {
  // Only the kind on show: a list fetched for another view leaves these rows alone.
  if (_type != type) return;
  refresh(_type);
}

// With no module for the kind, the window stays as it was. Guild rankings are drawn by
// rankContainer like the others, so the separate guild panel is only hidden here and never filled.
void RankGeneralUI::refresh(std::int32_t _type) {
  const IRankModule* module = RankMgr::Instance().GetRankModule(_type);
  if (module == nullptr) return;
  if (rankContainer) {
    rankContainer->Refresh(*module);
    rankContainer->SetVisable(true);
  }
  if (consortiaRankContainer) consortiaRankContainer->SetVisable(false);
}
