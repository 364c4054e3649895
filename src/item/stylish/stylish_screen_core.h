#pragma once
// The layout and the tab logic the wear screen and the fashion store share: the back bar, the
// seven tabs, the keyed item grid and the figure preview, found under the screen's root by the
// same paths in both. The screen supplies the ids a tab lists and the kind of cell. Owned by its
// screen; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_grid.h"
#include "item/stylish/stylish_item_widgets.h"
#include "item/stylish/stylish_type_widget.h"
#include "item/stylish/stylish_ui_tool.h"
#include "ui/widgets/ui_grid_template.h"

class BaseUI;
class MainUIBackWidget;
class ModelPreviewWidget;
class StylishConfig;

class StylishScreenCore {
 public:
  using ItemGrid = UIGridTemplate<std::uint32_t, StylishItemWidget>;
  using ListOf = std::function<std::vector<std::uint32_t>(eStylishTypeWidgetType)>;
  using MakeItem = std::function<std::unique_ptr<StylishItemWidget>()>;

  static constexpr float kPreviewScale = 1.33f;

  // A tab click calls _onTab with the tab and reposition on.
  StylishScreenCore(BaseUI* _ui, engine::GameObject* _root, std::function<void(eStylishTypeWidgetType)> _onTab, ListOf _listOf,
                    MakeItem _makeItem);
  ~StylishScreenCore();
  StylishScreenCore(const StylishScreenCore&) = delete;
  StylishScreenCore& operator=(const StylishScreenCore&) = delete;

  // The bar's and the preview's steps, then the tabs: an empty one is hidden and moved out of the
  // tab grid so the others close up; the accessory tab is never shown; the grid is laid out
  // again on the next frame.
  void PreOpen();
  void AfterOpen();
  void PreClose();

  // Selects the tab and fills the grid with its list: cells of ids no longer listed go, the
  // others are refreshed in place. With reposition the grid is laid out and scrolled back to its
  // start.
  void ShowTab(eStylishTypeWidgetType _tab, bool _reposition);
  // The first selected tab in tab order; the hat tab when none is.
  eStylishTypeWidgetType GetCurTab() const;
  void MarkSelected(std::uint32_t _id);
  // The player's figure in the worn set, with the piece put on when there is one.
  void RefreshPreview(const StylishConfig* _piece);

  StylishTypeWidget* GetTypeWidget(eStylishTypeWidgetType _tab) const;
  ItemGrid* GetItemGrid() const { return itemGridDict.get(); }
  ModelPreviewWidget* GetPreview() const { return modelPreviewWidget.get(); }
  engine::UIGrid* GetTypeGrid() const { return typeGrid.Get(); }

 private:
  ListOf listOf;
  MakeItem makeItem;
  std::unique_ptr<MainUIBackWidget> backWidget;
  std::map<eStylishTypeWidgetType, std::unique_ptr<StylishTypeWidget>> typeWidgetDict;
  engine::ObjectRef<engine::UIGrid> typeGrid;
  std::unique_ptr<ItemGrid> itemGridDict;
  std::unique_ptr<ModelPreviewWidget> modelPreviewWidget;
};
