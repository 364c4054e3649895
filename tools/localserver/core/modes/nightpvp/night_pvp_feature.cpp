/*
 * Runs a one-on-one night event in which enrolled roles queue, are matched into pairs, pick pets
 * and fight while others bet gold on a fighter. A match writes a database row and adds an entry to
 * the in-memory pending list; the row is the lasting record, while the entry holds sessions,
 * chosen pets and whether the battle is on. The pair ends either fought or void, and its pending
 * entry is erased then. At a battle's end Ended must run before Announce, because the first needs
 * the pending entry and the second removes it. Register connects all this to battle hooks, session
 * events and messages.
 */
#include "tools/localserver/core/modes/nightpvp/night_pvp_feature.h"

#include <algorithm>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/pvp/cross/cross_feature.h"
#include "tools/localserver/core/pvp/league/league_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

// The database binds signed 64-bit integers, so unsigned ids go in with their bits unchanged and
// are cast back on reading. An id of 2^64-1 is stored as -1 and comes back as 2^64-1, so equality
// tests in SQL still hold.
std::int64_t NightKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// The event's one time slot: every pair and bet of the season belongs to it.
constexpr std::uint32_t kTimeId = 1;

// Reads the columns idx, role1, role2, state, result, battle_time.
// The team pets a fighter would take in the league's rules: no egg, one of each species, at most
// six; the match card shows them and the screen picks from them.
std::vector<std::uint64_t> TeamPets(ServerDb& db, std::uint64_t role) {
  // The two lists grow together: species remembers what is already taken, ids is the result. Pets
  // listed with species 5, an egg, 5, 8 give the ids of the first and the fourth.
  std::vector<std::uint64_t> ids;
  std::vector<std::uint32_t> species;
  for (const StoredPet& pet : PetStore(db).List(role, PetStore::kTeam)) {
    // Eggs and repeated species are skipped before the limit is tested, so they take up no place
    // in the team. The first pet of a species in the store's order is the one kept.
    if (pet.info.isegg() || std::find(species.begin(), species.end(), pet.info.petcfgid()) != species.end()) continue;
    if (ids.size() == ServerNightPvp::kTeamLimit) break;
    species.push_back(pet.info.petcfgid());
    ids.push_back(pet.info.petobjid());
  }
  return ids;
}

// Fields are taken by position, so the SELECT lists in FindPair and Division must keep this exact
// order. Swapping state and result there would still compile and would quietly mix up the two
// numbers.
ServerNightPvp::Pair ReadPair(Stmt& s) {
  ServerNightPvp::Pair p;
  p.index = static_cast<std::uint32_t>(s.Int(0));
  p.role1 = static_cast<std::uint64_t>(s.Int(1));
  p.role2 = static_cast<std::uint64_t>(s.Int(2));
  p.state = static_cast<std::uint32_t>(s.Int(3));
  p.result = static_cast<std::uint32_t>(s.Int(4));
  p.battleTime = static_cast<std::uint32_t>(s.Int(5));
  return p;
}

}  // namespace

// The primary keys carry rules the methods rely on: one enrolment per role and season, one row per
// pair index, and one bet per role on a pair. The player is not part of the bet key, so a role
// cannot back both fighters of the same pair.
void ServerNightPvp::AddMigrations(ServerDb& db) {
  db.AddMigration("nightpvp", 1,
                  "CREATE TABLE IF NOT EXISTS night_pvp_roles (role INTEGER NOT NULL, season INTEGER NOT NULL,"
                  " PRIMARY KEY (role, season));");
  db.AddMigration("nightpvp", 2,
                  "CREATE TABLE IF NOT EXISTS night_pvp_pairs (season INTEGER NOT NULL, division INTEGER NOT NULL,"
                  " idx INTEGER NOT NULL, role1 INTEGER NOT NULL, role2 INTEGER NOT NULL, state INTEGER NOT NULL,"
                  " result INTEGER NOT NULL, battle_time INTEGER NOT NULL, PRIMARY KEY (season, division, idx));"
                  "CREATE TABLE IF NOT EXISTS night_pvp_bets (role INTEGER NOT NULL, season INTEGER NOT NULL,"
                  " division INTEGER NOT NULL, idx INTEGER NOT NULL, player INTEGER NOT NULL, stake INTEGER NOT NULL,"
                  " PRIMARY KEY (role, season, division, idx));");
  // What a won bet is owed when the grant refused its payout at the battle's end.
  db.AddMigration("nightpvp", 3, "ALTER TABLE night_pvp_bets ADD COLUMN owed INTEGER NOT NULL DEFAULT 0;");
}

// The queue callbacks capture this, so the object has to stay at one address for as long as the
// queue may call them.
ServerNightPvp::ServerNightPvp(ServerContext& ctx_, ServerPets& pets_, BattleRoad& road_, ServerCrossLeague& cross_,
                               ServerCurrency& currency_, RewardGrants& grants_)
    : ctx(ctx_), pets(pets_), road(road_), cross(cross_), currency(currency_), grants(grants_) {
  queue.unfit = [this](const PvpMatchQueue::Searcher& s) { return LeagueSearcherUnfit(ctx, road, s, true); };
  // A match stores the pair and tells both; the battle starts once both have picked their pets.
  queue.start = [this](const PvpMatchQueue::Searcher& a, const PvpMatchQueue::Searcher& b) -> PvpMatchQueue::Refusal {
    // Both sessions are checked before anything is written, so a searcher who has gone leaves
    // neither a pair row nor a pending entry behind. The returned text tells the queue why the
    // match was refused; nullopt means it was accepted.
    if (ctx.sessions.Find(a.session) == nullptr || ctx.sessions.Find(b.session) == nullptr) return "a searcher is gone";
    Pending p;
    p.index = AddPair(a.role, b.role);
    // Slot 0 of roles, sessions and pets belongs to one fighter and slot 1 to the other. The same
    // order is stored as role1 and role2, which is what lets Ended turn the winner's slot into a
    // result number.
    p.roles[0] = a.role;
    p.roles[1] = b.role;
    p.sessions[0] = a.session;
    p.sessions[1] = b.session;
    pending.push_back(p);
    pb::MsgNightPvpMatchSuccessSync sync;
    *sync.add_campacrossserverplayerinfo() = cross.Card(a.role, TeamPets(ctx.db, a.role));
    *sync.add_campbcrossserverplayerinfo() = cross.Card(b.role, TeamPets(ctx.db, b.role));
    for (const std::uint32_t session : {a.session, b.session}) ctx.sessions.SendTo(session, MSG_NIGHTPVP_MATCHSUCCESS_SYNC, sync);
    // These pushes come after AddPair because Push reads the role's latest pair from the table;
    // sent earlier, they would show the previous pair or none.
    PushRole(a.role);
    PushRole(b.role);
    return std::nullopt;
  };
  // A search that fails is reported with the same message that answers a scene entry, with isenter
  // false, so the client handles both as not being in the scene.
  queue.failed = [this](const PvpMatchQueue::Searcher& s) {
    pb::MsgNightPvpEnterSceneRes res;
    res.set_isenter(false);
    ctx.sessions.SendTo(s.session, MSG_NIGHTPVP_ENTER_SCENE_RES, res);
  };
}

ServerNightPvp::Pair ServerNightPvp::Live(Pair pair) {
  // A pair whose fighters were waiting when the server stopped can never be fought.
  const bool waiting = std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.index == pair.index; });
  // The change is made to the returned copy and the row keeps its stored state. After a restart
  // the pending list is empty, so a stored matched pair 7 reads as void and Bet refuses it.
  // Readers of the pairs table that care about the state must therefore go through here, as
  // FindPair and Division do.
  if (pair.state == kMatched && !waiting) pair.state = kVoid;
  return pair;
}

bool ServerNightPvp::Enrolled(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT 1 FROM night_pvp_roles WHERE role = ? AND season = ?");
  s.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason));
  return s.Step();
}

// There is no lookup first: the primary key refuses a second row for the same role and season, and
// the false result of Run becomes the already-enrolled code. The role's existing row stays as it
// is.
std::uint32_t ServerNightPvp::Enrol(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "INSERT INTO night_pvp_roles (role, season) VALUES (?, ?)");
  s.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason));
  return s.Run() ? kOk : kEnrolledAlready;
}

// A configured value of zero or less falls back to the default stake. The cast drops any fraction,
// so 150.9 becomes 150.
std::uint32_t ServerNightPvp::Stake() {
  const float configured = pets.MathTables().ConstFloat("NightPvp_BetGold");
  return configured > 0.0f ? static_cast<std::uint32_t>(configured) : kDefaultStake;
}

// The next index is read and the row inserted under one lock, so two matches cannot be given the
// same number. An empty table gives 0 + 1 = 1, and a highest index of 7 gives 8. Index 0 is thus
// never used, which lets Push and the watch reply use it for no pair. Void pairs keep their
// number.
std::uint32_t ServerNightPvp::AddPair(std::uint64_t a, std::uint64_t b) {
  auto lock = ctx.db.Lock();
  Stmt next(ctx.db, "SELECT COALESCE(MAX(idx), 0) + 1 FROM night_pvp_pairs WHERE season = ? AND division = ?");
  next.Bind(1, NightKey(kSeason)).Bind(2, NightKey(kDivision));
  next.Step();
  const auto index = static_cast<std::uint32_t>(next.Int(0));
  Stmt s(ctx.db,
         "INSERT INTO night_pvp_pairs (season, division, idx, role1, role2, state, result, battle_time)"
         " VALUES (?, ?, ?, ?, ?, ?, 0, 0)");
  s.Bind(1, NightKey(kSeason)).Bind(2, NightKey(kDivision)).Bind(3, std::int64_t{index});
  s.Bind(4, NightKey(a)).Bind(5, NightKey(b)).Bind(6, std::int64_t{kMatched});
  s.Run();
  ELOG_INFO("localserver: night PvP pair {}/{}: roles {} and {}", kDivision, index, a, b);
  return index;
}

// Writes back state, result and battle time only; the two roles are fixed when the pair is
// created. The index in the argument selects the row, so it must come from a pair AddPair has
// stored.
void ServerNightPvp::SetPair(const Pair& pair) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "UPDATE night_pvp_pairs SET state = ?, result = ?, battle_time = ? WHERE season = ? AND division = ? AND idx = ?");
  s.Bind(1, std::int64_t{pair.state}).Bind(2, std::int64_t{pair.result}).Bind(3, std::int64_t{pair.battleTime});
  s.Bind(4, NightKey(kSeason)).Bind(5, NightKey(kDivision)).Bind(6, std::int64_t{pair.index});
  s.Run();
}

// An unknown division or index gives nullopt. The state returned is the one corrected by Live, so
// callers can compare it with kMatched to learn whether the pair is still waiting or fighting in
// this run of the server.
std::optional<ServerNightPvp::Pair> ServerNightPvp::FindPair(std::uint32_t division, std::uint32_t index) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT idx, role1, role2, state, result, battle_time FROM night_pvp_pairs WHERE season = ? AND division = ? AND idx = ?");
  s.Bind(1, NightKey(kSeason)).Bind(2, std::int64_t{division}).Bind(3, std::int64_t{index});
  if (!s.Step()) return std::nullopt;
  return Live(ReadPair(s));
}

// Returns everyone who bet on the pair, whichever fighter they backed, because Announce refreshes
// the losers of a bet as well as the winners.
std::vector<std::uint64_t> ServerNightPvp::Bettors(std::uint32_t index) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT role FROM night_pvp_bets WHERE season = ? AND division = ? AND idx = ?");
  s.Bind(1, NightKey(kSeason)).Bind(2, NightKey(kDivision)).Bind(3, std::int64_t{index});
  std::vector<std::uint64_t> out;
  while (s.Step()) out.push_back(static_cast<std::uint64_t>(s.Int(0)));
  return out;
}

// Sends the role's whole event state at once: enrolment, its bets of the season and its latest
// pair. Everything is read afresh from the database, so callers must store their changes first and
// push afterwards.
void ServerNightPvp::Push(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgNightPvpInfoSync sync;
  sync.set_isentroll(Enrolled(role) ? 1u : 0u);
  sync.set_curtimeid(kTimeId);
  // Division 0 and index 0 are what the client gets when the role has had no pair this season; the
  // second query overwrites them if it finds one. That query does not look at the state, so a
  // fought or void pair is still reported until a newer one exists.
  sync.set_division(0);
  sync.set_index(0);
  auto lock = ctx.db.Lock();
  {
    Stmt s(ctx.db, "SELECT division, idx, player FROM night_pvp_bets WHERE role = ? AND season = ? ORDER BY division, idx");
    s.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason));
    while (s.Step()) {
      auto* bet = sync.add_betinfo();
      bet->set_timetype(kTimeId);
      bet->set_division(static_cast<std::uint32_t>(s.Int(0)));
      bet->set_index(static_cast<std::uint32_t>(s.Int(1)));
      bet->set_playerid(static_cast<std::uint64_t>(s.Int(2)));
    }
  }
  {
    // The role's latest pair, the one its screen shows.
    Stmt s(ctx.db, "SELECT division, idx FROM night_pvp_pairs WHERE season = ? AND (role1 = ? OR role2 = ?) ORDER BY idx DESC LIMIT 1");
    s.Bind(1, NightKey(kSeason)).Bind(2, NightKey(role)).Bind(3, NightKey(role));
    if (s.Step()) {
      sync.set_division(static_cast<std::uint32_t>(s.Int(0)));
      sync.set_index(static_cast<std::uint32_t>(s.Int(1)));
    }
  }
  session.Send(MSG_NIGHTPVP_INFO_SYNC, sync);
}

// Does nothing for a role that is offline or not yet in the world. Such a role loses no
// information, since the world entry hook sends the full state anyway.
void ServerNightPvp::PushRole(std::uint64_t role) {
  if (Session* s = ctx.sessions.FindByRole(role); s != nullptr && s->state == Session::State::InWorld) Push(*s);
}

// Returns whether the role is in the queue after the request, and the handler sends this back as
// isenter. A leave request from a role that is already matched cannot be cancelled and is only
// logged.
bool ServerNightPvp::EnterScene(Session& session, bool enter) {
  const std::uint64_t role = session.roleDbid;
  if (!enter) {
    if (!queue.Cancel(role)) LogRefusal("night PvP scene leave", role, "matched: the pair's battle goes on");
    return queue.Queued(role);
  }
  // The queues of other modes and running battles are checked as well, so that one role cannot be
  // searching or fighting in two places. The hook road.inBattle may be unset, so it is tested
  // before it is called.
  const auto busyElsewhere = std::any_of(otherQueues.begin(), otherQueues.end(), [role](const PvpMatchQueue* q) { return q->Holds(role); });
  const char* why = !Enrolled(role)                                           ? "not enrolled"
                    : queue.Holds(role)                                       ? "already in the scene or matched"
                    : busyElsewhere || (road.inBattle && road.inBattle(role)) ? "searching or fighting elsewhere"
                                                                              : nullptr;
  if (why != nullptr) {
    LogRefusal("night PvP scene entry", role, why);
    return false;
  }
  // This only adds the searcher. Matching is started by the message handler after it has sent the
  // reply.
  queue.Push({session.Id(), role, session.accountId, 0});
  return true;
}

// The pointer leads into the pending vector, so adding or erasing an entry can invalidate it.
// Callers copy what they still need before they erase. A role is expected in one entry at most;
// the first one found is returned.
ServerNightPvp::Pending* ServerNightPvp::PendingOf(std::uint64_t role) {
  const auto it = std::find_if(pending.begin(), pending.end(), [role](const Pending& p) { return p.roles[0] == role || p.roles[1] == role; });
  return it == pending.end() ? nullptr : &*it;
}

// Stores one fighter's team and starts the battle once both sides have one. An empty result means
// the choice was refused or the battle could not start; otherwise the chosen ids come back. Until
// the other side has picked, a fighter may send a new choice, which replaces the old one.
std::vector<std::uint64_t> ServerNightPvp::SelectPets(Session& session, const std::vector<std::uint64_t>& chosen) {
  const std::uint64_t role = session.roleDbid;
  Pending* p = PendingOf(role);
  const char* why = p == nullptr                                         ? "no pair waits for its pets"
                    : p->fighting                                        ? "the pair's battle is on"
                    : !LeagueTeamUsable(pets, role, chosen, kTeamLimit) ? "the pets cannot fight as a team"
                                                                         : nullptr;
  if (why != nullptr) {
    LogRefusal("night PvP pet choice", role, why);
    return {};
  }
  const int side = p->roles[0] == role ? 0 : 1;
  p->pets[side] = chosen;
  // An empty list stands for no choice yet, so the first fighter to pick gets the reply here and
  // the battle waits. The second one's choice carries on into the start below.
  if (p->pets[0].empty() || p->pets[1].empty()) return chosen;
  Session* a = ctx.sessions.Find(p->sessions[0]);
  Session* b = ctx.sessions.Find(p->sessions[1]);
  std::optional<std::string> refusal = a == nullptr || b == nullptr || !road.startPlayerBattle ? std::optional<std::string>("a fighter is gone")
                                                                                                : std::nullopt;
  if (!refusal) {
    // The flag is set before the start, so code reached from the start call already sees a pair in
    // battle: Leave would not void it and a further pet choice would be refused. The pets are
    // stored by then too, because FillBegin reads them from the pending entry.
    p->fighting = true;
    refusal = road.startPlayerBattle(*a, *b, kRoom, p->pets[0], p->pets[1]);
  }
  if (refusal) {
    // The pair is void: both may enter again.
    ELOG_WARN("localserver: night PvP pair {}/{} cannot fight: {}", kDivision, p->index, *refusal);
    // Copied out of the pending entry, because the erase below ends the life of what p points to.
    // The lambda also compares with this copy, since elements move while erase_if runs. The roles
    // are saved for the same reason and pushed last, when the void state is stored.
    Pair pair{p->index, p->roles[0], p->roles[1], kVoid, 0, 0};
    SetPair(pair);
    const std::uint64_t roles[2] = {p->roles[0], p->roles[1]};
    queue.Ended(roles[0]);
    std::erase_if(pending, [&](const Pending& q) { return q.index == pair.index; });
    for (const std::uint64_t r : roles) PushRole(r);
    return {};
  }
  return chosen;
}

// Two cases are handled: a session still searching is taken out of the queue, and a matched role
// that has not begun its battle voids the pair. The order does no harm to a role in neither case,
// as no pending entry is found and the method returns.
void ServerNightPvp::Leave(Session& session) {
  queue.Leave(session.Id());
  Pending* p = PendingOf(session.roleDbid);
  // A fighter who leaves before the battle voids the pair; one in battle is the referee's.
  if (p == nullptr || p->fighting) return;
  const Pair pair{p->index, p->roles[0], p->roles[1], kVoid, 0, 0};
  SetPair(pair);
  queue.Ended(session.roleDbid);
  // The opponent has to be worked out before the erase, after which p must not be read. The
  // opponent is then told it is out of the scene and gets its state again, with the pair now
  // stored as void.
  const std::uint64_t other = p->roles[0] == session.roleDbid ? p->roles[1] : p->roles[0];
  std::erase_if(pending, [&](const Pending& q) { return q.index == pair.index; });
  ELOG_INFO("localserver: night PvP pair {}/{} is void: role {} left before the battle", kDivision, pair.index, session.roleDbid);
  if (Session* s = ctx.sessions.FindByRole(other); s != nullptr && s->state == Session::State::InWorld) {
    pb::MsgNightPvpEnterSceneRes res;
    res.set_isenter(false);
    s->Send(MSG_NIGHTPVP_ENTER_SCENE_RES, res);
    Push(*s);
  }
}

pb::MsgNightPvpPairInfo ServerNightPvp::PairRecord(const Pair& pair) {
  pb::MsgNightPvpPairInfo info;
  info.set_division(kDivision);
  info.set_index(pair.index);
  info.set_state(pair.state);
  // Fills both slots with the same code by pairing each role with its message. Calling the mutable
  // accessors creates both messages, so an empty place, role 0, is still sent, with ishaveplayer
  // false and nothing else set.
  for (const auto& [role, slot] : {std::pair{pair.role1, info.mutable_pairplayerinfo1()}, std::pair{pair.role2, info.mutable_pairplayerinfo2()}}) {
    slot->set_ishaveplayer(role != 0);
    if (role == 0) continue;
    const pb::MsgCrossServerPlayerInfo card = cross.Card(role, {});
    slot->set_servernumber(card.servernumber());
    slot->set_playername(card.name());
    slot->set_playerhead(card.headimage());
    // The slot's id holds 32 bits; role ids here stay far below.
    slot->set_playerid(static_cast<std::uint32_t>(role));
  }
  return info;
}

// The rows are collected first and the lock is released before the player cards are built. Since
// AddPair stores pairs under kDivision alone, another division number gives an empty list, and
// PairRecord can write kDivision without being told the division.
pb::MsgNightPvpDivisionInfoRes ServerNightPvp::Division(std::uint32_t division) {
  pb::MsgNightPvpDivisionInfoRes res;
  std::vector<Pair> pairs;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT idx, role1, role2, state, result, battle_time FROM night_pvp_pairs WHERE season = ? AND division = ? ORDER BY idx");
    s.Bind(1, NightKey(kSeason)).Bind(2, std::int64_t{division});
    while (s.Step()) pairs.push_back(Live(ReadPair(s)));
  }
  for (const Pair& p : pairs) *res.add_pairinfo() = PairRecord(p);
  return res;
}

pb::MsgNightPvpDivisionPairInfoRes ServerNightPvp::PairInfo(std::uint32_t division, std::uint32_t index) {
  pb::MsgNightPvpDivisionPairInfoRes res;
  res.set_division(division);
  res.set_index(index);
  // These zeros remain in the reply when the pair is not found, along with the requested numbers
  // and no player cards. A pair that exists but has not been fought also has result 0 and time 0,
  // but it carries both cards.
  res.set_result(0);
  res.set_battletimestamp(0);
  const std::optional<Pair> pair = FindPair(division, index);
  if (!pair) return res;
  res.set_result(pair->result);
  res.set_battletimestamp(pair->battleTime);
  *res.mutable_playerinfo1() = cross.Card(pair->role1, {});
  *res.mutable_playerinfo2() = cross.Card(pair->role2, {});
  return res;
}

// The checks run from the pair to the bettor and then the state, and the first one that fails
// decides the code sent to the client. Fighters cannot bet on their own pair, whichever side they
// name. Betting stays possible after the battle has begun, because the stored state remains
// kMatched until Ended writes kFought.
std::uint32_t ServerNightPvp::Bet(Session& session, std::uint32_t division, std::uint32_t index, std::uint64_t player) {
  const std::uint64_t role = session.roleDbid;
  const std::optional<Pair> pair = FindPair(division, index);
  if (!pair) return kNoSuchPair;
  if (player != pair->role1 && player != pair->role2) return kNotInPair;
  if (role == pair->role1 || role == pair->role2) return kOwnPair;
  if (pair->state != kMatched) return kPairClosed;
  const std::uint32_t stake = Stake();
  // The bet row and the payment stand or fall together. The row goes in first, so a second bet on
  // the pair is refused before gold is touched; if the gold cannot be taken, returning without a
  // commit drops the row again. The stake is stored with the bet, so a later change of the
  // configured amount does not alter the payout.
  ServerDb::Transaction tx(ctx.db);
  {
    Stmt s(ctx.db, "INSERT INTO night_pvp_bets (role, season, division, idx, player, stake) VALUES (?, ?, ?, ?, ?, ?)");
    s.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason)).Bind(3, std::int64_t{division}).Bind(4, std::int64_t{index});
    s.Bind(5, NightKey(player)).Bind(6, std::int64_t{stake});
    if (!s.Run()) return kBetAlready;
  }
  const auto gold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);
  if (!currency.Change(role, {{gold, -static_cast<std::int64_t>(stake)}}, "night PvP bet", &session)) return kNoStake;
  tx.Commit();
  return kOk;
}

// Gives the battle start message a card for each fighter with the pets picked for this battle. The
// side is looked up by role, so the result does not depend on whether a is slot 0 or 1 of the
// pair. With no pending entry the cards are built with empty pet lists.
void ServerNightPvp::FillBegin(std::uint64_t a, std::uint64_t b, pb::FightBegin& begin) {
  const Pending* p = PendingOf(a);
  pb::FightCrossServerBeginMsg* msg = begin.mutable_crossserverbegin();
  msg->set_isshowcrossserverpet(true);
  *msg->add_campacrossserverplayerinfo() = cross.Card(a, p != nullptr ? p->pets[p->roles[0] == a ? 0 : 1] : std::vector<std::uint64_t>{});
  *msg->add_campbcrossserverplayerinfo() = cross.Card(b, p != nullptr ? p->pets[p->roles[0] == b ? 0 : 1] : std::vector<std::uint64_t>{});
}

void ServerNightPvp::Ended(const PlayerBattleEnd& end) {
  // The end hooks run for other kinds of player battle too, so the kind is checked before the role
  // is looked up.
  if (end.kind != kRoom) return;
  const Pending* p = PendingOf(end.winner);
  if (p == nullptr) return;
  // The result is 1 if the first role won and 2 if the second did, leaving 0 for pairs without a
  // fight. The pending entry is deliberately still there afterwards: Announce finds the pair
  // through it, and without it the fighters would not be released from the queue.
  Pair pair{p->index, p->roles[0], p->roles[1], kFought, p->roles[0] == end.winner ? 1u : 2u, ctx.clock.Now()};
  SetPair(pair);
  // Bets on the winner pay twice their stake, in the end's transaction.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> won;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT role, stake FROM night_pvp_bets WHERE season = ? AND division = ? AND idx = ? AND player = ?");
    s.Bind(1, NightKey(kSeason)).Bind(2, NightKey(kDivision)).Bind(3, std::int64_t{pair.index}).Bind(4, NightKey(end.winner));
    while (s.Step()) won.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
  }
  // A stake of 100 pays 200 gold, the stake taken at betting time plus the same again. Bets on the
  // loser are not selected, so their stake is simply gone. The bettor may be offline, in which
  // case the session passed to the grant is null.
  for (const auto& [bettor, stake] : won) {
    const std::vector<RewardItem> paid{RewardItem(eRewardItemType::eRTT_Gold, 0, stake * 2, 0)};
    if (const auto refusal = grants.GrantRewards(bettor, paid, "night PvP bet won", ctx.sessions.FindByRole(bettor))) {
      // Owed, and paid on the bettor's next entry.
      auto lock = ctx.db.Lock();
      Stmt owe(ctx.db, "UPDATE night_pvp_bets SET owed = ? WHERE role = ? AND season = ? AND division = ? AND idx = ?");
      owe.Bind(1, std::int64_t{stake} * 2).Bind(2, NightKey(bettor)).Bind(3, NightKey(kSeason)).Bind(4, NightKey(kDivision));
      owe.Bind(5, std::int64_t{pair.index});
      owe.Run();
      ELOG_WARN("localserver: night PvP bet of role {} on pair {}/{} cannot be paid now ({}); {} gold owed", bettor, kDivision, pair.index,
                *refusal, stake * 2);
      // One refused payout does not stop the loop, so the remaining winners are still paid.
      continue;
    }
    ELOG_INFO("localserver: night PvP pair {}/{}: role {} won its bet, {} gold", kDivision, pair.index, bettor, stake * 2);
  }
}

// Pays the debts that Ended recorded, for the current season. They are read into a list first, so
// that the updates in the loop do not run while the query on the same table is still open.
void ServerNightPvp::PayOwed(Session& session) {
  const std::uint64_t role = session.roleDbid;
  // Work of the entry: a storage failure is one line, and the debt stays for the next.
  ctx.Guarded("the night PvP bets owed to role " + std::to_string(role), [&] {
    struct Debt {
      std::uint32_t division = 0;
      std::uint32_t index = 0;
      std::uint32_t owed = 0;
    };
    std::vector<Debt> debts;
    {
      auto lock = ctx.db.Lock();
      Stmt s(ctx.db, "SELECT division, idx, owed FROM night_pvp_bets WHERE role = ? AND season = ? AND owed > 0 ORDER BY division, idx");
      s.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason));
      while (s.Step()) debts.push_back({static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)), static_cast<std::uint32_t>(s.Int(2))});
    }
    for (const Debt& d : debts) {
      // Each debt has its own transaction. Clearing owed and granting the gold are committed
      // together, so a debt can be neither paid twice nor cleared unpaid. After a refusal the loop
      // continues without a commit, which leaves owed as it was, while the other debts can still
      // be settled.
      ServerDb::Transaction tx(ctx.db);
      {
        auto lock = ctx.db.Lock();
        Stmt settle(ctx.db, "UPDATE night_pvp_bets SET owed = 0 WHERE role = ? AND season = ? AND division = ? AND idx = ?");
        settle.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason)).Bind(3, std::int64_t{d.division}).Bind(4, std::int64_t{d.index});
        settle.Run();
      }
      const std::vector<RewardItem> paid{RewardItem(eRewardItemType::eRTT_Gold, 0, d.owed, 0)};
      if (const auto refusal = grants.GrantRewards(role, paid, "night PvP bet won", &session)) {
        ELOG_WARN("localserver: night PvP bet of role {} on pair {}/{} still cannot be paid ({}); {} gold stays owed", role, d.division,
                  d.index, *refusal, d.owed);
        continue;
      }
      tx.Commit();
      ELOG_INFO("localserver: night PvP pair {}/{}: role {} is paid its owed bet, {} gold", d.division, d.index, role, d.owed);
    }
  });
}

void ServerNightPvp::Announce(const PlayerBattleEnd& end) {
  if (end.kind != kRoom) return;
  const Pending* p = PendingOf(end.winner);
  if (p == nullptr) return;
  // The index is copied because erasing the entry invalidates p, and it is needed again to find
  // the bettors.
  const std::uint32_t index = p->index;
  // The queue releases the fighters and the pending entry goes before anyone is pushed, so a
  // client that reacts to the push by entering again is not held back by the finished pair.
  queue.Ended(end.winner);
  std::erase_if(pending, [index](const Pending& q) { return q.index == index; });
  PushRole(end.winner);
  PushRole(end.loser);
  for (const std::uint64_t bettor : Bettors(index)) PushRole(bettor);
}

ServerNightPvp& RegisterNightPvpFeature(ServerContext& ctx, ServerPets& pets, BattleRoad& battles, ServerCrossLeague& cross,
                                        ServerCurrency& currency, RewardGrants& grants) {
  // The tables have to be registered before the feature and its handlers can use them. The object
  // is handed to the context to keep, since the hooks and handlers below hold references to it.
  ServerNightPvp::AddMigrations(ctx.db);
  auto& night = ctx.Keep<ServerNightPvp>(ctx, pets, battles, cross, currency, grants);
  battles.fillPlayerBattleBegin[ServerNightPvp::kRoom] = [&night](Session& a, Session& b, pb::FightBegin& begin) {
    night.FillBegin(a.roleDbid, b.roleDbid, begin);
  };
  // Ended goes into the hooks that run as part of the battle's end, where the result and payouts
  // are stored; Announce goes into the later ones, where clients are told. Moving Announce forward
  // would erase the pending entry that Ended needs.
  battles.onPlayerBattleEnd.push_back([&night](const PlayerBattleEnd& end) { night.Ended(end); });
  battles.afterPlayerBattleEnd.push_back([&night](const PlayerBattleEnd& end) { night.Announce(end); });
  ctx.onEnterWorld.push_back([&night](Session& session) {
    night.PayOwed(session);
    night.Push(session);
  });
  ctx.onLeave.push_back([&night](Session& session) { night.Leave(session); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgNightPvpEntrollReq>(L::Gate, MSG_NIGHTPVP_ENTROLL_REQ, Needs::InWorld,
                                                 [&night](Session& s, const pb::MsgNightPvpEntrollReq&) {
                                                   pb::MsgNightPvpEntrollRes res;
                                                   res.set_errorcode(night.Enrol(s.roleDbid));
                                                   s.Send(MSG_NIGHTPVP_ENTROLL_RES, res);
                                                   night.Push(s);
                                                 });
  ctx.handlers.Handle<pb::MsgNightPvpEnterSceneReq>(L::Gate, MSG_NIGHTPVP_ENTER_SCENE_REQ, Needs::InWorld,
                                                    [&night](Session& s, const pb::MsgNightPvpEnterSceneReq& r) {
                                                      pb::MsgNightPvpEnterSceneRes res;
                                                      res.set_isenter(night.EnterScene(s, r.isenter()));
                                                      s.Send(MSG_NIGHTPVP_ENTER_SCENE_RES, res);
                                                      // Matching runs after the reply has been sent, so if
                                                      // a partner is found at once the client hears that
                                                      // it entered before it hears of the match.
                                                      if (res.isenter()) night.Queue().Match();
                                                    });
  ctx.handlers.Handle<pb::MsgNightPvpSelectPetReq>(L::Gate, MSG_NIGHTPVP_SELECTPET_AND_FIGHT_REQ, Needs::InWorld,
                                                   [&night](Session& s, const pb::MsgNightPvpSelectPetReq& r) {
                                                     pb::MsgNightPvpSelectPetRes res;
                                                     const std::vector<std::uint64_t> chosen(r.petid().begin(), r.petid().end());
                                                     // An empty list in the reply is how the client
                                                     // learns that its choice was refused. For the
                                                     // fighter who picks second, the battle start has
                                                     // already been tried when this reply goes out.
                                                     for (const std::uint64_t id : night.SelectPets(s, chosen)) res.add_petid(id);
                                                     s.Send(MSG_NIGHTPVP_SELECTPET_AND_FIGHT_RES, res);
                                                   });
  ctx.handlers.Handle<pb::MsgNightPvpDivisionInfoReq>(L::Gate, MSG_NIGHTPVP_DIVISIONINFO_REQ, Needs::InWorld,
                                                      [&night](Session& s, const pb::MsgNightPvpDivisionInfoReq& r) {
                                                        s.Send(MSG_NIGHTPVP_DIVISIONINFO_RES, night.Division(r.division()));
                                                      });
  ctx.handlers.Handle<pb::MsgNightPvpDivisionPairInfoReq>(L::Gate, MSG_NIGHTPVP_DIVISIONPAIRINFO_REQ, Needs::InWorld,
                                                          [&night](Session& s, const pb::MsgNightPvpDivisionPairInfoReq& r) {
                                                            s.Send(MSG_NIGHTPVP_DIVISIONPAIRINFO_RES, night.PairInfo(r.division(), r.index()));
                                                          });
  ctx.handlers.Handle<pb::MsgNightPvpBetReq>(L::Gate, MSG_NIGHTPVP_BET_REQ, Needs::InWorld, [&night](Session& s, const pb::MsgNightPvpBetReq& r) {
    pb::MsgNightPvpBetRes res;
    res.set_division(r.division());
    res.set_index(r.index());
    res.set_playerid(r.playerid());
    res.set_retcode(night.Bet(s, r.division(), r.index(), r.playerid()));
    if (res.retcode() != ServerNightPvp::kOk) LogRefusal("night PvP bet", s.roleDbid, fmt::format("code {}", res.retcode()));
    s.Send(MSG_NIGHTPVP_BET_RES, res);
    // The push adds the new bet to the client's list. A refused bet changed nothing, so the code
    // alone is sent.
    if (res.retcode() == ServerNightPvp::kOk) night.Push(s);
  });
  ctx.handlers.Handle<pb::MsgNightPvpLookBattleReq>(L::Gate, MSG_NIGHTPVP_LOOKBATTLE_REQ, Needs::InWorld,
                                                    [](Session& s, const pb::MsgNightPvpLookBattleReq& r) {
                                                      LogRefusal(fmt::format("night PvP watch of pair {}/{}", r.division(), r.index()), s.roleDbid,
                                                                 "watching is not run");
                                                      // Pair 0, which no division has: the button lets go, nothing is shown.
                                                      pb::MsgNightPvpLookBattleRes res;
                                                      res.set_division(r.division());
                                                      res.set_index(0);
                                                      s.Send(MSG_NIGHTPVP_LOOKBATTLE_RES, res);
                                                    });
  return night;
}
