/*
 * Keeps the latest channel records from the server and answers the login, register and pay
 * questions from them. Init subscribes the handler, the handler fills the map, and the three
 * queries look up the record of the channel id GameDataCenter reports at that moment.
 */
#include "boot/channel/channel_mgr.h"
#include "core/util/hotfix_hook.h"

#include "boot/data/game_data_center.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void ChannelMgr::Init() {
  HOTFIX_VOID(ChannelMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_CHANNEL_INFO_SYNC, this, &ChannelMgr::onChannelInfoSync);
}

void ChannelMgr::Release() {
  HOTFIX_VOID(ChannelMgr, Release);
  // Only the subscription ends here. Records already held stay in the map, so the queries keep
  // answering from the last sync.
  NetMgr::Instance().UnRegMsgAction(MSG_CHANNEL_INFO_SYNC, this, &ChannelMgr::onChannelInfoSync);
}

void ChannelMgr::onChannelInfoSync(NetMsgData data) {
  HOTFIX_VOID(ChannelMgr, onChannelInfoSync, data);
  auto msg = ParseOrLog<pb::MsgChannelInfoSync>(data, "channel", "channel push");
  if (!msg) return;
  // In order: a later record of the same code wins.
  for (const pb::MsgChannelInfo& info : msg->channelinfos()) channelInfoDict[info.channelcode()] = info;
}

const pb::MsgChannelInfo* ChannelMgr::OwnRecord() const {
  // The id is asked for on every call, so a changed channel id takes effect without a new sync.
  // The cast matches the map's unsigned key.
  const auto it = channelInfoDict.find(static_cast<std::uint32_t>(GameDataCenter::Instance().GetChannelId()));
  return it != channelInfoDict.end() ? &it->second : nullptr;
}

bool ChannelMgr::IsCanLogin() const {
  HOTFIX_RET(ChannelMgr, IsCanLogin);
  const pb::MsgChannelInfo* info = OwnRecord();
  return info == nullptr || info->iscanlogin();
}

bool ChannelMgr::IsCanRegister() const {
  HOTFIX_RET(ChannelMgr, IsCanRegister);
  const pb::MsgChannelInfo* info = OwnRecord();
  return info == nullptr || info->iscanregister();
}

bool ChannelMgr::IsCanPay() const {
  HOTFIX_RET(ChannelMgr, IsCanPay);
  const pb::MsgChannelInfo* info = OwnRecord();
  return info == nullptr || info->iscanpay();
}
