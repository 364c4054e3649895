#pragma once
// The invitations' client state as the server pushes it: who invited this player, the player's own
// code, the tiers claimed (168000, taken over whole) and the players it invited (168004). The
// claim (168002) and code-entry (168006) replies only raise events; the server decides every
// reward. A disconnect clears everything, the own code included, so nothing stale is shown,
// copied or matched in chat before the next push. A game module on the main thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/social_small.pb.h"

class InviteRewardConfig;

// Where a tier row stands for the player.
enum class eInviteTierState { Reached, Unfinished, Claimed };

class InviteRewardMgr : public Singleton<InviteRewardMgr>, public IGameModule {
 public:
  // The code entry screen sends only codes of exactly this many UTF-16 units.
  static constexpr std::size_t kInviteCodeLength = 6;

  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint64_t BeInvitedUserId() const { return beInviter; }
  const std::string& GetPlayerInviteCode() const { return playerInvideCode; }
  bool IsGetRwd(std::uint32_t _cfgId) const;
  std::int32_t GetInvitePlayerNumber() const { return static_cast<std::int32_t>(invitePlayerInfoList.size()); }
  std::int32_t GetInvitePlayerLargeLevel(std::uint32_t _level) const;
  std::int32_t GetInvitePlayerLargePayDiamond(std::uint32_t _diamond) const;
  const std::vector<pb::MsgInvitePlayerInfo>& GetInvitePlayerInfoList() const { return invitePlayerInfoList; }

  // The invited players a tier counts, by its type; none for a type without a count.
  std::optional<std::int32_t> GetQualifyingCount(const InviteRewardConfig& _cfg) const;
  // No row is never reached; a type without a count always is.
  bool IsCanGetRwd(const InviteRewardConfig* _cfg) const;
  eInviteTierState GetTierState(const InviteRewardConfig& _cfg) const;
  // The row object's name: its id plus 1000 (reached), 2000 (unfinished) or 3000 (claimed).
  std::string GetTierSortName(const InviteRewardConfig& _cfg) const;
  // The tier table's ids in the panel's order: by sort name read as a number (as text "11000"
  // would come before "2999"), so for ids below 1000 reached tiers come first, then unfinished,
  // then claimed, each by id.
  std::vector<std::uint32_t> GetTierOrder() const;
  // The row's title (none for a type without one) and its "count/needed" progress text.
  std::optional<std::string> GetTierTitle(const InviteRewardConfig& _cfg) const;
  std::optional<std::string> GetTierProgressText(const InviteRewardConfig& _cfg) const;

  // 168001 for a tier reached and not claimed; false (nothing sent) otherwise.
  bool SendGetRwdReq(std::uint32_t _cfgId);
  // The copy text with the own code on the clipboard, then the "copied" box; nothing while no
  // code is known.
  void CopyInviteCode();
  // 168005 with the code as typed.
  void SendBeInvitedReq(const std::string& _inviteCode);

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnGetRewardAction;
  Event<> OnInviterListAction;
  Event<> OnWriteInviterResAction;

 private:
  void onInviteRwdInfoSync(NetMsgData data);
  void onGetRwdRes(NetMsgData data);
  void onInvitePlayerInfoRes(NetMsgData data);
  void onBeInviteRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint64_t beInviter = 0;
  std::string playerInvideCode;
  std::vector<std::uint32_t> getRwdIdList;
  std::vector<pb::MsgInvitePlayerInfo> invitePlayerInfoList;
};
