#pragma once
// The redeem codes the server accepts, read once at start from redeem.json in the server's data
// folder (--server-data; never under content/, so no client bundle carries them), and the uses of
// each role, kept in SQLite. Every code is good once per role until the end of its expiry day
// (UTC). The file holds
//   {"codes": [{"code": "SPRING", "expires": "2027-06-30",
//               "gifts": {"gold": 100, "diamond": 20, "power": 10, "items": [{"id": 4001, "number": 2}], "pet": 4}}]}
// with every gift optional. A code is outside input: at most kMaxCodeBytes bytes, matched as a
// whole string, and only ever handed to SQLite as a bound parameter.
//
// Redeem is the one way in, for the game server's request (142000, core/redeem/redeem_feature)
// and for the backend's /api/v1/present-code route; both answer with the record it returns. I/O thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/framework/reward_item.h"
#include "proto/redeem.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;

struct RedeemCode {
  std::string code;
  // Seconds since 1970 (UTC) from which the code is expired.
  std::int64_t expiresAt = 0;
  std::uint32_t gold = 0;
  std::uint32_t diamond = 0;
  std::uint32_t power = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> items;
  std::uint32_t pet = 0;
};

class RedeemCodes {
 public:
  static constexpr std::size_t kMaxCodeBytes = 64;
  // Answer codes, as the redeem-code screen reads them.
  enum Answer : std::int32_t { kAccepted = 0, kUnknown = -1, kUsed = 1, kExpired = 2 };

  // The uses table (feature "redeem").
  static void AddMigrations(ServerDb& db);
  // The codes of the text; each refused entry adds a line to refusals and is left out.
  static std::vector<RedeemCode> Parse(const std::string& text, std::vector<std::string>& refusals);

  RedeemCodes(ServerContext& ctx, RewardGrants& grants, std::vector<RedeemCode> codes);
  // Reads <folder>/redeem.json; a missing or broken file gives no codes and a line saying so.
  static std::vector<RedeemCode> Load(const std::filesystem::path& file);

  // The verdict on the code for the role; an accepted code's gifts are granted, and its use
  // recorded, in one transaction, the pushes of what changed going to the session when given.
  // None when the gifts could not be granted (nothing changed; logged).
  std::optional<pb::MsgRedeemCodeRes> Redeem(std::uint64_t role, std::string_view code, Session* session);

  std::size_t Count() const { return codes.size(); }

 private:
  std::vector<RewardItem> Gifts(const RedeemCode& c) const;
  bool Used(std::uint64_t role, const std::string& code);

  ServerContext& ctx;
  RewardGrants& grants;
  std::unordered_map<std::string, RedeemCode> codes;
};
