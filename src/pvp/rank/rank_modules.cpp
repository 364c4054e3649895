/*
 * Sends the list request of each rank module and reads the answer into rankList with the player's
 * own place and value. A GetRankListRes that returns true makes OnRankListSync restart the gate,
 * sort the rows and raise the event; on false nothing may have changed, so the checks come before
 * the first write. The leaderboard and guild modules take the own place from the reply, while the
 * arena and league modules search the rows for the player's id. That search sees the rows in reply
 * order, before the sort.
 */
#include "pvp/rank/rank_modules.h"

#include "net/parse_or_log.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "world/player/player_mgr.h"

void NormalRankModule::GetRankListReqImpl() {
  pb::MsgRankRankListReq req;
  req.set_ranktype(static_cast<std::uint32_t>(rankType));
  NetMgr::Instance().SendMsg(MSG_RANK_RANKLIST_REQ, req);
}

bool NormalRankModule::GetRankListRes(const std::vector<std::uint8_t>& _bytes) {
  auto res = ParseOrLog<pb::MsgRankRankListRes>(_bytes, "ranks", "ranking");
  // Both normal modules get each reply of this type, so the kind decides whose it is. Comparing in
  // 64 bits keeps a difference in sign from making two kinds equal.
  if (!res || static_cast<std::int64_t>(res->ranktype()) != rankType) return false;
  playerRankIndex = res->playerrankindex();
  playerRankValue = res->playerrankvalue();
  // The reply is dropped on return, so its rows are moved instead of copied. They replace the old
  // list whole and are still unsorted here.
  rankList.assign(std::make_move_iterator(res->mutable_rankitemlist()->begin()),
                  std::make_move_iterator(res->mutable_rankitemlist()->end()));
  return true;
}

void ConsortiaRankModule::GetRankListReqImpl() {
  pb::MsgConsortiaRankListReq req;
  req.set_page(1);
  NetMgr::Instance().SendMsg(MSG_CONSORTIA_RANKLIST_REQ, req);
}

bool ConsortiaRankModule::GetRankListRes(const std::vector<std::uint8_t>& _bytes) {
  auto res = ParseOrLog<pb::MsgConsortiaRankListRes>(_bytes, "ranks", "guild ranking");
  if (!res) return false;
  // The place may lie beyond the rows sent, such as 31 beside an empty list; GetPlayerRankInfo
  // then gives null.
  playerRankIndex = res->playerconsortiarankindex();
  playerRankValue = res->playerconsortiarankvalue();
  rankList.assign(std::make_move_iterator(res->mutable_rankitemlist()->begin()),
                  std::make_move_iterator(res->mutable_rankitemlist()->end()));
  return true;
}

namespace {

// The pointers lead into the module's own entry and hold until the next accepted list or Clear.
// Protobuf returns an empty default for an unset part, so the avatar and pet are tested first and
// left null when absent. baseInfo is set for each existing row, so a null there means no row.
ConsortiaRankView ViewOfRankItem(const pb::MsgConsortiaRankItem* _item) {
  if (_item == nullptr) return {};
  return ConsortiaRankView{_item->rankindex(), &_item->baseinfo(), _item->has_avatarinfo() ? &_item->avatarinfo() : nullptr,
                           _item->has_chairmanpetinfo() ? &_item->chairmanpetinfo() : nullptr, _item->roletype()};
}

}  // namespace

ConsortiaRankView ConsortiaRankModule::GetConsortiaRankView(std::int64_t place) const { return ViewOfRankItem(GetRankInfo(place)); }

ConsortiaRankView ConsortiaRankModule::GetPlayerConsortiaRankView() const { return ViewOfRankItem(GetPlayerRankInfo()); }

ArenaPvpRankModule::ArenaPvpRankModule(SelfId _selfId)
    : RankModule(pb::eRT_ArenaPvp, MSG_ARENA_RANK_LIST_RES), selfId(std::move(_selfId)) {
  // The id is asked for with each reply and not fixed here, so the module can be built before a
  // role is known and follows a change of role.
  if (!selfId) selfId = [] { return PlayerMgr::Instance().GetDBID(); };
}

void ArenaPvpRankModule::GetRankListReqImpl() {
  pb::MsgArenaRankListReq req;
  req.set_pageindex(1);
  NetMgr::Instance().SendMsg(MSG_ARENA_RANK_LIST_REQ, req);
}

bool ArenaPvpRankModule::GetRankListRes(const std::vector<std::uint8_t>& _bytes) {
  auto res = ParseOrLog<pb::MsgArenaRankListRes>(_bytes, "ranks", "arena ranking");
  if (!res) return false;
  rankList.assign(std::make_move_iterator(res->mutable_msgranitems()->begin()),
                  std::make_move_iterator(res->mutable_msgranitems()->end()));
  // Cleared first, so a player missing from the new rows ends with 0 and not with the place of an
  // earlier list.
  playerRankIndex = 0;
  playerRankValue = 0;
  const std::uint64_t self = selfId();
  for (const pb::MsgArenaRankItem& item : rankList) {
    if (item.userid() != self) continue;
    playerRankIndex = item.rankindex();
    playerRankValue = item.arenapoint();
    break;
  }
  return true;
}

PvpLeagueRankModule::PvpLeagueRankModule(SelfId _selfId)
    : RankModule(pb::eRT_PvpLeague, MSG_PVPLEAGUE_RANKLIST_RES), selfId(std::move(_selfId)) {
  if (!selfId) selfId = [] { return PlayerMgr::Instance().GetDBID(); };
}

void PvpLeagueRankModule::GetRankListReqImpl() {
  pb::MsgPvpLeagueRankListReq req;
  req.set_pageindex(1);
  NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_RANKLIST_REQ, req);
}

bool PvpLeagueRankModule::GetRankListRes(const std::vector<std::uint8_t>& _bytes) {
  auto res = ParseOrLog<pb::MsgPvpLeagueRankListRes>(_bytes, "ranks", "league ranking");
  if (!res) return false;
  rankList.assign(std::make_move_iterator(res->mutable_msgrankitems()->begin()),
                  std::make_move_iterator(res->mutable_msgrankitems()->end()));
  // The server's place stands unless the loop finds a row of the player: with 9 sent and no such
  // row, the result is place 9 and value 0.
  playerRankIndex = res->rankindex();
  playerRankValue = 0;
  const std::uint64_t self = selfId();
  // Stops at the first match in reply order. With rows at place 3 (30 points) and then place 2 (60
  // points) for the same player, 3 and 30 are kept.
  for (const pb::MsgPvpLeagueRankItem& item : rankList) {
    if (item.userid() != self) continue;
    playerRankIndex = item.rankindex();
    playerRankValue = item.point();
    break;
  }
  return true;
}

CrossServPvpRankModule::CrossServPvpRankModule(SelfId _selfId)
    : RankModule(pb::eRT_CrossServPvp, MSG_CROSSPVPLEAGUE_RANK_RES), selfId(std::move(_selfId)) {
  if (!selfId) selfId = [] { return PlayerMgr::Instance().GetDBID(); };
}

void CrossServPvpRankModule::GetRankListReqImpl() { CrossPvpLeagueMgr::Instance().GetRankInfoReq(kFightType, 0); }

bool CrossServPvpRankModule::GetRankListRes(const std::vector<std::uint8_t>& _bytes) {
  auto res = ParseOrLog<pb::MsgCrossPvpLeagueRankRes>(_bytes, "ranks", "cross-server league ranking");
  // Answers for other fight types or rankings arrive under the same message type. Refusing them
  // here also leaves the request gate alone.
  if (!res || res->crossfighttype() != kFightType || res->type() != 0) return false;
  rankList.assign(std::make_move_iterator(res->mutable_rankplayerinfo()->begin()),
                  std::make_move_iterator(res->mutable_rankplayerinfo()->end()));
  playerRankIndex = 0;
  // Starting value for a player without a row: the points the league manager holds, or 0 when
  // there is no such manager. A row found below overrides it.
  playerRankValue = CrossPvpLeagueMgr::HasInstance() ? CrossPvpLeagueMgr::Instance().GetLeaguePoint(kFightType, 0) : 0;
  const std::uint64_t self = selfId();
  for (const pb::MsgCrossServerRankPlayerInfo& item : rankList) {
    if (item.serverplayerinfo().playerid() != self) continue;
    playerRankIndex = item.rankindex();
    playerRankValue = item.pvppoint();
    break;
  }
  return true;
}
