// The encounter and the line-up: a pet-area report or another feature starts a battle, the
// team and the wild pet are put on their sides, and the battle is entered, offered again after a
// lost connection, or dropped.
#include "tools/localserver/core/battle/battle_referee.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/server/role_random.h"

namespace battle_referee {

// Skills, name, held item and berry are not carried over, so a pet written back from this result
// alone would lose them.
pb::MsgPetInfo PetInfoOf(const pb::FightPet& p) {
  pb::MsgPetInfo i;
  i.set_petobjid(p.petobjid());
  i.set_petcfgid(p.petcfgid());
  i.set_level(p.level());
  i.set_star(p.star());
  i.set_substar(p.substar());
  i.set_sex(p.sex());
  i.set_hp(p.hp());
  i.set_isshiny(p.isshiny());
  i.set_characterstictype(p.characterstictype());
  *i.mutable_individualvalue() = p.individualvalue();
  *i.mutable_effortvalue() = p.effortvalue();
  i.set_abilitytype(p.abilitytype());
  *i.mutable_runedata() = p.runedata();
  i.set_catchballid(p.catchballid());
  i.set_degree(p.degree());
  *i.mutable_degreeitemid() = p.degreeitemid();
  i.set_intimacylv(p.intimacylv());
  *i.mutable_intimacyattrvalue() = p.intimacyattrvalue();
  *i.mutable_pettraininfo() = p.pettraininfo();
  *i.mutable_pettraindegreeinfo() = p.pettraindegreeinfo();
  *i.mutable_petextraval() = p.petextraval();
  *i.mutable_petextraattrsystem() = p.petextraattrsystem();
  return i;
}

// The maximum hit points are worked out by PetMath here rather than read from the pet. The callers
// in this file open a PetMathTables::Scope before they call it.
pb::FightPet FightPetOf(const pb::MsgPetInfo& i, std::uint64_t owner, std::uint32_t bag) {
  pb::FightPet p;
  p.set_ownplayerid(owner);
  p.set_bagpetindex(bag);
  p.set_petobjid(i.petobjid());
  p.set_petcfgid(i.petcfgid());
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, i);
  // Stored hit points above the computed maximum are cut down to it: 120 with a maximum of 100
  // enters as 100. Wild and NPC pets are set to full by their callers afterwards.
  p.set_hp(std::min(i.hp(), maxHp));
  p.set_maxhp(maxHp);
  p.set_level(i.level());
  p.set_sex(i.sex());
  p.set_isshiny(i.isshiny());
  p.set_star(i.star());
  p.set_substar(i.substar());
  p.set_itemid(i.carryitemid());
  for (const auto& s : i.skillinfo()) {
    auto* f = p.add_skillinfo();
    f->set_skillindex(s.skillindex());
    f->set_skillid(s.skillid());
    f->set_curentpp(s.curentpp());
    f->set_maxpp(s.maxpp());
  }
  p.set_characterstictype(i.characterstictype());
  *p.mutable_individualvalue() = i.individualvalue();
  *p.mutable_effortvalue() = i.effortvalue();
  p.set_abilitytype(i.abilitytype());
  *p.mutable_runedata() = i.runedata();
  p.set_catchballid(i.catchballid());
  p.set_degree(i.degree());
  *p.mutable_degreeitemid() = i.degreeitemid();
  p.set_petname(i.petname());
  p.set_intimacylv(i.intimacylv());
  *p.mutable_intimacyattrvalue() = i.intimacyattrvalue();
  *p.mutable_pettraininfo() = i.pettraininfo();
  *p.mutable_pettraindegreeinfo() = i.pettraindegreeinfo();
  *p.mutable_petextraval() = i.petextraval();
  *p.mutable_petextraattrsystem() = i.petextraattrsystem();
  if (i.berryitemid() != 0) p.set_berryitemid(i.berryitemid());
  return p;
}

// Calling mutable_abilityresult() creates the empty submessage, so it is present even when no
// ability acts. EnterField and RoundEnd both build on this record.
pb::FightPetChangeInfo EntryOf(const pb::FightPet& p) {
  pb::FightPetChangeInfo change;
  change.set_petid(p.petobjid());
  change.mutable_abilityresult();
  return change;
}

// The player id stored here is what Field later compares with a pet's ownplayerid, so it must be
// the same owner that was given to FightPetOf.
pb::FightMsgCampInfo Camp(std::uint64_t player, std::uint32_t bag) {
  pb::FightMsgCampInfo camp;
  camp.mutable_playerpos()->add_index(1);
  camp.mutable_playerpos()->add_id(player);
  auto* pos = camp.add_posmap();
  pos->set_fightpos(1);
  pos->set_bagpos(bag);
  return camp;
}

// Battle positions follow the order of the list: bags {2, 4} put bag 2 at position 1 and bag 4 at
// position 2. An empty list gives a camp with nobody on the field.
pb::FightMsgCampInfo Camp(std::uint64_t player, const std::vector<std::uint32_t>& bags) {
  pb::FightMsgCampInfo camp;
  camp.mutable_playerpos()->add_index(1);
  camp.mutable_playerpos()->add_id(player);
  for (std::size_t i = 0; i < bags.size(); ++i) {
    auto* pos = camp.add_posmap();
    pos->set_fightpos(static_cast<std::uint32_t>(i + 1));
    pos->set_bagpos(bags[i]);
  }
  return camp;
}

// The checks run in a fixed order: a report reaches CountReport only if its area has pets to meet
// and no battle is open. The count is cleared in Begin, not here, so a role turned away later for
// want of a living pet keeps its reports. The value of steps matters only in that 0 is ignored.
void Referee::OnAreaReport(Session& session, std::uint32_t scene, std::uint32_t area, std::uint32_t steps) {
  const std::uint64_t role = session.roleDbid;
  if (steps == 0 || area == 0) return;
  std::vector<const PetAreaPetConfig*> rows;
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet")) {
    // Rows without a weight (-1) are never met.
    if (row->SceneId == scene && row->Area == area && row->Weight > 0) rows.push_back(row.get());
  }
  if (rows.empty() || store.Find(role)) return;
  if (store.CountReport(role) < ctx.options.encounterReports) return;
  const auto team = pets.Store().List(role, PetStore::kTeam);
  const auto lead = std::find_if(team.begin(), team.end(), [](const StoredPet& p) { return Alive(p.info); });
  if (lead == team.end()) {
    ELOG_INFO("localserver: role {} meets no wild pet in area {}: no living team pet", role, area);
    return;
  }
  if (road->mayMeetWild && !road->mayMeetWild(session)) {
    ELOG_INFO("localserver: role {} meets no wild pet in area {}: no fatigue left", role, area);
    return;
  }
  // The battle is made before the pick because the draw comes from its own seed and moves its draw
  // count on. The same battle is then handed to Begin, so later draws continue the sequence
  // instead of repeating this one.
  StoredBattle battle = NewBattle(role);
  std::vector<std::int32_t> weights;
  // Weights are kept in the same order as rows, which lets the picked index address rows directly.
  for (const auto* row : rows) weights.push_back(row->Weight);
  const auto pick = BattleMath::PickByWeight(weights, Draw(battle));
  if (!pick) {
    ELOG_WARN("localserver: pet area {} of scene {} has no pet with a weight", area, scene);
    return;
  }
  // The wild pet is one level below the first living team pet, but at least 1: a lead of level 20
  // meets level 19, and a lead of level 1 meets level 1.
  const std::uint32_t level = std::max<std::uint32_t>(1, lead->info.level() - 1);
  // The metWild hook runs only when the battle has really begun, so a refused encounter does not
  // trigger it.
  if (const auto refusal = Begin(session, std::move(battle), rows[*pick]->PetId, level)) {
    LogRefusal("encounter", role, *refusal);
  } else if (road->metWild) {
    road->metWild(session);
  }
}

// The scene pet's id is put in the begin record before Begin, which fills in the rest of that same
// record and stores it. An empty result means the battle was started and sent; otherwise the text
// says why not.
std::optional<std::string> Referee::StartWild(Session& session, std::uint32_t species, std::uint32_t level,
                                              std::uint32_t scenePetCfgId) {
  StoredBattle battle = NewBattle(session.roleDbid);
  battle.begin.set_scenepetcfgid(scenePetCfgId);
  return Begin(session, std::move(battle), species, level);
}

// With the team, this is an ordinary wild battle marked by its hunting key. Without it, the role
// stands on camp A with no pet at all, and the battle is built here instead of in Begin.
std::optional<std::string> Referee::StartHunting(Session& session, const HuntingBattle& hunt) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t species = hunt.species;
  const std::uint32_t level = hunt.level;
  if (store.Find(role) || RoomOf(role) != nullptr) return "a battle is open";
  if (level == 0 || level > 100) return "level " + std::to_string(level) + " is out of range";
  // Begin sets the room type to kRoomFieldPet, so for a battle fought with the team the hunting
  // key is the only mark of the hunt.
  if (hunt.withTeam) {
    StoredBattle fought = NewBattle(role);
    fought.huntingKey = hunt.key;
    return Begin(session, std::move(fought), species, level);
  }
  const PetMathTables::Scope scope(pets.MathTables());
  StoredBattle battle = NewBattle(role);
  battle.huntingKey = hunt.key;
  // The new pet, the raised counter and the battle belong to one transaction, and the return for
  // an unknown species comes before the commit.
  ServerDb::Transaction tx(ctx.db);
  auto wild = pets.MakePet(role, species, level);
  if (!wild) return "species " + std::to_string(species) + " has no row";
  pb::FightBegin& b = battle.begin;
  b.set_roomtype(kRoomHunting);
  b.set_battletype(kBattleNormal);
  b.set_monsternumbertype(kOnePerSide);
  b.set_playernumbertype(kOnePerSide);
  pb::FightPet& w = *b.add_fightpets();
  w = FightPetOf(*wild, kWildPetOwnerId, 1);
  w.set_hp(w.maxhp());
  // This camp names its player but gets no posmap. FieldBag therefore returns 0 for it, and
  // FieldPets yields an empty list rather than failing.
  pb::FightMsgCampInfo trainer;
  trainer.mutable_playerpos()->add_index(1);
  trainer.mutable_playerpos()->add_id(role);
  *b.mutable_campainfo() = trainer;
  *b.mutable_campbinfo() = Camp(kWildPetOwnerId, 1);
  battle.phase = BattlePhase::Entering;
  OpenField(battle);
  store.SetCounter(role, battle.counter + 1);
  store.Put(role, battle);
  tx.Commit();
  ELOG_INFO("localserver: role {} starts a hunting battle with wild pet {} (species {}, level {}) in battle {}", role,
            w.petobjid(), species, level, battle.counter);
  // The dex and the client are told only after the commit, once the battle is in the store.
  dex.Meet(role, species, &session);
  SendBegin(session, battle);
  return std::nullopt;
}

// The caller supplies both line-ups, and a pet's bag index is its place in the list plus one. The
// field has two positions when petsOnField is at least kTwoPerSide and there is no boss, otherwise
// one.
std::optional<std::string> Referee::StartNpc(Session& session, const NpcBattle& npc) {
  const std::uint64_t role = session.roleDbid;
  if (store.Find(role)) return "a battle is open";
  if (npc.npcPets.empty()) return "the NPC has no pet";
  const auto lead = std::find_if(npc.team.begin(), npc.team.end(), [](const pb::MsgPetInfo& p) { return Alive(p); });
  if (lead == npc.team.end()) return "no living team pet";
  const PetMathTables::Scope scope(pets.MathTables());
  StoredBattle battle = NewBattle(role);
  pb::FightBegin& b = battle.begin;
  b.set_roomtype(npc.roomType);
  if (npc.npcCfgId != 0) b.set_npccfgid(npc.npcCfgId);
  b.set_battletype(kBattleNormal);
  // A boss stands alone.
  const std::uint32_t positions = npc.petsOnField >= kTwoPerSide && !npc.boss ? kTwoPerSide : kOnePerSide;
  b.set_monsternumbertype(positions);
  b.set_playernumbertype(kOnePerSide);
  // The first living team pets in order take the battle positions.
  std::vector<std::uint32_t> leads;
  // Eggs and fainted pets are added too, which keeps the bag index equal to the team place, but
  // they cannot lead. With two positions and a team of fainted, living, living, the leads are bags
  // 2 and 3, and only those two are noted as having fought.
  for (std::size_t i = 0; i < npc.team.size(); ++i) {
    const auto bag = static_cast<std::uint32_t>(i + 1);
    *b.add_fightpets() = FightPetOf(npc.team[i], role, bag);
    if (leads.size() < positions && Alive(npc.team[i])) {
      leads.push_back(bag);
      battle.fought.push_back(npc.team[i].petobjid());
    }
  }
  std::vector<std::uint32_t> npcLeads;
  // No check for living pets is needed on this side, since each pet is set to full below. Of three
  // pets with two positions, bags 1 and 2 start and the third waits for NextNpcPet.
  for (std::size_t i = 0; i < npc.npcPets.size() && i < positions; ++i) npcLeads.push_back(static_cast<std::uint32_t>(i + 1));
  for (std::size_t i = 0; i < npc.npcPets.size(); ++i) {
    pb::FightPet& p = *b.add_fightpets();
    p = FightPetOf(npc.npcPets[i], kWildPetOwnerId, static_cast<std::uint32_t>(i + 1));
    p.set_hp(p.maxhp());
    // Only the first pet takes the boss's figures. They replace the computed maximum, and the boss
    // may start below full if it is passed in with fewer hit points.
    if (npc.boss && i == 0) {
      p.set_maxhp(npc.boss->maxHp);
      p.set_hp(std::min(npc.boss->hp, npc.boss->maxHp));
    }
  }
  if (npc.boss) {
    b.set_consortiabosscfgid(npc.boss->id);
    battle.roundCap = npc.boss->rounds;
    // Cut in the same way as the boss pet's hit points above, so that BossDamage starts at 0.
    battle.bossStartHp = std::min(npc.boss->hp, npc.boss->maxHp);
  }
  *b.mutable_campainfo() = Camp(role, leads);
  *b.mutable_campbinfo() = Camp(kWildPetOwnerId, npcLeads);
  battle.phase = BattlePhase::Entering;
  // Must follow the two camps, which it reads to find the pets on the field, and precede the
  // store, so that the opening weather is saved with the battle.
  OpenField(battle);
  {
    // The block commits this transaction before the send is registered below. That callback keeps
    // its own copy of the battle but only a reference to the session, which must still be alive
    // when it runs.
    ServerDb::Transaction tx(ctx.db);
    store.SetCounter(role, battle.counter + 1);
    store.Put(role, battle);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} meets an NPC with {} pets in room {} (battle {}, {} a side on the field)", role, npc.npcPets.size(),
            npc.roomType, battle.counter, positions);
  // A caller may start the battle inside its own transaction (the arena stores its invitation
  // with it): the client hears of the battle only once it is stored.
  ctx.db.AfterCommit([this, &session, battle] { SendBegin(session, battle); });
  return std::nullopt;
}

// The inner minimum keeps the unsigned subtraction from wrapping if the boss stands above its
// starting hit points. From 3000 down to 2400 the damage is 600; at 3200 it is 0.
std::uint32_t Referee::BossDamage(const StoredBattle& b) {
  const pb::FightPet* boss = Field(b, kCampB);
  if (boss == nullptr) return 0;
  return b.bossStartHp - std::min(boss->hp(), b.bossStartHp);
}

// Decided by exclusion: a room type other than these two counts as an NPC room, so a new kind of
// wild battle has to be added here.
bool Referee::IsNpcRoom(const StoredBattle& b) {
  return b.begin.roomtype() != kRoomFieldPet && b.begin.roomtype() != kRoomHunting;
}

// Takes the first living NPC pet in list order that is not on the field yet. A false result means
// nobody was sent in, either because the room is not an NPC's or because the bench is empty.
// EnterField works on the real battle here, so the newcomer's ability does change the weather.
bool Referee::NextNpcPet(Session& session, StoredBattle& b, std::uint32_t pos) {
  if (!IsNpcRoom(b)) return false;
  for (const pb::FightPet& p : b.begin.fightpets()) {
    if (p.ownplayerid() != kWildPetOwnerId || p.hp() == 0 || OnField(b, kCampB, p.bagpetindex())) continue;
    for (auto& m : *b.begin.mutable_campbinfo()->mutable_posmap()) {
      if (m.fightpos() == pos) m.set_bagpos(p.bagpetindex());
    }
    b.wildSlot = 1;
    pb::FightPetDeathChooseRes res;
    res.set_camptype(kCampB);
    res.mutable_posmap()->set_fightpos(pos);
    res.mutable_posmap()->set_bagpos(p.bagpetindex());
    *res.mutable_petchangeinfo() = EnterField(b, p);
    session.Send(MSG_FIGHT_PET_DEATH_CHOOSE_RES, res);
    return true;
  }
  return false;
}

// A role in a player room is handled there, before the store is looked at. Otherwise the stored
// battle must be in the Entering phase, which the start methods and OnContinue set; a second
// request finds it in Command and is refused.
void Referee::OnEnter(Session& session) {
  std::size_t side = 0;
  if (PlayerRoom* room = RoomOf(session.roleDbid, &side)) return PlayerEnter(session, *room, side);
  auto battle = store.Find(session.roleDbid);
  if (!battle || battle->phase != BattlePhase::Entering) {
    LogRefusal("enter-scene request", session.roleDbid, "no battle waits for it");
    return;
  }
  session.Send(MSG_FIGHT_ENTER_SCENE_FINISHED, pb::FightEnterSceneFinished());
  battle->phase = BattlePhase::Command;
  // A battle entered again asks each fighting pet for its command anew.
  battle->given.clear();
  // Stored before the command state goes out, so the saved phase already matches what the client
  // is told.
  store.Put(session.roleDbid, *battle);
  SendCommandState(session, *battle);
}

void Referee::OnEnterWorld(Session& session) {
  std::size_t side = 0;
  if (PlayerRoom* room = RoomOf(session.roleDbid, &side)) {
    // Back within the grace: the battle is offered again as it stands.
    room->sessions[side] = session.Id();
    // The absence is over, but the new session has not entered the scene yet, so entered goes back
    // to false until it does.
    room->awaySince[side].reset();
    room->entered[side] = false;
    ELOG_INFO("localserver: role {} is back in battle {}", session.roleDbid, room->battle.counter);
    SendBegin(session, room->battle);
    return;
  }
  auto battle = store.Find(session.roleDbid);
  if (!battle) return;
  if (battle->begin.roomtype() == kRoomPvpLeague) {
    // A battle between two roles does not outlive the server that ran it.
    ELOG_INFO("localserver: battle {} of role {} between two players ended with the server; dropped", battle->counter,
              session.roleDbid);
    store.Remove(session.roleDbid);
    return;
  }
  // Whatever phase the battle was left in, it now waits for the player's answer. OnContinue
  // accepts only this phase, and OnEnter refuses it, so the scene cannot be entered before the
  // offer is taken up.
  battle->phase = BattlePhase::Offered;
  store.Put(session.roleDbid, *battle);
  const pb::FightPet& wild = *Field(*battle, kCampB);
  pb::MsgFieldPetInfoSync offer;
  offer.set_petcfgid(wild.petcfgid());
  offer.set_petlv(wild.level());
  offer.set_isshiny(wild.isshiny());
  session.Send(MSG_FIELDPET_INFO_SYNC, offer);
}

// Yes moves the battle from Offered back to Entering and sends the begin record again, after which
// the client enters as for a new battle. If nothing is offered, the client still gets an empty
// response.
void Referee::OnContinue(Session& session, const pb::MsgFieldPetContinueFightReq& req) {
  const std::uint64_t role = session.roleDbid;
  auto battle = store.Find(role);
  if (!battle || battle->phase != BattlePhase::Offered) {
    LogRefusal("answer to an unfinished battle", role, "none is offered");
    session.Send(MSG_FIELDPET_CONTINUEFIGHT_RES, pb::MsgFieldPetContinueFightRes());
    return;
  }
  if (!req.iscontinuefight()) {
    ELOG_INFO("localserver: role {} dropped its unfinished battle", role);
    DropBattle(session, *battle);
    return;
  }
  battle->phase = BattlePhase::Entering;
  store.Put(role, *battle);
  SendBegin(session, *battle);
}

// An id of 0, an egg and a pet without hit points each fail, so a lead chosen with this test can
// fight.
bool Referee::Alive(const pb::MsgPetInfo& p) { return p.petobjid() != 0 && !p.isegg() && p.hp() > 0; }

// Nothing is stored here. The counter moves on only when a start method saves counter + 1, so a
// start that is refused leaves the next battle with the same counter and the same seed.
StoredBattle Referee::NewBattle(std::uint64_t role) {
  StoredBattle b;
  b.counter = store.Counter(role);
  // The battle's own sequence: the server's seed, the role and its battle counter.
  b.seed = RoleRandom::ValueAt(RoleRandom::ValueAt(ctx.options.seed, role), b.counter);
  return b;
}

// Each draw uses up one index: the first call reads value 0, the next value 1. Pass the battle
// that will be stored, because on a copy the count would be lost and the same values would come
// again.
std::uint64_t Referee::Draw(StoredBattle& b) { return RoleRandom::ValueAt(b.seed, b.draws++); }

// Takes the battle by value and completes it. Each refusal returns before the battle is stored,
// and the client hears of it only after the commit.
std::optional<std::string> Referee::Begin(Session& session, StoredBattle battle, std::uint32_t species, std::uint32_t level) {
  const std::uint64_t role = session.roleDbid;
  if (store.Find(role)) return "a battle is open";
  const PetMathTables::Scope scope(pets.MathTables());
  const auto team = pets.Store().List(role, PetStore::kTeam);
  const auto lead = std::find_if(team.begin(), team.end(), [](const StoredPet& p) { return Alive(p.info); });
  if (lead == team.end()) return "the role has no living team pet";
  ServerDb::Transaction tx(ctx.db);
  auto wild = pets.MakePet(role, species, level);
  if (!wild) return "species " + std::to_string(species) + " has no row";
  // Has to come before FightPetOf copies the pet, or changes made to it here would not reach the
  // battle.
  ApplyPreparedCatch(role, *wild);
  pb::FightBegin& b = battle.begin;
  b.set_roomtype(kRoomFieldPet);
  b.set_battletype(kBattleNormal);
  b.set_monsternumbertype(kOnePerSide);
  b.set_playernumbertype(kOnePerSide);
  // Eggs are left out and the bag index is the stored team position, so the numbers can have gaps:
  // with an egg at position 2, the battle holds bags 1 and 3.
  for (const StoredPet& p : team) {
    if (!p.info.isegg()) *b.add_fightpets() = FightPetOf(p.info, role, p.pos);
  }
  pb::FightPet& w = *b.add_fightpets();
  w = FightPetOf(*wild, kWildPetOwnerId, 1);
  w.set_hp(w.maxhp());
  *b.mutable_campainfo() = Camp(role, lead->pos);
  *b.mutable_campbinfo() = Camp(kWildPetOwnerId, 1);
  // Only the lead has fought so far; SetField adds the others as they come onto the field.
  battle.fought = {lead->info.petobjid()};
  battle.phase = BattlePhase::Entering;
  OpenField(battle);
  store.SetCounter(role, battle.counter + 1);
  // The next encounter has to gather its area reports from the start again.
  store.ClearReports(role);
  store.Put(role, battle);
  tx.Commit();
  ELOG_INFO("localserver: role {} meets wild pet {} (species {}, level {}) in battle {}", role, w.petobjid(), species,
            level, battle.counter);
  // The dex knows the species before the battle screen asks whether it was caught before.
  dex.Meet(role, species, &session);
  SendBegin(session, battle);
  return std::nullopt;
}

// The pet changes are rebuilt from the pets now on the field, camp A before camp B, so a battle
// offered again shows its current line-up. EnterField runs on a throwaway copy for each pet; on
// the real battle, each resend would restart the ability's weather and its rounds.
void Referee::SendBegin(Session& session, const StoredBattle& battle) {
  pb::FightBegin begin = battle.begin;
  begin.clear_petchangeinfo();
  for (const std::uint32_t camp : {kCampA, kCampB}) {
    // A hunting battle's trainer side has no pet.
    for (const pb::FightPet* p : FieldPets(battle, camp)) {
      // What the pet's ability did on entry was done when the field opened: here it is shown.
      StoredBattle shown = battle;
      *begin.add_petchangeinfo() = EnterField(shown, *p);
    }
  }
  session.Send(MSG_FIGHT_BEGIN, begin);
}

void Referee::AddRoundPet(pb::FightRoundInfo& round, const StoredBattle& b, const pb::FightPet& p) {
  auto* info = round.add_petinfo();
  info->set_petid(p.petobjid());
  info->set_hp(p.hp());
  info->set_petstatus(StatusOf(b, p));
  *info->mutable_petskill() = p.skillinfo();
  // A fainted pet still on the field (no bench to replace it) is given no command: the auto
  // battle reads this and leaves it be.
  info->set_ispassselectcommand(p.hp() == 0);
}

void Referee::SendCommandState(Session& session, const StoredBattle& battle) {
  pb::FightSwitchStateSync state;
  state.set_roomstate(kStateCommand);
  pb::FightRoundInfo& round = *state.mutable_roundinfo();
  round.set_weather(battle.weather);
  for (const std::uint32_t camp : {kCampA, kCampB}) {
    for (const pb::FightPet* field : FieldPets(battle, camp)) AddRoundPet(round, battle, *field);
  }
  round.set_roundnumber(battle.round);
  // Boss damage is filled in only when the battle carries a boss id.
  if (battle.begin.consortiabosscfgid() != 0) round.set_bossdamage(BossDamage(battle));
  state.set_leftseconds(kChooseSeconds);
  session.Send(MSG_FIGHT_SWITCH_STATE_SYNC, state);
  // The pet left at position 2 with none at position 1 fights by itself: its client commands none.
  if (Positions(battle) > 1 && !LeadFights(battle) && std::ranges::find(unattended, session.roleDbid) == unattended.end()) {
    // This method can run many times in one battle, so the search above keeps a role from being
    // listed twice.
    unattended.push_back(session.roleDbid);
  }
}

// Sends the bare state without round info. The command state needs that info as well and goes
// through SendCommandState.
void Referee::SendState(Session& session, std::uint32_t roomState) {
  pb::FightSwitchStateSync state;
  state.set_roomstate(roomState);
  session.Send(MSG_FIGHT_SWITCH_STATE_SYNC, state);
}

// Owner and bag are both needed, since each side numbers its pets from 1.
pb::FightPet* Referee::Pet(StoredBattle& b, std::uint64_t owner, std::uint32_t bag) {
  for (auto& p : *b.begin.mutable_fightpets()) {
    if (p.ownplayerid() == owner && p.bagpetindex() == bag) return &p;
  }
  return nullptr;
}

const pb::FightMsgCampInfo& Referee::CampOf(const StoredBattle& b, std::uint32_t camp) {
  return camp == kCampA ? b.begin.campainfo() : b.begin.campbinfo();
}

// Returns 0 for a position nobody holds, which Field turns into a null pointer.
std::uint32_t Referee::FieldBag(const StoredBattle& b, std::uint32_t camp, std::uint32_t pos) {
  for (const auto& m : CampOf(b, camp).posmap()) {
    if (m.fightpos() == pos) return m.bagpos();
  }
  return 0;
}

// Goes from position to bag index, then to the pet with that index owned by the camp's first
// player. A fainted pet is still returned, so callers that need a fighter must check hp
// themselves.
const pb::FightPet* Referee::Field(const StoredBattle& b, std::uint32_t camp, std::uint32_t pos) {
  const auto& c = CampOf(b, camp);
  const std::uint32_t bag = FieldBag(b, camp, pos);
  if (bag == 0 || c.playerpos().id_size() == 0) return nullptr;
  for (const auto& p : b.begin.fightpets()) {
    if (p.ownplayerid() == c.playerpos().id(0) && p.bagpetindex() == bag) return &p;
  }
  return nullptr;
}

// The cast is sound because the battle passed in is not const; it lets both overloads share one
// search.
pb::FightPet* Referee::Field(StoredBattle& b, std::uint32_t camp, std::uint32_t pos) {
  return const_cast<pb::FightPet*>(Field(static_cast<const StoredBattle&>(b), camp, pos));
}

// Empty positions are skipped, so an index in the result is not a battle position. Fainted pets
// are included.
std::vector<const pb::FightPet*> Referee::FieldPets(const StoredBattle& b, std::uint32_t camp) {
  std::vector<const pb::FightPet*> out;
  for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
    if (const pb::FightPet* p = Field(b, camp, pos)) out.push_back(p);
  }
  return out;
}

// The bag index must not be 0: an empty position also reads as 0 and would match.
bool Referee::OnField(const StoredBattle& b, std::uint32_t camp, std::uint32_t bag) {
  for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
    if (FieldBag(b, camp, pos) == bag) return true;
  }
  return false;
}

// Changes camp A only; the NPC side is changed by NextNpcPet. The bag must belong to a pet of the
// role, because the pet is looked up and dereferenced right after.
void Referee::SetField(StoredBattle& b, std::uint32_t bag, std::uint32_t pos) {
  auto& camp = *b.begin.mutable_campainfo();
  auto at = std::find_if(camp.mutable_posmap()->begin(), camp.mutable_posmap()->end(),
                          [&](const pb::FightPosMapBagPos& m) { return m.fightpos() == pos; });
  if (at == camp.mutable_posmap()->end()) {
    // A double battle begun with one living pet fills its empty position.
    auto* added = camp.add_posmap();
    added->set_fightpos(pos);
    added->set_bagpos(bag);
  } else {
    at->set_bagpos(bag);
  }
  const std::uint64_t id = Field(b, kCampA, pos)->petobjid();
  // Each pet is listed once, in the order it first came onto the field; one that leaves and
  // returns adds no second entry.
  if (std::find(b.fought.begin(), b.fought.end(), id) == b.fought.end()) b.fought.push_back(id);
}

// Looks at the whole line-up, bench included, and is false for an owner with no pets in the
// battle.
bool Referee::AnyLiving(const StoredBattle& b, std::uint64_t owner) {
  return std::any_of(b.begin.fightpets().begin(), b.begin.fightpets().end(),
                     [&](const pb::FightPet& p) { return p.ownplayerid() == owner && p.hp() > 0; });
}

// Lists the positions where the role has to send in a replacement. Without a living pet on the
// bench the list is empty even if someone has fainted, since there is nothing to choose. With
// position 1 fainted, position 2 standing and one living pet on the bench, it returns {1}.
std::vector<std::uint32_t> Referee::ChoicePositions(const StoredBattle& b) {
  const std::uint64_t role = CampOf(b, kCampA).playerpos().id(0);
  const bool bench = std::any_of(b.begin.fightpets().begin(), b.begin.fightpets().end(), [&](const pb::FightPet& p) {
    return p.ownplayerid() == role && p.hp() > 0 && !OnField(b, kCampA, p.bagpetindex());
  });
  std::vector<std::uint32_t> out;
  if (!bench) return out;
  for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
    const pb::FightPet* p = Field(b, kCampA, pos);
    if (p != nullptr && p->hp() == 0) out.push_back(pos);
  }
  return out;
}

}  // namespace battle_referee
