#pragma once
// ---- Waiting seams of the pet layer -------------------------------------------------------------
// The pet store's and pet maths' ports (pet/pet_ports.h) whose subsystems are not built yet, each
// with the subsystem that will fill it. Unset, each answers as if its subsystem had nothing to add:
// no rune bonus and no rune marked seen, extra values left as the server pushed them (so no guild
// science either), player level 0, no player object to remake the follow pet on, no map dex
// reward. These entries join the modules layer's one waiting list once it lands, and leave it in the
// change that installs the port.
#include <array>
#include <string_view>

#include "pet/pet_ports.h"

struct PetWaitingSeam {
  std::string_view seam;
  std::string_view subsystem;
};

inline constexpr std::array<PetWaitingSeam, 3> kPetWaitingSeams{{
    {"PetPorts.rune", "runes (RuneTool::AddPetAttrValue, RuneLocalSave::AddOrRead)"},
    {"PetPorts.extraValue", "pet growth (PetExtraValueMgr::FillPetExtraVal), with the guild layer's science source"},
    {"PetPorts.player", "player and world (PlayerMgr level and player object, MapTool::IsHaveMapPetDexReward)"},
}};

// Whether a listed port is still on its default.
inline bool IsPetSeamWaiting(std::string_view seam) {
  const PetPorts& ports = PetPorts::Instance();
  if (seam == "PetPorts.rune") return ports.rune == nullptr;
  if (seam == "PetPorts.extraValue") return ports.extraValue == nullptr;
  if (seam == "PetPorts.player") return ports.player == nullptr;
  return false;
}
