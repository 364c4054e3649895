#pragma once
// One currency of the bar: its number and two buttons (the widget itself and its add button).
// Owned by the bar, bound to a part of the bar's template. Main thread.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
}  // namespace engine

enum class eCurrencyUIContianerType : std::int32_t {
  eUICT_None = 0,
  eUICT_Fatigue = 1,
  eUICT_Power = 2,
  eUICT_Gold = 3,
  eUICT_Diamond = 4,
  eUICT_ArenaStorePoint = 5,
  eUICT_PvpStorePoint = 6,
  eUICT_PvpTicket = 7,
  eUICT_FestivalPointRMB = 8,
  eUICT_FestivalPointFree = 9,
  eUICT_CrossLeaguePoint = 10,
  eUICT_ConsortiaCoin = 11,
  eUICT_ConsortiaTechPoint = 12,
  eUICT_LotteryStorePoint = 13,
  eUICT_WarToken = 14,
  eUICT_Stylish = 15,
};

class CurrencyInfoWidget {
 public:
  using Click = std::function<void(CurrencyInfoWidget&)>;

  CurrencyInfoWidget(engine::GameObject* _parentGO, eCurrencyUIContianerType _type, Click _onContainer, Click _onAdd);

  void Refresh();
  void SetVisible(bool _visible);
  void SetAddButtonVisible(bool _visible);
  bool IsVisible() const;
  eCurrencyUIContianerType GetContainerType() const { return containerType; }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eCurrencyUIContianerType containerType;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UIButton> containerButton;
  engine::ObjectRef<engine::UIButton> addButton;
};
