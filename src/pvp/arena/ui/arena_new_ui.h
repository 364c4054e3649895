#pragma once
// The arena's full screen: the player's standing, the two arena teams on two tabs, the rivals the
// server drew with their challenge buttons and team pop-up, the draw button's countdown and the
// doors to the arena's side screens. It reads the arena and grade managers and redraws on their
// events; every change is a request through the arena manager. An accepted challenge hides it and
// leaves its reopening to the return to the world. ArenaRefreshUI offers the free or paid draw.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "core/services/time_mgr.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "proto/arena.pb.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine
class ArenaPetSortContainer;
class CommonTabContainer;
class MainUIBackWidget;
class PetIconWidget;
class PvpLeagueGradeContainer;
class PvpLeaguePetWidget;

// The rival-team pop-up, also used by the rank screen's rows: six pet icons placed beside the row.
class ArenaRivalPetContainer {
 public:
  static constexpr std::size_t kIconCount = 6;

  explicit ArenaRivalPetContainer(engine::GameObject* _parentGO);
  ~ArenaRivalPetContainer();
  // At most six pets; nothing for an absent list.
  void Refresh(const std::vector<pb::MsgPetInfo>* _pets);
  // Placed at (x, y + yOffset, z) of the owner's world position in the parent's space, then shown.
  void ShowWithPos(engine::Vector3 _worldPos, const std::vector<pb::MsgPetInfo>& _pets, float _x, float _yOffset);
  void SetVisible(bool _visible);
  const std::vector<std::unique_ptr<PetIconWidget>>& GetIcons() const { return petIconWidgetList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<PetIconWidget>> petIconWidgetList;
};

class ArenaNewUI;

// One drawn rival with its challenge button.
class ArenaPlayerRivalWidget {
 public:
  ArenaPlayerRivalWidget(engine::GameObject* _parentGO, ArenaNewUI* _screen);
  void Refresh(const pb::MsgArenaFightPlayerItem& _info);
  void SetVisible(bool _visible);
  // Every pet admitted by today's weekday rule.
  static bool isCanFightByPetAttrList(const std::vector<pb::MsgPetInfo>& _pets);
  // The challenge checks in order, then the request; true when it was sent.
  bool OnChallenge();
  const std::optional<pb::MsgArenaFightPlayerItem>& GetPlayerInfo() const { return playerInfo; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  ArenaNewUI* screen = nullptr;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::UISprite> playerHead;
  engine::ObjectRef<engine::UILabel> playerName;
  engine::ObjectRef<engine::UILabel> pointLabel;
  engine::ObjectRef<engine::UILabel> fightPower;
  engine::ObjectRef<engine::UISprite> gradeSprite;
  std::optional<pb::MsgArenaFightPlayerItem> playerInfo;
  engine::ObjectRef<engine::GameObject> challengeButton;
  engine::ObjectRef<engine::GameObject> battleState;
};

class ArenaNewUI : public TBaseUI<ArenaNewUI>, public ITimeModule {
 public:
  static constexpr std::size_t kTeamSlots = 6;

  ArenaNewUI();
  ~ArenaNewUI() override;

  void ShowUI() { SetVisible(true, false); }
  void Refresh(bool _reposition);
  void Refresh() { Refresh(false); }
  void RefreshRival(bool _reposition);
  void ShowRivalPets(const std::vector<pb::MsgPetInfo>& _pets, engine::Vector3 _worldPos);
  static std::int32_t CalcValue(const pb::MsgArenaFightPlayerItem& _rival) {
    (void)_rival;
    return 1;
  }
  void OnRefreshPlayerListAction() { RefreshRival(true); }
  void onArenaFightResAction(const pb::MsgArenaFightRes& _res);
  void OnTimeEvent(eTimeEventType _eTET) override;
  // The team the tabs show: the defence team on tab 1, else the attack team.
  pb::ePlayerArenaPetTeamType ShownTeam() const;

  const std::vector<std::unique_ptr<ArenaPlayerRivalWidget>>& GetRivalWidgets() const { return playerRivalList; }
  const std::vector<std::unique_ptr<PvpLeaguePetWidget>>& GetPetWidgets() const { return petWidgetList; }
  ArenaRivalPetContainer* GetRivalPetContainer() const { return rivalPetContainer.get(); }
  CommonTabContainer* GetTabContainer() const { return tabContainer.get(); }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

 private:
  void subscribe(bool _on);
  void onSorted();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<PvpLeagueGradeContainer> gradeWidget;
  engine::ObjectRef<engine::UILabel> rankLabel;
  engine::ObjectRef<engine::UILabel> rankPoint;
  engine::ObjectRef<engine::UILabel> challengeTime;
  engine::ObjectRef<engine::UILabel> fightPower;
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::vector<std::unique_ptr<PvpLeaguePetWidget>> petWidgetList;
  engine::ObjectRef<engine::GameObject> rivalTemplate;
  engine::ObjectRef<engine::UIGrid> rivalGrid;
  engine::ObjectRef<engine::UIPanel> rivalPanel;
  std::vector<std::unique_ptr<ArenaPlayerRivalWidget>> playerRivalList;
  std::unique_ptr<ArenaRivalPetContainer> rivalPetContainer;
  engine::ObjectRef<engine::UILabel> leftTimeLabel;
  std::unique_ptr<ArenaPetSortContainer> sortContainer;
  // From set-up on, and from opening to closing.
  Subscriptions setUpSubscriptions;
  Subscriptions subscriptions;
};

class ArenaRefreshUI : public TBaseUI<ArenaRefreshUI>, public ITimeModule {
 public:
  void refresh();
  void OnTimeEvent(eTimeEventType _eTET) override;
  void OnFree();
  // True when the paid draw was sent.
  bool OnCostDiamond();

  engine::UIButton* GetFreeButton() const { return freeButton.Get(); }
  engine::UIButton* GetCostDiamondButton() const { return costDiamondButton.Get(); }
  engine::UILabel* GetFreeLabel() const { return freeLabel.Get(); }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  engine::ObjectRef<engine::UIButton> freeButton;
  engine::ObjectRef<engine::UILabel> freeLabel;
  engine::ObjectRef<engine::UIButton> costDiamondButton;
  engine::ObjectRef<engine::UILabel> costDiamondLabel;
};
