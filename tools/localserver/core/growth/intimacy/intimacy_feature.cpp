/*
 * Serves the four requests that change a pet's intimacy level, its six values and their locks.
 * Each handler checks the position, reads the pet, refuses an egg, edits a copy, stores it, pushes
 * the position and then answers. The pet as read is kept beside the copy so that KeepHealth can
 * compare the two wherever the level or values change. Those handlers also read the team's fight
 * power before storing and hand that earlier figure to the push afterwards. A returned text is a
 * refusal, and it leaves before the store is written or before the transaction commits.
 */
#include "tools/localserver/core/growth/intimacy/intimacy_feature.h"

#include <algorithm>
#include <map>
#include <vector>

#include "config/tables/pet_evolution_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

constexpr int kValues = 6;
// One less than kValues, so a wash keeps at least one value to redraw. Lock enforces it, and
// Convert copies a giver's locks as they are.
constexpr int kLockLimit = 5;
constexpr auto kGold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);
constexpr auto kDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);

// Positions count from 1 in both containers, so place 0:0 fails here, as does a container other
// than team or bag. Handlers call this before they touch the store; a valid place may still hold
// no pet.
bool ValidPos(const pb::MsgPetPosInfo& pos) {
  if (pos.container() == PetStore::kTeam) return pos.posindex() >= 1 && pos.posindex() <= PetStore::kTeamSize;
  return pos.container() == PetStore::kBag && pos.posindex() >= 1 && pos.posindex() <= PetStore::kBagMax;
}

// Short stored lists read as unlocked and zero.
void Pad(pb::MsgPetInfo& pet) {
  while (pet.intimacyattrvalue_size() < kValues) pet.add_intimacyattrvalue(0);
  while (pet.intimacyattrlock_size() < kValues) pet.add_intimacyattrlock(false);
}

// Reading past the end gives 0, which Wash takes as "no item" or "none needed", so cost lists of
// different lengths need no extra checks.
std::uint32_t At(const std::vector<std::uint32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0u; }

const ConfigTable<std::uint32_t, PetIntimacyConfig>& Rows(ServerContext& ctx) {
  return ctx.tables.Get<std::uint32_t, PetIntimacyConfig>("PetIntimacy");
}

// Searches by the IntimacyLv field and not by the table key, so the key need not equal the level.
// The pointer belongs to the table. Callers turn null into a refusal.
const PetIntimacyConfig* RowOf(ServerContext& ctx, std::uint32_t level) {
  for (const auto& [key, r] : Rows(ctx)) {
    if (r->IntimacyLv == level) return r.get();
  }
  return nullptr;
}

// A changed maximum moves the current hit points with it, never above the new maximum.
void KeepHealth(const PetMathTables& tables, pb::MsgPetInfo& after, const pb::MsgPetInfo& before) {
  const PetMathTables::Scope scope(tables);
  const std::uint32_t oldMax = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, before);
  const std::uint32_t newMax = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, after);
  if (newMax > oldMax) after.set_hp(after.hp() + (newMax - oldMax));
  after.set_hp(std::min(after.hp(), newMax));
}

}  // namespace

std::optional<std::string> ServerIntimacy::Wash(Session& session, const pb::MsgPetIntimacyWashReq& req) {
  if (!ValidPos(req.petposinfo())) return "no such place";
  const std::uint64_t role = session.roleDbid;
  auto pet = pets.Store().At(role, req.petposinfo().container(), req.petposinfo().posindex());
  if (!pet) return "no pet there";
  if (pet->info.isegg()) return "an egg";
  const PetIntimacyConfig* row = RowOf(ctx, pet->info.intimacylv());
  if (row == nullptr) return "no row for the intimacy level";
  pb::MsgPetInfo after = pet->info;
  Pad(after);
  const auto locked = static_cast<std::size_t>(std::count(after.intimacyattrlock().begin(), after.intimacyattrlock().end(), true));
  // The same clamp as the client's affordability check.
  std::size_t k = locked;
  // With three wash entries, five locks give k = 2, the last entry. The lock lists below are then
  // read at entry 1, because they follow the clamped k and not the real number of locks.
  if (!row->NeedItem.empty() && k >= row->NeedItem.size()) k = row->NeedItem.size() - 1;
  // Keyed by item, so when the wash and the locks ask for the same item, their amounts are added
  // and checked as one sum: 2 and 3 need 5 in the bag, not 3.
  std::map<std::uint32_t, std::uint64_t> cost;
  if (At(row->NeedItem, k) != 0) cost[At(row->NeedItem, k)] += At(row->ItemNumber, k);
  // Lock costs start at the first lock, hence k - 1: one lock reads entry 0, two locks read entry
  // 1, and no locks skip this.
  if (k >= 1 && At(row->LockCostItem, k - 1) != 0) cost[At(row->LockCostItem, k - 1)] += At(row->LockItemNumber, k - 1);
  std::vector<ItemChange> taken;
  for (const auto& [id, count] : cost) {
    if (items.Store().Count(role, id) < count) return "too few wash materials";
    if (count != 0) taken.push_back({id, -static_cast<std::int64_t>(count)});
  }
  if (currency.Get(role, kGold) < row->CostGold) return "too little gold";
  // An empty or inverted range draws its minimum.
  const std::uint32_t lo = row->MinValue;
  const std::uint32_t hi = std::max(row->MinValue, row->MaxValue);
  // Must be read before the Put below, or the earlier figure would already include the new values.
  const std::uint32_t power = pets.TeamFightPower(role);
  std::optional<std::vector<pb::MsgItemInfo>> changed;
  {
    // Items, gold and the pet change together. Both returns inside leave without Commit, so a
    // failed payment keeps neither the items taken nor the new values.
    ServerDb::Transaction tx(ctx.db);
    for (int i = 0; i < kValues; ++i) {
      // Draws happen after all the checks above, so a request refused there uses up none of the
      // role's random numbers. A locked value draws nothing either.
      if (!after.intimacyattrlock(i)) after.set_intimacyattrvalue(i, static_cast<std::uint32_t>(ctx.random.Range(role, lo, hi)));
    }
    KeepHealth(pets.MathTables(), after, pet->info);
    changed = items.Store().Apply(role, taken);
    if (!changed) return "the bag changed under it";
    if (row->CostGold != 0 && !currency.Change(role, {{kGold, -static_cast<std::int64_t>(row->CostGold)}}, "intimacy", nullptr)) {
      return "the gold changed under it";
    }
    pets.Store().Put(role, pet->container, pet->pos, after);
    tx.Commit();
  }
  // Pushes wait until the commit, so the client is not told of a change that could still be
  // dropped. The pet's push goes out before the answer.
  pets.SyncPositions(session, {{pet->container, pet->pos}});
  if (!changed->empty()) ServerItems::Push(session, *changed);
  if (row->CostGold != 0) currency.PushAll(session);
  pets.PushFightPowerChange(session, power);
  pb::MsgPetIntimacyWashRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  session.Send(MSG_PETINTIMACY_WASH_RES, res);
  ELOG_INFO("localserver: pet {} of role {} washed its intimacy with {} locked", after.petobjid(), role, locked);
  return std::nullopt;
}

std::optional<std::string> ServerIntimacy::Lock(Session& session, const pb::MsgPetIntimacyLockAttrReq& req) {
  if (!ValidPos(req.petposinfo())) return "no such place";
  if (req.attrtype() < 1 || req.attrtype() > kValues) return "no such value";
  auto pet = pets.Store().At(session.roleDbid, req.petposinfo().container(), req.petposinfo().posindex());
  if (!pet) return "no pet there";
  if (pet->info.isegg()) return "an egg";
  pb::MsgPetInfo after = pet->info;
  Pad(after);
  const int index = static_cast<int>(req.attrtype()) - 1;
  // Counts locks just when a new one is added. Locking a value that is already locked passes even
  // at five, and unlocking passes at any count.
  if (req.islock() && !after.intimacyattrlock(index)) {
    const auto locked = std::count(after.intimacyattrlock().begin(), after.intimacyattrlock().end(), true);
    if (locked >= kLockLimit) return "five values are locked already";
  }
  after.set_intimacyattrlock(index, req.islock());
  pets.Store().Put(session.roleDbid, pet->container, pet->pos, after);
  pets.SyncPositions(session, {{pet->container, pet->pos}});
  pb::MsgPetIntimacyLockAttrRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  res.set_attrtype(req.attrtype());
  res.set_islock(req.islock());
  session.Send(MSG_PETINTIMACY_LOCKATTR_RES, res);
  ELOG_INFO("localserver: pet {} of role {} {} intimacy value {}", after.petobjid(), session.roleDbid,
            req.islock() ? "locks" : "unlocks", req.attrtype());
  return std::nullopt;
}

std::optional<std::string> ServerIntimacy::UpLv(Session& session, const pb::MsgPetIntimacyUpLvReq& req) {
  if (!ValidPos(req.petposinfo())) return "no such place";
  auto pet = pets.Store().At(session.roleDbid, req.petposinfo().container(), req.petposinfo().posindex());
  if (!pet) return "no pet there";
  if (pet->info.isegg()) return "an egg";
  std::uint32_t top = 0;
  // The top is the highest level in any row, found by a full scan, so adding a row to the table
  // raises the cap. An empty table leaves 0 and is refused by the missing row.
  for (const auto& [level, r] : Rows(ctx)) top = std::max(top, r->IntimacyLv);
  const PetIntimacyConfig* row = RowOf(ctx, pet->info.intimacylv());
  if (row == nullptr) return "no row for the intimacy level";
  if (pet->info.intimacylv() >= top) return "the intimacy level is at the top";
  pb::MsgPetInfo after = pet->info;
  Pad(after);
  // All six values must reach the maximum of the current level, not the next one; equal is enough.
  // A padded 0 counts as a real value and blocks the rise when the maximum is above 0.
  for (const std::uint32_t value : after.intimacyattrvalue()) {
    if (value < row->MaxValue) return "a value is below the level's maximum";
  }
  // The values and locks carry over unchanged into the new level.
  after.set_intimacylv(after.intimacylv() + 1);
  KeepHealth(pets.MathTables(), after, pet->info);
  const std::uint32_t power = pets.TeamFightPower(session.roleDbid);
  pets.Store().Put(session.roleDbid, pet->container, pet->pos, after);
  pets.SyncPositions(session, {{pet->container, pet->pos}});
  pets.PushFightPowerChange(session, power);
  pb::MsgPetIntimacyUpLvRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  session.Send(MSG_PETINTIMACY_UPLV_RES, res);
  ELOG_INFO("localserver: pet {} of role {} rose to intimacy level {}", after.petobjid(), session.roleDbid, after.intimacylv());
  // Hooks run last, when the pet is stored, pushed and answered, so whatever they send follows the
  // answer.
  for (const auto& hook : onLevelRose) hook(session, after.intimacylv());
  return std::nullopt;
}

std::optional<std::string> ServerIntimacy::Convert(Session& session, const pb::MsgPetIntimacyConvertReq& req) {
  if (!ValidPos(req.srcposinfo()) || !ValidPos(req.targetposinfo())) return "no such place";
  const std::uint64_t role = session.roleDbid;
  auto src = pets.Store().At(role, req.srcposinfo().container(), req.srcposinfo().posindex());
  auto target = pets.Store().At(role, req.targetposinfo().container(), req.targetposinfo().posindex());
  if (!src || !target) return "no pet there";
  if (src->info.isegg() || target->info.isegg()) return "an egg";
  // Compares the pets themselves, not the two positions. The level test below would refuse this
  // case too, but with a less fitting text.
  if (src->info.petobjid() == target->info.petobjid()) return "the same pet";
  if (src->info.islock()) return "the giving pet is locked";
  if (target->info.intimacylv() >= src->info.intimacylv()) return "the receiving pet's intimacy level is not below the giver's";
  // The giver's level sets the price, so passing on a higher level can cost a different amount.
  const PetIntimacyConfig* row = RowOf(ctx, src->info.intimacylv());
  if (row == nullptr) return "no row for the intimacy level";
  if (currency.Get(role, kDiamond) < row->ConvertCostDiamond) return "too few diamonds";
  pb::MsgPetInfo gives = src->info;
  Pad(gives);
  pb::MsgPetInfo takes = target->info;
  // The copy must come before `gives` is reset below. The receiver's own level, values and locks
  // are overwritten, which is why only the giver needs padding.
  takes.set_intimacylv(gives.intimacylv());
  *takes.mutable_intimacyattrvalue() = gives.intimacyattrvalue();
  *takes.mutable_intimacyattrlock() = gives.intimacyattrlock();
  KeepHealth(pets.MathTables(), takes, target->info);
  gives.set_intimacylv(1);
  for (int i = 0; i < kValues; ++i) {
    gives.set_intimacyattrvalue(i, 0);
    gives.set_intimacyattrlock(i, false);
  }
  KeepHealth(pets.MathTables(), gives, src->info);
  const std::uint32_t power = pets.TeamFightPower(role);
  {
    // The payment and both pets share one transaction; otherwise a level could end up on two pets
    // or on neither.
    ServerDb::Transaction tx(ctx.db);
    if (row->ConvertCostDiamond != 0 &&
        !currency.Change(role, {{kDiamond, -static_cast<std::int64_t>(row->ConvertCostDiamond)}}, "intimacy inherit", nullptr)) {
      return "the diamonds changed under it";
    }
    pets.Store().Put(role, src->container, src->pos, gives);
    pets.Store().Put(role, target->container, target->pos, takes);
    tx.Commit();
  }
  pets.SyncPositions(session, {{src->container, src->pos}, {target->container, target->pos}});
  if (row->ConvertCostDiamond != 0) currency.PushAll(session);
  pets.PushFightPowerChange(session, power);
  pb::MsgPetIntimacyConvertRes res;
  *res.mutable_srcposinfo() = req.srcposinfo();
  *res.mutable_targetposinfo() = req.targetposinfo();
  session.Send(MSG_PET_INTIMACYCONVERT_RES, res);
  // The level is read from `takes`, as `gives` is back at 1 by now.
  ELOG_INFO("localserver: pet {} of role {} passed intimacy level {} to pet {}", gives.petobjid(), role, takes.intimacylv(),
            takes.petobjid());
  return std::nullopt;
}

// The context keeps the handler object, and the returned reference lets the caller add to
// onLevelRose. The table is declared under the same name that Rows looks up.
ServerIntimacy& RegisterIntimacyFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency) {
  ctx.tables.Declare<uint32_t, PetIntimacyConfig>("PetIntimacy");
  auto& intimacy = ctx.Keep<ServerIntimacy>(ctx, pets, items, currency);
  using L = Session::Listener;
  // A refusal names no pet (place 0:0), which the screens pass over.
  pb::MsgPetPosInfo none;
  none.set_container(0);
  none.set_posindex(0);
  pb::MsgPetIntimacyWashRes noWash;
  *noWash.mutable_petposinfo() = none;
  pb::MsgPetIntimacyLockAttrRes noLock;
  *noLock.mutable_petposinfo() = none;
  // Value numbers run from 1 to 6, so 0 matches none of them.
  noLock.set_attrtype(0);
  noLock.set_islock(false);
  pb::MsgPetIntimacyUpLvRes noRise;
  *noRise.mutable_petposinfo() = none;
  pb::MsgPetIntimacyConvertRes noConvert;
  *noConvert.mutable_srcposinfo() = none;
  *noConvert.mutable_targetposinfo() = none;
  ctx.handlers.HandleRefusable(L::Gate, MSG_PETINTIMACY_WASH_REQ, Needs::InWorld, "intimacy wash", intimacy,
                               &ServerIntimacy::Wash, MSG_PETINTIMACY_WASH_RES, noWash);
  ctx.handlers.HandleRefusable(L::Gate, MSG_PETINTIMACY_LOCKATTR_REQ, Needs::InWorld, "intimacy lock", intimacy,
                               &ServerIntimacy::Lock, MSG_PETINTIMACY_LOCKATTR_RES, noLock);
  ctx.handlers.HandleRefusable(L::Gate, MSG_PETINTIMACY_UPLV_REQ, Needs::InWorld, "intimacy level-up", intimacy,
                               &ServerIntimacy::UpLv, MSG_PETINTIMACY_UPLV_RES, noRise);
  ctx.handlers.HandleRefusable(L::Gate, MSG_PET_INTIMACYCONVERT_REQ, Needs::InWorld, "intimacy convert", intimacy,
                               &ServerIntimacy::Convert, MSG_PET_INTIMACYCONVERT_RES, noConvert);
  return intimacy;
}
