/*
 * Runs three daily guild benefits: prayers that offer one item for another, star boxes filled by
 * donations, and welfare packets shared out among members. The store's queries work under the
 * database lock, while the service above them checks the rules, changes rows and bags inside one
 * transaction and then tells the members online. Leaving such a block before Commit undoes
 * everything done in it, and many refusals depend on that. Stars, claims and shares carry their
 * day in the key, so a new day starts without rows; open prayers hold items and have to be ended
 * by a sweep. Registration ties the service to donations, guild membership, the change of day and
 * the client's requests.
 */
#include "tools/localserver/core/guild/guild_prayer_boxes.h"

#include <algorithm>
#include <limits>

#include "config/framework/reward_item.h"
#include "config/tables/consortia_donate_config.h"
#include "config/tables/item_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/guild/guild_economy.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

// SQLite integers are signed 64-bit. The cast keeps the bits, and casting back on reading restores
// the same unsigned id.
std::int64_t BenefitS64(std::uint64_t v) { return static_cast<std::int64_t>(v); }
// Takes the low 32 bits, so it is meant for columns that were filled from 32-bit values or stay in
// that range.
std::uint32_t BenefitU32(std::int64_t v) { return static_cast<std::uint32_t>(v); }

// Reads by position: the order here must match the column list in kPrayerColumns.
GuildPrayerRow ReadPrayer(const Stmt& s) {
  return GuildPrayerRow{static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)), static_cast<std::uint64_t>(s.Int(2)),
                        BenefitU32(s.Int(3)), BenefitU32(s.Int(4)), BenefitU32(s.Int(5)), s.Int(6)};
}

// Ends without a clause; callers append theirs with a leading space.
constexpr const char* kPrayerColumns = "SELECT id, guild, member, from_item, to_item, number, day FROM guild_prayers";

}  // namespace

// Built from the guild and the row id, so it has its final value only once the row has been
// inserted.
std::string GuildPrayerRow::Key() const { return GuildKey(guild, id); }

void GuildBenefitStore::AddMigrations(ServerDb& db) {
  // The keys carry rules that the code relies on. The key of guild_box_claims makes a second claim
  // of a box on one day fail. The partial index on guild_welfare_shares lets a taker hold one
  // share of a packet per day, while free shares, which all have taker 0, stay outside it.
  db.AddMigration("guild_benefits", 1,
                  "CREATE TABLE IF NOT EXISTS guild_prayers ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, guild INTEGER NOT NULL, member INTEGER NOT NULL,"
                  " from_item INTEGER NOT NULL, to_item INTEGER NOT NULL, number INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS guild_pray_days ("
                  " role INTEGER NOT NULL, day INTEGER NOT NULL, items INTEGER NOT NULL, PRIMARY KEY (role, day));"
                  "CREATE TABLE IF NOT EXISTS guild_box_stars ("
                  " guild INTEGER NOT NULL, day INTEGER NOT NULL, box INTEGER NOT NULL, role INTEGER NOT NULL,"
                  " stars INTEGER NOT NULL, PRIMARY KEY (guild, day, box, role));"
                  "CREATE TABLE IF NOT EXISTS guild_box_claims ("
                  " role INTEGER NOT NULL, day INTEGER NOT NULL, box INTEGER NOT NULL, PRIMARY KEY (role, day, box));"
                  "CREATE TABLE IF NOT EXISTS guild_welfare_shares ("
                  " guild INTEGER NOT NULL, day INTEGER NOT NULL, type INTEGER NOT NULL, idx INTEGER NOT NULL,"
                  " amount INTEGER NOT NULL, taker INTEGER NOT NULL, PRIMARY KEY (guild, day, type, idx));"
                  "CREATE UNIQUE INDEX IF NOT EXISTS guild_welfare_one_take ON guild_welfare_shares (guild, day, type, taker)"
                  " WHERE taker != 0;");
  // Prayers from before their day was kept count as of an earlier day: the first sweep ends them.
  db.AddMigration("guild_benefits", 2, "ALTER TABLE guild_prayers ADD COLUMN day INTEGER NOT NULL DEFAULT 0;");
}

// The id in the given row is ignored; the database assigns one. The lock is held until
// LastInsertId is read, so that no other insert can come between.
std::uint64_t GuildBenefitStore::AddPrayer(const GuildPrayerRow& p) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO guild_prayers (guild, member, from_item, to_item, number, day) VALUES (?, ?, ?, ?, ?, ?)");
  s.Bind(1, BenefitS64(p.guild)).Bind(2, BenefitS64(p.member)).Bind(3, BenefitS64(p.fromItem)).Bind(4, BenefitS64(p.toItem));
  s.Bind(5, BenefitS64(p.number)).Bind(6, p.day);
  s.Run();
  return static_cast<std::uint64_t>(db.LastInsertId());
}

std::optional<GuildPrayerRow> GuildBenefitStore::Prayer(std::uint64_t id) {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kPrayerColumns) + " WHERE id = ?").c_str());
  s.Bind(1, BenefitS64(id));
  if (!s.Step()) return std::nullopt;
  return ReadPrayer(s);
}

// Ordered by id, which is the order in which the prayers were posted.
std::vector<GuildPrayerRow> GuildBenefitStore::Prayers(std::uint64_t guild) {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kPrayerColumns) + " WHERE guild = ? ORDER BY id").c_str());
  s.Bind(1, BenefitS64(guild));
  std::vector<GuildPrayerRow> out;
  while (s.Step()) out.push_back(ReadPrayer(s));
  return out;
}

std::vector<GuildPrayerRow> GuildBenefitStore::AllPrayers() {
  auto lock = db.Lock();
  Stmt s(db, (std::string(kPrayerColumns) + " ORDER BY id").c_str());
  std::vector<GuildPrayerRow> out;
  while (s.Step()) out.push_back(ReadPrayer(s));
  return out;
}

// True only for the call that really removed the row. When a switch and a sweep go for the same
// prayer, this result decides which of them may move the items.
bool GuildBenefitStore::DeletePrayer(std::uint64_t id) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM guild_prayers WHERE id = ?");
  s.Bind(1, BenefitS64(id));
  s.Run();
  // A DELETE that matches nothing still succeeds, so the number of changed rows is asked for. It
  // belongs to the connection's latest change, hence the lock over both statements.
  Stmt changed(db, "SELECT changes()");
  return changed.Step() && changed.Int(0) > 0;
}

// Counts items, not prayers; a day without a row counts as 0.
std::uint32_t GuildBenefitStore::PrayedItems(std::uint64_t role, std::int64_t day) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT items FROM guild_pray_days WHERE role = ? AND day = ?");
  s.Bind(1, BenefitS64(role)).Bind(2, day);
  return s.Step() ? BenefitU32(s.Int(0)) : 0u;
}

void GuildBenefitStore::CountPrayed(std::uint64_t role, std::int64_t day, std::uint32_t items) {
  auto lock = db.Lock();
  // The first prayer of a day inserts the row and later ones add to it: 3 items and then 4 leave
  // 7.
  Stmt s(db, "INSERT INTO guild_pray_days (role, day, items) VALUES (?, ?, ?) ON CONFLICT(role, day) DO UPDATE SET items = items + excluded.items");
  s.Bind(1, BenefitS64(role)).Bind(2, day).Bind(3, BenefitS64(items));
  s.Run();
}

std::uint32_t GuildBenefitStore::DayStars(std::uint64_t guild, std::int64_t day) {
  auto lock = db.Lock();
  // SUM over no rows is NULL, which COALESCE turns into 0 for a day without donations.
  Stmt s(db, "SELECT COALESCE(SUM(stars), 0) FROM guild_box_stars WHERE guild = ? AND day = ?");
  s.Bind(1, BenefitS64(guild)).Bind(2, day);
  return s.Step() ? BenefitU32(s.Int(0)) : 0u;
}

// Adds to what the role already has in this box today, and knows nothing of the box's limit;
// splitting the stars over the boxes is the caller's work.
void GuildBenefitStore::AddStars(std::uint64_t guild, std::int64_t day, std::uint32_t box, std::uint64_t role, std::uint32_t stars) {
  auto lock = db.Lock();
  Stmt s(db,
         "INSERT INTO guild_box_stars (guild, day, box, role, stars) VALUES (?, ?, ?, ?, ?)"
         " ON CONFLICT(guild, day, box, role) DO UPDATE SET stars = stars + excluded.stars");
  s.Bind(1, BenefitS64(guild)).Bind(2, day).Bind(3, BenefitS64(box)).Bind(4, BenefitS64(role)).Bind(5, BenefitS64(stars));
  s.Run();
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> GuildBenefitStore::RoleStars(std::uint64_t guild, std::int64_t day, std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT box, stars FROM guild_box_stars WHERE guild = ? AND day = ? AND role = ? ORDER BY box");
  s.Bind(1, BenefitS64(guild)).Bind(2, day).Bind(3, BenefitS64(role));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  while (s.Step()) out.emplace_back(BenefitU32(s.Int(0)), BenefitU32(s.Int(1)));
  return out;
}

// Largest giver first; equal givers are ordered by role id, so the list is stable between calls.
std::vector<std::pair<std::uint64_t, std::uint32_t>> GuildBenefitStore::BoxMembers(std::uint64_t guild, std::int64_t day, std::uint32_t box) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT role, stars FROM guild_box_stars WHERE guild = ? AND day = ? AND box = ? ORDER BY stars DESC, role");
  s.Bind(1, BenefitS64(guild)).Bind(2, day).Bind(3, BenefitS64(box));
  std::vector<std::pair<std::uint64_t, std::uint32_t>> out;
  while (s.Step()) out.emplace_back(static_cast<std::uint64_t>(s.Int(0)), BenefitU32(s.Int(1)));
  return out;
}

bool GuildBenefitStore::Claimed(std::uint64_t role, std::int64_t day, std::uint32_t box) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT 1 FROM guild_box_claims WHERE role = ? AND day = ? AND box = ?");
  s.Bind(1, BenefitS64(role)).Bind(2, day).Bind(3, BenefitS64(box));
  return s.Step();
}

// A plain INSERT without a conflict clause: the primary key refuses a second claim, and the false
// result tells the caller.
bool GuildBenefitStore::Claim(std::uint64_t role, std::int64_t day, std::uint32_t box) {
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO guild_box_claims (role, day, box) VALUES (?, ?, ?)");
  s.Bind(1, BenefitS64(role)).Bind(2, day).Bind(3, BenefitS64(box));
  return s.Run();
}

// One row is enough to know that the packet was already split for this day.
bool GuildBenefitStore::HasWelfare(std::uint64_t guild, std::int64_t day, std::uint32_t type) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT 1 FROM guild_welfare_shares WHERE guild = ? AND day = ? AND type = ?");
  s.Bind(1, BenefitS64(guild)).Bind(2, day).Bind(3, BenefitS64(type));
  return s.Step();
}

// Shares are numbered from 0 in the given order, and taker 0 marks a free one. The caller checks
// HasWelfare first, since a second split for the same day would hit the primary key.
void GuildBenefitStore::AddWelfare(std::uint64_t guild, std::int64_t day, std::uint32_t type, const std::vector<std::uint64_t>& shares) {
  auto lock = db.Lock();
  for (std::size_t i = 0; i < shares.size(); ++i) {
    Stmt s(db, "INSERT INTO guild_welfare_shares (guild, day, type, idx, amount, taker) VALUES (?, ?, ?, ?, ?, 0)");
    s.Bind(1, BenefitS64(guild)).Bind(2, day).Bind(3, BenefitS64(type)).Bind(4, static_cast<std::int64_t>(i)).Bind(5, BenefitS64(shares[i]));
    s.Run();
  }
}

std::vector<GuildWelfareShare> GuildBenefitStore::WelfareShares(std::uint64_t guild, std::int64_t day, std::uint32_t type) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT idx, amount, taker FROM guild_welfare_shares WHERE guild = ? AND day = ? AND type = ? ORDER BY idx");
  s.Bind(1, BenefitS64(guild)).Bind(2, day).Bind(3, BenefitS64(type));
  std::vector<GuildWelfareShare> out;
  while (s.Step()) out.push_back({BenefitU32(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)), static_cast<std::uint64_t>(s.Int(2))});
  return out;
}

// Gives the taker the free share with the lowest index, or nothing if none is free or the taker
// already has one. With takers 7, 0, 0, role 9 gets index 1 and role 7 gets nothing. WelfareShares
// takes the lock again while it is held here, so the lock has to be re-entrant.
std::optional<GuildWelfareShare> GuildBenefitStore::TakeWelfare(std::uint64_t guild, std::int64_t day, std::uint32_t type, std::uint64_t taker) {
  auto lock = db.Lock();
  std::optional<GuildWelfareShare> free;
  for (const GuildWelfareShare& share : WelfareShares(guild, day, type)) {
    if (share.taker == taker) return std::nullopt;
    // The loop goes on after a free share is found, because a later row may already belong to this
    // taker.
    if (share.taker == 0 && !free) free = share;
  }
  if (!free) return std::nullopt;
  Stmt s(db, "UPDATE guild_welfare_shares SET taker = ? WHERE guild = ? AND day = ? AND type = ? AND idx = ? AND taker = 0");
  s.Bind(1, BenefitS64(taker)).Bind(2, BenefitS64(guild)).Bind(3, day).Bind(4, BenefitS64(type)).Bind(5, BenefitS64(free->index));
  if (!s.Run()) return std::nullopt;
  // Brings the copy read earlier in line with the row just written.
  free->taker = taker;
  return free;
}

// ---- prayers

std::optional<std::string> ServerGuildBenefits::Pray(Session& session, std::uint32_t fromItem, std::uint32_t toItem, std::uint32_t number) {
  // Gives back nothing on success and the reason otherwise. The checks that need no change to the
  // database come first.
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("prayer", role, "the role is in no guild");
  const auto& table = ctx.tables.Get<std::uint32_t, ItemConfig>("Item");
  const auto* from = table.Find(fromItem);
  const auto* to = table.Find(toItem);
  if (from == nullptr || to == nullptr || fromItem == toItem) return Refuse("prayer", role, "no such pair of items");
  if ((*from)->ItemType != (*to)->ItemType) return Refuse("prayer", role, "the items are of different types");
  if (number == 0 || number > guilds.ConstValue("ConsortiaPrayMaxNumber", 5)) return Refuse("prayer", role, "the number is out of range");
  // Without this a prayer left from yesterday would count below as still open. It stands before
  // the transaction because each ended prayer gets one of its own.
  EndPrayers(*guild);
  const std::int64_t today = ctx.Today();
  GuildPrayerRow prayer{0, *guild, role, fromItem, toItem, number, today};
  {
    ServerDb::Transaction tx(ctx.db);
    // One open prayer per role. This check, the day's count and the writes share a transaction, so
    // they stand or fall together.
    for (const GuildPrayerRow& open : store.Prayers(*guild)) {
      if (open.member == role) return Refuse("prayer", role, "the role has a prayer open");
    }
    // The limit includes the new items: with the fallback of 10 and 8 already used, 2 more pass
    // and 3 are refused.
    if (store.PrayedItems(role, today) + number > guilds.ConstValue("ConsortiaPrayDayItemNumber", 10)) {
      return Refuse("prayer", role, "today's prayer items are used up");
    }
    // The offered items leave the bag now, so an open prayer is always covered. They later go to
    // the member who switches it, or back to the poster when it ends.
    if (!items.Change(role, {ItemChange{fromItem, -static_cast<std::int64_t>(number)}}, &session)) {
      return Refuse("prayer", role, "too few items to offer");
    }
    // The id is needed for the key that the log line and the push carry.
    prayer.id = store.AddPrayer(prayer);
    store.CountPrayed(role, today, number);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} prayed {} x{} for {} as {}", role, fromItem, number, toItem, prayer.Key());
  pb::MsgConsortiaPrayInfoSync sync;
  auto* info = sync.add_prayinfo();
  info->set_guidkey(prayer.Key());
  info->set_memberid(role);
  info->set_fromitemid(fromItem);
  info->set_toitemid(toItem);
  info->set_itemnumber(number);
  // Sent after the commit, so no member hears of a prayer that was rolled back.
  for (Session* s : guilds.Online(*guild)) s->Send(MSG_CONSORTIAPRAY_INFO_SYNC, sync);
  PushValues(session);
  return std::nullopt;
}

// The id is taken from the key, but the key is then built again from the stored row and compared
// in full. A valid id combined with another guild's part therefore finds nothing.
std::optional<GuildPrayerRow> ServerGuildBenefits::PrayerByKey(const std::string& key) {
  const auto id = GuildKeyId(key);
  if (!id) return std::nullopt;
  auto prayer = store.Prayer(*id);
  if (!prayer || prayer->Key() != key) return std::nullopt;
  return prayer;
}

// Trades with the poster: for a prayer offering 3 of item A for item B, the caller pays 3 B and
// gets 3 A, and the poster gets the 3 B. In the refusals the comma operator runs Refuse, drops its
// text and returns the code after it.
std::uint32_t ServerGuildBenefits::Switch(Session& session, const std::string& key) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("prayer switch", role, "the role is in no guild"), kNotMember;
  const auto prayer = PrayerByKey(key);
  if (!prayer || prayer->guild != *guild) return Refuse("prayer switch", role, "no such prayer in the role's guild"), kNoPrayer;
  if (prayer->member == role) return Refuse("prayer switch", role, "the role's own prayer"), kOwnPrayer;
  // A prayer whose day turned a moment ago is ended, not switched.
  EndPrayers(*guild);
  // Looks again, because the sweep may just have ended this prayer. The poster's membership is
  // tested as well, since a sweep that met a storage failure can leave the row open.
  if (!store.Prayer(prayer->id) || guilds.GuildOf(prayer->member) != *guild) return Refuse("prayer switch", role, "the prayer has ended"), kNoPrayer;
  // Null while the poster is offline; the items are granted by role id either way.
  Session* poster = ctx.sessions.FindByRole(prayer->member);
  {
    ServerDb::Transaction tx(ctx.db);
    // Deleting comes first, because it settles who gets the prayer. If a later step is refused,
    // leaving without Commit brings the row back and returns the items already moved.
    if (!store.DeletePrayer(prayer->id)) return Refuse("prayer switch", role, "another member switched it first"), kNoPrayer;
    if (!items.Change(role, {ItemChange{prayer->toItem, -static_cast<std::int64_t>(prayer->number)}}, &session)) {
      return Refuse("prayer switch", role, "too few of the asked items"), kTooFewItems;
    }
    const std::vector<RewardItem> offered{RewardItem(eRewardItemType::eRTT_Item, prayer->fromItem, prayer->number, 0)};
    // A bag that can't take the items is answered with the same code as too few items; the refusal
    // text keeps the cases apart.
    if (auto refusal = grants.GrantRewards(role, offered, "guild prayer switched", &session)) {
      return Refuse("prayer switch", role, "the offered items could not be granted: " + *refusal), kTooFewItems;
    }
    const std::vector<RewardItem> asked{RewardItem(eRewardItemType::eRTT_Item, prayer->toItem, prayer->number, 0)};
    if (auto refusal = grants.GrantRewards(prayer->member, asked, "guild prayer answered", poster)) {
      return Refuse("prayer switch", role, "the asker's bag refused the items: " + *refusal), kTooFewItems;
    }
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} switched prayer {} of role {}", role, key, prayer->member);
  pb::MsgConsortiaPrayDeleteSync gone;
  // The members get the same message as for a prayer that ended, and drop it from their list by
  // its key.
  gone.add_guidkey(key);
  for (Session* s : guilds.Online(*guild)) s->Send(MSG_CONSORTIAPRAY_DELETE_SYNC, gone);
  return kSwitched;
}

// Ends the prayers whose day is over or whose poster is no longer in the guild. Without a guild it
// goes through those of all guilds.
void ServerGuildBenefits::EndPrayers(std::optional<std::uint64_t> guild) {
  // Run by the day's turn and a member's leave as well as by requests: a storage failure is one
  // line, and what it left open the next sweep ends.
  ctx.Guarded("the end of guild prayers", [&] {
    const std::int64_t today = ctx.Today();
    // Walks a list read beforehand, so deleting rows on the way doesn't disturb it. Every prayer
    // is ended in a transaction of its own, and one that stays open because its refund was refused
    // doesn't hold up the rest.
    for (const GuildPrayerRow& p : guild ? store.Prayers(*guild) : store.AllPrayers()) {
      const bool posterStays = guilds.GuildOf(p.member) == p.guild;
      // A prayer of today stays while its poster does. One posted on day 100 ends on day 101, and
      // a row with the default day 0 ends at the first sweep.
      if (p.day >= today && posterStays) continue;
      EndPrayer(p, posterStays ? "its day turned" : "its poster left the guild");
    }
  });
}

// Removes the prayer and returns the offered items as one step. If the refund is refused, the
// early return skips Commit, so row and items remain for a later sweep to try again.
void ServerGuildBenefits::EndPrayer(const GuildPrayerRow& prayer, std::string_view why) {
  Session* poster = ctx.sessions.FindByRole(prayer.member);
  ServerDb::Transaction tx(ctx.db);
  // A switch took it first.
  if (!store.DeletePrayer(prayer.id)) return;
  const std::vector<RewardItem> back{RewardItem(eRewardItemType::eRTT_Item, prayer.fromItem, prayer.number, 0)};
  if (auto refusal = grants.GrantRewards(prayer.member, back, "guild prayer ended", poster)) {
    ELOG_WARN("localserver: guild prayer {} of role {} stays open ({}): {}", prayer.Key(), prayer.member, why, *refusal);
    return;
  }
  // Registered before Commit but run after it, so clients are told only about a deletion that
  // holds. The prayer is captured by value because the callback must not depend on the reference
  // passed in.
  ctx.db.AfterCommit([this, prayer] {
    pb::MsgConsortiaPrayDeleteSync gone;
    gone.add_guidkey(prayer.Key());
    std::vector<Session*> to = guilds.Online(prayer.guild);
    // A poster who left hears it too, with the items back.
    if (Session* s = ctx.sessions.FindByRole(prayer.member); s != nullptr && std::find(to.begin(), to.end(), s) == to.end()) to.push_back(s);
    for (Session* s : to) s->Send(MSG_CONSORTIAPRAY_DELETE_SYNC, gone);
  });
  tx.Commit();
  ELOG_INFO("localserver: guild prayer {} of role {} ended ({}): {} x{} back", prayer.Key(), prayer.member, why, prayer.fromItem, prayer.number);
}

// The full list, for a member who enters the world. Pray uses the same message with a single entry
// for a new prayer.
pb::MsgConsortiaPrayInfoSync ServerGuildBenefits::PrayersOf(std::uint64_t guild) {
  pb::MsgConsortiaPrayInfoSync sync;
  for (const GuildPrayerRow& p : store.Prayers(guild)) {
    auto* info = sync.add_prayinfo();
    info->set_guidkey(p.Key());
    info->set_memberid(p.member);
    info->set_fromitemid(p.fromItem);
    info->set_toitemid(p.toItem);
    info->set_itemnumber(p.number);
  }
  return sync;
}

// ---- star boxes

void ServerGuildBenefits::AddStars(std::uint64_t guild, std::uint64_t role, std::uint32_t stars) {
  const std::int64_t today = ctx.Today();
  // The guild's total for the day, which moves up as stars are placed. With boxes needing 10 and
  // 30, a total of 8 and 5 new stars, the first box takes 2 and the second takes 3.
  std::uint32_t at = store.DayStars(guild, today);
  std::uint32_t left = stars;
  std::uint32_t below = 0;
  // Each box holds the stars between the need of the box before it and its own; beyond the last
  // box's need no star is kept.
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, ConsortiaStarBoxConfig>(ConsortiaDonateTool::STAR_BOX_FILE)) {
    if (left == 0) break;
    // A box that needs no more than the one before it has no room of its own. This works because
    // the boxes are visited in table order with rising needs.
    if (row->NeedStar <= below) continue;
    if (at < row->NeedStar) {
      // Both values in max lie under NeedStar here, so the unsigned difference is above 0 and at
      // least one star is placed.
      const std::uint32_t put = std::min(left, row->NeedStar - std::max(at, below));
      store.AddStars(guild, today, id, role, put);
      at += put;
      left -= put;
    }
    below = row->NeedStar;
  }
  // Waits for the commit, so the members see the stored stars. The push goes out even when all
  // boxes were full and nothing was written.
  ctx.db.AfterCommit([this, guild] { PushBoxes(guild); });
}

// Works out the filling of each box from the day's total alone, which matches AddStars because
// that fills the boxes in the same order. With needs of 10 and 30, a total of 13 shows as 10 and
// 3.
pb::MsgConsortiaBoxInfoSync ServerGuildBenefits::BoxesOf(std::uint64_t guild) {
  pb::MsgConsortiaBoxInfoSync sync;
  const std::uint32_t stars = store.DayStars(guild, ctx.Today());
  std::uint32_t below = 0;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, ConsortiaStarBoxConfig>(ConsortiaDonateTool::STAR_BOX_FILE)) {
    auto* box = sync.add_boxinfo();
    box->set_boxtype(id);
    // The stars inside this box, not the running total; a box not yet reached shows 0.
    box->set_starnumber(stars <= below ? 0u : std::min(stars, row->NeedStar) - below);
    below = std::max(below, row->NeedStar);
  }
  return sync;
}

// Lists only the boxes to which the role gave stars today.
pb::MsgConsortiaBoxStateInfoSync ServerGuildBenefits::OwnStars(std::uint64_t guild, std::uint64_t role) {
  pb::MsgConsortiaBoxStateInfoSync sync;
  for (const auto& [box, stars] : store.RoleStars(guild, ctx.Today(), role)) {
    auto* info = sync.add_boxplayerinfo();
    info->set_boxtype(box);
    info->set_donatestarnumber(stars);
  }
  return sync;
}

// A role without a guild gets an empty box list and no message about its own stars.
void ServerGuildBenefits::PushBoxesTo(Session& session) {
  const auto guild = guilds.GuildOf(session.roleDbid);
  session.Send(MSG_CONSORTIABOX_INFO_SYNC, guild ? BoxesOf(*guild) : pb::MsgConsortiaBoxInfoSync());
  if (guild) session.Send(MSG_CONSORTIABOX_PLAYERINFO_SYNC, OwnStars(*guild, session.roleDbid));
}

void ServerGuildBenefits::PushBoxes(std::uint64_t guild) {
  // The boxes are the same for everyone and are built once; the own stars differ, so they are read
  // for each member in the loop.
  const pb::MsgConsortiaBoxInfoSync boxes = BoxesOf(guild);
  for (Session* s : guilds.Online(guild)) {
    s->Send(MSG_CONSORTIABOX_INFO_SYNC, boxes);
    s->Send(MSG_CONSORTIABOX_PLAYERINFO_SYNC, OwnStars(guild, s->roleDbid));
  }
}

// Any member may claim a full box, whether or not they gave stars. The claim is kept by role and
// not by guild, so changing guilds doesn't open the same box a second time that day.
std::optional<std::string> ServerGuildBenefits::ClaimBox(Session& session, std::uint32_t box) {
  const std::uint64_t role = session.roleDbid;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("star box", role, "the role is in no guild");
  const auto* found = ctx.tables.Get<std::uint32_t, ConsortiaStarBoxConfig>(ConsortiaDonateTool::STAR_BOX_FILE).Find(box);
  if (found == nullptr) return Refuse("star box", role, "no such box");
  const ConsortiaStarBoxConfig& row = **found;
  const std::int64_t today = ctx.Today();
  {
    ServerDb::Transaction tx(ctx.db);
    // NeedStar is compared with the day's total: a box that needs 30 opens at 30 stars altogether,
    // not at 30 of its own.
    if (store.DayStars(*guild, today) < row.NeedStar) return Refuse("star box", role, "the box is not full today");
    // Written before the reward is granted. If the grant is refused, the missing Commit removes
    // the claim again and the role can try later.
    if (!store.Claim(role, today, box)) return Refuse("star box", role, "the box was claimed today");
    const std::vector<RewardItem> reward{RewardItem(eRewardItemType::eRTT_Item, row.RewardItem, row.RewardNumber, 0)};
    if (auto refusal = grants.GrantRewards(role, reward, "guild star box", &session)) return Refuse("star box", role, *refusal);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} claimed star box {}", role, box);
  pb::MsgConsortiaBoxGetRwdRes res;
  res.set_boxtype(box);
  // Answers success here; a refusal is answered by the handler, which alone knows when to send it.
  session.Send(MSG_CONSORTIABOX_GETRWD_RES, res);
  PushValues(session);
  return std::nullopt;
}

// Without a guild, or for a box without stars today, the reply still names the box and its list is
// empty.
pb::MsgConsortiaBoxMemberInfoRes ServerGuildBenefits::BoxMembers(std::uint64_t role, std::uint32_t box) {
  pb::MsgConsortiaBoxMemberInfoRes res;
  res.set_boxtype(box);
  const auto guild = guilds.GuildOf(role);
  if (!guild) return res;
  for (const auto& [member, stars] : store.BoxMembers(*guild, ctx.Today(), box)) {
    auto* info = res.add_memberinfo();
    info->set_playerid(member);
    info->set_addstarnumber(stars);
  }
  return res;
}

// ---- welfare packets

void ServerGuildBenefits::DrawWelfare(std::uint64_t guild) {
  // Packets are split when someone first looks or takes on a day, not by a timer. Later calls that
  // day find the shares and change nothing.
  const auto row = guilds.Store().Guild(guild);
  if (!row) return;
  const std::int64_t today = ctx.Today();
  for (const auto& [id, w] : ctx.tables.Get<std::uint32_t, ConsortiaWelfareConfig>(ConsortiaDonateTool::WELFARE_FILE)) {
    // Left out are packets above the guild's level, those without pockets, and those with fewer
    // units than pockets: 5 units could not give 8 pockets one each.
    if (row->level < w->NeedConsortiaLv || w->PocketNumber == 0 || w->CurrencyNumber < w->PocketNumber) continue;
    ServerDb::Transaction tx(ctx.db);
    // Checked inside the transaction that writes, so a packet is split once a day. Leaving here
    // commits nothing, and nothing was written.
    if (store.HasWelfare(guild, today, id)) continue;
    store.AddWelfare(guild, today, id, economy.SplitDrawn(guild, w->CurrencyNumber, w->PocketNumber));
    tx.Commit();
  }
}

pb::MsgConsortiaRPWelfareInfoSync ServerGuildBenefits::WelfareOf(std::uint64_t guild) {
  // Draws first, so the first reader of a day already sees today's packets.
  DrawWelfare(guild);
  pb::MsgConsortiaRPWelfareInfoSync sync;
  const std::int64_t today = ctx.Today();
  for (const auto& [id, w] : ctx.tables.Get<std::uint32_t, ConsortiaWelfareConfig>(ConsortiaDonateTool::WELFARE_FILE)) {
    const auto shares = store.WelfareShares(guild, today, id);
    // A packet that was not drawn, for example because the guild's level is too low, doesn't
    // appear.
    if (shares.empty()) continue;
    auto* info = sync.add_info();
    info->set_type(id);
    info->set_currencynumber(w->CurrencyNumber);
    info->set_totalpocketnumber(static_cast<std::uint32_t>(shares.size()));
    std::uint64_t best = 0;
    std::uint64_t bestAmount = 0;
    for (const GuildWelfareShare& s : shares) {
      if (s.taker == 0) continue;
      info->add_getuserid(s.taker);
      // Only a larger amount replaces the leader, so on a tie the lower share index stays: for
      // taken shares of 30, 50 and 50 it is the second. Without takers the id remains 0.
      if (s.amount > bestAmount) best = s.taker, bestAmount = s.amount;
    }
    info->set_bestluckymemberid(best);
  }
  return sync;
}

// On success the amount holds what was credited and nothing is returned; on refusal the reason is
// returned and the amount is 0.
std::optional<std::string> ServerGuildBenefits::TakeWelfare(Session& session, std::uint32_t type, std::uint64_t* amount) {
  const std::uint64_t role = session.roleDbid;
  *amount = 0;
  const auto guild = guilds.GuildOf(role);
  if (!guild) return Refuse("welfare packet", role, "the role is in no guild");
  const auto* found = ctx.tables.Get<std::uint32_t, ConsortiaWelfareConfig>(ConsortiaDonateTool::WELFARE_FILE).Find(type);
  if (found == nullptr) return Refuse("welfare packet", role, "no such welfare packet");
  // Lets the first taker of a day succeed without anyone having opened the list before. It runs
  // outside the transaction below, as it commits each packet itself.
  DrawWelfare(*guild);
  const std::int64_t today = ctx.Today();
  {
    ServerDb::Transaction tx(ctx.db);
    const auto share = store.TakeWelfare(*guild, today, type, role);
    if (!share) return Refuse("welfare packet", role, "not given today, taken already or none left");
    // The credit is a signed 64-bit change; a larger share would turn negative in the cast below.
    if (share->amount > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Refuse("welfare packet", role, "the share could not be credited");
    }
    // An empty share is still marked as taken, but there is nothing to credit.
    if (share->amount > 0) {
      const GrantExtras credited{{{(*found)->CurrencyType, static_cast<std::int64_t>(share->amount)}}, {}};
      // The item list is empty; the currency travels in the extras. A refusal leaves without
      // Commit, which frees the share again.
      if (auto why = grants.GrantRewards(role, {}, credited, "guild welfare packet", &session)) return Refuse("welfare packet", role, *why);
    }
    tx.Commit();
    *amount = share->amount;
  }
  ELOG_INFO("localserver: role {} took {} of welfare packet {}", role, *amount, type);
  // Every member online gets the new state, since the takers and perhaps the luckiest one have
  // changed.
  const pb::MsgConsortiaRPWelfareInfoSync sync = WelfareOf(*guild);
  for (Session* s : guilds.Online(*guild)) s->Send(MSG_CONSORTIARP_WELFARE_INFO_SYNC, sync);
  return std::nullopt;
}

// Only reads: it doesn't draw today's packets, so before the first draw the record is empty.
// Takers appear in the order of their shares, not of the time they took them.
pb::MsgMsgConsortiaRPWelfareRecordRes ServerGuildBenefits::WelfareRecord(std::uint64_t role, std::uint32_t type) {
  pb::MsgMsgConsortiaRPWelfareRecordRes res;
  res.set_type(type);
  const auto guild = guilds.GuildOf(role);
  if (!guild) return res;
  for (const GuildWelfareShare& s : store.WelfareShares(*guild, ctx.Today(), type)) {
    if (s.taker == 0) continue;
    auto* r = res.add_record();
    r->set_memberid(s.taker);
    r->set_getcurrencynumber(ClampToU32(s.amount));
  }
  return res;
}

// ---- pushes

void ServerGuildBenefits::PushValues(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const std::int64_t today = ctx.Today();
  pb::MsgValueInfoSync values;
  // Boxes 1 to 5 use five keys in a row: box 3 has kBoxClaimValue + 2. Unclaimed boxes are sent as
  // 0 instead of being left out, so an earlier 1 is replaced.
  for (std::uint32_t box = 1; box <= 5; ++box) {
    auto* v = values.add_valueinfo();
    v->set_valuekey(kBoxClaimValue + box - 1);
    v->set_valuenumber(store.Claimed(role, today, box) ? 1u : 0u);
  }
  auto* prayed = values.add_valueinfo();
  prayed->set_valuekey(kPrayedValue);
  prayed->set_valuenumber(store.PrayedItems(role, today));
  session.Send(MSG_VALUE_INFO_SYNC, values);
}

void ServerGuildBenefits::EnterWorld(Session& session, std::uint64_t guild) {
  // Comes before the list below, so the member isn't shown prayers that have already run out.
  EndPrayers(guild);
  session.Send(MSG_CONSORTIAPRAY_INFO_SYNC, PrayersOf(guild));
  session.Send(MSG_CONSORTIABOX_INFO_SYNC, BoxesOf(guild));
  session.Send(MSG_CONSORTIABOX_PLAYERINFO_SYNC, OwnStars(guild, session.roleDbid));
  session.Send(MSG_CONSORTIARP_WELFARE_INFO_SYNC, WelfareOf(guild));
  PushValues(session);
}

// ---- registration

ServerGuildBenefits& RegisterGuildBenefitsFeature(ServerContext& ctx, ServerGuilds& guilds, ServerGuildEconomy& economy,
                                                  ServerCurrency& currency, ServerItems& items, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, ConsortiaStarBoxConfig>(ConsortiaDonateTool::STAR_BOX_FILE);
  ctx.tables.Declare<uint32_t, ConsortiaWelfareConfig>(ConsortiaDonateTool::WELFARE_FILE);
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  GuildBenefitStore::AddMigrations(ctx.db);
  // The callbacks and handlers below hold a reference to this object, so it belongs to the context
  // and not to this function.
  auto& benefits = ctx.Keep<ServerGuildBenefits>(ctx, guilds, economy, currency, items, grants);
  // A single slot, not a list: another assignment would replace it and the boxes would get no
  // stars.
  economy.starsDonated = [&benefits](std::uint64_t guild, std::uint64_t role, std::uint32_t stars) { benefits.AddStars(guild, role, stars); };
  guilds.onMemberEntered.push_back([&benefits](Session& session, std::uint64_t guild) { benefits.EnterWorld(session, guild); });
  // The leaver's id isn't needed, because the sweep ends all prayers of the guild whose poster is
  // no longer in it. It therefore depends on the membership being gone when this is called.
  guilds.onMemberLeft.push_back([&benefits](std::uint64_t, std::uint64_t guild) { benefits.EndPrayers(guild); });
  // Without a guild the sweep covers all of them, so items come back even where nobody is online.
  ctx.onDayChange.push_back([&benefits](std::int64_t) { benefits.EndPrayers(); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgConsortiaPrayReq>(L::Gate, MSG_CONSORTIAPRAY_REQ, Needs::InWorld, [&benefits](Session& s, const pb::MsgConsortiaPrayReq& r) {
    // A refused prayer is answered with no items.
    const bool done = !benefits.Pray(s, r.fromitemid(), r.toitemid(), r.itemnumber());
    pb::MsgConsortiaPrayRes res;
    res.set_fromitemid(r.fromitemid());
    res.set_toitemid(r.toitemid());
    res.set_itemnumber(done ? r.itemnumber() : 0u);
    s.Send(MSG_CONSORTIAPRAY_RES, res);
  });
  ctx.handlers.Handle<pb::MsgConsortiaPraySwitchReq>(L::Gate, MSG_CONSORTIAPRAY_SWITCH_REQ, Needs::InWorld,
                                                     [&benefits](Session& s, const pb::MsgConsortiaPraySwitchReq& r) {
                                                       pb::MsgConsortiaPraySwitchRes res;
                                                       res.set_guidkey(r.guidkey());
                                                       // The key is sent back with the code, so the client
                                                       // can tell which prayer is meant.
                                                       res.set_errorcode(benefits.Switch(s, r.guidkey()));
                                                       s.Send(MSG_CONSORTIAPRAY_SWITCH_RES, res);
                                                     });
  ctx.handlers.Handle<pb::MsgConsortiaBoxGetRwdReq>(L::Gate, MSG_CONSORTIABOX_GETRWD_REQ, Needs::InWorld,
                                                    [&benefits](Session& s, const pb::MsgConsortiaBoxGetRwdReq& r) {
                                                      // The boxes as they stand follow the answer; a refused claim's
                                                      // reply names box 0 after them, nothing given.
                                                      const bool refused = benefits.ClaimBox(s, r.boxtype()).has_value();
                                                      benefits.PushBoxesTo(s);
                                                      // ClaimBox has already sent the reply for a
                                                      // successful claim; another would answer twice.
                                                      if (!refused) return;
                                                      pb::MsgConsortiaBoxGetRwdRes res;
                                                      res.set_boxtype(0);
                                                      s.Send(MSG_CONSORTIABOX_GETRWD_RES, res);
                                                    });
  ctx.handlers.Handle<pb::MsgConsortiaBoxMemberInfoReq>(L::Gate, MSG_CONSORTIABOX_MEMBERINFO_REQ, Needs::InWorld,
                                                        [&benefits](Session& s, const pb::MsgConsortiaBoxMemberInfoReq& r) {
                                                          s.Send(MSG_CONSORTIABOX_MEMBERINFO_RES, benefits.BoxMembers(s.roleDbid, r.boxtype()));
                                                        });
  ctx.handlers.Handle<pb::MsgConsortiaRPWelfareGetReq>(L::Gate, MSG_CONSORTIARP_WELFARE_GET_REQ, Needs::InWorld,
                                                       [&benefits](Session& s, const pb::MsgConsortiaRPWelfareGetReq& r) {
                                                         std::uint64_t amount = 0;
                                                         // The reason isn't sent to the client. A refusal
                                                         // leaves the amount at 0, and that is what the reply
                                                         // shows.
                                                         benefits.TakeWelfare(s, r.type(), &amount);
                                                         pb::MsgConsortiaRPWelfareGetRes res;
                                                         res.set_type(r.type());
                                                         res.set_getcurrencynumber(ClampToU32(amount));
                                                         s.Send(MSG_CONSORTIARP_WELFARE_GET_RES, res);
                                                       });
  ctx.handlers.Handle<pb::MsgMsgConsortiaRPWelfareRecordReq>(L::Gate, MSG_CONSORTIARP_WELFARERECORD_REQ, Needs::InWorld,
                                                             [&benefits](Session& s, const pb::MsgMsgConsortiaRPWelfareRecordReq& r) {
                                                               s.Send(MSG_CONSORTIARP_WELFARERECORD_RES, benefits.WelfareRecord(s.roleDbid, r.type()));
                                                             });
  return benefits;
}
