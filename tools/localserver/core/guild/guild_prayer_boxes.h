#pragma once
// The guild's prayers, star boxes and welfare red packets on the game server, in SQLite.
// A prayer offers a number of one item for as many of another of the same item type: the offered
// items leave the bag when it is posted and a member who switches it gives the asked items and
// gets the offered ones, all in one transaction. A prayer ends when its server day turns or its
// poster leaves the guild: the offered items go back to the poster through the reward grant and
// the guild hears the prayer is gone, in one change. Donations put stars into the day's star boxes,
// filled in order; a full box is claimed once per member and day through the reward grant. A
// guild gets each welfare packet of its level once a day, its shares drawn when it is first seen,
// one share per member. A refusal is logged with one line and changes nothing. I/O thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proto/guild_economy.pb.h"
#include "proto/social_small.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCurrency;
class ServerGuildEconomy;
class ServerItems;

struct GuildPrayerRow {
  std::uint64_t id = 0;
  std::uint64_t guild = 0;
  std::uint64_t member = 0;
  std::uint32_t fromItem = 0;
  std::uint32_t toItem = 0;
  std::uint32_t number = 0;
  // The server day it was posted on; it ends when that day turns.
  std::int64_t day = 0;

  // The prayer's text key ("<guild>-<id>").
  std::string Key() const;
};

struct GuildWelfareShare {
  std::uint32_t index = 0;
  std::uint64_t amount = 0;
  std::uint64_t taker = 0;
};

class GuildBenefitStore {
 public:
  // Prayers, star boxes and their claims, welfare shares (feature "guild_benefits").
  static void AddMigrations(ServerDb& db);
  explicit GuildBenefitStore(ServerDb& db_) : db(db_) {}

  std::uint64_t AddPrayer(const GuildPrayerRow& row);
  std::optional<GuildPrayerRow> Prayer(std::uint64_t id);
  // The guild's open prayers, oldest first.
  std::vector<GuildPrayerRow> Prayers(std::uint64_t guild);
  std::vector<GuildPrayerRow> AllPrayers();
  // False when another switch took it first.
  bool DeletePrayer(std::uint64_t id);
  std::uint32_t PrayedItems(std::uint64_t role, std::int64_t day);
  void CountPrayed(std::uint64_t role, std::int64_t day, std::uint32_t items);

  std::uint32_t DayStars(std::uint64_t guild, std::int64_t day);
  void AddStars(std::uint64_t guild, std::int64_t day, std::uint32_t box, std::uint64_t role, std::uint32_t stars);
  // Box kind to stars, of the role and of every member of one box.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> RoleStars(std::uint64_t guild, std::int64_t day, std::uint64_t role);
  std::vector<std::pair<std::uint64_t, std::uint32_t>> BoxMembers(std::uint64_t guild, std::int64_t day, std::uint32_t box);
  bool Claimed(std::uint64_t role, std::int64_t day, std::uint32_t box);
  // False when claimed that day already.
  bool Claim(std::uint64_t role, std::int64_t day, std::uint32_t box);

  bool HasWelfare(std::uint64_t guild, std::int64_t day, std::uint32_t type);
  void AddWelfare(std::uint64_t guild, std::int64_t day, std::uint32_t type, const std::vector<std::uint64_t>& shares);
  std::vector<GuildWelfareShare> WelfareShares(std::uint64_t guild, std::int64_t day, std::uint32_t type);
  // The first free share to the taker; none when none is left or the taker holds one.
  std::optional<GuildWelfareShare> TakeWelfare(std::uint64_t guild, std::int64_t day, std::uint32_t type, std::uint64_t taker);

 private:
  ServerDb& db;
};

class ServerGuildBenefits {
 public:
  // The prayer switch's answer codes.
  static constexpr std::uint32_t kSwitched = 0;
  static constexpr std::uint32_t kNoPrayer = 1;
  static constexpr std::uint32_t kOwnPrayer = 2;
  static constexpr std::uint32_t kTooFewItems = 3;
  static constexpr std::uint32_t kNotMember = 4;
  // Player values: the star box claims of the day (1 to 5) and the items prayed today.
  static constexpr std::uint32_t kBoxClaimValue = 26;
  static constexpr std::uint32_t kPrayedValue = 34;

  ServerGuildBenefits(ServerContext& ctx_, ServerGuilds& guilds_, ServerGuildEconomy& economy_, ServerCurrency& currency_,
                      ServerItems& items_, RewardGrants& grants_)
      : ctx(ctx_), guilds(guilds_), economy(economy_), currency(currency_), items(items_), grants(grants_), store(ctx_.db) {}

  // Each returns the refusal, none when done.
  std::optional<std::string> Pray(Session& session, std::uint32_t fromItem, std::uint32_t toItem, std::uint32_t number);
  std::uint32_t Switch(Session& session, const std::string& key);
  std::optional<std::string> ClaimBox(Session& session, std::uint32_t box);
  // The share's amount through *amount (0 when refused).
  std::optional<std::string> TakeWelfare(Session& session, std::uint32_t type, std::uint64_t* amount);
  pb::MsgConsortiaBoxMemberInfoRes BoxMembers(std::uint64_t role, std::uint32_t box);
  pb::MsgMsgConsortiaRPWelfareRecordRes WelfareRecord(std::uint64_t role, std::uint32_t type);

  // Inside the donation's transaction: the stars fill today's boxes in order.
  void AddStars(std::uint64_t guild, std::uint64_t role, std::uint32_t stars);
  void PushBoxes(std::uint64_t guild);
  void PushBoxesTo(Session& session);
  void EnterWorld(Session& session, std::uint64_t guild);
  // Ends the prayers of an earlier day or of a poster no longer in their guild (of one guild, or of
  // all); a prayer whose items cannot go back stays for the next sweep. Never throws.
  void EndPrayers(std::optional<std::uint64_t> guild = std::nullopt);
  GuildBenefitStore& Store() { return store; }

 private:
  pb::MsgConsortiaPrayInfoSync PrayersOf(std::uint64_t guild);
  pb::MsgConsortiaBoxInfoSync BoxesOf(std::uint64_t guild);
  pb::MsgConsortiaBoxStateInfoSync OwnStars(std::uint64_t guild, std::uint64_t role);
  // Draws today's welfare packets of the guild's level not drawn yet.
  void DrawWelfare(std::uint64_t guild);
  pb::MsgConsortiaRPWelfareInfoSync WelfareOf(std::uint64_t guild);
  void PushValues(Session& session);
  std::optional<GuildPrayerRow> PrayerByKey(const std::string& key);
  void EndPrayer(const GuildPrayerRow& prayer, std::string_view why);
  static std::optional<std::string> Refuse(std::string_view what, std::uint64_t role, std::string why) {
    return ServerGuilds::Refuse(what, role, std::move(why));
  }

  ServerContext& ctx;
  ServerGuilds& guilds;
  ServerGuildEconomy& economy;
  ServerCurrency& currency;
  ServerItems& items;
  RewardGrants& grants;
  GuildBenefitStore store;
};

// The prayer, star box and welfare packet requests; the donations' stars through the economy.
ServerGuildBenefits& RegisterGuildBenefitsFeature(ServerContext& ctx, ServerGuilds& guilds, ServerGuildEconomy& economy,
                                                  ServerCurrency& currency, ServerItems& items, RewardGrants& grants);
