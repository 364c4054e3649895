#pragma once
// Plays the server's results on the battle pets, staged natively: each hit-point, power-point or
// position change is applied to the wrappers, logged as one line and given 0.3 s of game time;
// every skill use of a round result plays its skill performance first, one after another, each
// going on when its finish callback runs. The completion follows the last change (or the next
// step when there is none). Lives as long as its room; completions never run after Release.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/room/i_fight_room_module.h"
#include "engine/routine/routine.h"
#include "proto/fight.pb.h"

class PetInfo;

namespace staging {

class FightCommandShowRoomModule : public IFightRoomModule {
 public:
  static constexpr float kChangeSeconds = 0.3f;
  using Completion = std::function<void()>;
  using IFightRoomModule::IFightRoomModule;
  void Release() override;

  bool IsHandling() const { return handling > 0; }
  void HandlePetChangeInfo(const pb::FightPetChangeInfo& _info, Completion _onFinished);
  void HandleDeathChoose(const pb::FightPetDeathChooseRes& _res, Completion _onFinished);
  void HandleSurge(const pb::MsgFightSurgeRes& _res, Completion _onFinished);
  void HandleCommandResultSync(const pb::FightCommandResultSync& _sync, Completion _onFinished);

  // The change lines of every playback so far, oldest first.
  const std::vector<std::string>& GetShownLines() const { return shownLines; }
  // The change lines of the latest battle that showed one, kept after its room is gone (main
  // thread).
  static const std::vector<std::string>& LastBattleLines() { return lastBattleLines(); }

 private:
  static std::vector<std::string>& lastBattleLines() {
    static std::vector<std::string> lines;
    return lines;
  }
  // Applies one change now and counts it for the playback's length.
  void show(std::string _line);
  // The plates follow each hit as it is staged, so the last round's end shows too.
  void showHp(const PetInfo* _pet) const;
  // The abilities that acted, and the weather one brought.
  void applyAbilities(const pb::FightAbilityResult& _result);
  void applyPetChange(const pb::FightPetChangeInfo& _info);
  void applySwitch(std::uint32_t _campType, const pb::FightPosMapBagPos& _posmap);
  void applySkill(const pb::FightCommandResult& _result);
  // Waits the counted changes' time, then completes.
  void play(Completion _onFinished);
  struct SkillUse {
    std::int32_t skillId = 0;
    std::uint64_t casterId = 0;
    std::vector<std::uint64_t> targetIds;
    bool isStockpile = false;
  };
  std::optional<SkillUse> skillUseOf(const pb::FightCommandResult& _result) const;
  // Plays the performances from `_next` on, then the changes' wait.
  void playPerformances(std::shared_ptr<std::vector<SkillUse>> _uses, std::size_t _next, Completion _onFinished);
  static std::string baseName(const PetInfo* _pet);
  // The pet's name, with its side ("yours", "the rival's") when both sides hold one of that name.
  std::string petName(const PetInfo* _pet) const;
  PetInfo* commandedPet(std::uint32_t _campType, std::uint32_t _fightPos) const;

  std::vector<std::string> shownLines;
  std::vector<engine::RoutineHandle> routines;
  std::uint32_t pendingChanges = 0;
  std::uint32_t handling = 0;
  // Finish callbacks of performances check it: none runs after Release.
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace staging
