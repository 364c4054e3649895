#pragma once
// The debug overlay framework: modules that draw a column of immediate-mode buttons, each module
// opened from the manager's menu. The developer build's assembly makes the manager and registers
// its pages; the immediate-mode calls go through IDebugGui, which a developer tool (the play
// driver, a test) provides.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/loop/singleton.h"
#include "core/loop/singleton_component.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

class IDebugGui {
 public:
  virtual ~IDebugGui() = default;
  // Draws a button; true on the frame it is pressed.
  virtual bool Button(const engine::Rect& rect, const std::string& caption) = 0;
};

class GameDebugMgr;

// What the developer tools need of other subsystems; an empty slot does nothing.
class DebugHooks : public Singleton<DebugHooks> {
 public:
  // Empties the engine's cache of downloaded bundles.
  std::function<void()> clearBundleCache;
  // Starts a step of the normal tutorial guide (NormalGuideModule::GuideHandle).
  std::function<void(std::uint32_t)> startGuide;
};

class IGameDebugModule : public engine::Behaviour {
 public:
  bool IsOpen() const {
    HOTFIX_RET(IGameDebugModule, IsOpen);
    return isOpen;
  }
  void SetIsOpen(bool value) {
    HOTFIX_VOID(IGameDebugModule, SetIsOpen, value);
    isOpen = value;
  }

  // When open: the base row ("back main menu"), then the module's own buttons.
  void DrawGUI(IDebugGui& gui);
  // The class name in lower case with every "debug" removed.
  virtual std::string GetMenuName();
  virtual void DrawFuncGUI(IDebugGui& gui);

 protected:
  void DebugFunc(IDebugGui& gui, const std::string& name, const std::function<void()>& action);

  std::int32_t posY = 0;
  bool isOpen = false;
};

// Engine preference "IS_SHOW_LOG" off and on.
class LogDebug : public IGameDebugModule {
 public:
  static constexpr const char* IS_SHOW_LOG = "IS_SHOW_LOG";
  void DrawFuncGUI(IDebugGui& gui) override;
};

class AssetBundleDebug : public IGameDebugModule {
 public:
  void DrawFuncGUI(IDebugGui& gui) override;
};

class GameDebugMgr : public SingletonComponent<GameDebugMgr> {
 public:
  static inline std::int32_t UI_POSX = 0;
  static inline std::int32_t UI_POSY = 0;
  static inline std::int32_t UI_WIDTH = 0;
  static inline std::int32_t UI_HEIGHT = 0;

  bool IsOpen() const {
    HOTFIX_RET(GameDebugMgr, IsOpen);
    return isOpen;
  }
  void SetIsOpen(bool value) {
    HOTFIX_VOID(GameDebugMgr, SetIsOpen, value);
    isOpen = value;
  }
  const std::vector<IGameDebugModule*>& GetModules() const { return gameDebugMdlList; }
  // Adds a page to the menu, once; the page must outlive its place in the list (a component of
  // the manager's object).
  void RegisterModule(IGameDebugModule* _mdl);
  // While the menu is open, one button per page (its menu name; a press opens the page and
  // closes the menu); then every open page.
  void DrawGUI(IDebugGui& gui);
  engine::Routine TestCO();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<IGameDebugModule*> gameDebugMdlList;
  std::int32_t posY = 0;
  bool isOpen = true;
};

// An engine component with no behaviour.
class LogRenderer : public engine::Behaviour {};
