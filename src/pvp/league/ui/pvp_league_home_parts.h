#pragma once
// The parts both league home screens find on the same template paths: the back bar, the place,
// fights and point labels, the season labels, the grade emblem and the six team slots, with the
// hidden first tab, the formation tab and the grade-box and season-reward buttons. The screen owns
// it for its life and fills the labels itself; it also keeps the screen's rank-request throttle.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "engine/core/object.h"
#include "proto/pet.pb.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class BaseUI;
class MainUIBackWidget;
class PvpLeagueGradeContainer;
class PvpLeaguePetWidget;
enum class eCurrencyUIType : std::int32_t;

class PvpLeagueHomeParts {
 public:
  static constexpr std::size_t kTeamSlots = 6;
  static constexpr float kRankRequestSeconds = 300.0f;

  PvpLeagueHomeParts();
  ~PvpLeagueHomeParts();
  PvpLeagueHomeParts(const PvpLeagueHomeParts&) = delete;
  PvpLeagueHomeParts& operator=(const PvpLeagueHomeParts&) = delete;

  // The formation tab and every team slot run _showFormation.
  void Bind(BaseUI* _screen, engine::GameObject* _root, eCurrencyUIType _currency, eGradeLeagueType _leagueType,
            std::function<void()> _showFormation);
  // Slots past the team's end show empty.
  void ShowTeam(const std::vector<pb::MsgPetInfo>& _team);
  // True, and the time kept, when no rank request went out in the last 300 s of game time.
  bool TakeRankRequestTurn();
  std::optional<float> GetLastTimeRankReq() const { return lastTimeRankReq; }

  void PreOpen();
  void AfterOpen();
  void PreClose();

  engine::ObjectRef<engine::UILabel> crossServRank;
  engine::ObjectRef<engine::UILabel> localServRank;
  engine::ObjectRef<engine::UILabel> challengeCount;
  engine::ObjectRef<engine::UILabel> crossPvpPoint;
  engine::ObjectRef<engine::UILabel> seasonDateLabel;
  engine::ObjectRef<engine::UILabel> seasonTimeLabel;
  std::unique_ptr<PvpLeagueGradeContainer> gradeContainer;
  std::vector<std::unique_ptr<PvpLeaguePetWidget>> petLeaguePetList;

 private:
  std::unique_ptr<MainUIBackWidget> backWidget;
  // None until the first request, so a request at game time 0 still counts.
  std::optional<float> lastTimeRankReq;
};
