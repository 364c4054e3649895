/*
 * Draws the PvP rank screen: a list of ranked players, the player's own row beneath a mode title,
 * and a pop-up with a rival's pets. ShowUI stores the mode and opens the screen; opening tells the
 * handlers, then Refresh asks the handler of that mode to fill the list and picks the own row.
 * Handlers come from host slots or from the script assembly, and get rows through GetWidget, which
 * clones a template on demand and reuses earlier clones. The native functions at the end let
 * scripts fill rows, hide surplus ones and redraw the legendary own row when an answer arrives
 * later. The own rows share the screen's column titles and the list's clip panel, so each fill
 * sets them anew.
 */
#include "ui/common/common_pvp_rank_ui.h"

#include <exception>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/script/script_domain.h"
#include "engine/script/script_value.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_scripts.h"
#include "hotfix/model/il_object_model.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

// Rank 0 stands for no place and gives the "PlayerNoInRank" message; rank 2 gives "2".
std::string RankText(std::uint32_t rank) { return rank == 0 ? MsgCfgTool::GetMsgByMsgId("PlayerNoInRank") : std::to_string(rank); }


}  // namespace

// The map is built on the first call and kept for the life of the program, so the message table
// must be filled before then; texts loaded later do not reach the titles.
const std::map<std::int32_t, std::string>& cCrossFightType::TitleName() {
  static const std::map<std::int32_t, std::string> names{
      {eCFT_NormalPvp, MsgCfgTool::GetMsgByMsgId("CommonPvpRankUI_0")}, {eCFT_Arena, MsgCfgTool::GetMsgByMsgId("CommonPvpRankUI_1")},
      {eCFT_HonorPvp, MsgCfgTool::GetMsgByMsgId("CommonPvpRankUI_2")},  {eCFT_LendaryCome, MsgCfgTool::GetMsgByMsgId("CommonPvpRankUI_3")},
      {eCFT_ConsortiaGym, MsgCfgTool::GetMsgByMsgId("CommonPvpRankUI_4")}, {eCFT_PvpLeague, MsgCfgTool::GetMsgByMsgId("CommonPvpRankUI_5")},
  };
  return names;
}

// ---- rows

CommonPvpRankItemWidget::CommonPvpRankItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // These paths are relative to the row's root and must match the template's child names, since
  // each row is a clone of it.
  rankLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RankingContainer/Label");
  rankSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RankingContainer/One");
  headImage = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PlayerHead/Head");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PlayerName");
  serverLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AreaLabel");
  pointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FenLabel");
  winsLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "WinsLabel");
  checkFormationButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "ExamineButton");
  signSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SignSprite");
  signPointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SignSprite/NumLabel");
}

void CommonPvpRankItemWidget::SetVisible(bool _value) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
}

// Sets the parts the row kinds share. Rows are reused, so both rank controls are switched on every
// fill: rank 3 shows the picture "Arena_Rank3Bg" and hides the number, while rank 4 hides the
// picture and writes "4".
void CommonPvpRankItemWidget::refreshCommon(std::uint32_t _rank, std::uint32_t _headId, const std::string& _name) {
  SetActive(rankLabel.Get(), _rank > 3);
  if (_rank > 3) SetText(rankLabel.Get(), std::to_string(_rank));
  SetActive(rankSprite.Get(), _rank < 4);
  if (engine::UISprite* sprite = rankSprite.Get(); sprite != nullptr && _rank < 4) sprite->spriteName = StringFormat("Arena_Rank{0}Bg", _rank);
  CommonUITool::SetPlayerHeadSprite(headImage.Get(), _headId);
  SetText(nameLabel.Get(), _name);
  SetActive(pointLabel.Get(), true);
  SetActive(winsLabel.Get(), false);
}

void CommonPvpRankItemWidget::Refresh(const pb::MsgCrossServerRankPlayerInfo& _info) {
  const pb::MsgCrossServerPlayerInfo& player = _info.serverplayerinfo();
  refreshCommon(_info.rankindex(), player.headimage(), player.name());
  SetActive(serverLabel.Get(), true);
  // The server number is followed directly by a message text: server 12 with the text "-zone"
  // reads "12-zone".
  SetText(serverLabel.Get(), std::to_string(player.servernumber()) + MsgCfgTool::GetMsgByMsgId("CommonPvpRankItemWidget_0"));
  SetText(pointLabel.Get(), std::to_string(_info.pvppoint()));
  SetActive(signSprite.Get(), false);
  bindFormation(std::vector<pb::MsgPetInfo>(player.petinfo().begin(), player.petinfo().end()));
  SetVisible(true);
}

void CommonPvpRankItemWidget::Refresh(const pb::MsgArenaRankItem& _item) {
  refreshCommon(_item.rankindex(), _item.headimage(), PlayerText::ForLabel(_item.name(), PlayerText::kRoleNameBytes));
  // The label is emptied as well as hidden, so no server text from an earlier fill stays in it.
  SetText(serverLabel.Get(), "");
  SetActive(serverLabel.Get(), false);
  SetText(pointLabel.Get(), std::to_string(_item.arenapoint()));
  SetActive(signSprite.Get(), true);
  // The grade picture depends on both points and rank and is chosen by the arena layer. With an
  // empty slot the sprite stays shown with the picture it already had.
  if (const auto& setGrade = CommonPvpRankHosts::Instance().setArenaGradeSprite) {
    setGrade(signSprite.Get(), _item.arenapoint(), _item.rankindex());
  }
  SetText(signPointLabel.Get(), std::to_string(_item.arenapoint()));
  bindFormation(std::vector<pb::MsgPetInfo>(_item.petteaminfo().begin(), _item.petteaminfo().end()));
  SetVisible(true);
}

void CommonPvpRankItemWidget::Refresh(const pb::MsgPvpLeagueRankItem& _item) {
  refreshCommon(_item.rankindex(), _item.headimage(), PlayerText::ForLabel(_item.name(), PlayerText::kRoleNameBytes));
  SetText(serverLabel.Get(), "");
  SetActive(serverLabel.Get(), false);
  SetText(pointLabel.Get(), std::to_string(_item.point()));
  SetActive(signSprite.Get(), false);
  // This fill binds no pets, so the button is hidden; otherwise it could still open the formation
  // of an earlier fill.
  SetActive(checkFormationButton.Get(), false);
  SetVisible(true);
}

// The place is passed in by the caller, while the points come from one record and the name, head
// and level from another. Both records must belong to the same member, as nothing here compares
// their ids.
void CommonPvpRankItemWidget::Refresh(const pb::MsgConsortiaGymMemberPoint& _point, const pb::MsgConsortiaMemberItemInfo& _member,
                                      std::uint32_t _rank) {
  refreshCommon(_rank, _member.headimgid(), PlayerText::ForLabel(_member.name(), PlayerText::kRoleNameBytes));
  SetActive(serverLabel.Get(), true);
  SetText(serverLabel.Get(), StringFormat(MsgCfgTool::GetMsgByMsgId("PlayerChangeLvUI_LevelFormat"), _member.playerlv()));
  SetText(pointLabel.Get(), std::to_string(_point.addpoint()));
  SetActive(signSprite.Get(), false);
  SetActive(checkFormationButton.Get(), false);
  SetVisible(true);
}

void CommonPvpRankItemWidget::Refresh(const pb::MsgRankItem& _item) {
  refreshCommon(_item.rankindex(), _item.playerhead(), PlayerText::ForLabel(_item.playername(), PlayerText::kRoleNameBytes));
  SetActive(serverLabel.Get(), true);
  // The server column is reused for the level, formatted by a message: level 22 with "Lv.{0}"
  // reads "Lv.22".
  SetText(serverLabel.Get(), StringFormat(MsgCfgTool::GetMsgByMsgId("PlayerChangeLvUI_LevelFormat"), _item.playerlv()));
  SetText(pointLabel.Get(), std::to_string(_item.valuenumber()));
  SetActive(signSprite.Get(), false);
  SetActive(checkFormationButton.Get(), false);
  SetVisible(true);
}

// Takes the pets by value and moves them into the tap callback, so they outlive the message they
// came from. The callback also holds this row's address, so the row must live as long as the
// button can be tapped.
void CommonPvpRankItemWidget::bindFormation(std::vector<pb::MsgPetInfo> _pets) {
  engine::UIButton* button = checkFormationButton.Get();
  if (button == nullptr) return;
  SetActive(button, true);
  // The pets of this fill; the row's position is read at the tap.
  UILogicToolMgr::Instance().SetButtonEvent(button, [this, pets = std::move(_pets)] {
    // Reading the position now, and not when the row was filled, places the pop-up correctly after
    // the list has been scrolled or laid out again.
    engine::GameObject* go = parentGO.Get();
    if (CommonPvpRankUI* ui = CommonPvpRankUI::Instance(); ui != nullptr && go != nullptr) ui->ShowFormation(go->transform()->position(), pets);
  });
}

// ---- own rows

CommonPvpSelfRankContanier::CommonPvpSelfRankContanier(engine::GameObject* _parentGO, engine::UIPanel* _basePanel)
    : parentGO(_parentGO), basePanel(_basePanel) {
  rankLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RankingLabel");
  playerName = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  playerLevel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LevelLabel");
  arenaGradeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SignSprite");
  pointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FenLabel");
  winLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "WinsLabel");
}

void CommonPvpSelfRankContanier::SetVisible(bool _value) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
}

bool CommonPvpSelfRankContanier::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

// Hides the optional parts of this row and the four column titles. The titles belong to the screen
// and not to the row, so one left on by another mode would otherwise stay beside the new one.
void CommonPvpSelfRankContanier::DisablePartOfCMP() {
  SetActive(arenaGradeSprite.Get(), false);
  SetActive(pointLabel.Get(), false);
  SetActive(winLabel.Get(), false);
  SetActive(playerLevel.Get(), false);
  if (CommonPvpRankUI* ui = CommonPvpRankUI::Instance()) {
    for (std::int32_t i = 0; i < 4; ++i) SetActive(ui->GetTitle(i), false);
  }
}

// Common path of the mode-specific refreshes. It clears first and then turns on what the mode
// needs, so the order matters: DisablePartOfCMP after these steps would hide the title, points and
// level again. The row itself is shown last, once its texts are set.
void CommonPvpSelfRankContanier::show(Title _title, const std::string& _name, std::uint32_t _rank, const std::string& _point,
                                      bool _levelShown, bool _gradeShown, engine::Vector2 _clipCenter, engine::Vector2 _clipSize) {
  DisablePartOfCMP();
  // The enum value is used as the index of GetTitle, so the order of Title must stay in step with
  // that switch: rank, win, damage, score.
  if (CommonPvpRankUI* ui = CommonPvpRankUI::Instance()) SetActive(ui->GetTitle(static_cast<std::int32_t>(_title)), true);
  SetText(playerName.Get(), _name);
  SetText(rankLabel.Get(), RankText(_rank));
  SetActive(pointLabel.Get(), true);
  SetText(pointLabel.Get(), _point);
  if (_levelShown) {
    SetActive(playerLevel.Get(), true);
    SetText(playerLevel.Get(), "Lv." + std::to_string(PlayerMgr::Instance().GetLevel()));
  }
  SetActive(arenaGradeSprite.Get(), _gradeShown);
  // The panel is the one that clips the list, shared by the own rows, so each mode writes its
  // whole clip area. Zeroing the offset drops any shift left over from before.
  if (engine::UIPanel* panel = basePanel.Get()) {
    panel->clipOffset = engine::Vector2(0.0f, 0.0f);
    panel->clipCenter = _clipCenter;
    panel->clipSize = _clipSize;
    panel->clipSoftness = engine::Vector2(4.0f, 4.0f);
  }
  SetVisible(true);
}

namespace {
// Clip areas of the list as centre and size. Vertically the tall one spans -46 ± 318, from -364 to
// 272, and the short one -13.1 ± 283, from -296.1 to 269.9: one edge stays almost in place and the
// other gives up about 68 units.
const engine::Vector2 kTallCentre(-5.0f, -46.0f);
const engine::Vector2 kTallSize(1348.0f, 636.0f);
const engine::Vector2 kShortCentre(-5.0f, -13.1f);
const engine::Vector2 kShortSize(1348.0f, 566.0f);
// For modes that pass _levelShown as false to show(): the level goes into the name text, as in
// "Ann Lv.12", and the separate level label stays hidden.
std::string NameAndLevel() {
  const PlayerMgr& player = PlayerMgr::Instance();
  return player.GetRoleName() + " Lv." + std::to_string(player.GetLevel());
}
// Calling an empty std::function throws, so an unfilled slot is answered with 0, which the own row
// shows as not ranked or as 0 points. The second argument, the rank kind, is fixed at 0 here.
std::uint32_t League(const std::function<std::uint32_t(std::int32_t, std::int32_t)>& ask, std::int32_t type) {
  return ask ? ask(type, 0) : 0u;
}
}  // namespace

void CommonPvpSelfRankContanier::RefreshCrossServPvp() {
  const CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
  show(Title::Rank, NameAndLevel(), League(hosts.getLeagueRankIndex, cCrossFightType::eCFT_NormalPvp),
       std::to_string(League(hosts.getLeaguePoint, cCrossFightType::eCFT_NormalPvp)), false, false, kTallCentre, kTallSize);
}

void CommonPvpSelfRankContanier::RefreshArenaWorld() {
  const CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
  // Rank and points are read once into locals, so the texts and the grade picture below are drawn
  // from the same values.
  const std::uint32_t rank = hosts.getArenaRankIndex ? hosts.getArenaRankIndex() : 0u;
  const std::uint32_t point = hosts.getArenaPoint ? hosts.getArenaPoint() : 0u;
  show(Title::Rank, PlayerMgr::Instance().GetRoleName(), rank, std::to_string(point), true, true, kShortCentre, kShortSize);
  if (engine::UISprite* sprite = arenaGradeSprite.Get(); sprite != nullptr && hosts.setArenaGradeSprite) hosts.setArenaGradeSprite(sprite, point, rank);
}

void CommonPvpSelfRankContanier::RefreshHonorPvp() {
  const CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
  // Uses the win title, and the number is followed by a message text instead of standing alone.
  show(Title::Win, NameAndLevel(), League(hosts.getLeagueRankIndex, cCrossFightType::eCFT_HonorPvp),
       std::to_string(League(hosts.getLeaguePoint, cCrossFightType::eCFT_HonorPvp)) + MsgCfgTool::GetMsgByMsgId("CommonPvpSelfRankContanier_2"),
       false, false, kTallCentre, kTallSize);
}

void CommonPvpSelfRankContanier::RefreshPvpLeague() {
  const CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
  const std::uint32_t rank = hosts.getPvpLeagueRankIndex ? hosts.getPvpLeagueRankIndex() : 0u;
  const std::uint32_t point = hosts.getPvpLeaguePoint ? hosts.getPvpLeaguePoint() : 0u;
  show(Title::Rank, NameAndLevel(), rank, std::to_string(point), false, false, kTallCentre, kTallSize);
}

// Rank and points come from the script side's gym module and not from a host slot.
void CommonPvpSelfRankContanier::RefreshConsortiaGym() {
  show(Title::Score, PlayerMgr::Instance().GetRoleName(), ConsortiaGymModuleScript::Instance().GetPlayerRankIndex(),
       std::to_string(ConsortiaGymModuleScript::Instance().GetPlayerRankPoint()), true, true, kShortCentre, kShortSize);
}

// Refresh() does not call this; the LendaryOwnRow native does, because place and damage are known
// only once the ranking has arrived.
void CommonPvpSelfRankContanier::RefreshLendaryCome() {
  show(Title::Damage, PlayerMgr::Instance().GetRoleName(), LendaryComeMgrScript::Instance().GetPlayerRankIndex(),
       std::to_string(LendaryComeMgrScript::Instance().GetPlayerDamage()), true, true, kShortCentre, kShortSize);
}

// ---- the screen

CommonPvpRankUI::CommonPvpRankUI() = default;
CommonPvpRankUI::~CommonPvpRankUI() = default;

void CommonPvpRankUI::ShowUI(std::int32_t pvpType) {
  // The mode must be stored before the screen is made visible, because OnPreOpen runs Refresh,
  // which reads it.
  PVPType = pvpType;
  SetVisible(true, false);
}

engine::UILabel* CommonPvpRankUI::GetTitle(std::int32_t index) const {
  switch (index) {
    case 0: return rankTitle.Get();
    case 1: return winTitle.Get();
    case 2: return damageTitle.Get();
    case 3: return scoreTitle.Get();
    default: return nullptr;
  }
}

// The index counts from 1, matching the SelfContainer1 to SelfContainer4 objects; 0 or 5 gives
// null.
CommonPvpSelfRankContanier* CommonPvpRankUI::GetSelfRankContainer(std::int32_t index) const {
  switch (index) {
    case 1: return selfRankContainer1.get();
    case 2: return selfRankContainer2.get();
    case 3: return selfRankContainer3.get();
    case 4: return selfRankContainer4.get();
    default: return nullptr;
  }
}

// Null means the mode got no handler when the screen was made. The pointer is borrowed:
// ownHandlers holds the handler.
ICommonPvpRankUIHandler* CommonPvpRankUI::GetHandler(std::int32_t type) const {
  const auto it = handlerDict.find(type);
  return it == handlerDict.end() ? nullptr : it->second;
}

void CommonPvpRankUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  itemGrid = EngineExtends::GetChildControl<engine::UIGrid>(root, "NewScrollView/Grid");
  rowTemplate = EngineExtends::FindChildWithPath(root, "NewScrollView/Widget");
  // The template is kept inactive and serves just as the source for clones; a clone becomes
  // visible when a Refresh fills it.
  if (engine::GameObject* t = rowTemplate.Get()) t->SetActive(false);
  rankTitle = EngineExtends::GetChildControl<engine::UILabel>(root, "BgContainer/BlueSprite/Label4");
  winTitle = EngineExtends::GetChildControl<engine::UILabel>(root, "BgContainer/BlueSprite/Label3");
  damageTitle = EngineExtends::GetChildControl<engine::UILabel>(root, "BgContainer/BlueSprite/Label6");
  scoreTitle = EngineExtends::GetChildControl<engine::UILabel>(root, "BgContainer/BlueSprite/Label7");
  // The panel is looked up from the grid, so the own rows resize the area that clips the list.
  // Without a grid they get null and skip the clipping.
  engine::UIPanel* panel = itemGrid.Get() != nullptr ? engine::UIPanel::Find(itemGrid.Get()->gameObject()) : nullptr;
  const auto self = [root, panel](const char* path) {
    return std::make_unique<CommonPvpSelfRankContanier>(EngineExtends::FindChildWithPath(root, path), panel);
  };
  selfRankContainer1 = self("SelfContainer1");
  selfRankContainer2 = self("SelfContainer2");
  selfRankContainer3 = self("SelfContainer3");
  selfRankContainer4 = self("SelfContainer4");
  // Refresh hides and chooses among containers 1 to 3 and never touches the fourth, so it is
  // hidden once here.
  selfRankContainer4->SetVisible(false);
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "BgContainer/TitleLabel");
  rivalPetContainer = EngineExtends::FindChildWithPath(root, "ProxyPlayerPetContainer");

  const CommonPvpRankHosts& hosts = CommonPvpRankHosts::Instance();
  const auto own = [this](std::int32_t type, const CommonPvpRankHosts::HandlerFactory& make) {
    // An empty slot, or a factory that returns null, leaves the mode out of handlerDict. Handlers
    // receive the address of rankItemList, so they see rows added later, and the list must remain
    // the same object.
    std::shared_ptr<ICommonPvpRankUIHandler> handler = make ? make(this, &rankItemList) : nullptr;
    if (handler == nullptr) return;
    // ownHandlers keeps the handler alive; the map stores a bare pointer, which would dangle
    // without this entry.
    ownHandlers.push_back(handler);
    handlerDict[type] = handler.get();
  };
  own(cCrossFightType::eCFT_NormalPvp, hosts.crossServPvpHandler);
  own(cCrossFightType::eCFT_Arena, hosts.arenaHandler);
  own(cCrossFightType::eCFT_HonorPvp, hosts.honorPvpHandler);
  own(cCrossFightType::eCFT_PvpLeague, hosts.pvpLeagueHandler);
  const auto script = [this](std::int32_t type, const char* name) {
    const engine::script::Value args[] = {engine::script::ToValue(this), engine::script::ToValue(&rankItemList)};
    // Creation yields null when the scripts are not loaded. It is tried just here, so scripts
    // loaded after the screen is made do not add their modes to it.
    std::shared_ptr<ICommonPvpRankUIHandler> handler = ConsortiaRankHandlers::Create(name, args);
    if (handler == nullptr) return;
    ownHandlers.push_back(handler);
    handlerDict[type] = handler.get();
  };
  script(cCrossFightType::eCFT_LendaryCome, ConsortiaRankHandlers::kLendaryDamager);
  script(cCrossFightType::eCFT_ConsortiaGym, ConsortiaRankHandlers::kGym);
  if (engine::GameObject* pets = rivalPetContainer.Get()) pets->SetActive(false);
}

void CommonPvpRankUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Every handler is told, not just the one of the current mode, and before Refresh, so a handler
  // has had its OnPreOpen by the time AutoRefresh is called on it.
  for (const auto& [type, handler] : handlerDict) handler->OnPreOpen();
  Refresh();
}

void CommonPvpRankUI::OnPreClose() {
  // Closing mirrors opening: the handlers go first and the base class last.
  for (const auto& [type, handler] : handlerDict) handler->OnPreClose();
  BaseUI::OnPreClose();
}

void CommonPvpRankUI::Refresh() {
  const auto& titles = cCrossFightType::TitleName();
  // A mode without an entry leaves the title that was there before.
  if (const auto it = titles.find(PVPType); it != titles.end()) SetText(titleLabel.Get(), it->second);
  if (ICommonPvpRankUIHandler* handler = GetHandler(PVPType)) {
    handler->AutoRefresh();
  } else if (PVPType >= 0 && PVPType <= cCrossFightType::eCFT_PvpLeague && !loggedMissing[PVPType]) {
    // Logged once per mode for this screen, however often it is refreshed. The range test in the
    // condition also keeps the index within the modes known here.
    loggedMissing[PVPType] = true;
    ELOG_INFO("rank screen: mode {} has no list handler; no list is shown", PVPType);
  }
  // This runs after AutoRefresh, so an own row that a handler showed during that call is hidden
  // again. A handler that draws its own row has to do so later, as the legendary one does when its
  // answer arrives.
  for (std::int32_t i = 1; i <= 3; ++i) GetSelfRankContainer(i)->SetVisible(false);
  // Container 1 serves several modes, so its content is rewritten on each switch.
  switch (PVPType) {
    case cCrossFightType::eCFT_NormalPvp: selfRankContainer1->RefreshCrossServPvp(); break;
    case cCrossFightType::eCFT_Arena: selfRankContainer2->RefreshArenaWorld(); break;
    case cCrossFightType::eCFT_HonorPvp: selfRankContainer3->RefreshHonorPvp(); break;
    case cCrossFightType::eCFT_ConsortiaGym: selfRankContainer1->RefreshConsortiaGym(); break;
    case cCrossFightType::eCFT_PvpLeague: selfRankContainer1->RefreshPvpLeague(); break;
    default: break;  // the legendary-pet handler shows its own row
  }
}

// Returns the row at an index, adding at most one row per call, so callers must go up from 0
// without gaps. With 2 rows, index 2 adds a row and returns it, while index 4 also adds one row
// but returns null.
CommonPvpRankItemWidget* CommonPvpRankUI::GetWidget(std::int32_t dataIndex) {
  if (dataIndex < 0) return nullptr;
  const auto index = static_cast<std::size_t>(dataIndex);
  if (index >= rows.size()) {
    engine::GameObject* tpl = rowTemplate.Get();
    engine::UIGrid* grid = itemGrid.Get();
    if (tpl == nullptr || grid == nullptr) return nullptr;
    // Rows are held by unique_ptr so that their addresses stay the same when the vector grows;
    // rankItemList and the tap callbacks rely on that.
    rows.push_back(std::make_unique<CommonPvpRankItemWidget>(engine::Instantiate(*tpl, grid->gameObject())));
    // Kept in step with rows: the same index means the same row in both.
    rankItemList.push_back(rows.back().get());
  }
  return index < rows.size() ? rows[index].get() : nullptr;
}

void CommonPvpRankUI::Reposition() {
  if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
}

void CommonPvpRankUI::ShowFormation(engine::Vector3 position, const std::vector<pb::MsgPetInfo>& pets) {
  engine::GameObject* popup = rivalPetContainer.Get();
  if (popup == nullptr) return;
  // With an empty slot a tap on the formation button does nothing. 77 is passed as x and 8 as the
  // vertical offset.
  if (const auto& show = CommonPvpRankHosts::Instance().showRivalPets) show(popup, position, 77.0f, 8.0f, pets);
}

// Has to run on the script domain before scripts call these functions, and again for each new
// domain. Each function checks its argument count first, because indexing a span does no bounds
// check of its own.
void RegisterCommonPvpRankNatives(engine::script::ScriptDomain& domain) {
  namespace es = engine::script;
  using es::Value;
  // The rank screen's rows for the guild gym handler: one member's standing at a place, and
  // the rows beyond the list hidden.
  domain.RegisterNative("guild", "GymRankRow", [](std::span<const Value> args) -> Value {
    if (args.size() != 5) throw es::ScriptError("client.guild.GymRankRow takes 5 arguments");
    auto* ui = es::FromValue<CommonPvpRankUI*>(args[0]);
    // A missing screen or row is reported to the script as false, while a wrong argument count
    // throws.
    if (ui == nullptr) return Value(false);
    CommonPvpRankItemWidget* row = ui->GetWidget(es::FromValue<std::int32_t>(args[1]));
    if (row == nullptr) return Value(false);
    // Filling also makes the row visible, which brings back one that EndRankRows hid earlier.
    row->Refresh(es::FromValue<pb::MsgConsortiaGymMemberPoint>(args[2]), es::FromValue<pb::MsgConsortiaMemberItemInfo>(args[3]),
                 es::FromValue<std::uint32_t>(args[4]));
    return Value(true);
  });
  // The legendary damage list's rows: one ranked entry at a place; and the player's own row,
  // redrawn when the ranking comes while the screen is open.
  domain.RegisterNative("guild", "DamageRankRow", [](std::span<const Value> args) -> Value {
    if (args.size() != 3) throw es::ScriptError("client.guild.DamageRankRow takes 3 arguments");
    auto* ui = es::FromValue<CommonPvpRankUI*>(args[0]);
    if (ui == nullptr) return Value(false);
    CommonPvpRankItemWidget* row = ui->GetWidget(es::FromValue<std::int32_t>(args[1]));
    if (row == nullptr) return Value(false);
    // The place drawn comes from the record's own rank index; the second script argument just
    // picks the row, counted from 0.
    row->Refresh(es::FromValue<pb::MsgRankItem>(args[2]));
    return Value(true);
  });
  domain.RegisterNative("guild", "LendaryOwnRow", [](std::span<const Value> args) -> Value {
    if (args.size() != 1) throw es::ScriptError("client.guild.LendaryOwnRow takes 1 argument");
    auto* ui = es::FromValue<CommonPvpRankUI*>(args[0]);
    // The ranking may arrive after the screen has moved to another mode. Container 1 is shared
    // with the league and gym modes, so without the type test the answer would overwrite their own
    // row.
    if (ui == nullptr || ui->GetCurrentType() != cCrossFightType::eCFT_LendaryCome) return Value();
    if (CommonPvpSelfRankContanier* own = ui->GetSelfRankContainer(1)) own->RefreshLendaryCome();
    return Value();
  });
  domain.RegisterNative("guild", "ShowGymRank", [](std::span<const Value> args) -> Value {
    if (!args.empty()) throw es::ScriptError("client.guild.ShowGymRank takes no arguments");
    CommonPvpRankUI* ui = CommonPvpRankUI::Instance();
    if (ui != nullptr) ui->ShowUI(cCrossFightType::eCFT_ConsortiaGym);
    // True says that the screen exists and was asked to open; it may become visible some frames
    // later.
    return Value(ui != nullptr);
  });
  domain.RegisterNative("guild", "EndRankRows", [](std::span<const Value> args) -> Value {
    if (args.size() != 2) throw es::ScriptError("client.guild.EndRankRows takes 2 arguments");
    auto* ui = es::FromValue<CommonPvpRankUI*>(args[0]);
    if (ui == nullptr) return Value();
    const auto shown = es::FromValue<std::size_t>(args[1]);
    const auto& rows = ui->GetRankItemList();
    // The second argument is the number of rows in use. With 4 rows and 1 in use, rows 1 to 3 are
    // hidden but kept, so a longer list can fill them again; a count of 4 or more hides none.
    for (std::size_t i = shown; i < rows.size(); ++i) rows[i]->SetVisible(false);
    // Needed even when nothing was hidden, because GetWidget adds rows without laying out the
    // grid.
    ui->Reposition();
    return Value();
  });
}
