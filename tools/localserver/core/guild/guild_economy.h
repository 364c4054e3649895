#pragma once
// The guild's shared funds on the game server: guild experience and funds, each member's
// contribution and donations of the day (the server clock's day in the options' zone), the science
// levels and the red packets members give, in SQLite. Every change of a shared amount is checked
// against membership and the office table and made in one transaction with the ledger's changes,
// so two members acting at once never lose or double an amount. A refusal is logged with one line
// and changes nothing. Quest requests are refused: their feature is not kept here (the bosses are
// guild_boss.h's, prayers, star boxes and welfare packets guild_prayer_boxes.h's). I/O thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "proto/guild_economy.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/server/server_context.h"

class ServerCommonStore;
class ServerCurrency;
class ServerItems;
class RewardGrants;

// The text key of a guild's packet or prayer ("<guild>-<id>"), and the id a key names (none for a
// key not of that form).
std::string GuildKey(std::uint64_t guild, std::uint64_t id);
std::optional<std::uint64_t> GuildKeyId(const std::string& key);

struct GuildPacketRow {
  std::uint64_t id = 0;
  std::uint64_t guild = 0;
  std::uint64_t giver = 0;
  std::uint32_t type = 0;
  std::uint64_t amount = 0;
  std::uint32_t shares = 0;
  std::string blessing;
  std::uint32_t expires = 0;

  // The packet's text key ("<guild>-<id>").
  std::string Key() const;
};

struct GuildShareRow {
  std::uint32_t index = 0;
  std::uint64_t amount = 0;
  // 0 while the share is not taken.
  std::uint64_t taker = 0;
};

class GuildEconomyStore {
 public:
  // Funds, daily counts, box takes, science levels, packets and their shares (feature
  // "guild_economy").
  static void AddMigrations(ServerDb& db);
  explicit GuildEconomyStore(ServerDb& db_) : db(db_) {}

  std::uint64_t Funds(std::uint64_t guild);
  void SetFunds(std::uint64_t guild, std::uint64_t funds);
  // The guild's and the member's donations on that day.
  std::uint32_t GuildDonations(std::uint64_t guild, std::int64_t day);
  std::uint32_t RoleDonations(std::uint64_t role, std::int64_t day);
  void CountDonation(std::uint64_t guild, std::uint64_t role, std::int64_t day);
  std::vector<std::uint32_t> TakenBoxes(std::uint64_t role, std::int64_t day);
  // False when the box was taken that day already.
  bool TakeBox(std::uint64_t role, std::int64_t day, std::uint32_t box);
  // Attribute type to level, by type.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Science(std::uint64_t guild);
  std::uint32_t ScienceLevel(std::uint64_t guild, std::uint32_t attrType);
  void SetScienceLevel(std::uint64_t guild, std::uint32_t attrType, std::uint32_t level);
  std::uint64_t AddPacket(const GuildPacketRow& row, const std::vector<std::uint64_t>& shares);
  std::optional<GuildPacketRow> Packet(std::uint64_t id);
  // The guild's packets, oldest first.
  std::vector<GuildPacketRow> Packets(std::uint64_t guild);
  std::vector<GuildShareRow> Shares(std::uint64_t packet);
  // Gives the first free share to the taker; none when no share is left or the taker holds one.
  std::optional<GuildShareRow> TakeShare(std::uint64_t packet, std::uint64_t taker);

 private:
  ServerDb& db;
};

class ServerGuildEconomy {
 public:
  // The guild's funds in the guild currency push.
  static constexpr std::uint32_t kFundsType = 1;
  // Red packet shares: drawn from the giver's sequence, or all alike.
  static constexpr std::uint32_t kDistriRandom = 1;
  static constexpr std::uint32_t kDistriEven = 2;

  ServerGuildEconomy(ServerContext& ctx_, ServerGuilds& guilds_, ServerCurrency& currency_, ServerItems& items_, RewardGrants& grants_)
      : ctx(ctx_), guilds(guilds_), currency(currency_), items(items_), grants(grants_), store(ctx_.db) {}

  // Each returns the refusal, none when done.
  std::optional<std::string> Donate(Session& session, std::uint32_t donateId);
  std::optional<std::string> TakeBox(Session& session, std::uint32_t boxId);
  // The level reached (the level held when refused).
  std::optional<std::string> UpScience(Session& session, std::uint32_t attrType, std::uint32_t* level);
  std::optional<std::string> GivePacket(Session& session, std::uint32_t type, std::uint32_t distriType,
                                        const std::string& blessing);
  // The share's amount through *amount (0 when refused).
  std::optional<std::string> TakePacket(Session& session, const std::string& key, std::uint64_t* amount);
  pb::MsgConsortiaRPPocketGetInfoRes PacketTakers(std::uint64_t role, const std::string& key);
  pb::MsgConsortiaRPUserRankRes Ranking(std::uint64_t role);

  // The science levels of the role's guild as the guild value push carries them (attribute
  // type to level); empty in none.
  pb::MsgConsortiaValueInfoSync Values(std::uint64_t guild);
  // The guild store's counts of today and the guild's funds, to the role (after the common
  // store's guild purchases and refreshes).
  void PushStore(Session& session);
  void EnterWorld(Session& session, std::uint64_t guild);
  GuildEconomyStore& Store() { return store; }
  // The guild level the experience reaches by the level table.
  std::uint32_t LevelFor(std::uint32_t exp);

  // Shares of the amount that sum to it, each at least 1 (amount >= count > 0).
  static std::vector<std::uint64_t> SplitEven(std::uint64_t amount, std::uint32_t count);
  std::vector<std::uint64_t> SplitDrawn(std::uint64_t role, std::uint64_t amount, std::uint32_t count);

 private:
  std::optional<GuildPacketRow> PacketByKey(const std::string& key);
  pb::MsgConsortiaRPGivePocketStateInfo StateOf(const GuildPacketRow& packet);
  void PushFunds(std::uint64_t guild);
  void PushScience(std::uint64_t guild);
  static std::optional<std::string> Refuse(std::string_view what, std::uint64_t role, std::string why) {
    return ServerGuilds::Refuse(what, role, std::move(why));
  }

  ServerContext& ctx;
  ServerGuilds& guilds;
  ServerCurrency& currency;
  ServerItems& items;
  RewardGrants& grants;
  GuildEconomyStore store;

 public:
  ServerCommonStore* commonStore = nullptr;
  // Inside a donation's transaction: the donation row's stars for the guild's star boxes.
  std::function<void(std::uint64_t guild, std::uint64_t role, std::uint32_t stars)> starsDonated;
};

// The donation, box, science, red packet and guild store requests; what donations, boxes and red
// packet shares give goes through the grants.
ServerGuildEconomy& RegisterGuildEconomyFeature(ServerContext& ctx, ServerGuilds& guilds, ServerCurrency& currency,
                                                ServerItems& items, ServerCommonStore& commonStore, RewardGrants& grants);
