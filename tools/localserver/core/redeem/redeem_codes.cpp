/*
 * Turns a JSON list of redeem codes into gifts that a role can take once per code. Load reads the
 * file and Parse checks it entry by entry; the constructor indexes the codes it is given. Redeem
 * looks up the typed text, checks use and expiry, then records the use and grants the gifts in one
 * transaction. Past uses live in the redeem_used table, so the migration has to run before Redeem.
 */
#include "tools/localserver/core/redeem/redeem_codes.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/log/log.h"
#include "tools/localserver/core/mainui/reward_grant.h"

using Stmt = ServerDb::Stmt;

namespace {

using RedeemJson = nlohmann::json;

// A missing key counts as 0, meaning no such gift. A negative number, a fraction, a string or a
// value above 4,294,967,295 throws, and Parse turns that into a refusal of the entry.
std::uint32_t RedeemU32(const RedeemJson& j, const char* key) {
  if (!j.contains(key)) return 0;
  const RedeemJson& v = j.at(key);
  if (!v.is_number_unsigned() || v.get<std::uint64_t>() > UINT32_MAX) throw std::runtime_error(std::string(key) + " is no 32-bit count");
  return v.get<std::uint32_t>();
}

// The first second of the day after "YYYY-MM-DD" (UTC).
std::int64_t RedeemDayEnd(const std::string& date) {
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2024-02-28x" fills four fields and is refused, while
  // "2024-02-28" fills three.
  if (std::sscanf(date.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) throw std::runtime_error("expires is no YYYY-MM-DD date");
  const std::chrono::year_month_day day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  if (!day.ok()) throw std::runtime_error("expires is no calendar day");
  // Day arithmetic carries over month ends: "2024-02-28" gives 2024-02-29 00:00 UTC, which is
  // 1709164800.
  const std::chrono::sys_days next = std::chrono::sys_days{day} + std::chrono::days{1};
  return std::chrono::duration_cast<std::chrono::seconds>(next.time_since_epoch()).count();
}

RedeemCode RedeemEntry(const RedeemJson& j) {
  RedeemCode c;
  c.code = j.at("code").get<std::string>();
  if (c.code.empty() || c.code.size() > RedeemCodes::kMaxCodeBytes) throw std::runtime_error("the code is empty or too long");
  c.expiresAt = RedeemDayEnd(j.at("expires").get<std::string>());
  const RedeemJson gifts = j.value("gifts", RedeemJson::object());
  if (!gifts.is_object()) throw std::runtime_error("gifts is no object");
  // An unknown gift name refuses the entry, so a misspelt key isn't silently dropped from what the
  // code gives.
  for (auto it = gifts.begin(); it != gifts.end(); ++it) {
    const std::string& key = it.key();
    if (key != "gold" && key != "diamond" && key != "power" && key != "items" && key != "pet") throw std::runtime_error("gift " + key + " is not granted");
  }
  c.gold = RedeemU32(gifts, "gold");
  c.diamond = RedeemU32(gifts, "diamond");
  c.power = RedeemU32(gifts, "power");
  c.pet = RedeemU32(gifts, "pet");
  const RedeemJson items = gifts.value("items", RedeemJson::array());
  if (!items.is_array()) throw std::runtime_error("items is no list");
  for (const RedeemJson& item : items) {
    const std::uint32_t id = RedeemU32(item, "id");
    const std::uint32_t number = RedeemU32(item, "number");
    if (id == 0 || number == 0) throw std::runtime_error("an item needs an id and a number");
    c.items.emplace_back(id, number);
  }
  return c;
}

}  // namespace

void RedeemCodes::AddMigrations(ServerDb& db) {
  // The primary key allows one row per role and code, so Redeem's insert fails on a second use.
  db.AddMigration("redeem", 1,
                  "CREATE TABLE IF NOT EXISTS redeem_used ("
                  " role INTEGER NOT NULL, code TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (role, code));");
}

std::vector<RedeemCode> RedeemCodes::Parse(const std::string& text, std::vector<std::string>& refusals) {
  std::vector<RedeemCode> out;
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // check catches.
  const RedeemJson doc = RedeemJson::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("codes") || !doc.at("codes").is_array()) {
    refusals.push_back("no \"codes\" list");
    return out;
  }
  const RedeemJson& list = doc.at("codes");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Each entry has its own try, so a bad one costs only itself. The messages count entries from
    // 0.
    try {
      RedeemCode c = RedeemEntry(list[i]);
      bool repeated = false;
      for (const RedeemCode& other : out) repeated = repeated || other.code == c.code;
      if (repeated) {
        refusals.push_back("entry " + std::to_string(i) + ": the code is listed twice");
        continue;
      }
      out.push_back(std::move(c));
    } catch (const std::exception& e) {
      refusals.push_back("entry " + std::to_string(i) + ": " + e.what());
    }
  }
  return out;
}

std::vector<RedeemCode> RedeemCodes::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ELOG_WARN("localserver: no redeem codes at {}; every code is unknown", file.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> refusals;
  std::vector<RedeemCode> codes = Parse(text.str(), refusals);
  for (const std::string& line : refusals) ELOG_WARN("localserver: redeem codes {}: {}", file.string(), line);
  ELOG_INFO("localserver: {} redeem codes from {}", codes.size(), file.string());
  return codes;
}

RedeemCodes::RedeemCodes(ServerContext& ctx_, RewardGrants& grants_, std::vector<RedeemCode> list) : ctx(ctx_), grants(grants_) {
  for (RedeemCode& c : list) {
    std::string key = c.code;
    codes.emplace(std::move(key), std::move(c));
  }
}

// A currency carries its amount with id 0, an item its id and number, a pet its id and a count of
// 1. Zero amounts are left out.
std::vector<RewardItem> RedeemCodes::Gifts(const RedeemCode& c) const {
  using T = eRewardItemType;
  std::vector<RewardItem> gifts;
  if (c.gold != 0) gifts.emplace_back(T::eRTT_Gold, 0u, c.gold, 0u);
  if (c.diamond != 0) gifts.emplace_back(T::eRTT_Diamond, 0u, c.diamond, 0u);
  if (c.power != 0) gifts.emplace_back(T::eRTT_Power, 0u, c.power, 0u);
  for (const auto& [id, number] : c.items) gifts.emplace_back(T::eRTT_Item, id, number, 0u);
  if (c.pet != 0) gifts.emplace_back(T::eRTT_Pet, c.pet, 1u, 0u);
  return gifts;
}

bool RedeemCodes::Used(std::uint64_t role, const std::string& code) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT 1 FROM redeem_used WHERE role = ? AND code = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, code);
  return s.Step();
}

// Returns no value when the grant is refused; the other outcomes come back as an error code. Use
// is checked before expiry, so a code that was used and has since expired answers kUsed.
std::optional<pb::MsgRedeemCodeRes> RedeemCodes::Redeem(std::uint64_t role, std::string_view typed, Session* session) {
  pb::MsgRedeemCodeRes res;
  const auto found = typed.size() <= kMaxCodeBytes ? codes.find(std::string(typed)) : codes.end();
  if (found == codes.end()) {
    ELOG_INFO("localserver: role {} typed an unknown redeem code ({} bytes)", role, typed.size());
    res.set_errorcode(kUnknown);
    return res;
  }
  const RedeemCode& c = found->second;
  if (Used(role, c.code)) {
    res.set_errorcode(kUsed);
    return res;
  }
  const std::int64_t now = static_cast<std::int64_t>(ctx.clock.Now());
  // expiresAt is the first second after the last valid day, so that second is already too late.
  if (now >= c.expiresAt) {
    res.set_errorcode(kExpired);
    return res;
  }
  ServerDb::Transaction tx(ctx.db);
  Stmt use(ctx.db, "INSERT INTO redeem_used (role, code, at) VALUES (?, ?, ?)");
  use.Bind(1, static_cast<std::int64_t>(role)).Bind(2, c.code).Bind(3, now);
  // A failed insert, as when the role already has a row for this code, is answered as used before
  // anything is granted.
  if (!use.Run()) {
    res.set_errorcode(kUsed);
    return res;
  }
  // Leaving before Commit drops the use row too, so the role can try the code again later.
  if (const auto refusal = grants.GrantRewards(role, Gifts(c), "redeem", session)) {
    ELOG_WARN("localserver: role {} may not redeem a code: {}", role, *refusal);
    return std::nullopt;
  }
  tx.Commit();
  res.set_errorcode(kAccepted);
  // The reply repeats what Gifts granted, so a new kind of gift has to be added in both, and in
  // the key list of RedeemEntry.
  if (c.gold != 0) res.set_gold(c.gold);
  if (c.diamond != 0) res.set_diamond(c.diamond);
  if (c.power != 0) res.set_power(c.power);
  for (const auto& [id, number] : c.items) {
    pb::MsgRedeemItemInfo* item = res.add_iteminfos();
    item->set_itemid(id);
    item->set_itemnumber(number);
  }
  if (c.pet != 0) {
    res.mutable_petinfo()->set_petid(c.pet);
    res.mutable_petinfo()->set_isegg(false);
  }
  return res;
}
