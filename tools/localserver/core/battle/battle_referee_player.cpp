// Battles between two roles: one player and one pet a side on the field, the team pets at full
// hit points and power points (the held pets are not wounded by it). A round resolves once both
// sides' commands are in; a side whose countdown runs out plays its first usable skill; running
// away is a surrender, at any step, before entering too (a client that cannot stage the battle
// gives it up so); a side not in the battle within the entering bound loses; a connection away
// longer than the grace loses. A battle no side fought pays no points. The battle is stored under
// both roles after every step.
#include "tools/localserver/core/battle/battle_referee.h"

#include <algorithm>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace battle_referee {

namespace {

// The room's arrays (roles, sessions, entered, pending, deadline, choosing, awaySince) are indexed
// by side 0 or 1, while the field and the messages speak of camps. Side 0 stands for camp A
// throughout, so the other side is reached as 1 - side.
std::uint32_t CampOfSide(std::size_t side) { return side == 0 ? kCampA : kCampB; }

}  // namespace

// Returns nothing on success and the reason on refusal. Both teams are built in a local room
// first, so a refusal simply drops that room before it is stored, announced or added to rooms.
std::optional<std::string> Referee::StartPlayer(Session& a, Session& b, std::uint32_t kind, const std::vector<std::uint64_t>& petsA,
                                                const std::vector<std::uint64_t>& petsB) {
  // A role facing itself could not work: RoomOf would find it on side 0 each time, and both sides
  // would share one stored battle.
  if (a.roleDbid == 0 || b.roleDbid == 0 || a.roleDbid == b.roleDbid) return "two different roles are needed";
  for (const std::uint64_t role : {a.roleDbid, b.roleDbid}) {
    // Both places are checked because a stored battle need not have a room; battles that are not
    // between players are kept in the store alone. Starting over one would overwrite it in the Put
    // below.
    if (store.Find(role) || RoomOf(role) != nullptr) return "role " + std::to_string(role) + " has a battle open";
  }
  const PetMathTables::Scope scope(pets.MathTables());
  auto room = std::make_unique<PlayerRoom>();
  room->kind = kind;
  room->roles = {a.roleDbid, b.roleDbid};
  room->sessions = {a.Id(), b.Id()};
  // The battle is numbered for side 0's role, and it is that role's counter which is moved past
  // the number when the battle is stored.
  room->battle = NewBattle(a.roleDbid);
  pb::FightBegin& begin = room->battle.begin;
  begin.set_roomtype(kind);
  begin.set_battletype(kBattleNormal);
  begin.set_monsternumbertype(kOnePerSide);
  begin.set_playernumbertype(kOnePerSide);
  for (std::size_t side = 0; side < 2; ++side) {
    const std::uint64_t role = room->roles[side];
    std::vector<pb::MsgPetInfo> team;
    const std::vector<std::uint64_t>& ids = side == 0 ? petsA : petsB;
    // An empty list fields the whole team in store order and quietly leaves eggs out. A given list
    // is strict: one id that is not held, or is an egg, refuses the whole battle.
    if (ids.empty()) {
      for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
        if (!p.info.isegg()) team.push_back(p.info);
      }
    } else {
      for (const std::uint64_t id : ids) {
        const auto held = pets.FindPet(role, id);
        if (!held || held->info.isegg()) return "pet " + std::to_string(id) + " is not a pet of role " + std::to_string(role);
        team.push_back(held->info);
      }
    }
    if (team.empty()) return "role " + std::to_string(role) + " has no pet to field";
    for (std::size_t i = 0; i < team.size(); ++i) {
      pb::FightPet& p = *begin.add_fightpets();
      // Pets are numbered from 1 by their place in this line-up, not by their place in the pet
      // store, so a team of three gets 1, 2 and 3. The camp set below puts number 1 on the field.
      p = FightPetOf(team[i], role, static_cast<std::uint32_t>(i + 1));
      // Hit points and power points must be filled after the assignment above, which replaces the
      // whole message.
      p.set_hp(p.maxhp());
      for (auto& s : *p.mutable_skillinfo()) s.set_curentpp(s.maxpp());
    }
    *(side == 0 ? begin.mutable_campainfo() : begin.mutable_campbinfo()) = Camp(role, 1);
  }
  OpenField(room->battle);
  if (road != nullptr) {
    // The hook for this kind of battle works on the begin message inside the room's battle, before
    // it is stored and sent, so what it adds reaches the store and both clients alike.
    if (const auto fill = road->fillPlayerBattleBegin.find(kind); fill != road->fillPlayerBattleBegin.end()) fill->second(a, b, begin);
  }
  room->battle.phase = BattlePhase::Entering;
  // An absolute time that OnSecond compares with the clock: with a bound of 60 s, a battle started
  // at 1000 is forfeited by the first check at 1060 or later if a side is still not in.
  room->enterBy = ctx.clock.Now() + ctx.options.pvpEnterSeconds;
  {
    // The counter and both copies go in together, so a failure cannot leave one role with a battle
    // its opponent does not have. The clients are told after the commit.
    ServerDb::Transaction tx(ctx.db);
    store.SetCounter(a.roleDbid, room->battle.counter + 1);
    store.Put(a.roleDbid, room->battle);
    store.Put(b.roleDbid, room->battle);
    tx.Commit();
  }
  ELOG_INFO("localserver: roles {} and {} start a battle of room type {} (battle {})", a.roleDbid, b.roleDbid, kind,
            room->battle.counter);
  SendBegin(a, room->battle);
  SendBegin(b, room->battle);
  // The room is held by pointer, so its address stays the same when the vector grows or other
  // rooms are erased. The PlayerRoom pointers and references used elsewhere rely on that.
  rooms.push_back(std::move(room));
  return std::nullopt;
}

// The side is optional and is written only when a room is found. The pointer still belongs to
// rooms and dies when FinishPlayer erases the room, so it must not be kept across a call that can
// end the battle.
PlayerRoom* Referee::RoomOf(std::uint64_t role, std::size_t* side) {
  for (const auto& room : rooms) {
    for (std::size_t s = 0; s < 2; ++s) {
      if (room->roles[s] != role) continue;
      if (side != nullptr) *side = s;
      return room.get();
    }
  }
  return nullptr;
}

// Writes the same battle under both roles in one transaction, so the two copies cannot drift
// apart. Pending commands, deadlines and open choices are fields of the room and are not part of
// what is written.
void Referee::StoreRoom(PlayerRoom& room) {
  ServerDb::Transaction tx(ctx.db);
  for (const std::uint64_t role : room.roles) store.Put(role, room.battle);
  tx.Commit();
}

void Referee::SendSide(PlayerRoom& room, std::size_t side, MsgTypes type, const google::protobuf::Message& msg) {
  // A message for a side that is away is dropped, not queued. PlayerEnter sends the current step
  // when a side enters again.
  if (room.awaySince[side]) return;
  ctx.sessions.SendTo(room.sessions[side], type, msg);
}

void Referee::SendBoth(PlayerRoom& room, MsgTypes type, const google::protobuf::Message& msg) {
  for (std::size_t side = 0; side < 2; ++side) SendSide(room, side, type, msg);
}

// Sent to one side at a time because the seconds left are counted from that side's own deadline,
// and the two can differ in the first round.
void Referee::SendPlayerCommandState(PlayerRoom& room, std::size_t side) {
  pb::FightSwitchStateSync state;
  state.set_roomstate(kStateCommand);
  pb::FightRoundInfo& round = *state.mutable_roundinfo();
  round.set_weather(room.battle.weather);
  for (const std::uint32_t camp : {kCampA, kCampB}) {
    if (const pb::FightPet* p = Field(room.battle, camp)) AddRoundPet(round, room.battle, *p);
  }
  round.set_roundnumber(room.battle.round);
  const std::uint32_t now = ctx.clock.Now();
  // The values are unsigned, so a passed deadline has to be caught before subtracting: deadline
  // 130 at time 100 gives 30, and at time 135 gives 0 instead of a huge number.
  state.set_leftseconds(room.deadline[side] > now ? room.deadline[side] - now : 0);
  SendSide(room, side, MSG_FIGHT_SWITCH_STATE_SYNC, state);
}

// Serves both the first entry and a return after a lost connection, since OnLeave clears the
// entered flag. After the acknowledgement it sends the one message that fits the step the battle
// is at.
void Referee::PlayerEnter(Session& session, PlayerRoom& room, std::size_t side) {
  if (room.entered[side]) {
    LogRefusal("enter-scene request", session.roleDbid, "already in the battle");
    return;
  }
  room.entered[side] = true;
  session.Send(MSG_FIGHT_ENTER_SCENE_FINISHED, pb::FightEnterSceneFinished());
  // Zero means this side's clock has not started. With rounds of 30 s, sides entering at 100 and
  // 120 get deadlines 130 and 150. A side that comes back keeps its old deadline, so leaving gains
  // no time.
  if (room.deadline[side] == 0) room.deadline[side] = ctx.clock.Now() + ctx.options.pvpRoundSeconds;
  // The first command phase needs both sides in. A return in a later phase leaves the phase as it
  // is.
  if (room.battle.phase == BattlePhase::Entering && room.entered[0] && room.entered[1]) room.battle.phase = BattlePhase::Command;
  StoreRoom(room);
  // The side's own choice is tested first because both sides can be choosing at once, and then
  // each must be asked for its own pet rather than told to wait for the other.
  if (room.choosing[side]) {
    pb::FightWaitChoosePetDeathSync wait;
    wait.add_userid(room.roles[side]);
    wait.set_waitingseconds(kChooseSeconds);
    session.Send(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
  } else if (room.choosing[1 - side]) {
    session.Send(MSG_FIGHT_WAITING_DEATH_CHOOSE_SYNC, pb::FightWaitingDeathChooseSync());
  } else if (room.pending[side]) {
    session.Send(MSG_FIGHT_WAITING_COMMAND_SYNC, pb::FightWaitingCommandSync());
  } else {
    SendPlayerCommandState(room, side);
  }
}

// Builds the action for a side whose time ran out. It takes the lowest slot that still has power
// points: with slot 1 empty and slots 3 and 2 usable, it picks slot 2. The side must have a pet on
// the field, which is used here without a check.
Action Referee::DefaultAction(PlayerRoom& room, std::size_t side) {
  const std::uint32_t camp = CampOfSide(side);
  const pb::FightPet& pet = *Field(room.battle, camp);
  const pb::FightPetSkill* chosen = nullptr;
  for (const auto& s : pet.skillinfo()) {
    if (s.curentpp() > 0 && (chosen == nullptr || s.skillindex() < chosen->skillindex())) chosen = &s;
  }
  Action a{camp, Command(U(eFightCommandType::eFCT_Battle), 1, chosen != nullptr ? chosen->skillindex() : 1)};
  // With no usable skill left, the fallback skill is played and the action's slot is 0, although
  // the command itself still names slot 1.
  a.skillId = chosen != nullptr ? static_cast<std::int32_t>(chosen->skillid()) : kFallbackSkill;
  a.slot = chosen != nullptr ? chosen->skillindex() : 0;
  return a;
}

// Checks one side's command and keeps it in pending. The first valid command waits; the second
// resolves the round within the same call, so the room may be gone when this returns.
void Referee::PlayerCommand(Session& session, PlayerRoom& room, std::size_t side, const pb::FightCommand& c) {
  const std::uint64_t role = room.roles[side];
  const std::uint32_t camp = CampOfSide(side);
  // A refused command is answered with an empty result, so the client gets a reply and nothing in
  // the battle changes.
  const auto refuse = [&](const std::string& why) {
    LogRefusal(CommandName(c.commandtype()), role, why);
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
  };
  const auto type = static_cast<eFightCommandType>(c.commandtype());
  if (type == eFightCommandType::eFCT_RunAway || type == eFightCommandType::eFCT_Surrender) {
    ELOG_INFO("localserver: role {} surrenders battle {}", role, room.battle.counter);
    // FinishPlayer destroys the room, so nothing may use it after this call.
    return FinishPlayer(room, side, true, false);
  }
  // Commands stay closed until both sides have entered, while this side is disconnected, and while
  // either side still owes a replacement for a fainted pet.
  if (room.battle.phase != BattlePhase::Command || !room.entered[side] || room.choosing[0] || room.choosing[1]) {
    return refuse("no command is asked for");
  }
  // The first accepted command stands; a later one cannot replace it.
  if (room.pending[side]) return refuse("the side's command is in already");
  if (c.fightposindex() != 1) return refuse("no battle position " + std::to_string(c.fightposindex()));
  Action a{camp, c};
  switch (static_cast<eFightCommandType>(c.commandtype())) {
    case eFightCommandType::eFCT_Battle: {
      const pb::FightPet& actor = *Field(room.battle, camp);
      bool found = false;
      for (const auto& s : actor.skillinfo()) {
        if (s.skillindex() == c.param1() && s.curentpp() > 0) {
          a.skillId = static_cast<std::int32_t>(s.skillid());
          a.slot = s.skillindex();
          found = true;
        }
      }
      // A wrong or spent slot is refused only while the pet has another skill to use. Once all its
      // power points are gone, whatever slot was asked for becomes the fallback skill, so the side
      // can still act.
      if (!found && HasPP(actor)) return refuse("slot " + std::to_string(c.param1()) + " holds no skill with power points");
      if (!found) a.skillId = kFallbackSkill;
      break;
    }
    case eFightCommandType::eFCT_ChangeMonster: {
      const pb::FightPet* pet = Pet(room.battle, role, c.param1());
      // The replacement must be in this role's line-up, still have hit points and not be the pet
      // already on the field.
      if (pet == nullptr || pet->hp() == 0 || FieldBag(room.battle, camp) == c.param1()) {
        return refuse("bag index " + std::to_string(c.param1()) + " holds no living pet off the field");
      }
      break;
    }
    default:
      return refuse("not a command of a battle between players");
  }
  // Stored before the other side is looked at, because ResolvePlayerRound reads both pending
  // entries without checking them.
  room.pending[side] = a;
  if (!room.pending[1 - side]) {
    session.Send(MSG_FIGHT_WAITING_COMMAND_SYNC, pb::FightWaitingCommandSync());
    return;
  }
  ResolvePlayerRound(room);
}

// Changes only which bag number stands at the camp's single position. The callers follow it with
// EnterField for the pet that has come in.
void Referee::SetFieldOf(StoredBattle& b, std::uint32_t camp, std::uint32_t bag) {
  (camp == kCampA ? b.begin.mutable_campainfo() : b.begin.mutable_campbinfo())->mutable_posmap(0)->set_bagpos(bag);
}

// Counts living pets including the one on the field, so it means a reserve only when asked after
// the fielded pet has fainted, as ResolvePlayerRound does.
bool Referee::HasReserve(const StoredBattle& b, std::uint64_t role) {
  return std::any_of(b.begin.fightpets().begin(), b.begin.fightpets().end(),
                     [&](const pb::FightPet& p) { return p.ownplayerid() == role && p.hp() > 0; });
}

// Plays one round from the two pending commands, both of which must be set. It ends in one of
// three ways: the battle finishes, a side is asked for a replacement, or the next round begins.
void Referee::ResolvePlayerRound(PlayerRoom& room) {
  StoredBattle& b = room.battle;
  const PetMathTables::Scope scope(pets.MathTables());
  std::vector<Action> actions{*room.pending[0], *room.pending[1]};
  // Cleared at once, so the next round starts with no command from either side.
  room.pending = {};
  // Switches go first; then priority and speed order the skills.
  std::vector<Action> ordered;
  // When both sides switch, camp A's switch comes first, because the actions were listed from side
  // 0.
  for (const Action& a : actions) {
    if (a.command.commandtype() == U(eFightCommandType::eFCT_ChangeMonster)) ordered.push_back(a);
  }
  std::vector<Action> skillActions;
  std::vector<BattleMath::Turn> turns;
  const auto& skills = ctx.tables.Get<int32_t, SkillConfig>("Skill");
  for (const Action& a : actions) {
    if (a.command.commandtype() != U(eFightCommandType::eFCT_Battle)) continue;
    // skillActions and turns are filled in step, because TurnOrder gives back indexes that are
    // used to look up the actions.
    skillActions.push_back(a);
    const auto* row = skills.Find(a.skillId);
    // Speed is read before any switch is carried out. That is still the acting pet's own speed,
    // since a side has one action a round and cannot both switch and use a skill. A skill without
    // a table row counts as priority 0.
    turns.push_back({a.camp, true, row != nullptr ? (*row)->Priority : 0, Attr(ePetValueType::ePVT_Speed, *Field(b, a.camp))});
  }
  for (const std::size_t i : BattleMath::TurnOrder(turns)) ordered.push_back(skillActions[i]);

  pb::FightSwitchStateSync resolving;
  resolving.set_roomstate(kStateResolve);
  SendBoth(room, MSG_FIGHT_SWITCH_STATE_SYNC, resolving);
  pb::FightCommandResultSync results;
  for (const Action& a : ordered) {
    if (a.command.commandtype() == U(eFightCommandType::eFCT_ChangeMonster)) {
      // The field is changed before EnterField is called below, so that Field returns the
      // newcomer. If A switches while B uses a skill, the newcomer is already standing there when
      // B's turn comes.
      SetFieldOf(b, a.camp, a.command.param1());
      auto& r = *results.add_commendresults();
      r.set_camptype(a.camp);
      *r.mutable_command() = a.command;
      auto& change = *r.mutable_changeresult();
      change.set_issuccess(true);
      change.mutable_posmap()->set_fightpos(1);
      change.mutable_posmap()->set_bagpos(a.command.param1());
      *change.mutable_petchangeinfo() = EnterField(b, *Field(b, a.camp));
      continue;
    }
    // A pet knocked out earlier in the same round loses its action, and no result is sent for it.
    if (Field(b, a.camp)->hp() == 0) continue;
    *results.add_commendresults() = UseSkill(b, a);
  }
  SendBoth(room, MSG_FIGHT_COMMAND_RESULT_SYNC, results);
  // The check for fainted pets comes after RoundEnd, so it sees the hit points as that call leaves
  // them and not just as the skills did.
  for (const auto& change : RoundEnd(b)) SendBoth(room, MSG_FIGHT_ROUND_CHANGE_INFO_SYNC, change);
  for (std::size_t side = 0; side < 2; ++side) {
    if (Field(b, CampOfSide(side))->hp() != 0) continue;
    // Sides are checked from 0, so if both are out of living pets, side 0 is the loser. The return
    // is needed because the room no longer exists.
    if (!HasReserve(b, room.roles[side])) return FinishPlayer(room, side, false, false);
    room.choosing[side] = true;
  }
  if (room.choosing[0] || room.choosing[1]) {
    // In this phase PlayerCommand refuses commands; NextPlayerRound opens them again once the last
    // replacement is in.
    b.phase = BattlePhase::DeathChoice;
    StoreRoom(room);
    const std::uint32_t now = ctx.clock.Now();
    for (std::size_t side = 0; side < 2; ++side) {
      if (room.choosing[side]) {
        // Only a choosing side gets a new deadline. The other side's old one may pass unharmed,
        // because OnSecond plays a default skill in the command phase alone.
        room.deadline[side] = now + ctx.options.pvpRoundSeconds;
        pb::FightWaitChoosePetDeathSync wait;
        wait.add_userid(room.roles[side]);
        wait.set_waitingseconds(ctx.options.pvpRoundSeconds);
        SendSide(room, side, MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
      } else {
        SendSide(room, side, MSG_FIGHT_WAITING_DEATH_CHOOSE_SYNC, pb::FightWaitingDeathChooseSync());
      }
    }
    return;
  }
  NextPlayerRound(room);
}

// Opens the next round with the same deadline for both sides, and stores it before either client
// is told.
void Referee::NextPlayerRound(PlayerRoom& room) {
  ++room.battle.round;
  room.battle.phase = BattlePhase::Command;
  const std::uint32_t deadline = ctx.clock.Now() + ctx.options.pvpRoundSeconds;
  room.deadline = {deadline, deadline};
  StoreRoom(room);
  for (std::size_t side = 0; side < 2; ++side) SendPlayerCommandState(room, side);
}

// Puts in the replacement a side chose, or the one OnSecond picks for it. Returns false, with the
// battle unchanged, if no choice is open or the pet is missing or fainted.
bool Referee::PlayerDeathChoose(PlayerRoom& room, std::size_t side, std::uint32_t bag) {
  const std::uint64_t role = room.roles[side];
  const std::uint32_t camp = CampOfSide(side);
  pb::FightPet* pet = Pet(room.battle, role, bag);
  const char* refusal = nullptr;
  if (!room.choosing[side]) {
    refusal = "no replacement is asked for";
  } else if (pet == nullptr || pet->hp() == 0) {
    refusal = "no living team pet there";
  }
  if (refusal != nullptr) {
    LogRefusal(fmt::format("replacement {}", bag), role, refusal);
    return false;
  }
  SetFieldOf(room.battle, camp, bag);
  room.choosing[side] = false;
  pb::FightPetDeathChooseRes res;
  res.set_camptype(camp);
  res.mutable_posmap()->set_fightpos(1);
  res.mutable_posmap()->set_bagpos(bag);
  *res.mutable_petchangeinfo() = EnterField(room.battle, *pet);
  SendBoth(room, MSG_FIGHT_PET_DEATH_CHOOSE_RES, res);
  // When both pets fainted in one round, the first choice is stored and the battle waits in its
  // death-choice phase; the second choice starts the next round.
  if (room.choosing[1 - side]) {
    StoreRoom(room);
    return true;
  }
  NextPlayerRound(room);
  return true;
}

// Settles the battle and destroys the room, so a caller must not touch the room afterwards. Pay,
// removal from the store and the end hooks share one transaction; messages go out after it, then
// the room is erased.
void Referee::FinishPlayer(PlayerRoom& room, std::size_t loser, bool surrender, bool offline) {
  const std::size_t winner = 1 - loser;
  const PlayerBattleEnd end{room.kind, room.roles[winner], room.roles[loser], surrender, offline};
  // Ended before both sides were in: nothing was fought, so nothing is paid for it.
  const bool fought = room.battle.phase != BattlePhase::Entering;
  std::array<pb::FightFinished, 2> messages;
  {
    ServerDb::Transaction tx(ctx.db);
    for (std::size_t side = 0; side < 2; ++side) {
      pb::FightFinished& f = messages[side];
      const bool won = side == winner;
      f.set_fightresult(U(won ? ePlayerFightResult::ePFR_Win : ePlayerFightResult::ePFR_Lose));
      f.set_starnumber(won ? 1 : 0);
      // The surrender and offline marks describe how the loser lost, so the winner's message
      // carries neither.
      f.set_isoffline(offline && !won);
      f.set_issurrender(surrender && !won);
      // Touching the field makes the reward part present in the message even when nothing is paid.
      f.mutable_finishedrwd();
      const std::uint32_t points =
          fought && road != nullptr && road->playerBattleStorePoints ? road->playerBattleStorePoints(end, room.roles[side]) : 0;
      Session* session = ctx.sessions.FindByRole(room.roles[side]);
      // League points are the default pay; a battle kind listed in playerBattleStoreCurrency is
      // paid in its own currency instead.
      std::pair<std::uint32_t, std::uint32_t> paid{U(eCurrencyType::eCT_PvpLeaguePoint), U(eRewardItemType::eRTT_PvpLeaguePoint)};
      if (road != nullptr) {
        if (const auto other = road->playerBattleStoreCurrency.find(room.kind); other != road->playerBattleStoreCurrency.end()) paid = other->second;
      }
      // The store points go through the one grant path; a refused grant names none.
      if (points != 0 && road->grants != nullptr &&
          !road->grants->GrantRewards(room.roles[side], {RewardItem(static_cast<eRewardItemType>(paid.second), 0u, points, 0u)},
                                      "league battle", room.awaySince[side] ? nullptr : session)) {
        auto* thing = f.mutable_finishedrwd()->add_atythingrwditem();
        thing->set_atythingrwdtype(paid.second);
        thing->set_thingparam1(0);
        thing->set_thingparam2(points);
        thing->set_thingparam3(0);
        thing->set_thingparam4(0);
      }
      store.Remove(room.roles[side]);
    }
    // These hooks run before the commit, once both messages have their basic fields. The fill
    // hooks come after every end hook, so they can show what those have changed.
    if (road != nullptr) {
      for (const auto& hook : road->onPlayerBattleEnd) hook(end);
      for (const auto& fill : road->fillPlayerBattleEnd) {
        for (std::size_t side = 0; side < 2; ++side) fill(end, room.roles[side], messages[side]);
      }
    }
    tx.Commit();
  }
  ELOG_INFO("localserver: battle {} between roles {} and {} ends: {} wins", room.battle.counter, room.roles[0], room.roles[1],
            end.winner);
  pb::FightSwitchStateSync finished;
  finished.set_roomstate(kStateFinished);
  for (std::size_t side = 0; side < 2; ++side) {
    // SendSide still reads the room's sessions and away marks, so the messages must go out before
    // the room is erased.
    SendSide(room, side, MSG_FIGHT_FINISHED, messages[side]);
    SendSide(room, side, MSG_FIGHT_SWITCH_STATE_SYNC, finished);
  }
  // The room is destroyed here; from this point on the code uses end and no longer the room.
  std::erase_if(rooms, [&](const auto& r) { return r.get() == &room; });
  if (road != nullptr) {
    // By now RoomOf no longer finds this battle and its stored copies are removed, so a hook sees
    // both roles free of it.
    for (const auto& hook : road->afterPlayerBattleEnd) hook(end);
  }
}

void Referee::OnEmoji(Session& session, const pb::MsgFightSendEmojiReq& req) {
  PlayerRoom* room = RoomOf(session.roleDbid);
  const char* refusal = room == nullptr                                 ? "not in a player battle"
                        : req.emoji() < 1 || req.emoji() > kChatPicks ? "no such pick"
                                                                        : nullptr;
  if (refusal != nullptr) {
    LogRefusal(fmt::format("chat pick {}", req.emoji()), session.roleDbid, refusal);
    // Pick 0 from nobody: the screen shows no bubble.
    pb::MsgFightSendEmojiRes res;
    res.set_emoji(0);
    res.set_senduserid(0);
    session.Send(MSG_FIGHT_SEND_EMOJI_RES, res);
    return;
  }
  pb::MsgFightSendEmojiRes res;
  res.set_emoji(req.emoji());
  res.set_senduserid(session.roleDbid);
  // The sender gets its own pick back as well, with its role id as the sender.
  SendBoth(*room, MSG_FIGHT_SEND_EMOJI_RES, res);
}

void Referee::OnLeave(Session& session) {
  std::size_t side = 0;
  PlayerRoom* room = RoomOf(session.roleDbid, &side);
  // The session must be the one the room knows. Otherwise the late close of an old connection
  // could mark a role as away that the room already has under a new session.
  if (room == nullptr || room->sessions[side] != session.Id()) return;
  room->awaySince[side] = ctx.clock.Now();
  // Clearing this lets PlayerEnter accept the role again. Its deadline and any command already
  // given stay, so the round goes on without it.
  room->entered[side] = false;
  ELOG_INFO("localserver: role {} left battle {}; it may come back within {} s", session.roleDbid, room->battle.counter,
            ctx.options.pvpReconnectGrace);
}

void Referee::OnSecond() {
  // One round a second; the client queues the results it has not played yet.
  for (const std::uint64_t role : std::exchange(unattended, {})) {
    Session* session = ctx.sessions.FindByRole(role);
    auto battle = store.Find(role);
    // The battle may have ended or moved on since the role was listed, so everything is checked
    // again before a round is played.
    if (session == nullptr || !battle || battle->phase != BattlePhase::Command || Positions(*battle) < 2 || LeadFights(*battle)) continue;
    PlayDoubleRound(*session, *battle);
  }
  const std::uint32_t now = ctx.clock.Now();
  // A step may end a room; walk a snapshot of the rooms still there.
  std::vector<PlayerRoom*> snapshot;
  for (const auto& r : rooms) snapshot.push_back(r.get());
  for (PlayerRoom* room : snapshot) {
    // The pointer is only compared here, not followed, because the room may have been destroyed
    // while an earlier one in the snapshot was handled.
    if (std::none_of(rooms.begin(), rooms.end(), [&](const auto& r) { return r.get() == room; })) continue;
    bool ended = false;
    for (std::size_t side = 0; side < 2 && !ended; ++side) {
      // The grace must be exceeded, not just reached: with 60 s, a side that left at 100 loses at
      // 161. If both are past it, side 0 is checked first and loses.
      if (room->awaySince[side] && now - *room->awaySince[side] > ctx.options.pvpReconnectGrace) {
        ELOG_INFO("localserver: role {} stayed away from battle {}: it loses", room->roles[side], room->battle.counter);
        FinishPlayer(*room, side, false, true);
        ended = true;
      }
    }
    if (!ended && room->battle.phase == BattlePhase::Entering && now >= room->enterBy) {
      // A side that is not in loses; when neither is, camp A's side forfeits first.
      const std::size_t late = room->entered[0] ? 1 : 0;
      ELOG_INFO("localserver: role {} did not enter battle {} within {} s: it loses", room->roles[late], room->battle.counter,
                ctx.options.pvpEnterSeconds);
      FinishPlayer(*room, late, false, true);
      ended = true;
    }
    // Round deadlines do not count until both sides are in; until then the entering bound above
    // decides.
    if (ended || room->battle.phase == BattlePhase::Entering) continue;
    for (std::size_t side = 0; side < 2; ++side) {
      if (room->deadline[side] == 0 || now < room->deadline[side]) continue;
      if (room->choosing[side]) {
        for (const auto& p : room->battle.begin.fightpets()) {
          // The first living pet in line-up order is taken. The fainted one on the field has no
          // hit points, so it is passed over.
          if (p.ownplayerid() == room->roles[side] && p.hp() > 0) {
            ELOG_INFO("localserver: role {}'s time ran out: pet {} comes in", room->roles[side], p.petobjid());
            PlayerDeathChoose(*room, side, p.bagpetindex());
            break;
          }
        }
        // The choice may have opened a new round with new deadlines, so this room is left for this
        // second. If both choices have run out, side 0's is made now and side 1's on the next
        // call.
        break;
      }
      if (room->pending[side] || room->battle.phase != BattlePhase::Command) continue;
      ELOG_INFO("localserver: role {}'s time ran out: its first usable skill is played", room->roles[side]);
      // If both sides are out of time, side 0's default is stored and waits; the loop then stores
      // side 1's, finds side 0's pending and resolves the round.
      room->pending[side] = DefaultAction(*room, side);
      if (room->pending[1 - side]) {
        ResolvePlayerRound(*room);
        // Resolving may have ended the battle and destroyed the room, so the loop must not look at
        // it again.
        break;
      }
    }
  }
}

}  // namespace battle_referee
