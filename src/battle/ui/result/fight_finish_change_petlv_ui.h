#pragma once
// The level-change screen that runs before the battle result when the player's battle pet gained
// a level: the pet's experience bar on the battle screen counts up level by level with the
// level-up effect and sounds, the battle text log announces the new level, then this screen shows
// the six attribute values at the new level with their gains. Its next button hands over to the
// finish callback (the result decision). Every path reaches the finish callback. Loaded when the
// game is entered; one instance through the typed accessor. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "config/tables/pet_config.h"
#include "proto/fight.pb.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class FightPetInfoContainer;
class LevelConfig;
class PetConfig;

// One attribute row: the value at the new level and the gain.
class FightChangePetLvValueWidget {
 public:
  explicit FightChangePetLvValueWidget(engine::GameObject* _parentGO);
  void Show(std::uint32_t _value, std::int64_t _add);
  engine::UILabel* GetCurValueLabel() const { return curValueLabel.Get(); }
  engine::UILabel* GetAddValueLabel() const { return addValueLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> curValueLabel;
  engine::ObjectRef<engine::UILabel> addValueLabel;
};

class FightFinishChangePetlvUI : public TBaseUI<FightFinishChangePetlvUI> {
 public:
  static constexpr std::int32_t kLevelUpEffectId = 19114;
  static constexpr float kVisibleDelay = 0.02f;
  static constexpr float kStartDelay = 0.7f;
  static constexpr float kLongGainShare = 0.8f;

  FightFinishChangePetlvUI();
  ~FightFinishChangePetlvUI() override;

  void OnInitUICtrl() override;
  void ShowUI(const pb::MsgFightFinishedPetChangeLvInfo* _info, std::function<void()> _onFinishAction);
  // The pet's attribute at that level, computed on a copy of the kept record; 0 without one.
  std::uint32_t getPetAttrValue(ePetValueType _type, std::uint32_t _level) const;

  bool IsAddExping() const { return isAddExping; }
  std::uint32_t GetCurLv() const { return curLv; }
  float GetCurExp() const { return curExp; }
  FightChangePetLvValueWidget* GetValueWidget(ePetValueType _type) const;
  // The gain sound the delayed step chose last ("" before one).
  const std::string& GetLastGainSound() const { return lastGainSound; }

 private:
  void onNextClicked();
  void onFinishedHandler();
  void invokeFinish();
  void onDelayStep();
  void onSetExp(float _exp);
  engine::Routine waitingCO();
  engine::Routine addExpCO();
  const LevelConfig* levelRow() const;
  void stopRoutines();

  std::map<ePetValueType, std::unique_ptr<FightChangePetLvValueWidget>> petValueDict;
  std::function<void()> onFinishAction;
  FightPetInfoContainer* petUIContainer = nullptr;
  std::optional<pb::MsgPetInfo> msgPetInfo;
  std::uint32_t fromLv = 0, curLv = 0, toLv = 0, fromExp = 0, toExp = 0, changeLv = 0;
  float curExp = 0.0f;
  bool isAddExping = false;
  std::uint32_t levelingRate = 0;
  std::uint64_t petObjectId = 0;
  std::string lastGainSound;
  engine::RoutineHandle waitRoutine;
  engine::RoutineHandle addExpRoutine;
};
