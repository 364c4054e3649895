#pragma once
// The arena ladder: every role that enters the world stands on it (a new one at the bottom) with
// its points, invitations (refilled one at a time up to the constant's number), purchases of the
// day, the three rivals drawn for it from the places above, its attack and defence teams, the
// players who beat it and its last 20 reports, all in the database. A challenge names a slot of
// the stored rival list and costs an invitation; the battle runs on the referee against the
// rival's defence team played by the server. A win over a rival above swaps the two places; both
// roles get a report and the loser's defeat list gains the winner, in one transaction. A battle
// under way (the referee keeps it across a stop) is stored with the invitation it took and
// settled in its end's transaction, so a stop never loses its result nor lets it count twice. Defence pets may not be given up.
// A won challenge adds the constant row's points per win, a held defence those per defence. The
// weekday rule (the table ArenaWeekday, attributes admitted per day of the week) is checked when a
// pet joins the attack team and again at every challenge.
// At the week's turn (Sunday in the server clock's zone) each role's grade row of its place is
// owed once per role and week: its weekly rewards (the rune gift bag among them) and its title,
// paid in one transaction with the mark that they are paid. A grant refused then stays owed and is
// paid on the role's next entry; a role offline sees the rewards announced on its next entry, and a
// server that was stopped over one turn or more settles each of those weeks when it next runs. The arena title is the
// one of the role's last paid week, carried by the arena info push. Runs on the game server's I/O
// thread.
#include <cstdint>
#include <optional>
#include <string>
#include <functional>
#include <vector>

#include "config/framework/reward_item.h"
#include "proto/arena.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/server/server_context.h"

class ArenaGradeConfig;
class ServerCurrency;
class ServerProxyPlayers;
class ServerVip;

class ArenaStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit ArenaStore(ServerDb& db_) : db(db_) {}

  struct Role {
    std::uint32_t place = 0;
    std::uint32_t point = 0;
    std::uint32_t invites = 0;
    // When the next invitation is added; 0 while the role holds the refill's number or more.
    std::uint32_t nextInvite = 0;
    std::int64_t buyDay = 0;
    std::uint32_t buysToday = 0;
    // When the rival list may be drawn again for free.
    std::uint32_t freeRefresh = 0;
    std::uint32_t attacks = 0;
    std::uint32_t defences = 0;
    std::uint32_t wins = 0;
    std::uint32_t streak = 0;
  };
  struct Rival {
    std::uint64_t role = 0;
    bool defeated = false;
  };
  struct Defeat {
    std::uint64_t winner = 0;
    std::uint32_t time = 0;
  };
  struct Report {
    std::uint64_t winner = 0;
    std::uint64_t loser = 0;
    std::uint32_t time = 0;
    std::uint64_t other = 0;
  };
  std::optional<Role> Get(std::uint64_t role);
  void Put(std::uint64_t role, const Role& state);
  // The role to the last place, those below it one place up; nothing for a role not on it.
  void MoveToBottom(std::uint64_t role);
  // The lowest place taken; 0 on an empty ladder.
  std::uint32_t LastPlace();
  // The role at a place; 0 when none.
  std::uint64_t AtPlace(std::uint32_t place);
  // The first n places in order.
  std::vector<std::pair<std::uint64_t, Role>> Top(std::uint32_t n);
  struct Entry {
    std::uint64_t role = 0;
    std::uint32_t place = 0;
    std::uint32_t point = 0;
    std::string name;
    std::uint32_t lv = 1;
    std::uint32_t head = 1;
    std::uint32_t roleType = 0;
  };
  // The first n places in order (role, place, points; the face left as a role without a row).
  std::vector<Entry> Ladder(std::uint32_t n);
  // A wanderer's name and look into its entry; unchanged when there is no such wanderer.
  void WandererFace(Entry& e);
  std::vector<Rival> Rivals(std::uint64_t role);
  void SetRivals(std::uint64_t role, const std::vector<Rival>& rivals);
  std::vector<std::uint64_t> Team(std::uint64_t role, std::uint32_t team);
  void SetTeam(std::uint64_t role, std::uint32_t team, const std::vector<std::uint64_t>& pets);
  std::vector<Defeat> Defeats(std::uint64_t role);
  void AddDefeat(std::uint64_t role, const Defeat& defeat);
  // Oldest first, the last `limit` only.
  std::vector<Report> Reports(std::uint64_t role, std::size_t limit);
  void AddReport(std::uint64_t role, const Report& report, std::size_t keep);
  void RemoveDefeat(std::uint64_t role, std::uint64_t winner);
  // The rival of the role's battle under way, paid for and not settled yet; 0 when none.
  std::uint64_t Fight(std::uint64_t role);
  void SetFight(std::uint64_t role, std::uint64_t rival);
  void ClearFight(std::uint64_t role);
  std::vector<std::uint64_t> Fighters();

 private:
  ServerDb& db;
};

class RewardGrants;

class ServerArena {
 public:
  static constexpr std::uint32_t kRoomArena = 3;
  static constexpr std::size_t kTeamLimit = 6;
  static constexpr std::size_t kRivalCount = 3;
  static constexpr std::size_t kReportLimit = 20;
  static constexpr std::uint32_t kRankListSize = 50;
  // Seconds before a drawn rival list may be drawn again for free.
  static constexpr std::uint32_t kFreeRefreshSeconds = 600;

  // Refusals of a challenge.
  enum FightError : std::uint32_t {
    kNoSuchRival = 1,
    kNoInvite = 2,
    kNoAttackTeam = 3,
    kRivalWithoutTeam = 4,
    kBattleRefused = 5,
    kAttributeBarred = 6,
  };

  ServerArena(ServerContext& ctx_, ServerPets& pets_, ServerCurrency& currency_, ServerVip& vip_, BattleRoad& road_, RewardGrants& grants_);

  ArenaStore& Store() { return store; }
  // The wanderers that stand on the ladder as demo rivals; none, no demo rivals.
  ServerProxyPlayers* demo = nullptr;
  // Run for each side online once a battle's points are settled.
  std::vector<std::function<void(Session&)>> onPointsSettled;
  // Run after a challenge or fight-back the role won was settled and pushed.
  std::vector<std::function<void(std::uint64_t role)>> onWon;
  // The role's state with the invitations refilled to now and today's purchases; a role not on
  // the ladder joins at the bottom.
  ArenaStore::Role State(std::uint64_t role);
  void EnterWorld(Session& session);
  void PushInfo(Session& session);
  void PushTeams(Session& session);
  void PushRivals(Session& session);
  // The ladder answer for the role, into `res` (cleared first: a kept record's items are filled
  // again instead of made anew).
  void RankList(std::uint64_t role, pb::MsgArenaRankListRes& res);
  // The answer record the request handler fills and sends.
  pb::MsgArenaRankListRes rankAnswer;
  void OnRefresh(Session& session, bool costDiamond);
  void OnBuyInvite(Session& session);
  void OnAdd(Session& session, std::uint32_t team, std::uint64_t pet);
  void OnRemove(Session& session, std::uint32_t team, std::uint64_t pet);
  void OnSwitch(Session& session, std::uint32_t team, std::uint64_t pet1, std::uint64_t pet2);
  // The challenge of the stored rival in that slot; 0 when the battle started.
  std::uint32_t OnFight(Session& session, std::uint32_t index);
  // A fight-back of a winner on the defeat list; 0 when the battle started.
  std::uint32_t OnFightBack(Session& session, std::uint64_t winner);
  std::function<void()> Ended(Session& session, const NpcBattleEnd& end);
  pb::MsgArenaPetAttrRes WeekdayRule() const;
  // The attributes admitted on the server's weekday (0 Sunday) of today.
  std::int32_t Weekday() const;
  std::uint32_t Constant(const char* key, std::uint32_t fallback);
  // The grade of a ladder place by the grade table; 0 without the table.
  std::uint32_t GradeOf(std::uint32_t place);
  // The server's week number: weeks start on Sunday in the server clock's zone.
  std::int64_t Week() const;
  // Grants the weekly rewards of every week ended since the last settled, each week once; the
  // roles in the world see them at once.
  void SettleWeek();
  // Pays the running week's grade row to the role now, once, as the week's turn will (which then
  // passes the role by): the developer command's early week end.
  void PayRunningWeek(Session& session);
  // A role ready to challenge, for play files on a data folder of any age: the last place (every
  // other stands above it), the invitations full, the best three places above with a defence
  // team as its rivals, none beaten, and in a team that holds no pet able to fight the first team
  // pet.
  void MakeReady(Session& session);
  // The weekly rewards granted and not announced yet, announced to the role.
  void AnnounceWeekly(Session& session);
  // Pays the weeks owed to the role whose grant was refused at their turn; each in one
  // transaction with its mark, so a week is paid once.
  void PayOwedWeeks(std::uint64_t role, Session* session);
  // The weekly rewards of a grade row: pet, diamonds, the rune gift bag (`RuneNumber` runes of
  // the rune row given), gold and arena store points.
  static std::vector<RewardItem> WeeklyRewards(const ArenaGradeConfig& row, std::uint32_t runeRow);
  // The title (an ePlayerTitleType number) of the role's last paid week; 0 when none.
  std::uint32_t TitleOf(std::uint64_t role);

 private:
  // Whether the role's week is recorded paid.
  bool WeekPaid(std::uint64_t role, std::int64_t week);
  // Owes and pays one ended week to each role on the ladder by its place.
  void SettleEndedWeek(std::int64_t week);
  // A fight-back clears the winner's defeat entry once the battle stands.
  std::optional<std::uint32_t> Challenge(Session& session, std::uint64_t rival, bool fightBack);

  std::vector<ArenaStore::Rival> Draw(std::uint64_t role, std::uint32_t place, bool keyed);
  // Name, level and head image of a role or a wanderer.
  struct Face {
    std::string name;
    std::uint32_t lv = 1;
    std::uint32_t head = 1;
  };
  Face FaceOf(std::uint64_t id);
  // Each wanderer takes a place at the bottom on the first entry after the ladder opened.
  void PlaceDemoRivals();
  pb::MsgArenaFightPlayerItem RivalItem(std::uint64_t rival, bool defeated, std::uint32_t index);
  std::vector<pb::MsgPetInfo> DefencePets(std::uint64_t role);
  bool PetQualifiesToday(const pb::MsgPetInfo& pet);
  // Pays one owed week inside the caller's transaction: the grant and the paid mark; the
  // refusal, none when paid.
  std::optional<std::string> PayWeek(std::uint64_t role, std::int64_t week, std::uint32_t gradeId, Session* session);

  ServerContext& ctx;
  ServerPets& pets;
  ServerCurrency& currency;
  ServerVip& vip;
  BattleRoad& road;
  RewardGrants& grants;
  ArenaStore store;
  bool demoPlaced = false;
};

ServerArena& RegisterArenaFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, ServerVip& vip, BattleRoad& battles,
                                  ServerProxyPlayers& players, RewardGrants& grants);
