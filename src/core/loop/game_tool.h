#pragma once
// Small helpers shared across features: placing objects, layers, random picks, counting up over
// time, swaps, need-count colours, two-decimal positions and tolerant float comparisons.
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

class GameTool {
 public:
  static constexpr float FLOAT_TOLERANCE = 0.01f;
  static constexpr float NUMBER_CHANGE_STEP_SECONDS = 0.02f;
  static constexpr float NUMBER_CHANGE_INTERVAL_SECONDS = 0.15f;

  static bool IsLogFight() {
    HOTFIX_STATIC_RET(GameTool, IsLogFight);
    return false;
  }

  static void DontDestroyChildOnLoad(engine::GameObject* child);
  // An instance of the template under parent with identity local values and parent's layer; the
  // unparented instance without parent; none without template.
  static engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject* prefab);
  static void SetLayerRecursively(engine::GameObject* _go, std::int32_t _layerNumber);
  // Throws std::out_of_range for an empty list.
  static std::int32_t GetListValueByRandom(const std::vector<std::int32_t>& _list);

  template <class T>
  static std::vector<T*> GetComponents(const engine::GameObject* _go, bool _isChild) {
    return _isChild ? _go->GetComponentsInChildren<T>(false) : _go->GetComponents<T>();
  }

  // Counts from _from to _to in steps of NUMBER_CHANGE_STEP_SECONDS of game time, so the count
  // takes about _costTime seconds. Run it with CoDelegator::Coroutine.
  static engine::Routine NumberChangeInterval(std::int32_t _from, std::int32_t _to, float _costTime,
                                              std::function<void(std::int32_t)> _changeValueAction,
                                              std::function<void()> _finishAction);
  // Adds _addVal to _from in steps of at most _interval, capped at _total, one step every
  // NUMBER_CHANGE_INTERVAL_SECONDS. _interval must be above 0 (std::invalid_argument otherwise).
  static engine::Routine NumberChangeInterval(std::int32_t _total, std::int32_t _from, std::int32_t _addVal,
                                              std::int32_t _interval,
                                              std::function<void(std::int32_t)> _changeValueAction,
                                              std::function<void()> _finishAction);

  // Throws std::out_of_range for an index outside the list.
  template <class T>
  static std::vector<T>& Swap(std::vector<T>& list, std::int32_t indexA, std::int32_t indexB) {
    if (indexA < 0 || indexB < 0) throw std::out_of_range("GameTool::Swap: negative index");
    std::swap(list.at(static_cast<std::size_t>(indexA)), list.at(static_cast<std::size_t>(indexB)));
    return list;
  }

  static engine::Color GetNeedCountLabelColor(std::int32_t _needCount, std::int32_t _ownCount) {
    HOTFIX_STATIC_RET(GameTool, GetNeedCountLabelColor, _needCount, _ownCount);
    return _ownCount < _needCount ? engine::Color::red() : engine::Color::white();
  }

  static void SetTransformPosition(engine::Transform* _ts, engine::Vector3 _pos);
  static engine::Vector3 GetVector3(engine::Vector3 _pos);
  // Two decimals, halves away from zero, rounded in double precision.
  static float Round2(float value);

  static bool FloatEquare(float _val1, float _val2) {
    HOTFIX_STATIC_RET(GameTool, FloatEquare, _val1, _val2);
    return std::fabs(_val1 - _val2) < FLOAT_TOLERANCE;
  }
  static bool FloatLarge(float _val1, float _val2) {
    HOTFIX_STATIC_RET(GameTool, FloatLarge, _val1, _val2);
    return _val1 - _val2 > FLOAT_TOLERANCE;
  }
  static bool FloatLargeAndEquare(float _val1, float _val2) {
    HOTFIX_STATIC_RET(GameTool, FloatLargeAndEquare, _val1, _val2);
    return FloatEquare(_val1, _val2) || FloatLarge(_val1, _val2);
  }
  static bool FloatLess(float _val1, float _val2) {
    HOTFIX_STATIC_RET(GameTool, FloatLess, _val1, _val2);
    return _val2 - _val1 > FLOAT_TOLERANCE;
  }
  static bool FloatLessAndEquare(float _val1, float _val2) {
    HOTFIX_STATIC_RET(GameTool, FloatLessAndEquare, _val1, _val2);
    return FloatEquare(_val1, _val2) || FloatLess(_val1, _val2);
  }
};

// Keeps its object's tree alive across scene loads.
class DontDestoryOnLoad : public engine::Behaviour {
 protected:
  void Awake() override;
};

// Destroys its object `duration` seconds of game time after its first frame.
class DelayDestroy : public engine::Behaviour {
 public:
  float duration = 1.0f;
  std::function<void()> onDestroy;

 protected:
  void Start() override;
  void OnDestroy() override;
};
