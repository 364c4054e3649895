#pragma once
// The leaderboard window: one tab per rank kind, the top three as models (RankTop3Container), the
// player's own standing in the bottom row and a button to the full list. It also holds what every
// rank view shares: the value icon per kind and the league grade display. Other features open it
// through ShowUIByTab, which prefers the hot-loaded "RankNewUI" when a script provides one. While
// open it follows the rank manager's list event. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "guild/script/script_singleton.h"
#include "mainui/hud/main_icon_types.h"
#include "ui/base_ui.h"
#include "ui/widgets/i_rank_module.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class MainUIBackWidget;
class PlayerStarContainer;
class RankTop3Container;
class UITabContainer;

// The player's own row at the bottom of the window.
class RankBottomContainer {
 public:
  explicit RankBottomContainer(engine::GameObject* _parentGO);
  ~RankBottomContainer();

  void Refresh(std::int32_t _type, const IRankModule& _module);

  engine::UILabel* GetRankLabel() const { return rankLabel.Get(); }
  engine::UILabel* GetValueLabel() const { return valueLabel.Get(); }
  engine::UISprite* GetValueSprite() const { return valueSprite.Get(); }
  engine::UILabel* GetPlayerName() const { return playerName.Get(); }
  engine::GameObject* GetPrestigeObj() const { return prestigeObj.Get(); }
  engine::GameObject* GetConsortiaObj() const { return consortiaObj.Get(); }
  engine::GameObject* GetConsortiaInfoObj() const { return consortiaInfoObj.Get(); }
  engine::UILabel* GetNotJoinConsortiaLabel() const { return notjoinConsortiaLabel.Get(); }
  engine::UILabel* GetConsortiaName() const { return consortiaName.Get(); }
  engine::GameObject* GetPvpLeagueObj() const { return pvpLeagueObj.Get(); }
  engine::UISprite* GetPvpLeagueIcon() const { return pvpLeagueIcon.Get(); }
  PlayerStarContainer* GetStarContainer() const { return playerGradeStarContainer.get(); }
  engine::GameObject* GetArenaPvpObj() const { return arenaPvpObj.Get(); }
  engine::UILabel* GetArenaPvpValueLabel() const { return arenaPvpValueLabel.Get(); }

 private:
  void RefreshNormal(std::int32_t _type, const IRankModule& _module);
  void RefreshArenaPvp(std::int32_t _type, const IRankModule& _module);
  void RefreshCrossServPvp(std::int32_t _type, const IRankModule& _module);
  void RefreshPvpLeague(std::int32_t _type, const IRankModule& _module);
  void RefreshConsortia(std::int32_t _type, const IRankModule& _module);
  void SetValue(std::int32_t _type, const std::string& _text);
  void SetPlayerPartShown(bool _shown);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> rankLabel;
  engine::ObjectRef<engine::UISprite> playerHead;
  engine::ObjectRef<engine::UILabel> playerName;
  engine::ObjectRef<engine::UILabel> playerLv;
  engine::ObjectRef<engine::GameObject> prestigeObj;
  engine::ObjectRef<engine::UILabel> valueLabel;
  engine::ObjectRef<engine::UISprite> valueSprite;
  engine::ObjectRef<engine::GameObject> consortiaObj;
  engine::ObjectRef<engine::GameObject> consortiaInfoObj;
  engine::ObjectRef<engine::UISprite> consortiaIcon;
  engine::ObjectRef<engine::UILabel> consortiaName;
  engine::ObjectRef<engine::UILabel> chairmanLabel;
  engine::ObjectRef<engine::UILabel> notjoinConsortiaLabel;
  engine::ObjectRef<engine::GameObject> pvpLeagueObj;
  engine::ObjectRef<engine::UISprite> pvpLeagueIcon;
  engine::ObjectRef<engine::UISprite> pvpLeagueName;
  std::unique_ptr<PlayerStarContainer> playerGradeStarContainer;
  engine::ObjectRef<engine::GameObject> arenaPvpObj;
  engine::ObjectRef<engine::UILabel> arenaPvpValueLabel;
  std::map<std::int32_t, void (RankBottomContainer::*)(std::int32_t, const IRankModule&)> RefreshDict;
};

class RankUI : public TBaseUI<RankUI>, public IShowByTabUI {
 public:
  static constexpr std::int32_t kTabCount = 7;

  RankUI();
  ~RankUI() override;

  // The value icon of a kind (atlas, sprite) and its uniform scale; a kind without a row has none
  // and scale 1.
  static const std::map<std::int32_t, std::pair<std::string, std::string>>& AtlasSpriteDict();
  static float AtlasScale(std::int32_t _type);
  // Sets the kind's value icon on the sprite, pixel-perfect, with the kind's scale.
  static void SetValueSprite(engine::UISprite* _sprite, std::int32_t _type);
  // The league grade of the points on the icon (and the grade name when given) and the stars.
  static void SetLeagueGrade(std::uint32_t _point, engine::UISprite* _gradeIcon, engine::UISprite* _gradeName,
                             PlayerStarContainer* _stars);
  // The place as a number, "----" for none.
  static std::string PlaceText(std::uint32_t _place);

  // Opens the leaderboards on the kind when the ranking function is open.
  static void ShowUIByTab(std::int32_t _type);
  void ShowUIByTabType(std::int32_t _tab) override { ShowUIByTab(_tab); }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  std::int32_t GetRankType() const { return type; }
  RankBottomContainer* GetBottomContainer() const { return bottomContainer.get(); }
  RankTop3Container* GetTop3Container() const { return top3Container.get(); }
  UITabContainer* GetTabContainer() const { return tabContainer.get(); }

 private:
  void onTabClicked(std::int32_t _tab);
  bool tabClickCheckFunc(std::int32_t _tab);
  void OnRankListAction(std::int32_t _type);
  void refresh(std::int32_t _type);
  void unsubscribe();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<UITabContainer> tabContainer;
  std::unique_ptr<RankBottomContainer> bottomContainer;
  std::unique_ptr<RankTop3Container> top3Container;
  std::int32_t type = 1;
  Subscriptions subscriptions;
};
