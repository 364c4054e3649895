/*
 * Answers rank lists and daily likes from the database, the pets' strength and the wanderers. A
 * request goes to RankList, which takes a sorted board, cuts it to length and adds the podium
 * figures; the pet-dex board is built anew each time, the fight-power board is kept in powerBoard
 * and powers. TeamWritten and RosterChanged only leave a mark under changesMutex, and
 * FightPowerBoard collects the marks on its next call. RegisterRankFeature creates the likes table
 * and ties the object to the server's events and messages.
 */
#include "tools/localserver/core/pvp/rank/rank_feature.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

// Negative database values become 0 instead of wrapping: -1 gives 0, not 4294967295.
std::uint32_t U32(std::int64_t v) { return v < 0 ? 0u : static_cast<std::uint32_t>(v); }

}  // namespace

ServerRanks::ServerRanks(ServerContext& ctx_, ServerPets& pets_, ServerProxyPlayers& players_)
    : ctx(ctx_), pets(pets_), players(players_) {}

// The rows come in no set order; callers fill in the values and then sort with BestFirst.
std::vector<ServerRanks::Standing> ServerRanks::NamedRoles() {
  std::vector<Standing> all;
  auto lock = ctx.db.Lock();
  Stmt roles(ctx.db, "SELECT dbid, name, level, head_image, role_type FROM roles WHERE name != ''");
  while (roles.Step()) {
    all.push_back({static_cast<std::uint64_t>(roles.Int(0)), roles.Text(1), 0, U32(roles.Int(2)), U32(roles.Int(3)), U32(roles.Int(4))});
  }
  return all;
}

std::vector<ServerRanks::Standing> ServerRanks::DexEveryone() {
  std::vector<Standing> all = NamedRoles();
  std::map<std::uint64_t, std::uint32_t> caught;
  {
    auto lock = ctx.db.Lock();
    Stmt dex(ctx.db, "SELECT role, COUNT(*) FROM pet_dex WHERE caught != 0 GROUP BY role");
    while (dex.Step()) caught[static_cast<std::uint64_t>(dex.Int(0))] = U32(dex.Int(1));
  }
  // A role without a caught species has no row in the count; the map's operator[] gives it 0, so
  // it still stands on the board.
  for (Standing& s : all) s.value = caught[s.id];
  for (const WandererRecord& w : players.Wanderers()) {
    // Different species count, not pets: a team of species 4, 4 and 1 gives 2.
    std::set<std::uint32_t> species;
    for (const pb::MsgPetInfo& p : players.WandererTeam(w)) species.insert(p.petcfgid());
    all.push_back({w.dbid, w.name, static_cast<std::uint32_t>(species.size()), 1, 1, w.roleType, true});
  }
  return all;
}

namespace {

// The id breaks ties, which keeps the order the same from one answer to the next although
// std::sort is not stable. Values 50, 50 and 80 for ids 7, 3 and 9 come out as 9, 3, 7.
void BestFirst(std::vector<ServerRanks::Standing>& board) {
  std::sort(board.begin(), board.end(), [](const ServerRanks::Standing& a, const ServerRanks::Standing& b) {
    return a.value != b.value ? a.value > b.value : a.id < b.id;
  });
}

}  // namespace

std::vector<ServerRanks::Standing> ServerRanks::Board(std::uint32_t kind) {
  if (kind == pb::eRT_FightPower) return FightPowerBoard();
  if (kind != pb::eRT_PetDex) return {};
  std::vector<Standing> board = DexEveryone();
  BestFirst(board);
  return board;
}

// Only notes the role, because powers and powerBoard belong to the I/O thread and this may run on
// another one.
void ServerRanks::TeamWritten(std::uint64_t role) {
  const std::lock_guard lock(changesMutex);
  teamsWritten.insert(role);
}

void ServerRanks::RosterChanged() {
  const std::lock_guard lock(changesMutex);
  rosterChanged = true;
}

// The reference points at the kept member, so its content changes with the next call that finds
// something to update.
const std::vector<ServerRanks::Standing>& ServerRanks::FightPowerBoard() {
  std::set<std::uint64_t> written;
  bool reread = false;
  {
    const std::lock_guard lock(changesMutex);
    // The swap takes the marks and clears them in one step under the lock; a team written after it
    // is marked for the next call and not lost.
    written.swap(teamsWritten);
    // A board read at second 100 is kept through 159 and read again at 160. The last test covers a
    // clock set back to before the reading, which also forces a new one.
    reread = rosterChanged || ctx.clock.Now() - boardReadAt >= kBoardSeconds || ctx.clock.Now() < boardReadAt;
    rosterChanged = false;
  }
  if (!reread && written.empty()) return powerBoard;
  // Forgetting the power is what makes the loop below work it out again; the other roles keep
  // theirs.
  for (const std::uint64_t role : written) powers.erase(role);
  if (reread) {
    boardReadAt = ctx.clock.Now();
    // The fresh standings start at value 0. The loop below fills them from powers, so reading the
    // roles again does not work out the power of teams that were not written.
    powerBoard = NamedRoles();
    for (const WandererRecord& w : players.Wanderers()) {
      powerBoard.push_back({w.dbid, w.name, pets.FightPowerOf(players.WandererTeam(w)), 1, 1, w.roleType, true});
    }
  }
  for (Standing& s : powerBoard) {
    // A wanderer's power was set when the board was read and has no entry in powers.
    if (s.wanderer) continue;
    const auto it = powers.find(s.id);
    s.value = it != powers.end() ? it->second : powers.emplace(s.id, pets.TeamFightPower(s.id)).first->second;
  }
  BestFirst(powerBoard);
  return powerBoard;
}

pb::MsgRankRankListRes ServerRanks::RankList(std::uint64_t role, std::uint32_t kind) {
  pb::MsgRankRankListRes res;
  res.set_ranktype(kind);
  res.set_playerrankindex(0);
  res.set_playerrankvalue(0);
  std::vector<Standing> dex;
  if (kind == pb::eRT_PetDex) dex = Board(kind);
  // Both choices are existing vectors, so this binds a reference without copying the kept board;
  // dex is declared outside the condition to live as long as that reference.
  const std::vector<Standing>& board = kind == pb::eRT_FightPower ? FightPowerBoard() : dex;
  const std::size_t shown = std::min<std::size_t>(board.size(), kListSize);
  for (std::size_t i = 0; i < shown; ++i) {
    const Standing& s = board[i];
    pb::MsgRankItem* item = res.add_rankitemlist();
    item->set_rankindex(static_cast<std::uint32_t>(i + 1));
    item->set_playerid(s.id);
    item->set_playername(s.name);
    item->set_valuenumber(s.value);
    item->set_playerhead(s.head);
    item->set_playerlv(s.lv);
    item->set_roletype(s.roleType);
    if (i < kPodium) AddFigure(s, *item);
    // The search covers the shown entries only: a role in place 150 gets index 0 and value 0.
    if (s.id == role) {
      res.set_playerrankindex(static_cast<std::uint32_t>(i + 1));
      res.set_playerrankvalue(s.value);
    }
  }
  return res;
}

void ServerRanks::AddFigure(const Standing& standing, pb::MsgRankItem& item) {
  if (standing.wanderer) {
    // The standing keeps only the wanderer's id, so its outfit is looked up here; when no wanderer
    // has that id, the entry goes out without a figure.
    for (const WandererRecord& w : players.Wanderers()) {
      if (w.dbid != standing.id) continue;
      *item.mutable_avatarinfo() = w.avatar;
      const std::vector<pb::MsgPetInfo> team = players.WandererTeam(w);
      if (!team.empty()) *item.mutable_petinfo() = team.front();
      return;
    }
    return;
  }
  if (ctx.wornAvatar) *item.mutable_avatarinfo() = ctx.wornAvatar(standing.id);
  const auto team = pets.Store().List(standing.id, PetStore::kTeam);
  if (!team.empty()) *item.mutable_petinfo() = team.front().info;
}

// A row with an earlier day does not match, so likes lapse when the day changes without anything
// being deleted.
bool ServerRanks::LikedToday(std::uint64_t role, std::uint32_t counter) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT 1 FROM rank_likes WHERE role = ? AND counter = ? AND day = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, std::int64_t{counter}).Bind(3, ctx.Today());
  return s.Step();
}

std::optional<std::string> ServerRanks::Like(Session& session, std::uint32_t counter) {
  if (counter < kFirstLike || counter > kLastLike) return "counter " + std::to_string(counter) + " is no like counter";
  if (LikedToday(session.roleDbid, counter)) return "counter " + std::to_string(counter) + " was liked today";
  {
    auto lock = ctx.db.Lock();
    // The primary key is role and counter, so today's like overwrites the row of an earlier day
    // instead of adding a second one.
    Stmt s(ctx.db, "INSERT OR REPLACE INTO rank_likes (role, counter, day) VALUES (?, ?, ?)");
    s.Bind(1, static_cast<std::int64_t>(session.roleDbid)).Bind(2, std::int64_t{counter}).Bind(3, ctx.Today());
    s.Run();
  }
  pb::MsgRankRankLikeRes res;
  res.set_rankvaluetype(counter);
  // The reply goes out before the values; the test client's Like reads them as the push that
  // follows an accepted like.
  session.Send(MSG_RANK_LIKE_RES, res);
  PushLikes(session);
  return std::nullopt;
}

void ServerRanks::PushLikes(Session& session) {
  pb::MsgValueInfoSync values;
  // Sends all eight counters, 51 to 58, with 0 for those not liked today, so the client also
  // learns which ones have lapsed.
  for (std::uint32_t counter = kFirstLike; counter <= kLastLike; ++counter) {
    auto* v = values.add_valueinfo();
    v->set_valuekey(counter);
    v->set_valuenumber(LikedToday(session.roleDbid, counter) ? 1u : 0u);
  }
  session.Send(MSG_VALUE_INFO_SYNC, values);
}

ServerRanks& RegisterRankFeature(ServerContext& ctx, ServerPets& pets, ServerProxyPlayers& players) {
  // One row per role and counter: the day of its last like.
  ctx.db.AddMigration("rank", 1,
                      "CREATE TABLE IF NOT EXISTS rank_likes (role INTEGER NOT NULL, counter INTEGER NOT NULL,"
                      " day INTEGER NOT NULL, PRIMARY KEY (role, counter));");
  // The lambdas below hold this object by reference, so it has to live as long as the handlers and
  // hooks can be called.
  auto& ranks = ctx.Keep<ServerRanks>(ctx, pets, players);
  ctx.onEnterWorld.push_back([&ranks](Session& s) {
    // A new role, or a name or level changed while it was away.
    ranks.RosterChanged();
    ranks.PushLikes(s);
  });
  ctx.onLevelChange.push_back([&ranks](Session&) { ranks.RosterChanged(); });
  ctx.onDayChange.push_back([&ranks, &ctx](std::int64_t) {
    // The stored rows do not change at the turn of the day, only what LikedToday makes of them, so
    // the sessions in the world are told here.
    for (Session* s : ctx.sessions.InWorld()) ranks.PushLikes(*s);
  });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgRankRankListReq>(L::Gate, MSG_RANK_RANKLIST_REQ, Needs::InWorld, [&ranks](Session& s, const pb::MsgRankRankListReq& r) {
    if (r.ranktype() != pb::eRT_FightPower && r.ranktype() != pb::eRT_PetDex) {
      ELOG_INFO("localserver: rank list of kind {} asked by role {}: not ranked here, an empty list", r.ranktype(), s.roleDbid);
    }
    // An unranked kind is answered too, with its own kind number and an empty list, so the client
    // is not left waiting.
    s.Send(MSG_RANK_RANKLIST_RES, ranks.RankList(s.roleDbid, r.ranktype()));
  });
  ctx.handlers.Handle<pb::MsgRankRankLikeReq>(L::Gate, MSG_RANK_LIKE_REQ, Needs::InWorld, [&ranks](Session& s, const pb::MsgRankRankLikeReq& r) {
    if (const auto refusal = ranks.Like(s, r.rankvaluetype())) {
      LogRefusal("like", s.roleDbid, *refusal);
      // Counter 0 is no like counter: the button lets go, nothing counts as liked.
      pb::MsgRankRankLikeRes res;
      res.set_rankvaluetype(0);
      s.Send(MSG_RANK_LIKE_RES, res);
    }
  });
  // The caller can report team writes through TeamWritten on this reference; the hooks above
  // report roster changes only.
  return ranks;
}
