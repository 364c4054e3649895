#pragma once
// What the other-player screens need of subsystems above the world: the function-unlock service
// (and its update event, which it raises), the friend lists, the PvP invitation and private chat,
// and the pet items of the information screen's team list.
// A slot left empty reads as locked, no friends and no invitation or chat: the screens then log
// the action and send nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "config/tables/achievement_config.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"

namespace engine {
class GameObject;
}
namespace pb {
class MsgPetInfo;
class MsgProxyPlayerInfoRes;
}

// One pet of the shown player's team on an item object of the information screen; a tap on an
// item that holds a pet opens that player's pet team screen on its position.
class IProxyPlayerPetItem {
 public:
  virtual ~IProxyPlayerPetItem() = default;
  // Position from 1; none empties the item.
  virtual void Refresh(std::uint32_t _petIndex, const pb::MsgPetInfo* _petInfo) = 0;
  virtual void Clear() = 0;
};

class ProxyPlayerScreenHooks : public Singleton<ProxyPlayerScreenHooks> {
 public:
  // FunctionUnlockMgr: whether the function is unlocked.
  std::function<bool(eFunctionTokenType)> isFunctionUnlock;
  // Raised by the function-unlock service when unlocks change.
  Event<> OnSystemFunctionUpdateAction;
  // FriendMgr: the entries of the friend list (eFT_Friend), and whether a player is among them.
  std::function<std::int32_t()> friendCount;
  std::function<bool(std::uint64_t playerId)> isHaveFriend;
  // FriendUITool: whether the black list holds its most (so a move to it is refused on screen).
  std::function<bool()> isBlackListFull;
  // InvitePvpMgr.InvitePlayer.
  std::function<void(std::uint64_t playerId)> invitePlayer;
  // ChatUI.ChatWithPlayer: opens the private chat with the player.
  std::function<void(const pb::MsgProxyPlayerInfoRes&)> chatWithPlayer;
  // PPInfoUIPetItem on an item object; none leaves the item undrawn.
  std::function<std::unique_ptr<IProxyPlayerPetItem>(engine::GameObject*)> makeTeamPetItem;

  bool IsFunctionUnlock(eFunctionTokenType _type) const { return isFunctionUnlock && isFunctionUnlock(_type); }
};
