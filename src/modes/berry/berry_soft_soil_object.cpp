/*
 * Creates a plot's scene node and rebuilds the plant beneath it from pooled models for each state
 * it is given. SetBerrySoftSoilObject stores the message and passes it to Refresh, which first
 * releases the old models, then spawns a field and puts a sprout, a young plant or a tree on it.
 * The tree finds its anchors by node name, and flowers or berries are spawned on them. Release
 * goes from the outermost models inward to the field, so that none is parked while still carrying
 * another.
 */
#include "modes/berry/berry_soft_soil_object.h"

#include <fmt/format.h>

#include "assets/bundle/asset_bundle_const.h"
#include "config/tables/fish_area_config.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/random_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "world/objects/scene_object_pool.h"

namespace {

// Sets position and rotation outright, so the model sits on its parent's origin whatever its last
// use left behind. Scale is not touched, and a null parent puts the model at the scene root.
void Place(engine::GameObject* _go, engine::GameObject* _parent) {
  engine::Transform* t = _go->transform();
  t->SetParent(_parent != nullptr ? _parent->transform() : nullptr, false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(engine::Quaternion::identity());
}

// The reference is emptied even when the model is already gone, so a repeated call does nothing.
void Despawn(engine::ObjectRef<engine::GameObject>& _ref) {
  if (engine::GameObject* go = _ref.Get()) {
    // Off the plant first: parking keeps a node's world place, which deep under the tree costs a
    // walk up the chain for every model, and a parked model's place does not matter.
    go->transform()->SetParent(nullptr, false);
    SceneObjectPool::Instance().DespawnBerryItem(go);
  }
  _ref.Reset();
}

// The plant table is hot-updatable: its model name must stay an entry of the berry bundle.
bool IsBerryModelName(const std::optional<std::string>& _name) {
  // A missing or empty name is an ordinary case and is not logged. A name such as "../ui/LoginUI"
  // is refused for its separator and leaves a warning.
  if (!_name || _name->empty()) return false;
  if (_name->find_first_of("/\\") == std::string::npos && IsSafeLoadName("model/berry/" + *_name)) return true;
  ELOG_WARN("berry: model name '{}' refused: not a bundle entry name", *_name);
  return false;
}

}  // namespace

void BerrySoftSoilConfigInfo::Awake() { initPos = transform()->position(); }

void BerrySoftSoilConfigInfo::FillDataWithCfg(const BerrySoftSoilConfig* _cfg) {
  if (_cfg == nullptr) return;
  ID = _cfg->ID;
  SceneId = _cfg->SceneId;
  TriggerRange = _cfg->TriggerRange;
  initPos = transform()->position();
}

bool BerrySoftSoilConfigInfo::IsInTriggerRange(engine::Vector3 _playerPos) const {
  const engine::Vector3 at = transform()->position();
  const float dx = _playerPos.x - at.x;
  const float dz = _playerPos.z - at.z;
  // Comparing squares avoids a root. With range 2.5 and offsets 1.5 and 2.0, 6.25 >= 2.25 + 4.0
  // holds, so the edge is inside.
  return TriggerRange * TriggerRange >= dx * dx + dz * dz;
}

BerryTreeObject::BerryTreeObject(engine::GameObject* _fieldGO) : berryFieldGO(_fieldGO) {
  engine::GameObject* tree = BerryPlantStageObject::Spawn("Berry_Tree", _fieldGO);
  // Without a tree both anchor lists stay empty, and the pickers then return nothing.
  if (tree == nullptr) return;
  treeGO = tree;
  // One walk over the tree for all twelve anchors: each push rebuilds the tree.
  engine::GameObject* flowers[kAnchors] = {};
  engine::GameObject* berries[kAnchors] = {};
  CollectAnchors(tree, flowers, berries);
  // An anchor the model lacks is stored as null, so index i stays anchor i + 1 and callers have to
  // skip nulls.
  for (std::size_t i = 0; i < kAnchors; ++i) {
    flowerGOList.emplace_back(flowers[i]);
    berryGOList.emplace_back(berries[i]);
  }
}

// Walks depth first, testing a node before its descendants. Both arrays must hold kAnchors entries
// and start out null, because a filled slot is never overwritten.
void BerryTreeObject::CollectAnchors(engine::GameObject* _go, engine::GameObject** _flowers, engine::GameObject** _berries) {
  for (engine::Transform* child : _go->transform()->children()) {
    engine::GameObject* c = child->gameObject();
    const std::string& name = c->name();
    // "Hua_0<n>" and "ShuGuo_0<n>", n from 1 to 6; the first of a name counts.
    const auto slot = [&name](std::string_view prefix) -> int {
      // "Hua_03" has one character after the prefix and gives slot 2. "Hua_012" fails on length,
      // while "Hua_00" and "Hua_07" give -1 and 6 and fail the range test below.
      if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
      const int n = name.back() - '1';
      return n >= 0 && n < static_cast<int>(kAnchors) ? n : -1;
    };
    if (const int f = slot("Hua_0"); f >= 0 && _flowers[f] == nullptr) _flowers[f] = c;
    if (const int b = slot("ShuGuo_0"); b >= 0 && _berries[b] == nullptr) _berries[b] = c;
    CollectAnchors(c, _flowers, _berries);
  }
}

std::vector<engine::GameObject*> BerryTreeObject::Pick(const std::vector<engine::ObjectRef<engine::GameObject>>& _from,
                                                       std::size_t _number) {
  std::vector<engine::GameObject*> out;
  for (const auto& ref : _from) out.push_back(ref.Get());
  if (_number == 0) return out;
  // Erasing keeps the remaining anchors in order: asking for 4 of 6 takes out two at random. Null
  // entries count towards the number too.
  while (out.size() > _number) {
    out.erase(out.begin() + RandomSource::Range(0, static_cast<std::int32_t>(out.size())));
  }
  return out;
}

std::vector<engine::GameObject*> BerryTreeObject::GetRandomFollowerPosGO(std::size_t _number) const {
  return Pick(flowerGOList, _number);
}

std::vector<engine::GameObject*> BerryTreeObject::GetRandomBerryPosGO(std::size_t _number) const {
  return Pick(berryGOList, _number);
}

void BerryTreeObject::Release() {
  Despawn(treeGO);
  flowerGOList.clear();
  berryGOList.clear();
  berryFieldGO.Reset();
}

engine::GameObject* BerryPlantStageObject::Spawn(const std::string& _modelName, engine::GameObject* _parent) {
  engine::GameObject* go = SceneObjectPool::Instance().SpawnBerryItem(_modelName);
  if (go == nullptr) return nullptr;
  // Placed first: activated under its parent, the model's active state is worked out once.
  Place(go, _parent);
  go->SetActive(true);
  GameTool::DontDestroyChildOnLoad(go);
  return go;
}

void BerryPlantStageObject::Release() {
  // Flowers and berries hang on the tree's anchors, so they have to be taken off before the tree
  // itself is parked.
  for (auto& go : flowerGOList) Despawn(go);
  flowerGOList.clear();
  for (auto& go : berryGOList) Despawn(go);
  berryGOList.clear();
  // The tree before the field it stands on: parked after the field, it would be switched on
  // again with its twelve anchors on leaving the parked field, only to be switched off.
  berryTreeObject.reset();
  Despawn(berrySproutingGO);
  Despawn(berryGrowingGO);
  Despawn(berryFieldGO);
}

void BerryPlantStageObject::Refresh(const pb::MsgBerrySoftSoilInfoSync* _info) {
  if (_info == nullptr) return;
  // Released before the stage is looked at, so the none stage simply leaves the plot bare.
  Release();
  const std::uint32_t stage = _info->berrystage();
  if (stage == pb::eBS_None) return;
  // Only the planted stage uses the first field. A watered sprouting plot, for example, gets
  // "Berry_Field2_Watering".
  std::string field = stage == pb::eBS_Planted ? "Berry_Field1" : "Berry_Field2";
  if (_info->iswatering()) field += "_Watering";
  engine::GameObject* fieldGO = Spawn(field, parentGO.Get());
  berryFieldGO = fieldGO;
  if (stage == pb::eBS_Sprouting) {
    berrySproutingGO = Spawn("Berry_Sprouting", fieldGO);
    return;
  }
  if (stage == pb::eBS_Growing) {
    berryGrowingGO = Spawn("Berry_Growing", fieldGO);
    return;
  }
  if (stage == pb::eBS_Planted) return;
  // Every stage not handled above gets a tree, including values this code does not know; those
  // leave at the picking test below with a bare tree.
  berryTreeObject = std::make_unique<BerryTreeObject>(fieldGO);
  if (stage == pb::eBS_Flowering) {
    // Asking for all kAnchors means nothing is taken out at random, so each anchor found gets a
    // flower.
    for (engine::GameObject* at : berryTreeObject->GetRandomFollowerPosGO(BerryTreeObject::kAnchors)) {
      if (at == nullptr) continue;
      if (engine::GameObject* flower = Spawn("Berry_Flower", at)) flowerGOList.emplace_back(flower);
    }
    return;
  }
  if (stage != pb::eBS_BerryPicking) return;
  const BerryPlantConfig* plant = BerryPlantConfigMgr::Instance().GetConfig(_info->berrycfgid());
  // Without a plant row or a usable model name the ripe tree stands without berries.
  if (plant == nullptr || !IsBerryModelName(plant->Model)) return;
  for (engine::GameObject* at : berryTreeObject->GetRandomBerryPosGO(BerryTreeObject::kAnchors)) {
    if (at == nullptr) continue;
    if (engine::GameObject* berry = Spawn(*plant->Model, at)) berryGOList.emplace_back(berry);
  }
}

BerrySoftSoilObject::BerrySoftSoilObject(std::uint32_t _objId, eGameObjectType _eObjectType,
                                         std::shared_ptr<const BerrySoftSoilConfig> _cfg, engine::Vector3 _pos)
    : SceneObject(_objId, _eObjectType), berrySoftSoilCfg(std::move(_cfg)) {
  // A null row is allowed: the node is named "BerrySoftSoil0", keeps its default rotation, and the
  // range component keeps its 1.3 default.
  const std::uint32_t rowId = berrySoftSoilCfg ? berrySoftSoilCfg->ID : 0;
  engine::GameObject* node = engine::GameObject::Create(fmt::format("BerrySoftSoil{}", rowId));
  engine::DontDestroyOnLoad(node);
  gameObject = node;
  // Placed before the range component is filled, because that records the node's position as
  // initPos.
  node->transform()->SetPosition(_pos);
  if (berrySoftSoilCfg) node->transform()->SetEulerAngles(berrySoftSoilCfg->Rotation);
  auto* info = node->GetComponent<BerrySoftSoilConfigInfo>();
  if (info == nullptr) info = node->AddComponent<BerrySoftSoilConfigInfo>();
  info->FillDataWithCfg(berrySoftSoilCfg.get());
  berrySoftSoilConfigInfo = info;
  berryPlantStageObj = std::make_unique<BerryPlantStageObject>(node);
}

BerrySoftSoilObject::~BerrySoftSoilObject() = default;

std::optional<float> BerrySoftSoilObject::GetNearestReach() const {
  const BerrySoftSoilConfigInfo* info = GetBerrySoftSoilCfgInfo();
  if (info == nullptr) return std::nullopt;
  return info->TriggerRange;
}

void BerrySoftSoilObject::SetBerrySoftSoilObject(const pb::MsgBerrySoftSoilInfoSync& _info) {
  if (berrySoftSoilInfoSync) {
    // Copying into the existing message keeps pointers from GetBerrySoftSoilInfo valid across
    // states, though what they point to changes.
    berrySoftSoilInfoSync->CopyFrom(_info);
  } else {
    berrySoftSoilInfoSync = std::make_unique<pb::MsgBerrySoftSoilInfoSync>(_info);
  }
  if (berryPlantStageObj) berryPlantStageObj->Refresh(berrySoftSoilInfoSync.get());
}

void BerrySoftSoilObject::Release() {
  // The plant goes back to the pool before the base class releases the object, so no pooled model
  // is still under the node by then.
  if (berryPlantStageObj) berryPlantStageObj->Release();
  SceneObject::Release();
}
