#pragma once
// The battle bag: a pop-up with three tabs (hit and skill points, status healing, battle items),
// a grid of the held items that fit the tab (padded to 16 cells, ordered by rank and id, empty
// cells last), the details of the selected item and a use button that starts the item use flow
// and closes the bag. The tab last chosen stays between openings. A screen of the UI framework,
// one instance through the typed accessor; its parts are plain objects over its template.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "proto/item.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

enum class eFightBagUITabType : std::int32_t { eFBUITT_HPPP = 1, eFBUITT_ResetState = 2, eFBUITT_FightItem = 3 };

// Whether an item of that type belongs under the tab.
bool FightBagTabHolds(eFightBagUITabType _tab, std::int32_t _itemType);

class FightBagItemWidget {
 public:
  using Handler = std::function<void(FightBagItemWidget*)>;
  FightBagItemWidget(engine::GameObject* _parentGo, Handler _onClick);
  ~FightBagItemWidget();
  void Refresh(const pb::MsgItemInfo& _itemInfo);
  void Clear();
  void SetSelected(bool _selected);
  const std::optional<pb::MsgItemInfo>& GetItemInfo() const { return itemInfo; }
  engine::GameObject* GetParentGO() const { return parentGo.Get(); }
  bool IsSelected() const;

 private:
  void OnClick();

  engine::ObjectRef<engine::GameObject> parentGo;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> numberLabel;
  std::optional<pb::MsgItemInfo> itemInfo;
  Handler onClickItemAction;
};

class FightBagItemUI : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const pb::MsgItemInfo& _itemInfo, FightBagItemWidget::Handler _onClick);
  void Clear() override;
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  FightBagItemWidget* getFightBagItemWidget() const { return fightBagItemWidget.get(); }
  void onClickItem(FightBagItemWidget* _widget);

 private:
  FightBagItemWidget::Handler onClickItemAction;
  std::unique_ptr<FightBagItemWidget> fightBagItemWidget;
};

class FightBagGridContainer {
 public:
  static constexpr std::size_t kMinCells = 16;
  FightBagGridContainer(engine::GameObject* _parentGO, FightBagItemWidget::Handler _onClick);
  void Refresh(const std::vector<pb::MsgItemInfo>& _items);
  FightBagItemUI* GetFristItem() const { return fristItem; }
  void SetVisible(bool _visible);
  UIGridTemplate<std::uint32_t, FightBagItemUI>* GetGrid() const { return itemGrid.get(); }

 private:
  FightBagItemWidget::Handler OnClickItemAction;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<UIGridTemplate<std::uint32_t, FightBagItemUI>> itemGrid;
  FightBagItemUI* fristItem = nullptr;
};

class FightBagTabItemWidget {
 public:
  FightBagTabItemWidget(engine::GameObject* _go, eFightBagUITabType _type, bool _selected,
                        std::function<void(eFightBagUITabType)> _onTab);
  void SetSelected(bool _selected);
  bool IsSelected() const;

 private:
  engine::ObjectRef<engine::UIButton> tabButton;
  engine::ObjectRef<engine::UISprite> selectSprite;
  engine::ObjectRef<engine::UISprite> unSelectSprite;
  std::function<void(eFightBagUITabType)> onTabAction;
};

class FightBagTabContainer {
 public:
  FightBagTabContainer(engine::GameObject* _go, eFightBagUITabType _type, std::function<void(eFightBagUITabType)> _onTab);
  void onClickTag(eFightBagUITabType _type);
  void Clear();
  FightBagTabItemWidget* GetTab(eFightBagUITabType _type) const;

 private:
  eFightBagUITabType tabType = eFightBagUITabType::eFBUITT_HPPP;
  std::map<eFightBagUITabType, std::unique_ptr<FightBagTabItemWidget>> tabDic;
  std::function<void(eFightBagUITabType)> onClickTabAction;
};

class FightBagUI : public TBaseUI<FightBagUI> {
 public:
  FightBagUI();
  ~FightBagUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void onClickTag(eFightBagUITabType _type);
  void onClickItemAction(FightBagItemWidget* _widget);
  void refresh();
  void OnUseClicked();

  eFightBagUITabType GetTabType() const { return bagTabType; }
  FightBagGridContainer* GetGrid() const { return fightBagGridContainer.get(); }
  FightBagTabContainer* GetTabs() const { return fightBagTabContainer.get(); }
  FightBagItemWidget* GetSelected() const { return curSelectGridItem; }
  engine::GameObject* GetDetails() const { return itemContainerGo.Get(); }
  engine::UILabel* GetDesLabel() const { return itemDesLabel.Get(); }
  FightBagItemWidget* GetLargeWidget() const { return fightBagItemWidget.get(); }

 private:
  void ShowDetails(const FightBagItemWidget& _widget);

  std::unique_ptr<FightBagTabContainer> fightBagTabContainer;
  std::unique_ptr<FightBagGridContainer> fightBagGridContainer;
  engine::ObjectRef<engine::GameObject> itemContainerGo;
  engine::ObjectRef<engine::UILabel> itemDesLabel;
  engine::ObjectRef<engine::UIButton> itemUseButton;
  std::unique_ptr<FightBagItemWidget> fightBagItemWidget;
  FightBagItemWidget* curSelectGridItem = nullptr;
  eFightBagUITabType bagTabType = eFightBagUITabType::eFBUITT_HPPP;
};
