/*
 * Lets guide code be driven step by step without the game. A test sets FakeWorld's fields and the
 * guide reads them on its next query. Movies and shown steps finish when the test runs the stored
 * callback, through movieEnd or Pass().
 */
#pragma once
// Fakes of the guide's ports for the guide's tests: a game whose state a test sets field by field,
// and a screen that records what it was asked to show and passes a step when told.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/guide_config.h"
#include "quest/guide/guide_ports.h"
#include "quest/manager/quest_info.h"

namespace guide_test {

// The defaults describe a player idle on the main stage: able to walk, main screens visible, no
// battle room and no quests.
class FakeWorld final : public IGuideWorld {
 public:
  bool IsMainStage() override { return mainStage; }
  bool IsFightStage() override { return fightStage; }
  bool IsInSwitchStage() override { return switching; }
  bool IsCanWalk() override { return canWalk; }
  bool IsMainIconUIVisible() override { return mainIconVisible; }
  bool HasUI(const std::string& _name) override { return _name != "NoSuchUI"; }
  // The list starts empty, so a step that names a screen waits until the test adds that name.
  bool IsUIReady(const std::string& _name) override {
    for (const auto& s : readyUIs) {
      if (s == _name) return true;
    }
    return false;
  }
  bool IsTopIconExpand() override { return topExpand; }
  bool IsItemButtonExpand() override { return itemExpand; }
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> GetTeamPetRunes() override { return team; }
  // The callback is kept, not run, so the guide stays in its movie until the test calls movieEnd;
  // a second movie replaces the stored one.
  void PlayMovie(std::int32_t _movieId, std::function<void()> _end) override {
    movies.push_back(_movieId);
    movieEnd = std::move(_end);
  }

  bool mainStage = true;
  bool fightStage = false;
  bool switching = false;
  bool canWalk = true;
  bool mainIconVisible = true;
  bool topExpand = true;
  bool itemExpand = true;
  std::vector<std::string> readyUIs;
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> team;
  std::vector<std::int32_t> movies;
  std::function<void()> movieEnd;

  bool IsUIVisible(const std::string& _name) override { return IsUIReady(_name); }
  bool IsMainSceneUIReady() override { return mainSceneUI; }
  QuestInfoPtr GetQuestInfo(std::uint32_t _questId) override {
    for (const QuestInfoPtr& quest : quests) {
      if (quest->questId == _questId) return quest;
    }
    return nullptr;
  }
  QuestInfoPtr GetMainQuestInfo() override { return mainQuest; }
  bool IsMainQuestFinished(std::uint32_t _questId) override {
    for (std::uint32_t id : finishedQuests) {
      if (id == _questId) return true;
    }
    return false;
  }
  std::optional<eFightRoomType> GetFightRoomType() override { return roomType; }
  // Without a room type the answer is empty whatever roomHasNpc says, matching GameGuideWorld.
  std::optional<bool> FightRoomHasNpcConfig() override {
    if (!roomType) return std::nullopt;
    return roomHasNpc;
  }
  // Only position 1 can have an opponent. With opponentHp set to {30, 120} the ratio is 0.25; the
  // casts keep the division from truncating to 0.
  std::optional<float> GetOppositePetHpRatio(std::uint32_t _pos) override {
    if (_pos != 1 || !opponentHp) return std::nullopt;
    return static_cast<float>(opponentHp->first) / static_cast<float>(opponentHp->second);
  }
  bool HasTeamPet() override { return teamPet; }
  bool HasPlayerObject() override { return playerObject; }
  void AutoWalk(std::uint32_t _questId) override { walks.push_back(_questId); }
  std::uint32_t GetFirstPetCfgId() override { return firstPetCfgId; }

  bool mainSceneUI = true;
  std::vector<QuestInfoPtr> quests;
  QuestInfoPtr mainQuest;
  std::vector<std::uint32_t> finishedQuests;
  std::optional<eFightRoomType> roomType;
  bool roomHasNpc = false;
  // Hit points and maximum of the opposing pet at position 1.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> opponentHp;
  bool teamPet = false;
  bool playerObject = true;
  std::vector<std::uint32_t> walks;
  std::uint32_t firstPetCfgId = 0;
};

class FakeScreen final : public IGuideScreen {
 public:
  void ShowGuideConfig(const GuideConfig& _config, std::function<void()> _finish) override {
    shown.push_back(_config.ID);
    finish = std::move(_finish);
  }
  // Only requests to hide are counted; a request to show leaves no trace.
  void SetAllActive(bool _active) override {
    if (!_active) ++hides;
  }
  // The callback is moved out and the field cleared before the call, because the guide may show
  // its next step from inside it and store a new callback; clearing afterwards would lose that
  // one.
  void Pass() {
    ASSERT_TRUE(finish);
    auto f = std::move(finish);
    finish = nullptr;
    f();
  }
  std::vector<std::uint32_t> shown;
  std::function<void()> finish;
  int hides = 0;
};

}  // namespace guide_test
