#pragma once
// The main scene's shortcut bar: the nearby-pets toggle and a fold-out panel with flies to the
// world map, the pet centre and the egg scene, the heal with its cooldown, and the bike button
// (a picker of the owned bikes, or getting off). Its content shows only once the shortcut
// function is open. The main-scene manager shows and hides it with the other main-scene screens;
// the containers follow its opening and closing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class BikeConfig;
enum class eFunctionTokenType : std::int32_t;
namespace engine {
class GameObject;
class TweenPosition;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

// One owned bike of the picker: quality frame, icon and name; a press rides it.
class ShortcutBikeGridItem : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  // A bike the table lacks is logged and the item stays as it was.
  void Refresh(std::uint32_t _bikeId);
  std::uint32_t GetBikeId() const { return bikeId; }
  const BikeConfig* GetBikeCfg() const { return bikeCfg; }
  // Higher ranks first, then by id: 200,000,000 - rank x 10,000,000 + id in decimal.
  static std::string SortName(std::int32_t _rank, std::uint32_t _bikeId);

 private:
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  const BikeConfig* bikeCfg = nullptr;
  std::uint32_t bikeId = 0;
};

class ShortcutBikeSelectContainer {
 public:
  explicit ShortcutBikeSelectContainer(engine::GameObject* _parentGO);
  ~ShortcutBikeSelectContainer();
  // Made visible, the list refreshes from the owned bikes.
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Refresh();
  UIGridTemplate<std::uint32_t, ShortcutBikeGridItem>* GetGrid() const { return bikeGrid.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> noBikeGO;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ShortcutBikeGridItem>> bikeGrid;
};

class ShortcutBikeContainer {
 public:
  explicit ShortcutBikeContainer(engine::GameObject* _parentGO);
  ~ShortcutBikeContainer();
  void Open();
  void Close();
  void Refresh();
  ShortcutBikeSelectContainer* GetSelectContainer() const { return bikeSelectContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> rideButton;
  engine::ObjectRef<engine::UIButton> walkButton;
  std::unique_ptr<ShortcutBikeSelectContainer> bikeSelectContainer;
  bool subscribed = false;
};

// The free heal, or its cooldown with the paid heal offer; a time module while open.
class ShortcutHealContainer : public ITimeModule {
 public:
  explicit ShortcutHealContainer(engine::GameObject* _parentGO);
  ~ShortcutHealContainer() override;
  void Open();
  void Close();
  void Refresh();
  void OnTimeEvent(eTimeEventType _eTET) override;
  void OnNoHealClicked();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> healButton;
  engine::ObjectRef<engine::UIButton> noHealButton;
  engine::ObjectRef<engine::UILabel> leftTimeLabel;
  bool registered = false;
};

class ShortcutUI : public TBaseUI<ShortcutUI> {
 public:
  ShortcutUI();
  ~ShortcutUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void OnSystemFuncOpenAction(eFunctionTokenType _type);
  void onNearbyClick();
  void onHitShowClicked();
  void onFlyBtnClicked();
  void onJLCenterBtnClicked();
  void onEggBtnClicked();

  bool IsExpand() const { return isExpand; }
  engine::GameObject* GetMainContainer() const { return mainContainer.Get(); }
  ShortcutHealContainer* GetHealContainer() const { return healContainer.get(); }
  ShortcutBikeContainer* GetBikeContainer() const { return bikeContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> mainContainer;
  engine::ObjectRef<engine::TweenPosition> tweenPosition;
  engine::ObjectRef<engine::UISprite> shortCutBgSprite;
  bool isExpand = false;
  std::unique_ptr<ShortcutHealContainer> healContainer;
  std::unique_ptr<ShortcutBikeContainer> bikeContainer;
  bool subscribed = false;
};
