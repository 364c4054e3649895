/*
 * Shows the cross league's ranking in a grid that keeps one row widget per place. Opening draws
 * the list the manager already holds, or requests it, and then subscribes so that replies run the
 * same refresh. Rows are matched by place, refilled and sorted by the number in their object name.
 * Clicking a row asks for that player's details and closes the screen.
 */
#include "pvp/cross/screens/cross_serv_pvp_rank_ui.h"

#include <charconv>
#include <string>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "proto/proxy_player.pb.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/proxy_player_mgr.h"

namespace {

const engine::Vector3 kCrossRankSpring(0.0f, 27.0f, 0.0f);
constexpr float kCrossRankSpringStrength = 50.0f;
constexpr std::int32_t kCrossRankFight = 1;

// The whole name has to be a decimal number: "12" gives 12, while "", "12a", "-1" and a number too
// large for 64 bits give nothing.
std::optional<std::uint64_t> CrossRankPlaceOfName(const std::string& _name) {
  std::uint64_t value = 0;
  const char* end = _name.data() + _name.size();
  const auto [ptr, ec] = std::from_chars(_name.data(), end, value);
  if (_name.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void CrossServPvpRankItemWidget::OnClick() {
  // A row that was never filled has no player to ask about.
  if (!rankItem) return;
  ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(rankItem->serverplayerinfo().playerid(), pb::Normal);
  if (CrossServPvpRankUI* ui = CrossServPvpRankUI::Instance()) ui->SetVisible(false, false);
}

void CrossServPvpRankItemWidget::Refresh(const pb::MsgCrossServerRankPlayerInfo& _item) {
  // Keeps its own copy, so a later click does not depend on the manager's list, which the next
  // reply replaces.
  rankItem = _item;
  const pb::MsgCrossServerPlayerInfo& player = _item.serverplayerinfo();
  ShowPlayer(player.headimage(), player.lv(), PlayerText::ForLabel(player.name(), PlayerText::kRoleNameBytes), _item.pvppoint(), _item.rankindex());
}

CrossServPvpRankUI::CrossServPvpRankUI() = default;

CrossServPvpRankUI::~CrossServPvpRankUI() = default;

bool CrossServPvpRankUI::CompareByPlaceName(const engine::Transform* _a, const engine::Transform* _b) {
  const std::string& a = _a->gameObject()->name();
  const std::string& b = _b->gameObject()->name();
  const std::optional<std::uint64_t> pa = CrossRankPlaceOfName(a);
  const std::optional<std::uint64_t> pb = CrossRankPlaceOfName(b);
  // As numbers 9000 comes before 10000; as text it would come after.
  if (pa && pb) return *pa < *pb;
  // With just one numeric name, that one goes first. This keeps numbers and other names in two
  // separate groups, so the order stays consistent for the sort.
  if (pa || pb) return pa.has_value();
  return a < b;
}

void CrossServPvpRankUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  rankGrid = std::make_unique<Grid>(GetChildControl<engine::UIGrid>("RankScrollView/Grid"),
                                    EngineExtends::FindChildWithPath(root, "RankScrollView/RankItem"), engine::UISorting::Custom);
  if (engine::UIGrid* grid = rankGrid->GetUIGrid()) grid->onCustomSort = &CrossServPvpRankUI::CompareByPlaceName;
}

void CrossServPvpRankUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh(kCrossRankFight, 0);
  // Clearing first keeps a single subscription even if the screen opens twice without closing.
  subscriptions.Clear();
  subscriptions.Add(&CrossPvpLeagueMgr::OnRankInfoUpdate, this, &CrossServPvpRankUI::refresh);
}

void CrossServPvpRankUI::OnPreClose() {
  BaseUI::OnPreClose();
  subscriptions.Clear();
}

void CrossServPvpRankUI::refresh(std::int32_t _fightType, std::int32_t _subType) {
  if (_fightType != kCrossRankFight || !rankGrid) return;
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  const std::vector<pb::MsgCrossServerRankPlayerInfo>* list = mgr.GetAllRankList(kCrossRankFight, _subType);
  // Null means no reply has come for this list yet. The reply raises OnRankInfoUpdate, which runs
  // refresh again with the list in place.
  if (list == nullptr) {
    mgr.GetRankInfoReq(kCrossRankFight, 0);
    return;
  }
  if (list->empty()) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("CrossServPvpRankUI_0"));
    return;
  }
  std::vector<std::uint32_t> keys;
  keys.reserve(list->size());
  for (const pb::MsgCrossServerRankPlayerInfo& e : *list) keys.push_back(e.rankindex());
  // Rows whose place is no longer listed go first. If places 1 to 3 are shown and the new list has
  // 1 and 2, row 3 is deleted and the others are reused.
  rankGrid->DeleteNoInList(keys);
  for (const pb::MsgCrossServerRankPlayerInfo& e : *list) {
    // If two entries share a place, the second finds the first one's row and overwrites it.
    CrossServPvpRankItemWidget* row = rankGrid->GetValue(e.rankindex());
    if (row == nullptr) row = rankGrid->Add(e.rankindex(), std::make_unique<CrossServPvpRankItemWidget>());
    if (row != nullptr) row->Refresh(e);
  }
  rankGrid->SpringBegin(kCrossRankSpring, kCrossRankSpringStrength);
  // Laid out last, after rows have been removed and added, so that the sort sees the final set.
  if (engine::UIGrid* grid = rankGrid->GetUIGrid()) grid->Reposition();
}
