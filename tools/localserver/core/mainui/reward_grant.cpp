/*
 * Turns a mixed list of rewards into changes of a role's stores, all within one database
 * transaction. GrantRewards first sorts the list into one batch per store and refuses what the
 * list and the pet item table alone can rule out, before any store is touched. Once the
 * transaction is open, an early return leaves it uncommitted, which undoes what earlier stores
 * took. Pushes for items, bikes and several listed pets wait in a callback for the commit.
 */
#include "tools/localserver/core/mainui/reward_grant.h"

#include <utility>

#include "config/framework/reward_item.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "tools/localserver/core/bikes/bikes_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/social/friend_stamina.h"
#include "tools/localserver/core/store/currency_feature.h"

RewardGrants::RewardGrants(ServerContext& ctx, ServerCurrency& currency, ServerItems& items, ServerPets& pets, ServerRunes& runes,
                           ServerBikes& bikes)
    : ctx(ctx), currency(currency), items(items), pets(pets), runes(runes), bikes(bikes) {
  ctx.tables.Declare<uint32_t, PetItemConfig>("PetItem");
}

// Looks at kinds alone: a missing pet item row or a full bag passes here and comes up in
// GrantRewards. An empty list gives no refusal.
std::optional<std::string> RewardGrants::KindRefusal(const std::vector<RewardItem>& rewards) const {
  using T = eRewardItemType;
  for (const RewardItem& r : rewards) {
    if (CurrencyOfReward(r.rwdType)) continue;
    switch (r.rwdType) {
      case T::eRTT_Item:
      case T::eRTT_GiftBag:
      case T::eRTT_Pet:
      case T::eRTT_Egg:
      case T::eRTT_PetItem:
      case T::eRTT_Rune:
      case T::eRTT_RuneId:
      case T::eRTT_Bike: break;
      case T::eRTT_Power:
        if (stamina == nullptr) return "power rewards have no stamina store";
        break;
      default: return "reward kind " + std::to_string(static_cast<int>(r.rwdType)) + " has no store";
    }
  }
  return std::nullopt;
}

std::optional<std::string> RewardGrants::GrantRewards(std::uint64_t role, const std::vector<RewardItem>& rewards,
                                                      std::string_view reason, Session* session, std::uint32_t petLevel) {
  return GrantRewards(role, rewards, GrantExtras{}, reason, session, petLevel);
}

std::optional<std::string> RewardGrants::GrantRewards(std::uint64_t role, const std::vector<RewardItem>& rewards, const GrantExtras& extras,
                                                      std::string_view reason, Session* session, std::uint32_t petLevel) {
  using T = eRewardItemType;
  // Has to run before the sort below, whose default case drops a kind silently, and before the
  // stamina pointer is used.
  if (auto refusal = KindRefusal(rewards)) return refusal;
  // A grant only hands out: a spend goes through the store beside it.
  for (const auto& [type, amount] : extras.currencies) {
    if (amount <= 0) return "currency " + std::to_string(type) + " amount " + std::to_string(amount) + " is no grant";
  }
  struct NewPet {
    std::uint32_t species = 0;
    bool egg = false;
    bool shiny = false;
  };
  // Starting from the extras sends both sources through one Change call. Amounts of the same
  // currency stay separate entries: an extra of 50 and a reward of 100 go in as two changes.
  ServerCurrency::Changes money = extras.currencies;
  std::vector<ItemChange> bag;
  std::vector<NewPet> newPets;
  std::vector<std::uint32_t> runeRows;
  std::vector<std::uint32_t> rides;
  // Summed in 64 bits so the range check after the loop sees the true total: 3,000,000,000 and
  // 2,000,000,000 make 5,000,000,000 and are refused, where a 32-bit sum would wrap to
  // 705,032,704.
  std::uint64_t power = 0;
  for (const RewardItem& r : rewards) {
    if (const auto type = CurrencyOfReward(r.rwdType)) {
      money.emplace_back(static_cast<std::uint32_t>(*type), static_cast<std::int64_t>(r.number));
      continue;
    }
    switch (r.rwdType) {
      case T::eRTT_Item:
        // A table row's item list may pair an id with a count of 0: nothing to grant.
        if (r.number != 0) bag.push_back({r.id, static_cast<std::int64_t>(r.number)});
        break;
      // The number of a gift bag, pet, egg, pet item, rune or bike reward is not read: each record
      // grants one, so three bags take three records.
      case T::eRTT_GiftBag: bag.push_back({r.id, 1}); break;
      case T::eRTT_Pet: newPets.push_back({r.id, false, false}); break;
      case T::eRTT_Egg: newPets.push_back({r.id, true, false}); break;
      case T::eRTT_PetItem: {
        const auto* row = ctx.tables.Get<uint32_t, PetItemConfig>("PetItem").Find(r.id);
        if (row == nullptr) return "pet item " + std::to_string(r.id) + " is not in the pet item table";
        newPets.push_back({(*row)->PetId, (*row)->IsEgg, (*row)->IsShiny});
        break;
      }
      case T::eRTT_Rune: runeRows.push_back(r.param1); break;
      case T::eRTT_RuneId: runeRows.push_back(r.id); break;
      case T::eRTT_Bike: rides.push_back(r.id); break;
      case T::eRTT_Power: power += r.number; break;
      default: break;
    }
  }
  if (power > UINT32_MAX) return "power reward too large";

  ServerDb::Transaction tx(ctx.db);
  if (!money.empty() && !currency.Change(role, money, reason, session)) return "the currencies cannot take the amounts";
  std::vector<pb::MsgItemInfo> changedItems;
  if (!bag.empty()) {
    // Apply hands back the items it changed; they are kept for the push after the commit.
    auto changed = items.Store().Apply(role, bag);
    if (!changed) return "the bag cannot take the items";
    changedItems = std::move(*changed);
  }
  // Each rune pushes itself once the whole grant is committed.
  for (const std::uint32_t row : runeRows) {
    if (auto why = runes.Give(role, row, session)) return why;
  }
  for (const std::uint32_t bike : rides) {
    if (!bikes.Store().Add(role, bike)) return "bike " + std::to_string(bike) + " is owned already";
  }
  // The pointer is set whenever power is above 0, since KindRefusal turned away a power reward
  // without it.
  if (power > 0 && !stamina->Add(role, static_cast<std::uint32_t>(power))) return "the stamina cannot take the power";
  // Pets last: a grant pushes its own records, so nothing after it may refuse. With more than one
  // pet the pushes wait for the commit as a whole.
  const std::size_t petCount = newPets.size() + extras.pets.size();
  // Counts the listed pets only. One listed pet is pushed by its own grant even beside extras;
  // with two or more, each grant gets a null session and a single PushAll follows the commit.
  const bool onePet = newPets.size() == 1;
  if (petCount > 0 && pets.Store().FreeCount(role) < petCount) return "no room for " + std::to_string(petCount) + " pet(s)";
  for (const NewPet& p : newPets) {
    auto pet = pets.MakePet(role, p.species, p.egg ? 1u : petLevel);
    if (!pet) return "pet " + std::to_string(p.species) + " is not in the pet table";
    if (p.egg) {
      pet->set_isegg(true);
      pet->set_hatchpeteggseconds(0);
    }
    if (p.shiny) pet->set_isshiny(true);
    if (!pets.GrantRecord(role, *pet, onePet ? session : nullptr)) return "no room for pet " + std::to_string(p.species);
  }
  // Records made by the feature each get their new-pet push, once the grant is committed.
  for (const pb::MsgPetInfo& pet : extras.pets) {
    if (!pets.GrantRecord(role, pet, session)) return "no room for pet " + std::to_string(pet.petcfgid());
  }
  if (session != nullptr) {
    // The callback may run after this function has returned, when the caller holds an outer
    // transaction. So the locals are captured by value, and the session, captured as a pointer,
    // has to live until that commit.
    ctx.db.AfterCommit([this, session, changedItems = std::move(changedItems), hasRides = !rides.empty(), manyPets = newPets.size() > 1] {
      if (!changedItems.empty()) ServerItems::Push(*session, changedItems);
      if (hasRides) bikes.EnterWorld(*session);
      if (manyPets) pets.PushAll(*session);
    });
  }
  tx.Commit();
  return std::nullopt;
}
