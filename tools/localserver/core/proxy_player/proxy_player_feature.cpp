/*
 * Keeps a map of which sessions have been announced in which scene, and drives both the players'
 * mutual visibility and the stored wanderers from it. Walk reports enter through OnWalk, which
 * announces or relays the reporter and then steps the wanderers of that scene, so wanderers move
 * on reports and not on a timer. The leave hooks take sessions out of the map and send the
 * matching leaves. Wanderers are created lazily in the database, so lookups by name or id make
 * sure they exist before reading the store. The map is keyed by session id, while messages carry
 * object ids. RegisterProxyPlayerFeature connects it all to the server.
 */
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"

#include <cmath>

#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/bikes/bikes_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

constexpr std::uint32_t kPlayerKind = 0;  // eGOT_Player
// Bounds the search for an unused name, so small or empty name tables cannot keep the loop
// running.
constexpr int kNameDraws = 8;
// A wanderer's team: one to three pets of these levels.
constexpr std::uint64_t kMaxTeamPets = 3;
constexpr std::int64_t kTeamMinLevel = 3;
constexpr std::int64_t kTeamMaxLevel = 12;

// Height is ignored, so a difference in y neither lets a wanderer go nor frees a corner.
float Horizontal(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

pb::WalkBrocast Broadcast(std::uint32_t objectId, std::uint32_t sceneId, engine::Vector3 pos) {
  pb::WalkBrocast b;
  b.set_objecttype(kPlayerKind);
  b.set_objid(objectId);
  b.set_sceneid(sceneId);
  b.set_x(pos.x);
  b.set_y(pos.y);
  b.set_z(pos.z);
  return b;
}

void Announce(Session& to, const pb::ProxyPlayerObject& record) {
  pb::ProxyPlayerObjectSync sync;
  *sync.mutable_ppobject() = record;
  to.Send(MSG_PROXYPLAYER_OBJECT_SYNC, sync);
}

}  // namespace

ServerProxyPlayers::ServerProxyPlayers(ServerContext& ctx_, ServerPets& pets_, ServerBikes& bikes_)
    : ctx(ctx_), pets(pets_), bikes(bikes_), store(ctx_.db) {}

// Returns the corners in walking order, each sharing an edge with the next. A named position at
// (20, 6) with half side 3 gives (17, 3), (23, 3), (23, 9), (17, 9) in x and z. All four take the
// centre's y, as no ground height is looked up. Only the first matching row in table order counts.
std::vector<engine::Vector3> ServerProxyPlayers::Points(std::uint32_t sceneId) {
  // Around the scene's first named position: designers put those on open, walkable ground.
  const auto& positions = ctx.tables.Get<uint32_t, ScenePositionConfig>("sceneposition");
  for (const auto& [id, row] : positions) {
    if (static_cast<std::uint32_t>(row->SceneId) != sceneId) continue;
    const engine::Vector3 c = row->Position;
    const float h = kSquareHalf;
    return {{c.x - h, c.y, c.z - h}, {c.x + h, c.y, c.z - h}, {c.x + h, c.y, c.z + h}, {c.x - h, c.y, c.z + h}};
  }
  return {};
}

// Fills in the wanderers the database lacks, then loads the list that is walked and announced.
// Store rows are the lasting state; the member list is a working copy, which StepWanderers keeps
// in line with them.
void ServerProxyPlayers::MakeWanderers() {
  // Set before any work, because the name check below calls FindPlayerByName, which would
  // otherwise start this method again without end.
  wanderersMade = true;
  wanderers = store.All();
  const std::uint32_t count = std::min(ctx.options.wanderers, WandererStore::kMaxPerScene);
  if (count == 0) {
    wanderers.clear();
    return;
  }
  const auto& scenes = ctx.tables.Get<int32_t, SceneConfig>("scene/scene");
  const auto& firsts = ctx.tables.Get<int32_t, FirstNameConfig>("FirstName");
  const auto& lasts = ctx.tables.Get<int32_t, LastNameConfig>("LastName");
  const auto& stylish = ctx.tables.Get<uint32_t, StylishConfig>("Stylish");
  // Tables are walked by id here, not indexed, so this counts rows down to the drawn one. An index
  // past the end gives an empty row pointer, which the caller tests before reading a name.
  const auto pick = [](const auto& table, std::uint64_t index) {
    for (const auto& [id, row] : table) {
      if (index-- == 0) return row;
    }
    return decltype(table.begin()->second){};
  };
  for (const auto& [sceneId, scene] : scenes) {
    const auto scene32 = static_cast<std::uint32_t>(sceneId);
    const std::vector<engine::Vector3> points = Points(scene32);
    // A scene without a named position has no ground known to be open.
    if (points.empty()) continue;
    for (std::uint32_t slot = 0; slot < count; ++slot) {
      const std::uint64_t dbid = WandererStore::DbidOf(scene32, slot);
      // The id depends only on scene and slot, so a later run finds the same wanderer and leaves
      // its name, look and position alone. Raising the count from 2 to 3 adds just slot 2 in each
      // scene.
      if (store.Find(dbid)) continue;
      WandererRecord w;
      w.dbid = dbid;
      w.objectId = WandererStore::ObjectIdOf(scene32, slot);
      w.sceneId = scene32;
      w.slot = slot;
      w.roleType = slot % 2 == 0 ? pb::ePST_RoleMale : pb::ePST_RoleFemale;
      for (int draw = 0; draw < kNameDraws && w.name.empty(); ++draw) {
        const auto first = pick(firsts, ctx.random.Below(dbid, firsts.Count()));
        const auto last = pick(lasts, ctx.random.Below(dbid, lasts.Count()));
        std::string name = (first ? first->FirstName.value_or("") : "") + (last ? last->LastName.value_or("") : "");
        // The check covers roles and stored wanderers alike. As each wanderer is put into the
        // store before the next slot is drawn, two made in the same run do not draw the same name
        // either.
        if (!name.empty() && !FindPlayerByName(name)) w.name = name;
      }
      if (w.name.empty()) w.name = "Wanderer " + std::to_string(w.objectId);
      // One part per slot of the wanderer's body, drawn from the fashion rows.
      w.avatar = EmptyAvatar();
      const auto* reflection = w.avatar.GetReflection();
      const auto* descriptor = w.avatar.GetDescriptor();
      // The avatar message's fields are matched to the table by position: field index 0 takes rows
      // of StylishType 1, index 1 those of type 2, and so on. Reordering the fields in the proto
      // would therefore put parts in the wrong place. SetUInt32 also requires each field it fills
      // to be a uint32.
      for (int field = 0; field < descriptor->field_count(); ++field) {
        std::vector<std::uint32_t> params;
        for (const auto& [id, row] : stylish) {
          if (static_cast<int>(row->StylishType) == field + 1 && static_cast<std::uint32_t>(row->SexType) == w.roleType) {
            params.push_back(row->Param);
          }
        }
        // Without a row for this part and sex, the field keeps what EmptyAvatar gave it.
        if (params.empty()) continue;
        reflection->SetUInt32(&w.avatar, descriptor->field(field), params[ctx.random.Below(dbid, params.size())]);
      }
      // Slots spread over the corners, each heading for the following one: slot 0 starts at corner
      // 0 with corner 1 next, slot 3 at corner 3 with corner 0 next.
      const engine::Vector3 at = points[slot % points.size()];
      w.x = at.x;
      w.y = at.y;
      w.z = at.z;
      w.nextPoint = static_cast<std::uint32_t>((slot + 1) % points.size());
      store.Put(w);
      ELOG_INFO("localserver: wanderer {} ({}) stands in scene {}", w.objectId, w.name, scene32);
    }
  }
  wanderers = store.All();
  // Wanderers of an earlier run with a higher count stay in the database and are only left out of
  // the list. With a count of 1, slots 1 and 2 neither appear nor step.
  std::erase_if(wanderers, [count](const WandererRecord& w) { return w.slot >= count; });
}

const std::vector<WandererRecord>& ServerProxyPlayers::Wanderers() {
  if (!wanderersMade) MakeWanderers();
  return wanderers;
}

// The position is passed in, since the caller has it either from the current report or from the
// map. If the role is not found, the type falls back to 0 and the level to 1.
pb::ProxyPlayerObject ServerProxyPlayers::SessionRecord(const Session& session, engine::Vector3 pos) {
  pb::ProxyPlayerObject r;
  const auto role = ctx.roles.FindByDbid(session.roleDbid);
  r.set_id(session.objectId);
  r.set_dbid(session.roleDbid);
  r.set_name(session.roleName);
  r.set_roletype(role ? role->roleType : 0);
  *r.mutable_avatarinfo() = ctx.wornAvatar ? ctx.wornAvatar(session.roleDbid) : EmptyAvatar();
  r.set_speed(ctx.options.moveSpeed);
  r.set_x(pos.x);
  r.set_y(pos.y);
  r.set_z(pos.z);
  r.set_playerlv(role ? role->level : 1);
  r.set_vip(0);
  r.set_ridebikeid(bikes.Store().Ridden(session.roleDbid));
  // A follow id of 0 means no pet follows. Otherwise the pet is looked for in both the team and
  // the bag; if it is in neither, the record goes out without follow pet information.
  const std::uint64_t follow = pets.Store().GetRolePets(session.roleDbid).followPet;
  if (follow != 0) {
    for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
      for (const StoredPet& pet : pets.Store().List(session.roleDbid, container)) {
        if (pet.info.petobjid() != follow) continue;
        pb::MsgPPObjectFollowPetInfo& info = *r.mutable_followpetinfo();
        info.set_petid(follow);
        info.set_petcfgid(pet.info.petcfgid());
        info.set_isshiny(pet.info.isshiny());
        info.set_petsex(pet.info.sex());
      }
    }
  }
  return r;
}

pb::ProxyPlayerObject ServerProxyPlayers::WandererRecordOf(const WandererRecord& w, float speed) {
  pb::ProxyPlayerObject r;
  r.set_id(w.objectId);
  r.set_dbid(w.dbid);
  r.set_name(w.name);
  r.set_roletype(w.roleType);
  *r.mutable_avatarinfo() = w.avatar;
  r.set_speed(speed);
  r.set_x(w.x);
  r.set_y(w.y);
  r.set_z(w.z);
  r.set_playerlv(1);
  r.set_vip(0);
  r.set_ridebikeid(0);
  return r;
}

// Returns a separate list, so callers may change the map afterwards. Entries whose session can no
// longer be found are skipped.
std::vector<Session*> ServerProxyPlayers::Shown(std::uint32_t sceneId, std::uint32_t exceptId) {
  std::vector<Session*> out;
  for (const auto& [id, presence] : shown) {
    if (id == exceptId || presence.sceneId != sceneId) continue;
    if (Session* s = ctx.sessions.Find(id)) out.push_back(s);
  }
  return out;
}

// The map entry decides what a report means: no entry, or one for another scene, makes it an
// arrival; an entry for this scene makes it a movement. The scene is taken from the session, not
// from the request.
void ServerProxyPlayers::OnWalk(Session& session, const pb::WalkReq& req) {
  const engine::Vector3 pos(req.x(), req.y(), req.z());
  const std::uint32_t scene = session.sceneId;
  auto it = shown.find(session.Id());
  if (it == shown.end() || it->second.sceneId != scene) {
    // Leave erases the map entry, so the iterator must not be used after this call in this branch.
    if (it != shown.end()) Leave(session, it->second.sceneId);
    const pb::ProxyPlayerObject self = SessionRecord(session, pos);
    for (Session* other : Shown(scene, session.Id())) {
      Announce(*other, self);
      // The entry is sure to exist, as Shown has just listed this session from the same map. It
      // holds the other's last reported position, so an arrival sees everyone where they last
      // were.
      Announce(session, SessionRecord(*other, shown[other->Id()].pos));
    }
    for (const WandererRecord& w : Wanderers()) {
      if (w.sceneId == scene) Announce(session, WandererRecordOf(w, ctx.options.moveSpeed));
    }
    shown[session.Id()] = Presence{scene, pos};
  } else {
    it->second.pos = pos;
    const pb::WalkBrocast b = Broadcast(session.objectId, scene, pos);
    for (Session* other : Shown(scene, session.Id())) other->Send(MSG_WALK_BROCAST, b);
  }
  // Comes last for two reasons: the reporter's new position must already count when deciding who
  // holds still, and an arriving client must have the wanderers announced before it receives
  // broadcasts about them.
  StepWanderers(scene);
}

// Moves wanderers one after another, so each sees the steps made before it in the same round. With
// two on corners 0 and 1, the first is blocked by the second, which then moves to corner 2; on the
// next report both can move.
void ServerProxyPlayers::StepWanderers(std::uint32_t sceneId) {
  const std::vector<engine::Vector3> points = Points(sceneId);
  if (points.empty()) return;
  // Called for its effect of creating the list; the loop needs the member itself because it
  // changes the records.
  Wanderers();
  for (WandererRecord& w : wanderers) {
    if (w.sceneId != sceneId) continue;
    const engine::Vector3 at(w.x, w.y, w.z);
    bool held = false;
    for (const auto& [id, presence] : shown) {
      // One near player is enough. The centre of the square is about 4.2 units from each corner,
      // so someone standing there holds all of the scene's wanderers.
      if (presence.sceneId == sceneId && Horizontal(presence.pos, at) <= kHoldReach) held = true;
    }
    const engine::Vector3 next = points[w.nextPoint % points.size()];
    // Two never share a corner.
    for (const WandererRecord& other : wanderers) {
      // Neighbouring corners are 6 units apart, so 0.5 only absorbs rounding and cannot mistake
      // one corner for another.
      if (&other != &w && other.sceneId == sceneId && Horizontal({other.x, other.y, other.z}, next) < 0.5f) held = true;
    }
    if (held) continue;
    w.x = next.x;
    w.y = next.y;
    w.z = next.z;
    w.nextPoint = static_cast<std::uint32_t>((w.nextPoint + 1) % points.size());
    // Saved at each step together with the next corner, so a restarted server continues the round
    // from where the wanderer stood.
    store.SetPosition(w.dbid, w.x, w.y, w.z, w.nextPoint);
    const pb::WalkBrocast b = Broadcast(w.objectId, sceneId, next);
    // No session is to be left out here; 0 serves as an id that no session is expected to have.
    for (Session* s : Shown(sceneId, 0)) s->Send(MSG_WALK_BROCAST, b);
  }
}

// For a session that stays connected: both sides get a leave, and the wanderers are taken off its
// client too. The map entry goes last, and the next walk report then counts as an arrival.
void ServerProxyPlayers::Leave(Session& session, std::uint32_t sceneId) {
  pb::LeaveSync leave;
  leave.set_objecttype(kPlayerKind);
  leave.set_objid(session.objectId);
  for (Session* other : Shown(sceneId, session.Id())) {
    other->Send(MSG_LEAVE_SYNC, leave);
    // The one who left no longer sees the others either.
    pb::LeaveSync gone;
    gone.set_objecttype(kPlayerKind);
    gone.set_objid(other->objectId);
    session.Send(MSG_LEAVE_SYNC, gone);
  }
  for (const WandererRecord& w : Wanderers()) {
    if (w.sceneId != sceneId) continue;
    pb::LeaveSync gone;
    gone.set_objecttype(kPlayerKind);
    gone.set_objid(w.objectId);
    session.Send(MSG_LEAVE_SYNC, gone);
  }
  shown.erase(session.Id());
}

void ServerProxyPlayers::OnLeaveScene(Session& session, std::uint32_t fromScene) {
  const auto it = shown.find(session.Id());
  // Does nothing for a session that has not reported in that scene, since nobody was told about
  // it.
  if (it != shown.end() && it->second.sceneId == fromScene) Leave(session, fromScene);
}

// Unlike Leave, this sends nothing to the departing session, whose connection is ending; only
// those who remain are told.
void ServerProxyPlayers::OnLeave(Session& session) {
  const auto it = shown.find(session.Id());
  if (it == shown.end()) return;
  const std::uint32_t scene = it->second.sceneId;
  shown.erase(it);
  pb::LeaveSync leave;
  leave.set_objecttype(kPlayerKind);
  leave.set_objid(session.objectId);
  for (Session* other : Shown(scene, session.Id())) other->Send(MSG_LEAVE_SYNC, leave);
}

// Roles take precedence over wanderers. MakeWanderers itself relies on this lookup while drawing
// names, and the flag it has already set keeps the call below from recursing.
std::optional<std::uint64_t> ServerProxyPlayers::FindPlayerByName(const std::string& name) {
  if (const auto role = ctx.roles.FindByName(name)) return role->dbid;
  if (!wanderersMade) MakeWanderers();
  if (const auto w = store.FindByName(name)) return w->dbid;
  return std::nullopt;
}

bool ServerProxyPlayers::IsPlayer(std::uint64_t dbid) {
  // Makes sure the wanderers are in the store before it is searched, even if nobody has walked
  // yet.
  Wanderers();
  return ctx.roles.FindByDbid(dbid).has_value() || store.Find(dbid).has_value();
}

// The team is drawn once and saved, because a fresh draw on each request would show different pets
// every time. An empty stored team counts as not yet made. A pet that MakePet cannot produce is
// skipped, so the team may be smaller than the drawn count.
std::vector<pb::MsgPetInfo> ServerProxyPlayers::WandererTeam(const WandererRecord& w) {
  std::vector<pb::MsgPetInfo> team = store.Team(w.dbid);
  if (!team.empty()) return team;
  // Base forms that have a model, so the team screen can show each.
  std::vector<std::uint32_t> species;
  for (const auto& [id, row] : ctx.tables.Get<int32_t, PetConfig>("pet")) {
    if (!row->IsVeyra && !row->IsSurge && row->ResourceName && !row->ResourceName->empty()) species.push_back(static_cast<std::uint32_t>(id));
  }
  if (species.empty()) return team;
  // Below gives 0 to 2 here, so the count is 1 to 3.
  const std::uint64_t count = 1 + ctx.random.Below(w.dbid, kMaxTeamPets);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t pick = species[ctx.random.Below(w.dbid, species.size())];
    const auto level = static_cast<std::uint32_t>(ctx.random.Range(w.dbid, kTeamMinLevel, kTeamMaxLevel));
    if (auto pet = pets.MakePet(w.dbid, pick, level)) team.push_back(std::move(*pet));
  }
  store.SetTeam(w.dbid, team);
  return team;
}

// Looks for a role first and then for a wanderer, and repeats the request's type and id in the
// answer. Roles report whether a session is present for them, while wanderers count as online.
void ServerProxyPlayers::OnInfoReq(Session& session, const pb::MsgProxyPlayerInfoReq& req) {
  Wanderers();
  pb::MsgProxyPlayerInfoRes res;
  res.set_reqtype(req.reqtype());
  res.set_playerid(req.playerid());
  if (const auto role = ctx.roles.FindByDbid(req.playerid())) {
    res.set_name(role->name);
    res.set_lv(role->level);
    res.set_roletype(role->roleType);
    *res.mutable_avatarinfo() = ctx.wornAvatar ? ctx.wornAvatar(role->dbid) : EmptyAvatar();
    res.set_headimage(role->headImage);
    res.set_isonline(ctx.sessions.FindByRole(role->dbid) != nullptr);
    for (const StoredPet& pet : pets.Store().List(role->dbid, PetStore::kTeam)) *res.add_teampetinfos() = pet.info;
  } else if (const auto w = store.Find(req.playerid())) {
    res.set_name(w->name);
    res.set_lv(1);
    res.set_roletype(w->roleType);
    *res.mutable_avatarinfo() = w->avatar;
    res.set_headimage(1);
    res.set_isonline(true);
    for (const pb::MsgPetInfo& pet : WandererTeam(*w)) *res.add_teampetinfos() = pet;
  } else {
    ELOG_WARN("localserver: role {} asked for player {}, who does not exist", session.roleDbid, req.playerid());
    // Kind 0 and player 0: no information screen takes it, and no one's record is cached empty.
    pb::MsgProxyPlayerInfoRes none;
    // A new message is used because res already carries the requested id and type.
    none.set_reqtype(0);
    none.set_playerid(0);
    session.Send(MSG_PROXYPLAYER_INFO_RES, none);
    return;
  }
  res.set_offlinetime(0);
  res.set_petdexnumber(0);
  res.set_viptype(0);
  pb::MsgProxyPlayerArenaInfo& arena = *res.mutable_arenainfo();
  arena.set_issysopen(false);
  arena.set_rank(0);
  arena.set_point(0);
  pb::MsgProxyPlayerPvpLeagueInfo& league = *res.mutable_pvpleague();
  league.set_issysopen(false);
  league.set_rank(0);
  league.set_star(0);
  res.set_personalnote("");
  session.Send(MSG_PROXYPLAYER_INFO_RES, res);
}

// Declares the tables the feature reads, adds the store's migrations, and hooks the object into
// walking, leaving and the information request.
ServerProxyPlayers& RegisterProxyPlayerFeature(ServerContext& ctx, ServerPets& pets, ServerBikes& bikes,
                                               WalkHooks& walk) {
  ctx.tables.Declare<int32_t, FirstNameConfig>("FirstName");
  ctx.tables.Declare<int32_t, LastNameConfig>("LastName");
  ctx.tables.Declare<int32_t, PetConfig>("pet");
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, ScenePositionConfig>("sceneposition");
  ctx.tables.Declare<uint32_t, StylishConfig>("Stylish");
  WandererStore::AddMigrations(ctx.db);
  ServerProxyPlayers& players = ctx.Keep<ServerProxyPlayers>(ctx, pets, bikes);
  // The hooks capture the object that Keep returned, not the local reference, so they stay usable
  // after this function returns for as long as the context holds that object.
  walk.onWalk.push_back([&players](Session& session, const pb::WalkReq& req) { players.OnWalk(session, req); });
  walk.onLeaveScene.push_back([&players](Session& session, std::uint32_t from) { players.OnLeaveScene(session, from); });
  ctx.onLeave.push_back([&players](Session& session) { players.OnLeave(session); });
  ctx.handlers.Handle<pb::MsgProxyPlayerInfoReq>(
      Session::Listener::Gate, MSG_PROXYPLAYER_INFO_REQ, Needs::InWorld,
      [&players](Session& session, const pb::MsgProxyPlayerInfoReq& req) { players.OnInfoReq(session, req); });
  return players;
}
