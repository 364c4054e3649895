#pragma once
// The detective mode on the game server. Per role it keeps the day's dispatch count, bounded by
// the VIP row's DetectiveCnt and counted again from the server clock's day change, and three quest
// slots, each offered, under way (pets dispatched, a finish time) or rewarded. A new day draws the
// offered and rewarded slots anew from the quest table's weights (keyed RoleRandom picks); a quest under way
// keeps its slot until its reward is taken. A dispatch names the role's own pets by place, as many
// as the quest takes, none away on another quest; finishing at once pays the row's diamonds; the
// reward is granted once per slot and draw, in the transaction that marks the slot rewarded. The
// state goes out on world entry and after every change (218000). A refusal is logged and answered
// with nothing. I/O thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/detective.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCurrency;
class ServerPets;
class ServerVip;

class ServerDetective {
 public:
  static constexpr std::uint32_t kSlots = 3;
  enum State : std::uint32_t { kOffered = 0, kUnderWay = 1, kFinished = 2, kRewarded = 3 };

  struct Slot {
    std::uint32_t cfgId = 0;
    std::uint32_t state = kOffered;
    std::uint32_t finish = 0;
    std::vector<std::uint64_t> pets;
  };

  static void AddMigrations(ServerDb& db);
  ServerDetective(ServerContext& ctx_, ServerPets& pets_, ServerCurrency& currency_, ServerVip& vip_, RewardGrants& grants_)
      : ctx(ctx_), pets(pets_), currency(currency_), vip(vip_), grants(grants_) {}

  // Today's dispatches and the slots, with the day's draw made first when the day moved on.
  std::uint32_t TodayCount(std::uint64_t role);
  std::vector<Slot> Slots(std::uint64_t role);
  void Push(Session& session);
  // Pushes the slots again to each role in the world one of whose quests came home since the last
  // call, so that its screen offers the reward and not the quick finish.
  void Second();

  // Each the refusal, or none when the reply and the new state went out.
  std::optional<std::string> Refresh(Session& session);
  std::optional<std::string> Dispatch(Session& session, const pb::MsgDetectiveDispatchPetReq& req);
  std::optional<std::string> QuickFinish(Session& session, std::uint32_t index);
  std::optional<std::string> TakeReward(Session& session, std::uint32_t index);

 private:
  void EnsureDay(std::uint64_t role);
  std::vector<Slot> Load(std::uint64_t role);
  void Save(std::uint64_t role, std::uint32_t index, const Slot& slot);
  // The slot's quest row chosen by weight; 0 when the table offers none.
  std::uint32_t Draw(std::uint64_t role, std::uint32_t index);
  std::uint32_t Limit(std::uint64_t role);

  ServerContext& ctx;
  ServerPets& pets;
  ServerCurrency& currency;
  ServerVip& vip;
  RewardGrants& grants;
  std::uint32_t lastSecond = 0;
};

ServerDetective& RegisterDetectiveFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency, ServerVip& vip,
                                          RewardGrants& grants);
