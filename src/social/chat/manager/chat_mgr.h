#pragma once
// The client's copy of chat while the player is logged in: the recent lines of each public
// channel, one conversation per whisper partner, the recent contacts, the world-channel count and
// the talking ban, all from the server's chat pushes (115000-115009). At most 50 lines per public
// channel and per partner, the oldest dropped first. Screens read the live lists and never change
// them; the five public lists are made once in Init and only emptied, so a reader's reference
// stays good. A game module on the main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/chat.pb.h"

namespace pb {
class MsgFriendInfo;
class MsgProxyPlayerInfoRes;
}  // namespace pb

enum class eChatConstDef : std::uint32_t {
  eCCD_Max_Channel_History = 50,
  eCDD_Max_Chat_Length = 510,
};

enum class eChatModuleConst : std::uint32_t {
  eCMC_LeastChatMaxCnt = 20,
};

class ChatMgr : public Singleton<ChatMgr>, public IGameModule {
 public:
  // Line records are shared with the screens that show them.
  using TalkList = std::vector<std::shared_ptr<pb::MsgTalkContent>>;
  using WisperDict = SlotDictionary<std::uint64_t, TalkList>;

  static constexpr std::size_t kMaxHistory = static_cast<std::size_t>(eChatConstDef::eCCD_Max_Channel_History);
  // The public channels, in the order the trims and the delete walk visit them.
  static constexpr pb::eChatChannalType kPublicChannels[] = {pb::eCCT_Arena, pb::eCCT_Team, pb::eCCT_Consortia,
                                                             pb::eCCT_ThisServer, pb::eCCT_CrossServer};

  void Init() override;
  void Release() override;
  void Run() override {}

  // The live list of a public channel; for another channel an empty list nobody keeps.
  const TalkList& GetTalkContent(pb::eChatChannalType _type);
  // The conversation with a partner; none yet gives an empty list nobody keeps.
  const TalkList& GetWisperTalkContent(std::uint64_t userId);
  const WisperDict& GetAllWhisperTalkContent() const { return wisperTalkDict; }
  const std::vector<pb::MsgTalkPlayerInfo>& GetPlayerLeastUser() const { return leastPlayerList; }
  std::uint32_t GetWorldTalkCnt() const { return worlkTalkCnt; }
  // Seconds of the talking ban left by the server clock; 0 for none.
  std::uint32_t GetBanTalkLeftTime() const;

  void LeastUserReq();
  // The list is emptied when the server confirms.
  void ClearLeastUserReq();
  // Makes the player a recent contact before a whisper opens; nothing when already listed.
  void ChatWithPlayer(const pb::MsgFriendInfo& _friendInfo);
  void ChatWithPlayer(const pb::MsgProxyPlayerInfoRes& _playerInfo);

  Event<> OnTalkInfoAction;
  Event<const std::vector<pb::eChatChannalType>&> OnTalkMsgSyncAction;
  Event<std::uint64_t> OnTalkWisperAction;
  Event<const std::string&> OnTalkMsgDeleteAction;
  Event<> OnPlayerLeastUserAction;
  Event<std::uint32_t> OnTalkErrorAction;

 private:
  void onTalkInfoSync(NetMsgData data);
  void OnTalkMsgSync(NetMsgData data);
  void OnTalkDeleteMsgSync(NetMsgData data);
  void onLeastUserRes(NetMsgData data);
  void onClearLeastUserRes(NetMsgData data);
  void onTalkErrorSync(NetMsgData data);
  void OnDisConnecAction();
  bool IsLeastUser(std::uint64_t playerId) const;
  void AddLeastUser(std::uint64_t playerId, const std::string& name, std::uint32_t headImage, std::uint32_t lv);
  // Drops the oldest lines past the bound; those no reader holds wait in `spare` for reuse.
  void TrimFront(TalkList& list);

  // std::map keeps each list in place for the life of the manager.
  std::map<pb::eChatChannalType, TalkList> contentDict;
  std::uint32_t worlkTalkCnt = 0;
  std::uint32_t banCanTalkTime = 0;
  WisperDict wisperTalkDict;
  std::vector<pb::MsgTalkPlayerInfo> leastPlayerList;
  // Handed out for a channel or partner without a list; emptied on each such call.
  TalkList scratch;
  // The last push decoded, kept for its storage, and trimmed line records to fill again.
  pb::MsgTalkMsgSync incoming;
  static constexpr std::size_t kMaxSpare = 2 * kMaxHistory;
  TalkList spare;
};
