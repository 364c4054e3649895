#pragma once
// The arena and league blocks of a player card: a "nothing" picture while the function is closed,
// otherwise the place (or the not-ranked label) with the grade badge and name. The own player's
// from the arena and league managers, another player's from his information record. Owned by
// the card; main thread only.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

namespace pb {
class MsgProxyPlayerArenaInfo;
class MsgProxyPlayerPvpLeagueInfo;
}  // namespace pb

class PlayerRankInfoWidget {
 public:
  explicit PlayerRankInfoWidget(engine::GameObject* _parentGO);

  engine::GameObject* GetNothingSprite() const { return nothingSprite.Get(); }
  engine::GameObject* GetInfoContainer() const { return infoContainer.Get(); }
  engine::UISprite* GetRankSprite() const { return rankSprite.Get(); }
  engine::UISprite* GetRankNameSprite() const { return rankNameSprite.Get(); }
  engine::UILabel* GetRankNumberLabel() const { return rankNumberLabel.Get(); }
  engine::GameObject* GetRankTitle() const { return rankTitle.Get(); }
  engine::GameObject* GetNoInRankLabel() const { return noInRankLabel.Get(); }

 protected:
  void SetOpen(bool _open);
  void SetRankNumber(const std::string& _text);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> nothingSprite;
  engine::ObjectRef<engine::GameObject> infoContainer;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UISprite> rankNameSprite;
  engine::ObjectRef<engine::UILabel> rankNumberLabel;
  engine::ObjectRef<engine::GameObject> rankTitle;
  engine::ObjectRef<engine::GameObject> noInRankLabel;
};

class PlayerArenaInfoWidget : public PlayerRankInfoWidget {
 public:
  static constexpr std::uint32_t kArenaFunction = 17;

  using PlayerRankInfoWidget::PlayerRankInfoWidget;
  void RefreshPlayer();
  // None changes nothing.
  void Refresh(const pb::MsgProxyPlayerArenaInfo* _arenaInfo);

 private:
  void ShowGrade(std::uint32_t _point, std::uint32_t _rank);
};

class PlayerPvpLeagueInfoWidget : public PlayerRankInfoWidget {
 public:
  static constexpr std::uint32_t kLeagueFunction = 18;
  // League points per star.
  static constexpr std::uint32_t kPointsPerStar = 10;

  using PlayerRankInfoWidget::PlayerRankInfoWidget;
  void RefreshPlayer();
  // None changes nothing.
  void Refresh(const pb::MsgProxyPlayerPvpLeagueInfo* _pvpLeague);

 private:
  void ShowRank(std::uint32_t _rank, std::uint32_t _totalStar);
};
