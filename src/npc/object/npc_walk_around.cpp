/*
 * Runs an NPC's strolls, its pauses and its talk animation on a model node that outlives the NPC.
 * SetUp builds the agent wrapper, the shadow and the pause counter once per node, and Init then
 * prepares the node for each NPC that takes it. The counter reports its total to
 * OnCanWalkValueChange, which halts the agent or, at zero, frees it through Stop. Stop is also
 * where a stroll ends, so the rest time is drawn in one place.
 */
#include "npc/object/npc_walk_around.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <random>

#include "assets/manager/local_asset_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/presentation_tools.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/animator.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "npc/object/npc_config_info.h"

namespace {

// Being a function-local static, the source exists from its first use. While it is empty, Random01
// draws from its own generator, so passing {} to SetRandomSource brings the normal numbers back.
NpcWalkAround::RandomSource& Source() {
  static NpcWalkAround::RandomSource source;
  return source;
}

void SetAnimatorBool(engine::Animator* _animator, const char* _name, bool _value) {
  if (_animator == nullptr) return;
  try {
    _animator->SetBool(_name, _value);
  } catch (const std::exception&) {
    // A model without the parameter stands as it is.
  }
}

}  // namespace

void NpcWalkAround::SetRandomSource(RandomSource _source) { Source() = std::move(_source); }

float NpcWalkAround::Random01() {
  if (Source()) return Source()();
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine);
}

NpcConfigInfo* NpcWalkAround::ConfigInfo() const { return gameObject()->GetComponent<NpcConfigInfo>(); }

// The model must already stand at its place, because the position read at the end becomes the
// centre of later strolls. A node set up earlier keeps its animator, shadow and counter, and only
// the agent and its wrapper are renewed.
void NpcWalkAround::Init(bool _isEmptyNpc) {
  isEmptyNpc = _isEmptyNpc;
  if (!isSetUp) {
    SetUp();
  } else if (!isEmptyNpc) {
    // A pooled model: the agent of its last NPC is replaced by a fresh one.
    engine::GameObject* go = gameObject();
    // The old agent goes at once, so the node does not carry two agents when the next one is
    // added.
    if (auto* old = go->GetComponent<engine::NavMeshAgent>()) engine::DestroyImmediate(old);
    go->AddComponent<engine::NavMeshAgent>();
    actorNavMesh = std::make_unique<ActorNavMesh>(go);
    const NpcConfigInfo* info = ConfigInfo();
    actorNavMesh->SetSpeed(info != nullptr ? info->walkSpeed : 1.0f);
    actorNavMesh->SetStop(true);
    Clear();
  }
  isCanWalk = true;
  initPos = gameObject()->transform()->position();
}

void NpcWalkAround::Start() { SetUp(); }

// An empty NPC leaves before isSetUp is set, so the same node still gets its full setup when a
// later NPC needs it. After a setup through Init, the call from Start does nothing.
void NpcWalkAround::SetUp() {
  if (isSetUp || isEmptyNpc) return;
  isSetUp = true;
  engine::GameObject* go = gameObject();
  const NpcConfigInfo* info = ConfigInfo();
  animator = go->GetComponentInChildren<engine::Animator>(true);
  if (go->GetComponent<engine::NavMeshAgent>() == nullptr) go->AddComponent<engine::NavMeshAgent>();
  actorNavMesh = std::make_unique<ActorNavMesh>(go);
  actorNavMesh->SetSpeed(info != nullptr ? info->walkSpeed : 1.0f);
  const float range = info != nullptr ? info->range : 0.8f;
  if (LocalAssetMgr::Template shadow = LocalAssetMgr::Instance().LoadResource("Prefab", "BlobShadow")) {
    if (engine::GameObject* blob = engine::UITemplate::Instantiate(shadow->bytes(), go, "resources/prefab/BlobShadow")) {
      blob->transform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
      // The shadow's width follows the row's range: 0.8 * 1.3 gives 1.04, also when there is no
      // table data. Height stays 1.
      blob->transform()->SetLocalScale({range * 1.3f, 1.0f, range * 1.3f});
      blobGO = blob;
    }
  } else {
    ELOG_WARN("NpcWalkAround: no BlobShadow template; {} casts no shadow", go->name());
  }
  canWalkTrigger = std::make_unique<IntegerValueTrigger>([this](std::int32_t total) { OnCanWalkValueChange(total); });
  Clear();
}

void NpcWalkAround::Update() {
  if (!isEmptyNpc && actorNavMesh) actorNavMesh->Run();
}

// Any total of 1 or more holds the NPC. With two holders, the first release leaves 1 and the NPC
// still stands.
void NpcWalkAround::OnCanWalkValueChange(std::int32_t _total) {
  if (_total >= 1) {
    isCanWalk = false;
    if (actorNavMesh) actorNavMesh->SetStop(true);
    return;
  }
  // Stop draws a new rest only while isWalking is set, so it is forced here. An NPC that was
  // standing when the hold began thus also rests before its next stroll.
  isWalking = true;
  Stop();
  isCanWalk = true;
}

void NpcWalkAround::Stop() {
  if (isWalking) {
    SetAnimatorBool(animator.Get(), "IsWalk", false);
    isWalking = false;
    // The factor runs from 0.7 to 1.3, so the rest lasts 3.5 to 6.5 seconds. A draw of 0.5 gives
    // exactly 5.
    nextWalkingTime = engine::Time::time() + WALK_TIME_INTERVAL * (0.7f + 0.6f * Random01());
  }
  if (actorNavMesh) actorNavMesh->SetStop(false);
}

void NpcWalkAround::Clear() {
  if (isEmptyNpc) return;
  isWalking = true;
  Stop();
  if (canWalkTrigger) canWalkTrigger->SetValue(0);
}

// The hold is taken or released before the animator is looked up, so a model without one still
// pauses for a talk.
void NpcWalkAround::SetTalk(bool _value) {
  if (isEmptyNpc) return;
  if (_value) {
    AddTalkIntegeterValue(kTalkKey);
  } else {
    SubTalkIntegeterValue(kTalkKey);
  }
  engine::Animator* anim = animator.Get();
  if (anim == nullptr) return;
  try {
    anim->SetBool("IsTalk", _value);
    const float seconds = AnimatorTool::GetAnimationTime(anim, "Talk");
    // The delayed action holds a reference, not the raw pointer: if the model is gone by then, the
    // reference yields null and SetAnimatorBool ignores it.
    CoDelegator::DelaySecondsAction(seconds, [ref = engine::ObjectRef<engine::Animator>(anim)] {
      SetAnimatorBool(ref.Get(), "IsTalk", false);
    });
  } catch (const std::exception&) {
    // A model without the talk parameter or clip talks without moving.
  }
}

void NpcWalkAround::AddTalkIntegeterValue(const std::string& _key) {
  if (canWalkTrigger) canWalkTrigger->AddValue(_key);
}

void NpcWalkAround::SubTalkIntegeterValue(const std::string& _key) {
  if (canWalkTrigger) canWalkTrigger->SubtractValue(_key);
}

void NpcWalkAround::randomWalkTargetPos() {
  isWalking = true;
  const NpcConfigInfo* info = ConfigInfo();
  if (info == nullptr || !actorNavMesh || !isCanWalk) return;
  const float angle = 2.0f * std::numbers::pi_v<float> * Random01();
  // The square root spreads the points evenly over the disc instead of crowding them at the
  // centre. With a walkRange of 4, a draw of 0.25 gives a distance of 2, and that inner circle is
  // a quarter of the area.
  const float distance = info->walkRange * std::sqrt(Random01());
  const engine::Vector3 target{initPos.x + distance * std::cos(angle), initPos.y, initPos.z + distance * std::sin(angle)};
  SetAnimatorBool(animator.Get(), "IsWalk", true);
  actorNavMesh->SetDestination(target, [this] { Stop(); });
}
