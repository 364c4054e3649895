/*
 * Declares the ride page in two parts: a container that owns the grid and the selection, and a
 * detail panel that knows only the id of the ride it shows. The container drives the panel, and
 * the panel reports back only through the hideBag callback.
 */
#pragma once
// The bag's ride page: the rides the player owns and the panel of the selected one, which rides,
// dismounts or sells it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "item/ui/bag/bag_ui_item_container.h"

class ModelPreviewWidget;

class BagUIRideInfoWidget {
 public:
  BagUIRideInfoWidget(engine::GameObject* _parentGO, std::function<void()> _hideBag);
  ~BagUIRideInfoWidget();
  // With copying deleted there is no move either, so the this captured by the button callbacks
  // keeps its address.
  BagUIRideInfoWidget(const BagUIRideInfoWidget&) = delete;
  BagUIRideInfoWidget& operator=(const BagUIRideInfoWidget&) = delete;

  void Refresh(std::uint32_t _bikeId);
  void Clear();
  void SetVisable(bool _visible);
  std::uint32_t GetBikeCfgId() const { return bikeCfgId; }
  const engine::UILabel* GetUseLabel() const { return useLabel.Get(); }
  void OnUseClick();
  void OnSaleClick();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void()> hideBag;
  // Null when the panel has no ModelTexture.
  std::unique_ptr<ModelPreviewWidget> preview;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> priceLabel;
  engine::ObjectRef<engine::UILabel> useLabel;
  // 0 while no ride is shown; both click handlers then send nothing.
  std::uint32_t bikeCfgId = 0;
};

class BagUIRideContainer {
 public:
  BagUIRideContainer(engine::GameObject* _parentGO, std::function<void(const BagUIItemInfo&)> _onClick, std::function<void()> _hideBag);

  void Refresh(bool _isChangeTab, engine::GameObject* _nullSprite);
  void ShowItem(const BagUIItemInfo& _info);
  void ClearItemInfo();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  BagItemGrid* GetItemGrid() const { return itemGridDict.get(); }
  BagUIRideInfoWidget* GetInfoWidget() const { return rideInfoWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void(const BagUIItemInfo&)> onClick;
  // Created together with the panel; both stay null when the parent object is null.
  std::unique_ptr<BagItemGrid> itemGridDict;
  std::unique_ptr<BagUIRideInfoWidget> rideInfoWidget;
  // An owned copy, so it outlives the cell it was taken from; null when nothing is selected.
  std::unique_ptr<BagUIItemInfo> bagItemInfo;
};
