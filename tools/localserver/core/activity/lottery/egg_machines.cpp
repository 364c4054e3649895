/*
 * Holds the fixed schedule of the egg machines and the line lottery in memory. The list is built
 * on the first call and not changed afterwards, so the pointers FindEggMachine gives out stay good
 * for the rest of the run.
 */
#include "tools/localserver/core/activity/lottery/egg_machines.h"

#include <initializer_list>

namespace {

// Thing codes of the activity rewards the draw grants.
constexpr std::uint32_t kThingGold = 1;
constexpr std::uint32_t kThingPet = 5;
constexpr std::uint32_t kThingItem = 6;

struct EggThing {
  std::uint32_t code, p1, p2;
};

// The weight is kept beside the protobuf item and not in it, so sending the item does not give
// away the odds.
EggMachineEntry EggEntry(std::uint32_t id, float rarity, std::uint64_t weight, std::initializer_list<EggThing> things) {
  EggMachineEntry e;
  e.weight = weight;
  e.item.set_atyrwdtype(0);
  e.item.set_atyrwdid(id);
  e.item.set_condition1(rarity);
  e.item.set_condition2(0);
  e.item.set_condition3(0);
  e.item.set_condition4(0);
  for (const EggThing& t : things) {
    auto* thing = e.item.add_atythingrwditem();
    thing->set_atythingrwdtype(t.code);
    thing->set_thingparam1(t.p1);
    thing->set_thingparam2(t.p2);
    thing->set_thingparam3(0);
    thing->set_thingparam4(0);
  }
  return e;
}

std::vector<EggMachine> BuildEggMachines() {
  std::vector<EggMachine> out;
  // The weights add up to 1000: entry 1 comes 400 times in 1000, the pet of entry 6 only 20 times.
  // The 100 is the price of one draw and the 5 names entry 5 as the featured reward.
  out.push_back({30, true, 100, 5,
                 {EggEntry(1, 1, 400, {{kThingItem, 1001, 3}}), EggEntry(2, 1, 200, {{kThingGold, 800, 0}}),
                  EggEntry(3, 2, 200, {{kThingItem, 2002, 3}}), EggEntry(4, 3, 120, {{kThingItem, 420001, 2}}),
                  EggEntry(5, 4, 60, {{kThingPet, 104, 5}}), EggEntry(6, 5, 20, {{kThingPet, 107, 5}})}});
  out.push_back({31, true, 120, 13,
                 {EggEntry(11, 1, 400, {{kThingItem, 1002, 2}}), EggEntry(12, 2, 300, {{kThingItem, 60011, 2}}),
                  EggEntry(13, 3, 200, {{kThingItem, 120101, 1}}), EggEntry(14, 3, 100, {{kThingItem, 120102, 1}})}});
  out.push_back({32, true, 150, 0,
                 {EggEntry(21, 1, 500, {{kThingItem, 70101, 2}}), EggEntry(22, 3, 350, {{kThingItem, 80101, 1}}),
                  EggEntry(23, 4, 150, {{kThingItem, 70001, 1}})}});
  // The rune and perfect eggs stay closed: no schedule of theirs is shipped.
  out.push_back({33, false, 200, 0, {}});
  out.push_back({34, false, 200, 0, {}});
  // The line lottery is open but lists no entries; its line rewards come from the
  // LotteryLineReward table.
  out.push_back({19, true, 0, 0, {}});
  return out;
}

}  // namespace

const std::vector<EggMachine>& EggMachines() {
  static const std::vector<EggMachine> machines = BuildEggMachines();
  return machines;
}

const EggMachine* FindEggMachine(std::uint32_t atyType) {
  for (const EggMachine& m : EggMachines()) {
    if (m.atyType == atyType) return &m;
  }
  return nullptr;
}
