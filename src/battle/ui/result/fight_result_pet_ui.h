#pragma once
// One pet slot of a battle result panel: the pet's icon, its level and an experience bar that
// counts up from the old to the new experience level by level, with a level-up mark. The first
// slot of a panel plays the level-up sounds. A plain object over one slot of its panel's template,
// created with the panel and reused for every battle; its count-up runs on the shared routine
// runner and stops when the slot is cleared or destroyed. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/fight.pb.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class LevelConfig;
class PetIconWidget;
class PetInfo;

// The count-up rule both experience displays share: a whole number of experience per frame,
// faster at higher levels and for gains over several levels.
struct FightExpStep {
  static constexpr std::uint32_t kMaxLv = 100;
  static float LevelFactor(std::uint32_t _lv);
  // Experience per second.
  static std::uint32_t Speed(std::uint32_t _lv, std::uint32_t _changeLv);
  static std::uint32_t Step(std::uint32_t _lv, std::uint32_t _changeLv, float _deltaTime);
  // The experience that passes level L; none without a row or past its list.
  static std::optional<std::uint32_t> Need(const LevelConfig* _row, std::uint32_t _lv);
  // The level table of a species' levelling rate; none without one.
  static const LevelConfig* LevelRow(std::uint32_t _levelingRate);
  static constexpr float kStartDelay = 0.35f;
  static constexpr float kLevelUpSoundDelay = 0.15f;
};

class FightResultPetUI {
 public:
  FightResultPetUI(engine::GameObject* _parentGO, bool _isPlayMusic);
  ~FightResultPetUI();
  FightResultPetUI(const FightResultPetUI&) = delete;
  FightResultPetUI& operator=(const FightResultPetUI&) = delete;

  // An experience change of a pet of the current battle; nothing for an absent record.
  void Show(const pb::MsgPetAddExpTotalInfo* _info);
  // The pet's icon only, without the bar.
  void Show(const PetInfo* _petInfo);
  void Clear();
  bool IsAddExping() const { return isAddExping; }
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetLocalPosition(engine::Vector3 _pos);

  std::uint32_t GetCurLv() const { return curLv; }
  float GetCurExp() const { return curExp; }
  engine::UIProgressBar* GetExpProgressbar() const { return expProgressbar.Get(); }
  engine::UILabel* GetLvNumberLabel() const { return lvNumberLabel.Get(); }
  engine::GameObject* GetLvUpSprite() const { return lvUPSprite.Get(); }

 private:
  void onSetExp(float _exp);
  void onDelayStart();
  engine::Routine addExpCO();
  const LevelConfig* levelRow() const;
  void stopRoutines();

  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> lvNumberLabel;
  engine::ObjectRef<engine::GameObject> lvUPSprite;
  engine::ObjectRef<engine::UIProgressBar> expProgressbar;
  std::optional<pb::MsgPetAddExpTotalInfo> msgPetAddExpInfo;
  // Looked up again by id on every use: the room owns the wrapper.
  std::uint64_t petId = 0;
  std::uint32_t curLv = 0;
  std::uint32_t toLv = 0;
  float curExp = 0.0f;
  std::uint32_t toExp = 0;
  std::uint32_t changeLv = 0;
  bool isPlayMusic = false;
  bool isAddExping = false;
  engine::RoutineHandle delayRoutine;
  engine::RoutineHandle addExpRoutine;
};
