#pragma once
// Opens the grass the local player walks into and closes it behind him. The grass nodes are the
// scene nodes carrying a `GrassNode` marker (scene component type "GrassNode"); after each
// entry into the main stage they are gathered into two lists sorted by world x and by world z,
// which a binary search with a fixed window of 40 indices serves on every walked position. A node
// counts when it lies in both windows: each x entry knows where its node sits in the z list, so
// the test compares indices and reads the positions of only the nodes in both.
// A game module; main thread only.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

// The marker of a grass node; its node's animator has the clips "Open" and "Close".
class GrassNode : public engine::Component {};

class GrassMgr : public Singleton<GrassMgr>, public IGameModule {
 public:
  static constexpr float kInteractRadius = 1.0f;

  void Init() override;
  void Run() override {}
  void Release() override;

  // The one grass node nearest to the position within the radius, or an empty list.
  std::vector<engine::GameObject*> GetInteractGameObjects(engine::Vector3 _pos, float _radius);
  void OnPlayerWalkPosition(engine::Vector3 _pos);
  // Takes the grass nodes of the loaded scenes into the sorted lists.
  void GatherGrassNodes();
  const std::vector<engine::GameObject*>& GetLastInteractGOList() const { return lastInteractGOList; }

 private:
  void OnStartSwitchGameStage(eGameStage _target, eGameStage _current);
  void OnSwitchGameStageSuccess(eGameStage _current, eGameStage _last);
  void Clear();
  // Whether the node of x entry `_x` has a z entry within [_from, _to].
  bool InZWindow(std::size_t _x, std::int32_t _from, std::int32_t _to) const;

  std::vector<engine::GameObject*> xGOList;
  std::vector<engine::GameObject*> zGOList;
  // Per x entry the first z entry of its node; per z entry the next z entry of the same node (-1
  // for none: a node with two markers is listed twice).
  std::vector<std::int32_t> xToZ;
  std::vector<std::int32_t> nextSameZ;
  std::vector<engine::GameObject*> lastInteractGOList;
  bool initialised = false;
};
