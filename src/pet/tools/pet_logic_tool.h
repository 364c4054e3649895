#pragma once
// Whether a pet can do something now (level up, star up, reinforce, evolve, wash its intimacy,
// train, take effort points), answered from the pet records, the tables and the player's
// holdings without asking the server. The screens light their red points from the answers and,
// with the tip flag, show why a button does nothing. Static, main thread only; nothing is sent.
//
// Each check comes in two forms: `Check...` gives the answer with the message id that explains a
// refusal (empty when the refusal has no tip), `IsCan...` gives the flag and shows the tip when
// asked. Items, gold, function unlocks, the degree service and hints go through PetPorts; the
// player's level through its player port.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

class PetEvolutionConfig;
namespace pb {
class MsgPetInfo;
}

struct PetLogicAnswer {
  bool can = false;
  // The message id of the tip a refusal shows; empty when it shows none.
  std::string tipId;
  // The tip's text, formatted where the tip takes arguments.
  std::string tipText;
};

class PetLogicTool {
 public:
  static PetLogicAnswer CheckLvUp(const pb::MsgPetInfo* _petInfo);
  static PetLogicAnswer CheckUpStar(const pb::MsgPetInfo* _petInfo);
  // The first next evolution that is possible; otherwise the refusal of the last one tried.
  static PetLogicAnswer CheckEvolved(const pb::MsgPetInfo* _petInfo);
  static PetLogicAnswer CheckEvolved(const pb::MsgPetInfo* _petInfo, const PetEvolutionConfig* _evoCfg);
  static PetLogicAnswer CheckWashIntimacy(const pb::MsgPetInfo* _petInfo);

  static bool IsCanLvUp(const pb::MsgPetInfo* _petInfo, bool _isShowTip, engine::Vector3 _offset = {});
  static bool IsCanUpStar(const pb::MsgPetInfo* _petInfo, bool _isShowTip, engine::Vector3 _offset = {});
  static bool IsCanReinforce(const pb::MsgPetInfo* _petInfo);
  // With the tip flag every refused next evolution shows its tip.
  static bool IsCanEvolved(const pb::MsgPetInfo* _petInfo, bool _isShowTip);
  static bool IsCanEvolved(const pb::MsgPetInfo* _petInfo, const PetEvolutionConfig* _evoCfg, bool _isShowTip);
  static bool IsCanWashIntimacy(const pb::MsgPetInfo* _petInfo, bool _isShowTip, engine::Vector3 _offset = {});
  static bool IsCanTrain(const pb::MsgPetInfo* _petInfo);
  static bool IsCanAddEffortValue(const pb::MsgPetInfo* _petInfo);

  // The degree service's check, then the evolution, level, star, intimacy, training and effort
  // checks, without tips. Reinforcement is not part of it.
  static bool IsPetHaveRedPoint(const pb::MsgPetInfo* _petInfo);
  static bool IsPetTeamHaveRedPoint();

  // The hour window of an evolution's "DayTime" ("start-end"; "-1" is always). A window whose
  // start equals its end never holds; one whose start is later wraps midnight.
  static bool IsHourInWindow(std::int32_t _start, std::int32_t _end, std::int32_t _hour);
};
