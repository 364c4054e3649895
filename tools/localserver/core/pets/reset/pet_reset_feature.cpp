/*
 * Works out what a pet's growth is worth and turns the pet back to level 1 for a diamond price.
 * The preview and the reset answer from the same calculation, so the reset pays what the preview
 * showed for an unchanged pet. That calculation reads the current pet maths tables, so both
 * handlers open a scope on them first. The reset changes a copy of the pet, then takes the
 * diamonds, grants the return and stores the copy in one transaction, and pushes the pet only
 * after the commit.
 */
#include "tools/localserver/core/pets/reset/pet_reset_feature.h"

#include <algorithm>
#include <tuple>

#include "config/framework/reward_item.h"
#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

template <ConfigKey K, class V>
const ConfigTable<K, V>* Optional(ServerTables& tables, const std::string& path) {
  return tables.TryGet<K, V>(path, "pet reset");
}

// Positions count from 1. The bag is checked against its largest size, not against the capacity
// the role has unlocked.
bool ValidPos(std::uint32_t container, std::uint32_t pos) {
  if (container == PetStore::kTeam) return pos >= 1 && pos <= PetStore::kTeamSize;
  return container == PetStore::kBag && pos >= 1 && pos <= PetStore::kBagMax;
}

// The experience gathered since level 1.
std::uint64_t ExpAboveLevelOne(const pb::MsgPetInfo& pet, const PetMathTables& tables) {
  const PetConfig* species = FindRow(tables.species, static_cast<std::int32_t>(pet.petcfgid()));
  const LevelConfig* curve = species == nullptr ? nullptr : FindRow(tables.levelling, species->LevelingRate);
  std::uint64_t total = pet.exp();
  // Exp is indexed by level, so a level 4 pet gets its own exp plus Exp[1], Exp[2] and Exp[3]. The
  // loop stops at the end of a short curve, and an unknown species or curve leaves just the pet's
  // exp.
  for (std::uint32_t l = 1; curve != nullptr && l < pet.level() && l < curve->Exp.size(); ++l) total += curve->Exp[l];
  return total;
}

}  // namespace

PetResetReturn ComputePetResetReturn(const pb::MsgPetInfo& pet, ServerTables& tables) {
  PetResetReturn back;
  const PetMathTables& math = PetMathTables::Current();
  // Experience items by value, largest first; what no item covers is not returned.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> expItems;
  if (math.items != nullptr) {
    for (const auto& [id, row] : *math.items) {
      // Values under 1 are left out because the cast would make them 0, and the loop below divides
      // by the value.
      if (row->ItemType == eItemType::eIT_Exp && row->Param1 >= 1.0f) expItems.emplace_back(static_cast<std::uint32_t>(row->Param1), id);
    }
  }
  // Equal values go by the lower id, so the result does not depend on the order of the table.
  std::sort(expItems.begin(), expItems.end(), [](const auto& a, const auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
  std::uint64_t exp = ExpAboveLevelOne(pet, math);
  // With items worth 500 and 50, an experience of 1581 gives three and one, and the last 31 are
  // lost.
  for (const auto& [value, id] : expItems) {
    const std::uint64_t count = exp / value;
    if (count == 0) continue;
    back.items.emplace_back(id, static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX)));
    exp -= count * value;
  }
  std::uint64_t gold = 0;
  const PetConfig* species = FindRow(math.species, static_cast<std::int32_t>(pet.petcfgid()));
  // Each star step up to the pet's star, of a row for one of the species' types.
  if (const auto* stars = Optional<std::uint32_t, PetUpStarLvConfig>(tables, "PetUpStarLv"); stars != nullptr && species != nullptr) {
    for (const auto& entry : *stars) {
      const auto& row = entry.second;
      const bool typed = std::any_of(species->Type.begin(), species->Type.end(), [&](ePetAttributeType t) { return row->IsHavePetType(t); });
      // Stars compare first, then substars: a pet at 2/1 has reached 1/3, 2/0 and 2/1 but not 2/2.
      // The pet's side is a make_tuple because std::tie cannot bind to the values its getters
      // return.
      const bool reached = std::tie(row->Star, row->SubStar) <= std::make_tuple(pet.star(), pet.substar());
      // A 0/0 row is where a pet starts, not a step it paid for.
      if (typed && reached && (row->Star > 0 || row->SubStar > 0)) gold += row->CostGold;
    }
  }
  // Each breakthrough below the pet's training degree.
  if (const auto* breaks = Optional<std::uint32_t, PetTrainBreakConfig>(tables, "PetTrainBreak")) {
    const auto& degree = pet.pettraindegreeinfo();
    for (const auto& [id, row] : *breaks) {
      // Strictly below, unlike the stars: a row's cost belongs to the step out of its degree, so a
      // pet at 0/0 gets nothing back.
      if (std::tie(row->Degree, row->SubDegree) < std::make_tuple(degree.degree(), degree.subdegree())) gold += row->CostGold;
    }
  }
  // Summed in 64 bits and capped, so a large total cannot wrap to a small refund.
  back.gold = static_cast<std::uint32_t>(std::min<std::uint64_t>(gold, UINT32_MAX));
  return back;
}

namespace {

struct PetResetHandlers {
  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;
  RewardGrants& grants;

  std::uint32_t Constant(const char* key) {
    // A negative constant becomes 0 first, since casting a negative float to unsigned is
    // undefined; a fraction is cut off.
    return static_cast<std::uint32_t>(std::max(0.0f, pets.MathTables().ConstFloat(key)));
  }

  template <class Res>
  void Fill(Res& res, const pb::MsgPetPosInfo& pos, const PetResetReturn& back) {
    *res.mutable_petposinfo() = pos;
    res.set_costdiamond(Constant("PetResetCostDiamond"));
    for (const auto& [id, count] : back.items) {
      auto* item = res.add_iteminfo();
      item->set_itemid(id);
      item->set_itemnumber(count);
    }
    res.set_getgold(back.gold);
  }

  std::optional<StoredPet> Held(Session& session, const pb::MsgPetPosInfo& pos) {
    if (!ValidPos(pos.container(), pos.posindex())) return std::nullopt;
    return pets.Store().At(session.roleDbid, pos.container(), pos.posindex());
  }

  // Only asks for a pet in the place: a locked, egg or low-level pet still gets a preview, though
  // Reset refuses it.
  void Preview(Session& session, const pb::MsgPetResetInfoReq& req) {
    const auto& pos = req.petposinfo();
    const auto pet = Held(session, pos);
    if (!pet) {
      LogRefusal(fmt::format("reset preview of {}:{}", pos.container(), pos.posindex()), session.roleDbid, "no pet there");
      // No pet (place 0:0), nothing back: the reset screen does not open.
      pb::MsgPetPosInfo none;
      none.set_container(0);
      none.set_posindex(0);
      pb::MsgPetResetInfoRes res;
      Fill(res, none, PetResetReturn{});
      return session.Send(MSG_PET_RESETINFO_RES, res);
    }
    const PetMathTables::Scope scope(pets.MathTables());
    pb::MsgPetResetInfoRes res;
    Fill(res, pos, ComputePetResetReturn(pet->info, ctx.tables));
    session.Send(MSG_PET_RESETINFO_RES, res);
  }

  void Reset(Session& session, const pb::MsgPetResetReq& req) {
    const std::uint64_t role = session.roleDbid;
    const auto& pos = req.petposinfo();
    // A copy: the changes below reach the store only through Put.
    auto pet = Held(session, pos);
    const std::uint32_t price = Constant("PetResetCostDiamond");
    // The first reason that holds is the one logged. The missing pet must come first, as the later
    // tests read the pet. A level or balance equal to its constant passes.
    const char* refusal = !pet                                       ? "no pet there"
                          : pet->info.isegg()                        ? "an egg"
                          : pet->info.islock()                       ? "the pet is locked"
                          : pet->info.level() < Constant("PetResetNeedLv") ? "the pet's level is too low"
                          : currency.Get(role, static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond)) < price
                              ? "too few diamonds"
                              : nullptr;
    pb::MsgPetResetRes res;
    *res.mutable_petposinfo() = pos;
    // Also used inside the transaction. res has no items until the final Fill, so a refusal shows
    // an empty refund along with the price.
    const auto refuse = [&](const std::string& why) {
      LogRefusal(fmt::format("reset of {}:{}", pos.container(), pos.posindex()), role, why);
      res.set_costdiamond(price);
      res.set_getgold(0);
      session.Send(MSG_PET_RESET_RES, res);
    };
    if (refusal != nullptr) return refuse(refusal);
    const PetMathTables::Scope scope(pets.MathTables());
    const PetResetReturn back = ComputePetResetReturn(pet->info, ctx.tables);
    std::vector<RewardItem> granted;
    if (back.gold > 0) granted.emplace_back(eRewardItemType::eRTT_Gold, 0, static_cast<std::uint32_t>(back.gold), 0);
    for (const auto& [id, count] : back.items) granted.emplace_back(eRewardItemType::eRTT_Item, id, static_cast<std::uint32_t>(count), 0);
    pet->info.set_level(1);
    pet->info.set_exp(0);
    pet->info.set_star(0);
    pet->info.set_substar(0);
    pet->info.mutable_pettraindegreeinfo()->set_degree(0);
    pet->info.mutable_pettraindegreeinfo()->set_subdegree(0);
    // Comes after the resets above because the value is computed from the pet's fields as they now
    // stand.
    pet->info.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet->info));
    {
      // A refusal in this block returns before Commit, which undoes the diamonds already taken.
      ServerDb::Transaction tx(ctx.db);
      // The price is made signed and 64 bits wide before the minus: negating an unsigned 100 would
      // wrap to 4294967196.
      if (!currency.Change(role, {{static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond), -static_cast<std::int64_t>(price)}},
                           "pet reset", &session)) {
        return refuse("the diamonds cannot be taken");
      }
      if (auto why = grants.GrantRewards(role, granted, "pet reset", &session)) return refuse(*why);
      pets.Store().Put(role, pos.container(), pos.posindex(), pet->info);
      tx.Commit();
    }
    ELOG_INFO("localserver: role {} reset pet {} for {} diamonds", role, pet->info.petobjid(), price);
    pets.SyncPositions(session, {{pos.container(), pos.posindex()}});
    Fill(res, pos, back);
    session.Send(MSG_PET_RESET_RES, res);
  }
};

}  // namespace

void RegisterPetResetFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, PetUpStarLvConfig>("PetUpStarLv");
  ctx.tables.Declare<uint32_t, PetTrainBreakConfig>("PetTrainBreak");
  // The lambdas refer to the handlers the context keeps, not to a local object, so they stay valid
  // after this function returns.
  PetResetHandlers& h = ctx.Keep<PetResetHandlers>(PetResetHandlers{ctx, pets, items, currency, grants});
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgPetResetInfoReq>(L::Gate, MSG_PET_RESETINFO_REQ, Needs::InWorld,
                                              [&h](Session& s, const pb::MsgPetResetInfoReq& r) { h.Preview(s, r); });
  ctx.handlers.Handle<pb::MsgPetResetReq>(L::Gate, MSG_PET_RESET_REQ, Needs::InWorld,
                                          [&h](Session& s, const pb::MsgPetResetReq& r) { h.Reset(s, r); });
}
