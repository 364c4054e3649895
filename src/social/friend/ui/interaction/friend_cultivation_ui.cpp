/*
 * Builds the cultivation window from a left, a middle and a right container and passes the open
 * and close events on to them. The left container shows the own player and a pet slot; a pet
 * chosen there goes back to the window through SetLeftTrainPet, which hands it to the middle
 * container as the first pet dex entry. The containers do not know each other, so the window is
 * their one link. They exist only once OnInitUICtrl has run, which is why the other methods test
 * them first.
 */
#include "social/friend/ui/interaction/friend_cultivation_ui.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// A missing container gives a null root for its panels, whose constructors accept null and then
// hook up nothing.
engine::GameObject* CultivationChild(engine::GameObject* root, const std::string& path) {
  return root == nullptr ? nullptr : EngineExtends::FindChildWithPath(root, path);
}

}  // namespace

FriendCultivationLeftContainer::FriendCultivationLeftContainer(engine::GameObject* _root, FriendCultivationUI* _owner)
    : widget(_root),
      owner(_owner),
      playerInfoContainer(CultivationChild(_root, "PlayerInfoContainer")),
      petInfoContainer(CultivationChild(_root, "PetInfoContainer"),
                       [this] {
                         // Runs on a tap, long after construction, so it may use petInfoContainer
                         // although that member is still being built here. It captures this, so
                         // the container must not move while the slot or an open choice can call
                         // back.
                         FriendInteractChooseOwnPet([this](std::uint32_t petCfgId) {
                           petInfoContainer.Refresh(false, false, petCfgId);
                           if (owner != nullptr) owner->SetLeftTrainPet(petCfgId);
                         });
                       }),
      stateInfoContainer(CultivationChild(_root, "StateInfoContainer")) {}

void FriendCultivationLeftContainer::OnPreOpen() {
  playerInfoContainer.RefreshSelfInfo();
  // Each opening starts with an empty slot and its add button; the pet of an earlier visit is not
  // kept.
  petInfoContainer.Refresh(true, true, 0);
}

// What a collected egg gives is the server side's, which this client has not.
FriendCultivationMiddleContainer::FriendCultivationMiddleContainer(engine::GameObject* _root)
    : FriendInteractMiddleContainer(_root),
      eggInfoContainer(CultivationChild(_root, "EggInfoContainer"), [] {}) {}

void FriendCultivationUI::OnInitUICtrl() {
  HOTFIX_VOID(FriendCultivationUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The left container gets the window itself, as its pet choice has to reach the middle
  // container, which is created after it.
  leftContainer = std::make_unique<FriendCultivationLeftContainer>(CultivationChild(root, "LeftContainer"), this);
  middleContainer = std::make_unique<FriendCultivationMiddleContainer>(CultivationChild(root, "MiddleContainer"));
  rightContainer =
      std::make_unique<FriendCultivationRightContainer>(CultivationChild(root, "RightContainer"), "FriendCultivationRightContainer_0");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BackContainer/CloseButton", [this] { SetVisible(false, false); });
  // A tap on the blurred background closes the window just as the close button does.
  tools.SetButtonEvent(root, "BackContainer/BlurButton", [this] { SetVisible(false, false); });
}

void FriendCultivationUI::OnPreOpen() {
  HOTFIX_VOID(FriendCultivationUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (leftContainer) leftContainer->OnPreOpen();
  if (middleContainer) middleContainer->OnPreOpen();
  if (rightContainer) rightContainer->OnPreOpen();
}

void FriendCultivationUI::OnPreClose() {
  HOTFIX_VOID(FriendCultivationUI, OnPreClose);
  BaseUI::OnPreClose();
  if (leftContainer) leftContainer->OnPreClose();
  if (middleContainer) middleContainer->OnPreClose();
}

void FriendCultivationUI::SetLeftTrainPet(std::uint32_t _petCfgId) {
  if (middleContainer) middleContainer->SetPetDex1Info(_petCfgId);
}
