#pragma once
// The fishing group of the context buttons: the cast button with the list of the bag's rods
// while no line is out, the hook button while one is (its rod sprite animates while a fish
// bites). A rod is selected by using it. Listens to the fishing manager only while shown.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "mainui/hud/icons/i_main_item_btn_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine
class ItemConfig;

class MainFishRodGridItem : public IGridItemValue {
 public:
  static constexpr std::int32_t kRodItemType = 11008;
  void Init(engine::GameObject* _parentGO) override;
  // Only a rod's row is shown; other rows are ignored.
  void Refresh(const ItemConfig& _itemCfg);
  void Check(bool _valid);
  bool IsChecked() const;
  void onClicked();
  // The rod's identity for the fishing manager: Param1 as a whole number.
  static std::uint32_t RodId(const ItemConfig& _itemCfg);
  static std::string SortName(const ItemConfig& _itemCfg);

 private:
  engine::ObjectRef<engine::UISprite> qualitySprite;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> checkSprite;
  // The row is looked up again by id, so a reloaded table never leaves it dangling.
  std::uint32_t itemId = 0;
  std::uint32_t rodId = 0;
  bool isRod = false;
};

class MainFishRodItemContainer {
 public:
  explicit MainFishRodItemContainer(engine::GameObject* _parentGO);
  bool IsVisible() const;
  void SetVisible(bool _valid);
  void Refresh();
  UIGridTemplate<std::uint32_t, MainFishRodGridItem>* GetGrid() const { return fishRodGrid.get(); }
  engine::GameObject* GetNoRodContainer() const { return noRodContainerGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> noRodContainerGO;
  std::unique_ptr<UIGridTemplate<std::uint32_t, MainFishRodGridItem>> fishRodGrid;
};

class MainFishingBtnModule : public IMainItemBtnModule {
 public:
  MainFishingBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO);
  ~MainFishingBtnModule() override;
  eMainItemButtonType GetMainItemType() const override { return eMainItemButtonType::eMIBT_Fishing; }

  void onChangeFishingStateAction(std::int32_t _state);
  void onChangeFishInfoAction();
  void onFishingButtonClicked();
  void onFishActionClicked();
  MainFishRodItemContainer* GetRodContainer() const { return fishRodContainer.get(); }
  bool IsHookAnimRunning() const;

 protected:
  void onPreOpen() override;
  void onPreClose() override;

 private:
  void unsubscribe();

  engine::ObjectRef<engine::GameObject> fishingButton;
  engine::ObjectRef<engine::GameObject> fishActionButton;
  engine::ObjectRef<engine::UITweener> hookSpriteChangeAnim;
  std::unique_ptr<MainFishRodItemContainer> fishRodContainer;
  bool subscribed = false;
};
