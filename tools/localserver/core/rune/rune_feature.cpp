#include "tools/localserver/core/rune/rune_feature.h"

#include "config/tables/rune_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math_tables.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/stored_record.h"

using Stmt = ServerDb::Stmt;

void RuneStore::AddMigrations(ServerDb& db) {
  db.AddMigration("runes", 1,
                  "CREATE TABLE IF NOT EXISTS rune_bag ("
                  " role INTEGER NOT NULL, idx INTEGER NOT NULL, rune_id TEXT NOT NULL UNIQUE, info TEXT NOT NULL,"
                  " PRIMARY KEY (role, idx));"
                  "CREATE TABLE IF NOT EXISTS rune_roles ("
                  " role INTEGER PRIMARY KEY, rune_counter INTEGER NOT NULL, starter_given INTEGER NOT NULL);");
}

std::vector<pb::MsgRuneBagData> RuneStore::List(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT idx, info FROM rune_bag WHERE role = ? ORDER BY idx");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<pb::MsgRuneBagData> bag;
  while (s.Step()) {
    pb::MsgRuneBagData entry;
    entry.set_index(static_cast<std::uint32_t>(s.Int(0)));
    if (!StoredRecord::Read(s.Text(1), *entry.mutable_runedata())) throw ServerDbError("a stored rune does not decode");
    bag.push_back(std::move(entry));
  }
  return bag;
}

std::optional<pb::MsgRuneDataInfo> RuneStore::At(std::uint64_t role, std::uint32_t index) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT info FROM rune_bag WHERE role = ? AND idx = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(index));
  if (!s.Step()) return std::nullopt;
  pb::MsgRuneDataInfo rune;
  if (!StoredRecord::Read(s.Text(0), rune)) throw ServerDbError("a stored rune does not decode");
  return rune;
}

void RuneStore::Put(std::uint64_t role, std::uint32_t index, const pb::MsgRuneDataInfo& rune) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR REPLACE INTO rune_bag (role, idx, rune_id, info) VALUES (?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(index))
      .Bind(3, rune.runeid())
      .Bind(4, StoredRecord::Write(rune));
  s.Run();
}

void RuneStore::Remove(std::uint64_t role, std::uint32_t index) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM rune_bag WHERE role = ? AND idx = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(index));
  s.Run();
}

std::uint32_t RuneStore::FreeIndex(std::uint64_t role) {
  std::uint32_t index = 1;
  for (const pb::MsgRuneBagData& entry : List(role)) {
    if (entry.index() != index) break;
    ++index;
  }
  return index;
}

std::uint64_t RuneStore::NextRuneNumber(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt insert(db, "INSERT OR IGNORE INTO rune_roles (role, rune_counter, starter_given) VALUES (?, 0, 0)");
  insert.Bind(1, static_cast<std::int64_t>(role));
  insert.Run();
  Stmt bump(db, "UPDATE rune_roles SET rune_counter = rune_counter + 1 WHERE role = ?");
  bump.Bind(1, static_cast<std::int64_t>(role));
  bump.Run();
  Stmt read(db, "SELECT rune_counter FROM rune_roles WHERE role = ?");
  read.Bind(1, static_cast<std::int64_t>(role));
  return read.Step() ? static_cast<std::uint64_t>(read.Int(0)) : 0;
}

bool RuneStore::TakeStarterRunes(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt insert(db, "INSERT OR IGNORE INTO rune_roles (role, rune_counter, starter_given) VALUES (?, 0, 0)");
  insert.Bind(1, static_cast<std::int64_t>(role));
  insert.Run();
  Stmt seen(db, "SELECT starter_given FROM rune_roles WHERE role = ?");
  seen.Bind(1, static_cast<std::int64_t>(role));
  if (seen.Step() && seen.Int(0) != 0) return false;
  Stmt take(db, "UPDATE rune_roles SET starter_given = 1 WHERE role = ?");
  take.Bind(1, static_cast<std::int64_t>(role));
  return take.Run();
}

ServerRunes::ServerRunes(ServerContext& ctx_, ServerPets& pets_) : ctx(ctx_), pets(pets_), store(ctx_.db) {}

std::optional<pb::MsgRuneDataInfo> ServerRunes::MakeRune(std::uint64_t role, std::uint32_t runeRowId) {
  const auto& table = ctx.tables.Get<uint32_t, RuneConfig>("Rune");
  const RuneConfig* row = FindRow(&table, runeRowId);
  if (row == nullptr) return std::nullopt;
  pb::MsgRuneDataInfo rune;
  rune.set_runeid(std::to_string(role) + "-" + std::to_string(store.NextRuneNumber(role)));
  rune.set_runetype(static_cast<std::uint32_t>(row->Type));
  rune.set_pos(row->Location);
  rune.set_groupid(0);
  rune.set_star(row->RuneStar);
  rune.set_rarity(static_cast<std::uint32_t>(row->RareLevel));
  rune.set_lv(row->PowerLevel);
  rune.mutable_mainstats()->set_statstype(static_cast<std::uint32_t>(row->PrimaryStats));
  rune.mutable_mainstats()->set_statsvalue(row->PrimaryNumber);
  const std::pair<eRuneStatsType, float> subs[] = {{row->SubStats1, row->SubStats1Number},
                                                   {row->SubStats2, row->SubStats2Number},
                                                   {row->SubStats3, row->SubStats3Number},
                                                   {row->SubStats4, row->SubStats4Number}};
  for (const auto& sub : subs) {
    if (sub.first == eRuneStatsType::eRST_None) continue;
    pb::MsgRuneStatsInfo* stat = rune.add_substats();
    stat->set_statstype(static_cast<std::uint32_t>(sub.first));
    stat->set_statsvalue(sub.second);
  }
  rune.set_islock(false);
  rune.set_isdiscard(false);
  rune.set_originrarity(0);
  return rune;
}

void ServerRunes::EnterWorld(Session& session) {
  const std::uint64_t role = session.roleDbid;
  if (!ctx.options.starterRunes.empty() && store.TakeStarterRunes(role)) {
    ServerDb::Transaction tx(ctx.db);
    for (const auto& [rowId, count] : ctx.options.starterRunes) {
      for (std::uint32_t n = 0; n < count; ++n) {
        const auto rune = MakeRune(role, rowId);
        if (!rune) {
          ELOG_WARN("localserver: starter rune row {} is not in the rune table", rowId);
          break;
        }
        store.Put(role, store.FreeIndex(role), *rune);
      }
    }
    tx.Commit();
  }
  pb::MsgRuneBagSync push;
  for (pb::MsgRuneBagData& entry : store.List(role)) *push.add_bagrunedata() = std::move(entry);
  session.Send(MSG_RUNE_BAG_SYNC, push);
}

std::optional<std::string> ServerRunes::Equip(Session& session, std::uint32_t bagIndex, std::uint64_t petId) {
  const std::uint64_t role = session.roleDbid;
  std::optional<pb::MsgRuneDataInfo> rune = store.At(role, bagIndex);
  if (!rune) return "no rune at bag index " + std::to_string(bagIndex);
  std::optional<StoredPet> pet = pets.FindPet(role, petId);
  if (!pet) return "no pet " + std::to_string(petId);
  if (pet->info.isegg()) return "the pet is an egg";
  const std::uint32_t pos = rune->pos();
  if (pos < 1 || pos > 6) return "the rune fits no slot";
  std::optional<pb::MsgRuneDataInfo> replaced;
  auto* worn = pet->info.mutable_runedata();
  rune->set_groupid(petId);
  bool placed = false;
  for (int i = 0; i < worn->size(); ++i) {
    if (worn->Get(i).pos() != pos) continue;
    replaced = worn->Get(i);
    *worn->Mutable(i) = *rune;
    placed = true;
    break;
  }
  if (!placed) *worn->Add() = *rune;
  const std::uint32_t power = pets.TeamFightPower(role);
  {
    ServerDb::Transaction tx(ctx.db);
    store.Remove(role, bagIndex);
    if (replaced) {
      replaced->set_groupid(0);
      store.Put(role, bagIndex, *replaced);
    }
    pets.Store().Put(role, pet->container, pet->pos, pet->info);
    tx.Commit();
  }
  if (replaced) {
    pb::MsgRuneBagSync push;
    pb::MsgRuneBagData* entry = push.add_bagrunedata();
    entry->set_index(bagIndex);
    *entry->mutable_runedata() = *replaced;
    session.Send(MSG_RUNE_BAG_SYNC, push);
  } else {
    pb::MsgRuneDeleteSync gone;
    gone.set_index(bagIndex);
    session.Send(MSG_RUNE_DELETE_SYNC, gone);
  }
  pb::MsgPetRuneSync sync;
  sync.mutable_petposinfo()->set_container(pet->container);
  sync.mutable_petposinfo()->set_posindex(pet->pos);
  sync.set_runepos(pos - 1);
  *sync.mutable_runedata() = *rune;
  session.Send(MSG_PET_RUNE_SYNC, sync);
  pets.PushFightPowerChange(session, power);
  pb::MsgRuneEquipRes res;
  res.set_bagindex(bagIndex);
  res.set_petid(petId);
  session.Send(MSG_RUNE_EQUIP_RES, res);
  ELOG_INFO("localserver: role {} put rune {} on slot {} of pet {}", role, rune->runeid(), pos, petId);
  return std::nullopt;
}

std::optional<std::string> ServerRunes::Lock(Session& session, const pb::MsgRunePosInfo& where,
                                             std::uint32_t action) {
  if (action != 1 && action != 2) return "unknown action " + std::to_string(action);
  const std::uint64_t role = session.roleDbid;
  std::optional<pb::MsgRuneDataInfo> bagRune;
  std::optional<StoredPet> pet;
  pb::MsgRuneDataInfo* rune = nullptr;
  if (where.groupid() == 0) {
    bagRune = store.At(role, where.slotindex());
    if (!bagRune) return "no rune at bag index " + std::to_string(where.slotindex());
    rune = &*bagRune;
  } else {
    pet = pets.FindPet(role, where.groupid());
    if (!pet) return "no pet " + std::to_string(where.groupid());
    for (pb::MsgRuneDataInfo& worn : *pet->info.mutable_runedata()) {
      if (worn.pos() == where.slotindex() + 1) rune = &worn;
    }
    if (rune == nullptr) return "no rune on slot " + std::to_string(where.slotindex()) + " of the pet";
  }
  if (action == 1) {
    rune->set_islock(!rune->islock());
  } else {
    if (rune->islock()) return "the rune is locked";
    rune->set_isdiscard(!rune->isdiscard());
  }
  if (pet) {
    pets.Store().Put(role, pet->container, pet->pos, pet->info);
  } else {
    store.Put(role, where.slotindex(), *rune);
  }
  pb::MsgRuneLockRes res;
  *res.mutable_posinfo() = where;
  res.set_action(action);
  session.Send(MSG_RUNE_LOCK_RES, res);
  if (pet) {
    pb::MsgPetRuneSync sync;
    sync.mutable_petposinfo()->set_container(pet->container);
    sync.mutable_petposinfo()->set_posindex(pet->pos);
    sync.set_runepos(where.slotindex());
    *sync.mutable_runedata() = *rune;
    session.Send(MSG_PET_RUNE_SYNC, sync);
  } else {
    pb::MsgRuneBagSync push;
    pb::MsgRuneBagData* entry = push.add_bagrunedata();
    entry->set_index(where.slotindex());
    *entry->mutable_runedata() = *rune;
    session.Send(MSG_RUNE_BAG_SYNC, push);
  }
  return std::nullopt;
}

std::optional<std::string> ServerRunes::Give(Session& session, std::uint32_t runeRowId) {
  const std::uint64_t role = session.roleDbid;
  if (store.List(role).size() >= kMaxBagNumber) return "the rune bag is full";
  const auto rune = MakeRune(role, runeRowId);
  if (!rune) return "rune row " + std::to_string(runeRowId) + " is not in the rune table";
  const std::uint32_t index = store.FreeIndex(role);
  store.Put(role, index, *rune);
  pb::MsgRuneBagSync push;
  pb::MsgRuneBagData* entry = push.add_bagrunedata();
  entry->set_index(index);
  *entry->mutable_runedata() = *rune;
  session.Send(MSG_RUNE_BAG_SYNC, push);
  return std::nullopt;
}

ServerRunes& RegisterRuneFeature(ServerContext& ctx, ServerPets& pets) {
  RuneStore::AddMigrations(ctx.db);
  ServerRunes& runes = ctx.Keep<ServerRunes>(ctx, pets);
  ctx.onEnterWorld.push_back([&runes](Session& session) { runes.EnterWorld(session); });
  ctx.handlers.Handle<pb::MsgRuneEquipReq>(Session::Listener::Gate, MSG_RUNE_EQUIP_REQ, Needs::InWorld,
                                           [&runes](Session& s, const pb::MsgRuneEquipReq& r) {
                                             if (auto refusal = runes.Equip(s, r.bagindex(), r.petid())) {
                                               ELOG_WARN("localserver: rune equip for role {} refused: {}", s.roleDbid,
                                                         *refusal);
                                             }
                                           });
  ctx.handlers.Handle<pb::MsgRuneLockReq>(Session::Listener::Gate, MSG_RUNE_LOCK_REQ, Needs::InWorld,
                                          [&runes](Session& s, const pb::MsgRuneLockReq& r) {
                                            if (auto refusal = runes.Lock(s, r.posinfo(), r.action())) {
                                              ELOG_WARN("localserver: rune mark for role {} refused: {}", s.roleDbid,
                                                        *refusal);
                                            }
                                          });
  return runes;
}
