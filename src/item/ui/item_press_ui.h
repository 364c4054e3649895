#pragma once
// The pop-up that explains a reward or an item while a finger rests on its icon: the icon, a
// name, the player's holding where there is one, and a description; it sits beside the pressed
// icon. The static name and description helpers give the same texts to other screens. Table and
// server texts are shown as plain text. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/framework/reward_item.h"
#include "engine/core/math.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class ItemConfig;
class RewardItemWidget;

class ItemPressUI : public TBaseUI<ItemPressUI> {
 public:
  ItemPressUI();
  ~ItemPressUI() override;

  void OnInitUICtrl() override;

  void ShowRewardItem(const RewardItem& _rewardItem);
  // Beside the icon at the UI-root position, of the icon's width.
  void SetPoition(engine::Vector3 _pos, std::int32_t _width);
  void SetPosition(engine::Vector3 _pos);
  void ShowItemId(std::uint32_t _id);
  void Clear();

  static std::string GetRewardName(const RewardItem& _rewardItem);
  static std::string GetRewardDesc(const RewardItem& _rewardItem);
  // The background's height for a description of the printed height.
  static std::int32_t BackgroundHeight(std::int32_t _descHeight);

  const engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  const engine::UILabel* GetNumberLabel() const { return numberLabel.Get(); }
  const engine::UILabel* GetDescLabel() const { return descLabel.Get(); }
  engine::UILabel* GetDescLabelForLayout() const { return descLabel.Get(); }
  const engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  bool IsNumberRowShown() const;
  const RewardItem& GetRewardItem() const { return rewardItem; }

 private:
  void fill(const RewardItem& _rewardItem);
  void setTexts(const std::string& _name, const std::string& _desc);
  void showNumber(std::uint64_t _number);
  void fitBackground();

  engine::ObjectRef<engine::UISprite> bgSprite;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::GameObject> numberParentTS;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  RewardItem rewardItem{eRewardItemType::eRTT_Unknown, 0u, 0u, 0u};
};

// A plain item icon with its count; its press fills the pop-up's item view unless its owner
// set a press action, and its release hides the pop-up.
class ItemWidget {
 public:
  using Action = std::function<void(const ItemConfig&)>;

  explicit ItemWidget(engine::GameObject* _parentGO);
  ItemWidget(const ItemWidget&) = delete;
  ItemWidget& operator=(const ItemWidget&) = delete;

  void Refresh(const ItemConfig& _itemConfig);
  void SetNumber(std::int64_t _number);
  void Press(bool _isPressed);
  void Click();

  Action onClick;
  Action onPress;
  Action onRelease;

  const engine::UILabel* GetNumberLabel() const { return numberLabel.Get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::shared_ptr<const ItemConfig> itemConfig;
  engine::ObjectRef<engine::UISprite> qualitySprite;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::GameObject> chipSprite;
};
