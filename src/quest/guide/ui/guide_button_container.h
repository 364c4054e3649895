#pragma once
// The guide screen's target part on the "ButtonContainer" object: finds the control a step points
// at on another screen, puts a copy of it above the mask at the control's world position with the
// circling effect, and turns a touch into the step's end. A copy never runs its own handlers: a
// touch on it runs the real button's once (when the step asks for that) and the copy goes with
// the step. One show routine per step; a new step or Hide stops it, so a routine still looking
// for its target does nothing afterwards. Owned by GuideUI; main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/tables/guide_config.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

// Entries of screens above the guide that some steps point at, filled where the client is
// assembled; an empty finder finds nothing.
struct GuideTargetFinders {
  // The object names of the pet screen's storage and team entries for a pet configuration.
  std::function<std::optional<std::string>(std::uint32_t)> petStorageEntry;
  std::function<std::optional<std::string>(std::uint32_t)> petTeamEntry;
  std::function<std::optional<std::string>()> firstPetStorageEntry;
  // The object name of the topmost entry of the friend screen's search list.
  std::function<std::optional<std::string>()> topFriendSearchEntry;
  // The pet-storage container's totem widget for a value.
  std::function<engine::GameObject*(std::int32_t)> petStorageTotem;
};

// Which rule found (or failed to find) a step's target.
struct GuideTarget {
  char rule = 'h';
  engine::GameObject* target = nullptr;
};

class GuideButtonContainer {
 public:
  static constexpr const char* kEffectName = "UI_GuideCircle";

  GuideButtonContainer(engine::GameObject* _parentGO, std::function<void(engine::Vector3)> _setHolePosition);
  ~GuideButtonContainer();
  GuideButtonContainer(const GuideButtonContainer&) = delete;
  GuideButtonContainer& operator=(const GuideButtonContainer&) = delete;

  // The target of a step under the target screen's root: the first of rules a to h that applies.
  static GuideTarget FindTarget(const GuideConfig& _config, engine::GameObject* _root, const GuideTargetFinders& _finders,
                                std::uint32_t _firstPetCfgId);

  // Starts the show routine; `_finish` runs once the player touched what the step asks.
  void ShowUI(const GuideConfig& _config, std::function<void()> _finish);
  // Hides the container, stops the show routine and destroys the copy.
  void Hide();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Run();

  engine::GameObject* GetFollowerWidget() const { return followerWidget.Get(); }
  engine::GameObject* GetGuideWidget() const { return guideWidget.Get(); }
  engine::GameObject* GetGuideFx() const { return guideFxGO.Get(); }
  engine::UIButton* GetBlurButton() const { return blurButton.Get(); }
  GuideTargetFinders finders;

 private:
  engine::Routine showCO(GuideConfig _config, std::function<void()> _finish);
  void hook(const GuideConfig& _config, std::function<void()> _finish);
  void destroyCopy();
  void forgetTarget();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> guideBtnPraentTs;
  engine::ObjectRef<engine::UIButton> blurButton;
  engine::ObjectRef<engine::GameObject> guideFxGO;
  engine::ObjectRef<engine::GameObject> followerWidget;
  engine::ObjectRef<engine::GameObject> guideWidget;
  std::function<void(engine::Vector3)> setHolePosition;
  engine::RoutineHandle showRoutine;
};
