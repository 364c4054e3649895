/*
 * Catch counts, claims, settled windows and owed rank tiers live in four tables, and nearly every
 * path here reads or writes them through the shared database. A window's start time, stored as
 * since, ties claims, settlements and debts to one run of an event. Requests from the client read
 * the live numbers for lists and claims, while a timer turns a closed window's board into owed
 * rows and PayOwed turns those rows into grants. Recording a debt and paying it are separate
 * transactions, so a role that is offline or refused can still be paid later.
 */
#include "tools/localserver/core/rank/rank_events_feature.h"

#include <algorithm>
#include <tuple>

#include "activity/manager/activity_tool.h"
#include "engine/log/log.h"
#include "proto/activity.pb.h"
#include "proto/arena.pb.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/mainui/common_reward_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr const char* kRankReason = "rank";
constexpr std::uint32_t kNumberTier = 0;
constexpr std::uint32_t kRankTier = 1;
// The common reward record's show type that opens the reward screen.
constexpr std::uint32_t kShownOnScreen = 1;

// Clamps before narrowing, since a bare cast would wrap: -5 gives 0 rather than 4294967291, and
// 4294967296 gives 4294967295 rather than 0.
std::uint32_t RankU32(std::int64_t v) { return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, UINT32_MAX)); }

}  // namespace

// The count has no window in its key, so it is one running total per role that carries on from one
// event to the next.
void ServerRankEvents::CountCatch(Session& session) {
  {
    // The block ends the lock before PushBaseInfo, which takes it again through Caught and
    // Claimed.
    auto lock = ctx.db.Lock();
    // One statement both creates and increments: the first catch inserts 1, the next conflicts on
    // role and makes it 2. No earlier read is needed, so a role needs no row prepared for it.
    ServerDb::Stmt s(ctx.db,
                     "INSERT INTO rank_catches (role, caught) VALUES (?, 1)"
                     " ON CONFLICT (role) DO UPDATE SET caught = caught + 1");
    s.Bind(1, static_cast<std::int64_t>(session.roleDbid));
    s.Run();
  }
  PushBaseInfo(session);
}

std::uint32_t ServerRankEvents::Caught(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  ServerDb::Stmt s(ctx.db, "SELECT caught FROM rank_catches WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  // A role that has caught nothing has no row and counts as 0.
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// Matches only rows stored with the open window's start, so a tier claimed in an earlier window is
// claimable again in a new one and old rows can stay in the table. With no window open the list is
// empty, whatever was claimed before.
std::vector<std::uint32_t> ServerRankEvents::Claimed(std::uint64_t role, std::uint32_t type) {
  std::vector<std::uint32_t> ids;
  const auto window = activities.OpenWindow(type);
  if (!window) return ids;
  const std::int64_t since = window->first;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT id FROM rank_claims WHERE role = ? AND type = ? AND since = ? ORDER BY time, id");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, since);
  while (s.Step()) ids.push_back(RankU32(s.Int(0)));
  return ids;
}

// Sends the full standing each time, not a difference, so it can be repeated after any change or
// refusal. While an event is closed its claim list goes out empty, but the numbers are still sent.
void ServerRankEvents::PushBaseInfo(Session& session) {
  pb::MsgRankBaseInfoSync sync;
  sync.set_catchnumber(Caught(session.roleDbid));
  sync.set_maxarenapoint(arenaPoints ? arenaPoints(session.roleDbid) : 0u);
  for (const std::uint32_t id : Claimed(session.roleDbid, kCatchPetType)) sync.add_catchpetrwdidlist(id);
  for (const std::uint32_t id : Claimed(session.roleDbid, kArenaType)) sync.add_arenarwdidlist(id);
  session.Send(MSG_RANK_BASEINFO_SYNC, sync);
}

// Values are read fresh for each call, one lookup per named role, so the cost grows with the
// number of roles and not with the length of the list sent. Any type other than kCatchPetType is
// ranked by arena points.
std::vector<ServerRankEvents::Standing> ServerRankEvents::Board(std::uint32_t type) {
  std::vector<Standing> all;
  {
    auto lock = ctx.db.Lock();
    Stmt roles(ctx.db, "SELECT dbid, name, level, head_image FROM roles WHERE name != ''");
    while (roles.Step()) {
      // Standing holds head before lv while the query returns level before head_image, hence
      // column 3 ahead of column 2. The value stays 0 until the loop below, which runs after the
      // lock's block has ended.
      all.push_back({static_cast<std::uint64_t>(roles.Int(0)), roles.Text(1), RankU32(roles.Int(3)), RankU32(roles.Int(2)), 0});
    }
  }
  for (Standing& s : all) s.value = type == kCatchPetType ? Caught(s.role) : (arenaPoints ? arenaPoints(s.role) : 0u);
  std::erase_if(all, [](const Standing& s) { return s.value == 0; });
  // The swapped operands sort value downwards and role upwards in one comparison. Roles 7 and 3
  // with 30 each and role 9 with 50 come out as 9, 3, 7. Role ids break ties, so equal values keep
  // the same places from call to call, which settling relies on too.
  std::sort(all.begin(), all.end(), [](const Standing& a, const Standing& b) { return std::tie(b.value, a.role) < std::tie(a.value, b.role); });
  return all;
}

// The whole board is sent without a cap. The asking role's place is filled in while looping and
// stays 0 if its value is 0, because Board drops such roles.
void ServerRankEvents::SendCatchList(Session& session) {
  pb::MsgRankCatchPetInfoRes res;
  res.set_currankindex(0);
  const std::vector<Standing> board = Board(kCatchPetType);
  for (std::size_t i = 0; i < board.size(); ++i) {
    const Standing& s = board[i];
    const auto place = static_cast<std::uint32_t>(i + 1);
    if (s.role == session.roleDbid) res.set_currankindex(place);
    pb::MsgRankItem* item = res.add_rankitemlist();
    item->set_rankindex(place);
    item->set_playerid(s.role);
    item->set_playername(s.name);
    item->set_valuenumber(s.value);
    item->set_playerhead(s.head);
    item->set_playerlv(s.lv);
  }
  session.Send(MSG_RANK_CATCHPET_INFO_RES, res);
}

void ServerRankEvents::SendArenaList(Session& session) {
  pb::MsgRankArenaInfoRes res;
  res.set_currankindex(0);
  const std::vector<Standing> board = Board(kArenaType);
  // The asking role is looked for only within the cap: at index 99 it gets place 100, at index 100
  // the loop has ended and its place stays 0.
  for (std::size_t i = 0; i < board.size() && i < kArenaListSize; ++i) {
    const Standing& s = board[i];
    const auto place = static_cast<std::uint32_t>(i + 1);
    if (s.role == session.roleDbid) res.set_currankindex(place);
    pb::MsgArenaRankItem* item = res.add_msgranitems();
    item->set_userid(s.role);
    item->set_name(s.name);
    item->set_lv(s.lv);
    item->set_arenapoint(s.value);
    item->set_rankindex(place);
    item->set_headimage(s.head);
  }
  session.Send(MSG_RANK_ARENA_INFO_RES, res);
}

// Checks run from the event to the tier, the number and earlier claims, and each refusal returns
// before anything is written or sent. On success this method sends the reply itself, so the caller
// answers only refusals.
std::optional<std::string> ServerRankEvents::Claim(Session& session, std::uint32_t type, std::uint32_t rwdId) {
  const std::uint64_t role = session.roleDbid;
  const auto window = activities.OpenWindow(type);
  if (!window) return "the event is closed";
  const std::int64_t since = window->first;
  // Rank tiers are paid from the final board when the window closes, never claimed.
  const pb::MsgActivityRewardItem* entry = activities.RewardEntry(type, kNumberTier, rwdId);
  if (entry == nullptr) return "tier " + std::to_string(rwdId) + " is no number tier of the open event";
  const std::uint32_t number = type == kCatchPetType ? Caught(role) : (arenaPoints ? arenaPoints(role) : 0u);
  // The client's own test: the tier's float against the number as a float.
  if (entry->condition1() > static_cast<float>(number)) {
    return "tier " + std::to_string(rwdId) + " needs " + std::to_string(entry->condition1()) + ", the number is " + std::to_string(number);
  }
  const std::vector<std::uint32_t> claimed = Claimed(role, type);
  if (std::find(claimed.begin(), claimed.end(), rwdId) != claimed.end()) return "tier " + std::to_string(rwdId) + " is claimed";
  {
    // A refused grant returns before the insert and Commit, so no claim row is left and the tier
    // can be tried again. The table's key of role, type, since and id also bars a second row for
    // the same tier in one window.
    ServerDb::Transaction tx(ctx.db);
    if (auto why = grants.GrantRewards(role, ActivityTool::GetAtyRwdThingList(entry), kRankReason, &session)) return why;
    Stmt s(ctx.db, "INSERT INTO rank_claims (role, type, since, id, time) VALUES (?, ?, ?, ?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, since);
    s.Bind(4, static_cast<std::int64_t>(rwdId)).Bind(5, static_cast<std::int64_t>(ctx.clock.Now()));
    s.Run();
    tx.Commit();
  }
  // Replies wait until the transaction is committed, so the client is told only of a claim that is
  // stored. The standing follows, now listing the new tier.
  if (type == kCatchPetType) {
    pb::MsgRankCatchPetGetRewardRes res;
    res.set_rwdid(rwdId);
    session.Send(MSG_RANK_CATCHPET_GETREWARD_RES, res);
  } else {
    pb::MsgRankArenaGetRewardRes res;
    res.set_rwdid(rwdId);
    session.Send(MSG_RANK_ARENA_GETREWARD_RES, res);
  }
  PushBaseInfo(session);
  return std::nullopt;
}

std::vector<std::uint64_t> ServerRankEvents::Settle(std::uint32_t type, std::int64_t since) {
  std::vector<std::uint64_t> owed;
  // Looked up before the mark is written: a type missing from the schedule is not recorded as
  // settled, so a later call can still settle it.
  const ScheduledActivity* scheduled = activities.Schedule().Find(type);
  if (scheduled == nullptr) return owed;
  ServerDb::Transaction tx(ctx.db);
  {
    // The mark decides who settles. A first insert changes one row and goes on; a repeat is
    // ignored, changes() gives 0 and the method returns with nothing owed. changes() reports the
    // latest write on the connection, so no other write may come between the two. Mark and owed
    // rows share the transaction, so a failure before Commit leaves neither and a later pass
    // starts over.
    Stmt mark(ctx.db, "INSERT OR IGNORE INTO rank_settled (type, since, time) VALUES (?, ?, ?)");
    mark.Bind(1, static_cast<std::int64_t>(type)).Bind(2, since).Bind(3, static_cast<std::int64_t>(ctx.clock.Now()));
    mark.Run();
    Stmt changed(ctx.db, "SELECT changes()");
    if (!changed.Step() || changed.Int(0) == 0) return owed;
  }
  const std::vector<Standing> board = Board(type);
  for (std::size_t i = 0; i < board.size(); ++i) {
    if (type == kArenaType && i >= kArenaListSize) break;
    const auto place = static_cast<float>(i + 1);
    for (const pb::MsgActivityRewardItem& tier : scheduled->info.msgatyrwditem()) {
      // Both ends of the range count. With tiers 1 to 1 and 2 to 3, place 2 is past the first and
      // takes the second. Tiers are tried in schedule order, so where ranges overlap the earlier
      // one wins.
      if (tier.atyrwdtype() != kRankTier || place < tier.condition1() || place > tier.condition2()) continue;
      Stmt s(ctx.db, "INSERT INTO rank_owed (role, type, since, id, place, paid) VALUES (?, ?, ?, ?, ?, 0)");
      s.Bind(1, static_cast<std::int64_t>(board[i].role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, since);
      s.Bind(4, static_cast<std::int64_t>(tier.atyrwdid())).Bind(5, static_cast<std::int64_t>(i + 1));
      s.Run();
      owed.push_back(board[i].role);
      // Stops at one tier per role, as the key of rank_owed (role, type, since) has room for a
      // single row. A place that no tier covers is owed nothing.
      break;
    }
  }
  tx.Commit();
  ELOG_INFO("localserver: rank event {} of {} settled: {} roles owed a rank tier", type, since, owed.size());
  return owed;
}

void ServerRankEvents::SettleClosed() {
  const std::int64_t minute = ctx.clock.Now() / 60;
  // The timer calls this each second, but only a change of minute gets through: times 60 to 119
  // give minute 1, and 120 gives 2. lastMinute starts at -1, so the first call after a start does
  // the work at once.
  if (minute == lastMinute) return;
  lastMinute = minute;
  for (const std::uint32_t type : {kCatchPetType, kArenaType}) {
    const auto window = activities.ClosedWindow(type);
    if (!window) continue;
    // The same closed window may turn up minute after minute; after the first time Settle returns
    // an empty list and nobody is paid here. Roles not in the world keep their unpaid row until
    // they enter.
    for (const std::uint64_t role : Settle(type, window->first)) {
      Session* session = ctx.sessions.FindByRole(role);
      if (session != nullptr && session->state == Session::State::InWorld) PayOwed(*session);
    }
  }
}

void ServerRankEvents::PayOwed(Session& session) {
  const std::uint64_t role = session.roleDbid;
  struct Owed {
    std::uint32_t type = 0;
    std::int64_t since = 0;
    std::uint32_t id = 0;
  };
  // Rows are collected first and the lock's block closed, so each debt can then be granted and
  // updated in its own transaction.
  std::vector<Owed> owed;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT type, since, id FROM rank_owed WHERE role = ? AND paid = 0 ORDER BY since, type");
    s.Bind(1, static_cast<std::int64_t>(role));
    while (s.Step()) owed.push_back({RankU32(s.Int(0)), s.Int(1), RankU32(s.Int(2))});
  }
  for (const Owed& o : owed) {
    const ScheduledActivity* scheduled = activities.Schedule().Find(o.type);
    const pb::MsgActivityRewardItem* tier = nullptr;
    if (scheduled != nullptr) {
      for (const pb::MsgActivityRewardItem& t : scheduled->info.msgatyrwditem()) {
        if (t.atyrwdtype() == kRankTier && t.atyrwdid() == o.id) tier = &t;
      }
    }
    const std::vector<RewardItem> things = tier != nullptr ? ActivityTool::GetAtyRwdThingList(tier) : std::vector<RewardItem>{};
    ServerDb::Transaction tx(ctx.db);
    // When the schedule no longer holds the tier, nothing is granted, yet the row is still marked
    // paid below and will not come up again. The reward screen is skipped, as things is empty.
    if (tier != nullptr) {
      if (auto why = grants.GrantRewards(role, things, kRankReason, &session)) {
        ELOG_WARN("localserver: rank tier {} of event {} owed to role {} stays owed: {}", o.id, o.type, role, *why);
        // Leaves this debt's transaction without Commit, so paid stays 0, and goes on to the next
        // debt: one refusal does not hold up the others.
        continue;
      }
    }
    // The tier id is not needed to find the row, since a role has at most one owed row per type
    // and window.
    Stmt s(ctx.db, "UPDATE rank_owed SET paid = 1 WHERE role = ? AND type = ? AND since = ? AND paid = 0");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(o.type)).Bind(3, o.since);
    s.Run();
    tx.Commit();
    ELOG_INFO("localserver: role {} paid rank tier {} of event {}", role, o.id, o.type);
    if (!things.empty()) SendCommonReward(ctx, session, kShownOnScreen, things);
  }
}

// The callbacks below hold a reference to the feature object, so it must live as long as they can
// be called; it is handed to the context by Keep for that.
ServerRankEvents& RegisterRankEventsFeature(ServerContext& ctx, ServerActivities& activities, RewardGrants& grants) {
  ctx.db.AddMigration("rankevents", 1,
                      "CREATE TABLE IF NOT EXISTS rank_catches (role INTEGER PRIMARY KEY, caught INTEGER NOT NULL);");
  ctx.db.AddMigration("rankevents", 2,
                      "CREATE TABLE IF NOT EXISTS rank_claims (role INTEGER NOT NULL, type INTEGER NOT NULL, since INTEGER NOT NULL,"
                      " id INTEGER NOT NULL, time INTEGER NOT NULL, PRIMARY KEY (role, type, since, id));");
  ctx.db.AddMigration("rankevents", 3,
                      "CREATE TABLE IF NOT EXISTS rank_settled (type INTEGER NOT NULL, since INTEGER NOT NULL, time INTEGER NOT NULL,"
                      " PRIMARY KEY (type, since));"
                      "CREATE TABLE IF NOT EXISTS rank_owed (role INTEGER NOT NULL, type INTEGER NOT NULL, since INTEGER NOT NULL,"
                      " id INTEGER NOT NULL, place INTEGER NOT NULL, paid INTEGER NOT NULL, PRIMARY KEY (role, type, since));");
  auto& events = ctx.Keep<ServerRankEvents>(ctx, activities, grants);
  ctx.onEnterWorld.push_back([&events](Session& s) {
    events.PushBaseInfo(s);
    events.PayOwed(s);
  });
  ctx.onSecond.push_back([&events] { events.SettleClosed(); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgRankCatchPetInfoReq>(L::Gate, MSG_RANK_CATCHPET_INFO_REQ, Needs::InWorld,
                                                  [&events](Session& s, const pb::MsgRankCatchPetInfoReq&) { events.SendCatchList(s); });
  ctx.handlers.Handle<pb::MsgRankArenaInfoReq>(L::Gate, MSG_RANK_ARENA_INFO_REQ, Needs::InWorld,
                                               [&events](Session& s, const pb::MsgRankArenaInfoReq&) { events.SendArenaList(s); });
  // A refused claim: the standing as it is, then the reply naming tier 0, which no event has, so
  // nothing flies in and the button lets go.
  const auto claim = [&events]<class Reply>(std::uint32_t type, const char* what, MsgTypes reply) {
    return [&events, type, what, reply](Session& s, std::uint32_t id) {
      if (auto why = events.Claim(s, type, id)) {
        LogRefusal(fmt::format("{} tier", what), s.roleDbid, *why);
        events.PushBaseInfo(s);
        Reply res;
        res.set_rwdid(0);
        s.Send(reply, res);
      }
    };
  };
  ctx.handlers.Handle<pb::MsgRankCatchPetGetRewardReq>(
      L::Gate, MSG_RANK_CATCHPET_GETREWARD_REQ, Needs::InWorld,
      [c = claim.operator()<pb::MsgRankCatchPetGetRewardRes>(ServerRankEvents::kCatchPetType, "catch-pet rank", MSG_RANK_CATCHPET_GETREWARD_RES)](
          Session& s, const pb::MsgRankCatchPetGetRewardReq& r) { c(s, r.rwdid()); });
  ctx.handlers.Handle<pb::MsgRankArenaGetRewardReq>(
      L::Gate, MSG_RANK_ARENA_GETREWARD_REQ, Needs::InWorld,
      [c = claim.operator()<pb::MsgRankArenaGetRewardRes>(ServerRankEvents::kArenaType, "arena rank", MSG_RANK_ARENA_GETREWARD_RES)](
          Session& s, const pb::MsgRankArenaGetRewardReq& r) { c(s, r.rwdid()); });
  // Returned so the caller can set arenaPoints, which is left unset here; until then arena values
  // read 0 and the arena board is empty.
  return events;
}
