#pragma once
// What the battle screen asks of the panels it hosts but does not build itself: the top-left
// panel, the command panels with their skill slots, the team ball rows and the chat bubbles. Each
// is made over one child of the battle screen's template by FightUIPanelHosts; until the issue of
// a panel installs its maker, a plain panel that keeps visibility and the skill slots stands in.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/singleton.h"

namespace engine {
class GameObject;
}
namespace pb {
class FightPetSkill;
}
class PetInfo;

class IFightTopLeftContainer {
 public:
  virtual ~IFightTopLeftContainer() = default;
  virtual void SetAuto(bool _isAuto, bool _isSave) = 0;
  virtual void SetSpeed(std::int32_t _speed, bool _isSave) = 0;
  virtual void SetRunAwayButtonVisible(bool _visible) = 0;
  virtual void OnPreOpen() = 0;
  virtual void OnPreClose() = 0;
  // Speed back to the first step, time scale 1, auto off without saving.
  virtual void Reset() = 0;
  virtual void OnSystemFunctionUpdateAction() = 0;
};

// The four skill slots of the command panel, numbered 1 to 4.
class IFightSelectSkillContainer {
 public:
  virtual ~IFightSelectSkillContainer() = default;
  virtual void RefreshSkillIndex(std::uint32_t _index, const pb::FightPetSkill& _skill) = 0;
  virtual void ClearIndex(std::uint32_t _index) = 0;
};

class IFightBottomRightContainer {
 public:
  virtual ~IFightBottomRightContainer() = default;
  virtual void OnPreOpen() = 0;
  virtual void Reset() = 0;
  virtual IFightSelectSkillContainer* GetSkillContainer() = 0;
};

class IFightMiddleRightContainer {
 public:
  virtual ~IFightMiddleRightContainer() = default;
  virtual void Refresh() = 0;
  virtual void Reset() = 0;
};

// One side's row of team balls, ball numbers from 1.
class IFightBallContainer {
 public:
  virtual ~IFightBallContainer() = default;
  virtual void ClearAll() = 0;
  virtual void SetBall(std::uint32_t _index, bool _isDeath) = 0;
  virtual void SetVisible(bool _visible) = 0;
  virtual bool IsVisible() const = 0;
};

class IFightDialogContainer {
 public:
  virtual ~IFightDialogContainer() = default;
  virtual void OnPreOpen() = 0;
  virtual void OnPreClose() = 0;
  virtual void Show(std::uint32_t _emoji) = 0;
};

// Makers of the hosted panels over their template objects; an empty maker gives the plain panel.
class FightUIPanelHosts : public Singleton<FightUIPanelHosts> {
 public:
  template <class T>
  using Maker = std::function<std::unique_ptr<T>(engine::GameObject*)>;

  Maker<IFightTopLeftContainer> topLeft;
  Maker<IFightBottomRightContainer> bottomRight;
  Maker<IFightMiddleRightContainer> middleRight;
  Maker<IFightBallContainer> ballRow;
  Maker<IFightDialogContainer> dialog;
  // The pet detail pop-up of a plate's detail button: the battle record and whether it is the
  // player's side.
  std::function<void(PetInfo*, bool)> petDetail;
  // The ball-back button: the room's ball module drops the ball the player holds.
  std::function<void()> removeThrowBall;
  // Whether a rune-tower fight runs (the screen then stays across the return to the world).
  std::function<bool()> isRuneTowerFight;

  std::unique_ptr<IFightTopLeftContainer> MakeTopLeft(engine::GameObject* _go) const;
  std::unique_ptr<IFightBottomRightContainer> MakeBottomRight(engine::GameObject* _go) const;
  std::unique_ptr<IFightMiddleRightContainer> MakeMiddleRight(engine::GameObject* _go) const;
  std::unique_ptr<IFightBallContainer> MakeBallRow(engine::GameObject* _go) const;
  std::unique_ptr<IFightDialogContainer> MakeDialog(engine::GameObject* _go) const;
};
