/*
 * Builds the training screen from a left, a middle and a right panel and passes the player's
 * choices between them. A pet picked on the left is shown there first and then goes through the
 * screen, which the left panel knows as its owner, to the first dex entry in the middle. On the
 * right, inviting opens the friend dialog and ends in a tip. The panels exist only after
 * OnInitUICtrl has run, so the opening, closing and forwarding methods check each pointer before
 * using it.
 */
#include "social/friend/ui/interaction/friend_train_ui.h"

#include <utility>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "item/ui/select_item_ui.h"
#include "net/manager/server_time_mgr.h"
#include "pet/ui/select_pet_by_bag_ui.h"
#include "proto/pet.pb.h"
#include "social/friend/ui/friend_switch_tip_ui.h"
#include "social/friend/ui/interaction/select_friend_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// A null root gives a null child without a lookup, so a panel whose container is absent from the
// layout can still be constructed; its parts then receive null roots in turn.
engine::GameObject* TrainChild(engine::GameObject* root, const std::string& path) {
  return root == nullptr ? nullptr : EngineExtends::FindChildWithPath(root, path);
}

}  // namespace

void FriendInteractChooseOwnPet(std::function<void(std::uint32_t)> _onChosen) {
  SelectPetByBagUI* picker = SelectPetByBagUI::Instance();
  if (picker == nullptr) return;
  picker->ShowUI([onChosen = std::move(_onChosen)](const auto& pet) {
    // Calling an empty std::function throws, so a missing callback is dropped here together with a
    // null pet.
    if (pet == nullptr || !onChosen) return;
    onChosen(pet->petcfgid());
  });
}

void FriendInteractInviteFriend(const std::string& _tipKey) {
  SelectFriendUI* dialog = SelectFriendUI::Instance();
  if (dialog == nullptr) return;
  // The chosen friend is not kept: nothing of an interaction reaches the server yet.
  dialog->ShowUI(
      [_tipKey](const pb::MsgFriendInfo&) {
        // The lambda holds its own copy of the key, because it runs after this function has
        // returned and the caller's string may be gone. The friend dialog has already closed
        // itself by then, so the tip is not shown on top of it.
        if (FriendSwitchTipUI* tip = FriendSwitchTipUI::Instance()) tip->ShowUI(MsgCfgTool::GetMsgByMsgId(_tipKey));
      },
      [](const std::string&) {});
}

// ---- left ----

FriendTrainLeftContainer::FriendTrainLeftContainer(engine::GameObject* _root, FriendTrainUI* _owner)
    : widget(_root),
      owner(_owner),
      playerInfoContainer(TrainChild(_root, "PlayerInfoContainer")),
      petInfoContainer(TrainChild(_root, "PetInfoContainer"), [this] { OnAddPet(); }),
      // What an item does in training is not settled; the picker only lets the player look.
      opetionInfoContainer(
          TrainChild(_root, "OpetionInfoContainer"),
          [] {
            // The first callback accepts every item and the second ignores the one chosen, so
            // nothing on this screen changes.
            if (SelectItemUI* picker = SelectItemUI::Instance()) picker->ShowUI([](const ItemConfig&) { return true; }, [](const ItemConfig&) {});
          },
          [this] { OnEncourage(); }),
      stateInfoContainer(TrainChild(_root, "StateInfoContainer")) {}

// Id 0 means no pet here, as in SetPetId. The end time of the encourage wait is not touched, so
// reopening the screen does not shorten the wait.
void FriendTrainLeftContainer::OnPreOpen() {
  playerInfoContainer.RefreshSelfInfo();
  petInfoContainer.Refresh(true, true, 0);
  opetionInfoContainer.OnPreOpen();
}

void FriendTrainLeftContainer::OnPreClose() { opetionInfoContainer.OnPreClose(); }

// The first argument follows from the id: 0 refreshes with (true, true, 0), while 25 refreshes
// with (false, true, 25). The owner is not told, so the dex entry in the middle stays as it is;
// only a pick through OnAddPet updates both.
void FriendTrainLeftContainer::SetPetId(std::uint32_t _petCfgId) { petInfoContainer.Refresh(_petCfgId == 0, true, _petCfgId); }

void FriendTrainLeftContainer::OnAddPet() {
  // The callback runs when the player picks, not during this call, and it uses this panel through
  // a bare pointer, so the panel has to live until then.
  FriendInteractChooseOwnPet([this](std::uint32_t petCfgId) {
    petInfoContainer.Refresh(false, false, petCfgId);
    if (owner != nullptr) owner->SetLeftTrainPet(petCfgId);
  });
}

void FriendTrainLeftContainer::OnEncourage() {
  // The setter takes an end time in server seconds, not a duration: pressed at 1000, it receives
  // 1005.
  opetionInfoContainer.setEncourageLeftTime(ServerTimeMgr::Instance().GetServerTimestamp() + kEncourageSeconds);
}

// ---- middle ----

FriendInteractMiddleContainer::FriendInteractMiddleContainer(engine::GameObject* _root)
    : petDexInfoContainer(TrainChild(_root, "PetDexInfoContainer")),
      chatInfoContainer(TrainChild(_root, "ChatInfoContainer")),
      systemInfoContainer(TrainChild(_root, "SystemInfoContainer")) {}

// The base class and this one look up their children under the same root; the progress part gets a
// callback that does nothing.
FriendTrainMiddleContainer::FriendTrainMiddleContainer(engine::GameObject* _root)
    : FriendInteractMiddleContainer(_root), progressInfoContainer(TrainChild(_root, "ProgressInfoContainer"), [] {}) {}

// ---- right ----

FriendInteractRightContainer::FriendInteractRightContainer(engine::GameObject* _root, std::string _tipKey)
    : widget(_root),
      tipKey(std::move(_tipKey)),
      playerInfoContainer(TrainChild(_root, "PlayerInfoContainer"), [this] { FriendInteractInviteFriend(tipKey); }),
      petInfoContainer(TrainChild(_root, "PetInfoContainer"), [] {}),
      friendValueContainer(TrainChild(_root, "FriendValueContainer")),
      stateInfoContainer(TrainChild(_root, "StateInfoContainer")) {}

// Puts the friend's side back to no player, no pet and no value lines. The state panel is not
// reset here and keeps what SetState last gave it.
void FriendInteractRightContainer::OnPreOpen() {
  playerInfoContainer.RefreshEmpty();
  petInfoContainer.Refresh(true, false, 0);
  friendValueContainer.Clear();
}

// ---- screen ----

void FriendTrainUI::OnInitUICtrl() {
  HOTFIX_VOID(FriendTrainUI, OnInitUICtrl);
  // The base goes first, and parentGO is read only after it, since every lookup below starts from
  // that object.
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The left panel alone gets a pointer back to the screen, for reporting a picked pet. The screen
  // owns the panel, so the pointer stays valid for the panel's whole life.
  leftContainer = std::make_unique<FriendTrainLeftContainer>(TrainChild(root, "LeftContainer"), this);
  middleContainer = std::make_unique<FriendTrainMiddleContainer>(TrainChild(root, "MiddleContainer"));
  rightContainer = std::make_unique<FriendTrainRightContainer>(TrainChild(root, "RightContainer"), "FriendTrainRightContainer_0");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BackContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BackContainer/BlurButton", [this] { SetVisible(false, false); });
}

void FriendTrainUI::OnPreOpen() {
  HOTFIX_VOID(FriendTrainUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (leftContainer) leftContainer->OnPreOpen();
  if (middleContainer) middleContainer->OnPreOpen();
  if (rightContainer) rightContainer->OnPreOpen();
}

void FriendTrainUI::OnPreClose() {
  HOTFIX_VOID(FriendTrainUI, OnPreClose);
  BaseUI::OnPreClose();
  // The right panel holds nothing that needs ending. The middle one does: its chat part drops the
  // whisper subscription here and takes it again at the next opening.
  if (leftContainer) leftContainer->OnPreClose();
  if (middleContainer) middleContainer->OnPreClose();
}

// The left panel calls this after a pick; before the panels are built the call has no effect.
void FriendTrainUI::SetLeftTrainPet(std::uint32_t _petCfgId) {
  if (middleContainer) middleContainer->SetPetDex1Info(_petCfgId);
}
