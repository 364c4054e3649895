/*
 * Finds the grass node nearest to a walked position, plays the open clip on it as the player
 * arrives and the close clip as he leaves. Init registers the scene component and subscribes to
 * walking and to stage switches. A completed switch into the main stage gathers the nodes into the
 * sorted lists; the start of a switch drops them, since they are raw pointers into the scene. Each
 * walked position is searched in both lists, and the result is compared with the one kept from the
 * step before.
 */
#include "world/pets/grass_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_data.h"
#include "world/walk/walk_mgr.h"

namespace {

constexpr float kExactProbe = 0.001f;
// Twenty below, the nearest itself and nineteen above make 40 entries at the most.
constexpr int kWindowBelow = 20;
constexpr int kWindowAbove = 19;

float Axis(const engine::GameObject* go, bool useX) {
  const engine::Vector3 p = go->transform()->position();
  return useX ? p.x : p.z;
}

void PlayClip(engine::GameObject* go, const char* clip) {
  if (auto* animator = go->GetComponent<engine::Animator>()) animator->Play(clip);
}

// A scene's tufts share one controller: rest, then the open and close clips the walk plays.
std::shared_ptr<const engine::AnimatorController> TuftController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "GrassTuft";
  controller->animationClips = {{"Open", 0.3f, false, {}}, {"Close", 0.3f, false, {}}};
  controller->states = {{"Idle", "", 1.0f}, {"Open", "Open", 1.0f}, {"Close", "Close", 1.0f}};
  return controller;
}

// Indices [from, to] of one sorted list; empty when to < from.
struct GrassWindow {
  std::int32_t from = 0;
  std::int32_t to = -1;
};

// The window of indices around the node nearest to `p` in one axis, empty when the nearest found
// lies beyond the radius.
GrassWindow NearestWindow(const std::vector<engine::GameObject*>& list, bool useX, float p, float radius) {
  // Each probe halves the sorted range, and the closest entry seen is kept, as the last one probed
  // need not be it. With x values 0, 1.5 and 4 and p = 1.4, the middle 1.5 is 0.1 away, then 0 is
  // 1.4 away, so index 1 stays the best and the window is clamped to [0, 2].
  int lo = 0;
  int hi = static_cast<int>(list.size()) - 1;
  int best = -1;
  float bestD = std::numeric_limits<float>::infinity();
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const float v = Axis(list[static_cast<std::size_t>(mid)], useX);
    const float d = std::fabs(v - p);
    if (d < bestD) {
      best = mid;
      bestD = d;
    }
    if (d < kExactProbe) break;
    if (v > p) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  // best stays -1 for an empty list.
  if (best < 0 || bestD > radius) return {};
  return {std::max(0, best - kWindowBelow), std::min(static_cast<int>(list.size()) - 1, best + kWindowAbove)};
}

bool Holds(const std::vector<engine::GameObject*>& list, const engine::GameObject* go) {
  return std::find(list.begin(), list.end(), go) != list.end();
}

}  // namespace

void GrassMgr::Init() {
  // A second Init would subscribe the handlers twice.
  if (initialised) return;
  initialised = true;
  engine::SceneComponentTypes::Register("GrassNode", [](engine::GameObject& go, const nlohmann::json&) {
    go.AddComponent<GrassNode>();
    if (go.GetComponent<engine::Animator>() == nullptr) go.AddComponent<engine::Animator>()->SetController(TuftController());
  });
  WalkMgr::Instance().OnWalkPostionAction.Add(this, &GrassMgr::OnPlayerWalkPosition);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &GrassMgr::OnStartSwitchGameStage);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &GrassMgr::OnSwitchGameStageSuccess);
}

void GrassMgr::Release() {
  if (!initialised) return;
  initialised = false;
  if (WalkMgr::HasInstance()) WalkMgr::Instance().OnWalkPostionAction.Remove(this, &GrassMgr::OnPlayerWalkPosition);
  if (StageMgr::HasInstance()) {
    StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &GrassMgr::OnStartSwitchGameStage);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &GrassMgr::OnSwitchGameStageSuccess);
  }
  Clear();
}

void GrassMgr::Clear() {
  lastInteractGOList.clear();
  xGOList.clear();
  zGOList.clear();
  xToZ.clear();
  nextSameZ.clear();
}

// Emptied as the switch starts, so a walk during it searches empty lists and touches no node of
// the scene being left.
void GrassMgr::OnStartSwitchGameStage(eGameStage, eGameStage) { Clear(); }

void GrassMgr::OnSwitchGameStageSuccess(eGameStage _current, eGameStage) {
  if (_current != eGS_Main) return;
  Clear();
  GatherGrassNodes();
}

void GrassMgr::GatherGrassNodes() {
  xGOList.clear();
  for (engine::GameObject* root : engine::World::Instance().Roots()) {
    for (GrassNode* node : root->GetComponentsInChildren<GrassNode>(true)) xGOList.push_back(node->gameObject());
  }
  // Copied before sorting, so entries with equal coordinates keep the gathering order in both
  // lists.
  zGOList = xGOList;
  std::stable_sort(xGOList.begin(), xGOList.end(), [](auto* a, auto* b) { return Axis(a, true) < Axis(b, true); });
  std::stable_sort(zGOList.begin(), zGOList.end(), [](auto* a, auto* b) { return Axis(a, false) < Axis(b, false); });
  std::unordered_map<const engine::GameObject*, std::int32_t> firstZ;
  nextSameZ.assign(zGOList.size(), -1);
  // Walking down from the end leaves the lowest index in firstZ and links upwards: a node at z
  // entries 3 and 7 gets nextSameZ[3] = 7, and InZWindow visits 3, then 7, then stops at -1.
  for (std::size_t z = zGOList.size(); z-- > 0;) {
    auto [it, added] = firstZ.try_emplace(zGOList[z], static_cast<std::int32_t>(z));
    if (!added) {
      nextSameZ[z] = it->second;
      it->second = static_cast<std::int32_t>(z);
    }
  }
  xToZ.resize(xGOList.size());
  for (std::size_t x = 0; x < xGOList.size(); ++x) xToZ[x] = firstZ.at(xGOList[x]);
}

bool GrassMgr::InZWindow(std::size_t _x, std::int32_t _from, std::int32_t _to) const {
  for (std::int32_t z = xToZ[_x]; z >= 0; z = nextSameZ[static_cast<std::size_t>(z)]) {
    if (z >= _from && z <= _to) return true;
  }
  return false;
}

std::vector<engine::GameObject*> GrassMgr::GetInteractGameObjects(engine::Vector3 _pos, float _radius) {
  const GrassWindow xw = NearestWindow(xGOList, true, _pos.x, _radius);
  const GrassWindow zw = NearestWindow(zGOList, false, _pos.z, _radius);
  // A node counts when it is in both windows and neither of its coordinates lies more than the
  // radius above the probe's; of those the last nearest in x order.
  engine::GameObject* nearest = nullptr;
  float nearestSq = _radius * _radius;
  if (zw.from <= zw.to) {
    for (std::int32_t i = xw.from; i <= xw.to; ++i) {
      const auto x = static_cast<std::size_t>(i);
      if (!InZWindow(x, zw.from, zw.to)) continue;
      engine::GameObject* go = xGOList[x];
      const engine::Vector3 p = go->transform()->position();
      // This cuts off the upper side alone; a node at x = -3 passes for a probe at 0 with radius 1
      // and is refused below, where 9 exceeds 1.
      if (!(p.x - _pos.x <= _radius) || !(p.z - _pos.z <= _radius)) continue;
      const float sq = (p.x - _pos.x) * (p.x - _pos.x) + (p.z - _pos.z) * (p.z - _pos.z);
      // Equality admits a node exactly on the radius.
      if (sq <= nearestSq) {
        nearest = go;
        nearestSq = sq;
      }
    }
  }
  std::vector<engine::GameObject*> result;
  if (nearest != nullptr) result.push_back(nearest);
  return result;
}

void GrassMgr::OnPlayerWalkPosition(engine::Vector3 _pos) {
  // A tuft in both lists gets no clip, so walking about inside it does not restart Open; a step
  // from one tuft into the next opens one and closes the other in the same call.
  std::vector<engine::GameObject*> now = GetInteractGameObjects(_pos, kInteractRadius);
  for (engine::GameObject* go : now) {
    if (!Holds(lastInteractGOList, go)) PlayClip(go, "Open");
  }
  for (engine::GameObject* go : lastInteractGOList) {
    if (!Holds(now, go)) PlayClip(go, "Close");
  }
  // Replaced last, because both loops compare against the previous result.
  lastInteractGOList = std::move(now);
}
