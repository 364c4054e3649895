/*
 * Connects the main scene's managers and screens to the ports and hooks of the dialogs, the screen
 * framework, the walk manager, the pets, the map and the other player's screen. Small adapter
 * classes implement the interfaces that are asked for as objects, and lambdas fill the hooks that
 * are plain functions. Both kinds look up their singleton when called and hold no game state of
 * their own. Two events travel the other way: team pet changes and function unlocks are passed on
 * to the screens that listen. InstallMainUIPorts sets all of this up in one pass, guarded by the
 * world port.
 */
#include "modules/client_mainui_ports.h"

#include <array>
#include <memory>

#include "config/tables/pet_config.h"
#include "hotfix/model/il_object_model.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/main_ui_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "pet/manager/field_pet_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/ui/proxy_player_pet_ui.h"
#include "pvp/duel/invite_pvp_mgr.h"
#include "proto/field_pet.pb.h"
#include "social/chat/ui/chat_ui.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "social/friend/manager/friend_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"
#include "world/map/map_hosts.h"
#include "world/map/map_mgr.h"
#include "world/map/map_ui.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "world/player/player_mgr.h"
#include "world/ui/proxy_player_screen_hooks.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

// The information screen's team list holds the pet layer's items.
class TeamPetItem : public IProxyPlayerPetItem {
 public:
  explicit TeamPetItem(engine::GameObject* _go) : item(_go) {}
  void Refresh(std::uint32_t _petIndex, const pb::MsgPetInfo* _petInfo) override {
    // The message is copied into a shared pointer, so the item's data does not depend on how long
    // the caller keeps its own. A null stays null and is passed on as such.
    item.Refresh(_petIndex, _petInfo != nullptr ? std::make_shared<const pb::MsgPetInfo>(*_petInfo) : nullptr);
  }
  void Clear() override { item.Clear(); }

 private:
  PPInfoUIPetItem item;
};

// The function unlocks reach the other player's menu.
struct FunctionUpdateRelay {
  void OnUpdate() { ProxyPlayerScreenHooks::Instance().OnSystemFunctionUpdateAction.Invoke(); }
};

class WalkWorld final : public IMainUIWorldPort {
 public:
  const SceneConfig* GetSceneConfig() override { return WalkMgr::Instance().GetSceneConfig(); }
  std::int32_t GetPlayerLevel() override { return PlayerMgr::Instance().GetLevel(); }
};

class Maps final : public IMainUIMapPort {
 public:
  bool IsMapUIVisible() override {
    const MapUI* map = MapUI::Instance();
    // A map screen that does not exist counts as not visible.
    return map != nullptr && map->IsVisible();
  }
  bool IsMiniMap() override { return MapMgr::Instance().IsMiniMap(); }
};

class PetTeam final : public IMainUITeamPort {
 public:
  bool HasTeamPet() override { return !PetMgr::Instance().GetTeamAllPetInfo().Empty(); }
  std::uint32_t GetFightPower() override { return PetMgr::Instance().GetFightPower(); }
};

class FieldPet final : public IMainUIFieldPetPort {
 public:
  // An offer needs three things: a synced info, a pet id other than 0 and a config row for that
  // id. If one is missing the answer is nullopt, so the caller never gets a half-filled offer.
  std::optional<FieldPetOffer> GetFieldPetOffer() override {
    const pb::MsgFieldPetInfoSync* info = FieldPetMgr::Instance().GetFieldPetInfo();
    if (info == nullptr || info->petcfgid() == 0) return std::nullopt;
    const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(info->petcfgid()));
    if (pet == nullptr) return std::nullopt;
    // A config row without a name still gives an offer, with an empty name.
    return FieldPetOffer{info->petlv(), pet->Name.value_or(std::string())};
  }
  void ContinueFight(bool _isContinueFight) override { FieldPetMgr::Instance().ContinueFight(_isContinueFight); }
};

class TokenFunctions final : public IPetFunctionPort {
 public:
  bool IsFunctionOpen(eFunctionTokenType _type) override { return FunctionTokenMgr::Instance().IsOpenSysFunc(_type); }
};

class Hints final : public IPetHintPort {
 public:
  void ShowHint(const std::string& _text, const engine::Vector3* _offset) override {
    HintsUI* hints = HintsUI::Instance();
    if (hints == nullptr) return;
    hints->ShowString(_text);
    // The offset is optional. With null the position is not touched, and with a value it is set
    // after the text has been shown.
    if (_offset != nullptr) hints->SetOffsetPos(*_offset);
  }
};

// Plain function for the dialog hook, which passes a text and no offset; without a hints screen
// the text is dropped.
void ShowHint(const std::string& text) {
  if (HintsUI* hints = HintsUI::Instance()) hints->ShowString(text);
}

}  // namespace

void InstallMainUIPorts() {
  MainUIPorts& ports = MainUIPorts::Instance();
  // The world port marks the whole install as done. If it is already set, by an earlier call or by
  // a test, nothing below runs, not even for hooks that are still empty.
  if (ports.world != nullptr) return;
  ports.world = std::make_shared<WalkWorld>();
  ports.map = std::make_shared<Maps>();
  ports.team = std::make_shared<PetTeam>();
  ports.fieldPet = std::make_shared<FieldPet>();
  // This subscription has no owner object to remove it by, unlike the relay further down. The
  // guard at the top is what keeps it from being added twice while the world port is set.
  PetMgr::Instance().OnTeamPetInfoSyncAction.Add([] { MainUIPorts::Instance().OnTeamPetInfoSyncAction.Invoke(); });

  UIDialogHooks& dialog = UIDialogHooks::Instance();
  // From here on each hook is tested by itself, so one that was filled earlier keeps its function.
  if (!dialog.showHint) dialog.showHint = ShowHint;
  if (!dialog.mainSceneOpenUI) dialog.mainSceneOpenUI = [](BaseUI* ui) { MainSceneOpenUIMgr::Instance().OpenUI(ui); };
  UIFrameworkHooks& framework = UIFrameworkHooks::Instance();
  if (!framework.addSceneRepelUI) framework.addSceneRepelUI = [](BaseUI* ui) { MainSceneUIMgr::Instance().AddSceneRepelUI(ui); };
  if (!framework.isMainSceneUI) framework.isMainSceneUI = [](BaseUI* ui) { return MainSceneUIMgr::Instance().IsMainSceneUI(ui); };
  MainSceneUIMgr& sceneUI = MainSceneUIMgr::Instance();
  if (!sceneUI.hotSetVisible) {
    // Without the script object (no signed script provides it) no screen is handled there.
    sceneUI.hotSetVisible = [](BaseUI* ui, bool visible) {
      ILObjectModel* hot = ILObjectModel::GetSingleInstance("hotMainSceneUIMgr", true);
      if (hot == nullptr) return false;
      // The script method receives the screen first and the wanted visibility second; this order
      // is part of the agreement with the script.
      const std::array<ILObjectModel::Value, 2> args{engine::script::ToValue(ui), ILObjectModel::Value(visible)};
      bool handled = false;
      // True only if the call went through and the script answered true. Invoke must stand on the
      // left, since it fills handled before the right side reads it.
      return hot->Invoke<bool>("SetVisible", handled, args) && handled;
    };
  }
  WalkHosts& walk = WalkHosts::Instance();
  if (!walk.showHintByMsgId) {
    walk.showHintByMsgId = [](const std::string& msgId) {
      if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId(msgId);
    };
  }
  PetPorts& pets = PetPorts::Instance();
  // The pet ports are checked separately from the world port, because they may have been filled on
  // their own beforehand.
  if (pets.functions == nullptr) pets.functions = std::make_shared<TokenFunctions>();
  if (pets.hints == nullptr) pets.hints = std::make_shared<Hints>();
  ProxyPlayerScreenHooks& otherPlayers = ProxyPlayerScreenHooks::Instance();
  if (!otherPlayers.isFunctionUnlock) {
    otherPlayers.isFunctionUnlock = [](eFunctionTokenType type) { return FunctionTokenMgr::Instance().IsOpenSysFunc(type); };
  }
  if (!otherPlayers.friendCount) {
    otherPlayers.friendCount = [] {
      const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend);
      // No friend list yet counts as zero friends. Only entries of the friend type are asked for,
      // so the black list does not add to the number.
      return friends == nullptr ? 0 : static_cast<std::int32_t>(friends->Count());
    };
  }
  if (!otherPlayers.isHaveFriend) {
    otherPlayers.isHaveFriend = [](std::uint64_t playerId) { return FriendMgr::Instance().IsHaveFriend(pb::eFT_Friend, playerId); };
  }
  if (!otherPlayers.isBlackListFull) {
    otherPlayers.isBlackListFull = [] { return FriendUITool::IsBlackListFull(); };
  }
  if (!otherPlayers.chatWithPlayer) {
    otherPlayers.chatWithPlayer = [](const pb::MsgProxyPlayerInfoRes& player) {
      // The whole player info is passed on, not just an id; without a chat screen the call does
      // nothing.
      if (ChatUI* chat = ChatUI::Instance()) chat->ChatWithPlayer(player);
    };
  }
  if (!otherPlayers.invitePlayer) {
    otherPlayers.invitePlayer = [](std::uint64_t playerId) { InvitePvpMgr::Instance().InvitePlayer(playerId); };
  }
  if (!otherPlayers.makeTeamPetItem) {
    // Each call makes a new item for the given object, and the caller owns it.
    otherPlayers.makeTeamPetItem = [](engine::GameObject* go) -> std::unique_ptr<IProxyPlayerPetItem> {
      return std::make_unique<TeamPetItem>(go);
    };
  }
  // Added again after a reset of the managers, never twice.
  static FunctionUpdateRelay relay;
  // Remove and Add use the same static relay, so however often this runs, a single subscription of
  // it remains. A doubled one would invoke the other player's menu action twice for each unlock
  // update.
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(&relay, &FunctionUpdateRelay::OnUpdate);
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(&relay, &FunctionUpdateRelay::OnUpdate);
  MapHosts& maps = MapHosts::Instance();
  if (!maps.isFunctionOpen) {
    // The map passes the function type as a plain number, which is cast without a range check and
    // so must be a value of eFunctionTokenType.
    maps.isFunctionOpen = [](std::int32_t type) { return FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(type)); };
  }
  // The pet collection's reward boxes hold up the press tip beside the box.
  if (!maps.showRewardPreview) {
    maps.showRewardPreview = [](const std::vector<RewardItem>& rewards, engine::Vector3 at, float width) {
      RewardPressUI* tip = RewardPressUI::Instance();
      // An empty reward list returns before the tip is touched, so whatever it showed before stays
      // as it was.
      if (tip == nullptr || rewards.empty()) return;
      // The rewards are set before the tip is placed; the position and the width come from the box
      // that is being pressed.
      tip->ShowRewardItem(rewards);
      tip->SetPoition(at, width);
    };
  }
  if (!maps.hideRewardPreview) {
    maps.hideRewardPreview = [] {
      // The tip is hidden only if it is visible, so a release without a preview causes no extra
      // visibility change.
      if (RewardPressUI* tip = RewardPressUI::Instance(); tip != nullptr && tip->IsVisible()) tip->SetVisible(false, false);
    };
  }
}
