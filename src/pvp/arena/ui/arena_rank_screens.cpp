/*
 * Turns the report and ladder lists held by ArenaMgr into rows on screen. The two screens build
 * their grid once in OnInitUICtrl, subscribe to ArenaMgr in OnPreOpen and drop the subscriptions
 * in OnPreClose. A refresh reads the manager's current list, finds or adds a row per key, lets the
 * row fill its own widgets, then springs the scroll view and repositions the grid. The report grid
 * is emptied first, while the ladder grid keeps the rows whose place is still listed. The handler
 * at the end owns no rows: it fills those of the common rank screen.
 */
#include "pvp/arena/ui/arena_rank_screens.h"

#include <string>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "proto/proxy_player.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/common_tab_container.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/player/player_mgr.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

const engine::Vector3 kRecordSpring(-5.0f, -65.0f, 0.0f);
const engine::Vector3 kWorldRankSpring(0.0f, 27.0f, 0.0f);
constexpr float kListSpringStrength = 50.0f;

std::string RoleNameText(const std::string& _name) { return PlayerText::ForLabel(_name, PlayerText::kRoleNameBytes); }

}  // namespace

// ---- fight record ----

void ArenaFightRecordWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  // The left half belongs to the local player and the right half to the opponent; Refresh relies
  // on this split.
  playerHeadSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "LeftPlayerHeadWidget/HeadBgSprite/HeadSprite");
  playerLvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftPlayerHeadWidget/LvTitleLabel/LvLabel");
  playerNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftPlayerHeadWidget/NameLabel");
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RightPlayerHeadWidget/HeadBgSprite/HeadSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RightPlayerHeadWidget/LvTitleLabel/LvLabel");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RightPlayerHeadWidget/NameLabel");
  winSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "WinOrLoseWidget/WinSprite");
  loseSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "WinOrLoseWidget/LoseSprite");
}

// Null drops the stored report and leaves the labels and sprites as they were.
void ArenaFightRecordWidget::Refresh(const pb::MsgArenaReportInfo* _report) {
  if (_report == nullptr) {
    reportInfo.reset();
    return;
  }
  reportInfo = *_report;
  SetActive(winSprite.Get(), false);
  SetActive(loseSprite.Get(), false);
  const PlayerMgr& player = PlayerMgr::Instance();
  CommonUITool::SetPlayerHeadSprite(playerHeadSprite.Get(), player.GetHeadImage());
  SetText(playerLvLabel, std::to_string(player.GetLevel()));
  SetText(playerNameLabel, RoleNameText(player.GetRoleName()));
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), _report->otherplayerheadimage());
  SetText(lvLabel, std::to_string(_report->otherplayerlv()));
  SetText(nameLabel, RoleNameText(_report->otherplayername()));
  // The result is judged by the winner's id alone: any id other than the local player's counts as
  // a loss, so exactly one of the two sprites ends up shown.
  const bool won = _report->winuserid() == player.GetDBID();
  SetActive(winSprite.Get(), won);
  SetActive(loseSprite.Get(), !won);
  // The grid sorts by object name, so the timestamp is subtracted to put later reports first:
  // 1800000000 gives 98199999999, and a report 100 seconds later gives 98199999899, which sorts
  // before it.
  SetName(std::to_string(kNameBase - static_cast<std::int64_t>(_report->timestamp())));
}

ArenaFightRecordUI::ArenaFightRecordUI() = default;
ArenaFightRecordUI::~ArenaFightRecordUI() = default;

void ArenaFightRecordUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  // Tab changes go to onTabAction, whose body is empty, so the two SetActive calls below settle
  // which list is seen.
  tabContainer = std::make_unique<CommonTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                      [this](std::int32_t index) { onTabAction(index); });
  // Alphabetic sorting is what turns the name set by ArenaFightRecordWidget::Refresh into the row
  // order.
  defendRecordGrid = std::make_unique<Grid>(GetChildControl<engine::UIGrid>("DefendRecordScrollView/Grid"),
                                            EngineExtends::FindChildWithPath(root, "DefendRecordScrollView/RecordWidget"),
                                            engine::UISorting::Alphabetic);
  defendNoRecordWidget = EngineExtends::FindChildWithPath(root, "NoDefendRecordWidget");
  SetActive(EngineExtends::FindChildWithPath(root, "DefendRecordScrollView"), true);
  SetActive(EngineExtends::FindChildWithPath(root, "AttackRecordScrollView"), false);
}

void ArenaFightRecordUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  subscriptions.Add(&ArenaMgr::OnArenaDefeatedInfoAction, this, &ArenaFightRecordUI::onArenaDefeatedInfoAction);
  subscriptions.Add(&ArenaMgr::OnArenaFightDefeatedResAction, this, &ArenaFightRecordUI::onArenaFightDefeatedResAction);
  subscriptions.Add(&ArenaMgr::OnArenaReportAction, this, &ArenaFightRecordUI::onArenaDefeatedInfoAction);
  // Events reach the screen only while it is subscribed, so whatever arrived while it was closed
  // has to be drawn here.
  refresh();
}

void ArenaFightRecordUI::OnPreClose() {
  BaseUI::OnPreClose();
  // OnPreOpen adds its handlers on every opening; without this they would pile up and one event
  // would redraw the list several times.
  subscriptions.Clear();
}

// Codes 1 and 2 show a hint each; any other code, 0 included, passes silently.
void ArenaFightRecordUI::onArenaFightDefeatedResAction(const pb::MsgArenaFightDeafeatedRes& _res) {
  if (_res.errorcode() == 1) UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("ArenaUI_RecordModule_Error1"));
  if (_res.errorcode() == 2) UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("ArenaUI_RecordModule_Error2"));
}

void ArenaFightRecordUI::refresh() {
  if (!defendRecordGrid) return;
  const std::vector<pb::MsgArenaReportInfo>& reports = ArenaMgr::Instance().GetArenaReportInfoList();
  // Rows are keyed by list position, and a position may stand for another report once the list
  // changes, so the grid starts empty each time.
  defendRecordGrid->RemoveAll();
  SetActive(defendNoRecordWidget.Get(), reports.empty());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    ArenaFightRecordWidget* row = defendRecordGrid->GetValue(i);
    if (row == nullptr) row = defendRecordGrid->Add(i, std::make_unique<ArenaFightRecordWidget>());
    // The row copies the report, so this pointer into the manager's vector has to hold only during
    // the call.
    if (row != nullptr) row->Refresh(&reports[i]);
  }
  defendRecordGrid->SpringBegin(kRecordSpring, kListSpringStrength);
  // Comes after the loop because the sorting reads the names that the rows were given there.
  if (engine::UIGrid* grid = defendRecordGrid->GetUIGrid()) grid->Reposition();
}

// ---- world rank ----

void ArenaWorldRankWidget::OnClick() {
  if (!rankItem) return;
  ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(rankItem->userid(), pb::Normal);
  if (ArenaWorldRankUI* ui = ArenaWorldRankUI::Instance()) ui->SetVisible(false, false);
}

void ArenaWorldRankWidget::Refresh(const pb::MsgArenaRankItem& _item) {
  // Keeps a copy because OnClick needs the user id later, when the manager's list may have been
  // replaced.
  rankItem = _item;
  ShowPlayer(_item.headimage(), _item.lv(), RoleNameText(_item.name()), _item.arenapoint(), _item.rankindex());
}

ArenaWorldRankUI::ArenaWorldRankUI() = default;
ArenaWorldRankUI::~ArenaWorldRankUI() = default;

void ArenaWorldRankUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  rankGrid = std::make_unique<Grid>(GetChildControl<engine::UIGrid>("RankScrollView/Grid"),
                                    EngineExtends::FindChildWithPath(root, "RankScrollView/RankItem"), engine::UISorting::Alphabetic);
}

void ArenaWorldRankUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Draws the ladder already held; this screen sends no request itself, and the subscription below
  // picks up answers that arrive while it is open.
  refresh();
  subscriptions.Add(&ArenaMgr::OnArenaRankAction, this, &ArenaWorldRankUI::refresh);
}

void ArenaWorldRankUI::OnPreClose() {
  BaseUI::OnPreClose();
  subscriptions.Clear();
}

// Rows are keyed by place. Going from places 1, 2, 5 to places 1, 0 deletes rows 2 and 5, refills
// row 1 and adds row 0. Two entries with the same place would share one row, and the later entry
// would win.
void ArenaWorldRankUI::refresh() {
  if (!rankGrid) return;
  const std::vector<pb::MsgArenaRankItem>& ladder = ArenaMgr::Instance().GetAllRankList();
  std::vector<std::uint32_t> keys;
  keys.reserve(ladder.size());
  for (const pb::MsgArenaRankItem& e : ladder) keys.push_back(e.rankindex());
  rankGrid->DeleteNoInList(keys);
  for (const pb::MsgArenaRankItem& e : ladder) {
    ArenaWorldRankWidget* row = rankGrid->GetValue(e.rankindex());
    if (row == nullptr) row = rankGrid->Add(e.rankindex(), std::make_unique<ArenaWorldRankWidget>());
    if (row != nullptr) row->Refresh(e);
  }
  rankGrid->SpringBegin(kWorldRankSpring, kListSpringStrength);
  if (engine::UIGrid* grid = rankGrid->GetUIGrid()) grid->Reposition();
}

// ---- the common rank screen's arena page ----

ArenaRankUIHandler::~ArenaRankUIHandler() = default;

void ArenaRankUIHandler::OnPreOpen() { subscriptions.Add(&ArenaMgr::OnArenaRankAction, this, &ArenaRankUIHandler::OnArenaRankAction); }

void ArenaRankUIHandler::OnPreClose() { subscriptions.Clear(); }

// The answer comes back through OnArenaRankAction, provided OnPreOpen has subscribed.
void ArenaRankUIHandler::GetRankReq() { ArenaMgr::Instance().RankListReq(); }

// Matches rows to entries by list position, not by place, and skips positions for which the screen
// has no row.
void ArenaRankUIHandler::Refresh() {
  if (rankUI == nullptr) return;
  const std::vector<pb::MsgArenaRankItem>& ladder = ArenaMgr::Instance().GetAllRankList();
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    if (CommonPvpRankItemWidget* row = rankUI->GetWidget(static_cast<std::int32_t>(i))) row->Refresh(ladder[i]);
  }
  if (rankItemList != nullptr) {
    // Rows past the end of the ladder may still show earlier entries, so they are hidden: with 3
    // entries and 5 rows, indexes 3 and 4 go.
    for (std::size_t i = ladder.size(); i < rankItemList->size(); ++i) {
      if (CommonPvpRankItemWidget* row = (*rankItemList)[i]) row->SetVisible(false);
    }
  }
  rankUI->Reposition();
}
