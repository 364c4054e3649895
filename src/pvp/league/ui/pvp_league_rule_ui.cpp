/*
 * Fetches the season's rule text from the server and lays it out in numbered paragraph blocks.
 * ShowUI merely sends the request; the screen appears in OnRuleDescAction, once the manager's rule
 * event brings the answer. The subscription therefore runs from Init to Release rather than from
 * opening to closing.
 */
#include "pvp/league/ui/pvp_league_rule_ui.h"

#include "config/framework/string_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PvpLeagueRuleUI::PvpLeagueRuleUI() = default;
PvpLeagueRuleUI::~PvpLeagueRuleUI() = default;

void PvpLeagueRuleUI::Init() {
  BaseUI::Init();
  // A second Init without a Release must not add the handler again, or one answer would be handled
  // twice.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&PvpLeagueMgr::OnRuleDescAction, this, &PvpLeagueRuleUI::OnRuleDescAction);
}

void PvpLeagueRuleUI::Release() {
  subscriptions.Clear();
  BaseUI::Release();
}

void PvpLeagueRuleUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  // Emptied first, so that binding the controls again doesn't append a second set of labels.
  ruleLabelList.clear();
  for (std::size_t i = 1; i <= kRuleLabels; ++i) {
    ruleLabelList.emplace_back(
        GetChildControl<engine::UILabel>("ScrollView/RuleItem/RuleContainer/Rule" + std::to_string(i) + "Container/ContentLabel"));
  }
  uiGradeWidget = EngineExtends::FindChildWithPath(root, "ScrollView/RuleItem/GradeWidget");
}

void PvpLeagueRuleUI::OnPreOpen() { BaseUI::OnPreOpen(); }

void PvpLeagueRuleUI::ShowUI() {
  CheckLoadResource();
  NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_RULEDESC_REQ, pb::MsgPvpLeagueRuleDescReq());
}

std::vector<std::string> PvpLeagueRuleUI::Paragraphs(const std::string& _ruleDesc) {
  std::vector<std::string> pieces;
  for (const std::string& piece : StringTool::GetList<std::string>(_ruleDesc, ';')) {
    // The trimmed piece is a view, copied into the result while the piece it points into is still
    // alive. "a; ;b" gives "a" and "b".
    const std::string_view trimmed = StringTool::Trim(piece);
    if (!trimmed.empty()) pieces.emplace_back(trimmed);
  }
  return pieces;
}

void PvpLeagueRuleUI::OnRuleDescAction(const pb::MsgPvpLeagueRuleDescRes& _res) {
  CheckLoadResource();
  // All blocks are hidden first, since an earlier answer may have shown more paragraphs than this
  // one.
  for (const auto& label : ruleLabelList) {
    if (engine::UILabel* l = label.Get(); l != nullptr && l->gameObject()->parent() != nullptr) l->gameObject()->parent()->SetActive(false);
  }
  const std::vector<std::string> pieces = Paragraphs(_res.ruledesc());
  std::size_t shown = 0;
  // Pieces beyond the label list are dropped. A missing label still uses up its piece and counts
  // as shown, so the grade block keeps that gap: three pieces put it at 505 - 3 * 70 = 295.
  for (; shown < ruleLabelList.size() && shown < pieces.size(); ++shown) {
    engine::UILabel* l = ruleLabelList[shown].Get();
    if (l == nullptr) continue;
    if (engine::GameObject* block = l->gameObject()->parent()) block->SetActive(true);
    l->SetText(pieces[shown]);
  }
  if (engine::GameObject* grade = uiGradeWidget.Get()) grade->transform()->SetLocalPosition(engine::Vector3(0.0f, GradeWidgetY(shown), 0.0f));
  LocalSave::SetInt(LocalSaveDef::PVPLEAGUE_RESC_RULE_TYPE, static_cast<std::int32_t>(_res.ruledescnumber()));
  if (PvpLeagueUI* home = PvpLeagueUI::Instance()) home->RefreshRedPoint();
  SetVisible(true, false);
}
