/*
 * Answers two client requests, the grade a role holds in a PvP mode and the claim of a grade box,
 * and stores paid claims in grade_claims. Both go through RecordOf, so the grade shown and the
 * grade a claim is checked against follow one rule. A claim is bound to role, season and row id,
 * and the season number comes from the league, so rows of another season stop matching without
 * being deleted. RegisterGradeFeature must run once with the league already built, since it wires
 * both requests and the push on entering the world to the one kept object.
 */
#include "tools/localserver/core/pvp/grade/grade_feature.h"

#include "config/framework/reward_item.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pvp/league/league_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

std::int64_t RoleKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

}  // namespace

ServerGrade::ServerGrade(ServerContext& ctx_, ServerLeague& league_, RewardGrants& grants_)
    : ctx(ctx_), league(league_), grants(grants_) {}

// The claims belong to the league's season, the one season the server runs.
std::uint32_t ServerGrade::Season() const { return league.Season().configId; }

std::optional<ServerGrade::Record> ServerGrade::RecordOf(std::uint64_t role, std::uint32_t mode) {
  Record r;
  switch (mode) {
    case kLeague: {
      r.point = league.State(role).point;
      const auto& stars = ctx.tables.Get<uint32_t, PvpLeagueGradeConfig>("pvpleaguegrade");
      // Integer division drops a started star: 59 points are 5 stars and 60 are 6, which is where
      // the test's table turns from grade 1 to grade 2.
      const PvpLeagueGradeConfig* reached =
          PvpLeagueGradeConfigMgr::ReachedByStars(stars, r.point / PvpLeagueGradeConfigMgr::kPointsPerStar);
      r.grade = reached != nullptr ? reached->Grade : 0;
      // The page asked for does not matter: the role's own place is worked out over the whole list
      // and is 0 when it has no row this season.
      r.rankIndex = league.RankPage(role, 1).rankindex();
      return r;
    }
    case kArena:
      // An unset hook gives an empty record, not none: the mode exists, so a claim there is
      // refused for its grade and not for its mode.
      return arenaRecord ? arenaRecord(role) : r;
    case kCross:
      return crossRecord ? crossRecord(role) : r;
    default:
      return std::nullopt;
  }
}

std::vector<std::uint32_t> ServerGrade::Claimed(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT cfg_id FROM grade_claims WHERE role = ? AND season = ? ORDER BY cfg_id");
  s.Bind(1, RoleKey(role)).Bind(2, std::int64_t{Season()});
  std::vector<std::uint32_t> ids;
  while (s.Step()) ids.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return ids;
}

void ServerGrade::PushClaimed(Session& session) {
  pb::MsgGradeRwdBoxIdSync sync;
  for (const std::uint32_t id : Claimed(session.roleDbid)) sync.add_cfgid(id);
  session.Send(MSG_GRADE_RWDBOX_ID_SYNC, sync);
}

std::optional<std::string> ServerGrade::Claim(Session& session, std::uint32_t cfgId) {
  const std::uint64_t role = session.roleDbid;
  const auto* row = ctx.tables.Get<uint32_t, PvpGradeRwdConfig>("GradeRwd").Find(cfgId);
  if (row == nullptr || !*row) return "no reward row " + std::to_string(cfgId);
  const PvpGradeRwdConfig& reward = **row;
  // The table also holds rows of other kinds, such as daily ones, which must not be paid here.
  if (reward.RwdType != eGradeRwdType::eGRT_Box) return "row " + std::to_string(cfgId) + " is not a grade box";
  const auto mode = static_cast<std::uint32_t>(reward.LeagueType);
  const std::optional<Record> record = RecordOf(role, mode);
  if (!record) return "row " + std::to_string(cfgId) + " names no PvP mode";
  if (record->grade < reward.Grade) {
    return "grade " + std::to_string(reward.Grade) + " not reached (the role is at " + std::to_string(record->grade) + ")";
  }
  ServerDb::Transaction tx(ctx.db);
  {
    // The insert comes before the grant, so the primary key stops a second claim before anything
    // is paid.
    Stmt s(ctx.db, "INSERT INTO grade_claims (role, season, cfg_id) VALUES (?, ?, ?)");
    s.Bind(1, RoleKey(role)).Bind(2, std::int64_t{Season()}).Bind(3, std::int64_t{cfgId});
    if (!s.Run()) return "row " + std::to_string(cfgId) + " was claimed this season";
  }
  // Leaving before Commit gives up the claim row too, so a box refused for lack of room can be
  // claimed again later.
  if (auto refusal = grants.GrantRewards(role, reward.rewardConfigMgr.GetRewardItemList(), "grade box", &session)) return refusal;
  tx.Commit();
  // The reply is sent only after the commit, so the client never hears of a box whose claim was
  // not stored.
  pb::MsgGradeGetRwdRes res;
  res.set_cfgid(cfgId);
  session.Send(MSG_GRADE_GETRWD_RES, res);
  PushClaimed(session);
  return std::nullopt;
}

ServerGrade& RegisterGradeFeature(ServerContext& ctx, ServerLeague& league, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, PvpGradeRwdConfig>("GradeRwd");
  ctx.tables.Declare<uint32_t, PvpLeagueGradeConfig>("pvpleaguegrade");
  ctx.db.AddMigration("grade", 1,
                      "CREATE TABLE IF NOT EXISTS grade_claims (role INTEGER NOT NULL, season INTEGER NOT NULL,"
                      " cfg_id INTEGER NOT NULL, PRIMARY KEY (role, season, cfg_id));");
  auto& grade = ctx.Keep<ServerGrade>(ctx, league, grants);
  ctx.onEnterWorld.push_back([&grade](Session& s) { grade.PushClaimed(s); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgGradeInfoReq>(L::Gate, MSG_GRADE_INFO_REQ, Needs::InWorld, [&grade](Session& s, const pb::MsgGradeInfoReq& r) {
    const auto record = grade.RecordOf(s.roleDbid, r.leaguetype());
    pb::MsgGradeInfoRes res;
    res.set_leaguetype(r.leaguetype());
    if (!record) {
      LogRefusal(fmt::format("grade record for mode {}", r.leaguetype()), s.roleDbid, "no such mode");
      // Grade, points and place 0: the mode's panel shows nothing held.
      res.set_grade(0);
      res.set_leaguepoint(0);
      res.set_rankindex(0);
      return s.Send(MSG_GRADE_INFO_RES, res);
    }
    res.set_grade(record->grade);
    res.set_leaguepoint(record->point);
    res.set_rankindex(record->rankIndex);
    s.Send(MSG_GRADE_INFO_RES, res);
  });
  ctx.handlers.Handle<pb::MsgGradeGetRwdReq>(L::Gate, MSG_GRADE_GETRWD_REQ, Needs::InWorld, [&grade](Session& s, const pb::MsgGradeGetRwdReq& r) {
    // Claim sends its own answers on success, so only a refusal is answered here.
    if (const auto refusal = grade.Claim(s, r.cfgid())) {
      LogRefusal(fmt::format("grade box {}", r.cfgid()), s.roleDbid, *refusal);
      // The record has no code: the boxes claimed as they stand, then box 0, which no row has, so
      // the box button lets go and nothing is marked.
      grade.PushClaimed(s);
      pb::MsgGradeGetRwdRes res;
      res.set_cfgid(0);
      s.Send(MSG_GRADE_GETRWD_RES, res);
    }
  });
  return grade;
}
