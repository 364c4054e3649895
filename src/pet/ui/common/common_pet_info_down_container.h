#pragma once
// The bottom part of the shared pet information panel: moving the shown pet between team and bag
// and releasing it, each with its checks and hints. The requests go through the pet store, whose
// handlers take the answers. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/pet_define.h"
#include "proto/pet.pb.h"

class CommonPetInfoDownContainer {
 public:
  static constexpr std::size_t kTeamSize = 6;

  explicit CommonPetInfoDownContainer(engine::GameObject* _parentGO);
  ~CommonPetInfoDownContainer();
  CommonPetInfoDownContainer(const CommonPetInfoDownContainer&) = delete;
  CommonPetInfoDownContainer& operator=(const CommonPetInfoDownContainer&) = delete;

  void OnPreOpen();
  void OnPreClose();
  void Refresh(ePetContainerType _ePCT, std::uint32_t _index);
  void onTeamInfoUpdate();
  void OnPetLockStateAction(ePetContainerType _ePCT, std::uint32_t _index);

  // Bag to team, team to bag and release; a move button showing its disabled sprite does nothing.
  void onGoOutButton();
  void onPutInButton();
  void onReleaseButton();

  bool IsGoOutEnabled() const;
  bool IsPutInEnabled() const;
  bool IsReleaseShown() const;

 private:
  void SetMoveState(bool _inTeam);
  // Where the shown pet stands now in that container; 0 when it is not there.
  std::uint32_t PositionOfShown(ePetContainerType _ePCT) const;

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> enableGoOutSprite;
  engine::ObjectRef<engine::UISprite> disableGoOutSprite;
  engine::ObjectRef<engine::UISprite> enablePutInSprite;
  engine::ObjectRef<engine::UISprite> disablePutInSprite;
  engine::ObjectRef<engine::UIButton> gooutButton;
  engine::ObjectRef<engine::UIButton> putinButton;
  engine::ObjectRef<engine::UIButton> releaseButton;
  ePetContainerType ePCT = ePCT_BagContainer;
  std::uint32_t index = 0;
  std::shared_ptr<pb::MsgPetInfo> msgPetInfo;
  bool subscribed = false;
};
