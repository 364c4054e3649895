#pragma once
// The small pieces around the arena screen: the invitation pop-up with its refill times, the
// weekday rule screen, the list of the seven arena titles and the sort drop-down of the shown team.
// They read the arena manager and the player's profile; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "activity/stamina/stamina_screens.h"
#include "config/tables/player_title_type.h"
#include "core/loop/subscriptions.h"
#include "core/services/time_mgr.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PetAttrGridContainer;
class PlayerTitleItem;

class ArenaInviteInfoUI : public TBaseUI<ArenaInviteInfoUI>, public ITimeModule {
 public:
  // At a local position of the screen's root.
  void Show(float _x, float _y, float _z);
  // Beside a control of another screen, given by its world position.
  void ShowAt(engine::Vector3 _worldPos);
  void OnArenaInfoAction();
  void onTimeFresh();
  void OnTimeEvent(eTimeEventType _eTET) override;
  const StaminaInfoLabels& GetLabels() const { return labels; }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  engine::ObjectRef<engine::Transform> containerTS;
  StaminaInfoLabels labels;
  Subscriptions subscriptions;
};

class ArenaRuleInfoUI : public TBaseUI<ArenaRuleInfoUI> {
 public:
  static constexpr std::int32_t kDays = 7;

  ArenaRuleInfoUI();
  ~ArenaRuleInfoUI() override;
  void refresh();
  PetAttrGridContainer* GetGrid(std::int32_t _day) const;

  void OnInitUICtrl() override;
  void OnPreOpen() override;

 private:
  std::vector<std::unique_ptr<PetAttrGridContainer>> petAttrGridList;
};

// The seven arena titles (101 to 107): a player holding title t holds every one up to t.
class ArenaTitleInfoContainer {
 public:
  static constexpr std::uint32_t kFirstTitle = 101;
  static constexpr std::uint32_t kLastTitle = 107;

  // Without a parent object it builds nothing.
  ArenaTitleInfoContainer(engine::GameObject* _parentGO, std::function<void()> _onTitleButton,
                          std::function<void(ePlayerTitleType)> _onSetPlayerTitleAction);
  ~ArenaTitleInfoContainer();
  void Refresh(bool _onlyOwned);
  void SetShowTitleState(bool _isShow);
  bool IsShowNow() const { return isShowNow; }
  engine::GameObject* GetTitleButton() const { return arenaTitleButton.Get(); }
  void SetUnVisableTitleGridItems();
  void Clear() {}
  void onClickPlayerTitle(ePlayerTitleType _titleType);
  const std::vector<std::unique_ptr<PlayerTitleItem>>& GetTitleItems() const { return areaTitleItemList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> arenaTitleButton;
  engine::ObjectRef<engine::GameObject> arenaArrowSprite;
  std::vector<std::unique_ptr<PlayerTitleItem>> areaTitleItemList;
  std::function<void(ePlayerTitleType)> onSetPlayerTitleAction;
  bool isShowNow = false;
};

// The sort values; the first button reports 1, which keeps the team order.
enum class eArenaSortType : std::int32_t {
  eAST_Level = 2,
  eAST_Star = 3,
};

class ArenaPetSortContainer {
 public:
  using SortAction = std::function<void(eArenaSortType)>;

  ArenaPetSortContainer(engine::GameObject* _parentGO, SortAction _onSortAction);
  eArenaSortType GetSortType() const { return sortType; }
  void SetVisible(bool _visible);
  // The press of the button of that value.
  void OnSortButton(std::int32_t _value);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eArenaSortType sortType = eArenaSortType::eAST_Level;
  SortAction onSortAction;
};
