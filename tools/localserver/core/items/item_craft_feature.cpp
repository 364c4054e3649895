/*
 * Turns items a role holds into something else: gold, other items, pets or diamonds. Each request
 * handler reads its table row, works out what is taken and made, and refuses early with a logged
 * reason. What passes goes to Apply, which takes the materials and the price and grants the result
 * in one transaction, so a craft happens whole or not at all. Sale sends its own refusal, while
 * the other crafts return false and leave it to the handlers registered at the end to send a
 * prepared empty answer.
 */
#include "tools/localserver/core/items/item_craft_feature.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"

namespace {

constexpr auto kGold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);
constexpr auto kDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
// The largest amount a signed currency change can carry; Times and Sale keep their results within
// it.
constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();

// a × b, or none when it passes what a signed 64-bit change can hold.
std::optional<std::int64_t> Times(std::uint64_t a, std::uint64_t b) {
  // Divides instead of multiplying, so the test itself cannot overflow. The check on a keeps a
  // zero out of the division, and 0 times anything is simply 0.
  if (a != 0 && b > static_cast<std::uint64_t>(kMaxAmount) / a) return std::nullopt;
  return static_cast<std::int64_t>(a * b);
}

// What one merge or compose takes and makes.
struct Recipe {
  std::uint32_t need = 0;      // materials per thing made
  std::uint64_t goldEach = 0;  // gold per thing made
  std::uint32_t made = 0;      // the item or species made
};

// The bool crafts share a contract: true means the success answer has been sent, false means
// nothing was changed or sent and the caller must answer. Returning false without that answer
// would leave the client waiting.
struct ItemCraft {
  ServerContext& ctx;
  ServerItems& items;
  ServerPets& pets;
  ServerCurrency& currency;
  RewardGrants& grants;

  // Logs the refusal; false, for the crafts that return whether they were done.
  static bool Refuse(const char* what, std::uint64_t role, std::uint32_t id, const std::string& why) {
    LogRefusal(fmt::format("{} of {}", what, id), role, why);
    return false;
  }

  // How many things a request makes: one, or with the all flag as many as the materials and the
  // gold allow, at most the cap; 0 when not even one.
  std::uint32_t Count(std::uint64_t role, std::uint32_t material, const Recipe& r, bool all) {
    // A row that needs no materials would divide by zero on the next line.
    if (r.need == 0) return 0;
    // Whole things only. With 57 pieces at 10 each and 320 gold at 100 each, the pieces allow 5
    // and the gold 3, so the all flag makes 3 and a plain request makes 1.
    const std::uint64_t byItems = items.Store().Count(role, material) / r.need;
    // A free recipe reuses the item bound, so gold does not limit it.
    const std::uint64_t byGold = r.goldEach == 0 ? byItems : currency.Get(role, kGold) / r.goldEach;
    const std::uint64_t most = std::min({byItems, byGold, static_cast<std::uint64_t>(all ? kMaxCraftPerRequest : 1u)});
    return static_cast<std::uint32_t>(most);
  }

  // Takes the materials and the price and grants what they make, in one transaction; each pushes
  // to the session once it holds. The refusal (nothing changed) when the role cannot pay or the
  // grant is refused.
  std::optional<std::string> Apply(Session& session, const std::vector<ItemChange>& spend,
                                   const std::vector<std::pair<std::uint32_t, std::int64_t>>& price,
                                   const std::vector<RewardItem>& made, const GrantExtras& extras = {}) {
    const std::uint64_t role = session.roleDbid;
    ServerDb::Transaction tx(ctx.db);
    // The store decides here whether the materials are really held; the callers' earlier counts
    // mainly serve to give a clearer reason. The amounts in spend and price are negative.
    const auto changed = items.Store().Apply(role, spend);
    if (!changed) return "the materials are not held";
    // A failure from here on returns with the transaction uncommitted, so the materials taken
    // above are not lost.
    if (!price.empty() && !currency.Change(role, price, "item craft", &session)) return "the price cannot be paid";
    if (auto refusal = grants.GrantRewards(role, made, extras, "item craft", &session)) return refusal;
    // Registered before the commit it waits for, so a refused craft pushes no item change. The
    // list is copied because the local one ends with this call, while the session is held by
    // reference and must outlast the commit.
    ctx.db.AfterCommit([&session, changed = *changed] {
      if (!changed.empty()) ServerItems::Push(session, changed);
    });
    tx.Commit();
    return std::nullopt;
  }
  // Narrows the count to 32 bits without a check, so callers must bring it into range first.
  // Synthesis and Convert compare with UINT32_MAX before they call it.
  static RewardItem Item(std::uint32_t id, std::int64_t number) {
    return RewardItem(eRewardItemType::eRTT_Item, id, static_cast<std::uint32_t>(number), 0);
  }

  void Sale(Session& session, const pb::MsgSaleItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    const ItemConfig* row = ctx.tables.Find<uint32_t, ItemConfig>("Item", req.itemid(), "crafting");
    const std::uint32_t held = items.Store().Count(role, req.itemid());
    // The first reason that applies wins, and the null test must lead because the price test reads
    // the row.
    const char* why = row == nullptr                ? "no item row"
                      : row->SalePrice <= 0         ? "the item has no price"
                      : req.number() == 0           ? "a count of 0"
                      : held < req.number()         ? "fewer are held"
                                                    : nullptr;
    // A refused sale is answered naming item 0, none sold, so the button lets go.
    const auto refuse = [&](const std::string& reason) {
      Refuse("sale", role, req.itemid(), reason);
      pb::MsgSaleItemRes none;
      none.set_itemid(0);
      none.set_number(0);
      session.Send(MSG_SALE_ITEM_RES, none);
    };
    // Past this point the row exists, and the count is above 0 and no more than what is held.
    if (why != nullptr) return refuse(why);
    // The total saturates: gold never wraps, however large the price and count.
    const std::uint64_t total = static_cast<std::uint64_t>(row->SalePrice) * req.number();
    const std::uint64_t goldHeld = currency.Get(role, kGold);
    // The gold that still fits. If the role is 100 below the maximum and the sale is worth 500, it
    // is paid 100, and all the items are still taken.
    const std::uint64_t room = goldHeld >= static_cast<std::uint64_t>(kMaxAmount) ? 0 : static_cast<std::uint64_t>(kMaxAmount) - goldHeld;
    const auto paid = static_cast<std::int64_t>(std::min(total, room));
    GrantExtras money;
    // Gold travels as an extra of the grant, not as a price, since price is what the role pays.
    // With nothing to pay the list stays empty and the sale still goes through.
    if (paid > 0) money.currencies.emplace_back(kGold, paid);
    // The count is widened to signed 64 bits before it is negated; negating the unsigned number
    // would give a huge positive one.
    if (auto refusal = Apply(session, {{req.itemid(), -static_cast<std::int64_t>(req.number())}}, {}, {}, money)) {
      return refuse(*refusal);
    }
    ELOG_INFO("localserver: role {} sold {} x{} for {} gold", role, req.itemid(), req.number(), paid);
    pb::MsgSaleItemRes res;
    res.set_itemid(req.itemid());
    res.set_number(req.number());
    session.Send(MSG_SALE_ITEM_RES, res);
  }

  // A piece merge (fossil pieces into the item of Param2) or a compose (into CompoundItemID).
  bool MakeItem(Session& session, std::uint32_t itemId, bool all, bool compose) {
    const std::uint64_t role = session.roleDbid;
    const char* what = compose ? "compose" : "piece merge";
    const ItemConfig* row = ctx.tables.Find<uint32_t, ItemConfig>("Item", itemId, "crafting");
    if (row == nullptr) return Refuse(what, role, itemId, "no item row");
    Recipe r;
    if (compose) {
      // Both numbers are signed in the table, so they are tested before the casts below, which
      // would turn a negative into a huge amount.
      if (row->CompoundItemID <= 0 || row->ComposeNumber <= 0) return Refuse(what, role, itemId, "the item composes into nothing");
      // A negative gold cost counts as free, for the same reason.
      r = {static_cast<std::uint32_t>(row->ComposeNumber), static_cast<std::uint64_t>(std::max(row->ComposeCostGold, 0)),
           static_cast<std::uint32_t>(row->CompoundItemID)};
    } else {
      if (row->ItemType != eItemType::eIT_FossilPieces) return Refuse(what, role, itemId, "not fossil pieces");
      // For fossil pieces Param1 is how many pieces one item takes and Param2 is the item made.
      r = {PetMath::Trunc(row->Param1), row->MergeCostGold,
           PetMath::Trunc(row->Param2)};
    }
    // Catches parameters that come out as 0, and a product without an item row, before anything is
    // taken.
    if (r.need == 0 || r.made == 0 || ctx.tables.Find<uint32_t, ItemConfig>("Item", r.made, "crafting") == nullptr) {
      return Refuse(what, role, itemId, "the row makes no known item");
    }
    const std::uint32_t n = Count(role, itemId, r, all);
    if (n == 0) return Refuse(what, role, itemId, "too few materials or too little gold");
    std::vector<std::pair<std::uint32_t, std::int64_t>> money;
    // Cannot exceed the gold held, because Count divided that gold by the same price: 320 gold at
    // 100 each allows 3, which costs 300.
    if (r.goldEach > 0) money.emplace_back(kGold, -static_cast<std::int64_t>(r.goldEach * n));
    // The braces widen need to 64 bits before the multiplication, so a large need times n does not
    // wrap.
    if (auto refusal = Apply(session, {{itemId, -static_cast<std::int64_t>(std::uint64_t{r.need} * n)}}, money, {Item(r.made, n)})) {
      return Refuse(what, role, itemId, *refusal);
    }
    ELOG_INFO("localserver: role {} made {} x{} from {}", role, r.made, n, itemId);
    // Both crafts share the work above, but each has its own answer message.
    if (compose) {
      pb::MsgItemComposeRes res;
      res.set_itemid(r.made);
      res.set_itemnumber(n);
      session.Send(MSG_ITEM_COMPOSE_RES, res);
    } else {
      pb::MsgMergeItemRes res;
      res.set_itemid(r.made);
      res.set_itemnumber(n);
      session.Send(MSG_MERGE_ITEM_RES, res);
    }
    return true;
  }

  // Pet pieces into pets of the species Param2, one storage place per pet.
  bool MakePet(Session& session, const pb::MsgMergePetPiecesItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    const char* what = "pet piece merge";
    const ItemConfig* row = ctx.tables.Find<uint32_t, ItemConfig>("Item", req.itemid(), "crafting");
    // Other items use Param1 and Param2 in their own way, so the type is checked before they are
    // read as a piece count and a species.
    if (row == nullptr || row->ItemType != eItemType::eIT_PetPieces) return Refuse(what, role, req.itemid(), "not pet pieces");
    const Recipe r{PetMath::Trunc(row->Param1), row->MergeCostGold,
                   PetMath::Trunc(row->Param2)};
    // The pet table is keyed by signed ids, unlike the item table, hence the cast.
    if (r.need == 0 || ctx.tables.Find<int32_t, PetConfig>("pet", static_cast<std::int32_t>(r.made), "crafting") == nullptr) {
      return Refuse(what, role, req.itemid(), "the row makes no known species");
    }
    const std::uint32_t n = Count(role, req.itemid(), r, req.isallmerge());
    if (n == 0) return Refuse(what, role, req.itemid(), "too few pieces or too little gold");
    // As many as the storage takes, all through the one grant with the pieces and gold they cost.
    const std::uint32_t made = std::min(n, pets.Store().FreeCount(role));
    if (made == 0) return Refuse(what, role, req.itemid(), "the pet storage is full");
    std::vector<std::pair<std::uint32_t, std::int64_t>> money;
    if (r.goldEach > 0) money.emplace_back(kGold, -static_cast<std::int64_t>(r.goldEach * made));
    // One entry per pet, each with a count of 1, instead of a single entry with the full number.
    const std::vector<RewardItem> newPets(made, RewardItem(eRewardItemType::eRTT_Pet, r.made, 1, 0));
    if (auto refusal = Apply(session, {{req.itemid(), -static_cast<std::int64_t>(std::uint64_t{r.need} * made)}}, money, newPets)) {
      return Refuse(what, role, req.itemid(), *refusal);
    }
    ELOG_INFO("localserver: role {} merged {} pets of species {} from {}", role, made, r.made, req.itemid());
    pb::MsgMergePetPiecesItemRes res;
    res.set_petid(r.made);
    res.set_petnumber(made);
    session.Send(MSG_MERGE_PETPIECES_ITEM_RES, res);
    return true;
  }

  // Fragments of one kind into another by a synthesis row.
  bool Synthesis(Session& session, const pb::MsgItemSynthesisItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    const char* what = "synthesis";
    const ItemSynthesisConfig* row = ctx.tables.Find<uint32_t, ItemSynthesisConfig>("ItemSynthesis", req.cfgid(), "crafting");
    if (row == nullptr) return Refuse(what, role, req.cfgid(), "no synthesis row");
    // The ratio is items given to items received per unit asked for. With 3 to 1 and a request for
    // 4, the role gives 12 and gets 4; CostGold is also paid per unit.
    const auto [key, value] = row->ConvertRatio;
    // Negative table values become 0 before the unsigned cast. The reasons below then refuse a
    // ratio that is not positive, while a negative gold cost just means free.
    const auto give = Times(static_cast<std::uint64_t>(std::max(key, 0)), req.number());
    const auto get = Times(static_cast<std::uint64_t>(std::max(value, 0)), req.number());
    const auto gold = Times(static_cast<std::uint64_t>(std::max(row->CostGold, 0)), req.number());
    // The order matters: the overflow test comes before the two that read *give and *gold, which
    // hold no value when Times returned none.
    const char* why = req.number() == 0 || key <= 0 || value <= 0 || row->NewItemId == 0 ? "the row or count makes nothing"
                      : !give || !get || !gold                                            ? "the count is too large"
                      : items.Store().Count(role, row->OldItemId) < static_cast<std::uint64_t>(*give) ? "too few items"
                      : currency.Get(role, kGold) < static_cast<std::uint64_t>(*gold)                 ? "too little gold"
                                                                                                      : nullptr;
    if (why != nullptr) return Refuse(what, role, req.cfgid(), why);
    std::vector<std::pair<std::uint32_t, std::int64_t>> money;
    if (*gold > 0) money.emplace_back(kGold, -*gold);
    // Times allows results up to 63 bits, but a reward item carries a 32-bit count.
    if (*get > UINT32_MAX) return Refuse(what, role, req.cfgid(), "the count is too large");
    if (auto refusal = Apply(session, {{row->OldItemId, -*give}}, money, {Item(row->NewItemId, *get)})) {
      return Refuse(what, role, req.cfgid(), *refusal);
    }
    pb::MsgItemSynthesisItemRes res;
    // The answer repeats the row and the number asked for, not the items made.
    res.set_cfgid(req.cfgid());
    res.set_number(req.number());
    session.Send(MSG_ITEM_SYNTHESIS_ITEM_RES, res);
    return true;
  }

  // Items into another item or into diamonds by a conversion row.
  bool Convert(Session& session, const pb::MsgItemConversionItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    const char* what = "conversion";
    const ItemConvertConfig* row = ctx.tables.Find<uint32_t, ItemConvertConfig>("ItemConversion", req.cfgid(), "crafting");
    if (row == nullptr) return Refuse(what, role, req.cfgid(), "no conversion row");
    const auto [key, value] = row->ConvertRatio;
    // What one unit yields: diamonds, or the second part of the ratio if the row names a new item.
    // With a ratio of 2 to 1, 5 diamonds and a request for 3, the role gives 6 items for either 15
    // diamonds or 3 new items. A row that lacks the chosen side yields 0 and is refused below.
    const std::uint64_t each = req.isgetdiamond() ? static_cast<std::uint64_t>(std::max(row->ConvertDiamond, 0))
                                                  : static_cast<std::uint64_t>(row->NewItemId > 0 ? std::max(value, 0) : 0);
    const auto give = Times(static_cast<std::uint64_t>(std::max(key, 0)), req.number());
    const auto get = Times(each, req.number());
    const auto gold = Times(static_cast<std::uint64_t>(std::max(row->CostGold, 0)), req.number());
    // The old item id is signed in this table, so it is tested here before the later tests and
    // Apply cast it to unsigned.
    const char* why = req.number() == 0 || key <= 0 || each == 0 || row->OldItemId <= 0 ? "the row or count makes nothing"
                      : !give || !get || !gold                                           ? "the count is too large"
                      : items.Store().Count(role, static_cast<std::uint32_t>(row->OldItemId)) < static_cast<std::uint64_t>(*give)
                          ? "too few items"
                      : currency.Get(role, kGold) < static_cast<std::uint64_t>(*gold) ? "too little gold"
                                                                                      : nullptr;
    if (why != nullptr) return Refuse(what, role, req.cfgid(), why);
    std::vector<std::pair<std::uint32_t, std::int64_t>> money;
    if (*gold > 0) money.emplace_back(kGold, -*gold);
    std::vector<RewardItem> made;
    GrantExtras diamonds;
    if (req.isgetdiamond()) {
      // Diamonds go in as a currency amount of 64 bits, so the 32-bit limit applies only to the
      // item branch.
      diamonds.currencies.emplace_back(kDiamond, *get);
    } else {
      if (*get > UINT32_MAX) return Refuse(what, role, req.cfgid(), "the count is too large");
      made.push_back(Item(static_cast<std::uint32_t>(row->NewItemId), *get));
    }
    if (auto refusal = Apply(session, {{static_cast<std::uint32_t>(row->OldItemId), -*give}}, money, made, diamonds)) {
      return Refuse(what, role, req.cfgid(), *refusal);
    }
    pb::MsgItemConversionItemRes res;
    res.set_cfgid(req.cfgid());
    res.set_number(req.number());
    session.Send(MSG_ITEM_CONVERSION_ITEM_RES, res);
    return true;
  }
};

}  // namespace

void RegisterItemCraftFeature(ServerContext& ctx, ServerItems& items, ServerPets& pets, ServerCurrency& currency, RewardGrants& grants) {
  ctx.tables.Declare<int32_t, PetConfig>("pet");
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  ctx.tables.Declare<uint32_t, ItemConvertConfig>("ItemConversion");
  ctx.tables.Declare<uint32_t, ItemSynthesisConfig>("ItemSynthesis");
  // The handlers capture this object by reference, so the context has to keep it beyond this call.
  ItemCraft& h = ctx.Keep<ItemCraft>(ItemCraft{ctx, items, pets, currency, grants});
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgSaleItemReq>(L::Gate, MSG_SALE_ITEM_REQ, Needs::InWorld,
                                          [&h](Session& s, const pb::MsgSaleItemReq& r) { h.Sale(s, r); });
  // A refused craft is answered naming item, species or row 0 with a count of 0, which the screens
  // pass over: the button lets go and nothing shows made.
  pb::MsgMergeItemRes noMerge;
  // The empty answers are built once here, and each lambda takes its own copy, since these locals
  // end when registration returns.
  noMerge.set_itemid(0);
  noMerge.set_itemnumber(0);
  pb::MsgItemComposeRes noCompose;
  noCompose.set_itemid(0);
  noCompose.set_itemnumber(0);
  pb::MsgMergePetPiecesItemRes noPets;
  noPets.set_petid(0);
  noPets.set_petnumber(0);
  pb::MsgItemSynthesisItemRes noSynthesis;
  noSynthesis.set_cfgid(0);
  noSynthesis.set_number(0);
  pb::MsgItemConversionItemRes noConversion;
  noConversion.set_cfgid(0);
  noConversion.set_number(0);
  ctx.handlers.Handle<pb::MsgMergeItemReq>(L::Gate, MSG_MERGE_ITEM_REQ, Needs::InWorld,
                                           [&h, noMerge](Session& s, const pb::MsgMergeItemReq& r) {
                                             // The last argument picks the craft: false for a
                                             // piece merge, true for the compose handler below.
                                             // Each must pair with its own empty answer, because
                                             // the client waits for that message type.
                                             if (!h.MakeItem(s, r.itemid(), r.isallmerge(), false)) s.Send(MSG_MERGE_ITEM_RES, noMerge);
                                           });
  ctx.handlers.Handle<pb::MsgItemComposeReq>(L::Gate, MSG_ITEM_COMPOSE_REQ, Needs::InWorld,
                                             [&h, noCompose](Session& s, const pb::MsgItemComposeReq& r) {
                                               if (!h.MakeItem(s, r.itemid(), r.isallmerge(), true)) s.Send(MSG_ITEM_COMPOSE_RES, noCompose);
                                             });
  ctx.handlers.Handle<pb::MsgMergePetPiecesItemReq>(L::Gate, MSG_MERGE_PETPIECES_ITEM_REQ, Needs::InWorld,
                                                    [&h, noPets](Session& s, const pb::MsgMergePetPiecesItemReq& r) {
                                                      if (!h.MakePet(s, r)) s.Send(MSG_MERGE_PETPIECES_ITEM_RES, noPets);
                                                    });
  ctx.handlers.Handle<pb::MsgItemSynthesisItemReq>(L::Gate, MSG_ITEM_SYNTHESIS_ITEM_REQ, Needs::InWorld,
                                                   [&h, noSynthesis](Session& s, const pb::MsgItemSynthesisItemReq& r) {
                                                     if (!h.Synthesis(s, r)) s.Send(MSG_ITEM_SYNTHESIS_ITEM_RES, noSynthesis);
                                                   });
  ctx.handlers.Handle<pb::MsgItemConversionItemReq>(L::Gate, MSG_ITEM_CONVERSION_ITEM_REQ, Needs::InWorld,
                                                    [&h, noConversion](Session& s, const pb::MsgItemConversionItemReq& r) {
                                                      // A false return covers all refusals in Convert,
                                                      // including those from Apply, so one place answers
                                                      // them all.
                                                      if (!h.Convert(s, r)) s.Send(MSG_ITEM_CONVERSION_ITEM_RES, noConversion);
                                                    });
}
