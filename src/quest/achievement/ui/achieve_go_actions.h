#pragma once
// What an achievement row's go button may do: the function check, a hint, a screen shown by its
// type name, the pet screen on a tab, the NPC directory of the current map, and the script
// screens and services through their accessors (guild/script/consortia_scripts.h). AchieveQuestInfoWidgetTool::GotoBtnClicked runs on
// it; a test puts a recorder in place. A target that is not there answers false, and the go
// table logs it once. Main thread.
#include <cstdint>
#include <optional>
#include <string>

enum class eConsortiaScreen : std::int32_t;
enum class eFunctionTokenType : int32_t;

class IAchieveGoActions {
 public:
  virtual ~IAchieveGoActions() = default;
  // True when the function is open; a locked one tells the player itself.
  virtual bool CheckFuncIsOpen(eFunctionTokenType func) = 0;
  virtual void Hint(const std::string& key) = 0;
  virtual bool ShowScreen(const std::string& typeName) = 0;
  virtual bool ShowPetTab(std::int32_t tab) = 0;
  virtual bool ShowWorldNpcByCurrentMap() = 0;
  // The function's screen through the script's FixManager; false when missing.
  virtual bool OpenFunctionScreen(eFunctionTokenType func) = 0;
  // A script screen through its accessor (ConsortiaScreensScript); false when missing.
  virtual bool ShowConsortiaScreen(eConsortiaScreen screen) = 0;
};

// The client's own: the function tokens, the screen manager, the hint screen and the script
// accessors.
class AchieveGoActions final : public IAchieveGoActions {
 public:
  bool CheckFuncIsOpen(eFunctionTokenType func) override;
  void Hint(const std::string& key) override;
  bool ShowScreen(const std::string& typeName) override;
  bool ShowPetTab(std::int32_t tab) override;
  bool ShowWorldNpcByCurrentMap() override;
  bool OpenFunctionScreen(eFunctionTokenType func) override;
  bool ShowConsortiaScreen(eConsortiaScreen screen) override;

  // The actions in use: the client's own unless a test set others (null restores them).
  static IAchieveGoActions& Current();
  static void SetCurrent(IAchieveGoActions* actions);
};
