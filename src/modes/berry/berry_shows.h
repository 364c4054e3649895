#pragma once
// The player's shows after the server took a plant, a watering or a pick: he turns to the plot,
// plays his animation, and the result is told in the system tips. The watering and pick shows
// keep a flag while they run, so a plant rebuild waits until the player's show is over. Each does
// nothing without the plot object or the player. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/berry.pb.h"

class BerrySoftSoilObject;

class BerryPlantShow {
 public:
  void Plant(std::uint32_t _berryId, std::uint32_t _itemCfgId);
};

class BerryWateringShow {
 public:
  static constexpr float kKettleSeconds = 1.8f;

  ~BerryWateringShow() { Release(); }
  void Water(std::uint32_t _berryId);
  // Set from a watering until the last running kettle is put away.
  bool IsWatering() const { return isWatering; }
  // Ends every kettle at once.
  void Release();

 private:
  struct Kettle {
    engine::ObjectRef<engine::GameObject> go;
    engine::RoutineHandle timer;
  };
  void PutAway(std::uint64_t _kettle);

  bool isWatering = false;
  std::uint64_t nextKettle = 0;
  std::vector<std::pair<std::uint64_t, Kettle>> kettles;
};

class BerryPickShow {
 public:
  static constexpr float kTipsDelaySeconds = 1.2f;
  static constexpr const char* kSound = "SFX_ITEM_GET";

  ~BerryPickShow() { Release(); }
  void Pick(const pb::MsgBerrySoftSoilPickBerryRes& _reply);
  // Set from the pick reply until its last tip has been shown.
  bool IsPicking() const { return isPicking; }
  void Release();

  // "BerryShow_Pick" with the item's name and the count, one tip per ";"-separated part.
  static std::vector<std::string> PickTips(const std::string& _itemName, std::uint32_t _number);

 private:
  void ShowTips(std::uint64_t _sequence, std::vector<std::string> _lines);

  bool isPicking = false;
  std::uint64_t started = 0;
  engine::RoutineHandle delay;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// The plot object of the id, none when there is none of type 4.
BerrySoftSoilObject* FindBerrySoftSoil(std::uint32_t _berryId);
