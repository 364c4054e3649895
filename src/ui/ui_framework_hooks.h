#pragma once
// What the screen framework needs from subsystems above it (sound, tutorial, main-scene HUD,
// loading screen, stages, editions, script host, main camera). Each is a slot the owning
// subsystem fills at start-up; an empty slot means "not there": nothing plays, nothing is
// reported, the answer is false.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/assets/asset.h"

class BaseUI;
namespace engine {
class GameObject;
}

// The stage numbers the framework tells apart (the stage manager's own numbering).
struct UIGameStage {
  static constexpr std::int32_t eGS_Launch = 0;
  static constexpr std::int32_t eGS_Login = 1;
  static constexpr std::int32_t eGS_Main = 2;
  static constexpr std::int32_t eGS_Fight = 3;
};

class UIFrameworkHooks : public Singleton<UIFrameworkHooks> {
 public:
  // Sound effect by name.
  std::function<void(const std::string&)> playSFX;
  // The current game stage (UIGameStage numbers).
  std::function<std::int32_t()> currentGameStage;
  // A screen finished opening: its object name, for the tutorial triggers.
  std::function<void(const std::string&)> checkUIGuideTrigger;
  // Main-scene HUD: screens that hide it while open, and whether a screen belongs to it.
  std::function<void(BaseUI*)> addSceneRepelUI;
  std::function<bool(BaseUI*)> isMainSceneUI;
  // Loading screen: one more screen loaded; the background screen on or off.
  std::function<void()> loadingUpdateLoadedUI;
  std::function<void(bool)> backgroundSetActive;
  // Editions: the reduced build, and the re-skinned launcher running.
  std::function<bool()> isVestPack;
  std::function<bool()> isVaskLaunchRunning;
  // The hot-loaded application's "IsUILoadFinished" field.
  std::function<bool()> isHotUILoadFinished;
  // NpcTalkContentTool.TalkContentFilter: a talk line with its placeholders filled; unset, the
  // line as it stands.
  std::function<std::string(const std::string&)> filterTalkLine;
  // A screen class written as script code, by type name; null when there is none.
  std::function<std::unique_ptr<BaseUI>(const std::string&)> createScriptUI;
  // The main camera, and its full-screen blur switched on or off.
  std::function<engine::GameObject*()> getMainCamera;
  std::function<void(engine::GameObject*, bool)> setCameraBlur;
  // Shared screen parts ("Component"/"CloseOnBlur" ...): by default through the local asset
  // manager's resource bundles.
  std::function<std::shared_ptr<engine::TemplateAsset>(const std::string& folder, const std::string& name)> loadResource;

  // Relays the owners raise: the pre-load screens are ready (game process), and a stage switch
  // starts (target stage, current stage).
  Event<> OnResourceLoadFinishedAction;
  Event<std::int32_t, std::int32_t> OnStartSwitchGameStageAction;

  // Convenience readers with the empty-slot answers.
  bool IsStage(std::int32_t stage) const {
    HOTFIX_RET(UIFrameworkHooks, IsStage, stage);
    return currentGameStage && currentGameStage() == stage;
  }
  bool VestPack() const {
    HOTFIX_RET(UIFrameworkHooks, VestPack);
    return isVestPack && isVestPack();
  }
  bool VaskLaunchRunning() const {
    HOTFIX_RET(UIFrameworkHooks, VaskLaunchRunning);
    return isVaskLaunchRunning && isVaskLaunchRunning();
  }
};
