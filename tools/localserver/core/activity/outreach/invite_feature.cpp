/*
 * Gives a role an invite code, links an invited role to its one inviter, and pays rewards for
 * entering a code and for reaching invitation tiers. Codes, links, taken tiers and paid diamonds
 * are stored in SQLite, and a tier's count is worked out from them when it is claimed. Entering a
 * code and claiming a tier each check, grant and record in one transaction, and the client is told
 * after the commit. An invitee's level change or credited charge sends the inviter's state again
 * if the inviter has a session. Refusals are returned as text for the handlers to log and answer.
 */
#include "tools/localserver/core/activity/outreach/invite_feature.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "config/framework/reward_item.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"

namespace {

using InviteStmt = ServerDb::Stmt;
constexpr const char* kEnterInviteReason = "invite code";
constexpr const char* kInviteTierReason = "invite tier";
// Enough for every code in use: each draw clashes with a chance of roles / 32^6.
constexpr int kInviteCodeDraws = 64;
// Keys of the role's fixed values kept for the invite code.
constexpr std::uint64_t kInviteCodeKey = std::uint64_t{168000} << 32;

// SQLite integers are signed 64-bit. The cast is undone wherever an id is read back, so a role id
// keeps its value even with the top bit set.
std::int64_t InviteKey(std::uint64_t role) { return static_cast<std::int64_t>(role); }

// The id comes from the client, so the caller must expect null for a tier that is not in the
// table.
const InviteRewardConfig* InviteTierRow(ServerContext& ctx, std::uint32_t id) {
  return ctx.tables.Find<uint32_t, InviteRewardConfig>("reward/invitereward", id, "invitations");
}

// The reward for entering a code is always row 1. Without that row the link is still made, just
// with no reward.
const EnterInviteRewardConfig* EnterInviteRow(ServerContext& ctx) {
  return ctx.tables.Find<uint32_t, EnterInviteRewardConfig>("reward/enterinviterreward", 1u, "invitations");
}

}  // namespace

// Returns the stored code, or draws and stores one on the first call, so a role keeps its code
// from then on. The lock is held from the lookup to the insert, so two callers cannot both find
// the code missing and store one each.
std::string ServerInvites::CodeOf(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  {
    InviteStmt s(ctx.db, "SELECT code FROM invite_codes WHERE role = ?");
    s.Bind(1, InviteKey(role));
    if (s.Step()) return s.Text(0);
  }
  const std::size_t letters = std::strlen(kCodeAlphabet);
  ServerDb::Transaction tx(ctx.db);
  for (int attempt = 0; attempt < kInviteCodeDraws; ++attempt) {
    std::string code;
    // Fixed by the role's seed: making the code draws nothing from the sequence battles use.
    for (std::size_t i = 0; i < kCodeLength; ++i) {
      // Each letter of each attempt gets a key of its own: with six letters, attempt 0 uses 0 to 5
      // and attempt 1 uses 6 to 11. The highest, 63 * 6 + 5 = 383, stays far below the 32 bits
      // left free under kInviteCodeKey.
      const std::uint64_t key = static_cast<std::uint64_t>(attempt) * kCodeLength + i;
      code += kCodeAlphabet[ctx.random.BelowAt(role, kInviteCodeKey + key, letters)];
    }
    InviteStmt clash(ctx.db, "SELECT 1 FROM invite_codes WHERE code = ?");
    clash.Bind(1, code);
    // The letters depend only on the role and the key, so drawing again needs the next attempt's
    // keys; the same keys would give the same taken code.
    if (clash.Step()) continue;
    InviteStmt s(ctx.db, "INSERT INTO invite_codes (role, code) VALUES (?, ?)");
    s.Bind(1, InviteKey(role)).Bind(2, code);
    s.Run();
    tx.Commit();
    return code;
  }
  throw std::runtime_error("no free invite code for role " + std::to_string(role));
}

std::uint64_t ServerInvites::InviterOf(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  InviteStmt s(ctx.db, "SELECT inviter FROM invite_links WHERE invitee = ?");
  s.Bind(1, InviteKey(role));
  // 0 stands for no inviter. The invitee column is unique, so there is at most one row to read.
  return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u;
}

std::vector<std::uint64_t> ServerInvites::InviteesOf(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  std::vector<std::uint64_t> ids;
  // The sequence number grows with each link, so the invitees come in the order in which they
  // entered the code.
  InviteStmt s(ctx.db, "SELECT invitee FROM invite_links WHERE inviter = ? ORDER BY seq");
  s.Bind(1, InviteKey(role));
  while (s.Step()) ids.push_back(static_cast<std::uint64_t>(s.Int(0)));
  return ids;
}

std::vector<std::uint32_t> ServerInvites::Taken(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  std::vector<std::uint32_t> ids;
  InviteStmt s(ctx.db, "SELECT tier FROM invite_tiers WHERE role = ? ORDER BY tier");
  s.Bind(1, InviteKey(role));
  while (s.Step()) ids.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return ids;
}

pb::MsgInviteRewardPlayerInfoRes ServerInvites::Invitees(std::uint64_t role) {
  pb::MsgInviteRewardPlayerInfoRes res;
  // InviteesOf takes the lock again while it is held here, so it has to be a lock that one thread
  // may take more than once.
  auto lock = ctx.db.Lock();
  for (const std::uint64_t invitee : InviteesOf(role)) {
    auto* info = res.add_playerinfos();
    info->set_userid(invitee);
    const auto level = ctx.roles.Level(invitee);
    // An invitee without a known level is listed with level 0, and one who has never paid with 0
    // diamonds, instead of being left out. Both still count for tiers that ask only for a number
    // of invitees.
    info->set_level(level ? level->first : 0u);
    InviteStmt s(ctx.db, "SELECT diamonds FROM invite_paid WHERE role = ?");
    s.Bind(1, InviteKey(invitee));
    info->set_paydiamond(s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u);
  }
  return res;
}

void ServerInvites::Push(Session& session) {
  pb::MsgInviteRewardInfoSync sync;
  for (const std::uint32_t id : Taken(session.roleDbid)) sync.add_getrwdid(id);
  sync.set_beinviter(InviterOf(session.roleDbid));
  // This can write to the database: the first push for a role is what creates its code.
  sync.set_playerinvitecode(CodeOf(session.roleDbid));
  session.Send(MSG_INVITE_REWARD_INFO_SYNC, sync);
  session.Send(MSG_INVITE_REWARD_PLAYER_INFO_RES, Invitees(session.roleDbid));
}

void ServerInvites::OnEnterWorld(Session& session) { Push(session); }

// Does nothing for a role without an inviter or when the inviter has no session. Nothing is lost
// then, because entering the world pushes the whole state anew.
void ServerInvites::TellInviter(std::uint64_t invitee) {
  const std::uint64_t inviter = InviterOf(invitee);
  if (inviter == 0) return;
  if (Session* session = ctx.sessions.FindByRole(inviter)) Push(*session);
}

std::optional<std::string> ServerInvites::BeInvited(Session& session, const pb::MsgInviteRewardBeInvitedReq& req) {
  const std::uint64_t role = session.roleDbid;
  // Opened before the checks, so that the checks and the insert belong to one transaction. The
  // returns below leave without a commit.
  ServerDb::Transaction tx(ctx.db);
  std::uint64_t inviter = 0;
  {
    InviteStmt s(ctx.db, "SELECT role FROM invite_codes WHERE code = ?");
    s.Bind(1, req.invitecode());
    if (!s.Step()) return "no role has the code";
    inviter = static_cast<std::uint64_t>(s.Int(0));
  }
  if (inviter == role) return "the code is the role's own";
  // An inviter is never replaced. The unique invitee column would reject a second link as well,
  // but as a database error instead of a refusal that can be answered.
  if (InviterOf(role) != 0) return "the role has an inviter already";
  // Two roles never invite each other, nor two roles of one account: neither is a friend won.
  if (InviterOf(inviter) == role) return "the code's owner was invited by this role";
  const auto self = ctx.roles.FindByDbid(role);
  const auto owner = ctx.roles.FindByDbid(inviter);
  if (self && owner && self->accountId == owner->accountId) return "the code's owner is a role of the same account";
  {
    InviteStmt s(ctx.db, "INSERT INTO invite_links (invitee, inviter, time) VALUES (?, ?, ?)");
    s.Bind(1, InviteKey(role)).Bind(2, InviteKey(inviter)).Bind(3, static_cast<std::int64_t>(ctx.clock.Now()));
    s.Run();
  }
  if (const EnterInviteRewardConfig* row = EnterInviteRow(ctx)) {
    const std::vector<RewardItem> rewards = RewardItem::CreateItemRewardList(row->ItemId, row->ItemNumber);
    // The link is already inserted at this point. A refused grant returns before the commit, so
    // the link is not committed either and the role can enter a code again later.
    if (auto refusal = grants.GrantRewards(role, rewards, kEnterInviteReason, &session)) return refusal;
  }
  tx.Commit();
  ELOG_INFO("localserver: role {} entered the invite code of role {}", role, inviter);
  // Sent after the commit, so neither role is told of a link or a reward that was not stored.
  session.Send(MSG_INVITE_REWARD_BEINVITED_RES, pb::MsgInviteRewardBeInvitedRes());
  Push(session);
  if (Session* other = ctx.sessions.FindByRole(inviter)) Push(*other);
  return std::nullopt;
}

std::optional<std::string> ServerInvites::GetReward(Session& session, const pb::MsgInviteRewardGetRewardReq& req) {
  const std::uint64_t role = session.roleDbid;
  const InviteRewardConfig* row = InviteTierRow(ctx, req.cfgid());
  if (row == nullptr) return "no tier " + std::to_string(req.cfgid());
  ServerDb::Transaction tx(ctx.db);
  // Read inside the transaction that also records the tier, so the check and the record cannot be
  // split by another claim.
  const std::vector<std::uint32_t> taken = Taken(role);
  if (std::find(taken.begin(), taken.end(), row->ID) != taken.end()) return "the tier was taken already";
  const pb::MsgInviteRewardPlayerInfoRes invitees = Invitees(role);
  std::uint32_t count = 0;
  for (const pb::MsgInvitePlayerInfo& p : invitees.playerinfos()) {
    // Counts the invitees that meet the tier's condition. For example, a level tier with Param 20
    // and PlayerNumber 3, and invitees of levels 25, 20 and 12: the first two count, since the
    // limit itself is enough, and the claim is refused with 2 of 3. A type not listed here counts
    // nobody.
    switch (row->Type) {
      case eInviteRewardType::eIRT_Number: ++count; break;
      case eInviteRewardType::eIRT_Level: count += p.level() >= row->Param ? 1u : 0u; break;
      case eInviteRewardType::eIRT_PayDiamond: count += p.paydiamond() >= row->Param ? 1u : 0u; break;
    }
  }
  if (count < row->PlayerNumber) return "the tier needs " + std::to_string(row->PlayerNumber) + " invitees, " + std::to_string(count) + " count";
  if (auto refusal = grants.GrantRewards(role, row->rwdCfgMgr.GetRewardItemList(), kInviteTierReason, &session)) return refusal;
  {
    // The grant and this record are committed together, so a reward is never kept without its
    // mark. The primary key of role and tier also bars a second row.
    InviteStmt s(ctx.db, "INSERT INTO invite_tiers (role, tier) VALUES (?, ?)");
    s.Bind(1, InviteKey(role)).Bind(2, static_cast<std::int64_t>(row->ID));
    s.Run();
  }
  tx.Commit();
  pb::MsgInviteRewardGetRewardRes res;
  res.set_cfgid(row->ID);
  session.Send(MSG_INVITE_REWARD_GET_REWARD_RES, res);
  // Follows the reply so that the list of taken tiers the client holds includes the new one.
  Push(session);
  return std::nullopt;
}

// Adds to what the role has paid for over time; its inviter's diamond tiers are measured against
// this total. The role need not have an inviter yet: what it paid earlier counts once it is
// linked.
void ServerInvites::Paid(std::uint64_t role, std::uint32_t diamonds) {
  if (diamonds == 0) return;
  // The first payment inserts the row and later ones add to it: with 60 stored, a payment of 120
  // makes excluded.diamonds 120 and the total 180.
  InviteStmt s(ctx.db,
               "INSERT INTO invite_paid (role, diamonds) VALUES (?, ?)"
               " ON CONFLICT(role) DO UPDATE SET diamonds = diamonds + excluded.diamonds");
  s.Bind(1, InviteKey(role)).Bind(2, static_cast<std::int64_t>(diamonds));
  s.Run();
  // Put off until the commit, so the inviter is shown the stored total and hears nothing of a
  // credit that was rolled back.
  ctx.db.AfterCommit([this, role] { TellInviter(role); });
}

ServerInvites& RegisterInviteFeature(ServerContext& ctx, RewardGrants& grants, ServerCharge& charge) {
  ctx.tables.Declare<uint32_t, EnterInviteRewardConfig>("reward/enterinviterreward");
  ctx.tables.Declare<uint32_t, InviteRewardConfig>("reward/invitereward");
  // The unique columns carry rules the code relies on: one owner for each code and one inviter for
  // each invitee. The index serves the lookup of a role's invitees.
  ctx.db.AddMigration("outreach", 1,
                      "CREATE TABLE IF NOT EXISTS invite_codes (role INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE);"
                      "CREATE TABLE IF NOT EXISTS invite_links (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                      " invitee INTEGER NOT NULL UNIQUE, inviter INTEGER NOT NULL, time INTEGER NOT NULL);"
                      "CREATE INDEX IF NOT EXISTS invite_links_inviter ON invite_links (inviter);"
                      "CREATE TABLE IF NOT EXISTS invite_tiers (role INTEGER NOT NULL, tier INTEGER NOT NULL, PRIMARY KEY (role, tier));"
                      "CREATE TABLE IF NOT EXISTS invite_paid (role INTEGER PRIMARY KEY, diamonds INTEGER NOT NULL);");
  // The hooks and handlers below capture this reference, so the object must live as long as they
  // can be called.
  ServerInvites& invites = ctx.Keep<ServerInvites>(ctx, grants);
  ctx.onEnterWorld.push_back([&invites](Session& session) { invites.OnEnterWorld(session); });
  // The session is that of the role whose level changed; the one who gets the push is its inviter.
  ctx.onLevelChange.push_back([&invites](Session& session) { invites.TellInviter(session.roleDbid); });
  // Returns nullopt in every case, so counting the diamonds never refuses a credit.
  charge.onCredited.push_back([&invites](std::uint64_t role, const ChargeConfig& row) -> std::optional<std::string> {
    invites.Paid(role, row.Diamond);
    return std::nullopt;
  });
  using L = Session::Listener;
  auto& h = ctx.handlers;
  ctx.handlers.Handle<pb::MsgInviteRewardBeInvitedReq>(L::Gate, MSG_INVITE_REWARD_BEINVITED_REQ, Needs::InWorld,
                                                      [&invites](Session& s, const pb::MsgInviteRewardBeInvitedReq& r) {
                                                        if (const auto refusal = invites.BeInvited(s, r)) {
                                                          LogRefusal("invite code", s.roleDbid, *refusal);
                                                          // The answer to a refused code: the state it was refused in.
                                                          invites.Push(s);
                                                        }
                                                      });
  h.Handle<pb::MsgInviteRewardGetRewardReq>(L::Gate, MSG_INVITE_REWARD_GET_REWARD_REQ, Needs::InWorld,
                                             [&invites](Session& s, const pb::MsgInviteRewardGetRewardReq& r) {
                                               if (const auto refusal = invites.GetReward(s, r)) {
                                                 LogRefusal("invite tier", s.roleDbid, *refusal);
                                                 // Tier 0, which no row has: the button lets go, nothing is marked.
                                                 pb::MsgInviteRewardGetRewardRes res;
                                                 res.set_cfgid(0);
                                                 s.Send(MSG_INVITE_REWARD_GET_REWARD_RES, res);
                                               }
                                             });
  return invites;
}
