/*
 * Serves the runes of each role: a stored bag, the runes worn by pets, and the requests that
 * equip, mark, take off, power up, convert and exchange them. A bag rune is a row of its own,
 * while a worn rune lives inside its pet's record and is written through the pet store. A request
 * loads copies, checks and changes them, writes them back, inside a transaction where several
 * records must change together, and tells the client. Methods return a refusal text, or nothing on
 * success, and the handlers registered at the end log the refusal and send an answer that names no
 * rune. A position with group 0 is a bag index; any other group is a pet id with a slot counted
 * from 0.
 */
#include "tools/localserver/core/rune/rune_feature.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math_tables.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/server/stored_record.h"

using Stmt = ServerDb::Stmt;

// A bag row is found by role and index, while the rune id is unique across all roles. The counter
// and the starter flag sit in a table of their own, so they outlast the runes: emptying the bag
// neither restarts the numbering nor brings the starter runes back.
void RuneStore::AddMigrations(ServerDb& db) {
  db.AddMigration("runes", 1,
                  "CREATE TABLE IF NOT EXISTS rune_bag ("
                  " role INTEGER NOT NULL, idx INTEGER NOT NULL, rune_id TEXT NOT NULL UNIQUE, info TEXT NOT NULL,"
                  " PRIMARY KEY (role, idx));"
                  "CREATE TABLE IF NOT EXISTS rune_roles ("
                  " role INTEGER PRIMARY KEY, rune_counter INTEGER NOT NULL, starter_given INTEGER NOT NULL);");
}

// The order by index is part of the contract, since FreeIndex finds the first gap by walking this
// list.
std::vector<pb::MsgRuneBagData> RuneStore::List(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT idx, info FROM rune_bag WHERE role = ? ORDER BY idx");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<pb::MsgRuneBagData> bag;
  while (s.Step()) {
    pb::MsgRuneBagData entry;
    entry.set_index(static_cast<std::uint32_t>(s.Int(0)));
    // An undecodable rune stops the call instead of being skipped. Skipped, its index would look
    // free to FreeIndex, and the next Put would overwrite the row.
    if (!StoredRecord::Read(s.Text(1), *entry.mutable_runedata())) throw ServerDbError("a stored rune does not decode");
    bag.push_back(std::move(entry));
  }
  return bag;
}

// None means that the index is empty, which callers turn into a refusal; a row that does not
// decode throws, as in List.
std::optional<pb::MsgRuneDataInfo> RuneStore::At(std::uint64_t role, std::uint32_t index) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT info FROM rune_bag WHERE role = ? AND idx = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(index));
  if (!s.Step()) return std::nullopt;
  pb::MsgRuneDataInfo rune;
  if (!StoredRecord::Read(s.Text(0), rune)) throw ServerDbError("a stored rune does not decode");
  return rune;
}

// Replaces whatever holds the index. The rune id is unique as well, so REPLACE also deletes a row
// that has the same id under another index: putting a rune at a second index moves it and does not
// duplicate it.
void RuneStore::Put(std::uint64_t role, std::uint32_t index, const pb::MsgRuneDataInfo& rune) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT OR REPLACE INTO rune_bag (role, idx, rune_id, info) VALUES (?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role))
      .Bind(2, static_cast<std::int64_t>(index))
      .Bind(3, rune.runeid())
      .Bind(4, StoredRecord::Write(rune));
  s.Run();
}

// Removing an index that holds nothing deletes no row and is not reported.
void RuneStore::Remove(std::uint64_t role, std::uint32_t index) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM rune_bag WHERE role = ? AND idx = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(index));
  s.Run();
}

// The lowest unused index, counted from 1: a bag holding 1, 2 and 4 gives 3, and an empty bag
// gives 1. Index 0 is never given out, which lets the refusal answers use it for "no rune". The
// index is not reserved, so the caller has to Put before asking again.
std::uint32_t RuneStore::FreeIndex(std::uint64_t role) {
  std::uint32_t index = 1;
  for (const pb::MsgRuneBagData& entry : List(role)) {
    if (entry.index() != index) break;
    ++index;
  }
  return index;
}

// Draws the role's next number, starting at 1. The lock spans all three statements, so two threads
// cannot read the same count. The first insert only creates a missing row and leaves an existing
// counter and flag alone.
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

// Claims the starter runes and gives true on the first claim only. The flag is tested and set
// under one lock, so two entries at the same time cannot both get them.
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

// The id joins the role and its counter, so the third rune made for role 17 is "17-3". The number
// is drawn only after the row was found; an unknown row uses none up.
std::optional<pb::MsgRuneDataInfo> ServerRunes::MakeRune(std::uint64_t role, std::uint32_t runeRowId) {
  std::optional<pb::MsgRuneDataInfo> rune = RowRune(ctx, runeRowId);
  if (rune) rune->set_runeid(std::to_string(role) + "-" + std::to_string(store.NextRuneNumber(role)));
  return rune;
}

// Builds the rune a table row describes, still without an id. This lets GiveSpareRune compare
// against a row without drawing a number for a rune it may not give.
std::optional<pb::MsgRuneDataInfo> ServerRunes::RowRune(ServerContext& ctx, std::uint32_t runeRowId) {
  const auto& table = ctx.tables.Get<uint32_t, RuneConfig>("Rune");
  const RuneConfig* row = FindRow(&table, runeRowId);
  if (row == nullptr) return std::nullopt;
  pb::MsgRuneDataInfo rune;
  rune.set_runetype(static_cast<std::uint32_t>(row->Type));
  // Slots in the rune itself count from 1, unlike the slot index in a position, which counts from
  // 0. Equip refuses a value outside 1 to 6.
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
  // Unused columns are left out, so the rune carries between zero and four sub stats with no empty
  // entries among them.
  for (const auto& sub : subs) {
    if (sub.first == eRuneStatsType::eRST_None) continue;
    pb::MsgRuneStatsInfo* stat = rune.add_substats();
    stat->set_statstype(static_cast<std::uint32_t>(sub.first));
    stat->set_statsvalue(sub.second);
  }
  rune.set_islock(false);
  rune.set_isdiscard(false);
  // 0 marks a rune that was never exchanged; Exchanged refuses any other value.
  rune.set_originrarity(0);
  return rune;
}

// The gifts come before the push, so the bag sent on entering already contains them.
void ServerRunes::EnterWorld(Session& session) {
  const std::uint64_t role = session.roleDbid;
  // The options are tested first, so a server without starter runes does not use up the role's
  // claim.
  if (!ctx.options.starterRunes.empty() && store.TakeStarterRunes(role)) {
    ServerDb::Transaction tx(ctx.db);
    for (const auto& [rowId, count] : ctx.options.starterRunes) {
      for (std::uint32_t n = 0; n < count; ++n) {
        const auto rune = MakeRune(role, rowId);
        if (!rune) {
          ELOG_WARN("localserver: starter rune row {} is not in the rune table", rowId);
          // Leaves only the copies of this row; the rows after it are still given.
          break;
        }
        // The free index is looked up again for every rune, because the one just stored has taken
        // the last answer.
        store.Put(role, store.FreeIndex(role), *rune);
      }
    }
    tx.Commit();
  }
  if (ctx.options.demoSpareRune != 0) GiveSpareRune(role);
  pb::MsgRuneBagSync push;
  for (pb::MsgRuneBagData& entry : store.List(role)) *push.add_bagrunedata() = std::move(entry);
  session.Send(MSG_RUNE_BAG_SYNC, push);
}

// An exchange keeps the rune's set, slot and star, so only a conversion (or a sale) makes room
// for the next spare.
void ServerRunes::GiveSpareRune(std::uint64_t role) {
  // Serves for the comparison below only. The rune that is really given comes from MakeRune, which
  // adds the id.
  const auto spare = RowRune(ctx, ctx.options.demoSpareRune);
  if (!spare) {
    ELOG_WARN("localserver: spare rune row {} is not in the rune table", ctx.options.demoSpareRune);
    return;
  }
  const std::vector<pb::MsgRuneBagData> bag = store.List(role);
  if (bag.size() >= kMaxBagNumber) return;
  const bool held = std::any_of(bag.begin(), bag.end(), [&](const pb::MsgRuneBagData& entry) {
    const pb::MsgRuneDataInfo& r = entry.runedata();
    // Rarity and level are left out of the comparison, so a spare that was powered up still counts
    // as held.
    return r.runetype() == spare->runetype() && r.pos() == spare->pos() && r.star() == spare->star();
  });
  if (held) return;
  if (const auto rune = MakeRune(role, ctx.options.demoSpareRune)) store.Put(role, store.FreeIndex(role), *rune);
}

// Moves a bag rune onto the pet's slot for it. A rune already there goes back to the bag index
// that was just vacated, so the bag never grows and needs no check for room.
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
  // A worn rune carries its pet's id as its group, and a bag rune carries 0.
  rune->set_groupid(petId);
  bool placed = false;
  // Each slot holds one rune, so a rune with the same slot number is overwritten in place; a new
  // entry is added only when the slot was empty. The old rune is copied out first because the bag
  // needs it back.
  for (int i = 0; i < worn->size(); ++i) {
    if (worn->Get(i).pos() != pos) continue;
    replaced = worn->Get(i);
    *worn->Mutable(i) = *rune;
    placed = true;
    break;
  }
  if (!placed) *worn->Add() = *rune;
  // Measured before anything is stored, so it is the team's power without this change.
  // PushFightPowerChange gets it after the commit.
  const std::uint32_t power = pets.TeamFightPower(role);
  {
    // The bag and the pet have to change together. If only the removal were stored the rune would
    // be lost, and if only the pet were stored it would exist twice.
    ServerDb::Transaction tx(ctx.db);
    store.Remove(role, bagIndex);
    if (replaced) {
      replaced->set_groupid(0);
      store.Put(role, bagIndex, *replaced);
    }
    pets.Store().Put(role, pet->container, pet->pos, pet->info);
    tx.Commit();
  }
  // The client learns what the bag index holds now: either the rune that came off the pet, or
  // nothing.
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
  // Counted from 0 on the wire, so a rune for slot 3 is sent as 2.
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

// Action 1 flips the lock and action 2 flips the discard mark, each on a bag rune or a worn one.
// The pointer refers into whichever copy was loaded, so the edit lands in the record that is
// written back.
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
      // The position counts slots from 0 and the rune from 1: slot index 2 matches a rune with pos
      // 3.
      if (worn.pos() == where.slotindex() + 1) rune = &worn;
    }
    if (rune == nullptr) return "no rune on slot " + std::to_string(where.slotindex()) + " of the pet";
  }
  if (action == 1) {
    rune->set_islock(!rune->islock());
  } else {
    // A locked rune keeps its discard mark as it is, whether set or not; it has to be unlocked
    // before the mark can change.
    if (rune->islock()) return "the rune is locked";
    rune->set_isdiscard(!rune->isdiscard());
  }
  // A worn rune has no row of its own, so the whole pet record is written to save one flag.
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

// Adds one rune made from a table row to the role's bag. It may run inside a caller's transaction,
// and the session may be null, in which case the rune is stored and nothing is sent.
std::optional<std::string> ServerRunes::Give(std::uint64_t role, std::uint32_t runeRowId, Session* session) {
  ServerDb::Transaction tx(ctx.db);
  // Counted inside the transaction, so that no other thread can fill the last place before the Put
  // below.
  if (store.List(role).size() >= kMaxBagNumber) return "the rune bag is full";
  const auto rune = MakeRune(role, runeRowId);
  if (!rune) return "rune row " + std::to_string(runeRowId) + " is not in the rune table";
  const std::uint32_t index = store.FreeIndex(role);
  store.Put(role, index, *rune);
  // The message is built here and copied into the callback, since an enclosing transaction may
  // commit after this method has returned. The session is held by plain pointer, so it has to live
  // until that commit.
  if (session != nullptr) {
    pb::MsgRuneBagSync push;
    pb::MsgRuneBagData* entry = push.add_bagrunedata();
    entry->set_index(index);
    *entry->mutable_runedata() = *rune;
    // A grant rolled back after the rune went in never shows it.
    ctx.db.AfterCommit([session, push] { session->Send(MSG_RUNE_BAG_SYNC, push); });
  }
  tx.Commit();
  return std::nullopt;
}

namespace {

constexpr std::uint32_t kRuneStarDust = 100124;
constexpr std::uint32_t kOddsItems[] = {100125, 100133};
constexpr std::uint32_t kGold = 1;
// Slot indices in positions therefore run from 0 to 5.
constexpr std::uint32_t kSlots = 6;
// The highest level any star reaches; the power-up table ends there.
constexpr std::uint32_t kTopLevel = 15;
// Chances are whole numbers out of this scale: a rate of 0.35 becomes 3500.
constexpr std::uint32_t kRateScale = 10000;

// The message that carries the whole bag on entering carries a single index here, the one that
// changed.
pb::MsgRuneBagSync BagPushOf(std::uint32_t index, const pb::MsgRuneDataInfo& rune) {
  pb::MsgRuneBagSync push;
  pb::MsgRuneBagData* entry = push.add_bagrunedata();
  entry->set_index(index);
  *entry->mutable_runedata() = rune;
  return push;
}

}  // namespace

// Finds the rune at a position and returns a copy of it, along with its pet's record if it is
// worn. An empty pet is what tells StoreBack and PushBack that the rune is in the bag. The refusal
// text is written only when nothing is returned.
std::optional<ServerRunes::Located> ServerRunes::Locate(std::uint64_t role, const pb::MsgRunePosInfo& where,
                                                        std::string& refusal) {
  if (where.groupid() == 0) {
    std::optional<pb::MsgRuneDataInfo> rune = store.At(role, where.slotindex());
    if (!rune) {
      refusal = "no rune at bag index " + std::to_string(where.slotindex());
      return std::nullopt;
    }
    return Located{std::move(*rune), std::nullopt};
  }
  // Rejecting large indices first also keeps the slotindex + 1 below from wrapping round to 0.
  if (where.slotindex() >= kSlots) {
    refusal = "slot " + std::to_string(where.slotindex()) + " is not a rune slot";
    return std::nullopt;
  }
  std::optional<StoredPet> pet = pets.FindPet(role, where.groupid());
  if (!pet) {
    refusal = "no pet " + std::to_string(where.groupid());
    return std::nullopt;
  }
  for (const pb::MsgRuneDataInfo& worn : pet->info.runedata()) {
    // worn refers into the pet's record. A braced list is evaluated from left to right, so the
    // rune is read before the pet is moved.
    if (worn.pos() == where.slotindex() + 1) return Located{worn, std::move(pet)};
  }
  refusal = "no rune on slot " + std::to_string(where.slotindex()) + " of the pet";
  return std::nullopt;
}

// Writes a changed rune back to the position it was located at, which has to be the same one. For
// a worn rune, at.rune is separate from the copy inside at.pet, so it is first copied into the
// slot, and then the whole pet is stored.
void ServerRunes::StoreBack(std::uint64_t role, const pb::MsgRunePosInfo& where, Located& at) {
  if (!at.pet) {
    store.Put(role, where.slotindex(), at.rune);
    return;
  }
  for (pb::MsgRuneDataInfo& worn : *at.pet->info.mutable_runedata()) {
    if (worn.pos() == where.slotindex() + 1) worn = at.rune;
  }
  pets.Store().Put(role, at.pet->container, at.pet->pos, at.pet->info);
}

// Sends the rune from the copy in memory, not from the database, so callers use it once StoreBack
// has been committed.
void ServerRunes::PushBack(Session& session, const pb::MsgRunePosInfo& where, const Located& at) {
  if (!at.pet) {
    session.Send(MSG_RUNE_BAG_SYNC, BagPushOf(where.slotindex(), at.rune));
    return;
  }
  pb::MsgPetRuneSync sync;
  sync.mutable_petposinfo()->set_container(at.pet->container);
  sync.mutable_petposinfo()->set_posindex(at.pet->pos);
  sync.set_runepos(where.slotindex());
  *sync.mutable_runedata() = at.rune;
  session.Send(MSG_PET_RUNE_SYNC, sync);
}

// Gives 0 when the star has no key or the constant is absent. PowerUp then refuses even a rune at
// level 0, since its level is not below the maximum.
std::uint32_t ServerRunes::MaxLevel(std::uint32_t star) {
  const char* key = RuneConvertConfigTool::MaxPowerUpKey(star);
  if (key == nullptr) return 0;
  const auto* row = ctx.tables.Get<std::string, ConstValueConfig>("ConstValue").Find(std::string(key));
  return row == nullptr ? 0 : (*row)->GetUIntValue();
}

// Moves a worn rune into the bag. Unlike Equip it needs a new bag index, so a full bag refuses it.
std::optional<std::string> ServerRunes::TakeOff(Session& session, const pb::MsgRunePosInfo& where) {
  const std::uint64_t role = session.roleDbid;
  // Group 0 would locate a bag rune, which has no pet, and the code below uses the pet without
  // testing for one.
  if (where.groupid() == 0) return "a take-off names a pet";
  std::string refusal;
  std::optional<Located> at = Locate(role, where, refusal);
  if (!at) return refusal;
  if (store.List(role).size() >= kMaxBagNumber) return "the rune bag is full";
  auto* worn = at->pet->info.mutable_runedata();
  for (int i = 0; i < worn->size(); ++i) {
    if (worn->Get(i).pos() != where.slotindex() + 1) continue;
    // Only the pet's copy loses the rune; at->rune is a separate copy and goes to the bag below.
    // The loop ends here because the deletion shifts the entries behind it.
    worn->DeleteSubrange(i, 1);
    break;
  }
  pb::MsgRuneDataInfo rune = at->rune;
  rune.set_groupid(0);
  // The pet has changed in memory but is not stored yet, so this is still the power with the rune
  // on.
  const std::uint32_t power = pets.TeamFightPower(role);
  std::uint32_t index = 0;
  {
    ServerDb::Transaction tx(ctx.db);
    // The index is chosen in the same transaction that fills it, so it cannot be taken in between.
    index = store.FreeIndex(role);
    store.Put(role, index, rune);
    pets.Store().Put(role, at->pet->container, at->pet->pos, at->pet->info);
    tx.Commit();
  }
  // The bag first and the pet's slot last, as on the equip: once the slot shows the change, the
  // bag does too. A rune of group 0 on the slot tells the client the slot emptied.
  session.Send(MSG_RUNE_BAG_SYNC, BagPushOf(index, rune));
  pb::MsgPetRuneSync sync;
  sync.mutable_petposinfo()->set_container(at->pet->container);
  sync.mutable_petposinfo()->set_posindex(at->pet->pos);
  sync.set_runepos(where.slotindex());
  *sync.mutable_runedata() = rune;
  session.Send(MSG_PET_RUNE_SYNC, sync);
  pets.PushFightPowerChange(session, power);
  ELOG_INFO("localserver: role {} took rune {} off slot {} of pet {} into bag index {}", role, rune.runeid(),
            where.slotindex(), where.groupid(), index);
  return std::nullopt;
}

// Makes one attempt, or up to ten, each with its own payment and roll. A failed roll still costs
// its price and counts as an attempt. The run ends early at the highest level, at a level without
// a price, or when the role cannot pay; it is refused only if no attempt was made at all.
std::optional<std::string> ServerRunes::PowerUp(Session& session, const pb::MsgRunePosInfo& where,
                                                 std::uint32_t oddsItem, bool ten) {
  if (currency == nullptr || items == nullptr) return "power-ups are not served";
  const std::uint64_t role = session.roleDbid;
  std::string refusal;
  std::optional<Located> at = Locate(role, where, refusal);
  if (!at) return refusal;
  // A reference into the located copy, so the levels gained below are what StoreBack and PushBack
  // later use.
  pb::MsgRuneDataInfo& rune = at->rune;
  const std::uint32_t maxLevel = std::min(MaxLevel(rune.star()), kTopLevel);
  if (rune.lv() >= maxLevel) return "the rune is at its highest level " + std::to_string(maxLevel);
  const auto& powerUps = ctx.tables.Get<uint32_t, RunePowerUpConfig>("RunePowerUp");
  const auto& primaries = ctx.tables.Get<eRuneStatsType, RunePrimaryStatsConfig>("RunePrimaryStats");
  const auto& itemRows = ctx.tables.Get<uint32_t, ItemConfig>("Item");
  // Only the two odds items add odds, and only while one is held.
  std::uint32_t oddsBonus = 0;
  if (std::find(std::begin(kOddsItems), std::end(kOddsItems), oddsItem) != std::end(kOddsItems) &&
      items->Store().Count(role, oddsItem) > 0) {
    // The bonus is in whole percent: the cast drops any fraction, and a negative value counts as
    // 0.
    if (const ItemConfig* row = FindRow(&itemRows, oddsItem)) oddsBonus = static_cast<std::uint32_t>(std::max(0.0f, row->Param1));
  }
  // A bag rune adds nothing to a pet, so no power is measured or pushed for it.
  const std::uint32_t power = at->pet ? pets.TeamFightPower(role) : 0;
  std::vector<bool> results;
  std::vector<pb::MsgRuneDataInfo> records;
  std::vector<pb::MsgItemInfo> changedItems;
  {
    ServerDb::Transaction tx(ctx.db);
    const std::size_t times = ten ? 10 : 1;
    for (std::size_t n = 0; n < times && rune.lv() < maxLevel; ++n) {
      // The price and the rate come from the row of the level to be reached: a rune at level 4
      // uses row 5.
      const RunePowerUpConfig* row = FindRow(&powerUps, rune.lv() + 1);
      if (row == nullptr) break;
      const std::uint32_t gold = row->GetStarCost(rune.star());
      const std::uint32_t dust = row->GetDustNumber(rune.star());
      // This value marks a star that the row has no price for, so it must not be charged as an
      // amount.
      if (gold == RunePowerUpConfig::OUT_OF_RANGE_COST || dust == RunePowerUpConfig::OUT_OF_RANGE_COST) break;
      // Each attempt is whole or absent: one the role cannot pay ends the run with nothing taken.
      ServerDb::Transaction attempt(ctx.db);
      std::vector<ItemChange> spend{{kRuneStarDust, -static_cast<std::int64_t>(dust)}};
      // The odds item is spent on the first attempt and helps only that one; the other nine of a
      // run of ten roll at the plain rate.
      const bool withOdds = oddsBonus > 0 && n == 0;
      if (withOdds) spend.push_back({oddsItem, -1});
      if (items->Store().Count(role, kRuneStarDust) < dust) break;
      if (!currency->Change(role, {{kGold, -static_cast<std::int64_t>(gold)}}, "rune power-up", &session)) break;
      const auto changed = items->Store().Apply(role, spend);
      // The gold is already taken at this point. Leaving the scope before the attempt commits
      // gives it back, while the earlier attempts of the run stay.
      if (!changed) break;
      attempt.Commit();
      changedItems.insert(changedItems.end(), changed->begin(), changed->end());
      // Rounding matters because a float product can fall just below the whole number. A rate of
      // 0.35 with a bonus of 5 gives 3500 + 500, a chance of 4000 in 10000.
      const std::uint64_t rate = static_cast<std::uint64_t>(std::lround(std::max(0.0f, row->Rate) * kRateScale)) +
                                 (withOdds ? oddsBonus * (kRateScale / 100) : 0);
      const bool success = ctx.random.Chance(role, rate, kRateScale);
      if (success) {
        rune.set_lv(rune.lv() + 1);
        pb::MsgRuneStatsInfo* main = rune.mutable_mainstats();
        const RunePrimaryStatsConfig* primary = FindRow(&primaries, static_cast<eRuneStatsType>(main->statstype()));
        if (const RunePrimaryStarConfigInfo* star = primary ? primary->GetStarInfo(rune.star()) : nullptr) {
          // The main stat grows by its star's step and stops at that star's maximum. If the tables
          // have no entry for the stat or the star, the level still rises and the value stays.
          main->set_statsvalue(std::min(main->statsvalue() + star->addValue, star->maxValue));
        }
        // Every third level up to 12 brings a sub stat the rune still lacks: a flat value type
        // other than the main one, worth two per star.
        const std::uint32_t lv = rune.lv();
        // lv / 3 is the number of sub stats expected by this level. At level 6 that is 2, so a
        // rune with one gains another, and a rune that started with two or more gains none.
        if (lv % 3 == 0 && lv != kTopLevel && static_cast<std::uint32_t>(rune.substats_size()) < lv / 3 &&
            rune.substats_size() < 4) {
          std::vector<std::uint32_t> free;
          // Collecting the types still free first means that one random draw is enough, with no
          // repeat when it hits a type already held.
          for (std::uint32_t type = 1; type <= static_cast<std::uint32_t>(eRuneStatsType::eRST_ValueCnt); ++type) {
            const bool held = type == main->statstype() ||
                              std::any_of(rune.substats().begin(), rune.substats().end(),
                                          [type](const pb::MsgRuneStatsInfo& sub) { return sub.statstype() == type; });
            if (!held) free.push_back(type);
          }
          if (!free.empty()) {
            pb::MsgRuneStatsInfo* sub = rune.add_substats();
            // The draw is used as an index into the list, which is why an empty list is excluded
            // above.
            sub->set_statstype(free[ctx.random.Below(role, free.size())]);
            sub->set_statsvalue(static_cast<float>(2 * rune.star()));
          }
        }
      }
      results.push_back(success);
      // The rune is copied after every attempt, failed ones included, so results and records stay
      // the same length and entry n of one belongs to entry n of the other.
      records.push_back(rune);
    }
    // Nothing has been paid or changed in this case, and the transaction ends without a commit.
    if (results.empty()) return "the role cannot pay for one power-up";
    // Only the rune's final state is stored, in the same transaction as the payments. The states
    // in between exist only in the answer to a run of ten.
    StoreBack(role, where, *at);
    tx.Commit();
  }
  if (ten) {
    pb::MsgRunePowerUpTenRes res;
    *res.mutable_posinfo() = where;
    for (bool success : results) res.add_success(success);
    for (const pb::MsgRuneDataInfo& record : records) *res.add_runedata() = record;
    session.Send(MSG_RUNE_POWERUP_TEN_RES, res);
  } else {
    pb::MsgRunePowerUpRes res;
    *res.mutable_posinfo() = where;
    res.set_success(results.front());
    *res.mutable_runedata() = rune;
    session.Send(MSG_RUNE_POWERUP_RES, res);
  }
  // Each attempt added its changed items in order, so the dust can appear several times, with the
  // latest change last.
  if (!changedItems.empty()) ServerItems::Push(session, changedItems);
  PushBack(session, where, *at);
  if (at->pet) pets.PushFightPowerChange(session, power);
  ELOG_INFO("localserver: role {} powered rune {} up {} time(s), {} succeeded, now level {}", role, rune.runeid(),
            results.size(), std::count(results.begin(), results.end(), true), rune.lv());
  return std::nullopt;
}

// Trades bag runes for items, all of them or none: every rune is checked before the first one is
// removed, and a single unfit rune refuses the whole request.
std::optional<std::string> ServerRunes::Convert(Session& session, const std::vector<std::uint32_t>& indices) {
  if (grants == nullptr) return "conversions are not served";
  if (indices.empty()) return "no rune named";
  const std::uint64_t role = session.roleDbid;
  const auto& rows = ctx.tables.Get<uint32_t, RuneConvertConfig>("RuneConvert");
  std::set<std::uint32_t> seen;
  // Item id to number, in the order the ids first appear.
  std::vector<ItemChange> grant;
  for (std::uint32_t index : indices) {
    // A repeated index would be paid for twice while only one rune is removed.
    if (!seen.insert(index).second) return "bag index " + std::to_string(index) + " named twice";
    const std::optional<pb::MsgRuneDataInfo> rune = store.At(role, index);
    if (!rune) return "no rune at bag index " + std::to_string(index);
    if (rune->islock()) return "the rune at bag index " + std::to_string(index) + " is locked";
    if (rune->groupid() != 0) return "the rune at bag index " + std::to_string(index) + " is worn";
    // The reward depends on the rune's star, rarity and level together.
    const RuneConvertConfig* row = RuneConvertConfigTool::FindIn(rows, rune->star(), rune->rarity(), rune->lv());
    if (row == nullptr) return "no convert row for the rune at bag index " + std::to_string(index);
    // Ids and numbers are paired by position; if one list is longer, its surplus is ignored.
    for (std::size_t i = 0; i < row->ItemId.size() && i < row->ItemNumber.size(); ++i) {
      // Equal items are merged: two runes that each give 3 of one item make a single entry of 6.
      auto it = std::find_if(grant.begin(), grant.end(), [&](const ItemChange& c) { return c.itemId == row->ItemId[i]; });
      if (it == grant.end()) {
        grant.push_back({row->ItemId[i], row->ItemNumber[i]});
      } else {
        it->delta += row->ItemNumber[i];
      }
    }
  }
  std::vector<RewardItem> granted;
  for (const ItemChange& c : grant) granted.emplace_back(eRewardItemType::eRTT_Item, c.itemId, static_cast<std::uint32_t>(c.delta), 0);
  {
    ServerDb::Transaction tx(ctx.db);
    // The runes go in the same transaction that grants the items, so neither change can be stored
    // without the other.
    for (std::uint32_t index : indices) store.Remove(role, index);
    // The deletes before the bag: the convert screen refills from the bag when the answer arrives.
    ctx.db.AfterCommit([&session, indices] {
      for (std::uint32_t index : indices) {
        pb::MsgRuneDeleteSync gone;
        gone.set_index(index);
        session.Send(MSG_RUNE_DELETE_SYNC, gone);
      }
    });
    // A refused grant leaves before the commit, so the removed runes are back in the bag and the
    // client is not told that they went.
    if (auto refusal = grants->GrantRewards(role, granted, "rune convert", &session)) return refusal;
    tx.Commit();
  }
  pb::MsgRuneConvertRes res;
  for (std::uint32_t index : indices) res.add_runeindex(index);
  // Reports the merged totals, not a list for each rune.
  for (const ItemChange& c : grant) {
    pb::MsgRuneConvertItemInfo* item = res.add_iteminfo();
    item->set_itemid(c.itemId);
    item->set_itemnumber(static_cast<std::uint32_t>(c.delta));
  }
  session.Send(MSG_RUNE_CONVERT_RES, res);
  ELOG_INFO("localserver: role {} converted {} rune(s)", role, indices.size());
  return std::nullopt;
}

// Works out what an exchange would give and writes nothing. The preview and the exchange itself
// both use it, so they follow the same calculation.
std::optional<pb::MsgRuneExchangedInfo> ServerRunes::Exchanged(const pb::MsgRuneDataInfo& rune, std::string& refusal) {
  if (rune.originrarity() != 0) {
    refusal = "the rune was exchanged before";
    return std::nullopt;
  }
  const auto& rows = ctx.tables.Get<uint32_t, RuneConvertConfig>("RuneConvert");
  const RuneConvertConfig* row = RuneConvertConfigTool::FindIn(rows, rune.star(), rune.rarity(), rune.lv());
  if (row == nullptr) {
    refusal = "no convert row for the rune";
    return std::nullopt;
  }
  // The exchange takes the reinforcement back: the rune returns to level 0 with its main stat's
  // starting value, and the gold the levels cost comes back with the row's items.
  pb::MsgRuneExchangedInfo info;
  // Starts from a full copy, so whatever is not reset below stays, including the sub stats gained
  // by powering up.
  pb::MsgRuneDataInfo changed = rune;
  // The rarity is copied here as the mark of an exchanged rune; the rarity field itself does not
  // change.
  changed.set_originrarity(rune.rarity());
  changed.set_lv(0);
  const auto& primaries = ctx.tables.Get<eRuneStatsType, RunePrimaryStatsConfig>("RunePrimaryStats");
  const RunePrimaryStatsConfig* primary = FindRow(&primaries, static_cast<eRuneStatsType>(rune.mainstats().statstype()));
  if (const RunePrimaryStarConfigInfo* star = primary ? primary->GetStarInfo(rune.star()) : nullptr) {
    changed.mutable_mainstats()->set_statsvalue(star->initValue);
  }
  const auto& powerUps = ctx.tables.Get<uint32_t, RunePowerUpConfig>("RunePowerUp");
  // Adds the price of one attempt for each level reached: a rune at level 3 gets back rows 1, 2
  // and 3. Gold spent on failed attempts is not part of the sum.
  std::uint64_t gold = 0;
  for (std::uint32_t lv = 1; lv <= rune.lv(); ++lv) {
    const RunePowerUpConfig* cost = FindRow(&powerUps, lv);
    if (cost != nullptr && cost->GetStarCost(rune.star()) != RunePowerUpConfig::OUT_OF_RANGE_COST) gold += cost->GetStarCost(rune.star());
  }
  // The sum is kept in 64 bits and capped, because the message field holds 32 and would otherwise
  // wrap.
  info.set_getgold(static_cast<std::uint32_t>(std::min<std::uint64_t>(gold, 0xFFFFFFFFu)));
  for (std::size_t i = 0; i < row->ItemId.size() && i < row->ItemNumber.size(); ++i) {
    pb::MsgItemNumberInfo* item = info.add_getiteminfo();
    item->set_itemid(row->ItemId[i]);
    item->set_itemnumber(row->ItemNumber[i]);
  }
  *info.mutable_changedrunedata() = changed;
  return info;
}

// Answers with a preview, or carries the exchange out when perform is set. The checks are the
// same, so both are refused for the same reasons.
std::optional<std::string> ServerRunes::Exchange(Session& session, const pb::MsgRunePosInfo& where, bool perform) {
  if (grants == nullptr) return "exchanges are not served";
  // With worn runes excluded, the located rune has no pet, and StoreBack and PushBack both work on
  // the bag.
  if (where.groupid() != 0) return "only a bag rune is exchanged";
  const std::uint64_t role = session.roleDbid;
  std::string refusal;
  std::optional<Located> at = Locate(role, where, refusal);
  if (!at) return refusal;
  const std::optional<pb::MsgRuneExchangedInfo> info = Exchanged(at->rune, refusal);
  if (!info) return refusal;
  if (!perform) {
    pb::MsgRuneExchangePreviewRes res;
    *res.mutable_posinfo() = where;
    *res.mutable_exchangedinfo() = *info;
    session.Send(MSG_RUNE_EXCHANGE_PREVIEW_RES, res);
    return std::nullopt;
  }
  std::vector<RewardItem> granted;
  // A rune at level 0 has no gold to return, and no reward of zero is passed on.
  if (info->getgold() != 0) granted.emplace_back(eRewardItemType::eRTT_Gold, 0, info->getgold(), 0);
  for (const pb::MsgItemNumberInfo& item : info->getiteminfo()) {
    granted.emplace_back(eRewardItemType::eRTT_Item, item.itemid(), item.itemnumber(), 0);
  }
  {
    ServerDb::Transaction tx(ctx.db);
    // The located copy takes the new rune, so the row stored here and the push after the commit
    // show the same one.
    at->rune = info->changedrunedata();
    StoreBack(role, where, *at);
    // Returning here skips the commit, which also undoes the rune written just above.
    if (auto refusal = grants->GrantRewards(role, granted, "rune exchange", &session)) return refusal;
    tx.Commit();
  }
  pb::MsgRuneExchangeRes res;
  *res.mutable_posinfo() = where;
  *res.mutable_exchangedinfo() = *info;
  session.Send(MSG_RUNE_EXCHANGE_RES, res);
  PushBack(session, where, *at);
  ELOG_INFO("localserver: role {} exchanged rune {}", role, at->rune.runeid());
  return std::nullopt;
}

// Connects the feature to the server: tables, migrations, the entry hook and one handler per
// request. The handlers and the hook keep a reference to the returned object, so it has to live as
// long as they can be called.
ServerRunes& RegisterRuneFeature(ServerContext& ctx, ServerPets& pets) {
  // Each table that this code reads through ctx.tables.Get is declared here, under the same name
  // and key type.
  ctx.tables.Declare<eRuneStatsType, RunePrimaryStatsConfig>("RunePrimaryStats");
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  ctx.tables.Declare<uint32_t, RuneConfig>("Rune");
  ctx.tables.Declare<uint32_t, RuneConvertConfig>("RuneConvert");
  ctx.tables.Declare<uint32_t, RunePowerUpConfig>("RunePowerUp");
  RuneStore::AddMigrations(ctx.db);
  ServerRunes& runes = ctx.Keep<ServerRunes>(ctx, pets);
  ctx.onEnterWorld.push_back([&runes](Session& session) { runes.EnterWorld(session); });
  // A refusal names no rune (group 0, bag index 0, which no rune holds) and nothing done, which
  // the screens pass over: the button lets go and nothing shows changed.
  pb::MsgRunePosInfo none;
  none.set_groupid(0);
  none.set_slotindex(0);
  const auto refused = [](const char* what, const Session& s, const std::string& refusal) {
    LogRefusal(fmt::format("rune {}", what), s.roleDbid, refusal);
  };
  ctx.handlers.Handle<pb::MsgRuneEquipReq>(Session::Listener::Gate, MSG_RUNE_EQUIP_REQ, Needs::InWorld,
                                           [&runes](Session& s, const pb::MsgRuneEquipReq& r) {
                                             // Equip sends its own answer on success, so the
                                             // handler answers only a refusal. The handlers for
                                             // marks, power-ups, conversions and exchanges work
                                             // the same way; the take-off differs.
                                             if (auto refusal = runes.Equip(s, r.bagindex(), r.petid())) {
                                               LogRefusal("rune equip", s.roleDbid, *refusal);
                                               pb::MsgRuneEquipRes res;
                                               res.set_bagindex(0);
                                               res.set_petid(0);
                                               s.Send(MSG_RUNE_EQUIP_RES, res);
                                             }
                                           });
  ctx.handlers.Handle<pb::MsgRuneLockReq>(Session::Listener::Gate, MSG_RUNE_LOCK_REQ, Needs::InWorld,
                                          [&runes, none](Session& s, const pb::MsgRuneLockReq& r) {
                                            if (auto refusal = runes.Lock(s, r.posinfo(), r.action())) {
                                              LogRefusal("rune mark", s.roleDbid, *refusal);
                                              pb::MsgRuneLockRes res;
                                              *res.mutable_posinfo() = none;
                                              res.set_action(0);
                                              s.Send(MSG_RUNE_LOCK_RES, res);
                                            }
                                          });
  ctx.handlers.Handle<pb::MsgRuneTakeOffReq>(Session::Listener::Gate, MSG_RUNE_TAKEOFF_REQ, Needs::InWorld,
                                             [&runes, refused, none](Session& s, const pb::MsgRuneTakeOffReq& r) {
                                               // TakeOff sends pushes but no answer, so the answer
                                               // is sent here in both cases. It starts with the
                                               // position asked for, and a refusal replaces that
                                               // with the one naming no rune.
                                               pb::MsgRuneTakeOffRes res;
                                               *res.mutable_posinfo() = r.posinfo();
                                               if (auto refusal = runes.TakeOff(s, r.posinfo())) {
                                                 refused("take-off", s, *refusal);
                                                 *res.mutable_posinfo() = none;
                                               }
                                               s.Send(MSG_RUNE_TAKEOFF_RES, res);
                                             });
  ctx.handlers.Handle<pb::MsgRunePowerUpReq>(Session::Listener::Gate, MSG_RUNE_POWERUP_REQ, Needs::InWorld,
                                             [&runes, refused, none](Session& s, const pb::MsgRunePowerUpReq& r) {
                                               // The last argument selects a single attempt; the
                                               // handler for ten passes true and otherwise makes
                                               // the same call.
                                               if (auto refusal = runes.PowerUp(s, r.posinfo(), r.updateoddsitem(), false)) {
                                                 refused("power-up", s, *refusal);
                                                 // No rune record: no attempt was made.
                                                 pb::MsgRunePowerUpRes res;
                                                 *res.mutable_posinfo() = none;
                                                 res.set_success(false);
                                                 s.Send(MSG_RUNE_POWERUP_RES, res);
                                               }
                                             });
  ctx.handlers.Handle<pb::MsgRunePowerUpTenReq>(Session::Listener::Gate, MSG_RUNE_POWERUP_TEN_REQ, Needs::InWorld,
                                                [&runes, refused, none](Session& s, const pb::MsgRunePowerUpTenReq& r) {
                                                  if (auto refusal = runes.PowerUp(s, r.posinfo(), r.updateoddsitem(), true)) {
                                                    refused("power-up", s, *refusal);
                                                    pb::MsgRunePowerUpTenRes res;
                                                    *res.mutable_posinfo() = none;
                                                    // The lists of results and runes stay empty, which
                                                    // says that no attempt was made.
                                                    s.Send(MSG_RUNE_POWERUP_TEN_RES, res);
                                                  }
                                                });
  ctx.handlers.Handle<pb::MsgRuneConvertReq>(Session::Listener::Gate, MSG_RUNE_CONVERT_REQ, Needs::InWorld,
                                             [&runes, refused](Session& s, const pb::MsgRuneConvertReq& r) {
                                               const std::vector<std::uint32_t> indices(r.runeindex().begin(), r.runeindex().end());
                                               if (auto refusal = runes.Convert(s, indices)) {
                                                 refused("convert", s, *refusal);
                                                 // A refused conversion is answered with no indices
                                                 // and no items.
                                                 s.Send(MSG_RUNE_CONVERT_RES, pb::MsgRuneConvertRes());
                                               }
                                             });
  // An exchange that changes no rune: the rune record empty (no id), no gold, no items.
  pb::MsgRuneExchangedInfo noExchange;
  noExchange.set_getgold(0);
  pb::MsgRuneDataInfo& noRune = *noExchange.mutable_changedrunedata();
  noRune.set_runeid("");
  noRune.set_runetype(0);
  noRune.set_pos(0);
  noRune.set_groupid(0);
  noRune.set_star(0);
  noRune.set_rarity(0);
  noRune.set_lv(0);
  noRune.mutable_mainstats()->set_statstype(0);
  noRune.mutable_mainstats()->set_statsvalue(0);
  noRune.set_islock(false);
  noRune.set_isdiscard(false);
  noRune.set_originrarity(0);
  // The helper and the two empty records are captured by value, because they are locals of a
  // function that has returned by the time a request arrives.
  ctx.handlers.Handle<pb::MsgRuneExchangePreviewReq>(
      Session::Listener::Gate, MSG_RUNE_EXCHANGE_PREVIEW_REQ, Needs::InWorld,
      [&runes, refused, none, noExchange](Session& s, const pb::MsgRuneExchangePreviewReq& r) {
        // Passing false asks for the calculation only: neither the rune nor the role's items
        // change.
        if (auto refusal = runes.Exchange(s, r.posinfo(), false)) {
          refused("exchange preview", s, *refusal);
          pb::MsgRuneExchangePreviewRes res;
          *res.mutable_posinfo() = none;
          *res.mutable_exchangedinfo() = noExchange;
          s.Send(MSG_RUNE_EXCHANGE_PREVIEW_RES, res);
        }
      });
  ctx.handlers.Handle<pb::MsgRuneExchangeReq>(Session::Listener::Gate, MSG_RUNE_EXCHANGE_REQ, Needs::InWorld,
                                              [&runes, refused, none, noExchange](Session& s, const pb::MsgRuneExchangeReq& r) {
                                                if (auto refusal = runes.Exchange(s, r.posinfo(), true)) {
                                                  refused("exchange", s, *refusal);
                                                  pb::MsgRuneExchangeRes res;
                                                  *res.mutable_posinfo() = none;
                                                  *res.mutable_exchangedinfo() = noExchange;
                                                  s.Send(MSG_RUNE_EXCHANGE_RES, res);
                                                }
                                              });
  return runes;
}
