/*
 * Fills the podium of a leaderboard's first three places and a compact card for a single player.
 * RankTop3Container passes the kind and module to its three places; each one resets its widgets,
 * picks a refresh method by kind, looks up its own entry and ends in SetModel, which drives the 3D
 * preview. A place without an entry swaps to its empty body. The compact card works apart from
 * this: it is handed one entry, keeps a copy for its click and shows the value under the matching
 * kind.
 */
#include "pvp/rank/ui/rank_top3_container.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_scripts.h"
#include "proto/arena.pb.h"
#include "proto/cross_server.pb.h"
#include "proto/pvp_league.pb.h"
#include "pvp/rank/rank_module.h"
#include "pvp/rank/ui/rank_ui.h"
#include "pvp/rank/ui/rank_view_tools.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/i_consortia_rank_list.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/player/player_grade_widgets.h"
#include "world/preview/model_preview_widget.h"

namespace {

using rank_views::AskDetails;
using rank_views::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

// A module that holds another entry type fails the cast and gives null, exactly like a place
// beyond the list, so callers need one check for both. The entry belongs to the module and should
// be read during the refresh, not kept.
template <class T>
const T* EntryAt(const IRankModule& _module, std::int64_t _place) {
  const auto* typed = dynamic_cast<const RankModule<T>*>(&_module);
  return typed != nullptr ? typed->GetRankInfo(_place) : nullptr;
}

}  // namespace

// ---- one place

RankTopContainer::RankTopContainer(engine::GameObject* _parentGO, std::int64_t _index) : parentGO(_parentGO), index(_index) {
  engine::GameObject* r = _parentGO;
  EmptyBody = EngineExtends::FindChildWithPath(r, "EmptyBody");
  InfoBody = EngineExtends::FindChildWithPath(r, "InfoBody");
  nameLabel = Control<engine::UILabel>(r, "InfoBody/NameLabel");
  levelLabel = Control<engine::UILabel>(r, "InfoBody/LvLabel");
  valueBody = EngineExtends::FindChildWithPath(r, "InfoBody/ValueBody");
  valueLabel = Control<engine::UILabel>(r, "InfoBody/ValueBody/ValueLabel");
  valueSprite = Control<engine::UISprite>(r, "InfoBody/ValueBody/ValueSprite");
  valueNameLabel = Control<engine::UILabel>(r, "InfoBody/ValueBody/ValueNameLabel");
  searchButton = Control<engine::UIButton>(r, "InfoBody/SearchButton");
  playerTexture = Control<engine::UITexture>(r, "InfoBody/PlayerTexture");
  consortiaObj = EngineExtends::FindChildWithPath(r, "InfoBody/Consortia");
  consortiaLvLabel = Control<engine::UILabel>(r, "InfoBody/Consortia/ConsortiaLevel");
  consortiaDadge = Control<engine::UISprite>(r, "InfoBody/Consortia/IconScale/ConsortiaIcon");
  chairmanNameLabel = Control<engine::UILabel>(r, "InfoBody/Consortia/Chairman/ChairmanName");
  pvpLeagueObj = EngineExtends::FindChildWithPath(r, "InfoBody/PvpLeagueBody");
  starContainer = std::make_unique<PlayerStarContainer>(EngineExtends::FindChildWithPath(r, "InfoBody/PvpLeagueBody/PlayerStarContainer"));
  pvpLeagueGradeSprite = Control<engine::UISprite>(r, "InfoBody/PvpLeagueBody/Icon");
  // Built from playerTexture, so it has to come after that lookup.
  previewWidget = std::make_unique<ModelPreviewWidget>(playerTexture.Get());
  const std::string points = MsgCfgTool::GetMsgByMsgId("RankContainer_15");
  // Decides how SetValue marks the number: a kind with a title shows the title text, one with an
  // empty title shows an icon. The texts are read once, here, and not again on refresh.
  ValueTitleDict = {
      {pb::eRT_FightPower, ""}, {pb::eRT_PetDex, ""},         {pb::eRT_Consortia, ""},
      {pb::eRT_CrossServPvp, points}, {pb::eRT_ArenaPvp, points}, {pb::eRT_PvpLeague, MsgCfgTool::GetMsgByMsgId("CommonPvpRankUI_0")},
  };
  // Maps each kind to the method that knows its entry type. A new kind needs a line here as well
  // as in ValueTitleDict; without one, Refresh does its reset and fills nothing.
  RefreshDict = {
      {pb::eRT_Consortia, &RankTopContainer::RefreshConsortia}, {pb::eRT_FightPower, &RankTopContainer::RefreshNormal},
      {pb::eRT_PetDex, &RankTopContainer::RefreshNormal},       {pb::eRT_ArenaPvp, &RankTopContainer::RefreshArenaPvp},
      {pb::eRT_PvpLeague, &RankTopContainer::RefreshPvpLeague}, {pb::eRT_CrossServPvp, &RankTopContainer::RefreshCrossServPvp},
  };
}

RankTopContainer::~RankTopContainer() = default;

void RankTopContainer::OnPreOpen() {
  if (previewWidget) previewWidget->OnPreOpen();
}

void RankTopContainer::OnPreClose() {
  if (previewWidget) previewWidget->OnPreClose();
}

// The same widgets serve every kind, so whatever one kind hides or shows is put back first: guilds
// hide the level and search button, and the league turns on its grade body. curRankType is set
// before the dispatch because SetValue reads it.
void RankTopContainer::Refresh(std::int32_t _type, const IRankModule& _module) {
  curRankType = _type;
  SetActive(levelLabel.Get(), true);
  SetActive(valueBody.Get(), true);
  SetActive(searchButton.Get(), true);
  SetActive(consortiaObj.Get(), false);
  SetActive(pvpLeagueObj.Get(), false);
  SetActive(InfoBody.Get(), true);
  SetActive(EmptyBody.Get(), false);
  if (const auto it = RefreshDict.find(_type); it != RefreshDict.end()) (this->*(it->second))(_module);
}

// Switches the two bodies and leaves the texts alone; a later entry overwrites them after Refresh
// has turned InfoBody on again.
void RankTopContainer::ShowEmpty() {
  SetActive(EmptyBody.Get(), true);
  SetActive(InfoBody.Get(), false);
}

// Names go through PlayerText::ForLabel with the role name limit before they reach a label. The
// guild and chairman names below take the same route, and a new name field should too.
void RankTopContainer::SetNameLevel(const std::string& _name, std::uint32_t _level) {
  SetText(nameLabel.Get(), PlayerText::ForLabel(_name, PlayerText::kRoleNameBytes));
  SetText(levelLabel.Get(), std::to_string(_level));
}

// Captures the id by value, so a click long after the refresh doesn't reach into an entry the
// module may have replaced. Refreshing sets the handler anew for the current occupant.
void RankTopContainer::SetDetails(std::uint64_t _playerId) {
  UILogicToolMgr::Instance().SetButtonEvent(searchButton.Get(), [_playerId] { AskDetails(_playerId); });
}

// Shows the value with either an icon or a title, never both: an empty title enables the sprite,
// any other disables it. Needs curRankType to be current.
void RankTopContainer::SetValue(const std::string& _text) {
  const auto it = ValueTitleDict.find(curRankType);
  const std::string title = it != ValueTitleDict.end() ? it->second : std::string();
  engine::UISprite* sprite = valueSprite.Get();
  if (sprite != nullptr) sprite->SetEnabled(title.empty());
  SetText(valueLabel.Get(), _text);
  if (title.empty() && sprite != nullptr) {
    // Read before the sprite changes and written back afterwards, so a scale of 0.8 is still 0.8
    // whatever MakePixelPerfect does to it. The x value is used for all three axes, which presumes
    // a uniform scale.
    const float scale = sprite->gameObject()->transform()->localScale().x;
    const auto& dict = RankUI::AtlasSpriteDict();
    // A kind without an icon in the dictionary keeps the sprite it had.
    if (const auto found = dict.find(curRankType); found != dict.end()) {
      UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, found->second.first, found->second.second);
      sprite->MakePixelPerfect();
    }
    sprite->gameObject()->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  }
  SetText(valueNameLabel.Get(), title);
}

void RankTopContainer::RefreshNormal(const IRankModule& _module) {
  const pb::MsgRankItem* e = EntryAt<pb::MsgRankItem>(_module, index);
  if (e == nullptr) return ShowEmpty();
  SetNameLevel(e->playername(), e->playerlv());
  SetValue(std::to_string(e->valuenumber()));
  SetDetails(e->playerid());
  // Protobuf returns a default message for an unset field, not null. The has_ checks turn absence
  // into null, which is what SetModel uses to choose between no model, player alone and player
  // with pet.
  SetModel(e->has_avatarinfo() ? &e->avatarinfo() : nullptr, e->has_petinfo() ? &e->petinfo() : nullptr, e->roletype());
}

void RankTopContainer::RefreshArenaPvp(const IRankModule& _module) {
  const pb::MsgArenaRankItem* e = EntryAt<pb::MsgArenaRankItem>(_module, index);
  if (e == nullptr) return ShowEmpty();
  SetNameLevel(e->name(), e->lv());
  SetValue(std::to_string(e->arenapoint()));
  SetDetails(e->userid());
  SetModel(e->has_avatarinfo() ? &e->avatarinfo() : nullptr, e->has_petinfo() ? &e->petinfo() : nullptr, e->roletype());
}

void RankTopContainer::RefreshCrossServPvp(const IRankModule& _module) {
  const pb::MsgCrossServerRankPlayerInfo* e = EntryAt<pb::MsgCrossServerRankPlayerInfo>(_module, index);
  if (e == nullptr) return ShowEmpty();
  // The player's data sits one level down here. If it is unset, the accessor gives a default
  // message, so p needs no null check.
  const pb::MsgCrossServerPlayerInfo& p = e->serverplayerinfo();
  SetNameLevel(p.name(), p.lv());
  SetValue(std::to_string(e->pvppoint()));
  SetDetails(p.playerid());
  // The pets are a repeated field, and petinfo(0) must not be read when it is empty. Only the
  // first one is shown.
  SetModel(p.has_avatarinfo() ? &p.avatarinfo() : nullptr, p.petinfo_size() > 0 ? &p.petinfo(0) : nullptr, p.roletype());
}

void RankTopContainer::RefreshPvpLeague(const IRankModule& _module) {
  const pb::MsgPvpLeagueRankItem* e = EntryAt<pb::MsgPvpLeagueRankItem>(_module, index);
  if (e == nullptr) return ShowEmpty();
  SetNameLevel(e->name(), e->lv());
  // The number is blanked because the league points appear as a grade and stars instead.
  SetValue(std::string());
  // Refresh has just hidden this body for all kinds, so the league has to turn it on itself.
  SetActive(pvpLeagueObj.Get(), true);
  RankUI::SetLeagueGrade(e->point(), pvpLeagueGradeSprite.Get(), nullptr, starContainer.get());
  SetDetails(e->userid());
  SetModel(e->has_avatarinfo() ? &e->avatarinfo() : nullptr, e->has_petinfo() ? &e->petinfo() : nullptr, e->roletype());
}

void RankTopContainer::RefreshConsortia(const IRankModule& _module) {
  // A cross cast: IConsortiaRankList is an interface that a module may implement besides
  // IRankModule. If it doesn't, the default view has a null baseInfo and the place shows as empty.
  const auto* guilds = dynamic_cast<const IConsortiaRankList*>(&_module);
  const ConsortiaRankView e = guilds != nullptr ? guilds->GetConsortiaRankView(index) : ConsortiaRankView{};
  if (e.baseInfo == nullptr) return ShowEmpty();
  const pb::MsgConsortiaBaseInfo& base = *e.baseInfo;
  SetText(nameLabel.Get(), PlayerText::ForLabel(base.name(), PlayerText::kRoleNameBytes));
  SetActive(levelLabel.Get(), false);
  SetValue(std::to_string(base.consortiaexp()));
  // A guild has no player id to ask for, and SetDetails isn't called on this path. Hiding the
  // button also keeps a handler left from an earlier player out of reach.
  SetActive(searchButton.Get(), false);
  SetActive(consortiaObj.Get(), true);
  SetText(consortiaLvLabel.Get(), std::to_string(base.consortialv()));
  ConsortiaToolScript::SetDadgeIcon(consortiaDadge.Get(), static_cast<std::int32_t>(base.icon()));
  SetText(chairmanNameLabel.Get(), PlayerText::ForLabel(base.chairmanname(), PlayerText::kRoleNameBytes));
  // The view's avatar and pet may be null, and SetModel handles both.
  SetModel(e.avatarInfo, e.chairmanPetInfo, e.roleType);
}

void RankTopContainer::SetModel(const pb::MsgPlayerAvatarInfo* _avatarInfo, const pb::MsgPetInfo* _pet, std::uint32_t _roleType) {
  // Without an avatar nothing can be drawn. The preview is cleared so that the former occupant's
  // model doesn't stand beside the new name.
  if (_avatarInfo == nullptr) {
    lastModelRequest.reset();
    if (previewWidget) previewWidget->Clear();
    return;
  }
  // The player preview takes its role from the first parameter; the pair preview from the fourth.
  if (_pet == nullptr || _pet->isegg()) {
    // An egg counts as no pet, so its owner is shown alone.
    lastModelRequest.emplace(ePMT_Player, _roleType, 0, 0, _roleType);
  } else {
    // Shininess travels as a number: a shiny pet with config id 25 gives 25, its sex, 1 and the
    // role.
    lastModelRequest.emplace(ePMT_PlayerAndPet, _pet->petcfgid(), _pet->sex(), _pet->isshiny() ? 1u : 0u, _roleType);
  }
  // The request takes its own copy of the avatar, so it doesn't depend on the module's entry after
  // this call.
  lastModelRequest->avatarInfo.emplace(*_avatarInfo);
  lastModelRequest->maxSize = kModelMaxSize;
  if (previewWidget) previewWidget->Refresh(*lastModelRequest, kModelScale);
}

// ---- the podium

RankTop3Container::RankTop3Container(engine::GameObject* _parentGO) {
  static constexpr const char* kPlaces[] = {"Top1Container", "Top2Container", "Top3Container"};
  // Array index i stands for place i + 1, so "Top1Container" asks the module for place 1. kPlaces
  // needs a name for every element of containerList.
  for (std::size_t i = 0; i < containerList.size(); ++i) {
    containerList[i] = std::make_unique<RankTopContainer>(EngineExtends::FindChildWithPath(_parentGO, kPlaces[i]),
                                                          static_cast<std::int64_t>(i + 1));
  }
}

RankTop3Container::~RankTop3Container() = default;

void RankTop3Container::OnPreOpen() {
  for (auto& place : containerList) place->OnPreOpen();
}

void RankTop3Container::OnPreClose() {
  for (auto& place : containerList) place->OnPreClose();
}

// Each place looks itself up, so a list of two entries fills the first two and leaves the third on
// its empty body.
void RankTop3Container::Refresh(std::int32_t _type, const IRankModule& _module) {
  for (auto& place : containerList) place->Refresh(_type, _module);
}

// ---- the compact card

RankValueContainer::RankValueContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Each value label sits under a parent of its own, and Show switches that parent so that the
  // decoration around the number goes with it.
  valueLabelDict[pb::eRT_FightPower] = Control<engine::UILabel>(_parentGO, "FightPowerContainer/ValueLabel");
  valueLabelDict[pb::eRT_PetDex] = Control<engine::UILabel>(_parentGO, "PetDexContainer/ValueLabel");
}

void RankValueContainer::Show(std::int32_t _type, std::uint32_t _value) {
  // Hides the bodies of all kinds first, so just one can be visible after a change of kind.
  for (auto& [kind, label] : valueLabelDict) {
    if (engine::UILabel* l = label.Get()) {
      if (engine::Transform* parent = l->gameObject()->transform()->parent()) SetActive(parent->gameObject(), false);
    }
  }
  const auto it = valueLabelDict.find(_type);
  engine::UILabel* label = it != valueLabelDict.end() ? it->second.Get() : nullptr;
  // For a kind without a label the method ends here: the bodies stay hidden, and the container's
  // own visibility is not touched.
  if (label == nullptr) return;
  if (engine::Transform* parent = label->gameObject()->transform()->parent()) SetActive(parent->gameObject(), true);
  SetText(label, std::to_string(_value));
  // Undoes the SetVisible(false) of an earlier Clear.
  SetVisible(true);
}

void RankValueContainer::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

RankTop3PlayerContainer::RankTop3PlayerContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  nameLabel = Control<engine::UILabel>(_parentGO, "PlayerNameLabel");
  playerLvLabel = Control<engine::UILabel>(_parentGO, "LevelLabel");
  playerHeadSprite = Control<engine::UISprite>(_parentGO, "HeadSprite");
  valueContainer = std::make_unique<RankValueContainer>(EngineExtends::FindChildWithPath(_parentGO, "ValueContainer"));
  // Registered once, unlike the podium's handlers: it reads msgRankItem at click time, so Refresh
  // and Clear need not touch the button. It captures this, so the object must stay at its address
  // for as long as the button can be clicked.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (msgRankItem) AskDetails(msgRankItem->playerid());
  });
}

void RankTop3PlayerContainer::Refresh(std::int32_t _type, const pb::MsgRankItem& _item) {
  // A full copy, because the caller's entry may be gone by the time of the click.
  msgRankItem = _item;
  SetText(nameLabel.Get(), PlayerText::ForLabel(_item.playername(), PlayerText::kRoleNameBytes));
  SetText(playerLvLabel.Get(), StringFormat("Lv.{0}", _item.playerlv()));
  // Clear hides the head sprite, so it has to be shown again here.
  SetActive(playerHeadSprite.Get(), true);
  CommonUITool::SetPlayerHeadSprite(playerHeadSprite.Get(), _item.playerhead());
  valueContainer->Show(_type, _item.valuenumber());
}

void RankTop3PlayerContainer::Clear() {
  // An empty msgRankItem is what makes a click on a cleared card do nothing.
  msgRankItem.reset();
  SetText(nameLabel.Get(), std::string());
  SetText(playerLvLabel.Get(), std::string());
  SetActive(playerHeadSprite.Get(), false);
  valueContainer->SetVisible(false);
}
