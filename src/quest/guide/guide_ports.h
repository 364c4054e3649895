#pragma once
// What the tutorial runner reads of the game and how it shows a step. The guide manager holds one
// of each: the game's own reader and the screen the assembly installs; tests put fakes in their
// place. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "battle/define/fight_define.h"

class GuideConfig;
class QuestInfo;
// Not through quest_info.h: the HTTP tests' headers define a macro that its reader header trips on.
using QuestInfoPtr = std::shared_ptr<QuestInfo>;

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

  // Shown, whether or not its opening animation still plays.
  virtual bool IsUIVisible(const std::string& _name) = 0;
  // Main-scene screens may open, the main scene is up and not switching, and its screens show.
  virtual bool IsMainSceneUIReady() = 0;
  virtual QuestInfoPtr GetQuestInfo(std::uint32_t _questId) = 0;
  virtual QuestInfoPtr GetMainQuestInfo() = 0;
  virtual bool IsMainQuestFinished(std::uint32_t _questId) = 0;
  // The current battle room's kind; none outside a battle.
  virtual std::optional<eFightRoomType> GetFightRoomType() = 0;
  // Whether the current battle room has an NPC configuration; none outside a battle.
  virtual std::optional<bool> FightRoomHasNpcConfig() = 0;
  // Hit points over maximum hit points of the opposing pet at a position; none without one.
  virtual std::optional<float> GetOppositePetHpRatio(std::uint32_t _pos) = 0;
  virtual bool HasTeamPet() = 0;
  virtual bool HasPlayerObject() = 0;
  virtual void AutoWalk(std::uint32_t _questId) = 0;
  // The configuration of the player's first pet (0 when unknown).
  virtual std::uint32_t GetFirstPetCfgId() = 0;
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
