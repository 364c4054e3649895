/*
 * Breeds pets left in two places per role and hatches the eggs that come of it. Requests, world
 * entry and a once-a-second tick, all wired up at the end, drive one cycle: a put that completes a
 * pair sets a due time, the clock turns that into a waiting egg, and a fetch grants the egg and
 * schedules the next. The stored pets and one state row per role carry this across logins. Methods
 * that change a loaded State must save it themselves, and steps that move a pet or gold together
 * with that state share a transaction, with the answers sent after the commit.
 */
#include "tools/localserver/core/growth/hatch/hatch_feature.h"

#include <algorithm>
#include <limits>
#include <set>

#include "config/framework/reward_item.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_hatch_tool.h"
#include "proto/hatch.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/stored_record.h"
#include "tools/localserver/core/store/currency_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr std::uint32_t kGold = 1;
constexpr const char* kCostKey = "Hatch_GetPetCostGold";

// The database binds signed 64-bit integers. Ids are converted the same way in each query, so a
// row is found again under the id it was written with.
std::int64_t I(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// An egg in the team doesn't help, even when the pet inside has one of the two abilities.
bool Helps(const pb::MsgPetInfo& pet) {
  return !pet.isegg() && (pet.abilitytype() == static_cast<std::uint32_t>(ePetAbilityType::ePAT_Ember_Hide) ||
                          pet.abilitytype() == static_cast<std::uint32_t>(ePetAbilityType::ePAT_Lava_Shell));
}

// A missing species row counts as belonging to no group, which spares EggSpecies a null check.
bool InGroup(const PetConfig* row, ePetEggGroupType group) {
  return row != nullptr && std::find(row->EggGroup.begin(), row->EggGroup.end(), group) != row->EggGroup.end();
}

}  // namespace

void ServerHatch::AddMigrations(ServerDb& db) {
  // The key of role and place lets SetPlace replace a place's pet in one statement. The pet column
  // holds the whole record as text, so a pet in a place exists here and no longer in the pet
  // store.
  db.AddMigration("hatch", 1,
                  "CREATE TABLE IF NOT EXISTS hatch_places (role INTEGER NOT NULL, place INTEGER NOT NULL,"
                  " pet TEXT NOT NULL, PRIMARY KEY (role, place));"
                  "CREATE TABLE IF NOT EXISTS hatch_state (role INTEGER PRIMARY KEY, egg_waiting INTEGER NOT NULL,"
                  " egg_due INTEGER NOT NULL, kit_given INTEGER NOT NULL);");
}

// A role without a row gets the defaults: no egg waiting, none coming, kit not given. That is what
// makes the first entry into the world hand out the kit.
ServerHatch::State ServerHatch::Load(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT egg_waiting, egg_due, kit_given FROM hatch_state WHERE role = ?");
  s.Bind(1, I(role));
  State state;
  if (s.Step()) {
    state.eggWaiting = s.Int(0) != 0;
    state.eggDue = static_cast<std::uint32_t>(s.Int(1));
    state.kitGiven = s.Int(2) != 0;
  }
  return state;
}

// Replaces the whole row, so the state passed in should come from Load. Saving a fresh State would
// also clear kitGiven and bring the kit a second time.
void ServerHatch::Save(std::uint64_t role, const State& state) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "INSERT OR REPLACE INTO hatch_state (role, egg_waiting, egg_due, kit_given) VALUES (?, ?, ?, ?)");
  s.Bind(1, I(role)).Bind(2, std::int64_t{state.eggWaiting ? 1 : 0}).Bind(3, std::int64_t{state.eggDue});
  s.Bind(4, std::int64_t{state.kitGiven ? 1 : 0});
  s.Run();
}

std::optional<pb::MsgPetInfo> ServerHatch::Place(std::uint64_t role, std::uint32_t place) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT pet FROM hatch_places WHERE role = ? AND place = ?");
  s.Bind(1, I(role)).Bind(2, std::int64_t{place});
  if (!s.Step()) return std::nullopt;
  pb::MsgPetInfo pet;
  // A record that can't be read is reported like an empty place.
  if (!StoredRecord::Read(s.Text(0), pet)) return std::nullopt;
  return pet;
}

bool ServerHatch::EggWaiting(std::uint64_t role) { return Load(role).eggWaiting; }

// A null pet empties the place; otherwise the record is written over whatever the place held.
void ServerHatch::SetPlace(std::uint64_t role, std::uint32_t place, const pb::MsgPetInfo* pet) {
  auto lock = ctx.db.Lock();
  if (pet == nullptr) {
    Stmt s(ctx.db, "DELETE FROM hatch_places WHERE role = ? AND place = ?");
    s.Bind(1, I(role)).Bind(2, std::int64_t{place});
    s.Run();
    return;
  }
  Stmt s(ctx.db, "INSERT OR REPLACE INTO hatch_places (role, place, pet) VALUES (?, ?, ?)");
  s.Bind(1, I(role)).Bind(2, std::int64_t{place}).Bind(3, StoredRecord::Write(*pet));
  s.Run();
}

void ServerHatch::SendPlaces(Session& session) {
  pb::MsgHatchPetInfoRes res;
  // An empty place leaves its field unset, which is how the receiver tells it from a place with a
  // pet.
  if (auto one = Place(session.roleDbid, 1)) *res.mutable_hatchpet1() = *one;
  if (auto two = Place(session.roleDbid, 2)) *res.mutable_hatchpet2() = *two;
  session.Send(MSG_HATCHPET_INFO_RES, res);
}

void ServerHatch::SendEggFlag(Session& session, bool waiting) {
  pb::MsgHatchPetHatchEggInfoRes res;
  res.set_ishaveegg(waiting);
  session.Send(MSG_HATCHPET_HATCHEGG_INFO_RES, res);
}

// Reads the places from the database, so a change to them has to be written before this is asked.
// ePHTE_None means that the judgment found nothing against the pair.
bool ServerHatch::Breeds(std::uint64_t role) {
  const auto a = Place(role, 1);
  const auto b = Place(role, 2);
  if (!a || !b) return false;
  const PetMathTables& tables = pets.MathTables();
  return PetHatchTool::Judge(&*a, &*b, [&tables](std::uint32_t id) { return FindRow(tables.species, static_cast<std::int32_t>(id)); }) ==
         ePHTE_None;
}

// Changes just the state it is given; the caller saves it.
void ServerHatch::ScheduleEgg(std::uint64_t role, State& state) {
  // A due time already set stays as it is, so calling again doesn't push the egg further away.
  if (state.eggWaiting || state.eggDue != 0 || !Breeds(role)) return;
  // With the clock at 1000 and a wait of 10 the egg is due at 1010. The lower bound of 1 matters
  // when the sum comes out as 0, which would read as no egg coming.
  state.eggDue = std::max<std::uint32_t>(1, ctx.clock.Now() + ctx.options.eggSeconds);  // 0 means none
}

// Positions count from 1 up to the role's capacity, itself capped at kBagMax. With 1, 2 and 4
// taken the answer is 3; none means that the storage is full.
std::optional<std::uint32_t> ServerHatch::FreeBagPos(std::uint64_t role) {
  PetStore& store = pets.Store();
  const std::uint32_t capacity = std::min(store.GetRolePets(role).bagCapacity, PetStore::kBagMax);
  std::set<std::uint32_t> used;
  for (const StoredPet& p : store.List(role, PetStore::kBag)) used.insert(p.pos);
  for (std::uint32_t pos = 1; pos <= capacity; ++pos) {
    if (used.count(pos) == 0) return pos;
  }
  return std::nullopt;
}

// Makes all its checks before it writes, so a refusal leaves the pet where it is. The refusal text
// is for the log; the handler sends the empty reply.
std::optional<std::string> ServerHatch::Put(Session& session, std::uint32_t container, std::uint32_t pos) {
  const std::uint64_t role = session.roleDbid;
  if (container != PetStore::kTeam && container != PetStore::kBag) return "container " + std::to_string(container) + " is no pet container";
  const auto held = pets.Store().At(role, container, pos);
  if (!held) return "no pet at " + std::to_string(container) + ":" + std::to_string(pos);
  if (held->info.isegg()) return "the pet is an egg";
  if (auto refusal = pets.DeleteRefusal(role, {{container, pos}})) return refusal;
  // Takes the lowest empty place, so place 1 is filled first even when place 2 is occupied. 0
  // stands for no empty place.
  const std::uint32_t place = !Place(role, 1) ? 1u : !Place(role, 2) ? 2u : 0u;
  if (place == 0) return "both hatch places are taken";
  {
    // Storing the pet in its place and deleting it from its container belong together: one without
    // the other would double the pet or lose it.
    ServerDb::Transaction tx(ctx.db);
    SetPlace(role, place, &held->info);
    pets.Delete(session, container, pos);
    State state = Load(role);
    // Has to come after SetPlace, since the pair is judged on the stored places. The first pet of
    // a pair schedules nothing.
    ScheduleEgg(role, state);
    Save(role, state);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} put pet {} into hatch place {}", role, held->info.petobjid(), place);
  SendPlaces(session);
  pb::MsgHatchPetPutPetRes res;
  *res.mutable_petpetinfo() = held->info;
  session.Send(MSG_HATCHPET_PUTPET_RES, res);
  // Without a wait the egg is there at once.
  MakeReady(session);
  return std::nullopt;
}

// Checks place, room and gold in turn, then pays and moves the pet in one transaction. A place
// outside 1 and 2 is refused before the database is read.
std::optional<std::string> ServerHatch::TakeBack(Session& session, std::uint32_t place) {
  const std::uint64_t role = session.roleDbid;
  if (place != 1 && place != 2) return "hatch place " + std::to_string(place) + " does not exist";
  const auto pet = Place(role, place);
  if (!pet) return "hatch place " + std::to_string(place) + " is empty";
  const auto pos = FreeBagPos(role);
  if (!pos) return "the pet storage is full";
  const ConstValueConfig* row = FindRow(pets.MathTables().constants, std::string(kCostKey));
  // Without the constant in the tables the take-back is free.
  const std::uint32_t cost = row == nullptr ? 0u : row->GetUIntValue();
  if (currency.Get(role, kGold) < cost) return "gold below the price " + std::to_string(cost);
  {
    ServerDb::Transaction tx(ctx.db);
    // The change can still fail after the check above; returning here skips the commit, and the
    // pet hasn't been moved yet. A price of 0 skips the currency altogether. With 250 gold and a
    // price of 200, 50 remain.
    if (cost > 0 && !currency.Change(role, {{kGold, -static_cast<std::int64_t>(cost)}}, "hatch", &session)) return "the gold changed under it";
    pets.Store().Put(role, PetStore::kBag, *pos, *pet);
    SetPlace(role, place, nullptr);
    State state = Load(role);
    // Returning the pet later doesn't resume the old wait: the put that completes the pair sets a
    // new due time, a full eggSeconds ahead.
    state.eggDue = 0;  // the pair is broken
    Save(role, state);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} took pet {} back from hatch place {} for {} gold", role, pet->petobjid(), place, cost);
  // Sent after the commit, so the client hears of the position once the pet is stored there.
  pets.SyncPositions(session, {{PetStore::kBag, *pos}});
  SendPlaces(session);
  pb::MsgHatchPetGetPetRes res;
  *res.mutable_petpetinfo() = *pet;
  session.Send(MSG_HATCHPET_GETPET_RES, res);
  return std::nullopt;
}

// Chooses one parent, then walks its evolution chain back to the start, so that an evolved parent
// still gives an egg of the basic stage.
std::uint32_t ServerHatch::EggSpecies(const pb::MsgPetInfo& a, const pb::MsgPetInfo& b) {
  const PetMathTables& tables = pets.MathTables();
  const auto species = [&](const pb::MsgPetInfo& p) { return FindRow(tables.species, static_cast<std::int32_t>(p.petcfgid())); };
  // The partner that is not of the Tarsel group, else the female.
  const pb::MsgPetInfo* mother = &a;
  // The group decides before the sex. When a is of the group, b is taken whatever its sex; when
  // just b is, a stays. With neither in it a female b wins, and otherwise a is kept, so a male 400
  // beside a female 401 gives 401.
  if (InGroup(species(a), ePetEggGroupType::ePEGT_Tarsel)) {
    mother = &b;
  } else if (!InGroup(species(b), ePetEggGroupType::ePEGT_Tarsel) &&
             b.sex() == static_cast<std::uint32_t>(ePetSexType::ePST_Female)) {
    mother = &b;
  }
  // The first stage of its chain.
  const auto& chain = ctx.tables.Get<uint32_t, PetEvolutionConfig>("petevolution");
  std::uint32_t id = mother->petcfgid();
  // Follows FromSpecies back: where 6 comes from 5, 5 from 104 and 104 from 0, the result is 104.
  // The limit of 16 steps ends the walk even if the rows form a circle.
  for (int guard = 0; guard < 16; ++guard) {
    const auto* row = chain.Find(id);
    // Stops as well before a stage that has no species row, so the walk doesn't step onto an id
    // that no pet can be made of.
    if (row == nullptr || (*row)->FromSpecies == 0 || FindRow(tables.species, static_cast<std::int32_t>((*row)->FromSpecies)) == nullptr) break;
    id = (*row)->FromSpecies;
  }
  return id;
}

// Answers the client itself on both paths, unlike Put and TakeBack, whose handlers send the
// refusal.
std::optional<std::string> ServerHatch::FetchEgg(Session& session) {
  const std::uint64_t role = session.roleDbid;
  State state = Load(role);
  pb::MsgHatchPetGetHatchEggRes res;
  const auto a = Place(role, 1);
  const auto b = Place(role, 2);
  // Sends error code 1 and hands the reason back, so that each refusal is a single return.
  const auto refuse = [&](std::string why) {
    res.set_errorcode(1);
    session.Send(MSG_HATCHPET_GET_HATCHEGG_RES, res);
    return why;
  };
  std::optional<pb::MsgPetInfo> egg;
  // The egg is made from the pair as it stands now, not as it stood when the egg was scheduled.
  // Room is checked before a pet is made.
  if (state.eggWaiting && a && b && pets.HasRoom(role)) egg = pets.MakePet(role, EggSpecies(*a, *b), 1);
  if (!egg) return refuse(!state.eggWaiting ? "no egg waits" : !(a && b) ? "the pair is gone" : "no room for the egg");
  // MakePet gives a complete pet of level 1; the flag alone makes it an egg. Its steps start at 0
  // and count up towards HatchStep.
  egg->set_isegg(true);
  egg->set_hatchpeteggseconds(0);
  {
    // If the grant refuses, the function returns with nothing committed and the changed state
    // unsaved, so the egg goes on waiting.
    ServerDb::Transaction tx(ctx.db);
    // The egg with the values rolled for it goes through the one grant.
    if (auto why = grants.GrantRewards(role, {}, GrantExtras{{}, {*egg}}, "hatch egg", &session)) return refuse(*why);
    // Must be cleared before ScheduleEgg, which does nothing while an egg waits. The pair is still
    // in its places, so the next egg is scheduled right away.
    state.eggWaiting = false;
    ScheduleEgg(role, state);
    Save(role, state);
    tx.Commit();
  }
  // Marked after the commit, so an egg whose grant failed leaves no mark behind. CountSteps
  // removes the mark on its next pass.
  freshEggs.insert(egg->petobjid());
  ELOG_INFO("localserver: role {} fetched egg {} of species {}", role, egg->petobjid(), egg->petcfgid());
  res.set_errorcode(0);
  *res.mutable_hatchegginfo() = *egg;
  session.Send(MSG_HATCHPET_GET_HATCHEGG_RES, res);
  SendEggFlag(session, false);
  return std::nullopt;
}

// Sets kitGiven in the caller's state; Enter saves it. An option that doesn't name exactly two
// species gives no kit and leaves the flag clear.
void ServerHatch::GiveKit(Session& session, State& state) {
  if (state.kitGiven || ctx.options.demoHatchPair.size() != 2) return;
  // Set before the pets are made, so the kit counts as given even if the storage is full or a pet
  // can't be made.
  state.kitGiven = true;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> placed;
  std::uint32_t sex = static_cast<std::uint32_t>(ePetSexType::ePST_Male);
  for (const std::uint32_t species : ctx.options.demoHatchPair) {
    // Asked anew for each pet, after the one before was stored; in an empty storage the two get
    // positions 1 and 2.
    const auto pos = FreeBagPos(session.roleDbid);
    auto pet = pets.MakePet(session.roleDbid, species, 5);
    if (!pos || !pet) break;
    // The first species becomes the male and the second the female, whatever sex was rolled for
    // them.
    pet->set_sex(sex);
    sex = static_cast<std::uint32_t>(ePetSexType::ePST_Female);
    pets.Store().Put(session.roleDbid, PetStore::kBag, *pos, *pet);
    placed.push_back({PetStore::kBag, *pos});
  }
  if (!placed.empty()) pets.SyncPositions(session, placed);
}

void ServerHatch::Enter(Session& session) {
  const std::uint64_t role = session.roleDbid;
  State state = Load(role);
  GiveKit(session, state);
  // Covers an egg whose time came while the role was away. No push of its own is needed, as the
  // flag goes out below in either case.
  if (state.eggDue != 0 && ctx.clock.Now() >= state.eggDue) {
    state.eggWaiting = true;
    state.eggDue = 0;
  }
  // Keeps both the given kit and an egg that has just become ready, before the client is told of
  // them.
  Save(role, state);
  SendPlaces(session);
  SendEggFlag(session, state.eggWaiting);
}

// Returns early while nothing is due, which is the usual case when called each second.
void ServerHatch::MakeReady(Session& session) {
  State state = Load(session.roleDbid);
  if (state.eggDue == 0 || ctx.clock.Now() < state.eggDue) return;
  state.eggDue = 0;
  // The pair is judged again at the due time. If it doesn't breed now, the due time is dropped, no
  // egg appears and nothing is pushed.
  state.eggWaiting = Breeds(session.roleDbid);
  Save(session.roleDbid, state);
  if (state.eggWaiting) {
    ELOG_INFO("localserver: an egg waits for role {}", session.roleDbid);
    SendEggFlag(session, true);
  }
}

// Advances the eggs in the team and hatches those that have enough steps. Eggs in the storage
// aren't looked at.
void ServerHatch::CountSteps(Session& session, std::uint32_t seconds) {
  const std::uint64_t role = session.roleDbid;
  std::vector<StoredPet> team = pets.Store().List(role, PetStore::kTeam);
  if (std::none_of(team.begin(), team.end(), [](const StoredPet& p) { return p.info.isegg(); })) return;
  // Judged once for the whole team, so a second helper adds nothing, and a pet that hatches in
  // this pass helps from the next one on.
  const bool helped = std::any_of(team.begin(), team.end(), [](const StoredPet& p) { return Helps(p.info); });
  // Worked out in 64 bits so that large settings don't wrap. One second at speed 100 adds 100
  // steps, or 200 beside a helper; an egg needing 4800 steps takes 48 or 24 seconds.
  const std::uint64_t add = std::uint64_t{seconds} * (helped ? 2u : 1u) * ctx.options.hatchSpeed;
  const PetMathTables& tables = pets.MathTables();
  for (StoredPet& p : team) {
    // The erase both tests and removes the mark: a fresh egg is skipped once and counts from the
    // next second. Pets that aren't eggs never reach the erase.
    if (!p.info.isegg() || freshEggs.erase(p.info.petobjid()) != 0) continue;
    // Held at the largest 32-bit value, as the field would otherwise wrap and the egg start over.
    const std::uint64_t steps = std::min<std::uint64_t>(p.info.hatchpeteggseconds() + add, std::numeric_limits<std::uint32_t>::max());
    p.info.set_hatchpeteggseconds(static_cast<std::uint32_t>(steps));
    const PetConfig* species = FindRow(tables.species, static_cast<std::int32_t>(p.info.petcfgid()));
    // An egg whose species has no row keeps its steps stored but doesn't hatch.
    if (species == nullptr || steps < species->HatchStep) {
      pets.Store().Put(role, p.container, p.pos, p.info);
      continue;
    }
    // Hatched: the values stay, hit points fill.
    p.info.set_isegg(false);
    {
      // GetAttrValue isn't handed any tables, so the scope provides the server's for this one call
      // and ends with the block.
      const PetMathTables::Scope scope(tables);
      p.info.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, p.info));
    }
    // Stored before the sync, which is given a position and not the record.
    pets.Store().Put(role, p.container, p.pos, p.info);
    ELOG_INFO("localserver: egg {} of role {} hatched into species {}", p.info.petobjid(), role, p.info.petcfgid());
    pets.SyncPositions(session, {{p.container, p.pos}});
    pb::MsgPetEggHatchSync sync;
    *sync.mutable_petinfo() = p.info;
    session.Send(MSG_PET_EGG_HATCH_SYNC, sync);
    // Runs once the hatched pet is stored and both pushes are out, so a hook that looks the pet up
    // finds it hatched.
    for (const auto& hook : onHatched) hook(session, p.info);
  }
}

// Eggs in the team gain steps just for roles in the world, while the wait for a new egg follows
// the clock and also passes while a role is away.
void ServerHatch::Second() {
  for (Session* session : ctx.sessions.InWorld()) {
    MakeReady(*session);
    CountSteps(*session, 1);
  }
}

ServerHatch& RegisterHatchFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, RewardGrants& grants) {
  // Declares the table that EggSpecies reads when an egg is fetched.
  ctx.tables.Declare<uint32_t, PetEvolutionConfig>("petevolution");
  ServerHatch::AddMigrations(ctx.db);
  // The handlers and hooks below hold a reference to this object, so the context has to keep it
  // for as long as they can be called.
  ServerHatch& hatch = ctx.Keep<ServerHatch>(ctx, pets, currency, grants);
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgHatchPetPutPetReq>(L::Gate, MSG_HATCHPET_PUTPET_REQ, Needs::InWorld,
                                                [&hatch](Session& s, const pb::MsgHatchPetPutPetReq& r) {
                                                  // A reply with no pet: the keeper says nothing and nothing moved.
                                                  if (auto refusal = hatch.Put(s, r.containertype(), r.posindex())) {
                                                    LogRefusal("hatch put", s.roleDbid, *refusal);
                                                    s.Send(MSG_HATCHPET_PUTPET_RES, pb::MsgHatchPetPutPetRes());
                                                  }
                                                });
  ctx.handlers.Handle<pb::MsgHatchPetGetPetReq>(L::Gate, MSG_HATCHPET_GETPET_REQ, Needs::InWorld,
                                                [&hatch](Session& s, const pb::MsgHatchPetGetPetReq& r) {
                                                  if (auto refusal = hatch.TakeBack(s, r.hatchpos())) {
                                                    LogRefusal("hatch take-back", s.roleDbid, *refusal);
                                                    s.Send(MSG_HATCHPET_GETPET_RES, pb::MsgHatchPetGetPetRes());
                                                  }
                                                });
  ctx.handlers.Handle<pb::MsgHatchPetGetHatchEggReq>(L::Gate, MSG_HATCHPET_GET_HATCHEGG_REQ, Needs::InWorld,
                                                     [&hatch](Session& s, const pb::MsgHatchPetGetHatchEggReq&) {
                                                       // Logs and sends nothing, because FetchEgg has
                                                       // already answered with its error code.
                                                       if (auto refusal = hatch.FetchEgg(s)) {
                                                         LogRefusal("egg fetch", s.roleDbid, *refusal);
                                                       }
                                                     });
  ctx.onEnterWorld.push_back([&hatch](Session& session) { hatch.Enter(session); });
  ctx.onSecond.push_back([&hatch] { hatch.Second(); });
  return hatch;
}
