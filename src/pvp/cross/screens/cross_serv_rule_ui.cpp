/*
 * Shows a rule text as separate paragraphs once the server has answered. ShowUI makes sure that
 * the subscription and the controls exist and then sends the request; the manager's event brings
 * the text to OnRuleDescAction, which fills the labels, stores the rule number and makes the
 * screen visible. Init must therefore have subscribed before a request goes out.
 */
#include "pvp/cross/screens/cross_serv_rule_ui.h"

#include "config/framework/string_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_rule_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

CrossServRuleUI::CrossServRuleUI() = default;

CrossServRuleUI::~CrossServRuleUI() { unsubscribe(); }

void CrossServRuleUI::Init() {
  BaseUI::Init();
  // A second Init must not subscribe again, or one answer would be handled twice.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&CrossPvpLeagueMgr::OnRuleDescAction, this, &CrossServRuleUI::OnRuleDescAction);
}

void CrossServRuleUI::Release() {
  unsubscribe();
  BaseUI::Release();
}

// Called from Release and from the destructor, so the manager's event keeps no callback into a
// destroyed screen.
void CrossServRuleUI::unsubscribe() {
  subscriptions.Clear();
}

void CrossServRuleUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  // Cleared so that a second setup does not append eight more labels to the old ones.
  ruleLabelList.clear();
  for (std::size_t i = 1; i <= kLabelCount; ++i) {
    ruleLabelList.emplace_back(
        GetChildControl<engine::UILabel>("ScrollView/RuleItem/RuleContainer/Rule" + std::to_string(i) + "Container/ContentLabel"));
  }
}

void CrossServRuleUI::OnPreOpen() { BaseUI::OnPreOpen(); }

void CrossServRuleUI::ShowUI() {
  // The screen is on no load list, so the first open sets it up to hear the answer.
  if (subscriptions.Empty()) Init();
  CheckLoadResource();
  CrossPvpLeagueMgr::Instance().RuleDescReq();
}

// Both leagues word their rules alike: pieces split on ";", blanks dropped.
std::vector<std::string> CrossServRuleUI::Paragraphs(const std::string& _ruleDesc) { return PvpLeagueRuleUI::Paragraphs(_ruleDesc); }

void CrossServRuleUI::OnRuleDescAction(const pb::MsgCrossPvpLeagueRuleDescRes& _res) {
  // The answer may belong to a request made elsewhere, so loading is ensured before the labels are
  // touched.
  CheckLoadResource();
  // Hides the parent of every label first, so a shorter text leaves no paragraph of a longer one
  // on show.
  for (const engine::ObjectRef<engine::UILabel>& label : ruleLabelList) {
    if (engine::UILabel* l = label.Get()) widget_tools::SetActive(l->gameObject()->parent(), false);
  }
  const std::vector<std::string> pieces = Paragraphs(_res.ruledesc());
  // Stops at the shorter list: ten pieces fill eight labels, and the last two are dropped.
  for (std::size_t j = 0; j < ruleLabelList.size() && j < pieces.size(); ++j) {
    engine::UILabel* label = ruleLabelList[j].Get();
    if (label == nullptr) continue;
    widget_tools::SetActive(label->gameObject()->parent(), true);
    label->SetText(pieces[j]);
  }
  LocalSave::SetInt(LocalSaveDef::CROSS_PVPLEAGUE_RESC_RULE_TYPE, static_cast<std::int32_t>(_res.ruledescnumber()));
  SetVisible(true, false);
}
