#pragma once
// The one grant of a reward list into a role's stores, for features whose rewards come as reward
// records (mail attachments): amounts through the currency ledger, items and gift bags into the
// bag, pets, eggs, pet items (a pet or an egg of the pet item table), runes (within the bag's 600)
// and bikes into their stores, power through the stamina the friend service uses.
// All in the caller's transaction or in one of its own: a refusal by any store leaves nothing of
// the list granted. The pushes of what changed go out once the outermost transaction committed.
// I/O thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proto/pet.pb.h"

class RewardItem;
class ServerBikes;
class ServerCurrency;
class ServerItems;
class ServerPets;
class ServerRunes;
class FriendStamina;
class Session;
struct ServerContext;

// What a feature hands out beside a reward list: amounts of currencies no reward kind names (by
// currency type, each above 0) and pet records made already (a caught pet, a fetched egg, their
// values rolled by the feature).
struct GrantExtras {
  std::vector<std::pair<std::uint32_t, std::int64_t>> currencies;
  std::vector<pb::MsgPetInfo> pets;
};

class RewardGrants {
 public:
  RewardGrants(ServerContext& ctx, ServerCurrency& currency, ServerItems& items, ServerPets& pets, ServerRunes& runes,
               ServerBikes& bikes);

  // Power rewards add through it; without one a list holding power is refused whole.
  void SetStamina(FriendStamina* _stamina) { stamina = _stamina; }

  // Why the list could never be granted (a kind no store takes, power without a stamina store);
  // none when every kind has its store.
  std::optional<std::string> KindRefusal(const std::vector<RewardItem>& rewards) const;
  // The refusal, none when every reward was granted. The reason goes into the currency log; pets
  // come at `petLevel`, eggs always at 1.
  std::optional<std::string> GrantRewards(std::uint64_t role, const std::vector<RewardItem>& rewards, std::string_view reason,
                                          Session* session, std::uint32_t petLevel = 1);
  // The same grant with the extras, all of it or nothing.
  std::optional<std::string> GrantRewards(std::uint64_t role, const std::vector<RewardItem>& rewards, const GrantExtras& extras,
                                          std::string_view reason, Session* session, std::uint32_t petLevel = 1);

 private:
  ServerContext& ctx;
  ServerCurrency& currency;
  ServerItems& items;
  ServerPets& pets;
  ServerRunes& runes;
  ServerBikes& bikes;
  FriendStamina* stamina = nullptr;
};
