#pragma once
// What the tutorial runner reads of the game and how it shows a step. The guide manager holds one
// of each: the game's own reader and the screen the assembly installs; tests put fakes in their
// place. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class GuideConfig;

// The game state a guide step waits for.
class IGuideWorld {
 public:
  virtual ~IGuideWorld() = default;
  virtual bool IsMainStage() = 0;
  virtual bool IsFightStage() = 0;
  virtual bool IsInSwitchStage() = 0;
  virtual bool IsCanWalk() = 0;
  virtual bool IsMainIconUIVisible() = 0;
  // Whether a screen of that name can be had at all.
  virtual bool HasUI(const std::string& _name) = 0;
  // Shown and done with its opening animation.
  virtual bool IsUIReady(const std::string& _name) = 0;
  virtual bool IsTopIconExpand() = 0;
  virtual bool IsItemButtonExpand() = 0;
  // The team pets in the team's order: position and the positions of its runes in record order.
  virtual std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> GetTeamPetRunes() = 0;
  // Plays a scripted talk; `_end` runs when it is over.
  virtual void PlayMovie(std::int32_t _movieId, std::function<void()> _end) = 0;
};

// The guide screen: points at a step's control and calls `_finish` once the player did what the
// step asks; SetAllActive(false) hides every part of it.
class IGuideScreen {
 public:
  virtual ~IGuideScreen() = default;
  virtual void ShowGuideConfig(const GuideConfig& _config, std::function<void()> _finish) = 0;
  virtual void SetAllActive(bool _active) = 0;
};

// A step run by a guide state instead of the screen; polled once per frame by its owner.
class IGuideState {
 public:
  virtual ~IGuideState() = default;
  virtual void Run() = 0;
  virtual void Release() = 0;
  virtual bool IsGuiding() const = 0;
  virtual bool IsFinish() const = 0;
};
