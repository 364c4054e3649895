#pragma once
// A stand-alone strip of the six bag tabs by eBagUITabType, for screens that lead into the bag by
// kind; the bag screen itself uses the shared tab row. The item and pieces tabs carry the
// synthesis red points. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

enum class eRedpointType : std::int32_t;

enum class eBagUITabType : std::int32_t {
  eBUITT_Revocer = 1,
  eBUITT_Item = 2,
  eBUITT_SkillMachine = 3,
  eBUITT_Pieces = 4,
  eBUITT_Important = 5,
  eBUITT_Ride = 6,
};

class BagUITabWidget {
 public:
  BagUITabWidget(engine::GameObject* _parentGO, eBagUITabType _type, std::function<void(eBagUITabType)> _onClick);

  void SetSelected(bool _selected);
  bool IsSelected() const { return selected; }
  void RefreshRedpoint();
  bool IsRedpointShown() const;
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetLocalPosition(engine::Vector3 _pos);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eBagUITabType tabType;
  std::function<void(eBagUITabType)> onClick;
  engine::ObjectRef<engine::GameObject> nameLabel;
  engine::ObjectRef<engine::GameObject> nameNoSelectedLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
  engine::ObjectRef<engine::GameObject> redpointSprite;
  bool selected = false;
};

class BagUITabContainer {
 public:
  BagUITabContainer(engine::GameObject* _parentGO, std::function<void(eBagUITabType)> _onSelect);

  void ShowTabInfo(eBagUITabType _type);
  BagUITabWidget* GetBagTabWidget(eBagUITabType _type) const;
  void OnChangeStateAction(eRedpointType _type, bool _value);

 private:
  std::function<void(eBagUITabType)> onSelect;
  std::map<eBagUITabType, std::unique_ptr<BagUITabWidget>> tabWidgets;
};
