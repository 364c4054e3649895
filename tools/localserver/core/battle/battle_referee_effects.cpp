// What the rows of the battle rules do: the weather of the battle ground and the one abilities
// bring on entry, the statuses skills give with their rounds and their end, and held items.
#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/battle/battle_referee.h"

namespace battle_referee {

// The table is fetched on each call, so RoundEnd takes the reference once and uses it for both of
// its lookups per pet.
const BattleRules& Referee::Rules() { return ctx.tables.Get<uint32_t, BattleRuleConfig>("battlerule"); }

// Replaces the running weather together with its remaining rounds. With rounds at 0, RoundEnd
// never counts it down, so it stays until another weather is set.
void Referee::SetWeather(StoredBattle& b, std::uint32_t weather, std::uint32_t rounds) {
  b.weather = weather;
  b.weatherRounds = rounds;
}

std::uint32_t Referee::StatusOf(const StoredBattle& b, const pb::FightPet& p) {
  const auto it = b.conditions.find(p.petobjid());
  return it != b.conditions.end() ? it->second.status : 0;
}

// The ground goes first, then the abilities of camp A, then those of camp B, each overwriting the
// last, so the latest ability decides. Both camps must already be filled in, because FieldPets
// reads them.
void Referee::OpenField(StoredBattle& b) {
  if (const auto* ground = FindBattleRule(Rules(), eBattleRuleKind::eBRK_GroundWeather, b.begin.roomtype())) {
    SetWeather(b, ground->Weather, ground->Rounds);
  }
  for (const std::uint32_t camp : {kCampA, kCampB}) {
    for (const pb::FightPet* p : FieldPets(b, camp)) EnterField(b, *p);
  }
  b.begin.set_weathertype(b.weather);
}

pb::FightPetChangeInfo Referee::EnterField(StoredBattle& b, const pb::FightPet& p) {
  pb::FightPetChangeInfo change = EntryOf(p);
  if (const auto* ability = FindBattleRule(Rules(), eBattleRuleKind::eBRK_AbilityEntry, p.abilitytype())) {
    SetWeather(b, ability->Weather, ability->Rounds);
    auto& info = *change.mutable_abilityresult()->add_abilityinfo();
    info.set_abilitytype(p.abilitytype());
    info.set_petid(p.petobjid());
    info.set_changeweather(ability->Weather);
  }
  return change;
}

// For each pet still standing, the status loss comes first, then the status countdown, then the
// held item, which therefore sees the lowered hit points.
std::vector<pb::FightPetChangeInfo> Referee::RoundEnd(StoredBattle& b) {
  const BattleRules& rules = Rules();
  std::vector<pb::FightPetChangeInfo> changes;
  for (const std::uint32_t camp : {kCampA, kCampB}) {
    for (std::uint32_t pos = 1; pos <= Positions(b); ++pos) {
      pb::FightPet* p = Field(b, camp, pos);
      if (p == nullptr || p->hp() == 0) continue;
      pb::FightPetChangeInfo change = EntryOf(*p);
      const auto it = b.conditions.find(p->petobjid());
      if (it != b.conditions.end()) {
        // Copied out because the erase below invalidates the iterator, and the log line still
        // needs the value.
        const std::uint32_t status = it->second.status;
        const auto* row = FindBattleRule(rules, eBattleRuleKind::eBRK_StatusRound, status);
        if (const std::uint32_t loss = row != nullptr ? BattleMath::RoundLoss(p->hp(), p->maxhp(), row->Value) : 0; loss != 0) {
          p->set_hp(p->hp() - loss);
          auto& hp = *change.add_changehptypeinfo();
          hp.set_petid(p->petobjid());
          hp.set_changehpvalue(-static_cast<std::int32_t>(loss));
          hp.set_petstatus(status);
        }
        // A status of no rounds lasts; one of rounds ends when they are played.
        if (it->second.rounds > 0 && --it->second.rounds == 0) {
          b.conditions.erase(it);
          change.mutable_changestatustypeinfo()->set_changestatus(0);
          ELOG_INFO("localserver: battle {}: pet {} is over its status {}", b.counter, p->petobjid(), status);
        }
      }
      const auto* item = p->itemid() != 0 ? FindBattleRule(rules, eBattleRuleKind::eBRK_HeldItem, p->itemid()) : nullptr;
      // Multiplying both sides in 64 bits avoids rounding and overflow. With maxhp 101 and Chance
      // 50, 50 hit points pass (5000 <= 5050) and 51 do not (5100). A pet the status has just
      // felled is not healed.
      if (item != nullptr && p->hp() > 0 && static_cast<std::uint64_t>(p->hp()) * 100 <= static_cast<std::uint64_t>(p->maxhp()) * item->Chance) {
        // Capped at the missing hit points, so hp never passes maxhp.
        const std::uint32_t gain = std::min(BattleMath::Share(p->maxhp(), item->Value), p->maxhp() - p->hp());
        auto& hp = *change.add_changehptypeinfo();
        hp.set_petid(p->petobjid());
        hp.set_changehpvalue(static_cast<std::int32_t>(gain));
        hp.set_useitemid(p->itemid());
        p->set_hp(p->hp() + gain);
        p->set_itemid(0);
      }
      if (change.changehptypeinfo_size() > 0 || change.has_changestatustypeinfo()) changes.push_back(std::move(change));
    }
  }
  // Counted once a round, outside the pet loops: 3 rounds go to 2, then 1, and the third call
  // clears the sky.
  if (b.weatherRounds > 0 && --b.weatherRounds == 0) b.weather = U(eWeatherType::eWT_Clear);
  return changes;
}

}  // namespace battle_referee
