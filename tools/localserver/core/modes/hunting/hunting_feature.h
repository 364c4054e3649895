#pragma once
// The hunting zone on the game server. Per role it keeps today's seconds spent in the zone and
// pets met (both counted again from the server clock's day), the lucky value, whether the role is
// in the zone and since when, the one-key set and where the role stood before (feature "hunting").
// The day information names today's pets by the server's week day: a day row's area-pet rows of
// weight up to kGoodPetWeight are the day's high-rate pets, the rest its normal ones, each with
// the hunting area that holds its pet area (0: every area). Entering needs the daily window open
// (the options' hours in the server's zone), seconds left today and a ticket, which it takes; it
// moves the role into scene 210. The stay ends when today's seconds run out or the window
// closes (checked each server second), or when the role leaves; then the seconds spent are written
// and the role goes back. In the zone, a one-key meet draws up to five pets by weight from the day
// pets of the area the role stands in (of the whole zone outside every area), within the meets
// its VIP level allows today, at its team's level less one; the set replaces the last one. A met
// pet neither fought nor caught is fought in a hunting battle of the referee; its end marks the
// pet fought (and caught when it was). The one-key catch, within the VIP level's catches a day,
// tries every met pet neither fought nor caught: it takes the balls the quick-catch rows ask for
// each one's rank (all held, and room for every pet, or nothing is taken) and decides each catch
// by the referee's catch rule at hit points drawn from the role's sequence, a caught pet going
// to the pet store, a missed one marked fought. A legendary pet (of the legendary rank) comes into
// one of the zone's areas on the options' schedule or by the developer command "hunt legendary",
// is pushed to the roles in the zone with its seconds left, and flees when they run out; the
// team fights it as a wild pet (223001), and beating or catching it ends its stay for everyone.
// Each zone day keeps its legendary pets and, per role and pet, the fights, the damage (the
// ranking, 223003) and whether the role caught it. A refusal changes nothing, logs one line and is
// answered with its own reply naming nothing done (the records carry no code): a legendary fight
// naming pet 0, a met pet's fight naming pet 0, a meet with the set as it stands, an entry followed
// by the stay as it stands. I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/localserver/core/server/server_context.h"

struct BattleRoad;
struct HuntingBattleEnd;
struct WalkHooks;
class RewardGrants;
class ServerItems;
class ServerPets;
class ServerVip;

struct HuntingVisit {
  std::uint32_t secondsUsed = 0;
  std::uint32_t meets = 0;
  // Today's one-key catches.
  std::uint32_t quickCatches = 0;
  std::uint32_t lucky = 0;
  bool inZone = false;
  std::uint32_t enteredAt = 0;
  std::vector<std::uint32_t> oneKey;
  std::uint32_t fromScene = 0;
  engine::Vector3 fromPos{};
};

// One pet of the role's one-key set.
struct HuntingMet {
  std::uint32_t index = 0;
  std::uint32_t pet = 0;
  std::uint32_t lv = 0;
  bool battled = false;
  bool caught = false;
  std::uint32_t area = 0;
};

// A legendary pet's stay in the zone: `slot` is the schedule's period of the day (-1: brought by
// the developer command); `ended` once it fled or was beaten (`beatenBy` the role, else 0).
struct HuntingLegendary {
  std::int64_t id = 0;
  std::int64_t day = 0;
  std::int64_t slot = -1;
  std::uint32_t pet = 0;
  std::uint32_t area = 0;
  std::uint32_t appearedAt = 0;
  std::uint32_t fleesAt = 0;
  std::uint64_t beatenBy = 0;
  bool ended = false;
};

// A role's day with one legendary species.
struct HuntingLegendaryFights {
  std::uint32_t pet = 0;
  std::uint32_t fights = 0;
  std::uint64_t damage = 0;
  bool caught = false;
};

class HuntingStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit HuntingStore(ServerDb& db_) : db(db_) {}
  // Today's counts of an earlier day read as 0.
  HuntingVisit Get(std::uint64_t role, std::int64_t today);
  void Put(std::uint64_t role, const HuntingVisit& v, std::int64_t today);
  // The roles stored as in the zone.
  std::vector<std::uint64_t> InZone();
  // The one-key set by index; PutMet replaces it.
  std::vector<HuntingMet> Met(std::uint64_t role);
  void PutMet(std::uint64_t role, const std::vector<HuntingMet>& met);

  // The day's newest legendary stay; that of an id.
  std::optional<HuntingLegendary> LatestLegendary(std::int64_t day);
  std::optional<HuntingLegendary> Legendary(std::int64_t id);
  std::uint32_t LegendaryCount(std::int64_t day);
  bool HasLegendarySlot(std::int64_t day, std::int64_t slot);
  std::int64_t AddLegendary(const HuntingLegendary& l);
  void EndLegendary(std::int64_t id, std::uint64_t beatenBy);
  // Adds one fight with its damage (and the catch) to the role's day with the species.
  void AddLegendaryFight(std::int64_t day, std::uint64_t role, std::uint32_t pet, std::uint64_t damage, bool caught);
  std::vector<HuntingLegendaryFights> LegendaryFights(std::int64_t day, std::uint64_t role);
  // The day's roles by damage to the species, highest first (ties by role id).
  std::vector<std::pair<std::uint64_t, std::uint64_t>> LegendaryRanking(std::int64_t day, std::uint32_t pet);

 private:
  ServerDb& db;
};

class ServerHunting {
 public:
  static constexpr std::uint32_t kSceneId = 210;
  static constexpr std::uint32_t kTicketItem = 300000;
  static constexpr std::int32_t kGoodPetWeight = 30;
  static constexpr std::uint32_t kMeetSetSize = 5;
  // A legendary battle's key: this base plus the stay's id (met pets are keyed by index).
  static constexpr std::uint32_t kLegendaryKey = 1000;
  static constexpr std::size_t kRankLength = 50;

  ServerHunting(ServerContext& ctx_, WalkHooks& walk_, ServerItems& items_, ServerVip& vip_, ServerPets& pets_, BattleRoad& road_,
                RewardGrants& grants_)
      : ctx(ctx_), walk(walk_), items(items_), vip(vip_), pets(pets_), road(road_), grants(grants_), store(ctx_.db) {}

  void DayInfo(Session& session);
  // The requests of the zone: each the reason when refused, having changed nothing.
  std::optional<std::string> Enter(Session& session);
  // Run after an entry took its ticket and moved the role into the zone.
  std::vector<std::function<void(Session&)>> onEntered;
  std::optional<std::string> Exit(Session& session);
  std::optional<std::string> OneKeyMeet(Session& session);
  std::optional<std::string> FightPet(Session& session, std::uint32_t index);
  std::optional<std::string> OneKeyCatch(Session& session);
  // Logs a refused request of the zone and answers it with its own reply, naming nothing done.
  void Refuse(Session& session, MsgTypes request, const std::string& why);
  // A hunting battle's end: a met pet's marks it, a legendary one's is counted.
  void BattleEnded(Session& session, const HuntingBattleEnd& end);
  // The legendary pet of the species in the zone now, fought by the team.
  void GotoLegendary(Session& session, std::uint32_t pet);
  void LegendaryRank(Session& session, std::uint32_t pet);
  // The legendary pet in the zone now, if any.
  std::optional<HuntingLegendary> CurrentLegendary();
  // Brings a legendary pet into the zone now (the schedule's slot, or -1); the reason when none comes.
  std::optional<std::string> BringLegendary(std::int64_t slot, std::uint32_t fleesAt);
  // Records one fight of the role's team against the legendary pet in the zone (one that comes and
  // flees within the second when none is there), ended as a lost battle whose damage is
  // kRecordedDamagePerLevel per team level: the fight counts, the damage ranks, the 223000 push
  // follows. The reason when nothing was recorded.
  std::optional<std::string> RecordLegendaryFight(Session& session);
  static constexpr std::uint32_t kRecordedDamagePerLevel = 50;
  void EnterWorld(Session& session);
  // Ends the stays whose seconds ran out or whose window closed.
  void Second();

  // Second of the server's day in its zone, and whether the window holds it.
  std::uint32_t SecondOfDay() const;
  bool IsOpen() const;
  // Seconds the role may still spend in the zone today, counting a stay under way.
  std::uint32_t SecondsLeft(const HuntingVisit& v) const;
  // Today's meets the role's VIP level allows.
  std::uint32_t MeetAllowance(std::uint64_t role);
  // Today's one-key catches the role's VIP level allows.
  std::uint32_t QuickCatchAllowance(std::uint64_t role);

 private:
  // Writes the seconds spent and moves the role back; a forced end first says the stay is over.
  void EndStay(Session& session, HuntingVisit& v, bool forced);
  void SendInfo(Session& session, const HuntingVisit& v);
  // The in-zone push to every role in the zone now (a legendary pet came or went).
  void SendInfoToZone();
  void LegendarySecond();
  void LegendaryEnded(Session& session, const HuntingBattleEnd& end);
  void PushLegendaryCome(Session& session);
  std::uint32_t TeamLevel(std::uint64_t role);
  // Today's one-key catches as the player value the catch screen reads.
  void PushQuickCatches(Session& session, const HuntingVisit& v);

  ServerContext& ctx;
  WalkHooks& walk;
  ServerItems& items;
  ServerVip& vip;
  ServerPets& pets;
  BattleRoad& road;
  RewardGrants& grants;
  HuntingStore store;
};

// The caught pets go through the grants.
ServerHunting& RegisterHuntingFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, ServerVip& vip, ServerPets& pets,
                                      BattleRoad& road, RewardGrants& grants);
