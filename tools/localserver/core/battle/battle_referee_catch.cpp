// Catching: a prepared catch's honey and flutes, the hunting battle's mud, bait and balls, and a
// ball thrown at the wild pet.
#include "tools/localserver/core/battle/battle_referee.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace battle_referee {

// Checks the honey and every flute first, then takes the items, stores the preparation and echoes
// the request. ApplyPreparedCatch uses the stored flutes on a later wild pet.
void Referee::OnPerfectCatch(Session& session, const pb::MsgPerfectCatchPetUseItemReq& req) {
  const std::uint64_t role = session.roleDbid;
  // Honey 0 and no flutes: nothing was taken or prepared.
  const auto refuse = [&](const std::string& why) {
    LogRefusal("perfect catch", role, why);
    pb::MsgPerfectCatchPetUseItemRes res;
    res.set_honeyitemid(0);
    session.Send(MSG_PERFECTCATCHPET_USEITEM_RES, res);
  };
  const auto& itemRows = ctx.tables.Get<uint32_t, ItemConfig>("Item");
  const auto* honey = itemRows.Find(req.honeyitemid());
  if (honey == nullptr || (*honey)->ItemType != eItemType::eIT_PetHoney) return refuse("no honey item");
  std::vector<ItemChange> taken{{req.honeyitemid(), -1}};
  // The key is the status type, plus the value slot for individual flutes. Two flutes for slot 3
  // collide while slots 3 and 4 do not, so the most that fits is one shiny, one character and six
  // individual flutes.
  std::set<std::pair<std::uint32_t, std::uint32_t>> traits;
  for (const std::uint32_t id : req.fluteitemidlist()) {
    const StatusConfig* status = FluteStatus(id);
    if (status == nullptr) return refuse("item " + std::to_string(id) + " is no flute");
    const bool individual = status->StatusType == eStatusType::eST_Individual;
    if (!traits.insert({static_cast<std::uint32_t>(status->StatusType), individual ? status->ExpiredParam : 0}).second) {
      return refuse("two flutes of one trait");
    }
    taken.push_back({id, -1});
  }
  if (traits.size() > 8) return refuse("more than eight flutes");
  // Honey and flutes go in a single change after every other check, so no refusal above this line
  // has touched the role's items.
  if (!items.Change(role, taken, &session)) return refuse("the items are not held");
  BattleStore::PreparedCatch prepared{req.honeyitemid(), {}};
  for (const std::uint32_t id : req.fluteitemidlist()) prepared.flutes.push_back(id);
  store.PutPreparedCatch(role, prepared);
  ELOG_INFO("localserver: role {} prepares a catch with honey {} and {} flutes", role, req.honeyitemid(),
            req.fluteitemidlist_size());
  pb::MsgPerfectCatchPetUseItemRes res;
  res.set_honeyitemid(req.honeyitemid());
  *res.mutable_fluteitemidlist() = req.fluteitemidlist();
  session.Send(MSG_PERFECTCATCHPET_USEITEM_RES, res);
}

// Follows the item's Param1 to its status row. OnPerfectCatch uses it to vet flutes and
// ApplyPreparedCatch to read their traits, so both accept the same items. The pointer belongs to
// the table; callers must not free it.
const StatusConfig* Referee::FluteStatus(std::uint32_t itemId) {
  const auto* item = ctx.tables.Get<uint32_t, ItemConfig>("Item").Find(itemId);
  if (item == nullptr || (*item)->ItemType != eItemType::eIT_Status) return nullptr;
  const auto* status = ctx.tables.Get<uint32_t, StatusConfig>("Status").Find(static_cast<uint32_t>((*item)->Param1));
  if (status == nullptr) return nullptr;
  const eStatusType t = (*status)->StatusType;
  if (t != eStatusType::eST_Shiny && t != eStatusType::eST_Character && t != eStatusType::eST_Individual) return nullptr;
  // ExpiredParam is a 1-based slot that ApplyPreparedCatch lowers by one to index the pet's
  // individual values; a 0 would become -1 there.
  if (t == eStatusType::eST_Individual && ((*status)->ExpiredParam < 1 || (*status)->ExpiredParam > 6)) return nullptr;
  return status->get();
}

void Referee::ApplyPreparedCatch(std::uint64_t role, pb::MsgPetInfo& wild) {
  const auto prepared = store.FindPreparedCatch(role);
  if (!prepared) return;
  // Removed before the flutes are applied, so it serves one encounter even if some flute has no
  // effect.
  store.RemovePreparedCatch(role);
  for (const std::uint64_t id : prepared->flutes) {
    const StatusConfig* status = FluteStatus(static_cast<std::uint32_t>(id));
    // Rows are looked up again here rather than stored with the preparation, so a flute that no
    // longer resolves is skipped and the rest still count.
    if (status == nullptr) continue;
    if (status->StatusType == eStatusType::eST_Shiny) {
      wild.set_isshiny(true);
    } else if (status->StatusType == eStatusType::eST_Character) {
      wild.set_characterstictype(status->Param1);
    } else {
      const int slot = static_cast<int>(status->ExpiredParam) - 1;
      // The size check keeps the write inside the repeated field. A Param1 of 40 is stored as 31.
      if (slot < wild.individualvalue_size()) wild.set_individualvalue(slot, std::min<std::uint32_t>(status->Param1, 31));
    }
  }
  // Comes after the loop so the hit points are worked out from the record with its new traits.
  wild.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, wild));
  ELOG_INFO("localserver: role {} meets the prepared pet {}", role, wild.petobjid());
}

// An accepted command sends the resolve state, then its result, and then either finishes the
// battle or stores it and opens the next round. A refused one gets an empty result and leaves the
// round, the odds and the store as they were.
void Referee::HuntingCommand(Session& session, StoredBattle& b, const pb::FightCommand& c) {
  const std::uint64_t role = session.roleDbid;
  const auto type = static_cast<eFightCommandType>(c.commandtype());
  if (c.fightposindex() != 1 || (type != eFightCommandType::eFCT_ThrowMud && type != eFightCommandType::eFCT_ThrowBait &&
                                 type != eFightCommandType::eFCT_RunAway && type != eFightCommandType::eFCT_UseThings)) {
    LogRefusal(CommandName(c.commandtype()), role, "not a command of a hunting battle");
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
    return;
  }
  // Stays open to the end of the method, so it also covers the calls to Finish.
  const PetMathTables::Scope scope(pets.MathTables());
  SendState(session, kStateResolve);
  pb::FightCommandResultSync results;
  auto& r = *results.add_commendresults();
  r.set_camptype(kCampA);
  *r.mutable_command() = c;
  std::optional<pb::MsgPetInfo> caught;
  switch (type) {
    case eFightCommandType::eFCT_ThrowMud:
      // Odds of 190 become 200, not 215.
      b.catchOdds = std::min(kMaxOdds, b.catchOdds + kMudOdds);
      break;
    case eFightCommandType::eFCT_ThrowBait:
      // The inner min keeps the unsigned subtraction from wrapping when the odds are below 10; the
      // outer max then lifts the result, so 55 becomes 50 rather than 45.
      b.catchOdds = std::max(kMinOdds, b.catchOdds - std::min(b.catchOdds, kBaitOdds));
      break;
    case eFightCommandType::eFCT_UseThings:
      caught = ThrowBall(session, b, c, *r.mutable_itemuseresult());
      break;
    // Only running away gets here, since the check at the top lets through just four command
    // types.
    default:
      r.mutable_runawayresult()->set_isrunawaysuccess(true);
      break;
  }
  if (type == eFightCommandType::eFCT_ThrowMud || type == eFightCommandType::eFCT_ThrowBait) {
    ELOG_INFO("localserver: role {} throws {} in its hunting battle: catch odds {}%", role,
              type == eFightCommandType::eFCT_ThrowMud ? "mud" : "bait", b.catchOdds);
  }
  // Sent before Finish, so the client has the outcome of the throw or the escape before the battle
  // closes.
  session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, results);
  if (type == eFightCommandType::eFCT_RunAway) return Finish(session, b, ePlayerFightResult::ePFR_RunAway);
  if (caught) return Finish(session, b, ePlayerFightResult::ePFR_CatchPet, &*caught);
  // A ball that was refused or broke free also ends up here and uses up a round, just as mud and
  // bait do. The Put is what carries changed odds over to the next command.
  ++b.round;
  store.Put(role, b);
  SendCommandState(session, b);
}

// An empty return means either a refusal or a pet that broke free; the failed code in out tells
// them apart, being success for any ball actually thrown. Adding the caught pet to the role is
// left to the caller's Finish.
std::optional<pb::MsgPetInfo> Referee::ThrowBall(Session& session, StoredBattle& b, const pb::FightCommand& c,
                                                 pb::FightItemUseResult& out) {
  const std::uint64_t role = session.roleDbid;
  const std::uint32_t ballId = c.param1();
  const auto* found = ctx.tables.Get<uint32_t, ItemConfig>("Item").Find(ballId);
  const ItemConfig* ball = found != nullptr ? found->get() : nullptr;
  const std::uint32_t room = b.begin.roomtype();
  const char* refusal = nullptr;
  if (ball == nullptr || ball->ItemType != eItemType::eIT_Ball) {
    refusal = "not a ball";
  } else if (room != U(eFightRoomType::eFRT_FieldPet) && room != U(eFightRoomType::eFRT_Hunting)) {
    out.set_failedcode(U(eUseItemFailedCode::eUIFC_NoFieldCantCatchPet));
    LogRefusal(fmt::format("ball {}", ballId), role, "not a field battle");
    return std::nullopt;
  } else if (items.Store().Count(role, ballId) == 0) {
    refusal = "none is held";
  } else if (!pets.HasRoom(role)) {
    refusal = "no room for another pet";
  }
  if (refusal != nullptr) {
    out.set_failedcode(U(eUseItemFailedCode::eUIFC_CantUse));
    ELOG_WARN("localserver: item {} of role {} in battle refused: {}", ballId, role, refusal);
    return std::nullopt;
  }
  // The ball is spent before the outcome is worked out, so a failed catch costs it too. If the
  // change fails, nothing is thrown.
  if (!items.Change(role, {{ballId, -1}}, &session)) {
    out.set_failedcode(U(eUseItemFailedCode::eUIFC_CantUse));
    return std::nullopt;
  }
  // Relies on a pet standing at camp B's first position.
  const pb::FightPet& wild = *Field(b, kCampB);
  // A command without ball parameters counts as a throw that hit.
  const bool missed = c.has_ballparam() && c.ballparam().ballhittype() == U(eJLBallHitType::ePBHT_Missed);
  // Only the hunting room scales the rate by the stored odds: a Param1 of 60 at 150 percent gives
  // 90, enough once the pet has lost a tenth of its hit points. In a field battle the row's rate
  // applies unchanged.
  const float rate = room == kRoomHunting ? ball->Param1 * static_cast<float>(b.catchOdds) / 100.0f : ball->Param1;
  const bool success = BattleMath::CatchSucceeds(wild.hp(), wild.maxhp(), rate, missed);
  out.set_failedcode(U(eUseItemFailedCode::eUIFC_Success));
  pb::MsgItemUseResult& use = *out.mutable_itemuseresult();
  use.set_itemid(ballId);
  use.mutable_catchballinfo()->set_success(success);
  use.mutable_catchballinfo()->set_shakecount(success ? 3 : 1);
  ELOG_INFO("localserver: role {} throws ball {} at wild pet {} ({}/{} hp): {}", role, ballId, wild.petobjid(), wild.hp(),
            wild.maxhp(), success ? "caught" : "it breaks free");
  if (!success) return std::nullopt;
  pb::MsgPetInfo pet = PetInfoOf(wild);
  // Skills are carried over slot by slot with their current power points, so points the wild pet
  // spent in the battle stay spent.
  for (const auto& s : wild.skillinfo()) {
    auto* k = pet.add_skillinfo();
    k->set_skillindex(s.skillindex());
    k->set_skillid(s.skillid());
    k->set_curentpp(s.curentpp());
    k->set_maxpp(s.maxpp());
  }
  pet.set_catchballid(ballId);
  pet.set_petname("");
  return pet;
}

}  // namespace battle_referee
