// The round: the actions in their order, skills with their hit and damage, potions, switches
// and running away; then the next command, a replacement or the end.
#include "tools/localserver/core/battle/battle_referee.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "config/tables/character_config.h"
#include "config/tables/pet_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/items/items_feature.h"

namespace battle_referee {

// PetMath::GetAttrValue is given no tables, so a caller needs the math tables in scope.
// ResolveRound opens that scope before any action reaches this.
std::uint32_t Referee::Attr(ePetValueType type, const pb::FightPet& p) { return PetMath::GetAttrValue(type, PetInfoOf(p)); }

namespace {

// The return code of a turn a status took.
std::uint32_t MissedTurnCode(std::uint32_t status) {
  switch (status) {
    case ePS_Sleep: return U(eUseSkillReturnCode::eUSFC_Sleep);
    case ePS_Paralysis: return U(eUseSkillReturnCode::eUSFC_Paralysis);
    case ePS_Frozen: return U(eUseSkillReturnCode::eUSFC_Frozen);
    // Other statuses whose rule row can cost a turn share this general code.
    default: return U(eUseSkillReturnCode::eUSFC_CantMove);
  }
}

}  // namespace

// Plays one skill, changes both pets in b and returns the result for the client. The checks run in
// a fixed order: status, known skill, accuracy, damage, then the skill's own status and weather. A
// check that stops the skill returns early with its return code. Draws are taken only when a
// chance is really tested, so moving a check changes every later draw of the battle. The user's
// position must hold a pet.
pb::FightCommandResult Referee::UseSkill(StoredBattle& b, const Action& a) {
  pb::FightPet& user = *Field(b, a.camp, a.Pos());
  const std::uint32_t targetCamp = a.camp == kCampA ? kCampB : kCampA;
  // In a double battle the skill goes at the rival the command names, or at the other one when
  // that one is down.
  pb::FightPet* aimed = Field(b, targetCamp, Positions(b) > 1 ? std::max(1u, a.command.targetfightposindex()) : 1);
  // The loop runs only when the named rival is missing or down. With two positions the living pet
  // it finds is the other one.
  if (aimed == nullptr || aimed->hp() == 0) {
    for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
      if (pb::FightPet* other = Field(b, targetCamp, pos); other != nullptr && other->hp() > 0) aimed = other;
    }
  }
  pb::FightPet& target = *aimed;
  // The point is spent before any check, so a turn lost to a status, an unknown skill or a miss
  // still costs it. Slot 0 matches no skill slot and spends nothing.
  if (a.slot != 0) {
    for (auto& s : *user.mutable_skillinfo()) {
      if (s.skillindex() == a.slot) s.set_curentpp(s.curentpp() - 1);
    }
  }
  const BattleRules& rules = Rules();
  pb::FightCommandResult r;
  r.set_camptype(a.camp);
  *r.mutable_command() = a.command;
  pb::FightSkillResult& sr = *r.mutable_skillresult();
  sr.set_subpp(1);
  sr.set_isstockpile(false);
  sr.set_skillcode(U(eFightSkillResultCode::eFSRC_Normal));
  // The skill itself, so the client plays its performance without reading the slot back.
  if (a.skillId > 0) sr.set_performanceskillid(static_cast<std::uint32_t>(a.skillId));
  // A status may keep the pet from acting this turn.
  if (const std::uint32_t status = StatusOf(b, user); status != 0) {
    const auto* row = FindBattleRule(rules, eBattleRuleKind::eBRK_StatusRound, status);
    // A row with Chance 0 takes no draw. On a missed turn the result returns without a hit entry,
    // because that entry is added only further down.
    if (row != nullptr && row->Chance > 0 && BattleMath::Happens(row->Chance, Draw(b))) {
      sr.set_useskillreturncode(MissedTurnCode(status));
      return r;
    }
  }
  // Added before the skill is looked up, so a failed or missed skill still names its target.
  pb::FightSkillResultInfo& hit = *sr.add_resultinfo();
  hit.set_camptype(targetCamp);
  hit.set_petid(target.petobjid());
  const auto* found = ctx.tables.Get<int32_t, SkillConfig>("Skill").Find(a.skillId);
  if (found == nullptr) {
    sr.set_useskillreturncode(U(eUseSkillReturnCode::eUSFC_Failed));
    return r;
  }
  const SkillConfig& skill = **found;
  const PetConfig* userRow = FindRow(pets.MathTables().species, static_cast<std::int32_t>(user.petcfgid()));
  const PetConfig* targetRow = FindRow(pets.MathTables().species, static_cast<std::int32_t>(target.petcfgid()));
  BattleMath::DamageInput in;
  in.level = user.level();
  // Without a species row for the user the input keeps its default, and the rest of the damage is
  // still worked out.
  if (userRow != nullptr) in.sameType = std::ranges::find(userRow->Type, skill.Type) != userRow->Type.end();
  const auto& attributes = ctx.tables.Get<uint32_t, AttributeConfig>("Attribute");
  // The damage formula gets the factors one by one, while their product only picks the effect
  // code. Factors of 2 and 0.5 give a product of 1. A missing factor counts as 1, and without an
  // attribute row or a target species the list stays empty.
  float multiplier = 1.0f;
  if (const auto* row = attributes.Find(static_cast<std::uint32_t>(skill.Type)); row != nullptr && targetRow != nullptr) {
    for (const ePetAttributeType t : targetRow->Type) {
      in.factors.push_back((*row)->GetFactor(static_cast<std::uint32_t>(t)).value_or(1.0f));
      multiplier *= in.factors.back();
    }
  }
  // Set before the accuracy roll, so a miss carries the effect code too.
  sr.set_effectivecode(U(PetTool::GetPetSkillEffectByMultiplier(multiplier)));
  // The roll runs from 1 to 100 and hits when it is at most Accuracy: with 95, the rolls 96 to 100
  // miss. An accuracy of 100 or more takes no draw.
  if (skill.Accuracy < 100 && static_cast<std::int64_t>(1 + Draw(b) % 100) > skill.Accuracy) {
    sr.set_useskillreturncode(U(eUseSkillReturnCode::eUSFC_NoHit));
    return r;
  }
  sr.set_useskillreturncode(U(eUseSkillReturnCode::eUSFC_Success));
  const auto skillType = static_cast<std::uint32_t>(skill.Type);
  // A status skill or one without power skips the damage but still reaches the status and weather
  // rules below.
  if (skill.DamageClass != eSkillDamageClass::eSDC_Status && skill.Power > 0) {
    const bool special = skill.DamageClass == eSkillDamageClass::eSDC_Special;
    in.power = static_cast<std::uint32_t>(skill.Power);
    in.attack = Attr(special ? ePetValueType::ePVT_SpeficAttack : ePetValueType::ePVT_Attack, user);
    in.defence = Attr(special ? ePetValueType::ePVT_SpeficDefense : ePetValueType::ePVT_Defense, target);
    std::uint32_t damage = BattleMath::SkillDamage(in);
    // The row must match both the current weather and the skill's type. A Value of 150 turns 40
    // damage into 60.
    if (const auto* weather = FindBattleRule(rules, eBattleRuleKind::eBRK_WeatherDamage, b.weather, skillType)) {
      damage = BattleMath::Share(damage, weather->Value);
    }
    // The skill's own row replaces only the chance, while the share of damage always comes from
    // the general row with key 0. Without that general row no hit is critical, even for a skill
    // with a row of its own.
    const auto* critical = FindBattleRule(rules, eBattleRuleKind::eBRK_Critical, 0);
    const auto* skillCritical = FindBattleRule(rules, eBattleRuleKind::eBRK_SkillCritical, static_cast<std::uint32_t>(skill.ID));
    const std::uint32_t criticalChance = skillCritical != nullptr ? skillCritical->Chance : critical != nullptr ? critical->Chance : 0;
    if (damage != 0 && critical != nullptr && BattleMath::Happens(criticalChance, Draw(b))) {
      damage = BattleMath::Share(damage, critical->Value);
      sr.set_skillcode(U(eFightSkillResultCode::eFSRC_CriticalHit));
    }
    // This comes after weather and critical, so the ability scales the damage they left. A hit
    // that already does nothing does not report the ability.
    if (const auto* ability = FindBattleRule(rules, eBattleRuleKind::eBRK_AbilityHit, target.abilitytype(), skillType);
        ability != nullptr && damage != 0) {
      damage = BattleMath::Share(damage, ability->Value);
      auto& info = *sr.mutable_abilityresult()->add_abilityinfo();
      info.set_abilitytype(target.abilitytype());
      info.set_petid(target.petobjid());
    }
    // Capping at the remaining hit points keeps the unsigned subtraction from wrapping and makes
    // the reported change the real loss. With 80 damage against 30 hit points, the pet drops to 0
    // and the client gets -30.
    damage = std::min(damage, target.hp());
    target.set_hp(target.hp() - damage);
    if (damage != 0) hit.set_changehpvalue(-static_cast<std::int32_t>(damage));
  }
  const auto* gives = FindBattleRule(rules, eBattleRuleKind::eBRK_SkillStatus, static_cast<std::uint32_t>(skill.ID));
  // A pet that is down or already has a status gets none, and then no draw is taken. The condition
  // is kept under the pet's id, not its field position.
  if (gives != nullptr && target.hp() > 0 && StatusOf(b, target) == 0 && BattleMath::Happens(gives->Chance, Draw(b))) {
    b.conditions[target.petobjid()] = {gives->Status, gives->Rounds};
    auto& status = *hit.add_statusinfo();
    status.set_petid(target.petobjid());
    status.set_changestatus(static_cast<std::int32_t>(gives->Status));
  }
  // Set after the hit, so this skill's own damage was still worked out in the old weather.
  if (const auto* weather = FindBattleRule(rules, eBattleRuleKind::eBRK_SkillWeather, static_cast<std::uint32_t>(skill.ID))) {
    SetWeather(b, weather->Weather, weather->Rounds);
    hit.set_changeweather(weather->Weather);
  }
  return r;
}

// Plays the whole round and leaves the battle in one of three states: finished, waiting for a
// replacement, or saved with the next round open. The client first gets the resolve state, then
// all action results in one message, then the changes of the round's end. The outcome is decided
// only after that.
void Referee::ResolveRound(Session& session, StoredBattle& b, const std::vector<Action>& mine) {
  const std::uint64_t role = session.roleDbid;
  // Held until the function returns, so the actions, the round's end and an entering pet are all
  // worked out inside it.
  const PetMathTables::Scope scope(pets.MathTables());
  const std::vector<Action> actions = RoundOrder(b, mine);
  SendState(session, kStateResolve);
  pb::FightCommandResultSync results;
  bool ranAway = false;
  std::optional<pb::MsgPetInfo> caught;
  for (const Action& a : actions) {
    switch (static_cast<eFightCommandType>(a.command.commandtype())) {
      case eFightCommandType::eFCT_Battle:
        // A pet brought down earlier in the round loses its own action, and no result is sent for
        // it.
        if (Field(b, a.camp, a.Pos())->hp() == 0) continue;
        // A double battle whose other side is all down has nothing left to hit.
        if (!AnyLiving(b, CampOf(b, a.camp == kCampA ? kCampB : kCampA).playerpos().id(0))) continue;
        *results.add_commendresults() = UseSkill(b, a);
        break;
      case eFightCommandType::eFCT_ChangeMonster: {
        // The field changes first, because EnterField is given the pet now standing there. A
        // switch belongs to the player: SetField takes no camp and the pet is read from camp A.
        SetField(b, a.command.param1(), a.Pos());
        auto& r = *results.add_commendresults();
        r.set_camptype(a.camp);
        *r.mutable_command() = a.command;
        auto& change = *r.mutable_changeresult();
        change.set_issuccess(true);
        change.mutable_posmap()->set_fightpos(a.Pos());
        change.mutable_posmap()->set_bagpos(a.command.param1());
        *change.mutable_petchangeinfo() = EnterField(b, *Field(b, kCampA, a.Pos()));
        break;
      }
      case eFightCommandType::eFCT_UseThings: {
        auto& r = *results.add_commendresults();
        r.set_camptype(a.camp);
        *r.mutable_command() = a.command;
        const ItemConfig* item = ItemRow(a.command.param1());
        // Every item that is not a ball is treated as a potion. An id without an item row goes to
        // ThrowBall along with the balls.
        if (item != nullptr && item->ItemType != eItemType::eIT_Ball) {
          UsePotion(session, b, *item, a.command.targetfightposindex(), *r.mutable_itemuseresult());
        } else {
          caught = ThrowBall(session, b, a.command, *r.mutable_itemuseresult());
        }
        break;
      }
      default: {
        // Running from a wild pet always succeeds.
        auto& r = *results.add_commendresults();
        r.set_camptype(a.camp);
        *r.mutable_command() = a.command;
        r.mutable_runawayresult()->set_isrunawaysuccess(true);
        ranAway = true;
        break;
      }
    }
    // The breaks above leave only the switch. This one ends the round, so actions ordered after a
    // catch or an escape are dropped.
    if (ranAway || caught) break;
  }
  session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, results);
  // After an escape or a catch the round's end is skipped, with all its changes.
  if (!ranAway && !caught) {
    for (const auto& change : RoundEnd(b)) session.Send(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC, change);
  }
  if (ranAway) return Finish(session, b, ePlayerFightResult::ePFR_RunAway);
  if (caught) return Finish(session, b, ePlayerFightResult::ePFR_CatchPet, &*caught);
  if (Positions(b) > 1) return EndDoubleRound(session, b);
  // The rival side is checked first: if both pets are down and no next one comes in, the player
  // wins. If one does come in, the check below still asks the player for a replacement.
  if (Field(b, kCampB)->hp() == 0 && !NextNpcPet(session, b)) return Finish(session, b, ePlayerFightResult::ePFR_Win);
  if (Field(b, kCampA)->hp() == 0) {
    // The pet on the field is at 0 here, so a living pet of this role must be a reserve.
    const bool reserve = std::any_of(b.begin.fightpets().begin(), b.begin.fightpets().end(), [&](const pb::FightPet& p) {
      return p.ownplayerid() == role && p.hp() > 0;
    });
    if (!reserve) return Finish(session, b, ePlayerFightResult::ePFR_Lose);
    // Returns before the round number is raised and before the round cap is checked.
    return AskDeathChoice(session, b);
  }
  // A boss battle ends on the damage done once its rounds are played.
  if (RoundsRunOut(b)) return Finish(session, b, ePlayerFightResult::ePFR_Win);
  // The battle is saved before the next command is asked for, so the answer meets the new round.
  ++b.round;
  store.Put(role, b);
  SendCommandState(session, b);
}

// Ends a round with more than one position per side, in the same order as the single battle:
// refill the rival, win, loss, replacement, round cap, next round. Since the win is checked before
// the loss, the player wins when both sides are out.
void Referee::EndDoubleRound(Session& session, StoredBattle& b) {
  const std::uint64_t role = session.roleDbid;
  // The trainer sends in its next pet for each one down, in its own order.
  for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
    // An empty position is passed over. The result of NextNpcPet is not needed, as the check after
    // the loop decides whether the rival is beaten.
    if (const pb::FightPet* p = Field(b, kCampB, pos); p != nullptr && p->hp() == 0) NextNpcPet(session, b, pos);
  }
  if (!AnyLiving(b, kWildPetOwnerId)) return Finish(session, b, ePlayerFightResult::ePFR_Win);
  if (!AnyLiving(b, role)) return Finish(session, b, ePlayerFightResult::ePFR_Lose);
  if (!ChoicePositions(b).empty()) return AskDeathChoice(session, b);
  if (RoundsRunOut(b)) return Finish(session, b, ePlayerFightResult::ePFR_Win);
  ++b.round;
  store.Put(role, b);
  SendCommandState(session, b);
}

// The phase is saved before the message goes out, so the player's choice finds the battle already
// waiting for it. The round number stays as it is.
void Referee::AskDeathChoice(Session& session, StoredBattle& b) {
  b.phase = BattlePhase::DeathChoice;
  store.Put(session.roleDbid, b);
  pb::FightWaitChoosePetDeathSync wait;
  wait.add_userid(session.roleDbid);
  wait.set_waitingseconds(kChooseSeconds);
  session.Send(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
}

// Heals one of the player's pets and fills out. The command's targetfightposindex arrives here as
// bag, the place used to look up the pet, not as a field position.
void Referee::UsePotion(Session& session, StoredBattle& b, const ItemConfig& item, std::uint32_t bag, pb::FightItemUseResult& out) {
  const std::uint64_t role = session.roleDbid;
  pb::FightPet* pet = Pet(b, role, bag);
  // The item is taken last, once the refusal check and the pet lookup have passed, so a refused
  // potion is not used up. If taking it fails, the pet is not healed.
  if (PotionRefusal(b, role, item, bag) || pet == nullptr || !items.Change(role, {{item.ID, -1}}, &session)) {
    out.set_failedcode(U(eUseItemFailedCode::eUIFC_CantUse));
    return;
  }
  const bool percent = item.ItemType == eItemType::eIT_HpPercent || item.ItemType == eItemType::eIT_HpPercentHeal;
  const double value = std::max(0.0, static_cast<double>(item.Param1));
  const auto gain = static_cast<std::uint64_t>(percent ? pet->maxhp() * value / 100.0 : value);
  // A potion restores at least 1 hit point and never goes above the maximum. At 200 of 250 hit
  // points, 30 percent gives 75, capped to 250, so the change sent is 50. The 64-bit sum keeps a
  // large gain from wrapping before the cap.
  const auto hp = static_cast<std::uint32_t>(std::min<std::uint64_t>(pet->maxhp(), pet->hp() + std::max<std::uint64_t>(gain, 1)));
  out.set_failedcode(U(eUseItemFailedCode::eUIFC_Success));
  pb::MsgItemUseResult& use = *out.mutable_itemuseresult();
  use.set_itemid(item.ID);
  auto* change = use.add_changehpinfo();
  change->set_petobjid(pet->petobjid());
  change->set_changehpvalue(static_cast<std::int32_t>(hp) - static_cast<std::int32_t>(pet->hp()));
  ELOG_INFO("localserver: role {} uses item {} on pet {}: hp {} -> {}", role, item.ID, pet->petobjid(), pet->hp(), hp);
  // Written last, because the change sent and the log line both need the old value.
  pet->set_hp(hp);
}

}  // namespace battle_referee
