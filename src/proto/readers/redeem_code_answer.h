#pragma once
// What the redeem-code screen shows for the server's answer (142001): a refused code is one hint
// key; an accepted one (errorCode 0 only) is its reward list in the order the reward screen lists
// it (gold, diamonds, power, each only when not 0; the items in the answer's order; the pet, as an
// egg or a pet) and the rune it gave, as a display record (id "0", level 1). An error code the
// screen does not know is a refusal with the hint of an unknown code, never a reward screen.
#include <optional>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "proto/rune_data.pb.h"

namespace pb {
class MsgRedeemCodeRes;
}  // namespace pb

struct RedeemCodeAnswer {
  // Set for a refusal; the rewards and the rune are then empty.
  std::optional<std::string> hintKey;
  std::vector<RewardItem> rewards;
  std::optional<pb::MsgRuneDataInfo> rune;

  bool IsAccepted() const { return !hintKey.has_value(); }
};

RedeemCodeAnswer ReadRedeemCodeAnswer(const pb::MsgRedeemCodeRes& _res);
