/*
 * Reads a room through its getters and formats one line for the whole room, then for camp A and
 * camp B a camp line followed by one line per battle position. Each position line joins the pet's
 * message data, the species table when the message carries no name, and the pet object, which
 * holds the battle statuses. The countdown getter is not const, so the room cannot be taken as a
 * const pointer.
 */
#include "battle/room/fight_room_report.h"

#include <fmt/format.h>

#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "battle/room/fight_weather_room_module.h"
#include "config/framework/enum_names.h"
#include "config/tables/pet_config.h"

namespace {

// A value without a known enum name prints as its number, so a state the enum lacks still gives a
// readable line.
template <class E>
std::string Name(E value) {
  const auto name = EnumName(value);
  return name ? std::string(*name) : std::to_string(static_cast<std::int64_t>(value));
}

// Each power point entry brings its own leading space, as in " 1:10/10", so the format below has
// none after "pp". Without an object only the lasting status is printed.
std::string PetLine(std::uint32_t pos, const PetInfo* pet, const PetObject* object) {
  if (pet == nullptr) return fmt::format("  pos {} no pet", pos);
  const pb::FightPet& p = pet->GetFightPet();
  std::string pp;
  for (const pb::FightPetSkill& s : p.skillinfo()) pp += fmt::format(" {}:{}/{}", s.skillindex(), s.curentpp(), s.maxpp());
  std::string statuses = fmt::format("status {}", static_cast<std::uint32_t>(pet->GetPetStatus()));
  if (object != nullptr) {
    for (const PetFightStatusValue& s : object->GetFightStatuses()) {
      statuses += fmt::format(" {}={}", Name(static_cast<ePetFightStatusType>(s.type)), s.value);
    }
  }
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(p.petcfgid()));
  // The message's own name wins, then the table's, then the bare species id. The null test on the
  // row must stay ahead of reading its Name.
  const std::string name = !p.petname().empty()                 ? p.petname()
                           : species != nullptr && species->Name ? *species->Name
                                                                 : fmt::format("species {}", p.petcfgid());
  return fmt::format("  pos {} {} lv {} hp {}/{} pp{} {} object {}", pos, name, p.level(), p.hp(), p.maxhp(),
                     pp.empty() ? " -" : pp, statuses, object != nullptr ? "yes" : "no");
}

}  // namespace

std::vector<std::string> DescribeFightRoom(FightRoom* _room) {
  if (_room == nullptr) return {"no battle"};
  std::vector<std::string> lines;
  const auto* weather = _room->GetRoomModule<FightWeatherRoomModule>();
  lines.push_back(fmt::format("fight {} {} round {} countdown {} me {} pos {} weather {}", Name(_room->GetFightRoomType()),
                              Name(_room->GetRoomState()), _room->GetRoundNumber(), _room->GetWaitingSeconds(),
                              Name(_room->GetPlayerCampType()), _room->GetPlayerFightIndex(),
                              weather != nullptr ? Name(weather->GetWeatherType()) : std::string("none")));
  for (const eFightCampType type : {eFightCampType::eFCT_ACamp, eFightCampType::eFCT_BCamp}) {
    const FightCamp* camp = _room->GetCampByType(type);
    if (camp == nullptr) continue;
    std::string players;
    for (const auto& [index, id] : camp->GetIndexPlayerIdDict()) players += fmt::format(" {}:{}", index, id);
    lines.push_back(fmt::format("camp {} players{}", Name(type), players.empty() ? " -" : players));
    for (const auto& [pos, bag] : camp->GetFightPosDict()) {
      // The pet and its object are looked up separately, since a pet can be known while no object
      // stands for it.
      lines.push_back(PetLine(pos, camp->GetPetInfoByFightPos(pos), camp->GetPetObjectByFightPos(pos)));
    }
  }
  return lines;
}
