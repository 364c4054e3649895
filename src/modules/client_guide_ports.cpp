/*
 * Lets other layers ask the tutorial questions and start or stop it, and lets the tutorial find
 * the widgets it points at. Both directions use slots that are filled only while empty. The
 * lookups run at call time and check each link for null, so a closed screen or a missing tutorial
 * manager gives an empty answer instead of a failure.
 */
#include "modules/client_guide_ports.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/catch/fight_catch_ports.h"
#include "login/debug/game_debug_mgr.h"
#include "engine/core/game_object.h"
#include "mainui/main_ui_ports.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/widgets/team_pet_container.h"
#include "quest/guide/ui/guide_ui.h"
#include "social/friend/ui/friend_find_ui_module.h"
#include "social/friend/ui/friend_ui.h"
#include "quest/guide/guide_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

// The shared way to the normal guide module: null when there is no manager or when the manager has
// no such module, so callers need a single test.
NormalGuideModule* Normal() { return GuideMgr::HasInstance() ? GuideMgr::Instance().GetNormalGuideModule() : nullptr; }

class MainUIGuide final : public IMainUIGuidePort {
 public:
  // This asks the manager whether it is guiding at all; the catch screens' check further down asks
  // the normal module about one guide type.
  bool IsGuiding() override { return GuideMgr::HasInstance() && GuideMgr::Instance().IsGuiding(); }
  std::optional<std::string> GetCurWaitingUIName() override {
    NormalGuideModule* normal = Normal();
    if (normal == nullptr) return std::nullopt;
    return normal->GetCurWaitingUIName();
  }
};

// A missing object gives nullopt, which callers can tell apart from an object whose name is empty.
std::optional<std::string> NameOf(const engine::GameObject* _go) {
  if (_go == nullptr) return std::nullopt;
  return _go->name();
}

// The storage panel belongs to the pet screen, so it can be null for two reasons: no screen, or a
// screen without its panel.
IPetComputerPanel* StoragePanelOfPetScreen() {
  PetNewUI* screen = PetNewUI::Instance();
  return screen != nullptr ? screen->GetComputerContainer() : nullptr;
}

// The entries of the pet and friend screens that tutorial steps point at.
void InstallGuideTargetFinders() {
  // The finders are a static member of GuideUI, so they can be filled before any guide screen
  // exists.
  GuideTargetFinders& finders = GuideUI::targetFinders;
  if (!finders.petStorageEntry) {
    finders.petStorageEntry = [](std::uint32_t cfgId) -> std::optional<std::string> {
      IPetComputerPanel* panel = StoragePanelOfPetScreen();
      return panel != nullptr ? NameOf(panel->GetPetEntryByCfgId(cfgId)) : std::nullopt;
    };
  }
  if (!finders.firstPetStorageEntry) {
    finders.firstPetStorageEntry = []() -> std::optional<std::string> {
      IPetComputerPanel* panel = StoragePanelOfPetScreen();
      return panel != nullptr ? NameOf(panel->GetFirstPetEntry()) : std::nullopt;
    };
  }
  if (!finders.petStorageTotem) {
    // Unlike its neighbours, this finder returns the object itself and not its name, with null for
    // not found.
    finders.petStorageTotem = [](std::int32_t n) -> engine::GameObject* {
      IPetComputerPanel* panel = StoragePanelOfPetScreen();
      return panel != nullptr ? panel->GetTotemsWidget(n) : nullptr;
    };
  }
  if (!finders.petTeamEntry) {
    finders.petTeamEntry = [](std::uint32_t cfgId) -> std::optional<std::string> {
      PetNewUI* screen = PetNewUI::Instance();
      TeamPetContainer* team = screen != nullptr ? screen->GetTeamPetContainer() : nullptr;
      // The slot is found by the pet's config id; with no such pet in the team the result is
      // nullopt, the same as with no screen.
      TeamPetWidgetWrapper* slot = team != nullptr ? team->GetByPetCfgId(cfgId) : nullptr;
      return slot != nullptr ? NameOf(slot->GetGameObject()) : std::nullopt;
    };
  }
  if (!finders.topFriendSearchEntry) {
    finders.topFriendSearchEntry = []() -> std::optional<std::string> {
      FriendUI* friends = FriendUI::Instance();
      // The search module is picked by its type from the friend screen's modules, and its topmost
      // row is the target.
      FriendFindUIModule* find = friends != nullptr ? friends->GetFriendModule<FriendFindUIModule>() : nullptr;
      FriendFindWidget* row = find != nullptr ? find->GetTopestFindWidget() : nullptr;
      return row != nullptr ? NameOf(row->GetGameObject()) : std::nullopt;
    };
  }
}

}  // namespace

void InstallGuidePorts() {
  InstallGuideTargetFinders();
  UIFrameworkHooks& framework = UIFrameworkHooks::Instance();
  if (!framework.checkUIGuideTrigger) {
    framework.checkUIGuideTrigger = [](const std::string& name) {
      // The screen's name is passed on as it came; without a normal guide module the trigger is
      // dropped and not kept for later.
      if (NormalGuideModule* normal = Normal()) normal->CheckUIGuideTriggerEvent(name);
    };
  }
  DebugHooks& debug = DebugHooks::Instance();
  if (!debug.startGuide) {
    debug.startGuide = [](std::uint32_t type) {
      if (NormalGuideModule* normal = Normal()) normal->GuideHandle(type);
    };
  }
  FightCatchPorts& catching = FightCatchPorts::Instance();
  if (!catching.isGuiding) {
    catching.isGuiding = [](std::int32_t type) {
      NormalGuideModule* normal = Normal();
      // With no module the answer is false, so catch screens behave as if no guide were running.
      return normal != nullptr && normal->IsGuiding(static_cast<std::uint32_t>(type));
    };
  }
  if (!catching.forceGuideFinish) {
    catching.forceGuideFinish = [] {
      if (NormalGuideModule* normal = Normal()) normal->ForceGuideFinish();
    };
  }
  MainUIPorts& mainUI = MainUIPorts::Instance();
  // The port holds shared ownership of this object, which has no state of its own and reads the
  // manager on each call.
  if (mainUI.guide == nullptr) mainUI.guide = std::make_shared<MainUIGuide>();
}
