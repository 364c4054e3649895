#pragma once
// The team row of the pet screens: six slots for team positions 1 to 6. In the player's own rows a
// slot shows its pet's red point and can be dragged onto another slot to swap the two pets (the
// server swaps; the row is redrawn on the next team sync); in another player's row it only shows.
// A tap on a slot holding a pet calls the host screen's select action with the team position.
// Bound to the row's object of the host screen's layout; the screen owns the row and passes on
// its one-second ticks. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

namespace engine {
class GameObject;
}
namespace pb {
class MsgPetInfo;
}
class TeamPetContainer;

class TeamPetWidget {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

  TeamPetWidget(engine::GameObject* _parentGO, bool _isProxyPlayer, TeamPetContainer* _row);
  // The slot's button handler refers to this object.
  TeamPetWidget(const TeamPetWidget&) = delete;
  TeamPetWidget& operator=(const TeamPetWidget&) = delete;

  void Refresh(std::uint32_t _teamPosIndex, PetInfoPtr _petInfo);
  // Empty, unselected and not draggable.
  void Clear();
  // The hatching time left, on an egg slot with a time label.
  void RefreshEggTime();
  void SetSelected(bool _selected);
  bool IsSelected() const;
  std::uint32_t GetTeamPosIndex() const { return teamPosIndex; }
  const PetInfoPtr& GetPetInfo() const { return petInfo; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  void SetIsCanDrag(bool _canDrag) { isCanDrag = _canDrag; }

  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UISprite* GetStarSprite() const { return starSprite.Get(); }
  engine::UISprite* GetPetSprite() const { return petSprite.Get(); }
  engine::UILabel* GetLvLabel() const { return lvLabel.Get(); }
  engine::UISprite* GetRankSprite() const { return rankSprite.Get(); }
  engine::UISprite* GetLockSprite() const { return lockSprite.Get(); }
  engine::UILabel* GetEggTimeLabel() const { return eggTimeLabel.Get(); }
  engine::UITexture* GetShinyTexture() const { return shinyTexture.Get(); }

 private:
  // The slot's drag component, made on first need and switched on or off.
  void EnableDrag(bool _enabled);
  void SetShiny(bool _isShiny);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UISprite> lockSprite;
  engine::ObjectRef<engine::UILabel> eggTimeLabel;
  engine::ObjectRef<engine::UITexture> shinyTexture;
  std::uint32_t teamPosIndex = 0;
  PetInfoPtr petInfo;
  bool isProxyPlayer = false;
  bool isCanDrag = true;
  TeamPetContainer* row = nullptr;
};

class TeamPetWidgetWrapper {
 public:
  using PetInfoPtr = TeamPetWidget::PetInfoPtr;

  TeamPetWidgetWrapper(engine::GameObject* _parentGO, bool _isProxyPlayer, TeamPetContainer* _row);

  // The own team's red point shows when a non-egg pet has something to do.
  void Refresh(std::uint32_t _teamPosIndex, PetInfoPtr _petInfo);
  void Clear();
  void SetRedSprite(bool _visible);
  void SetSelected(bool _selected) { petWidget->SetSelected(_selected); }
  bool IsSelected() const { return petWidget->IsSelected(); }
  std::uint32_t GetTeamPosIndex() const { return petWidget->GetTeamPosIndex(); }
  const PetInfoPtr& GetPetInfo() const { return petWidget->GetPetInfo(); }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  TeamPetWidget* GetTeamWidget() const { return petWidget.get(); }
  engine::UISprite* GetRedPointSprite() const { return redPointSprite.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> redPointSprite;
  std::unique_ptr<TeamPetWidget> petWidget;
  bool isProxyPlayer = false;
};

class TeamPetContainer {
 public:
  using PetInfoPtr = TeamPetWidget::PetInfoPtr;
  static constexpr std::uint32_t kSlotCount = 6;

  // _onSelect gets the team position of a tapped slot that holds a pet.
  TeamPetContainer(engine::GameObject* _parentGO, bool _isProxyPlayer,
                   std::function<void(std::uint32_t)> _onSelect = {});
  ~TeamPetContainer();
  TeamPetContainer(const TeamPetContainer&) = delete;
  TeamPetContainer& operator=(const TeamPetContainer&) = delete;

  // Without a list the pet store's team, each pet on the slot of its position; with one, entry j
  // on slot j + 1 (at most six are drawn).
  void Refresh(const std::vector<PetInfoPtr>* _pets = nullptr);
  // 0 hides every selection mark.
  void SetSelect(std::uint32_t _slot);
  // The first selected slot, 0 when none.
  std::uint32_t GetSelectIndex() const;
  // The first slot whose pet has the instance id (species); empty slots are skipped.
  TeamPetWidgetWrapper* GetByPetObjId(std::uint64_t _petObjId) const;
  TeamPetWidgetWrapper* GetByPetCfgId(std::uint32_t _petCfgId) const;
  TeamPetWidgetWrapper* GetByGameObject(const engine::GameObject* _go) const;
  // Slot 1 to 6, or null.
  TeamPetWidgetWrapper* GetSlot(std::uint32_t _slot) const;
  // The own team's egg slots count down on the one-second event.
  void OnTimeEvent(eTimeEventType _eTET);
  bool IsProxyPlayer() const { return isProxyPlayer; }

  // A tap on a slot.
  void OnClickSlot(TeamPetWidget* _widget);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::array<std::unique_ptr<TeamPetWidgetWrapper>, kSlotCount> petWidgetDict;
  bool isProxyPlayer = false;
  std::function<void(std::uint32_t)> onSelect;
};
