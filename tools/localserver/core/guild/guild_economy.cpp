/*
 * Runs a guild's shared economy: donations that raise its experience and funds, daily boxes opened
 * by the number of donations, science levels paid from the funds, and diamond packets split into
 * shares for members. GuildEconomyStore holds the queries and takes the database lock in each of
 * them, while ServerGuildEconomy holds the rules and the pushes. A request that changes state
 * first checks membership and its table row, then writes inside one transaction, commits, and
 * after that answers and pushes to the online members. A refusal returns its reason before Commit
 * is reached; an empty result means success. Registration at the end declares the tables, hooks
 * into the guild and store features and binds the messages.
 */
#include "tools/localserver/core/guild/guild_economy.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "config/framework/reward_item.h"
#include "config/tables/consortia_donate_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/common/common_store_feature.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

// The database binds and reads signed 64-bit integers while ids and amounts are unsigned here. The
// cast keeps the bit pattern, so a value above the signed maximum is stored as negative and
// GuildU64 turns it back into the same number.
std::int64_t GuildS64(std::uint64_t v) { return static_cast<std::int64_t>(v); }
std::uint64_t GuildU64(std::int64_t v) { return static_cast<std::uint64_t>(v); }
// Keeps the low 32 bits, so it suits columns such as types, levels, counts and timestamps. Ids,
// funds and diamond amounts go through GuildU64.
std::uint32_t GuildU32(std::int64_t v) { return static_cast<std::uint32_t>(v); }

// Currency ids in the form the table rows and the currency changes use; Donate compares a row's
// CostType with the first two.
constexpr std::uint32_t kGuildDonateGold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);
constexpr std::uint32_t kGuildDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
constexpr std::uint32_t kGuildPointCurrency = static_cast<std::uint32_t>(eCurrencyType::eCT_ConsortiaPoint);
// The StoreType of the goods PushStore lists. A change in another kind of store causes no guild
// store push.
constexpr std::uint32_t kGuildStoreKind = 4;

// Reads columns by position, so the numbers here must follow the column order of
// kGuildPacketColumns. A column added in the middle there shifts each one after it here.
GuildPacketRow ReadGuildPacket(const Stmt& s) {
  GuildPacketRow p;
  p.id = GuildU64(s.Int(0));
  p.guild = GuildU64(s.Int(1));
  p.giver = GuildU64(s.Int(2));
  p.type = GuildU32(s.Int(3));
  p.amount = GuildU64(s.Int(4));
  p.shares = GuildU32(s.Int(5));
  p.blessing = s.Text(6);
  p.expires = GuildU32(s.Int(7));
  return p;
}

// Shared start of the packet queries, to which Packet and Packets append their own WHERE part.
constexpr const char* kGuildPacketColumns = "SELECT id, guild, giver, type, amount, shares, blessing, expires FROM guild_packets";

}  // namespace

// Guild 7 and packet 12 give "7-12". Clients name a packet by this text, and the guild in front
// lets PacketByKey tell a made-up pairing from a real one.
std::string GuildKey(std::uint64_t guild, std::uint64_t id) { return std::to_string(guild) + "-" + std::to_string(id); }

// Returns the number after the first dash: "7-12" gives 12, while "12", "7-" and "7-1x" give
// nothing. The part before the dash is not looked at, so "abc-12" gives 12 too, and a caller must
// still compare the whole key as PacketByKey does.
std::optional<std::uint64_t> GuildKeyId(const std::string& key) {
  const auto dash = key.find('-');
  // A key that ends in its dash is turned away here, otherwise the loop would read no digit and
  // answer id 0. The length limit bounds the work on a text sent by a client.
  if (dash == std::string::npos || dash + 1 >= key.size() || key.size() > 40) return std::nullopt;
  std::uint64_t id = 0;
  for (char c : key.substr(dash + 1)) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return id;
}

std::string GuildPacketRow::Key() const { return GuildKey(guild, id); }

// The keys carry rules the code relies on. Counters are keyed by day, so a new day starts at zero
// with no reset. The (role, day, box) key allows one take of a box per role and day. The unique
// index on (packet, taker) skips taker 0, because that marks a free share and a packet with
// several free shares would otherwise collide with itself.
void GuildEconomyStore::AddMigrations(ServerDb& db) {
  db.AddMigration("guild_economy", 1,
                  "CREATE TABLE IF NOT EXISTS guild_funds (guild INTEGER PRIMARY KEY, funds INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_donation_days ("
                  " guild INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (guild, day));"
                  "CREATE TABLE IF NOT EXISTS guild_role_donation_days ("
                  " role INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (role, day));"
                  "CREATE TABLE IF NOT EXISTS guild_box_takes ("
                  " role INTEGER NOT NULL, day INTEGER NOT NULL, box INTEGER NOT NULL, PRIMARY KEY (role, day, box));"
                  "CREATE TABLE IF NOT EXISTS guild_science ("
                  " guild INTEGER NOT NULL, attr_type INTEGER NOT NULL, level INTEGER NOT NULL,"
                  " PRIMARY KEY (guild, attr_type));"
                  "CREATE TABLE IF NOT EXISTS guild_packets ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, guild INTEGER NOT NULL, giver INTEGER NOT NULL,"
                  " type INTEGER NOT NULL, amount INTEGER NOT NULL, shares INTEGER NOT NULL, blessing TEXT NOT NULL,"
                  " expires INTEGER NOT NULL);"
                  "CREATE INDEX IF NOT EXISTS guild_packets_by_guild ON guild_packets (guild, id);"
                  "CREATE TABLE IF NOT EXISTS guild_packet_shares ("
                  " packet INTEGER NOT NULL, idx INTEGER NOT NULL, amount INTEGER NOT NULL, taker INTEGER NOT NULL,"
                  " PRIMARY KEY (packet, idx));"
                  "CREATE UNIQUE INDEX IF NOT EXISTS guild_packet_one_take ON guild_packet_shares (packet, taker)"
                  " WHERE taker != 0;");
}

// A guild gets its row with the first SetFunds; until then its funds read as 0.
std::uint64_t GuildEconomyStore::Funds(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT funds FROM guild_funds WHERE guild = ?");
  s.Bind(1, GuildS64(guild));
  return s.Step() ? GuildU64(s.Int(0)) : 0u;
}

// Stores the new total, not a difference. A caller that adds or subtracts must read Funds and
// write here within one transaction, or a change made in between is overwritten.
void GuildEconomyStore::SetFunds(std::uint64_t guild, std::uint64_t funds) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO guild_funds (guild, funds) VALUES (?, ?) ON CONFLICT(guild) DO UPDATE SET funds = excluded.funds");
  s.Bind(1, GuildS64(guild)).Bind(2, GuildS64(funds));
  s.Run();
}

// Counts the donations of the whole guild on that day, which is what opens the boxes. No row means
// none yet.
std::uint32_t GuildEconomyStore::GuildDonations(std::uint64_t guild, std::int64_t day) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT count FROM guild_donation_days WHERE guild = ? AND day = ?");
  s.Bind(1, GuildS64(guild)).Bind(2, day);
  return s.Step() ? GuildU32(s.Int(0)) : 0u;
}

// Keyed by role without the guild, so a member who moves to another guild takes today's count
// along.
std::uint32_t GuildEconomyStore::RoleDonations(std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT count FROM guild_role_donation_days WHERE role = ? AND day = ?");
  s.Bind(1, GuildS64(role)).Bind(2, day);
  return s.Step() ? GuildU32(s.Int(0)) : 0u;
}

// Raises two counters for one donation: the guild's, which TakeBox compares with a box's need, and
// the role's, which Donate compares with the daily limit. Donate calls it inside its transaction
// so that both move together with the payment.
void GuildEconomyStore::CountDonation(std::uint64_t guild, std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  Stmt g(db,
         "INSERT INTO guild_donation_days (guild, day, count) VALUES (?, ?, 1)"
         " ON CONFLICT(guild, day) DO UPDATE SET count = count + 1");
  g.Bind(1, GuildS64(guild)).Bind(2, day);
  g.Run();
  Stmt r(db,
         "INSERT INTO guild_role_donation_days (role, day, count) VALUES (?, ?, 1)"
         " ON CONFLICT(role, day) DO UPDATE SET count = count + 1");
  r.Bind(1, GuildS64(role)).Bind(2, day);
  r.Run();
}

// Box ids in rising order, empty when the role took none that day. The guild feature reads them
// through its takenBoxes hook.
std::vector<std::uint32_t> GuildEconomyStore::TakenBoxes(std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT box FROM guild_box_takes WHERE role = ? AND day = ? ORDER BY box");
  s.Bind(1, GuildS64(role)).Bind(2, day);
  std::vector<std::uint32_t> out;
  while (s.Step()) out.push_back(GuildU32(s.Int(0)));
  return out;
}

// A plain insert with no conflict clause, on purpose: a second take of the same box on the same
// day breaks the primary key, and the failed Run is how the caller learns of it. No separate check
// beforehand is needed.
bool GuildEconomyStore::TakeBox(std::uint64_t role, std::int64_t day, std::uint32_t box) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO guild_box_takes (role, day, box) VALUES (?, ?, ?)");
  s.Bind(1, GuildS64(role)).Bind(2, day).Bind(3, GuildS64(box));
  return s.Run();
}

// Pairs of attribute type and level, ordered by type. A type the guild has not raised has no row
// and is absent from the list.
std::vector<std::pair<std::uint32_t, std::uint32_t>> GuildEconomyStore::Science(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT attr_type, level FROM guild_science WHERE guild = ? ORDER BY attr_type");
  s.Bind(1, GuildS64(guild));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  while (s.Step()) out.emplace_back(GuildU32(s.Int(0)), GuildU32(s.Int(1)));
  return out;
}

// Answers 0 for a type without a row, so the first level UpScience looks for is 1.
std::uint32_t GuildEconomyStore::ScienceLevel(std::uint64_t guild, std::uint32_t attrType) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT level FROM guild_science WHERE guild = ? AND attr_type = ?");
  s.Bind(1, GuildS64(guild)).Bind(2, GuildS64(attrType));
  return s.Step() ? GuildU32(s.Int(0)) : 0u;
}

// Overwrites the level with the one given; the step from one level to the next is checked by
// UpScience.
void GuildEconomyStore::SetScienceLevel(std::uint64_t guild, std::uint32_t attrType, std::uint32_t level) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guild_science (guild, attr_type, level) VALUES (?, ?, ?)"
         " ON CONFLICT(guild, attr_type) DO UPDATE SET level = excluded.level");
  s.Bind(1, GuildS64(guild)).Bind(2, GuildS64(attrType)).Bind(3, GuildS64(level));
  s.Run();
}

// Writes the packet and one row per share, each with taker 0 for free. The id in p is ignored,
// since the database assigns one and it is returned. Call it inside a transaction, as GivePacket
// does, so that a packet does not stand without its shares.
std::uint64_t GuildEconomyStore::AddPacket(const GuildPacketRow& p, const std::vector<std::uint64_t>& shares) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO guild_packets (guild, giver, type, amount, shares, blessing, expires) VALUES (?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, GuildS64(p.guild)).Bind(2, GuildS64(p.giver)).Bind(3, GuildS64(p.type)).Bind(4, GuildS64(p.amount)).Bind(5, GuildS64(p.shares));
  s.Bind(6, p.blessing).Bind(7, GuildS64(p.expires));
  s.Run();
  // Must be read before the shares go in, because each share is an insert of its own and would
  // replace the last insert id.
  const auto id = GuildU64(db.LastInsertId());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    Stmt share(db, "INSERT INTO guild_packet_shares (packet, idx, amount, taker) VALUES (?, ?, ?, 0)");
    share.Bind(1, GuildS64(id)).Bind(2, static_cast<std::int64_t>(i)).Bind(3, GuildS64(shares[i]));
    share.Run();
  }
  return id;
}

std::optional<GuildPacketRow> GuildEconomyStore::Packet(std::uint64_t id) {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kGuildPacketColumns) + " WHERE id = ?").c_str());
  s.Bind(1, GuildS64(id));
  if (!s.Step()) return std::nullopt;
  return ReadGuildPacket(s);
}

// Oldest first and with expired packets included. EnterWorld filters by expiry itself, while
// Ranking counts them all.
std::vector<GuildPacketRow> GuildEconomyStore::Packets(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kGuildPacketColumns) + " WHERE guild = ? ORDER BY id").c_str());
  s.Bind(1, GuildS64(guild));
  std::vector<GuildPacketRow> out;
  while (s.Step()) out.push_back(ReadGuildPacket(s));
  return out;
}

// Ordered by index, which makes TakeShare hand out the lowest free share first.
std::vector<GuildShareRow> GuildEconomyStore::Shares(std::uint64_t packet) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT idx, amount, taker FROM guild_packet_shares WHERE packet = ? ORDER BY idx");
  s.Bind(1, GuildS64(packet));
  std::vector<GuildShareRow> out;
  while (s.Step()) out.push_back(GuildShareRow{GuildU32(s.Int(0)), GuildU64(s.Int(1)), GuildU64(s.Int(2))});
  return out;
}

// Gives the taker the first free share, or nothing if the taker holds one already or none is free.
// With takers 5, 0, 0, role 5 gets nothing and role 9 gets index 1. A taker of 0 would match the
// free shares and get nothing.
std::optional<GuildShareRow> GuildEconomyStore::TakeShare(std::uint64_t packet, std::uint64_t taker) {
  // Shares takes the same lock again below, so this lock has to allow a second hold by the same
  // thread.
  auto lock = db.Lock();
  std::optional<GuildShareRow> free;
  for (const GuildShareRow& share : Shares(packet)) {
    if (share.taker == taker) return std::nullopt;
    // Remembers the first free share but keeps walking, so that a share the taker already holds is
    // found wherever it stands.
    if (share.taker == 0 && !free) free = share;
  }
  if (!free) return std::nullopt;
  // Taken under the lock that read it free; the index refuses a second share of one taker.
  Stmt s(db, "UPDATE guild_packet_shares SET taker = ? WHERE packet = ? AND idx = ? AND taker = 0");
  s.Bind(1, GuildS64(taker)).Bind(2, GuildS64(packet)).Bind(3, GuildS64(free->index));
  if (!s.Run()) return std::nullopt;
  // The copy was read before the update, so the taker is set here for the returned row to match
  // the stored one.
  free->taker = taker;
  return free;
}

// ---- the rules

std::uint32_t ServerGuildEconomy::LevelFor(std::uint32_t exp) {
  // Level 1 is the floor when no row's need is met. Each row whose NeedExp is reached is
  // considered and the highest ID wins, so table order does not matter. If levels 1, 2 and 3
  // needed 0, 100 and 300, an exp of 250 would give level 2.
  std::uint32_t level = 1;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, ConsortiaLevelConfig>(ConsortiaDonateTool::LEVEL_FILE)) {
    if (row->NeedExp <= exp) level = std::max(level, row->ID);
  }
  return level;
}

// Charges the role, grants its guild points, then raises the guild's exp, level and funds, the
// member's contribution and both daily counters, in one transaction. Returns nothing on success
// and the reason on refusal. The success reply is sent from here, the refusal reply by the
// registered handler.
std::optional<std::string> ServerGuildEconomy::Donate(Session& session, std::uint32_t donateId) {
  const std::uint64_t role = session.roleDbid;
  const auto member = guilds.Store().Member(role);
  if (!member) return Refuse("donation", role, "the role is in no guild");
  const auto* found = ctx.tables.Get<std::uint32_t, ConsortiaDonateConfig>(ConsortiaDonateTool::DONATE_FILE).Find(donateId);
  if (found == nullptr) return Refuse("donation", role, "no such donation");
  const ConsortiaDonateConfig& row = **found;
  // Keeps a table row with some other cost type from charging a currency that donations are not
  // meant to take.
  if (row.CostType != kGuildDonateGold && row.CostType != kGuildDiamond) return Refuse("donation", role, "the donation costs neither gold nor diamonds");
  const std::int64_t today = ctx.Today();
  const std::uint32_t limit = guilds.ConstValue("ConsortiaDonateDayNumber", 3);
  {
    ServerDb::Transaction tx(ctx.db);
    // Read again inside the transaction: another member's change waits for this one.
    const auto guild = guilds.Store().Guild(member->guild);
    // A copy that is changed and written back below, so it has to be the row as it stands inside
    // the transaction.
    auto self = guilds.Store().Member(role);
    if (!guild || !self) return Refuse("donation", role, "the guild is gone");
    // Counted inside the transaction, so two donations close together cannot both use the last try
    // of the day.
    if (store.RoleDonations(role, today) >= limit) return Refuse("donation", role, "today's donations are used up");
    // The cost goes in as a negative change. A refusal here comes before the guild or member rows
    // have been touched.
    if (!currency.Change(role, {{row.CostType, -static_cast<std::int64_t>(row.CostNumber)}}, "guild donation", &session)) {
      return Refuse("donation", role, "too little to donate");
    }
    // The guild points the donation earns go through the one grant.
    GrantExtras points;
    if (row.AddPoint > 0) points.currencies.emplace_back(kGuildPointCurrency, static_cast<std::int64_t>(row.AddPoint));
    if (!points.currencies.empty()) {
      if (auto why = grants.GrantRewards(role, {}, points, "guild donation", &session)) return Refuse("donation", role, *why);
    }
    GuildRow raised = *guild;
    // The sum is made in 64 bits and capped. An exp of 4294967290 plus 10 stays at 4294967295,
    // where 32-bit addition would wrap to 4 and drop the guild to a tiny exp.
    raised.exp = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{raised.exp} + row.AddExp,
                                                                    std::numeric_limits<std::uint32_t>::max()));
    // The level can only rise here. A guild whose stored level is above what its exp earns by the
    // table keeps it.
    raised.level = std::max(raised.level, LevelFor(raised.exp));
    guilds.Store().PutGuild(raised);
    self->donations = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{self->donations} + row.AddContribution,
                                                                         std::numeric_limits<std::uint32_t>::max()));
    guilds.Store().PutMember(*self);
    // Reading and writing in the same transaction keeps another member's donation from being lost
    // between the two.
    store.SetFunds(guild->id, store.Funds(guild->id) + row.AddFunds);
    store.CountDonation(guild->id, role, today);
    // An optional hook, called before Commit and just for rows that give stars. It is handed the
    // guild, the role and the number of stars.
    if (row.AddStar > 0 && starsDonated) starsDonated(guild->id, role, row.AddStar);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} made donation {} to guild {}", role, donateId, member->guild);
  pb::MsgConsortiaDonateRes res;
  res.set_donateid(donateId);
  session.Send(MSG_CONSORTIA_DONATE_RES, res);
  // Pushed after the commit, so the members are shown numbers that have been kept. The member list
  // goes out to each online member because this role's contribution in it changed.
  guilds.PushBaseInfo(member->guild);
  for (Session* s : guilds.Online(member->guild)) guilds.PushMembers(s->roleDbid, member->guild);
  PushFunds(member->guild);
  return std::nullopt;
}

// A box opens by the guild's donations of the day but is taken once per role. If a box needs 10,
// it opens for every member once the guild has made 10 together, even for one who donated nothing.
std::optional<std::string> ServerGuildEconomy::TakeBox(Session& session, std::uint32_t boxId) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("box", role, "the role is in no guild");
  const auto* found = ctx.tables.Get<std::uint32_t, ConsortiaDonateBoxConfig>(ConsortiaDonateTool::BOX_FILE).Find(boxId);
  if (found == nullptr) return Refuse("box", role, "no such box");
  const ConsortiaDonateBoxConfig& row = **found;
  const std::int64_t today = ctx.Today();
  {
    ServerDb::Transaction tx(ctx.db);
    if (store.GuildDonations(*guild, today) < row.NeedDonateNumber) return Refuse("box", role, "today's donations are below the box's");
    // The take is recorded before the reward is granted, so a repeated request stops here. If the
    // grant is refused, the return comes before Commit.
    if (!store.TakeBox(role, today, boxId)) return Refuse("box", role, "the box was taken today");
    // A row without an item or with a count of 0 grants nothing, yet the box still counts as
    // taken.
    if (row.RewardItem != 0 && row.RewardNumber != 0) {
      const std::vector<RewardItem> reward{
          RewardItem(eRewardItemType::eRTT_Item, row.RewardItem, static_cast<std::uint32_t>(row.RewardNumber), 0)};
      if (auto why = grants.GrantRewards(role, reward, "guild donation box", &session)) return Refuse("box", role, *why);
    }
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} took donation box {}", role, boxId);
  pb::MsgConsortiaDonateGetBoxRes res;
  res.set_boxid(boxId);
  session.Send(MSG_CONSORTIA_DONATE_GETBOX_RES, res);
  guilds.PushStanding(role);
  return std::nullopt;
}

// Buys the next level of one attribute with guild funds. The level output is filled on every path,
// because the handler sends it back either way: the new level on success, the current one on
// refusal, and 0 for a role without a guild.
std::optional<std::string> ServerGuildEconomy::UpScience(Session& session, std::uint32_t attrType, std::uint32_t* level) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = guilds.ActorOf(role);
  *level = actor ? store.ScienceLevel(actor->member.guild, attrType) : 0u;
  if (!actor) return Refuse("science", role, "the role is in no guild");
  // The right comes from the member's office in the guild, not from membership alone.
  if (!actor->duty->SciTech) return Refuse("science", role, "the office may not raise science");
  const std::uint64_t guildId = actor->member.guild;
  const ConsortiaSciTechConfig* next = nullptr;
  // Looks for the row of this type exactly one level up, so levels cannot be skipped. At level 2
  // it wants the row with SciTechLv 3; if there is none, the type is at its top or unknown.
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, ConsortiaSciTechConfig>(ConsortiaSciTechConfigTool::FILE_NAME)) {
    if (row->AttrType == static_cast<std::int32_t>(attrType) && row->SciTechLv == *level + 1) {
      next = row.get();
      break;
    }
  }
  if (next == nullptr) return Refuse("science", role, "no higher level of that type");
  {
    ServerDb::Transaction tx(ctx.db);
    const auto guild = guilds.Store().Guild(guildId);
    if (!guild) return Refuse("science", role, "the guild is gone");
    if (guild->level < next->NeedConsortiaLv) return Refuse("science", role, "the guild's level is too low");
    const std::uint64_t funds = store.Funds(guildId);
    // Must come before the subtraction: funds are unsigned, and 50 minus 80 would wrap to a huge
    // balance.
    if (funds < next->CostSciTechPoint) return Refuse("science", role, "the guild's funds are too low");
    store.SetFunds(guildId, funds - next->CostSciTechPoint);
    store.SetScienceLevel(guildId, attrType, next->SciTechLv);
    tx.Commit();
  }
  *level = next->SciTechLv;
  ELOG_INFO("localserver: role {} raised science {} of guild {} to {}", role, attrType, guildId, *level);
  // Both pushes read the store again, so they have to follow the commit. Funds are pushed as well
  // because the level was paid from them.
  PushScience(guildId);
  PushFunds(guildId);
  return std::nullopt;
}

// The first shares take the remainder, one each: 10 in 3 shares gives 4, 3, 3. The count must not
// be 0, as it is the divisor; GivePacket refuses such a row before it gets here.
std::vector<std::uint64_t> ServerGuildEconomy::SplitEven(std::uint64_t amount, std::uint32_t count) {
  std::vector<std::uint64_t> out(count, amount / count);
  for (std::uint64_t i = 0; i < amount % count; ++i) ++out[i];
  return out;
}

// Draws random shares that add up exactly to the amount. It needs a count of at least 1 and an
// amount no smaller than the count, otherwise the subtraction in the upper bound wraps. For 100 in
// 4 shares the first bound is the smaller of 97 and 50, so the first share is 1 to 50.
std::vector<std::uint64_t> ServerGuildEconomy::SplitDrawn(std::uint64_t role, std::uint64_t amount, std::uint32_t count) {
  std::vector<std::uint64_t> out;
  std::uint64_t left = amount;
  // Draws one share fewer than the count. The last share is whatever is left, which keeps the sum
  // exact but also means the cap does not apply to it: after small draws it can be large.
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    const std::uint64_t sharesLeft = count - i;
    // At least 1 each, at most twice the even share, and enough left for the shares after it.
    const std::uint64_t most = std::min(left - (sharesLeft - 1), std::max<std::uint64_t>(1, 2 * (left / sharesLeft)));
    // The draw starts at 0, so the added 1 makes the range 1 to most and no share is empty.
    const std::uint64_t share = 1 + ctx.random.Below(role, most);
    out.push_back(share);
    left -= share;
  }
  out.push_back(left);
  return out;
}

// Takes the full cost from the giver at once and stores the packet already split. Taking a share
// later just assigns a stored amount, so the order of takers cannot change the total paid out.
std::optional<std::string> ServerGuildEconomy::GivePacket(Session& session, std::uint32_t type, std::uint32_t distriType,
                                                          const std::string& blessing) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("red packet", role, "the role is in no guild");
  const auto* found = ctx.tables.Get<std::uint32_t, ConsortiaRedPocketConfig>(ConsortiaDonateTool::RED_POCKET_FILE).Find(type);
  if (found == nullptr) return Refuse("red packet", role, "no such packet");
  const ConsortiaRedPocketConfig& row = **found;
  // Both splits depend on this check. It rules out a count of 0 and makes sure there is at least
  // one diamond for each share.
  if (row.PocketNumber == 0 || row.CostDiamond < row.PocketNumber) return Refuse("red packet", role, "the packet's row splits into nothing");
  if (distriType != kDistriRandom && distriType != kDistriEven) return Refuse("red packet", role, "no such distribution");
  // The limit is in bytes, not characters: at 90 bytes a blessing holds 30 characters of three
  // bytes each.
  if (blessing.size() > guilds.ConstValue("ConsortiaBlessingMaxBytes", 90) || !Utf8::IsValid(blessing)) {
    return Refuse("red packet", role, "the blessing is too long or not UTF-8");
  }
  if (guilds.TextRefusal(blessing)) return Refuse("red packet", role, "the blessing holds a forbidden text");
  // The id stays 0 until AddPacket returns the real one. The expiry is stored as a point in time,
  // so a later change of KeepSeconds in the table does not move packets already given.
  GuildPacketRow packet{0, *guild, role, type, row.CostDiamond, row.PocketNumber, blessing, ctx.clock.Now() + row.KeepSeconds};
  {
    ServerDb::Transaction tx(ctx.db);
    if (!currency.Change(role, {{kGuildDiamond, -static_cast<std::int64_t>(row.CostDiamond)}}, "guild red packet", &session)) {
      return Refuse("red packet", role, "too few diamonds");
    }
    const auto shares = distriType == kDistriEven ? SplitEven(packet.amount, packet.shares)
                                                  : SplitDrawn(role, packet.amount, packet.shares);
    // The id has to be filled in before Key() is used for the log and the push below, or the key
    // would end in 0.
    packet.id = store.AddPacket(packet, shares);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} gave red packet {} of {} diamonds in {} shares", role, packet.Key(), packet.amount, packet.shares);
  pb::MsgConsortiaRPGivePocketRes res;
  res.set_type(type);
  session.Send(MSG_CONSORTIARP_GIVEPOCKET_RES, res);
  // The reply above goes to the giver alone; this one announces the packet, with the key needed to
  // take it, to each member online.
  pb::MsgConsortiaRPGivePocketInfoSync sync;
  auto* info = sync.add_givepocketinfo();
  info->set_guidkey(packet.Key());
  info->set_givememberid(role);
  info->set_msgblessing(packet.blessing);
  info->set_totalpocketnumber(packet.shares);
  info->set_expiredtimestamp(packet.expires);
  info->set_cfgtype(type);
  for (Session* s : guilds.Online(*guild)) s->Send(MSG_CONSORTIARP_GIVEPOCKET_INFO_SYNC, sync);
  return std::nullopt;
}

// Finds a packet by its text key, or nothing if the key is malformed or names no packet.
std::optional<GuildPacketRow> ServerGuildEconomy::PacketByKey(const std::string& key) {
  const auto id = GuildKeyId(key);
  if (!id) return std::nullopt;
  auto packet = store.Packet(*id);
  // Compares with the key rebuilt from the row. This turns away a wrong guild in front, extra
  // zeros as in "7-0012", and a number so long that it wrapped while being parsed.
  if (!packet || packet->Key() != key) return std::nullopt;
  return packet;
}

// Lists who has taken a share. Free shares are left out, so an untouched packet gives a state with
// its key and no takers.
pb::MsgConsortiaRPGivePocketStateInfo ServerGuildEconomy::StateOf(const GuildPacketRow& packet) {
  pb::MsgConsortiaRPGivePocketStateInfo info;
  info.set_guidkey(packet.Key());
  for (const GuildShareRow& share : store.Shares(packet.id)) {
    if (share.taker != 0) info.add_getuserid(share.taker);
  }
  return info;
}

// Claims a free share for the role and credits it as diamonds in one transaction. The amount
// output is 0 unless the take was committed, so the handler can send it back without looking at
// the result.
std::optional<std::string> ServerGuildEconomy::TakePacket(Session& session, const std::string& key, std::uint64_t* amount) {
  const std::uint64_t role = session.roleDbid;
  *amount = 0;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("red packet take", role, "the role is in no guild");
  const auto packet = PacketByKey(key);
  // A packet of another guild is answered like one that does not exist.
  if (!packet || packet->guild != *guild) return Refuse("red packet take", role, "no such packet in the role's guild");
  // The expiry second itself is already too late: a packet that expires at 1000 can be taken at
  // 999 but not at 1000.
  if (ctx.clock.Now() >= packet->expires) return Refuse("red packet take", role, "the packet expired");
  {
    ServerDb::Transaction tx(ctx.db);
    const auto share = store.TakeShare(packet->id, role);
    if (!share) return Refuse("red packet take", role, "the role took a share already, or none is left");
    // The credit below is a signed number. A larger share would turn negative in the cast and take
    // diamonds away.
    if (share->amount > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Refuse("red packet take", role, "the share could not be credited");
    }
    // A share of 0 is still marked as taken, but there is nothing to grant.
    if (share->amount > 0) {
      const GrantExtras diamonds{{{kGuildDiamond, static_cast<std::int64_t>(share->amount)}}, {}};
      if (auto why = grants.GrantRewards(role, {}, diamonds, "guild red packet share", &session)) {
        return Refuse("red packet take", role, *why);
      }
    }
    tx.Commit();
    *amount = share->amount;
  }
  ELOG_INFO("localserver: role {} took {} diamonds of red packet {}", role, *amount, key);
  // Built after the commit, so the list of takers sent to the guild already includes this role.
  pb::MsgConsortiaRPGivePocketStateSync sync;
  *sync.add_stateinfo() = StateOf(*packet);
  for (Session* s : guilds.Online(*guild)) s->Send(MSG_CONSORTIARP_GIVEPOCKET_STATE_SYNC, sync);
  return std::nullopt;
}

// Answers the key with no takers when the role has no guild, the key is unknown or the packet
// belongs to another guild. An expired packet can still be looked up.
pb::MsgConsortiaRPPocketGetInfoRes ServerGuildEconomy::PacketTakers(std::uint64_t role, const std::string& key) {
  pb::MsgConsortiaRPPocketGetInfoRes res;
  res.set_guidkey(key);
  const auto guild = guilds.GuildOf(role);
  const auto packet = PacketByKey(key);
  if (!guild || !packet || packet->guild != *guild) return res;
  for (const GuildShareRow& share : store.Shares(packet->id)) {
    if (share.taker == 0) continue;
    auto* m = res.add_pocketmemberinfo();
    m->set_memberid(share.taker);
    // Shares are 64-bit in the store but the message field takes 32 bits, hence the clamp.
    m->set_getcurrencynumber(ClampToU32(share.amount));
  }
  return res;
}

// Ranks the current members by the diamonds they put into packets, highest first. The full amount
// of a packet counts for its giver, whether or not its shares were taken or it has expired.
pb::MsgConsortiaRPUserRankRes ServerGuildEconomy::Ranking(std::uint64_t role) {
  pb::MsgConsortiaRPUserRankRes res;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return res;
  struct Line {
    std::uint64_t member = 0;
    std::uint32_t packets = 0;
    std::uint64_t diamonds = 0;
  };
  std::vector<Line> lines;
  // One line per current member. A packet whose giver has left the guild finds no line below and
  // drops out of the ranking.
  for (const auto& m : guilds.Store().Members(*guild)) lines.push_back(Line{m.role});
  for (const GuildPacketRow& p : store.Packets(*guild)) {
    for (Line& l : lines) {
      if (l.member != p.giver) continue;
      ++l.packets;
      l.diamonds += p.amount;
    }
  }
  // The stable sort leaves members with equal sums in the order the member list gave them, so the
  // ranking does not shuffle between requests.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.diamonds > b.diamonds; });
  for (const Line& l : lines) {
    // Members who gave no packet had a line to be counted in, but are not shown.
    if (l.packets == 0) continue;
    auto* row = res.add_rankuserinfo();
    row->set_memberid(l.member);
    row->set_redpocketnumber(l.packets);
    row->set_currencynumber(ClampToU32(l.diamonds));
  }
  return res;
}

// ---- pushes

pb::MsgConsortiaValueInfoSync ServerGuildEconomy::Values(std::uint64_t guild) {
  // Holds the science levels again as plain key and value pairs, with the attribute type as the
  // key. PushScience and EnterWorld send it next to the science message, so both must come from
  // the same stored levels.
  pb::MsgConsortiaValueInfoSync sync;
  for (const auto& [type, level] : store.Science(guild)) {
    auto* v = sync.add_valueinfo();
    v->set_valuekey(type);
    v->set_valuenumber(level);
  }
  return sync;
}

// Reads the balance anew and sends it to every online member. Call it after the commit that
// changed the funds.
void ServerGuildEconomy::PushFunds(std::uint64_t guild) {
  pb::MsgConsortiaCurrencySync sync;
  auto* c = sync.add_currencynumber();
  c->set_type(kFundsType);
  c->set_number(store.Funds(guild));
  for (Session* s : guilds.Online(guild)) s->Send(MSG_CONSORTIA_CURRENCY_SYNC, sync);
}

// Sends the full set of levels, not just the changed one, in both message forms.
void ServerGuildEconomy::PushScience(std::uint64_t guild) {
  pb::MsgConsortiaSciTechInfoSync sync;
  for (const auto& [type, level] : store.Science(guild)) {
    auto* info = sync.add_scitechinfo();
    info->set_attrtype(type);
    info->set_attrlv(level);
  }
  const pb::MsgConsortiaValueInfoSync values = Values(guild);
  for (Session* s : guilds.Online(guild)) {
    s->Send(MSG_CONSORTIASCITECH_INFO_SYNC, sync);
    s->Send(MSG_CONSORTIA_VALUE_INFO_SYNC, values);
  }
}

// Sends one player today's purchase counts for the guild store's goods together with the guild's
// funds. It does nothing for a role without a guild, or before registration has set commonStore.
void ServerGuildEconomy::PushStore(Session& session) {
  const auto guild = guilds.GuildOf(session.roleDbid);
  if (!guild || commonStore == nullptr) return;
  pb::MsgConsortisStorePlayerItemSync sync;
  for (const auto& [id, goods] : ctx.tables.Get<std::uint32_t, CommonStoreItemConfig>("commonstoreitem")) {
    if (goods->StoreType != kGuildStoreKind) continue;
    auto* item = sync.add_iteminfo();
    item->set_storeid(id);
    // Goods not bought today are listed as well, so the client gets an entry for each item of the
    // store.
    item->set_todaybuynumber(commonStore->TodayCount(session.roleDbid, id));
  }
  session.Send(MSG_CONSORTIA_STORE_PLAYERITEM_SYNC, sync);
  pb::MsgConsortiaCurrencySync funds;
  auto* c = funds.add_currencynumber();
  c->set_type(kFundsType);
  c->set_number(store.Funds(*guild));
  session.Send(MSG_CONSORTIA_CURRENCY_SYNC, funds);
}

// Sends an entering member the whole picture: funds, science levels, and the packets still open
// with their takers. The other pushes go out when something changes, so a member who was offline
// relies on this one to catch up.
void ServerGuildEconomy::EnterWorld(Session& session, std::uint64_t guild) {
  pb::MsgConsortiaCurrencySync funds;
  auto* c = funds.add_currencynumber();
  c->set_type(kFundsType);
  c->set_number(store.Funds(guild));
  session.Send(MSG_CONSORTIA_CURRENCY_SYNC, funds);
  pb::MsgConsortiaSciTechInfoSync science;
  for (const auto& [type, level] : store.Science(guild)) {
    auto* info = science.add_scitechinfo();
    info->set_attrtype(type);
    info->set_attrlv(level);
  }
  session.Send(MSG_CONSORTIASCITECH_INFO_SYNC, science);
  session.Send(MSG_CONSORTIA_VALUE_INFO_SYNC, Values(guild));
  // The packets that may still be taken, with their takers.
  pb::MsgConsortiaRPGivePocketInfoSync packets;
  pb::MsgConsortiaRPGivePocketStateSync states;
  // Read once, so every packet in the loop is judged against the same moment.
  const std::uint32_t now = ctx.clock.Now();
  for (const GuildPacketRow& p : store.Packets(guild)) {
    // The same bound as in TakePacket, so a packet listed here is not one that TakePacket would
    // already call expired at this moment.
    if (now >= p.expires) continue;
    auto* info = packets.add_givepocketinfo();
    info->set_guidkey(p.Key());
    info->set_givememberid(p.giver);
    info->set_msgblessing(p.blessing);
    info->set_totalpocketnumber(p.shares);
    info->set_expiredtimestamp(p.expires);
    info->set_cfgtype(p.type);
    *states.add_stateinfo() = StateOf(p);
  }
  // The packets go first, since the states refer to them by key. With no open packet neither
  // message is sent.
  if (packets.givepocketinfo_size() > 0) {
    session.Send(MSG_CONSORTIARP_GIVEPOCKET_INFO_SYNC, packets);
    session.Send(MSG_CONSORTIARP_GIVEPOCKET_STATE_SYNC, states);
  }
}

// ---- registration

ServerGuildEconomy& RegisterGuildEconomyFeature(ServerContext& ctx, ServerGuilds& guilds, ServerCurrency& currency,
                                                ServerItems& items, ServerCommonStore& commonStore, RewardGrants& grants) {
  // Declares each table the rules above read, with the same key and row type as in the matching
  // Get calls. A new Get needs its own line here.
  ctx.tables.Declare<uint32_t, CommonStoreItemConfig>("commonstoreitem");
  ctx.tables.Declare<uint32_t, ConsortiaDonateBoxConfig>(ConsortiaDonateTool::BOX_FILE);
  ctx.tables.Declare<uint32_t, ConsortiaDonateConfig>(ConsortiaDonateTool::DONATE_FILE);
  ctx.tables.Declare<uint32_t, ConsortiaLevelConfig>(ConsortiaDonateTool::LEVEL_FILE);
  ctx.tables.Declare<uint32_t, ConsortiaRedPocketConfig>(ConsortiaDonateTool::RED_POCKET_FILE);
  ctx.tables.Declare<uint32_t, ConsortiaSciTechConfig>(ConsortiaSciTechConfigTool::FILE_NAME);
  GuildEconomyStore::AddMigrations(ctx.db);
  // The context keeps the object, and the hooks and handlers below hold references to it, so it
  // must live as long as they can be called.
  auto& economy = ctx.Keep<ServerGuildEconomy>(ctx, guilds, currency, items, grants);
  economy.commonStore = &commonStore;
  // Asks for today's date at each call instead of capturing it, so the taken boxes and donation
  // counts start over when the day turns.
  guilds.takenBoxes = [&economy, &ctx](std::uint64_t role) { return economy.Store().TakenBoxes(role, ctx.Today()); };
  guilds.todayDonations = [&economy, &ctx](std::uint64_t role) { return economy.Store().RoleDonations(role, ctx.Today()); };
  guilds.onMemberEntered.push_back([&economy](Session& session, std::uint64_t guild) { economy.EnterWorld(session, guild); });
  // A purchase in the common store changes the counts PushStore sends, so the guild store's view
  // is refreshed, but just for goods of its own kind.
  commonStore.onChanged.push_back([&economy](Session& session, std::uint32_t storeType) {
    if (storeType == kGuildStoreKind) economy.PushStore(session);
  });
  using L = Session::Listener;
  // A donation, box or packet done answers itself; a refused one (its reason logged) is answered
  // naming row 0, which no table has: nothing given.
  ctx.handlers.Handle<pb::MsgConsortiaDonateReq>(L::Gate, MSG_CONSORTIA_DONATE_REQ, Needs::InWorld,
                                                 [&economy](Session& s, const pb::MsgConsortiaDonateReq& r) {
                                                   // Donate returns a reason when it refuses, so an
                                                   // empty result means it has already sent its own
                                                   // reply and a second one would be wrong. The box and
                                                   // packet handlers below work the same way.
                                                   if (!economy.Donate(s, r.donateid()).has_value()) return;
                                                   pb::MsgConsortiaDonateRes res;
                                                   res.set_donateid(0);
                                                   s.Send(MSG_CONSORTIA_DONATE_RES, res);
                                                 });
  ctx.handlers.Handle<pb::MsgConsortiaDonateGetBoxReq>(
      L::Gate, MSG_CONSORTIA_DONATE_GETBOX_REQ, Needs::InWorld, [&economy](Session& s, const pb::MsgConsortiaDonateGetBoxReq& r) {
        if (!economy.TakeBox(s, r.boxid()).has_value()) return;
        pb::MsgConsortiaDonateGetBoxRes res;
        res.set_boxid(0);
        s.Send(MSG_CONSORTIA_DONATE_GETBOX_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaSciTechUpLvReq>(
      L::Gate, MSG_CONSORTIASCITECH_UPLV_REQ, Needs::InWorld, [&economy](Session& s, const pb::MsgConsortiaSciTechUpLvReq& r) {
        // UpScience sends no reply itself. Its result is not needed here, because the level it
        // fills in tells the client the outcome: one higher after a success, unchanged after a
        // refusal.
        std::uint32_t level = 0;
        economy.UpScience(s, r.attrtype(), &level);
        pb::MsgConsortiaSciTechUpLvRes res;
        res.set_attrtype(r.attrtype());
        res.set_tolv(level);
        s.Send(MSG_CONSORTIASCITECH_UPLV_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaRPGivePocketReq>(
      L::Gate, MSG_CONSORTIARP_GIVEPOCKET_REQ, Needs::InWorld, [&economy](Session& s, const pb::MsgConsortiaRPGivePocketReq& r) {
        if (!economy.GivePacket(s, r.type(), r.distritype(), r.msgblessing()).has_value()) return;
        pb::MsgConsortiaRPGivePocketRes res;
        res.set_type(0);
        s.Send(MSG_CONSORTIARP_GIVEPOCKET_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaRPGetPocketReq>(
      L::Gate, MSG_CONSORTIARP_GETPOCKET_REQ, Needs::InWorld, [&economy](Session& s, const pb::MsgConsortiaRPGetPocketReq& r) {
        // Stays 0 when the take is refused, and that 0 is the client's sign that it got nothing.
        // One reply serves both outcomes.
        std::uint64_t amount = 0;
        economy.TakePacket(s, r.guidkey(), &amount);
        pb::MsgConsortiaRPGetPocketRes res;
        res.set_guidkey(r.guidkey());
        res.set_getcurrencynumber(ClampToU32(amount));
        s.Send(MSG_CONSORTIARP_GETPOCKET_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaRPPocketGetInfoReq>(
      L::Gate, MSG_CONSORTIARP_POCKET_GETINFO_REQ, Needs::InWorld, [&economy](Session& s, const pb::MsgConsortiaRPPocketGetInfoReq& r) {
        s.Send(MSG_CONSORTIARP_POCKET_GETINFO_RES, economy.PacketTakers(s.roleDbid, r.guidkey()));
      });
  ctx.handlers.Handle<pb::MsgConsortiaRPUserRankReq>(
      L::Gate, MSG_CONSORTIARP_RANK_REQ, Needs::InWorld,
      [&economy](Session& s, const pb::MsgConsortiaRPUserRankReq&) { s.Send(MSG_CONSORTIARP_RANK_RES, economy.Ranking(s.roleDbid)); });
  // The old guild store's requests are refused (its goods are bought in the common store): the
  // guild store's counts as they stand, then the reply, nothing refreshed or bought, which lets
  // the pressed button go.
  auto refuseWithState = [&ctx, &economy]<class Record, class Reply>(MsgTypes type, const char* what, MsgTypes reply, Reply refused) {
    // The inner handler outlives this registration call, so it copies the name pointer, the reply
    // type and the reply message. The names passed below are string literals, which last as long
    // as the program.
    ctx.handlers.Handle<Record>(L::Gate, type, Needs::InWorld, [what, reply, refused, &economy](Session& s, const Record&) {
      LogRefusal(fmt::format("guild {}", what), s.roleDbid, "not kept by this server");
      economy.PushStore(s);
      s.Send(reply, refused);
    });
  };
  // The request type appears in no parameter and has to be named through operator(); the reply
  // type is deduced from the last argument.
  refuseWithState.operator()<pb::MsgConsortiaStoreRefreshReq>(MSG_CONSORTIA_STORE_REFRESH_REQ, "store refresh", MSG_CONSORTIA_STORE_REFRESH_RES,
                                                              pb::MsgConsortiaStoreRefreshRes());
  // Store id 0 and a count of 0 tell the client that nothing was bought.
  pb::MsgConsortiaStoreBuyItemRes noneBought;
  noneBought.set_storeid(0);
  noneBought.set_buynumber(0);
  refuseWithState.operator()<pb::MsgConsortiaStoreBuyItemReq>(MSG_CONSORTIA_STORE_BUYITEM_REQ, "store purchase", MSG_CONSORTIA_STORE_BUYITEM_RES,
                                                              noneBought);
  return economy;
}
