// The commands a side may give and the order they act in: the player's command is checked
// against the stored battle, the wild pet picks its skill, and priority and speed order the two.
#include "tools/localserver/core/battle/battle_referee.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/items/items_feature.h"

namespace battle_referee {

// A number outside the enum still gets a name, so a refusal can be logged for whatever command
// type the client sent.
std::string_view CommandName(std::uint32_t type) {
  return EnumName(static_cast<eFightCommandType>(type)).value_or("unknown command");
}

// A pet with no skills at all gives false, the same as one whose slots are all spent, and so ends
// up with the fallback skill in PlayerAction.
bool HasPP(const pb::FightPet& p) {
  return std::any_of(p.skillinfo().begin(), p.skillinfo().end(), [](const auto& s) { return s.curentpp() > 0; });
}

// The acting position is fixed at 1, which suits a single battle; RuleAction overwrites it for the
// other positions.
pb::FightCommand Command(std::uint32_t type, std::uint32_t target, std::uint32_t param1) {
  pb::FightCommand c;
  c.set_fightposindex(1);
  c.set_commandtype(type);
  c.set_targetfightposindex(target);
  c.set_param1(param1);
  c.set_param2(0);
  c.set_param3(0);
  return c;
}

// Routes the command by the kind of battle, and the order matters: a room between players is
// looked for before the stored battle, and a hunting battle is split off before the number of
// positions is asked. What remains is a single battle, where one accepted command is enough to
// resolve the round.
void Referee::OnCommand(Session& session, const pb::FightUseCommand& req) {
  const std::uint64_t role = session.roleDbid;
  const pb::FightCommand& c = req.command();
  std::size_t side = 0;
  if (PlayerRoom* room = RoomOf(role, &side)) return PlayerCommand(session, *room, side, c);
  auto battle = store.Find(role);
  // A refused command is still answered: an empty result releases the client's command buttons.
  if (!battle || battle->phase != BattlePhase::Command) {
    LogRefusal(CommandName(c.commandtype()), role, "no battle waits for a command");
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
    return;
  }
  if (battle->begin.roomtype() == kRoomHunting) return HuntingCommand(session, *battle, c);
  if (Positions(*battle) > 1) return DoubleCommand(session, *battle, c);
  std::string refusal;
  const auto mine = PlayerAction(*battle, c, refusal);
  if (!mine) {
    LogRefusal(CommandName(c.commandtype()), role, refusal);
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
    return;
  }
  ResolveRound(session, *battle, {*mine});
}

// Gathers commands in b.given until the round can be played. For example, a switch for position 2
// is kept and answered with the waiting message; a skill for position 1 then plays both. A refused
// command leaves b.given as it was, so the side can send another one for that position.
void Referee::DoubleCommand(Session& session, StoredBattle& b, const pb::FightCommand& c) {
  const std::uint64_t role = session.roleDbid;
  const auto refuse = [&](const std::string& why) {
    LogRefusal(CommandName(c.commandtype()), role, why);
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
  };
  std::string refusal;
  const auto mine = PlayerAction(b, c, refusal);
  if (!mine) return refuse(refusal);
  // Running away takes the whole side along, whatever its other pet was told.
  if (c.commandtype() == U(eFightCommandType::eFCT_RunAway)) {
    // The kept commands are dropped because the escape is the side's single action this round;
    // left in place, they would still count as given if the battle went on.
    b.given.clear();
    return ResolveRound(session, b, {*mine});
  }
  for (const pb::FightCommand& given : b.given) {
    if (given.fightposindex() == c.fightposindex()) return refuse("battle position " + std::to_string(c.fightposindex()) + " has its command");
    // PlayerAction compares a switch with the pets on the field now, and a kept switch has not
    // changed the field yet. Two positions calling in the same bag index would both pass there, so
    // they are compared here.
    if (c.commandtype() == U(eFightCommandType::eFCT_ChangeMonster) && given.commandtype() == c.commandtype() &&
        given.param1() == c.param1()) {
      return refuse("bag index " + std::to_string(c.param1()) + " comes onto the field already");
    }
  }
  b.given.push_back(c);
  // The client commands only the pet at position 1 (its screen and its auto battle alike): the round
  // waits for that command, a command for the pet beside kept if it came first.
  const bool leadWaits = LeadFights(b) && std::none_of(b.given.begin(), b.given.end(), [](const pb::FightCommand& g) {
    return g.fightposindex() == 1;
  });
  // With position 1 empty or fainted there is no lead to wait for, and a single accepted command
  // for the other position plays the round at once.
  if (leadWaits) {
    // The kept command has to be stored here, since the next command arrives as its own message
    // and looks the battle up again.
    store.Put(role, b);
    session.Send(MSG_FIGHT_WAITING_COMMAND_SYNC, pb::FightWaitingCommandSync());
    return;
  }
  PlayDoubleRound(session, b);
}

bool Referee::LeadFights(const StoredBattle& b) {
  const pb::FightPet* lead = Field(b, kCampA, 1);
  return lead != nullptr && lead->hp() > 0;
}

// Builds the side's actions from the kept commands and lets RuleAction act for each living pet
// that has none. With only position 1 commanded, position 2 acts by the rule; with b.given empty,
// both do.
void Referee::PlayDoubleRound(Session& session, StoredBattle& b) {
  std::vector<Action> actions;
  std::string refusal;
  for (const pb::FightCommand& given : b.given) {
    // Only the raw commands were kept, so the skill id and slot are worked out again here from the
    // battle as it stands.
    if (auto a = PlayerAction(b, given, refusal)) actions.push_back(*a);
  }
  for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
    const pb::FightPet* p = Field(b, kCampA, pos);
    const bool commanded = std::any_of(b.given.begin(), b.given.end(), [&](const pb::FightCommand& g) { return g.fightposindex() == pos; });
    if (p != nullptr && p->hp() > 0 && !commanded) actions.push_back(RuleAction(b, kCampA, pos));
  }
  // Cleared before the round resolves: DoubleCommand would otherwise refuse the next round's
  // commands as already given.
  b.given.clear();
  ResolveRound(session, b, actions);
}

// Puts a replacement on the field after a faint. The position and the bag index may both be
// corrected before use: with position 2 waiting, bag 1 fighting at position 1 and bag 2 alive on
// the bench, a request for position 1 and bag 1 brings bag 2 in at position 2. The answer carries
// the corrected pair, not the one requested.
void Referee::OnDeathChoose(Session& session, const pb::FightPetDeathChooseReq& req) {
  const std::uint64_t role = session.roleDbid;
  // Camp 0 is no side of the battle: the screen switches no pet.
  const auto refuse = [&session] {
    pb::FightPetDeathChooseRes res;
    res.set_camptype(0);
    res.mutable_posmap()->set_fightpos(0);
    res.mutable_posmap()->set_bagpos(0);
    res.mutable_petchangeinfo();
    session.Send(MSG_FIGHT_PET_DEATH_CHOOSE_RES, res);
  };
  std::size_t side = 0;
  if (PlayerRoom* room = RoomOf(role, &side)) {
    if (!PlayerDeathChoose(*room, side, req.posmap().bagpos())) refuse();
    return;
  }
  auto battle = store.Find(role);
  std::uint32_t bag = req.posmap().bagpos();
  const char* refusal = nullptr;
  pb::FightPet* pet = battle ? Pet(*battle, role, bag) : nullptr;
  // The replacement goes to the position named when it waits for one, else to the first that
  // waits: the client's switch screen always names position 1.
  std::uint32_t pos = req.posmap().fightpos();
  const auto waiting = battle ? ChoicePositions(*battle) : std::vector<std::uint32_t>{};
  if (!waiting.empty() && std::ranges::find(waiting, pos) == waiting.end()) pos = waiting.front();
  if (!battle || battle->phase != BattlePhase::DeathChoice || waiting.empty()) {
    refusal = "no replacement is asked for";
  } else if (pos != req.posmap().fightpos() && (req.posmap().fightpos() < 1 || req.posmap().fightpos() > Positions(*battle))) {
    // The number as sent is judged, since pos has been corrected by now. In a battle of two
    // positions with 2 waiting, a request for 1 is redirected, but a request for 3 is refused.
    refusal = "no such battle position";
  } else if (pet == nullptr || pet->hp() == 0) {
    refusal = "no living team pet there";
  } else if (OnField(*battle, kCampA, bag)) {
    // The auto battle names the team's first living pet even when it fights beside: the bench's
    // first living pet comes in instead.
    for (const pb::FightPet& p : battle->begin.fightpets()) {
      // The list holds the pets of both sides, hence the owner check; the first match in list
      // order is taken.
      if (p.ownplayerid() != role || p.hp() == 0 || OnField(*battle, kCampA, p.bagpetindex())) continue;
      bag = p.bagpetindex();
      pet = Pet(*battle, role, bag);
      break;
    }
  }
  if (refusal != nullptr) {
    LogRefusal(fmt::format("replacement {}", bag), role, refusal);
    return refuse();
  }
  SetField(*battle, bag, pos);
  pb::FightPetDeathChooseRes res;
  res.set_camptype(kCampA);
  res.mutable_posmap()->set_fightpos(pos);
  res.mutable_posmap()->set_bagpos(bag);
  *res.mutable_petchangeinfo() = EnterField(*battle, *pet);
  session.Send(MSG_FIGHT_PET_DEATH_CHOOSE_RES, res);
  // Both pets of a double battle down: the second replacement is asked for in turn.
  if (!ChoicePositions(*battle).empty()) return AskDeathChoice(session, *battle);
  if (RoundsRunOut(*battle)) return Finish(session, *battle, ePlayerFightResult::ePFR_Win);
  // The round in which the pet fainted closes here, once no position waits any more. The counter
  // and phase are set before the battle is stored, because OnCommand refuses commands in any phase
  // but Command.
  ++battle->round;
  battle->phase = BattlePhase::Command;
  store.Put(role, *battle);
  SendCommandState(session, *battle);
}

// Checks one command against the battle and turns it into an action. On refusal it returns nullopt
// and fills in the reason. The meaning of param1 depends on the type: a skill slot, a bag index
// for a switch, or an item id.
std::optional<Action> Referee::PlayerAction(StoredBattle& b, const pb::FightCommand& c, std::string& refusal) {
  const std::uint64_t role = CampOf(b, kCampA).playerpos().id(0);
  Action a{kCampA, c};
  // The commands name one of the side's battle positions with a fighting pet.
  const pb::FightPet* fighting = Field(b, kCampA, c.fightposindex());
  const bool run = c.commandtype() == U(eFightCommandType::eFCT_RunAway);
  // Running away is exempt, so a side can flee whichever position the command names.
  if (!run && (c.fightposindex() < 1 || c.fightposindex() > Positions(b) || fighting == nullptr || fighting->hp() == 0)) {
    refusal = "no fighting pet at battle position " + std::to_string(c.fightposindex());
    return std::nullopt;
  }
  switch (static_cast<eFightCommandType>(c.commandtype())) {
    case eFightCommandType::eFCT_Battle: {
      const pb::FightPet& actor = *fighting;
      if (Positions(b) > 1 && (c.targetfightposindex() < 1 || c.targetfightposindex() > Positions(b))) {
        refusal = "no rival at battle position " + std::to_string(c.targetfightposindex());
        return std::nullopt;
      }
      for (const auto& s : actor.skillinfo()) {
        // The slot is matched by its own index, not by its place in the list, and a slot without
        // power points counts as no match.
        if (s.skillindex() == c.param1() && s.curentpp() > 0) {
          a.skillId = static_cast<std::int32_t>(s.skillid());
          a.slot = s.skillindex();
          return a;
        }
      }
      // The fallback is granted only when every slot is spent, and then for any param1. With slot
      // 1 at 0 points and slot 2 at 5, a command for slot 1 is refused; with both at 0 it becomes
      // the fallback skill.
      if (!HasPP(actor)) {
        a.skillId = kFallbackSkill;
        return a;
      }
      refusal = "slot " + std::to_string(c.param1()) + " holds no skill with power points";
      return std::nullopt;
    }
    case eFightCommandType::eFCT_ChangeMonster: {
      const pb::FightPet* pet = Pet(b, role, c.param1());
      // A pet fighting beside is already on the field.
      if (pet == nullptr || pet->hp() == 0 || OnField(b, kCampA, c.param1())) {
        refusal = "bag index " + std::to_string(c.param1()) + " holds no living pet off the field";
        return std::nullopt;
      }
      return a;
    }
    case eFightCommandType::eFCT_UseThings: {
      const ItemConfig* item = ItemRow(c.param1());
      if (item == nullptr) {
        refusal = "item " + std::to_string(c.param1()) + " has no row";
        return std::nullopt;
      }
      // A ball is judged when it is thrown.
      if (item->ItemType == eItemType::eIT_Ball) return a;
      // For a potion the target field carries a bag index, not a battle position, so a pet on the
      // bench can be named too.
      if (const auto why = PotionRefusal(b, role, *item, c.targetfightposindex())) {
        refusal = *why;
        return std::nullopt;
      }
      return a;
    }
    case eFightCommandType::eFCT_RunAway:
      return a;
    default:
      refusal = "not a command of a wild battle";
      return std::nullopt;
  }
}

// In a single battle the wild pet walks through its slots in turn, with b.wildSlot remembering
// where to go on. The position must hold a pet, which RoundOrder checks before calling.
Action Referee::WildAction(StoredBattle& b, std::uint32_t pos) {
  if (Positions(b) > 1) return RuleAction(b, kCampB, pos);
  const pb::FightPet& wild = *Field(b, kCampB, pos);
  std::vector<const pb::FightPetSkill*> slots;
  for (const auto& s : wild.skillinfo()) slots.push_back(&s);
  std::sort(slots.begin(), slots.end(), [](auto* x, auto* y) { return x->skillindex() < y->skillindex(); });
  const pb::FightPetSkill* chosen = nullptr;
  // The first pass looks from wildSlot upwards and the second wraps round to the lowest usable
  // slot. With slots 1 to 3 and wildSlot at 3, slot 3 is chosen and wildSlot becomes 4; next time
  // the first pass finds nothing and the second picks slot 1. Spent slots are skipped in both.
  for (std::size_t pass = 0; pass < 2 && chosen == nullptr; ++pass) {
    for (const auto* s : slots) {
      if (s->curentpp() > 0 && (pass == 1 || s->skillindex() >= b.wildSlot)) {
        chosen = s;
        break;
      }
    }
  }
  Action a{kCampB, Command(U(eFightCommandType::eFCT_Battle), 1, chosen != nullptr ? chosen->skillindex() : 1)};
  if (chosen != nullptr) {
    a.skillId = static_cast<std::int32_t>(chosen->skillid());
    a.slot = chosen->skillindex();
    b.wildSlot = chosen->skillindex() + 1;
  } else {
    a.skillId = kFallbackSkill;
  }
  return a;
}

// Chooses for a pet nobody commands, on either side: a living rival by draw and a skill by the
// round number. The position must hold a pet.
Action Referee::RuleAction(StoredBattle& b, std::uint32_t camp, std::uint32_t pos) {
  const pb::FightPet& pet = *Field(b, camp, pos);
  std::vector<const pb::FightPetSkill*> usable;
  for (const auto& s : pet.skillinfo()) {
    if (s.curentpp() > 0) usable.push_back(&s);
  }
  std::sort(usable.begin(), usable.end(), [](auto* x, auto* y) { return x->skillindex() < y->skillindex(); });
  const std::uint32_t rivalCamp = camp == kCampA ? kCampB : kCampA;
  std::vector<std::uint32_t> rivals;
  for (std::uint32_t at = 1; at <= Positions(b); ++at) {
    if (const pb::FightPet* p = Field(b, rivalCamp, at); p != nullptr && p->hp() > 0) rivals.push_back(at);
  }
  // The empty case is split off because the remainder by a size of zero is undefined.
  const std::uint32_t target = rivals.empty() ? 1 : rivals[Draw(b) % rivals.size()];
  // The round number steps through the usable slots in index order. With slots 1, 3 and 4 usable,
  // round 5 gives 4 % 3 = 1, which is slot 3. A slot that runs dry shortens the list and shifts
  // the later picks.
  const pb::FightPetSkill* chosen = usable.empty() ? nullptr : usable[(b.round - 1) % usable.size()];
  Action a{camp, Command(U(eFightCommandType::eFCT_Battle), target, chosen != nullptr ? chosen->skillindex() : 1)};
  a.command.set_fightposindex(pos);
  a.skillId = chosen != nullptr ? static_cast<std::int32_t>(chosen->skillid()) : kFallbackSkill;
  a.slot = chosen != nullptr ? chosen->skillindex() : 0;
  return a;
}

// Adds an action for each living rival pet to the side's own and sorts them all. Call it once a
// round: WildAction moves wildSlot on, so a second call would skip a skill.
std::vector<Action> Referee::RoundOrder(StoredBattle& b, const std::vector<Action>& mine) {
  std::vector<Action> actions = mine;
  for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
    if (const pb::FightPet* p = Field(b, kCampB, pos); p != nullptr && p->hp() > 0) actions.push_back(WildAction(b, pos));
  }
  std::vector<BattleMath::Turn> turns;
  const auto& skills = ctx.tables.Get<int32_t, SkillConfig>("Skill");
  for (const Action& a : actions) {
    const bool isSkill = a.command.commandtype() == U(eFightCommandType::eFCT_Battle);
    const auto* row = isSkill ? skills.Find(a.skillId) : nullptr;
    // Switches, items and escapes, like a skill without a table row, enter with priority 0; the
    // isSkill flag tells the first three apart from skills.
    turns.push_back({a.camp, isSkill, row != nullptr ? (*row)->Priority : 0, Attr(ePetValueType::ePVT_Speed, *Field(b, a.camp, a.Pos()))});
  }
  std::vector<Action> ordered;
  // TurnOrder returns indexes into turns, which fit actions only because both lists were filled in
  // the same order.
  for (const std::size_t i : BattleMath::TurnOrder(turns)) ordered.push_back(actions[i]);
  return ordered;
}

const ItemConfig* Referee::ItemRow(std::uint32_t id) const {
  const auto* found = ctx.tables.Get<uint32_t, ItemConfig>("Item").Find(id);
  return found != nullptr ? found->get() : nullptr;
}

bool Referee::IsHpPotion(eItemType type) {
  return type == eItemType::eIT_HpValue || type == eItemType::eIT_HpPercent || type == eItemType::eIT_HpValueHeal ||
         type == eItemType::eIT_HpPercentHeal;
}

// Returns the reason a potion cannot be used, or nullopt when it can. It only checks and takes
// nothing from the bag. A pet at 39 of 40 hit points passes; one at 40 of 40 or at 0 does not.
std::optional<std::string> Referee::PotionRefusal(StoredBattle& b, std::uint64_t role, const ItemConfig& item, std::uint32_t bag) {
  const auto use = static_cast<std::int32_t>(item.UseType);
  if (use < 1 || use > 3 || !IsHpPotion(item.ItemType)) return "item " + std::to_string(item.ID) + " is not usable in battle";
  if (items.Store().Count(role, item.ID) == 0) return "item " + std::to_string(item.ID) + " is not held";
  const pb::FightPet* pet = Pet(b, role, bag);
  if (pet == nullptr) return "no team pet at bag index " + std::to_string(bag);
  if (pet->hp() == 0) return "the pet is down";
  if (pet->hp() >= pet->maxhp()) return "the pet's hit points are full";
  return std::nullopt;
}

}  // namespace battle_referee
