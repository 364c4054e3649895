#pragma once
// The egg machines' schedule (activity types 30 to 34) and the line lottery's (19), as the
// server alone sees them: each machine's open flag, one-draw price (param1), featured reward
// (param2) and its entries, each with the rarity the preview sorts by (condition1), the things
// it grants and the weight only the server reads.
#include <cstdint>
#include <vector>

#include "proto/activity.pb.h"

struct EggMachineEntry {
  pb::MsgActivityRewardItem item;  // atyRwdType 0, the things, condition1 the rarity 1 to 5
  std::uint64_t weight = 0;
};

struct EggMachine {
  std::uint32_t atyType = 0;
  bool isOpen = false;
  std::uint32_t param1 = 0;
  std::uint32_t param2 = 0;
  std::vector<EggMachineEntry> entries;
};

// The shipped schedule; null for a type it does not hold.
const EggMachine* FindEggMachine(std::uint32_t atyType);
const std::vector<EggMachine>& EggMachines();
