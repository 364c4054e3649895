#pragma once
// The skill machine screen: the skill-machine items of the bag whose skill the pet shown in the
// pet information screen can learn, the chosen skill's description, and learning: the learn-skill
// screen picks the slot to overwrite, then the item is used on the pet. An item used up stays
// listed, masked, until the list is rebuilt with a layout reset. Lives with the bag it lists.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/skill_config.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_table_template.h"

class SkillMachineWidget : public ITableItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(std::uint32_t _itemId, std::function<void(SkillMachineWidget*)> _onSelectSkillAction);
  // Unmasked while the bag holds the item.
  void SetHeld(bool _held);
  void SetChecked(bool _checked);
  void OnClick();

  const ItemConfig* GetItemCfg() const { return itemCfg.get(); }
  const SkillConfig* GetSkillCfg() const { return skillCfg.get(); }
  bool IsMasked() const;
  bool IsChecked() const;

 private:
  std::shared_ptr<const ItemConfig> itemCfg;
  std::shared_ptr<const SkillConfig> skillCfg;
  std::function<void(SkillMachineWidget*)> onSelectSkillAction;
  engine::ObjectRef<engine::UICollider> boxCollider;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> attrLabel;
  engine::ObjectRef<engine::UISprite> categorySprite;
  engine::ObjectRef<engine::UILabel> powerLabel;
  engine::ObjectRef<engine::UILabel> hitRateLabel;
  engine::ObjectRef<engine::UILabel> ppNumberLabel;
  engine::ObjectRef<engine::GameObject> checkSprite;
  engine::ObjectRef<engine::GameObject> maskSprite;
};

class SkillMachineUI : public TBaseUI<SkillMachineUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  // Opens for the pet of the pet information screen, when it is a valid one.
  void ShowUI();
  void Refresh(bool _isResetLayout);
  void OnLearnClicked();

  // The listed item ids, in order.
  std::vector<std::uint32_t> GetListed() const;
  SkillMachineWidget* GetWidget(std::uint32_t _itemId) const;
  SkillMachineWidget* GetCurMachineWidget() const { return curMachineWidget; }
  bool IsNoSkillMachineShown() const;
  const engine::UILabel* GetDescLabel() const { return descLabel.Get(); }

 private:
  void onSelectSkill(SkillMachineWidget* _widget);
  void onItemSync() { Refresh(false); }

  std::unique_ptr<UITableTemplate<std::uint32_t, SkillMachineWidget>> skillMachineDict;
  engine::ObjectRef<engine::UIPanel> scrollViewPanel;
  engine::ObjectRef<engine::GameObject> noSkillMachineWidget;
  engine::ObjectRef<engine::UILabel> descLabel;
  SkillMachineWidget* curMachineWidget = nullptr;
  std::vector<std::uint32_t> listed;
};
