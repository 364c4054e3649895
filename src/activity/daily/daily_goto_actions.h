#pragma once
// What a task's go-to button may do: the function check, a screen shown by its type name, the
// screens opened at a tab, the script screens and services through their accessors
// (guild/script/consortia_scripts.h), an automatic walk and a hint. The dispatch
// tables (DailyInfoGotoTool, OpenServAtyGoButtonHandle) run on it; a test puts a fake in place.
// A screen or script not built yet answers false: the dispatch then logs it and shows the
// fallback hint. Main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

enum class eConsortiaScreen : std::int32_t;
enum class eFunctionTokenType : int32_t;

// The tabs and kinds the go-to targets open at.
namespace daily_goto {
inline constexpr std::int32_t kPetTabBaseInfo = 1;
inline constexpr std::int32_t kPetTabRune = 3;
inline constexpr std::int32_t kPetTabReinforce = 5;
inline constexpr std::int32_t kPetTabDegree = 6;
inline constexpr std::int32_t kPetTabIntimacy = 7;
inline constexpr std::int32_t kPetTabStar = 8;
inline constexpr std::int32_t kPetTabTrain = 9;
inline constexpr std::int32_t kStoreSecret = 1;
inline constexpr std::int32_t kFriendMain = 1;
inline constexpr std::int32_t kQuestTabMain = 1;
inline constexpr std::int32_t kQuestTabDaily = 2;
inline constexpr std::int32_t kActivityInviteFriend = 7;
}  // namespace daily_goto

class IDailyGotoActions {
 public:
  virtual ~IDailyGotoActions() = default;
  // True when the function is open; a locked one shows its unlock reminder.
  virtual bool CheckFuncIsOpen(eFunctionTokenType func) = 0;
  // The screen's single instance made visible without the position animation.
  virtual bool ShowScreen(const std::string& typeName) = 0;
  // A screen that opens at a tab or kind: "PetNewUI", "StoreUI", "QuestInfoUI", "ActivityUI",
  // "FriendUI" with the tab's number; "HuntingZoneUI", "WorldNpcNewUI", "ShareUI", "ChargeUI",
  // "Share2UI" (the first team pet's new-dex share) with 0.
  virtual bool ShowAtTab(const std::string& typeName, std::int32_t tab) = 0;
  // Whether the player is in a guild (ConsortiaMgrScript); none while the script lacks it.
  virtual std::optional<bool> IsJoinedConsortia() = 0;
  // The function's screen through the script's FixManager; false when missing.
  virtual bool OpenFunctionScreen(eFunctionTokenType func) = 0;
  // A script screen through its accessor (ConsortiaScreensScript); false when missing.
  virtual bool ShowConsortiaScreen(eConsortiaScreen screen) = 0;
  // Runs the action on a later frame.
  virtual void DelayFrame(std::function<void()> action) = 0;
  virtual bool WalkToScenePos(std::int32_t sceneId, engine::Vector3 pos) = 0;
  // Whether the team has a pet in the slot.
  virtual bool HasTeamPet(std::uint32_t slot) = 0;
  // The message-table text of the key on the hint screen.
  virtual void Hint(const std::string& key) = 0;
};

// The go-to targets the activity centre cannot reach by a screen's type name, filled where the
// client is assembled for those built; an empty one is a target not built yet.
struct DailyGotoTabScreens {
  std::function<bool(std::int32_t tab)> petNewUI;
  std::function<bool()> huntingZoneUI;
  std::function<bool()> worldNpcNewUI;
  std::function<bool()> shareUI;
  std::function<bool()> share2NewPetDex;
  std::function<bool()> hasTeamPet1;
};

// The client's own actions: the function tokens, the screen manager, the hot-fix bridge, the
// automatic walk and the hint screen.
class DailyGotoActions final : public IDailyGotoActions {
 public:
  bool CheckFuncIsOpen(eFunctionTokenType func) override;
  bool ShowScreen(const std::string& typeName) override;
  bool ShowAtTab(const std::string& typeName, std::int32_t tab) override;
  std::optional<bool> IsJoinedConsortia() override;
  bool OpenFunctionScreen(eFunctionTokenType func) override;
  bool ShowConsortiaScreen(eConsortiaScreen screen) override;
  void DelayFrame(std::function<void()> action) override;
  bool WalkToScenePos(std::int32_t sceneId, engine::Vector3 pos) override;
  bool HasTeamPet(std::uint32_t slot) override;
  void Hint(const std::string& key) override;

  static DailyGotoTabScreens& TabScreens();
  // The actions in use: the client's own unless a test set others (null restores them).
  static IDailyGotoActions& Current();
  static void SetCurrent(IDailyGotoActions* actions);
};
