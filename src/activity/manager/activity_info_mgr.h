#pragma once
// The client's one keeper of the server's activity list (180001) and of the last description
// (180003). It sends the two requests, keeps the list keyed by activity type and tells listeners
// when a new list arrived. Lookups return the stored records themselves; callers never change
// them, and a pointer lives until the next list or the disconnect, which clears everything (a
// previous role's list would otherwise drive the red points). A game module on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/activity.pb.h"

class ActivityInfoMgr : public Singleton<ActivityInfoMgr>, public IGameModule {
 public:
  using DetailAction = std::function<void(const std::string&)>;

  void Init() override;
  void Release() override;
  void Run() override {}

  void ActivityInfoReq();
  // The callback is kept until the next request replaces it: a later unrequested answer reaches it too.
  void ActivityDetailInfoReq(std::int32_t activityType, DetailAction _onActivityDetailInfoAction);

  // Null before the first list (or description) and after a disconnect.
  const pb::MsgActivityInfoRes* GetActivityInfoRes() const { return activityInfoRes ? &*activityInfoRes : nullptr; }
  const pb::MsgActivityDetailInfoRes* GetActivityDetailInfoRes() const {
    return activityDetailInfoRes ? &*activityDetailInfoRes : nullptr;
  }
  const pb::MsgActivityInfo* GetMsgActivityInfo(std::uint32_t atyType) const;
  // The server's open flag; false while the activity function is locked for the player.
  bool IsOpen(std::int32_t atyTypeOpen) const;
  // The server's open flag of that activity number, whether or not the function is unlocked.
  bool IsOpenAtyNumber(std::int32_t atyTypeOpen, std::uint32_t atyNumber) const;
  std::vector<const pb::MsgActivityRewardItem*> GetMsgAtyRwdItemList(std::uint32_t atyType, std::uint32_t atyRwdType,
                                                                     bool isShowError = false) const;
  const pb::MsgActivityRewardItem* GetMsgFirstAtyRwdItem(std::uint32_t atyType, std::uint32_t atyRwdType) const;
  const pb::MsgActivityRewardItem* GetAtyMsgRwdItem(std::uint32_t atyType, std::uint32_t atyRwdType, std::uint32_t atyRwdId) const;
  bool IsMsgAtyRwdItemListExist(std::uint32_t atyType) const;
  // None for an unlisted activity; the empty text for a listed one without a text for the group.
  std::optional<std::string> GetMsgAtyDesc(std::uint32_t atyType, std::uint32_t rwdType) const;

  Event<> OnActivityInfoAction;

 private:
  void onActivityInfoRes(NetMsgData data);
  void onActivityDetailInfoRes(NetMsgData data);
  void OnDisConnecAction();

  DetailAction onActivityDetailInfoAction;
  std::optional<pb::MsgActivityInfoRes> activityInfoRes;
  std::optional<pb::MsgActivityDetailInfoRes> activityDetailInfoRes;
  std::unordered_map<std::uint32_t, const pb::MsgActivityInfo*> msgAtyInfoDict;
};
