#pragma once
// Automatic battle: on each command selection it picks a living enemy and a skill for the own
// position-1 pet, and on a fainted pet it sends the first living team pet. The skill choice
// prefers skills that work on the target and turns to status skills the longer a pet keeps
// hitting the same target. All draws come from one uniform source that tests may replace. Lives
// as long as its room.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/room/i_fight_room_module.h"

class PetObject;

// The choice memory of one own pet.
class PetObjectAutoFightInfo {
 public:
  explicit PetObjectAutoFightInfo(std::uint64_t _petId) : petId(_petId) {}
  std::uint32_t GetFightTargetCnt(std::uint64_t _targetId) const;
  void AddFightTargetCnt(std::uint64_t _targetId);

  std::uint64_t petId;
  // At most one entry: the last target and how many commands in a row aimed at it.
  std::optional<std::pair<std::uint64_t, std::uint32_t>> attackPetCnt;
  std::uint32_t useAtkSkillCnt = 0;
  std::uint32_t useStatusSkillCnt = 0;
};

class FightAutoRoomModule : public IFightRoomModule {
 public:
  static constexpr std::uint32_t kFallbackSkillId = 1057;
  // A uniform integer from the first to the second bound, both included.
  using Draw = std::function<std::int32_t(std::int32_t, std::int32_t)>;

  explicit FightAutoRoomModule(FightRoom* _fightRoom);
  void Init() override;
  void Release() override;

  bool IsAuto() const { return isAuto; }
  void SetIsAuto(bool _isAuto);
  // Tests fix the draws; the default is the engine's random source.
  void SetDraw(Draw _draw) { draw = std::move(_draw); }

  void OnReadyUseCommandAction();
  void OnSelectDeathPetAction();
  // A skill slot for the own pet against the target; none when no skill may be picked.
  std::optional<std::uint32_t> getSelectSkillIndex(PetObject* _own, PetObject* _target);
  PetObjectAutoFightInfo& addOrgetPetObjAutoFightInfo(std::uint64_t _petId);

 private:
  template <class T>
  const T& pick(const std::vector<T>& _list) {
    return _list[static_cast<std::size_t>(draw(0, static_cast<std::int32_t>(_list.size()) - 1))];
  }

  bool isAuto = false;
  bool subscribed = false;
  bool reportedNoChoice = false;
  std::vector<PetObjectAutoFightInfo> petObjAutoFightInfoList;
  Draw draw;
};
