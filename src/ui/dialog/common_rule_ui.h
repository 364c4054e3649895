#pragma once
// The shared help screen: the rules of a game mode from the rule table, a title, an optional
// title picture and one row per rule line.
#include <vector>

#include "config/tables/text_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITable;
}  // namespace engine

class CommonRuleUI : public TBaseUI<CommonRuleUI> {
 public:
  // One rule row: its object, a title label and a value label.
  struct RuleRow {
    engine::ObjectRef<engine::GameObject> parent;
    engine::ObjectRef<engine::UILabel> label1;
    engine::ObjectRef<engine::UILabel> label2;
  };

  // Opens the rules of the type; a type without a row leaves the screen as it is.
  void ShowUI(eRuleUIType type);

  void OnInitUICtrl() override;
  void OnPreOpen() override;

  const std::vector<RuleRow>& GetRuleRows() const { return ruleLabelList; }
  engine::UILabel* GetTitleLabel() const {
    HOTFIX_RET(CommonRuleUI, GetTitleLabel);
    return titleLabel.Get();
  }
  engine::UISprite* GetTitleSprite() const {
    HOTFIX_RET(CommonRuleUI, GetTitleSprite);
    return titleSprite.Get();
  }
  engine::UITable* GetRuleTable() const {
    return ruleTable.Get();
  }
  float GetDefaultRuleTableLocalY() const {
    HOTFIX_RET(CommonRuleUI, GetDefaultRuleTableLocalY);
    return defaultRuleTaleLocalY;
  }

 private:
  void Refresh();

  eRuleUIType uiType = eRuleUIType::None;
  engine::ObjectRef<engine::GameObject> rulePrefab;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UISprite> titleSprite;
  engine::ObjectRef<engine::UITable> ruleTable;
  std::vector<RuleRow> ruleLabelList;
  float defaultRuleTaleLocalY = 0.0f;
};
