#pragma once
// The pay rank (activity type 14): per role, what it paid inside the open window (the pay
// ledger) and the ancient silver and gold it gained there (the currency log of two server-side
// currencies), the list of every role with any of them (most gold first, then silver, then pay,
// ties by id, at most 100 lines) with the asking role's place (0 outside it), and the pet
// exchange: bag pets named by position, each a distinct non-egg pet that may be given up and has
// a row in the exchange table, leave the store while their silver and gold go through the ledger,
// all in one transaction. A refused exchange changes nothing, is answered with the amounts as
// they stand and logs one line. Outside the open window the list is not answered. Runs on the game server's I/O thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/rank.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerActivities;
class RewardGrants;
class ServerPets;

class ServerRankPay {
 public:
  static constexpr std::uint32_t kPayRankType = 14;
  static constexpr std::uint32_t kListSize = 100;
  // The two currencies of the pay rank; only the server keeps them.
  static constexpr std::uint32_t kAncientSilver = 201;
  static constexpr std::uint32_t kAncientGold = 202;

  ServerRankPay(ServerContext& ctx_, ServerActivities& activities_, ServerPets& pets_, RewardGrants& grants_)
      : ctx(ctx_), activities(activities_), pets(pets_), grants(grants_) {}

  struct Standing {
    std::uint64_t role = 0;
    std::string name;
    std::uint32_t head = 0;
    std::uint32_t lv = 0;
    std::uint32_t pay = 0;
    std::uint32_t silver = 0;
    std::uint32_t gold = 0;
  };
  // The role's standing in the open window (all 0 while it is closed).
  Standing Of(std::uint64_t role);
  pb::MsgRankPayInfoRes List(std::uint64_t role);
  void PushBaseInfo(Session& session);
  // The refusal, or none when the pets were handed in and the answer, the standing and the
  // deletions went out.
  std::optional<std::string> Exchange(Session& session, const pb::MsgRankPayExchangeReq& req);

 private:
  std::vector<Standing> Everyone();

  ServerContext& ctx;
  ServerActivities& activities;
  ServerPets& pets;
  RewardGrants& grants;
};

// Registers the world-entry push, the list request and the exchange.
ServerRankPay& RegisterRankPayFeature(ServerContext& ctx, ServerActivities& activities, ServerPets& pets, RewardGrants& grants);
