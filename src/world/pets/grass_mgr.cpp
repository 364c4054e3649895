#include "world/pets/grass_mgr.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_data.h"
#include "world/walk/walk_mgr.h"

namespace {

constexpr float kExactProbe = 0.001f;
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

bool Holds(const std::vector<engine::GameObject*>& list, const engine::GameObject* go) {
  return std::find(list.begin(), list.end(), go) != list.end();
}

}  // namespace

void GrassMgr::Init() {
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
}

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
  zGOList = xGOList;
  std::stable_sort(xGOList.begin(), xGOList.end(), [](auto* a, auto* b) { return Axis(a, true) < Axis(b, true); });
  std::stable_sort(zGOList.begin(), zGOList.end(), [](auto* a, auto* b) { return Axis(a, false) < Axis(b, false); });
}

void GrassMgr::Candidates(const std::vector<engine::GameObject*>& _list, bool _useX, float _p, float _radius,
                          std::vector<engine::GameObject*>& _out) {
  _out.clear();
  int lo = 0;
  int hi = static_cast<int>(_list.size()) - 1;
  int best = -1;
  float bestD = std::numeric_limits<float>::infinity();
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const float v = Axis(_list[static_cast<std::size_t>(mid)], _useX);
    const float d = std::fabs(v - _p);
    if (d < bestD) {
      best = mid;
      bestD = d;
    }
    if (d < kExactProbe) break;
    if (v > _p) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  if (best < 0 || bestD > _radius) return;
  const int from = std::max(0, best - kWindowBelow);
  const int to = std::min(static_cast<int>(_list.size()) - 1, best + kWindowAbove);
  for (int i = from; i <= to; ++i) {
    engine::GameObject* go = _list[static_cast<std::size_t>(i)];
    if (Axis(go, _useX) - _p <= _radius) _out.push_back(go);
  }
}

std::vector<engine::GameObject*> GrassMgr::GetInteractGameObjects(engine::Vector3 _pos, float _radius) {
  Candidates(xGOList, true, _pos.x, _radius, tempNearstXList);
  Candidates(zGOList, false, _pos.z, _radius, tempNearstZList);
  // Both windows hold up to 40 nodes: one sorted copy answers each membership test in a few steps.
  std::sort(tempNearstZList.begin(), tempNearstZList.end(), std::less<>());
  inRadiusList.clear();
  for (engine::GameObject* go : tempNearstXList) {
    if (std::binary_search(tempNearstZList.begin(), tempNearstZList.end(), go, std::less<>())) inRadiusList.push_back(go);
  }
  engine::GameObject* nearest = nullptr;
  float nearestSq = _radius * _radius;
  for (engine::GameObject* go : inRadiusList) {
    const engine::Vector3 p = go->transform()->position();
    const float sq = (p.x - _pos.x) * (p.x - _pos.x) + (p.z - _pos.z) * (p.z - _pos.z);
    if (sq <= nearestSq) {
      nearest = go;
      nearestSq = sq;
    }
  }
  std::vector<engine::GameObject*> result;
  if (nearest != nullptr) result.push_back(nearest);
  return result;
}

void GrassMgr::OnPlayerWalkPosition(engine::Vector3 _pos) {
  std::vector<engine::GameObject*> now = GetInteractGameObjects(_pos, kInteractRadius);
  for (engine::GameObject* go : now) {
    if (!Holds(lastInteractGOList, go)) PlayClip(go, "Open");
  }
  for (engine::GameObject* go : lastInteractGOList) {
    if (!Holds(now, go)) PlayClip(go, "Close");
  }
  lastInteractGOList = std::move(now);
}
