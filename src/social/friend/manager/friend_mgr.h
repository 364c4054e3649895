#pragma once
// The client's copy of the local player's friend list and black list, the friend requests not yet
// answered and the last list of suggested players, kept from the server's friend messages
// (114000-114015). It sends nothing and checks no limit: the screens do, against these lists.
// Screens read the maps and never change them; the maps enumerate in the order the friend rows
// are laid out from. A game module on the main thread.
#include <cstdint>
#include <map>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/friend.pb.h"

// The friend feature's fixed numbers.
enum class eFriendConstDef : std::uint32_t {
  eFCD_PresentPowerNumber = 1,
  eFCD_Max_Friend_Number = 50,
  eFCD_Max_BlackList_Number = 30,
  eFCD_Max_Number = 80,
  eFCD_Search_Player_List_Count = 10,
};

// One suggested player: isValid is true until the server answered a request to him.
struct FriendFindUserInfo {
  FriendFindUserInfo(pb::MsgFriendBaseInfo baseInfo_, bool isValid_) : baseInfo(std::move(baseInfo_)), isValid(isValid_) {}
  pb::MsgFriendBaseInfo baseInfo;
  bool isValid;
};

class FriendMgr : public Singleton<FriendMgr>, public IGameModule {
 public:
  using FriendInfoDict = SlotDictionary<std::uint64_t, pb::MsgFriendInfo>;
  using ApplyDict = SlotDictionary<std::uint64_t, pb::MsgFriendBaseInfo>;
  using SearchDict = SlotDictionary<std::string, FriendFindUserInfo>;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The inner map of a list kind; none for a kind other than the friend list and the black list.
  const FriendInfoDict* GetAllFriendInfo(pb::eFriendType _eFT) const;
  const pb::MsgFriendInfo* GetFriendInfo(pb::eFriendType _eFT, std::uint64_t friendId) const;
  // The friend-list entry, else the black-list entry.
  const pb::MsgFriendInfo* GetFriendInfo(std::uint64_t friendId) const;
  bool IsHaveFriend(pb::eFriendType _eFT, std::uint64_t friendId) const { return GetFriendInfo(_eFT, friendId) != nullptr; }
  const ApplyDict& GetAllApplyUserInfo() const { return applyFriendDict; }
  const SearchDict& GetAllSearchPlayer() const { return searchPlayerDict; }
  // Game time of the last suggested-player list; 0 when none came since start or disconnect.
  float GetFindUserRefreshTime() const { return findUserRefreshTime; }
  // The offline-duration text of a friend row for the seconds since the player left.
  static std::string SecondsToChineseDesc(std::uint32_t passedTime);

  Event<> OnFriendUpdateAction;
  Event<> OnFriendApplyAction;
  Event<> OnSearchPlayerInfoAction;
  Event<const pb::MsgFriendSearchOnePlayerRes&> OnSearchOnePlayerInfoAction;
  Event<const pb::MsgFriendSendPowerRes&> OnSendPowerResAction;
  Event<const pb::MsgFriendGetPowerRes&> OnGetPowerResAction;
  Event<const pb::MsgFriendRequestRes&> OnRequestResAction;
  Event<const pb::MsgFriendResponseRes&> OnResponseResAction;
  Event<const pb::MsgFriendDeleteRes&> OnDeleteResAction;

 private:
  FriendInfoDict* Inner(std::uint32_t type);
  void onInfoSync(NetMsgData data);
  void onSendPowerRes(NetMsgData data);
  void onGetPowerRes(NetMsgData data);
  void onNotifyNewFriendSync(NetMsgData data);
  void onRequestRes(NetMsgData data);
  void onResponseRes(NetMsgData data);
  void onDeleteRes(NetMsgData data);
  void onSearchPlayerListRes(NetMsgData data);
  void onSearchOnePlayerRes(NetMsgData data);
  void OnDisConnecAction();

  // The two inner maps live as long as the manager (std::map keeps them in place), so a caller
  // holding one always sees the current list.
  std::map<pb::eFriendType, FriendInfoDict> friendDict;
  ApplyDict applyFriendDict;
  SearchDict searchPlayerDict;
  float findUserRefreshTime = 0.0f;
};
