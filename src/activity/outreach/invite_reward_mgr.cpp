/*
 * Holds the invitation state received from the server and answers questions about it for the panel
 * and other listeners. Message handlers replace the stored state first and raise events
 * afterwards, so a listener that reads the getters sees the new values. Tier state is not stored:
 * it is worked out on each call from the claimed ids, the invited players and the config row, and
 * the sort names and order follow from it. Init and Release have to be paired, because they
 * register and remove the same handlers.
 */
#include "activity/outreach/invite_reward_mgr.h"

#include <algorithm>
#include <utility>

#include "activity/manager/activity_neighbours.h"
#include "config/tables/activity_reward_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/clipboard.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "ui/dialog/message_box_ui.h"

void InviteRewardMgr::Init() {
  HOTFIX_VOID(InviteRewardMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_INVITE_REWARD_INFO_SYNC, this, &InviteRewardMgr::onInviteRwdInfoSync);
  net.RegMsgAction(MSG_INVITE_REWARD_GET_REWARD_RES, this, &InviteRewardMgr::onGetRwdRes);
  net.RegMsgAction(MSG_INVITE_REWARD_PLAYER_INFO_RES, this, &InviteRewardMgr::onInvitePlayerInfoRes);
  net.RegMsgAction(MSG_INVITE_REWARD_BEINVITED_RES, this, &InviteRewardMgr::onBeInviteRes);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &InviteRewardMgr::OnDisConnecAction);
}

void InviteRewardMgr::Release() {
  HOTFIX_VOID(InviteRewardMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_INVITE_REWARD_INFO_SYNC, this, &InviteRewardMgr::onInviteRwdInfoSync);
  net.UnRegMsgAction(MSG_INVITE_REWARD_GET_REWARD_RES, this, &InviteRewardMgr::onGetRwdRes);
  net.UnRegMsgAction(MSG_INVITE_REWARD_PLAYER_INFO_RES, this, &InviteRewardMgr::onInvitePlayerInfoRes);
  net.UnRegMsgAction(MSG_INVITE_REWARD_BEINVITED_RES, this, &InviteRewardMgr::onBeInviteRes);
  // The login manager may already have been destroyed at shutdown, in which case there is no event
  // left to leave.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &InviteRewardMgr::OnDisConnecAction);
}

bool InviteRewardMgr::IsGetRwd(std::uint32_t _cfgId) const {
  return std::find(getRwdIdList.begin(), getRwdIdList.end(), _cfgId) != getRwdIdList.end();
}

// The limit itself counts: with invited players at levels 10, 30 and 45, asking for 30 gives 2 and
// asking for 31 gives 1.
std::int32_t InviteRewardMgr::GetInvitePlayerLargeLevel(std::uint32_t _level) const {
  return static_cast<std::int32_t>(std::count_if(invitePlayerInfoList.begin(), invitePlayerInfoList.end(),
                                                 [_level](const pb::MsgInvitePlayerInfo& p) { return p.level() >= _level; }));
}

std::int32_t InviteRewardMgr::GetInvitePlayerLargePayDiamond(std::uint32_t _diamond) const {
  return static_cast<std::int32_t>(std::count_if(invitePlayerInfoList.begin(), invitePlayerInfoList.end(),
                                                 [_diamond](const pb::MsgInvitePlayerInfo& p) { return p.paydiamond() >= _diamond; }));
}

// Param is the limit for levels and diamonds and is not read for plain numbers. The switch has no
// default, so a type value from the table that matches no enumerator falls through to nullopt.
std::optional<std::int32_t> InviteRewardMgr::GetQualifyingCount(const InviteRewardConfig& _cfg) const {
  switch (_cfg.Type) {
    case eInviteRewardType::eIRT_PayDiamond: return GetInvitePlayerLargePayDiamond(_cfg.Param);
    case eInviteRewardType::eIRT_Level: return GetInvitePlayerLargeLevel(_cfg.Param);
    case eInviteRewardType::eIRT_Number: return GetInvitePlayerNumber();
  }
  return std::nullopt;
}

bool InviteRewardMgr::IsCanGetRwd(const InviteRewardConfig* _cfg) const {
  HOTFIX_RET(InviteRewardMgr, IsCanGetRwd, _cfg);
  if (_cfg == nullptr) return false;
  const std::optional<std::int32_t> count = GetQualifyingCount(*_cfg);
  if (!count) return true;
  // The sign is checked before the cast because a negative count would become a huge unsigned
  // number and pass. A tier that needs 0 players is reached with nobody invited.
  return *count >= 0 && static_cast<std::uint32_t>(*count) >= _cfg->PlayerNumber;
}

eInviteTierState InviteRewardMgr::GetTierState(const InviteRewardConfig& _cfg) const {
  // Claimed is tested first, so a claimed tier stays claimed whatever the current player count
  // says.
  if (IsGetRwd(_cfg.ID)) return eInviteTierState::Claimed;
  return IsCanGetRwd(&_cfg) ? eInviteTierState::Reached : eInviteTierState::Unfinished;
}

namespace {
// The group offset is added in 64 bits: claimed tier 7 gives 3007, and an id near the 32-bit limit
// does not wrap round to a small key.
std::uint64_t InviteTierSortKey(eInviteTierState state, std::uint32_t id) {
  const std::uint64_t offset = state == eInviteTierState::Claimed ? 3000u : state == eInviteTierState::Reached ? 1000u : 2000u;
  return static_cast<std::uint64_t>(id) + offset;
}
}  // namespace

std::string InviteRewardMgr::GetTierSortName(const InviteRewardConfig& _cfg) const {
  return std::to_string(InviteTierSortKey(GetTierState(_cfg), _cfg.ID));
}

std::vector<std::uint32_t> InviteRewardMgr::GetTierOrder() const {
  HOTFIX_RET(InviteRewardMgr, GetTierOrder);
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
  for (const auto& [id, row] : InviteRewardConfigMgr::Instance().config) {
    if (row) keyed.emplace_back(InviteTierSortKey(GetTierState(*row), row->ID), row->ID);
  }
  // Pairs compare by key and then by id. Equal keys can occur once ids reach 1000: reached 1002
  // and unfinished 2 both give 2002, and the 2 comes first.
  std::stable_sort(keyed.begin(), keyed.end());
  std::vector<std::uint32_t> ids;
  ids.reserve(keyed.size());
  for (const auto& entry : keyed) ids.push_back(entry.second);
  return ids;
}

// The message key ends in the numeric type, and the arguments are positional: players needed is
// {0}, the limit is {1}. Reordering them would swap the numbers in the texts.
std::optional<std::string> InviteRewardMgr::GetTierTitle(const InviteRewardConfig& _cfg) const {
  const std::string key = "ActivityUI_InviteFriend_Title" + std::to_string(static_cast<std::int32_t>(_cfg.Type));
  switch (_cfg.Type) {
    case eInviteRewardType::eIRT_Number: return MsgCfgTool::GetMsgCfgFormat(key, _cfg.PlayerNumber);
    case eInviteRewardType::eIRT_Level:
    case eInviteRewardType::eIRT_PayDiamond: return MsgCfgTool::GetMsgCfgFormat(key, _cfg.PlayerNumber, _cfg.Param);
  }
  return std::nullopt;
}

std::optional<std::string> InviteRewardMgr::GetTierProgressText(const InviteRewardConfig& _cfg) const {
  const std::optional<std::int32_t> count = GetQualifyingCount(_cfg);
  if (!count) return std::nullopt;
  // The count is not capped at the need, so three invited players on a one-player tier read "3/1".
  return std::to_string(*count) + "/" + std::to_string(_cfg.PlayerNumber);
}

bool InviteRewardMgr::SendGetRwdReq(std::uint32_t _cfgId) {
  HOTFIX_RET(InviteRewardMgr, SendGetRwdReq, _cfgId);
  const InviteRewardConfig* cfg = InviteRewardConfigMgr::Instance().GetConfig(_cfgId);
  // Checked again at send time, since the state may have changed after the button was drawn. The
  // false return tells the caller that no reply will follow.
  if (cfg == nullptr || IsGetRwd(_cfgId) || !IsCanGetRwd(cfg)) return false;
  pb::MsgInviteRewardGetRewardReq req;
  req.set_cfgid(_cfgId);
  NetMgr::Instance().SendMsg(MSG_INVITE_REWARD_GET_REWARD_REQ, req);
  return true;
}

void InviteRewardMgr::CopyInviteCode() {
  HOTFIX_VOID(InviteRewardMgr, CopyInviteCode);
  // No code known yet (before the first push, after a disconnect): an invitation without one is no use.
  if (playerInvideCode.empty()) return;
  engine::Clipboard::SetText(MsgCfgTool::GetMsgCfgFormat("InviteFriendUI_CopyContent", playerInvideCode));
  if (MessageBoxUI* box = MessageBoxUI::Instance()) {
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage("InviteFriendUI_CopySuccess"), nullptr, nullptr, true);
  }
}

// Sends the code unchanged and leaves beInviter alone; the inviter's id is taken from a state
// push.
void InviteRewardMgr::SendBeInvitedReq(const std::string& _inviteCode) {
  HOTFIX_VOID(InviteRewardMgr, SendBeInvitedReq, _inviteCode);
  pb::MsgInviteRewardBeInvitedReq req;
  req.set_invitecode(_inviteCode);
  NetMgr::Instance().SendMsg(MSG_INVITE_REWARD_BEINVITED_REQ, req);
}

void InviteRewardMgr::onInviteRwdInfoSync(NetMsgData data) {
  const auto sync = ParseOrLog<pb::MsgInviteRewardInfoSync>(data, "invitations", "state push");
  // A message that does not parse leaves the earlier state untouched and raises no event.
  if (!sync) return;
  beInviter = sync->beinviter();
  playerInvideCode = sync->playerinvitecode();
  // The list is replaced, not merged: after a push with 2 and 5, a push with only 1 makes 5
  // unclaimed again.
  getRwdIdList.assign(sync->getrwdid().begin(), sync->getrwdid().end());
  OnInfoUpdateAction.Invoke();
  // The second event reaches listeners outside this manager. It is raised only if its holder
  // exists, and after the manager's own listeners have run.
  if (InviteRewardEvents::HasInstance()) InviteRewardEvents::Instance().OnInfoUpdateAction.Invoke();
}

void InviteRewardMgr::onGetRwdRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgInviteRewardGetRewardRes>(data, "invitations", "claim answer");
  if (!res) return;
  // The claimed list changes with the next state push only.
  OnGetRewardAction.Invoke(res->cfgid());
  if (InviteRewardEvents::HasInstance()) InviteRewardEvents::Instance().OnGetRewardAction.Invoke(res->cfgid());
}

void InviteRewardMgr::onInvitePlayerInfoRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgInviteRewardPlayerInfoRes>(data, "invitations", "invited-player list");
  if (!res) return;
  invitePlayerInfoList.assign(res->playerinfos().begin(), res->playerinfos().end());
  OnInviterListAction.Invoke();
}

void InviteRewardMgr::onBeInviteRes(NetMsgData data) {
  // Only whether the reply parses matters here; none of its fields are read, and listeners are
  // told just that an answer came.
  if (!ParseOrLog<pb::MsgInviteRewardBeInvitedRes>(data, "invitations", "code-entry answer")) return;
  OnWriteInviterResAction.Invoke();
}

// Returns to the values held before the first push, so tiers that count players and need at least
// one read as unfinished until new lists arrive.
void InviteRewardMgr::OnDisConnecAction() {
  beInviter = 0;
  playerInvideCode.clear();
  getRwdIdList.clear();
  invitePlayerInfoList.clear();
}
