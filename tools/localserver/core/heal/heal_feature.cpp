/*
 * Heals a role's team pets, either free once a timer has run out or for diamonds before that, and
 * answers where the heal centre is. A request is checked first, then the payment or new timer and
 * the healed pets are written in one transaction, and the client is told only after the commit.
 * The stored time of the next free heal decides which kind of heal is allowed. Registration also
 * returns a healer that restores the team with no price and no timer.
 */
#include "tools/localserver/core/heal/heal_feature.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "config/tables/scene_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "proto/heal.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

constexpr const char* kCentreTable = "healcentre";

// A table coordinate (not below 0) as the answer carries it: rounded.
std::uint32_t Coordinate(float v) {
  // The range is checked before the conversion because a float outside the target type has no
  // defined integer value. 4294967040 is the largest float below 2^32. Halves round up, so 12.5
  // becomes 13.
  if (!std::isfinite(v) || v <= 0.0f) return 0;
  return v >= 4294967040.0f ? 4294967040u : static_cast<std::uint32_t>(std::lround(v));
}

struct HealHandlers {
  ServerContext& ctx;
  ServerPets& pets;
  ServerCurrency& currency;
  HealStore& store;

  void SendInfo(Session& session) {
    pb::MsgHealInfoSync sync;
    sync.set_nextfreetimetamp(store.NextFree(session.roleDbid));
    session.Send(MSG_HEAL_INFO_SYNC, sync);
  }

  // Every team pet to its full hit points and skill points; the positions changed.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> HealTeam(std::uint64_t role) {
    // Kept open for the whole loop, since the hit point calculation below is not handed the tables
    // itself.
    const PetMathTables::Scope scope(pets.MathTables());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> changed;
    for (StoredPet& held : pets.Store().List(role, PetStore::kTeam)) {
      pb::MsgPetInfo& pet = held.info;
      pet.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet));
      for (auto& skill : *pet.mutable_skillinfo()) skill.set_curentpp(skill.maxpp());
      pets.Store().Put(role, PetStore::kTeam, held.pos, pet);
      // Added even when the pet was already at full strength, so the result covers the whole team
      // and its size is the team's size.
      changed.emplace_back(PetStore::kTeam, held.pos);
    }
    return changed;
  }

  // Exactly one kind of heal is open at a time. With the next free heal at 1600, a request at 1000
  // must pay and a free one is refused; from 1600 on, the free one is accepted and a paid one
  // refused, so no diamonds go on what is free.
  void Heal(Session& session, const pb::MsgHealHealReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t now = ctx.clock.Now();
    const std::uint32_t nextFree = store.NextFree(role);
    const bool freeDue = now >= nextFree;
    // The fraction is dropped, so 20.9 costs 20. The lower bound keeps a negative constant from
    // being converted to unsigned.
    const auto price = static_cast<std::uint32_t>(std::max(0.0f, pets.MathTables().ConstFloat("HealCostDiamond")));
    const auto diamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
    const char* refusal = !req.iscostdiamond() && !freeDue                   ? "the free heal is not due yet"
                          : req.iscostdiamond() && freeDue                   ? "a paid heal while the free heal is due"
                          : req.iscostdiamond() && currency.Get(role, diamond) < price ? "too few diamonds"
                                                                               : nullptr;
    if (refusal != nullptr) {
      LogRefusal("heal", role, refusal);
      return;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> changed;
    {
      // Payment or timer and the pets' new values belong together: a role must not pay without
      // being healed, nor be healed without the cost being recorded.
      ServerDb::Transaction tx(ctx.db);
      if (req.iscostdiamond()) {
        // Leaves before HealTeam and Commit if the charge fails in spite of the check above. A
        // paid heal does not move the free timer.
        if (!currency.Change(role, {{diamond, -static_cast<std::int64_t>(price)}}, "healing", nullptr)) return;
      } else {
        // Added in 64 bits and capped: 4294967000 + 600 would wrap to 304 in 32 bits, a time long
        // past, and every later heal would be free.
        store.SetNextFree(role, static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                    std::uint64_t{now} + ctx.options.healIntervalSeconds, UINT32_MAX)));
      }
      changed = HealTeam(role);
      tx.Commit();
    }
    ELOG_INFO("localserver: role {} healed {} team pets {}", role, changed.size(),
              req.iscostdiamond() ? "for diamonds" : "for free");
    if (req.iscostdiamond()) currency.PushAll(session);
    pets.SyncPositions(session, changed);
    SendInfo(session);
    session.Send(MSG_HEAL_HEAL_RES, pb::MsgHealHealRes());
  }

  void FlyToCentre(Session& session) {
    const auto role = ctx.roles.FindByDbid(session.roleDbid);
    const auto& table = ctx.tables.Get<std::uint32_t, ScenePositionConfig>(kCentreTable);
    // Keyed by the scene the role stands in; the first row is the town's.
    const ScenePositionConfig* centre = nullptr;
    if (role) {
      if (const auto* row = table.Find(role->sceneId)) centre = row->get();
    }
    // A scene without a row of its own, or a role that was not found, falls back to the first row;
    // only an empty table leaves no centre.
    if (centre == nullptr && table.begin() != table.end()) centre = table.begin()->second.get();
    // A negative scene id would turn into a huge one in the unsigned field of the answer.
    if (centre == nullptr || centre->SceneId < 0) {
      ELOG_WARN("localserver: no heal centre for role {}", session.roleDbid);
      return;
    }
    // The answer's coordinates are unsigned: a row below 0 is a content fault, never sent wrapped.
    if (centre->Position.x < 0.0f || centre->Position.y < 0.0f || centre->Position.z < 0.0f) {
      ELOG_WARN("localserver: heal centre row {} has a coordinate below 0; role {} is not sent there", centre->ID,
                session.roleDbid);
      return;
    }
    pb::MsgHealFlyJLCenterRes res;
    res.set_sceneid(static_cast<std::uint32_t>(centre->SceneId));
    res.set_sceneposx(Coordinate(centre->Position.x));
    res.set_sceneposy(Coordinate(centre->Position.y));
    res.set_sceneposz(Coordinate(centre->Position.z));
    session.Send(MSG_HEAL_FLY_JLCENTER_RES, res);
  }
};

}  // namespace

// The role is the primary key, which the upsert in SetNextFree relies on to keep one row per role.
void HealStore::AddMigrations(ServerDb& db) {
  db.AddMigration("heal", 1,
                  "CREATE TABLE IF NOT EXISTS heal_times ("
                  " role INTEGER PRIMARY KEY, next_free INTEGER NOT NULL);");
}

// A role without a row gets 0, which is never later than now, so its first free heal is due at
// once.
std::uint32_t HealStore::NextFree(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT next_free FROM heal_times WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

void HealStore::SetNextFree(std::uint64_t role, std::uint32_t at) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db,
                   "INSERT INTO heal_times (role, next_free) VALUES (?, ?)"
                   " ON CONFLICT(role) DO UPDATE SET next_free = excluded.next_free");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(at));
  s.Run();
}

// The table is declared and the migration added before anything uses them. The store and handlers
// are kept by the context because the callbacks below hold the handlers by reference and run long
// after this function returns.
ServerHeal& RegisterHealFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency) {
  ctx.tables.Declare<uint32_t, ScenePositionConfig>(kCentreTable);
  HealStore::AddMigrations(ctx.db);
  auto& store = ctx.Keep<HealStore>(ctx.db);
  auto& h = ctx.Keep<HealHandlers>(HealHandlers{ctx, pets, currency, store});
  ctx.onEnterWorld.push_back([&h](Session& session) { h.SendInfo(session); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgHealHealReq>(L::Gate, MSG_HEAL_HEAL_REQ, Needs::InWorld,
                                          [&h](Session& s, const pb::MsgHealHealReq& r) { h.Heal(s, r); });
  ctx.handlers.Handle<pb::MsgHealFlyJLCenterReq>(L::Gate, MSG_HEAL_FLY_JLCENTER_REQ, Needs::InWorld,
                                                 [&h](Session& s, const pb::MsgHealFlyJLCenterReq&) { h.FlyToCentre(s); });
  // Shares HealTeam with the request but leaves the timer and the diamonds alone, so a visit to a
  // healer does not delay the next free heal. The changed positions are again sent only after the
  // commit.
  return ctx.Keep<ServerHeal>([&h](Session& session) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> changed;
    {
      ServerDb::Transaction tx(h.ctx.db);
      changed = h.HealTeam(session.roleDbid);
      tx.Commit();
    }
    ELOG_INFO("localserver: role {} restored {} team pets at a healer", session.roleDbid, changed.size());
    h.pets.SyncPositions(session, changed);
  });
}
