/*
 * Keeps the world's objects in one map per kind, steps them each frame and announces their
 * creation and removal. Steps and handlers may add or remove objects, so the loops that call into
 * objects raise walkDepth; objects removed meanwhile are marked in removed and parked in released
 * until the outermost EndWalk frees them, and the loops ask Gone before using a pointer. version
 * changes whenever a map changes or an object is released, which tells the cached frame list and
 * the list of near drops that they are stale. Init has to come first, since Store refuses a kind
 * without a map.
 */
#include "world/objects/scene_object_mgr.h"

#include <optional>

#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "proto/player.pb.h"
#include "proto/proxy_player.pb.h"
#include "proto/scene_pet.pb.h"
#include "world/objects/fight_stage_events.h"
#include "world/objects/npc_object.h"

namespace {
// A kind left out here has no map, so creating one gives null even when a maker is installed.
constexpr eGameObjectType kKinds[] = {eGOT_Player, eGOT_Npc, eGOT_ScenePet, eGOT_DropItem, eGOT_BerrySoftSoil};
}  // namespace

void SceneObjectMgr::Init() {
  HOTFIX_VOID(SceneObjectMgr, Init);
  for (eGameObjectType kind : kKinds) objectDict.Add(kind, ObjectMap{});
  // Drawn from a rising serial and not reset, so a list cached before a Release cannot pass for a
  // current one afterwards.
  version = ++versionSerial;
  // Guards against a second set of subscriptions when Init runs again without a Release between.
  if (subscribed) return;
  subscribed = true;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &SceneObjectMgr::OnDisConnec);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &SceneObjectMgr::OnStartSwitchGameStage);
  FightStageEvents::Instance().OnEnterFightStageAction.Add(this, &SceneObjectMgr::OnEnterFightStage);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &SceneObjectMgr::OnSwitchGameStageSuccess);
}

void SceneObjectMgr::Release() {
  HOTFIX_VOID(SceneObjectMgr, Release);
  if (subscribed) {
    subscribed = false;
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &SceneObjectMgr::OnDisConnec);
    StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &SceneObjectMgr::OnStartSwitchGameStage);
    FightStageEvents::Instance().OnEnterFightStageAction.Remove(this, &SceneObjectMgr::OnEnterFightStage);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &SceneObjectMgr::OnSwitchGameStageSuccess);
  }
  // The objects are not released here: the run is ending.
  for (auto& [kind, map] : objectDict) {
    for (auto& [id, object] : map) released.push_back(std::move(object));
  }
  objectDict.Clear();
  version = ++versionSerial;
  // When called from inside an object's step, the loop further up still holds pointers to these
  // objects, so freeing them is left to its EndWalk.
  if (walkDepth == 0) released.clear();
}

void SceneObjectMgr::Run() {
  HOTFIX_VOID(SceneObjectMgr, Run);
  if (walkDepth > 0) {
    // A nested step (from inside an object's step) walks its own copy.
    ++walkDepth;
    // Remaking the shared list here would pull it from under the outer loop that is still
    // iterating over it.
    for (SceneObject* o : Snapshot()) {
      if (!Gone(o)) o->Run();
    }
    EndWalk();
    return;
  }
  // The frame's list is made again only after the maps have changed.
  if (walkVersion != version) {
    walk = Snapshot();
    walkVersion = version;
  }
  ++walkDepth;
  // An object created during this loop is not in the list and gets its first Run in the next
  // frame.
  for (SceneObject* o : walk) {
    if (!Gone(o)) o->Run();
  }
  EndWalk();
}

// Only the outermost walk frees: at depth 2 this leaves 1 and returns. The marks go before the
// objects, because a freed address can be given to a new object, which a leftover mark would make
// look removed.
void SceneObjectMgr::EndWalk() {
  if (--walkDepth > 0) return;
  removed.clear();
  released.clear();
}

std::vector<SceneObject*> SceneObjectMgr::Snapshot() const {
  std::vector<SceneObject*> out;
  // The last frame list's size is only a hint; the vector grows if there are more objects.
  out.reserve(walk.size());
  for (const auto& [kind, map] : objectDict) {
    for (const auto& [id, object] : map) out.push_back(object.get());
  }
  return out;
}

bool SceneObjectMgr::Holds(eGameObjectType _type, std::uint32_t _id) const {
  const ObjectMap* map = objectDict.Find(_type);
  return map != nullptr && map->ContainsKey(_id);
}

SceneObject* SceneObjectMgr::Store(eGameObjectType _type, std::uint32_t _id, std::unique_ptr<SceneObject> _object) {
  if (_object == nullptr) return nullptr;
  ObjectMap* map = objectDict.Find(_type);
  // Init or the maker may have stored the id meanwhile; the first one stays.
  if (map == nullptr || map->ContainsKey(_id)) return nullptr;
  SceneObject* object = _object.get();
  map->Add(_id, std::move(_object));
  version = ++versionSerial;
  // Announced after the object is in the map, so a handler can already find it with GetObject.
  OnCreateObjectAction.Invoke(object);
  return object;
}

namespace {
void NoExtraStep(SceneObject&) {}
}  // namespace

// Makes, initialises and finishes the object before Store puts it in the map, so a listener never
// sees a half-built one. Null comes back for a missing maker, an id already held, a maker that
// gives nothing, or an id taken while the object was being made.
template <class T, class Make, class Extra, class... Args>
T* SceneObjectMgr::Create(eGameObjectType _type, std::uint32_t _id, bool _init, const Make& _make, Extra _extra,
                          Args&&... _args) {
  // Tested before the maker runs, so a duplicate id costs no object; Store tests again for one
  // stored in the meantime.
  if (!_make || Holds(_type, _id)) return nullptr;
  auto object = _make(std::forward<Args>(_args)...);
  if (object == nullptr) return nullptr;
  T* made = object.get();
  if (_init) made->Init();
  _extra(*made);
  return Store(_type, _id, std::move(object)) != nullptr ? made : nullptr;
}

SceneObject* SceneObjectMgr::CreatePlayerObject(const pb::PlayerSelfInfoSync& _info) {
  return Create<SceneObject>(eGOT_Player, _info.id(), true, SceneObjectFactory::Instance().player, NoExtraStep, _info);
}

SceneObject* SceneObjectMgr::CreateProxyPlayerObject(const pb::ProxyPlayerObject& _info) {
  // Riding goes through the actor view, which Init makes, so this has to be the step after Init.
  // The bike id is passed on as it is, 0 included.
  const auto mount = [&_info](SceneObject& o) { o.RideBike(_info.ridebikeid()); };
  // Other players share the kind, and so the ids, of the local player: a record with his id gets
  // null while he is held.
  return Create<SceneObject>(eGOT_Player, _info.id(), true, SceneObjectFactory::Instance().proxyPlayer, mount, _info);
}

NpcObject* SceneObjectMgr::CreateNpcObject(std::uint32_t _id, std::shared_ptr<const NpcConfig> _npcCfg,
                                           engine::Vector3 _pos) {
  return Create<NpcObject>(eGOT_Npc, _id, true, SceneObjectFactory::Instance().npc, NoExtraStep, _id, std::move(_npcCfg), _pos);
}

SceneObject* SceneObjectMgr::CreateScenePetObject(std::uint32_t _id, const pb::MsgScenePetObject& _info) {
  return Create<SceneObject>(eGOT_ScenePet, _id, true, SceneObjectFactory::Instance().scenePet, NoExtraStep, _id, _info);
}

SceneObject* SceneObjectMgr::CreateDropItemObject(std::uint32_t _id, std::shared_ptr<const DropItemConfig> _cfg,
                                                  engine::Vector3 _pos) {
  // The false skips Init, here and for soft-soil plots below, so this path makes neither an actor
  // view nor a command queue.
  return Create<SceneObject>(eGOT_DropItem, _id, false, SceneObjectFactory::Instance().dropItem, NoExtraStep, _id,
                             std::move(_cfg), _pos);
}

SceneObject* SceneObjectMgr::CreateBerrySoftSoilObject(std::uint32_t _id, std::shared_ptr<const BerrySoftSoilConfig> _cfg,
                                                       engine::Vector3 _pos) {
  return Create<SceneObject>(eGOT_BerrySoftSoil, _id, false, SceneObjectFactory::Instance().berrySoftSoil, NoExtraStep,
                             _id, std::move(_cfg), _pos);
}

// Takes the object out of the map without calling its Release; that is the caller's part. Outside
// a walk it is destroyed when this returns, after the map is already up to date; inside one it is
// parked.
void SceneObjectMgr::Drop(ObjectMap& _map, std::uint32_t _id) {
  std::unique_ptr<SceneObject>* slot = _map.Find(_id);
  if (slot == nullptr) return;
  std::unique_ptr<SceneObject> object = std::move(*slot);
  _map.Remove(_id);
  version = ++versionSerial;
  if (walkDepth > 0) {
    removed.insert(object.get());
    released.push_back(std::move(object));
  }
}

void SceneObjectMgr::RemoveObject(eGameObjectType _type, std::uint32_t _id) {
  HOTFIX_VOID(SceneObjectMgr, RemoveObject, _type, _id);
  SceneObject* object = GetObject(_type, _id);
  // A removal already under way for this object (from its own handlers) is not repeated.
  if (object == nullptr || Gone(object)) return;
  // Kept alive across the handlers and the release, whatever they do to the map.
  ++walkDepth;
  // Marked before the handlers run, so that a handler removing the same object returns at the
  // check above instead of recursing.
  removed.insert(object);
  // Handlers come before Release, so they still find the node and the widgets.
  OnRemoveObjectAction.Invoke(object);
  object->Release();
  version = ++versionSerial;  // released: its node no longer counts, whatever the handlers did to the map
  if (ObjectMap* map = objectDict.Find(_type); map != nullptr) {
    std::unique_ptr<SceneObject>* slot = map->Find(_id);
    // A handler may have cleared the maps and stored a new object under this id. Comparing
    // pointers leaves that newcomer in place.
    if (slot != nullptr && slot->get() == object) Drop(*map, _id);
  }
  EndWalk();
}

// An object being removed is still returned until it is dropped from the map, for instance to the
// removal handlers.
SceneObject* SceneObjectMgr::GetObject(eGameObjectType _type, std::uint32_t _id) {
  ObjectMap* map = objectDict.Find(_type);
  if (map == nullptr) return nullptr;
  std::unique_ptr<SceneObject>* slot = map->Find(_id);
  return slot == nullptr ? nullptr : slot->get();
}

const SceneObjectMgr::ObjectMap* SceneObjectMgr::GetAllObjects(eGameObjectType _type) const {
  return objectDict.Find(_type);
}

std::vector<SceneObject*> SceneObjectMgr::GetObjectList(eGameObjectType _type) const {
  std::vector<SceneObject*> out;
  if (const ObjectMap* map = objectDict.Find(_type)) {
    for (const auto& [id, object] : *map) out.push_back(object.get());
  }
  return out;
}

NpcObject* SceneObjectMgr::GetNpcObjectByCfgId(std::uint32_t _cfgId) {
  HOTFIX_RET(SceneObjectMgr, GetNpcObjectByCfgId, _cfgId);
  // A linear search; if several NPCs share the configuration id, the first in map order wins.
  for (SceneObject* o : GetObjectList(eGOT_Npc)) {
    auto* npc = dynamic_cast<NpcObject*>(o);
    if (npc != nullptr && npc->GetNpcConfig() != nullptr && npc->GetNpcConfig()->ID == _cfgId) return npc;
  }
  return nullptr;
}

SceneObject* SceneObjectMgr::GetNearestDropInReach(engine::Vector3 _pos) {
  // The cached list serves until an object is added, removed or released, or a watched transform
  // changes, so standing drops are not looked through anew on each call.
  if (nearDropsVersion != version || nearDropsMoves != engine::Transform::WatchedChanges()) RefreshNearDrops();
  SceneObject* best = nullptr;
  float bestSq = 0.0f;
  for (const NearDrop& d : nearDrops) {
    float x = d.x;
    float z = d.z;
    // A drop below a parent can be carried along by it, so its place is read on each call and not
    // from the cache.
    if (d.followsParent) {
      const engine::GameObject* go = d.object->GetGameObject();
      if (go == nullptr) continue;
      const engine::Vector3 o = go->transform()->position();
      x = o.x;
      z = o.z;
    }
    const float dx = _pos.x - x;
    const float dz = _pos.z - z;
    const float sq = dx * dx + dz * dz;
    // Squares are compared to avoid a root, and height is ignored. The edge counts as in reach: 3
    // and 4 units off with a reach of 5 gives 25 against 25, and the drop stays a candidate.
    if (sq > d.reach * d.reach) continue;
    // Strictly nearer wins, so of two drops at equal distance the earlier in the list is kept.
    if (best == nullptr || sq < bestSq) {
      best = d.object;
      bestSq = sq;
    }
  }
  return best;
}

void SceneObjectMgr::RefreshNearDrops() {
  nearDrops.clear();
  if (const ObjectMap* map = objectDict.Find(eGOT_DropItem)) {
    for (const auto& [id, object] : *map) {
      if (object == nullptr) continue;
      engine::GameObject* go = object->GetGameObject();
      // A released drop that is still in the map has no node and is left out here.
      if (go == nullptr) continue;
      const std::optional<float> reach = object->GetNearestReach();
      if (!reach) continue;
      engine::Transform* t = go->transform();
      t->Watch();
      const engine::Vector3 o = t->position();
      // The plain pointer is sound only as long as version stands still; a removal changes it, and
      // the list is remade before its next use.
      nearDrops.push_back({o.x, o.z, *reach, object.get(), t->parent() != nullptr});
    }
  }
  nearDropsVersion = version;
  nearDropsMoves = engine::Transform::WatchedChanges();
}

// Releases and drops every kind's objects without invoking OnRemoveObjectAction, so its listeners
// hear nothing of this.
void SceneObjectMgr::ClearAll() {
  HOTFIX_VOID(SceneObjectMgr, ClearAll);
  ++walkDepth;
  for (eGameObjectType kind : objectDict.Keys()) {
    ObjectMap* map = objectDict.Find(kind);
    if (map == nullptr) continue;
    for (std::uint32_t id : map->Keys()) {
      // Each id is looked up again, because an earlier object's Release may have taken this one
      // out. One marked as removed is skipped, as RemoveObject releases it itself.
      std::unique_ptr<SceneObject>* slot = map->Find(id);
      if (slot == nullptr || Gone(slot->get())) continue;
      (*slot)->Release();
      version = ++versionSerial;
    }
    // Objects a release made meanwhile go too, unreleased as the map is emptied.
    map = objectDict.Find(kind);
    if (map == nullptr) continue;
    for (std::uint32_t id : map->Keys()) Drop(*map, id);
  }
  EndWalk();
}

void SceneObjectMgr::HideAll() {
  ++walkDepth;
  for (SceneObject* o : Snapshot()) {
    if (Gone(o)) continue;
    o->StopWalk();
    // Asked a second time because StopWalk can be overridden, and an override may remove the
    // object.
    if (!Gone(o)) o->SetVisible(false);
  }
  EndWalk();
}

void SceneObjectMgr::OnDisConnec() { ClearAll(); }

void SceneObjectMgr::OnStartSwitchGameStage(eGameStage _target, eGameStage) {
  // Objects hidden here or by a fight stay hidden until a switch to eGS_Main succeeds; the switch
  // to that stage hides them for its own duration too. Other targets leave them as they are.
  if (_target == eGS_Main || _target == eGS_Lottery) HideAll();
}

void SceneObjectMgr::OnEnterFightStage() { HideAll(); }

void SceneObjectMgr::OnSwitchGameStageSuccess(eGameStage _current, eGameStage) {
  if (_current != eGS_Main) return;
  ++walkDepth;
  for (SceneObject* o : Snapshot()) {
    // Shows every object still held; one hidden singly before the switch is shown as well, since
    // no earlier state is kept.
    if (!Gone(o)) o->SetVisible(true);
  }
  EndWalk();
}
