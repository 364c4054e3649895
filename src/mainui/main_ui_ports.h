#pragma once
// What the main-scene screens and their queues read of subsystems built beside or above them: the
// world (the scene's configuration, the world map), the team, VIP, the interrupted field-pet
// fight, first charge, activities, the hunting zone, the gym, the tutorial and the rune-tower
// fight, the main icon bar. Each port is installed by the modules layer; unset, it answers as an empty account
// would: no scene, no world map open and no mini-map, no team, VIP 0, no field pet, every first-charge reward taken, no activity
// open, not in a zone or a gym, not guiding, no tower fight. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/event.h"

class SceneConfig;

class IMainUIWorldPort {
 public:
  virtual ~IMainUIWorldPort() = default;
  // The current scene's row (WalkMgr::GetSceneConfig); null outside a scene.
  virtual const SceneConfig* GetSceneConfig() = 0;
  // The local player's level; 0 before the player is known.
  virtual std::int32_t GetPlayerLevel() = 0;
};

class IMainUIMapPort {
 public:
  virtual ~IMainUIMapPort() = default;
  // The world-map screen is visible; the map manager is in mini-map mode.
  virtual bool IsMapUIVisible() = 0;
  virtual bool IsMiniMap() = 0;
};

class IMainUIJoystickPort {
 public:
  virtual ~IMainUIJoystickPort() = default;
  // The walk joystick shown or hidden with the main scene.
  virtual void SetJoystickVisible(bool _visible) = 0;
};

class IMainUITeamPort {
 public:
  virtual ~IMainUITeamPort() = default;
  virtual bool HasTeamPet() = 0;
  // The sum of the team pets' fight power.
  virtual std::uint32_t GetFightPower() = 0;
};

class IMainUIVipPort {
 public:
  virtual ~IMainUIVipPort() = default;
  virtual std::uint32_t GetCurVipType() = 0;
};

// The wild pet whose interrupted fight the server offers to continue.
struct FieldPetOffer {
  std::uint32_t petLv = 0;
  std::string petName;
};

class IMainUIFieldPetPort {
 public:
  virtual ~IMainUIFieldPetPort() = default;
  // None without a record, for pet id 0, or when the pet's row is missing.
  virtual std::optional<FieldPetOffer> GetFieldPetOffer() = 0;
  // Sends the answer and drops the record.
  virtual void ContinueFight(bool _isContinueFight) = 0;
};

class IMainUIChargePort {
 public:
  virtual ~IMainUIChargePort() = default;
  virtual bool IsGetAllFirstChargeRwd() = 0;
};

class IMainUIActivityPort {
 public:
  virtual ~IMainUIActivityPort() = default;
  // The shiny-pet activity is open and its reward not yet chosen.
  virtual bool IsShinyPetComeOffer() = 0;
};

class IMainUIZonePort {
 public:
  virtual ~IMainUIZonePort() = default;
  virtual bool IsInHuntingZone() = 0;
  virtual bool IsInGym() = 0;
  virtual bool IsInGoldStoneZone() { return false; }
};

class IMainUIGuidePort {
 public:
  virtual ~IMainUIGuidePort() = default;
  virtual bool IsGuiding() = 0;
  // The screen the tutorial waits for; none or empty when it waits for none.
  virtual std::optional<std::string> GetCurWaitingUIName() = 0;
};

class IMainUIIconBarPort {
 public:
  virtual ~IMainUIIconBarPort() = default;
  // Shows the main icon bar's hide-and-show item button.
  virtual void ShowHideAndShowItemButton() = 0;
};

class IMainUIRuneTowerPort {
 public:
  virtual ~IMainUIRuneTowerPort() = default;
  virtual bool IsInFight() = 0;
};

class MainUIPorts : public Singleton<MainUIPorts> {
 public:
  std::shared_ptr<IMainUIWorldPort> world;
  std::shared_ptr<IMainUIMapPort> map;
  std::shared_ptr<IMainUIJoystickPort> joystick;
  std::shared_ptr<IMainUITeamPort> team;
  std::shared_ptr<IMainUIVipPort> vip;
  std::shared_ptr<IMainUIFieldPetPort> fieldPet;
  std::shared_ptr<IMainUIChargePort> charge;
  std::shared_ptr<IMainUIActivityPort> activity;
  std::shared_ptr<IMainUIZonePort> zone;
  std::shared_ptr<IMainUIGuidePort> guide;
  std::shared_ptr<IMainUIRuneTowerPort> runeTower;
  std::shared_ptr<IMainUIIconBarPort> iconBar;

  // Relays the owners raise: the team changed, the VIP level changed.
  Event<> OnTeamPetInfoSyncAction;
  Event<> OnVipChangeAction;

  // The readers with the empty-account answers.
  const SceneConfig* GetSceneConfig() const { return world ? world->GetSceneConfig() : nullptr; }
  bool IsMapUIVisible() const { return map && map->IsMapUIVisible(); }
  bool IsMiniMap() const { return map && map->IsMiniMap(); }
  void SetJoystickVisible(bool v) const {
    if (joystick) joystick->SetJoystickVisible(v);
  }
  bool HasTeamPet() const { return team && team->HasTeamPet(); }
  std::uint32_t GetFightPower() const { return team ? team->GetFightPower() : 0u; }
  std::uint32_t GetCurVipType() const { return vip ? vip->GetCurVipType() : 0u; }
  std::optional<FieldPetOffer> GetFieldPetOffer() const { return fieldPet ? fieldPet->GetFieldPetOffer() : std::nullopt; }
  bool IsGetAllFirstChargeRwd() const { return !charge || charge->IsGetAllFirstChargeRwd(); }
  bool IsShinyPetComeOffer() const { return activity && activity->IsShinyPetComeOffer(); }
  bool IsInHuntingZone() const { return zone && zone->IsInHuntingZone(); }
  bool IsInGym() const { return zone && zone->IsInGym(); }
  bool IsInGoldStoneZone() const { return zone && zone->IsInGoldStoneZone(); }
  bool IsGuiding() const { return guide && guide->IsGuiding(); }
  std::optional<std::string> GetCurWaitingUIName() const { return guide ? guide->GetCurWaitingUIName() : std::nullopt; }
  std::int32_t GetPlayerLevel() const { return world ? world->GetPlayerLevel() : 0; }
  void ShowHideAndShowItemButton() const {
    if (iconBar) iconBar->ShowHideAndShowItemButton();
  }
  bool IsInRuneTowerFight() const { return runeTower && runeTower->IsInFight(); }
};
