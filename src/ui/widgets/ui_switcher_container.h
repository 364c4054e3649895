#pragma once
// Pages that switch by themselves every few seconds, shown by a row of points ("Point1Widget" ...
// below the container). With more pages than points the points wrap around.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class UISwitcherPointWidget {
 public:
  explicit UISwitcherPointWidget(engine::GameObject* _parentGO);
  void SetSelected(bool _isSelected);
  bool IsSelected() const;
  void SetVisible(bool _valid);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> selectedSprite;
};

class UISwitcherContainer {
 public:
  // Builds the points, then shows and reports page 0.
  UISwitcherContainer(engine::GameObject* _parentGO, std::int32_t _pointNumber, float _switchSeconds,
                      std::function<void(std::int32_t)> _onSwitchAction);

  // Called by the owner every frame.
  void Run();
  void SwitchToNext();
  void Reset();
  // Ignored unless above 0; the current page stays.
  void ResetMaxValue(std::int32_t _maxValue) {
    HOTFIX_VOID(UISwitcherContainer, ResetMaxValue, _maxValue);
    if (_maxValue > 0) maxValue = _maxValue;
  }
  std::int32_t GetMaxValue() const {
    HOTFIX_RET(UISwitcherContainer, GetMaxValue);
    return maxValue;
  }
  // The first point shown selected, or 0.
  std::int32_t GetCurIndex() const;
  void SetVisible(bool _valid);

  std::function<void(std::int32_t)> OnSwitchAction;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  float switchSeconds = 0.0f;
  std::int32_t curPoint = 0;
  std::vector<UISwitcherPointWidget> switerPointWidgetList;
  float timeValue = 0.0f;
  std::int32_t maxValue = 0;
};
