/*
 * Holds the server's rules for a role's pets: making and granting them, pushing their state,
 * moving, locking, renaming and releasing them, the bag size, the starter choice and the follow
 * pet. ServerPets carries the shared operations and the hooks, and PetHandlers answers the
 * client's requests on top of it. A handler reads the stored state, decides, writes through
 * PetStore, then sends what changed and an answer, which goes out on refusal too except for the
 * starter choice. SyncPositions and PushAll re-read the store, so they must come after the write.
 */
#include "tools/localserver/core/pets/pets_feature.h"

#include <algorithm>
#include <array>

#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/skill_config.h"
#include "config/tables/starter_pet.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "pet/manager/pet_name_rule.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_number_tool.h"
#include "proto/misc.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

using Pos = std::pair<std::uint32_t, std::uint32_t>;

constexpr std::uint32_t kStarterLevel = 5;

template <ConfigKey K, class V>
const ConfigTable<K, V>* Optional(ServerTables& tables, const std::string& path) {
  // The result may be null when the table is not available, so code using these pointers has to
  // allow for that.
  return tables.TryGet<K, V>(path, "pets");
}

// Positions start at 1. The bag is checked against its largest size, 900, and not against the
// role's own capacity, so a pet stored past the capacity can still be reached.
bool ValidPos(std::uint32_t container, std::uint32_t pos) {
  if (container == PetStore::kTeam) return pos >= 1 && pos <= PetStore::kTeamSize;
  return container == PetStore::kBag && pos >= 1 && pos <= PetStore::kBagMax;
}

// Fit to fight: a real record, hatched and not fainted. The team must keep one such pet through
// switches, moves and releases.
bool Usable(const pb::MsgPetInfo& pet) { return pet.petobjid() != 0 && !pet.isegg() && pet.hp() > 0; }

}  // namespace

std::uint32_t ServerPets::CountMeeting(std::uint64_t role, ePetNumberType type, std::uint32_t threshold) {
  const auto& trainTable = ctx.tables.Get<std::uint32_t, PetTrainConfig>("PetTrain");
  std::uint32_t n = 0;
  for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
    for (const StoredPet& pet : store.List(role, container)) n += PetNumberTool::isInCondition(&pet.info, type, threshold, trainTable) ? 1u : 0u;
  }
  return n;
}

// Takes pointers to tables that RegisterPetsFeature has declared beforehand; the same set later
// serves PetMath through a Scope.
ServerPets::ServerPets(ServerContext& ctx_) : ctx(ctx_), store(ctx_.db) {
  ServerTables& t = ctx.tables;
  mathTables.species = Optional<int32_t, PetConfig>(t, "pet");
  mathTables.natures = Optional<uint32_t, CharacteristicsConfig>(t, "Characteristics");
  mathTables.constants = Optional<std::string, ConstValueConfig>(t, "ConstValue");
  mathTables.stars = Optional<uint32_t, PetStarConfig>(t, "PetStar");
  mathTables.training = Optional<uint32_t, PetTrainConfig>(t, "PetTrain");
  mathTables.intimacy = Optional<uint32_t, PetIntimacyConfig>(t, "PetIntimacy");
  mathTables.promotions = Optional<uint32_t, PetAdvancedPromotionConfig>(t, "PetAdvancedPromotion");
  mathTables.items = Optional<uint32_t, ItemConfig>(t, "Item");
  mathTables.sciTech = Optional<uint32_t, ConsortiaSciTechConfig>(t, "ConsortiaSciTech");
  mathTables.playerLevels = Optional<uint32_t, CharacterConfig>(t, "Character");
  mathTables.levelling = Optional<uint32_t, LevelConfig>(t, "Level");
  mathTables.runeTypes = Optional<eRuneTypeDef, RuneTypeConfig>(t, "RuneType");
  mathTables.usePorts = false;
  if (const auto* forbidden = Optional<std::string, ForbiddenTextConfig>(t, "ForbiddenText")) forbiddenText = forbidden;
}

float ServerPets::Const(const std::string& key) { return mathTables.ConstFloat(key); }

// Builds a record but does not store it. An unknown species returns none before an id is drawn;
// after that point the role's pet counter has moved on.
std::optional<pb::MsgPetInfo> ServerPets::MakePet(std::uint64_t role, std::uint32_t speciesId, std::uint32_t level) {
  const PetConfig* species = FindRow(mathTables.species, static_cast<std::int32_t>(speciesId));
  if (species == nullptr) return std::nullopt;
  // Level 0 becomes 1, and a level above the maximum becomes the maximum.
  level = std::clamp<std::uint32_t>(level, 1, ePetConstDef::ePCD_MaxLevel);
  pb::MsgPetInfo pet;
  pet.set_petobjid(store.NextPetId(role));
  pet.set_petcfgid(speciesId);
  pet.set_level(level);
  pet.set_sex(static_cast<std::uint32_t>(ctx.random.Range(role, 1, 2)));
  std::vector<std::uint32_t> natures;
  if (mathTables.natures != nullptr) {
    for (const auto& [id, row] : *mathTables.natures) natures.push_back(id);
  }
  // Without nature rows the type is 0 and no draw is made, as there would be no index to pick.
  pet.set_characterstictype(natures.empty() ? 0u : natures[ctx.random.Below(role, natures.size())]);
  // Every pet starts on the first intimacy level, which has a row.
  pet.set_intimacylv(1);
  // Fills seven lists to the same length of six, so that one index is valid in each of them.
  for (std::uint32_t t = 1; t <= 6; ++t) {
    pet.add_individualvalue(static_cast<std::uint32_t>(ctx.random.Range(role, 0, 31)));
    pet.add_effortvalue(0);
    pet.add_pooleffortvalue(0);
    pet.add_intimacyattrvalue(0);
    pet.add_intimacyattrlock(false);
    pet.add_individuallock(false);
    pet.add_pettraininfo();
  }
  pet.set_abilitytype(species->Ability.empty() ? 0u : static_cast<std::uint32_t>(species->Ability.front()));
  // The most recent level-up skills, at most four, with full power points.
  const auto skill = ctx.tables.Get<int32_t, SkillConfig>("Skill");
  std::vector<std::int32_t> learnt = species->GetCurCanLearnSkillIdList(static_cast<std::int32_t>(level));
  // Done before the cut to the slot limit, so a skill without a row takes no slot from an earlier
  // one, and so that Find below can be dereferenced.
  std::erase_if(learnt, [&](std::int32_t id) { return skill.Find(id) == nullptr; });
  // Drops from the front: of six skills the first two go and the last four stay.
  if (learnt.size() > ePetConstDef::ePCD_PetMaxSkillNumber) learnt.erase(learnt.begin(), learnt.end() - ePetConstDef::ePCD_PetMaxSkillNumber);
  std::uint32_t slot = 0;
  for (const std::int32_t id : learnt) {
    auto* s = pet.add_skillinfo();
    s->set_skillindex(++slot);
    s->set_skillid(static_cast<std::uint32_t>(id));
    const auto pp = static_cast<std::uint32_t>(std::max(0, (*skill.Find(id))->PP));
    s->set_curentpp(pp);
    s->set_maxpp(pp);
  }
  pet.set_petname("");
  pet.mutable_pettraindegreeinfo();
  // PetMath's calls take no tables; the scope supplies them while it lives.
  const PetMathTables::Scope scope(mathTables);
  // Set last, since the value is worked out from the fields filled in above.
  pet.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet));
  return pet;
}

// Room is looked for before the pet is made, so a full role uses up no id. `place` commits on
// success; the early returns leave the transaction uncommitted.
std::optional<Pos> ServerPets::Grant(std::uint64_t role, std::uint32_t species, std::uint32_t level, Session* session) {
  ServerDb::Transaction tx(ctx.db);
  const auto pos = store.FreePosition(role);
  if (!pos) {
    ELOG_WARN("localserver: role {} has no room for a pet of species {}; not granted", role, species);
    return std::nullopt;
  }
  auto pet = MakePet(role, species, level);
  if (!pet) {
    ELOG_WARN("localserver: species {} has no row; no pet granted to role {}", species, role);
    return std::nullopt;
  }
  place(role, *pos, *pet, session, tx);
  return pos;
}

// Stores the record as it is, instance id included, where Grant makes a new one.
std::optional<Pos> ServerPets::GrantRecord(std::uint64_t role, const pb::MsgPetInfo& pet, Session* session) {
  ServerDb::Transaction tx(ctx.db);
  const auto pos = store.FreePosition(role);
  if (!pos) {
    ELOG_WARN("localserver: role {} has no room for pet {} (species {}); not granted", role, pet.petobjid(), pet.petcfgid());
    return std::nullopt;
  }
  place(role, *pos, pet, session, tx);
  return pos;
}

// Shared last step of both grants. The position must come from FreePosition inside `tx`, so that
// nothing else takes it in between, and `tx` is committed here, not by the caller.
void ServerPets::place(std::uint64_t role, Pos pos, const pb::MsgPetInfo& pet, Session* session, ServerDb::Transaction& tx) {
  store.Put(role, pos.first, pos.second, pet);
  // Told only once the caller's transaction holds: a later refusal in it takes the pet back.
  ctx.db.AfterCommit([this, role, pos, pet, session] {
    ELOG_INFO("localserver: role {} got pet {} (species {}, level {}) at {}:{}", role, pet.petobjid(), pet.petcfgid(),
              pet.level(), pos.first, pos.second);
    // A null session means no push: the demo pets and the starter are granted that way and reach
    // the client through PushAll.
    if (session != nullptr) {
      SyncPositions(*session, {pos});
      pb::MsgPetGetNewPetSync push;
      *push.mutable_petinfo() = pet;
      session->Send(MSG_PET_GETNEWPET_SYNC, push);
    }
  });
  // What the hooks record (the dex, the achievements) is written with the pet and taken back with
  // it; their pushes wait for the commit too, after the new pet's.
  for (const auto& hook : onGranted) hook(role, pet, session);
  tx.Commit();
}

std::uint32_t ServerPets::TeamFightPower(std::uint64_t role) {
  std::vector<pb::MsgPetInfo> team;
  for (StoredPet& p : store.List(role, PetStore::kTeam)) team.push_back(std::move(p.info));
  return FightPowerOf(team);
}

std::uint32_t ServerPets::FightPowerOf(const std::vector<pb::MsgPetInfo>& pets) {
  const PetMathTables::Scope scope(mathTables);
  // The pointers refer into `pets`, which must stay unchanged until the call below. Eggs add no
  // power.
  std::vector<const pb::MsgPetInfo*> infos;
  for (const pb::MsgPetInfo& p : pets) {
    if (!p.isegg()) infos.push_back(&p);
  }
  return PetMath::GetFightPowerPyPetList(&infos);
}

// The caller takes TeamFightPower before its change and passes it as `before`. If the change made
// no difference, neither the push nor the hooks run.
void ServerPets::PushFightPowerChange(Session& session, std::uint32_t before) {
  const std::uint32_t now = TeamFightPower(session.roleDbid);
  if (now == before) return;
  pb::MsgMiscFightPowerChangeSync power;
  power.set_frompowervalue(before);
  power.set_topowervalue(now);
  session.Send(MSG_MISC_FIGHTPOWERCHANGE_SYNC, power);
  for (const auto& hook : onFightPowerChanged) hook(session, now);
}

void ServerPets::PushMiscInfo(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgMiscInfoSync info;
  const std::uint32_t starter = store.Starter(role).value_or(0u);
  std::uint64_t first = 0;
  if (starter != 0) {
    for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
      for (const StoredPet& p : store.List(role, container)) {
        // Ids from NextPetId rise with each pet, so the lowest id is the earliest: of 5 and 9
        // held, 5 is kept. 0 means not found yet.
        if (p.info.petcfgid() == starter && (first == 0 || p.info.petobjid() < first)) first = p.info.petobjid();
      }
    }
  }
  info.set_firstpetcfgid(starter);
  // Stays 0 when the role has no starter, or holds no pet of that species any more.
  info.set_firstviipii(first);
  info.set_fightpower(TeamFightPower(role));
  session.Send(MSG_MISC_INFO_SYNC, info);
}

// Sends what the store holds now, so call it after writing. An empty bag position is left out, and
// neither message is sent without entries.
void ServerPets::SyncPositions(Session& session, const std::vector<Pos>& positions) {
  pb::MsgTeamPetSync team;
  pb::MsgBagPetSync bag;
  for (const auto& [container, index] : positions) {
    const auto held = store.At(session.roleDbid, container, index);
    if (container == PetStore::kTeam) {
      auto* e = team.add_teampetinfos();
      e->set_posindex(index);
      // An empty team position goes out as a record with id 0.
      if (held) {
        *e->mutable_petinfo() = held->info;
      } else {
        e->mutable_petinfo()->mutable_pettraindegreeinfo();
        e->mutable_petinfo()->set_petname("");
      }
    } else if (held) {
      auto* e = bag.add_bagpetinfos();
      e->set_posindex(index);
      *e->mutable_petinfo() = held->info;
    }
  }
  if (team.teampetinfos_size() > 0) session.Send(MSG_PET_TEAM_INFO_SYNC, team);
  if (bag.bagpetinfos_size() > 0) session.Send(MSG_PET_BAG_INFO_SYNC, bag);
}

void ServerPets::PushBagCapacity(Session& session) {
  pb::MsgValueInfoSync values;
  auto* v = values.add_valueinfo();
  v->set_valuekey(pb::eVT_PetBagCapacity);
  v->set_valuenumber(store.GetRolePets(session.roleDbid).bagCapacity);
  session.Send(MSG_VALUE_INFO_SYNC, values);
}

void ServerPets::GrantDemoPets(std::uint64_t role) {
  // Runs at each world entry, so the check keeps the demo pets from being granted again to a role
  // that holds some.
  if (!store.List(role, PetStore::kTeam).empty() || !store.List(role, PetStore::kBag).empty()) return;
  for (const auto& [species, level] : ctx.options.demoPets) Grant(role, species, level, nullptr);
}

// Sends the full state: the bag size, then team, bag and follow pet. Unlike SyncPositions it sends
// the team and bag lists even when empty, so the client learns of that too.
void ServerPets::PushAll(Session& session) {
  const std::uint64_t role = session.roleDbid;
  PushBagCapacity(session);
  pb::MsgTeamPetSync team;
  for (const StoredPet& p : store.List(role, PetStore::kTeam)) {
    auto* e = team.add_teampetinfos();
    e->set_posindex(p.pos);
    *e->mutable_petinfo() = p.info;
  }
  session.Send(MSG_PET_TEAM_INFO_SYNC, team);
  pb::MsgBagPetSync bag;
  for (const StoredPet& p : store.List(role, PetStore::kBag)) {
    auto* e = bag.add_bagpetinfos();
    e->set_posindex(p.pos);
    *e->mutable_petinfo() = p.info;
  }
  session.Send(MSG_PET_BAG_INFO_SYNC, bag);
  pb::MsgFollowPetInfoSync follow;
  const RolePets state = store.GetRolePets(role);
  std::uint64_t followId = state.ChosenFollowPet();
  // 0 means no choice was made, so the pet at team position 1 follows. After a stop the state is
  // kFollowStopped, this is skipped, and the id sent is 0.
  if (state.followPet == 0) {
    if (const auto lead = store.At(role, PetStore::kTeam, 1)) followId = lead->info.petobjid();
  }
  follow.set_petid(followId);
  session.Send(MSG_FOLLOWPET_INFO_SYNC, follow);
}

// Asks whether the team can still fight once `leaving` is gone and `arriving`, if given, is in.
// With one usable pet, at position 1, leaving 1 without an arrival gives false.
bool ServerPets::TeamStaysUsable(std::uint64_t role, std::uint32_t leaving, const pb::MsgPetInfo* arriving) {
  if (arriving != nullptr && Usable(*arriving)) return true;
  for (const StoredPet& p : store.List(role, PetStore::kTeam)) {
    if (p.pos != leaving && Usable(p.info)) return true;
  }
  return false;
}

// The request handlers, each deciding from the stored state only.
struct PetHandlers {
  ServerPets& pets;
  PetStore& store;

  // Both positions must hold a pet, so this swaps and does not move into an empty place. The
  // answer repeats the positions either way; the client sees a real swap through SyncPositions.
  void Switch(Session& session, const pb::MsgPetSwitchReq& req) {
    const std::uint64_t role = session.roleDbid;
    const auto& a = req.srcpetposinfo();
    const auto& b = req.targetpetposinfo();
    std::optional<StoredPet> first;
    std::optional<StoredPet> second;
    if (ValidPos(a.container(), a.posindex()) && ValidPos(b.container(), b.posindex())) {
      first = store.At(role, a.container(), a.posindex());
      second = store.At(role, b.container(), b.posindex());
    }
    bool ok = first && second && !(a.container() == b.container() && a.posindex() == b.posindex());
    // A team pet traded for a bag pet must leave the team a pet to fight with.
    if (ok && a.container() != b.container()) {
      // ValidPos admits just the team and the bag, so with different containers one side is the
      // team's.
      const StoredPet& teamSide = a.container() == PetStore::kTeam ? *first : *second;
      const StoredPet& bagSide = a.container() == PetStore::kTeam ? *second : *first;
      ok = pets.TeamStaysUsable(role, teamSide.pos, &bagSide.info);
    }
    if (ok) {
      ServerDb::Transaction tx(store.Db());
      // This Put removes the second pet's old row as well, because pet_id is unique; the next Put
      // fills that position with the first pet. Both records were read beforehand, and the
      // transaction joins the two steps.
      store.Put(role, a.container(), a.posindex(), second->info);
      store.Put(role, b.container(), b.posindex(), first->info);
      tx.Commit();
      pets.SyncPositions(session, {{a.container(), a.posindex()}, {b.container(), b.posindex()}});
    } else {
      ELOG_WARN("localserver: switch of {}:{} and {}:{} for role {} refused", a.container(), a.posindex(), b.container(),
                b.posindex(), role);
    }
    pb::MsgPetSwitchRes res;
    *res.mutable_srcpetposinfo() = a;
    *res.mutable_targetpetposinfo() = b;
    session.Send(MSG_PET_SWITCH_RES, res);
  }

  // Moves the pet at `from` to the first free position of the other container.
  bool Move(Session& session, std::uint32_t fromContainer, std::uint32_t fromPos) {
    const std::uint64_t role = session.roleDbid;
    if (!ValidPos(fromContainer, fromPos)) return false;
    const auto pet = store.At(role, fromContainer, fromPos);
    if (!pet) return false;
    // Joining the team cannot weaken it, so just leaving is checked.
    if (fromContainer == PetStore::kTeam && !pets.TeamStaysUsable(role, fromPos, nullptr)) return false;
    const std::uint32_t to = fromContainer == PetStore::kTeam ? PetStore::kBag : PetStore::kTeam;
    const std::uint32_t limit = to == PetStore::kTeam ? PetStore::kTeamSize : store.GetRolePets(role).bagCapacity;
    std::vector<bool> taken(limit + 1, false);
    for (const StoredPet& p : store.List(role, to)) {
      // Skips bag pets stored past the capacity, which would index beyond the vector.
      if (p.pos <= limit) taken[p.pos] = true;
    }
    std::uint32_t free = 0;
    // Stops at the lowest gap: 1, 2 and 4 taken gives 3; 0 means full.
    for (std::uint32_t i = 1; i <= limit && free == 0; ++i) free = taken[i] ? 0 : i;
    if (free == 0) return false;
    // Between the two writes the pet has no row, so they must commit together.
    ServerDb::Transaction tx(store.Db());
    store.Remove(role, fromContainer, fromPos);
    store.Put(role, to, free, pet->info);
    tx.Commit();
    pets.SyncPositions(session, {{fromContainer, fromPos}, {to, free}});
    return true;
  }

  // The answer is the same whether the pet moved or not; the change itself reaches the client from
  // Move.
  void MoveToBag(Session& session, const pb::MsgPetMoveBagReq& req) {
    if (!Move(session, PetStore::kTeam, req.teampetposindex())) {
      ELOG_WARN("localserver: team pet {} of role {} not moved to the bag", req.teampetposindex(), session.roleDbid);
    }
    pb::MsgPetMoveBagRes res;
    res.set_teampetposindex(req.teampetposindex());
    session.Send(MSG_PET_MOVE_BAG_RES, res);
  }

  void MoveToTeam(Session& session, const pb::MsgPetMoveTeamReq& req) {
    if (!Move(session, PetStore::kBag, req.bagpetposindex())) {
      ELOG_WARN("localserver: bag pet {} of role {} not moved to the team", req.bagpetposindex(), session.roleDbid);
    }
    pb::MsgPetMoveTeamRes res;
    res.set_bagpetposindex(req.bagpetposindex());
    session.Send(MSG_PET_MOVE_TEAM_RES, res);
  }

  // Releases one pet; false (nothing changed) when it may not go.
  bool Release(Session& session, const pb::MsgPetPosInfo& pos) {
    const std::uint64_t role = session.roleDbid;
    if (const auto refusal = pets.DeleteRefusal(role, {{pos.container(), pos.posindex()}})) {
      ELOG_WARN("localserver: pet at {}:{} of role {} may not go: {}", pos.container(), pos.posindex(), role, *refusal);
      return false;
    }
    // DeleteRefusal has to pass first, as Delete does not ask it itself.
    pets.Delete(session, pos.container(), pos.posindex());
    return true;
  }

  void ReleaseOne(Session& session, const pb::MsgPetReleaseReq& req) {
    if (!Release(session, req.petposinfo())) {
      ELOG_WARN("localserver: release of {}:{} for role {} refused", req.petposinfo().container(),
                req.petposinfo().posindex(), session.roleDbid);
    }
    pb::MsgPetReleaseRes res;
    *res.mutable_petposinfo() = req.petposinfo();
    session.Send(MSG_PET_RELEASE_RES, res);
  }

  void ReleaseBatch(Session& session, const pb::MsgPetBatchReleaseReq& req) {
    // Pets are judged one by one against what the earlier releases left, and a refused one does
    // not stop the rest. With just two usable pets in the team, both named and neither following,
    // the first goes and the second is refused.
    for (const auto& pos : req.petposinfo()) {
      if (!Release(session, pos)) {
        ELOG_WARN("localserver: batch release of {}:{} for role {} refused", pos.container(), pos.posindex(),
                  session.roleDbid);
      }
    }
    session.Send(MSG_PET_BATCHRELEASE_RES, pb::MsgPetBatchReleaseRes());
  }

  void Lock(Session& session, const pb::MsgPetLockReq& req) {
    const auto& pos = req.petposinfo();
    auto pet = ValidPos(pos.container(), pos.posindex()) ? store.At(session.roleDbid, pos.container(), pos.posindex())
                                                         : std::nullopt;
    if (pet) {
      // Flips the lock, so the same request sent twice restores the old state. A locked pet is
      // refused by DeleteRefusal, but can still be moved, switched or renamed.
      pet->info.set_islock(!pet->info.islock());
      store.Put(session.roleDbid, pos.container(), pos.posindex(), pet->info);
      pets.SyncPositions(session, {{pos.container(), pos.posindex()}});
    } else {
      LogRefusal(fmt::format("lock of {}:{}", pos.container(), pos.posindex()), session.roleDbid, "no pet there");
    }
    pb::MsgPetLockRes res;
    *res.mutable_petposinfo() = pos;
    session.Send(MSG_PET_LOCK_RES, res);
  }

  void Rename(Session& session, const pb::MsgPetChangeNameReq& req) {
    const auto& pos = req.petposinfo();
    const std::string& name = req.changename();
    auto pet = ValidPos(pos.container(), pos.posindex()) ? store.At(session.roleDbid, pos.container(), pos.posindex())
                                                         : std::nullopt;
    // The client's own rules against the server's copy of the forbidden-text table.
    const auto refusal = PetNameRule::GetRenameRefusal(name, pets.Forbidden());
    const bool nameOk = !refusal && Utf8::IsValid(name);
    if (pet && nameOk) {
      pet->info.set_petname(name);
      store.Put(session.roleDbid, pos.container(), pos.posindex(), pet->info);
      pets.SyncPositions(session, {{pos.container(), pos.posindex()}});
    } else {
      // With a pet there and no naming rule broken, the remaining reason is the encoding.
      LogRefusal(fmt::format("rename of {}:{}", pos.container(), pos.posindex()), session.roleDbid, pet ? refusal.value_or("not UTF-8") : "no pet there");
    }
    pb::MsgPetChangeNameRes res;
    *res.mutable_petposinfo() = pos;
    // Repeats the requested name even when refused; a name that was stored goes out with
    // SyncPositions.
    res.set_changename(name);
    session.Send(MSG_PET_CHANGENAME_RES, res);
  }

  // Each unlock adds the constant's positions for its diamonds, taken in the same transaction.
  void BagUnlock(Session& session) {
    const std::uint64_t role = session.roleDbid;
    // Clamped at 0 before the cast, since converting a negative float to an unsigned type can be
    // undefined.
    const auto grid = static_cast<std::uint32_t>(std::max(0.0f, pets.Const("PetBagUnlock_GetGrid")));
    const auto cost = static_cast<std::uint64_t>(std::max(0.0f, pets.Const("PetBagUnlock_CostDiamond")));
    const char* refusal = nullptr;
    {
      // The block ends the transaction before the answer is sent. A refusal leaves it without
      // Commit.
      ServerDb::Transaction tx(pets.ctx.db);
      RolePets state = store.GetRolePets(role);
      // The order matters: the diamonds are charged by the last test, so none are taken when there
      // is no step or the bag is full.
      if (grid == 0) {
        refusal = "no unlock step in the constants";
      } else if (state.bagCapacity >= PetStore::kBagMax) {
        refusal = "the bag is at its largest";
      } else if (pets.currency == nullptr ||
                 !pets.currency->Change(role, {{static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond), -static_cast<std::int64_t>(cost)}},
                                        "bag unlock", &session)) {
        refusal = "too few diamonds";
      } else {
        // The last step may be smaller: from 890 with a step of 20 the bag ends at 900.
        state.bagCapacity = std::min(PetStore::kBagMax, state.bagCapacity + grid);
        store.SetRolePets(role, state);
        tx.Commit();
      }
    }
    if (refusal != nullptr) {
      LogRefusal("bag unlock", role, refusal);
    } else {
      pets.PushBagCapacity(session);
    }
    session.Send(MSG_PET_BAG_UNLOCK_RES, pb::MsgPetBagUnlockRes());
  }

  // The starter choice of a role whose world entry is held for it: one of the three starters,
  // once. The pet takes the first team position and follows the player; then the entry finishes.
  void SelectStarter(Session& session, const pb::MsgPetTeamSelectStartPetReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t species = req.petcfgid();
    const bool starter = std::find(kStarterPetCfgIds.begin(), kStarterPetCfgIds.end(), species) != kStarterPetCfgIds.end();
    // Any answer enters the world, so a refusal is answered by asking again while the entry is
    // still held for the choice.
    const auto refuse = [&](const char* why) {
      LogRefusal(fmt::format("starter {}", species), role, why);
      // Asked again just while the choice is open: a role already in the world or with a starter
      // stored is not asked.
      if (role != 0 && session.state != Session::State::InWorld && !store.Starter(role)) {
        session.Send(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, pb::MsgPetTeamNeedSelectPetSync());
      }
    };
    if (role == 0 || session.state == Session::State::InWorld || !starter || store.Starter(role)) {
      return refuse(!starter ? "not a starter species" : store.Starter(role) ? "the role has chosen already" : "not asked");
    }
    // No session is passed, so the pet is not pushed by itself; PushAll sends it below.
    const auto pos = pets.Grant(role, species, kStarterLevel, nullptr);
    if (!pos) return refuse("the pet could not be granted");
    if (!store.SetStarter(role, species)) {
      return LogRefusal(fmt::format("starter {}", species), role, "the choice could not be stored");
    }
    RolePets state = store.GetRolePets(role);
    if (const auto held = store.At(role, pos->first, pos->second)) state.followPet = held->info.petobjid();
    store.SetRolePets(role, state);
    pets.PushAll(session);
    pb::MsgPetTeamSelectStartPetRes res;
    res.set_petcfgid(species);
    session.Send(MSG_PET_TEAM_SELECT_START_PET_RES, res);
    // Comes last, once the pet, the choice and the follow pet are stored: this completes the entry
    // that holdEnterWorld held back.
    pets.ctx.finishEnterWorld(session);
  }

  // The follow pet must be the role's, out of its egg, and of a species that follows on the
  // ground or in the sky; 0 stops following. The new choice is answered and pushed.
  void Follow(Session& session, const pb::MsgFollowPetInfoChangePetReq& req) {
    const std::uint64_t role = session.roleDbid;
    RolePets state = store.GetRolePets(role);
    const pb::MsgPetInfo* pet = nullptr;
    // Owns the records `pet` points into; it is filled completely before the pointer is taken, as
    // growing the vector would move them.
    std::vector<StoredPet> held;
    for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
      for (StoredPet& p : store.List(role, container)) held.push_back(std::move(p));
    }
    for (const StoredPet& p : held) pet = p.info.petobjid() == req.petid() ? &p.info : pet;
    const PetConfig* species =
        pet == nullptr ? nullptr : FindRow(pets.MathTables().species, static_cast<std::int32_t>(pet->petcfgid()));
    const bool follows = species != nullptr && !pet->isegg() && (species->IsCanFollowInGround() || species->IsCanFollowInSky());
    if (req.petid() == 0 || follows) {
      // Stopping is stored as kFollowStopped, since a stored 0 would let the lead pet follow
      // again.
      state.followPet = req.petid() == 0 ? RolePets::kFollowStopped : req.petid();
      store.SetRolePets(role, state);
      pb::MsgFollowPetInfoSync push;
      push.set_petid(state.ChosenFollowPet());
      session.Send(MSG_FOLLOWPET_INFO_SYNC, push);
    } else {
      LogRefusal(fmt::format("follow pet {}", req.petid()), role, pet == nullptr ? "not held" : "it cannot follow");
    }
    pb::MsgFollowPetInfoChangePetRes res;
    // After a refusal `state` is unchanged, so this answers with the earlier choice, or 0 if there
    // was none.
    res.set_petid(state.ChosenFollowPet());
    session.Send(MSG_FOLLOWPET_CHANGEPET_RES, res);
  }
};

// Judges all positions as one group and writes nothing; the first reason found is returned, and
// none means all may go. Release passes one position, the pet exchange its whole list.
std::optional<std::string> ServerPets::DeleteRefusal(std::uint64_t role, const std::vector<Pos>& positions) {
  std::vector<Pos> seen;
  bool teamLoses = false;
  const RolePets state = store.GetRolePets(role);
  for (const auto& [container, pos] : positions) {
    if (!ValidPos(container, pos)) return "no such position";
    // A repeat would have the caller count one pet twice.
    if (std::find(seen.begin(), seen.end(), Pos{container, pos}) != seen.end()) return "a position named twice";
    seen.emplace_back(container, pos);
    const auto pet = store.At(role, container, pos);
    if (!pet) return "no pet there";
    if (pet->info.isegg()) return "an egg";
    if (pet->info.islock()) return "a locked pet";
    const auto lead = store.At(role, PetStore::kTeam, 1);
    // After a stop, followPet is kFollowStopped, which matches no pet, so the lead loses this
    // protection. With 0 the lead counts as the follow pet, as in PushAll.
    const std::uint64_t follow = state.followPet != 0 ? state.followPet : lead ? lead->info.petobjid() : 0;
    if (pet->info.petobjid() == follow) return "the follow pet";
    for (const auto& check : deleteChecks) {
      if (auto refusal = check(role, pet->info)) return refusal;
    }
    teamLoses = teamLoses || container == PetStore::kTeam;
  }
  // Giving up bag pets leaves the team as it is, so a team without a usable pet does not block
  // that.
  if (!teamLoses) return std::nullopt;
  for (const StoredPet& p : store.List(role, PetStore::kTeam)) {
    // Looks for a usable team pet that is not named: with usable pets at 1 and 2, naming 2 passes
    // and naming both ends in the refusal below.
    if (Usable(p.info) && std::find(seen.begin(), seen.end(), Pos{PetStore::kTeam, p.pos}) == seen.end()) {
      return std::nullopt;
    }
  }
  return "the team would keep no pet to fight";
}

// The caller must have asked DeleteRefusal. An empty position is passed over in silence. The
// delete push holds `session` by reference until the commit, so the session must outlive the
// transaction.
void ServerPets::Delete(Session& session, std::uint32_t container, std::uint32_t pos) {
  // Read before the removal, since the log and the hooks need the pet's id.
  const auto pet = store.At(session.roleDbid, container, pos);
  if (!pet) return;
  store.Remove(session.roleDbid, container, pos);
  pb::MsgPetDeleteSync push;
  push.mutable_petposinfo()->set_container(container);
  push.mutable_petposinfo()->set_posindex(pos);
  // Inside a caller's transaction the client hears of it once that commits.
  ctx.db.AfterCommit([&session, push] { session.Send(MSG_PET_DELETE_SYNC, push); });
  ELOG_INFO("localserver: role {} gave up pet {}", session.roleDbid, pet->info.petobjid());
  // Runs at once and not after the commit, so what hooks write falls in the caller's transaction.
  for (const auto& hook : onDeleted) hook(session, pet->info.petobjid());
}

// The result is detached from the store, so changes need a Put at its container and position. Id 0
// marks an empty record and finds nothing.
std::optional<StoredPet> ServerPets::FindPet(std::uint64_t role, std::uint64_t petObjId) {
  if (petObjId == 0) return std::nullopt;
  for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
    for (StoredPet& held : store.List(role, container)) {
      if (held.info.petobjid() == petObjId) return std::move(held);
    }
  }
  return std::nullopt;
}

ServerPets& RegisterPetsFeature(ServerContext& ctx) {
  // Tables are declared before ServerPets is built, because its constructor looks them up.
  ctx.tables.Declare<int32_t, SkillConfig>("Skill");
  ctx.tables.Declare<uint32_t, PetTrainConfig>("PetTrain");
  ctx.tables.Declare<int32_t, PetConfig>("pet");
  ctx.tables.Declare<uint32_t, CharacteristicsConfig>("Characteristics");
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, PetStarConfig>("PetStar");
  ctx.tables.Declare<uint32_t, PetIntimacyConfig>("PetIntimacy");
  ctx.tables.Declare<uint32_t, PetAdvancedPromotionConfig>("PetAdvancedPromotion");
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  ctx.tables.Declare<uint32_t, ConsortiaSciTechConfig>("ConsortiaSciTech");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, LevelConfig>("Level");
  ctx.tables.Declare<eRuneTypeDef, RuneTypeConfig>("RuneType");
  ctx.tables.Declare<std::string, ForbiddenTextConfig>("ForbiddenText", TableRows::MayBeEmpty);
  PetStore::AddMigrations(ctx.db);
  // Kept by the context, as the lambdas below hold references to both objects.
  ServerPets& pets = ctx.Keep<ServerPets>(ctx);
  PetHandlers& h = ctx.Keep<PetHandlers>(PetHandlers{pets, pets.Store()});
  ctx.onEnterWorld.push_back([&pets](Session& session) {
    // Demo pets come first so that both pushes include them.
    pets.GrantDemoPets(session.roleDbid);
    pets.PushAll(session);
    pets.PushMiscInfo(session);
  });
  if (ctx.options.askStarterPet) {
    // Returning true holds the entry until SelectStarter calls finishEnterWorld; false lets it go
    // on.
    ctx.holdEnterWorld.push_back([&pets](Session& session) {
      PetStore& store = pets.Store();
      const std::uint64_t role = session.roleDbid;
      // A role with pets but no recorded starter is let in without being asked.
      if (store.Starter(role) || !store.List(role, PetStore::kTeam).empty() || !store.List(role, PetStore::kBag).empty()) {
        return false;
      }
      ELOG_INFO("localserver: role {} owns no pet; asking for a starter", role);
      session.Send(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, pb::MsgPetTeamNeedSelectPetSync());
      return true;
    });
  }
  using L = Session::Listener;
  // Needs::Verified, not InWorld: the role is still held before the world when it chooses.
  ctx.handlers.Handle<pb::MsgPetTeamSelectStartPetReq>(
      L::Gate, MSG_PET_TEAM_SELECT_START_PET_REQ, Needs::Verified,
      [&h](Session& s, const pb::MsgPetTeamSelectStartPetReq& r) { h.SelectStarter(s, r); });
  ctx.handlers.Handle<pb::MsgPetSwitchReq>(L::Gate, MSG_PET_SWITCH_REQ, Needs::InWorld,
                                           [&h](Session& s, const pb::MsgPetSwitchReq& r) { h.Switch(s, r); });
  ctx.handlers.Handle<pb::MsgPetMoveBagReq>(L::Gate, MSG_PET_MOVE_BAG_REQ, Needs::InWorld,
                                            [&h](Session& s, const pb::MsgPetMoveBagReq& r) { h.MoveToBag(s, r); });
  ctx.handlers.Handle<pb::MsgPetMoveTeamReq>(L::Gate, MSG_PET_MOVE_TEAM_REQ, Needs::InWorld,
                                             [&h](Session& s, const pb::MsgPetMoveTeamReq& r) { h.MoveToTeam(s, r); });
  ctx.handlers.Handle<pb::MsgPetReleaseReq>(L::Gate, MSG_PET_RELEASE_REQ, Needs::InWorld,
                                            [&h](Session& s, const pb::MsgPetReleaseReq& r) { h.ReleaseOne(s, r); });
  ctx.handlers.Handle<pb::MsgPetBatchReleaseReq>(L::Gate, MSG_PET_BATCHRELEASE_REQ, Needs::InWorld,
                                                 [&h](Session& s, const pb::MsgPetBatchReleaseReq& r) { h.ReleaseBatch(s, r); });
  ctx.handlers.Handle<pb::MsgPetLockReq>(L::Gate, MSG_PET_LOCK_REQ, Needs::InWorld,
                                         [&h](Session& s, const pb::MsgPetLockReq& r) { h.Lock(s, r); });
  ctx.handlers.Handle<pb::MsgPetChangeNameReq>(L::Gate, MSG_PET_CHANGENAME_REQ, Needs::InWorld,
                                               [&h](Session& s, const pb::MsgPetChangeNameReq& r) { h.Rename(s, r); });
  ctx.handlers.Handle<pb::MsgPetBagUnlockReq>(L::Gate, MSG_PET_BAG_UNLOCK_REQ, Needs::InWorld,
                                              [&h](Session& s, const pb::MsgPetBagUnlockReq&) { h.BagUnlock(s); });
  ctx.handlers.Handle<pb::MsgFollowPetInfoChangePetReq>(
      L::Gate, MSG_FOLLOWPET_CHANGEPET_REQ, Needs::InWorld,
      [&h](Session& s, const pb::MsgFollowPetInfoChangePetReq& r) { h.Follow(s, r); });
  ctx.devCommands.Add("addpet", "addpet <species> <level>", Needs::InWorld,
                      [&pets](Session& session, const DevCommands::Args& args) {
                        const std::string usage = "addpet <species> <level>";
                        const auto species = DevCommands::Number(args, 0, usage);
                        const auto level = DevCommands::Number(args, 1, usage);
                        // Checked before the casts: -1 as an unsigned species would be 4294967295.
                        if (species <= 0 || level <= 0 || level > 100) throw DevCommandError(usage);
                        pets.Grant(session.roleDbid, static_cast<std::uint32_t>(species), static_cast<std::uint32_t>(level),
                                   &session);
                      });
  return pets;
}
