/*
 * Implements the shared helpers as static functions without state of their own, plus two small
 * components that act through engine callbacks. The two counting routines take their arguments and
 * callbacks by value, so these live in the coroutine across its waits. Positions set through here
 * are first rounded to two decimals per axis.
 */
#include "core/loop/game_tool.h"
#include "core/util/hotfix_hook.h"

#include <cmath>

#include "core/util/random_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void GameTool::DontDestroyChildOnLoad(engine::GameObject* child) {
  HOTFIX_STATIC_VOID(GameTool, DontDestroyChildOnLoad, child);
  if (child == nullptr) return;
  // The marker goes on the root, so the whole tree containing the child is kept, not just the
  // child. The check below avoids a second marker when several children share a root.
  engine::GameObject* root = child->transform()->root()->gameObject();
  if (root->GetComponent<DontDestoryOnLoad>() == nullptr) root->AddComponent<DontDestoryOnLoad>();
}

engine::GameObject* GameTool::AddChild(engine::GameObject* parent, const engine::GameObject* prefab) {
  HOTFIX_STATIC_RET(GameTool, AddChild, parent, prefab);
  if (prefab == nullptr) return nullptr;
  engine::GameObject* go = engine::Instantiate(*prefab);
  if (go == nullptr || parent == nullptr) return go;
  // Screens' widgets and scene objects share one transform kind here, so one path serves both.
  engine::Transform* t = go->transform();
  t->SetParent(parent->transform(), false);
  // Reset after parenting, so that the instance sits exactly at the parent's origin, whatever
  // local values the template had.
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3::one());
  go->SetLayer(parent->layer());
  return go;
}

void GameTool::SetLayerRecursively(engine::GameObject* _go, std::int32_t _layerNumber) {
  HOTFIX_STATIC_VOID(GameTool, SetLayerRecursively, _go, _layerNumber);
  if (_go == nullptr) return;
  _go->SetLayer(_layerNumber);
  // Walks the whole subtree, each object before its children.
  for (engine::Transform* child : _go->transform()->children()) SetLayerRecursively(child->gameObject(), _layerNumber);
}

std::int32_t GameTool::GetListValueByRandom(const std::vector<std::int32_t>& _list) {
  HOTFIX_STATIC_RET(GameTool, GetListValueByRandom, _list);
  // A single entry is returned without using up a draw from the shared source.
  if (_list.size() == 1) return _list.front();
  if (_list.empty()) throw std::out_of_range("GameTool::GetListValueByRandom: empty list");
  // The shared seeded source: two calls in one clock tick still draw independently.
  const std::int32_t n = RandomSource::Range(0, INT32_MAX);
  // The remainder turns the draw into an index: 17 with five entries gives 2.
  return _list[static_cast<std::size_t>(n) % _list.size()];
}

engine::Routine GameTool::NumberChangeInterval(std::int32_t _from, std::int32_t _to, float _costTime,
                                               std::function<void(std::int32_t)> _changeValueAction,
                                               std::function<void()> _finishAction) {
  // Nothing to count or no time to do it in: the routine ends without calling either action, the
  // finish action included.
  if (_from == _to || _costTime <= 0.0f) co_return;
  float v = static_cast<float>(_from);
  // The change per tick: 0 to 100 in 1 second gives 100 / 1 * 0.02 = 2, so 50 ticks.
  const float step =
      static_cast<float>(_to - _from) / _costTime * NUMBER_CHANGE_STEP_SECONDS;
  const bool up = _from < _to;
  while (true) {
    v += step;
    // The running value stays a float, so fractions add up between ticks and only the reported
    // number is cut.
    const auto n = static_cast<std::int32_t>(std::trunc(v));
    const bool reached = up ? n >= _to : n <= _to;
    // The last report is exactly the target. From 0 to 10 in 0.05 seconds the step is 4, so the
    // reports are 4, 8 and then 10 instead of 12.
    if (_changeValueAction) _changeValueAction(reached ? _to : n);
    co_await engine::WaitSeconds(NUMBER_CHANGE_STEP_SECONDS);
    // Tested after the wait, so the final number stands for one tick before the finish action
    // runs.
    if (reached) break;
  }
  if (_finishAction) _finishAction();
}

engine::Routine GameTool::NumberChangeInterval(std::int32_t _total, std::int32_t _from, std::int32_t _addVal,
                                               std::int32_t _interval,
                                               std::function<void(std::int32_t)> _changeValueAction,
                                               std::function<void()> _finishAction) {
  // An interval of 0 would give steps of 0, and the loop below would never end.
  if (_interval <= 0) throw std::invalid_argument("GameTool::NumberChangeInterval: interval must be above 0");
  while (_addVal > 0) {
    const std::int32_t step = std::min(_addVal, _interval);
    const std::int32_t n = _from + step;
    // Going past the total drops the rest of the amount. With total 100, start 90, amount 25 and
    // interval 8, the reports are 98 and then 100.
    if (n > _total) {
      _from = _total;
      _addVal = 0;
      if (_changeValueAction) _changeValueAction(_total);
    } else {
      _from = n;
      _addVal -= step;
      if (_changeValueAction) _changeValueAction(n);
    }
    // After the last step there is a pause only if the total was reached; otherwise the finish
    // action follows at once.
    if (_addVal > 0 || _from == _total) co_await engine::WaitSeconds(NUMBER_CHANGE_INTERVAL_SECONDS);
  }
  // Also runs when the amount was 0 or less from the start, without any value having been
  // reported.
  if (_finishAction) _finishAction();
}

float GameTool::Round2(float value) {
  HOTFIX_STATIC_RET(GameTool, Round2, value);
  const double scaled = static_cast<double>(value) * 100.0;
  // 0.125 scales to 12.5 and becomes 0.13; -0.125 becomes -0.13.
  return static_cast<float>(std::round(scaled) / 100.0);
}

engine::Vector3 GameTool::GetVector3(engine::Vector3 _pos) {
  HOTFIX_STATIC_RET(GameTool, GetVector3, _pos);
  return engine::Vector3(Round2(_pos.x), Round2(_pos.y), Round2(_pos.z));
}

void GameTool::SetTransformPosition(engine::Transform* _ts, engine::Vector3 _pos) {
  HOTFIX_STATIC_VOID(GameTool, SetTransformPosition, _ts, _pos);
  if (_ts == nullptr) return;
  _ts->SetPosition(GetVector3(_pos));
}

void DontDestoryOnLoad::Awake() { engine::DontDestroyOnLoad(gameObject()); }

// The duration is read here once, so it must be set before the first frame.
void DelayDestroy::Start() { engine::Destroy(gameObject(), duration); }

void DelayDestroy::OnDestroy() {
  // The callback is optional; calling an empty std::function would throw.
  if (onDestroy) onDestroy();
}
