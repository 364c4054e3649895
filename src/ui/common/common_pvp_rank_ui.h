#pragma once
// One leaderboard of a competitive mode: a list of ranked players, rows made on demand and shared
// by the modes' list handlers, and below it the player's own row in the layout of the mode. The
// mode is a cross-fight type: 1 the cross-server league, 2 the arena, 3 honour PvP (handlers of
// the league and arena layers), 4 the legendary-pet damage ranking and 5 the guild gym ranking
// (script objects); 6 is the same-server league, a mode of this client only. A handler listens to its mode's list exactly while the screen is open and
// asks for a fresh list at most once a minute (AutoRefresh). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"
#include "proto/arena.pb.h"
#include "proto/cross_server.pb.h"
#include "proto/guild.pb.h"
#include "proto/guild_gym.pb.h"
#include "proto/pet.pb.h"
#include "proto/pvp_league.pb.h"
#include "proto/rank.pb.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pvp_rank_ui_handler.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

// The rank screen's modes.
class cCrossFightType {
 public:
  static constexpr std::int32_t eCFT_None = 0;
  static constexpr std::int32_t eCFT_NormalPvp = 1;
  static constexpr std::int32_t eCFT_Arena = 2;
  static constexpr std::int32_t eCFT_HonorPvp = 3;
  static constexpr std::int32_t eCFT_LendaryCome = 4;
  static constexpr std::int32_t eCFT_ConsortiaGym = 5;
  static constexpr std::int32_t eCFT_Cnt = 5;
  // Not a cross fight: the same-server league's list, opened by the league's home screen.
  static constexpr std::int32_t eCFT_PvpLeague = 6;
  // The screen titles by mode, read from the message table on first use.
  static const std::map<std::int32_t, std::string>& TitleName();
};

// One row of the list.
class CommonPvpRankItemWidget {
 public:
  explicit CommonPvpRankItemWidget(engine::GameObject* _parentGO);

  void SetVisible(bool _value);
  void Refresh(const pb::MsgCrossServerRankPlayerInfo& _info);
  // An arena ladder entry: no server, the arena grade picture with the points beside it.
  void Refresh(const pb::MsgArenaRankItem& _item);
  // A same-server league entry: no server and no line-up, the league points.
  void Refresh(const pb::MsgPvpLeagueRankItem& _item);
  // A guild gym standing: the member's head, name (plain text) and level, the gym points; no
  // server and no line-up.
  void Refresh(const pb::MsgConsortiaGymMemberPoint& _point, const pb::MsgConsortiaMemberItemInfo& _member, std::uint32_t _rank);
  // A legendary damage entry: the player's head, name (plain text) and level, the damage done; no
  // server and no line-up.
  void Refresh(const pb::MsgRankItem& _item);

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UILabel* GetRankLabel() const { return rankLabel.Get(); }
  engine::UISprite* GetRankSprite() const { return rankSprite.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UILabel* GetServerLabel() const { return serverLabel.Get(); }
  engine::UILabel* GetPointLabel() const { return pointLabel.Get(); }
  engine::UILabel* GetWinsLabel() const { return winsLabel.Get(); }
  engine::UIButton* GetCheckFormationButton() const { return checkFormationButton.Get(); }
  engine::UISprite* GetSignSprite() const { return signSprite.Get(); }

 private:
  // The steps every form shares: rank picture or number, head, name, the point label shown and
  // the wins label hidden.
  void refreshCommon(std::uint32_t _rank, std::uint32_t _headId, const std::string& _name);
  void bindFormation(std::vector<pb::MsgPetInfo> _pets);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> rankLabel;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UISprite> headImage;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> serverLabel;
  engine::ObjectRef<engine::UILabel> pointLabel;
  engine::ObjectRef<engine::UILabel> winsLabel;
  engine::ObjectRef<engine::UIButton> checkFormationButton;
  engine::ObjectRef<engine::UISprite> signSprite;
  engine::ObjectRef<engine::UILabel> signPointLabel;
};

// The player's own row, one per family of modes; all four share the list's clipping panel.
class CommonPvpSelfRankContanier {
 public:
  CommonPvpSelfRankContanier(engine::GameObject* _parentGO, engine::UIPanel* _basePanel);
  virtual ~CommonPvpSelfRankContanier() = default;

  void SetVisible(bool _value);
  bool IsVisible() const;
  virtual void DisablePartOfCMP();
  void RefreshCrossServPvp();
  void RefreshArenaWorld();
  void RefreshHonorPvp();
  void RefreshPvpLeague();
  void RefreshConsortiaGym();
  void RefreshLendaryCome();

  engine::UILabel* GetRankLabel() const { return rankLabel.Get(); }
  engine::UILabel* GetPlayerName() const { return playerName.Get(); }
  engine::UILabel* GetPlayerLevel() const { return playerLevel.Get(); }
  engine::UILabel* GetPointLabel() const { return pointLabel.Get(); }

 private:
  enum class Title { Rank, Win, Damage, Score };
  void show(Title _title, const std::string& _name, std::uint32_t _rank, const std::string& _point, bool _levelShown,
            bool _gradeShown, engine::Vector2 _clipCenter, engine::Vector2 _clipSize);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> rankLabel;
  engine::ObjectRef<engine::UILabel> playerName;
  engine::ObjectRef<engine::UILabel> playerLevel;
  engine::ObjectRef<engine::UISprite> arenaGradeSprite;
  engine::ObjectRef<engine::UILabel> pointLabel;
  engine::ObjectRef<engine::UILabel> winLabel;
  engine::ObjectRef<engine::UIPanel> basePanel;
};

class CommonPvpRankUI : public TBaseUI<CommonPvpRankUI>, public IShowByTabUI {
 public:
  CommonPvpRankUI();
  ~CommonPvpRankUI() override;

  void ShowUI(std::int32_t pvpType);
  // Opened by name from features below this one, with the PvP kind as the tab.
  void ShowUIByTabType(std::int32_t _tab) override { ShowUI(_tab); }
  std::int32_t GetCurrentType() const { return PVPType; }
  // The row for a display position, made when the position is the next one.
  CommonPvpRankItemWidget* GetWidget(std::int32_t dataIndex);
  void Reposition();
  void ShowFormation(engine::Vector3 position, const std::vector<pb::MsgPetInfo>& pets);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh();

  ICommonPvpRankUIHandler* GetHandler(std::int32_t type) const;
  const std::vector<CommonPvpRankItemWidget*>& GetRankItemList() const { return rankItemList; }
  CommonPvpSelfRankContanier* GetSelfRankContainer(std::int32_t index) const;
  engine::UILabel* GetTitle(std::int32_t index) const;
  engine::UILabel* GetTitleLabel() const { return titleLabel.Get(); }

 private:
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::GameObject> rowTemplate;
  engine::ObjectRef<engine::UILabel> rankTitle;
  engine::ObjectRef<engine::UILabel> winTitle;
  engine::ObjectRef<engine::UILabel> damageTitle;
  engine::ObjectRef<engine::UILabel> scoreTitle;
  std::unique_ptr<CommonPvpSelfRankContanier> selfRankContainer1;
  std::unique_ptr<CommonPvpSelfRankContanier> selfRankContainer2;
  std::unique_ptr<CommonPvpSelfRankContanier> selfRankContainer3;
  std::unique_ptr<CommonPvpSelfRankContanier> selfRankContainer4;
  engine::ObjectRef<engine::UILabel> titleLabel;
  std::vector<CommonPvpRankItemWidget*> rankItemList;
  std::vector<std::unique_ptr<CommonPvpRankItemWidget>> rows;
  std::int32_t PVPType = cCrossFightType::eCFT_NormalPvp;
  // Handlers the screen made own themselves here; script handlers belong to the script domain.
  std::map<std::int32_t, ICommonPvpRankUIHandler*> handlerDict;
  std::vector<std::shared_ptr<ICommonPvpRankUIHandler>> ownHandlers;
  engine::ObjectRef<engine::GameObject> rivalPetContainer;
  bool loggedMissing[cCrossFightType::eCFT_PvpLeague + 1] = {};
};

namespace engine::script {
class ScriptDomain;
}
// What the rank screen offers the guild script's list handler: client.guild.GymRankRow(screen,
// index, points, member, rank) fills one row, client.guild.EndRankRows(screen, shown) hides the
// rest; client.guild.ShowGymRank() opens the screen on the guild gym list.
void RegisterCommonPvpRankNatives(engine::script::ScriptDomain& domain);
