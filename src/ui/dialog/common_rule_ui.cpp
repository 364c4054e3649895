#include "ui/dialog/common_rule_ui.h"
#include "core/util/hotfix_hook.h"

#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void CommonRuleUI::OnInitUICtrl() {
  HOTFIX_VOID(CommonRuleUI, OnInitUICtrl);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  engine::Transform* prefab = parentGO->transform()->Find("ScrollView/RuleItem/RuleContainer/RuleWidget");
  rulePrefab = prefab != nullptr ? prefab->gameObject() : nullptr;
  if (rulePrefab) rulePrefab->SetActive(false);
  titleLabel = GetChildControl<engine::UILabel>("BgContainer/TitleLabel");
  titleSprite = GetChildControl<engine::UISprite>("ScrollView/RuleItem/BgRuleContainer/BgVsSprite");
  ruleTable = GetChildControl<engine::UITable>("ScrollView/RuleItem/RuleContainer");
  if (ruleTable) defaultRuleTaleLocalY = ruleTable->gameObject()->transform()->localPosition().y;
  ruleLabelList.clear();
}

void CommonRuleUI::ShowUI(eRuleUIType type) {
  HOTFIX_VOID(CommonRuleUI, ShowUI, type);
  uiType = type;
  if (CommonRuleConfigMgr::Instance().IsContain(type)) SetVisible(true, false);
}

void CommonRuleUI::OnPreOpen() {
  HOTFIX_VOID(CommonRuleUI, OnPreOpen);
  BaseUI::OnPreOpen();
  Refresh();
}

void CommonRuleUI::Refresh() {
  const CommonRuleConfig* row = CommonRuleConfigMgr::Instance().GetConfig(uiType);
  if (row == nullptr) return;
  engine::Transform* table = ruleTable ? ruleTable->gameObject()->transform() : nullptr;
  if (!row->HasTitlePicture()) {
    if (titleSprite) titleSprite->gameObject()->SetActive(false);
    if (table != nullptr) EngineExtends::SetLocalPositionY(table, 0.0f);
  } else {
    if (titleSprite) {
      titleSprite->gameObject()->SetActive(true);
      UILogicToolMgr::Instance().SetSpriteWithAtlasName(titleSprite.Get(), row->TitleAtlas.value_or(""),
                                                        row->TitleBg.value_or(""));
    }
    if (table != nullptr) EngineExtends::SetLocalPositionY(table, defaultRuleTaleLocalY);
  }
  if (titleLabel) titleLabel->SetText(row->RuleName.value_or(""));
  const std::size_t lines = row->Description.size();
  for (std::size_t i = 0; i < lines; ++i) {
    if (i == ruleLabelList.size()) {
      if (!rulePrefab || table == nullptr) break;
      engine::GameObject* copy = engine::Instantiate(*rulePrefab, table->gameObject());
      ruleLabelList.push_back(RuleRow{copy, EngineExtends::GetChildControl<engine::UILabel>(copy, "ItemStartSprite/Label"),
                                      EngineExtends::GetChildControl<engine::UILabel>(copy, "ContentLabel")});
    }
    RuleRow& r = ruleLabelList[i];
    if (r.label1) r.label1->SetText("");
    if (r.label2) r.label2->SetText(row->Description[i]);
    if (r.parent) r.parent->SetActive(true);
  }
  for (std::size_t i = lines; i < ruleLabelList.size(); ++i) {
    if (ruleLabelList[i].parent) ruleLabelList[i].parent->SetActive(false);
  }
  if (ruleTable) {
    ruleTable->Reposition();
    engine::ObjectRef<engine::UITable> ref = ruleTable;
    // Row sizes settle one frame later: lay out again then.
    CoDelegator::DelayFrameAction([ref] {
      if (ref) ref->Reposition();
    });
  }
}
