#pragma once
// Choose-one offers on the game server: a role that has chosen its starter gets the welcome set
// (rows 1, 2 and 3 of the choose-reward table) filed once on its first world entry after the
// choice, and the open offers pushed (183000) on every entry while the set is open. A pick
// (183001) names one open offer by its index; the server grants the row's reward through the one
// grant path (a pet item row as the pet it names), closes the set (the other offers are withdrawn)
// and answers 183002 plus the common reward push listing what was granted. A wrong, taken or
// withdrawn index, or a reward the holdings refuse, changes nothing: one log line and 183002 with
// the index and no row.
#include <cstdint>
#include <optional>
#include <vector>

#include "proto/choose_reward.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerPets;

struct StoredOffer {
  std::uint32_t index = 0;
  std::uint32_t chooseRwdId = 0;
  // 0 open, 1 taken, 2 withdrawn (another offer of the set was taken).
  std::uint32_t state = 0;
};

class ChooseRewardStore {
 public:
  static constexpr std::uint32_t kOpen = 0;
  static constexpr std::uint32_t kTaken = 1;
  static constexpr std::uint32_t kWithdrawn = 2;

  static void AddMigrations(ServerDb& db);
  explicit ChooseRewardStore(ServerDb& db_) : db(db_) {}

  // In index order.
  std::vector<StoredOffer> List(std::uint64_t role);
  // Files the offers (indexes from 1) unless the role has any already; false when it had.
  bool FileOnce(std::uint64_t role, const std::vector<std::uint32_t>& chooseRwdIds);
  // Files a further set of offers (indexes after the role's last), open beside any other set;
  // the set's number. Inside the caller's transaction when there is one.
  std::uint32_t FileSet(std::uint64_t role, const std::vector<std::uint32_t>& chooseRwdIds);
  // The role's open offers, as the push (183000) lists them.
  pb::MsgChooseRewardInfoSync OpenOffers(std::uint64_t role);
  // Marks the open offer taken and the other open offers of its set withdrawn; none when the
  // index is not an open offer of the role.
  std::optional<StoredOffer> Take(std::uint64_t role, std::uint32_t index);

 private:
  ServerDb& db;
};

// The welcome set's rows of the shipped table.
inline const std::vector<std::uint32_t>& WelcomeOfferRows() {
  static const std::vector<std::uint32_t> rows{1, 2, 3};
  return rows;
}

void RegisterChooseRewardFeature(ServerContext& ctx, ServerPets& pets, RewardGrants& grants);
