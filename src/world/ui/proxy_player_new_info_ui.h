#pragma once
// The other player's information screen: opens on every information record meant for a screen
// (request type 1 or 2), from the player menu or any list that shows players, with his profile
// card, his team as a list of pet items (a tap opens his pet team screen) and the friend,
// black-list, PvP and private-chat actions. The friend checks, the
// invitation and the chat come through ProxyPlayerScreenHooks; without them an action is logged
// and nothing is sent. Holds one record; closing forgets it. A screen of the UI framework; main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "net/net_msg_action.h"
#include "proto/proxy_player.pb.h"
#include "ui/base_ui.h"
#include "world/player/player_info_container.h"
#include "world/ui/proxy_player_screen_hooks.h"

class ProxyPlayerNewInfoUI : public TBaseUI<ProxyPlayerNewInfoUI> {
 public:
  // More entries than this in the friend list leave no room for another friend.
  static constexpr std::int32_t kFriendListFull = 49;
  static constexpr std::uint32_t kTeamPetItems = 6;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void OnProxyPlayerInfoResAction(const pb::MsgProxyPlayerInfoRes& _msg);

  const std::optional<pb::MsgProxyPlayerInfoRes>& GetMsgRes() const { return msgRes; }
  engine::UIButton* GetDeleteFriendButton() const { return deleteFriendBtn.Get(); }
  PlayerInfoContainer* GetPlayerInfoContainer() const { return playerInfoContainer.get(); }
  std::size_t GetPetItemCount() const { return petItemList.size(); }

  void onAddFriend();
  void onAddBlackList();
  void onDeleteRes(NetMsgData data);
  void onFight();
  void onPrivateChat();

 private:
  bool IsFriend(std::uint64_t _playerId) const;
  void RefreshPetItems();

  // The team list, item 1 to 6; an item object missing from the layout has none.
  std::vector<std::unique_ptr<IProxyPlayerPetItem>> petItemList;

  std::unique_ptr<PlayerInfoContainer> playerInfoContainer;
  std::optional<pb::MsgProxyPlayerInfoRes> msgRes;
  engine::ObjectRef<engine::UIButton> deleteFriendBtn;
  bool subscribed = false;
};
