/*
 * Serves the line card and the egg machines. The card has 25 numbered cells and 12 lines; each egg
 * drawn also rolls a number that marks its cell, and a full line can be collected for its reward.
 * A request handler checks first, then charges, grants and saves inside one transaction, and sends
 * its reply after the commit. A text it returns is a refusal and leaves that transaction
 * uncommitted. The registration at the end declares the tables, sets up the storage and ties the
 * handlers to their messages.
 */
#include "tools/localserver/core/activity/lottery/lottery_feature.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/lottery_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "core/util/math_tool.h"
#include "engine/log/log.h"
#include "mainui/unlock/function_requests.h"
#include "proto/lottery.pb.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/function_token_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

// The machine whose single draw is free once a day.
constexpr std::uint32_t kLotteryPetEgg = 30;
constexpr std::uint32_t kLotteryCells = 25;
constexpr std::uint32_t kLotteryLines = 12;
constexpr std::uint32_t kLotteryMoveLimit = 10;  // marked cells a move still allows
constexpr std::uint32_t kLotteryTokenItem = 301000;
// Both codes mark a rune capsule, and IsRuneCapsule treats them alike.
constexpr std::uint32_t kRuneThing = 4;
constexpr std::uint32_t kRuneThingToo = 10;
constexpr auto kLotteryPoints = static_cast<std::uint32_t>(eCurrencyType::eCT_LotteryEggPoint);
constexpr auto kLotteryDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
constexpr auto kLotteryGold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);

// The cells of each line: rows, the rising diagonal, columns, the falling diagonal.
std::array<std::uint32_t, 5> LotteryLineCells(std::uint32_t line) {
  std::array<std::uint32_t, 5> cells{};
  for (std::uint32_t k = 0; k < 5; ++k) {
    if (line < 5) cells[k] = line * 5 + k;
    else if (line == 5) cells[k] = 4 + 4 * k;
    else if (line < 11) cells[k] = (line - 6) + 5 * k;
    else cells[k] = 6 * k;
  }
  return cells;
}

// number holds each of 1 to 25 once, by cell. got belongs to the cell and not to the number in it,
// so a shuffle moves the numbers under marks that stay where they are. cfg and collected are
// indexed by line; cfg is the row of the line's reward.
struct LotteryCard {
  std::array<std::uint32_t, kLotteryCells> number{};
  std::array<bool, kLotteryCells> got{};
  std::array<std::uint32_t, kLotteryLines> cfg{};
  std::array<bool, kLotteryLines> collected{};

  bool Complete(std::uint32_t line) const {
    for (const std::uint32_t c : LotteryLineCells(line)) {
      if (!got[c]) return false;
    }
    return true;
  }
  std::uint32_t Marks() const {
    std::uint32_t n = 0;
    for (const bool g : got) n += g ? 1 : 0;
    return n;
  }
};

// One instance serves all roles and keeps nothing of a role in memory: cards and free draws live
// in the database, and each request loads what it needs.
class LotteryServer {
 public:
  LotteryServer(ServerContext& ctx_, ServerActivities& activities_, ServerPets& pets_, ServerItems& items_, ServerCurrency& currency_,
                ServerRunes& runes_, RewardGrants& grants_)
      : ctx(ctx_), activities(activities_), pets(pets_), items(items_), currency(currency_), runes(runes_), grants(grants_) {}

  // ---- the line card ----

  // The role's card, made (and stored) on first use.
  LotteryCard LoadCard(std::uint64_t role) {
    // Held until the card is returned, so the two reads see one state. SaveCard takes the lock
    // again while it is held here, so it must stay re-entrant.
    auto lock = ctx.db.Lock();
    LotteryCard card;
    std::uint32_t cells = 0, lines = 0;
    {
      ServerDb::Stmt s(ctx.db, "SELECT cell, number, got FROM lottery_cells WHERE role = ?");
      s.Bind(1, static_cast<std::int64_t>(role));
      while (s.Step()) {
        const auto cell = static_cast<std::uint32_t>(s.Int(0));
        // A row outside the card is neither stored nor counted, which keeps the array access in
        // range.
        if (cell >= kLotteryCells) continue;
        card.number[cell] = static_cast<std::uint32_t>(s.Int(1));
        card.got[cell] = s.Int(2) != 0;
        ++cells;
      }
    }
    {
      ServerDb::Stmt s(ctx.db, "SELECT line, cfg, collected FROM lottery_lines WHERE role = ?");
      s.Bind(1, static_cast<std::int64_t>(role));
      while (s.Step()) {
        const auto line = static_cast<std::uint32_t>(s.Int(0));
        if (line >= kLotteryLines) continue;
        card.cfg[line] = static_cast<std::uint32_t>(s.Int(1));
        card.collected[line] = s.Int(2) != 0;
        ++lines;
      }
    }
    // The keys are unique per role, so 25 and 12 counted rows mean a whole card. Anything less,
    // such as no rows for a new role, makes a new card.
    if (cells == kLotteryCells && lines == kLotteryLines) return card;
    ServerDb::Transaction tx(ctx.db);
    // Drops what a partly stored card had left in the arrays, so the new one starts without marks
    // or collected lines.
    card = LotteryCard{};
    Shuffle(role, card);
    for (std::uint32_t line = 0; line < kLotteryLines; ++line) card.cfg[line] = DrawLineReward(role);
    SaveCard(role, card);
    tx.Commit();
    return card;
  }

  // Writes all 25 cells and 12 lines, changed or not; the primary keys turn each insert into a
  // replacement. Callers that also charge or grant run it inside their own transaction.
  void SaveCard(std::uint64_t role, const LotteryCard& card) {
    auto lock = ctx.db.Lock();
    for (std::uint32_t c = 0; c < kLotteryCells; ++c) {
      ServerDb::Stmt s(ctx.db, "INSERT OR REPLACE INTO lottery_cells (role, cell, number, got) VALUES (?, ?, ?, ?)");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(c));
      s.Bind(3, static_cast<std::int64_t>(card.number[c])).Bind(4, std::int64_t{card.got[c] ? 1 : 0});
      s.Run();
    }
    for (std::uint32_t l = 0; l < kLotteryLines; ++l) {
      ServerDb::Stmt s(ctx.db, "INSERT OR REPLACE INTO lottery_lines (role, line, cfg, collected) VALUES (?, ?, ?, ?)");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(l));
      s.Bind(3, static_cast<std::int64_t>(card.cfg[l])).Bind(4, std::int64_t{card.collected[l] ? 1 : 0});
      s.Run();
    }
  }

  // Places the numbers 1-25 in a random order (Fisher-Yates on the role's sequence).
  void Shuffle(std::uint64_t role, LotteryCard& card) {
    for (std::uint32_t c = 0; c < kLotteryCells; ++c) card.number[c] = c + 1;
    // Range includes both ends, so a number may stay where it is. Cell 0 needs no turn of its own,
    // having nothing left to swap with.
    for (std::uint32_t c = kLotteryCells - 1; c > 0; --c) {
      const auto j = static_cast<std::uint32_t>(ctx.random.Range(role, 0, c));
      std::swap(card.number[c], card.number[j]);
    }
  }

  std::uint32_t DrawLineReward(std::uint64_t role) {
    // The two lists run in step: the pick is an index into the weights and finds its row id at the
    // same place.
    std::vector<std::uint32_t> ids;
    std::vector<std::uint64_t> weights;
    for (const auto& [id, row] : LineTable()) {
      ids.push_back(id);
      weights.push_back(row->Weight);
    }
    const auto pick = ctx.random.Weighted(role, weights);
    // With no pick the line gets 0; Collect then looks that id up and refuses if the table has no
    // such row.
    return pick ? ids[*pick] : 0u;
  }

  const ConfigTable<std::uint32_t, LotteryLineRewardConfig>& LineTable() {
    return ctx.tables.Get<std::uint32_t, LotteryLineRewardConfig>("LotteryLineReward");
  }

  void PushCard(Session& session) {
    // Loading makes the card if the role has none yet, so a push can also write to the database.
    const LotteryCard card = LoadCard(session.roleDbid);
    pb::MsgLotteryInfoSync sync;
    for (std::uint32_t c = 0; c < kLotteryCells; ++c) {
      auto* cell = sync.add_numberinfo();
      cell->set_index(c);
      cell->set_number(card.number[c]);
      cell->set_isget(card.got[c]);
    }
    for (std::uint32_t l = 0; l < kLotteryLines; ++l) {
      auto* line = sync.add_rwdinfo();
      line->set_index(l);
      line->set_cfgid(card.cfg[l]);
      line->set_isgetrwd(card.collected[l]);
    }
    // The card's own timed draw is not served here.
    sync.set_leftfreeseconds(0);
    session.Send(MSG_LOTTERY_INFO_SYNC, sync);
  }

  std::optional<std::string> Reset(Session& session, const pb::MsgLotteryResetRewardReq&) {
    const std::uint64_t role = session.roleDbid;
    LotteryCard card = LoadCard(role);
    ServerDb::Transaction tx(ctx.db);
    // Charged inside the transaction, so the diamonds and the new line rewards are stored together
    // or not at all.
    if (!Pay(role, Constant("Lottery_Reset_LineReward"), "lottery line reset")) return "not enough diamonds";
    for (std::uint32_t l = 0; l < kLotteryLines; ++l) {
      // A collected line keeps the reward it paid; the open ones draw again and may get the same
      // row.
      if (!card.collected[l]) card.cfg[l] = DrawLineReward(role);
    }
    SaveCard(role, card);
    tx.Commit();
    // Pay hands currency.Change no session, so the new balance is pushed here, once it is
    // committed.
    currency.PushAll(session);
    session.Send(MSG_LOTTERY_RESET_REWARD_RES, pb::MsgLotteryResetRewardRes());
    PushCard(session);
    return std::nullopt;
  }

  std::optional<std::string> Move(Session& session, const pb::MsgLotteryMovingNumberReq&) {
    const std::uint64_t role = session.roleDbid;
    LotteryCard card = LoadCard(role);
    // Exactly 10 marks still pass, 11 are refused.
    if (card.Marks() > kLotteryMoveLimit) return "more than " + std::to_string(kLotteryMoveLimit) + " cells marked";
    ServerDb::Transaction tx(ctx.db);
    if (!Pay(role, Constant("Lottery_MoveNumber_LineReward"), "lottery number move")) return "not enough diamonds";
    // Only the numbers change places. Marks, line rewards and collected flags stay, so a complete
    // line is still complete afterwards.
    Shuffle(role, card);
    SaveCard(role, card);
    tx.Commit();
    currency.PushAll(session);
    session.Send(MSG_LOTTERY_MOVING_NUMBER_RES, pb::MsgLotteryMovingNumberRes());
    PushCard(session);
    return std::nullopt;
  }

  std::optional<std::string> Collect(Session& session, const pb::MsgLotteryGetRewardReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t line = req.rwdindex();
    // Must come first: the index is the client's own and is used on the card's arrays right below.
    if (line >= kLotteryLines) return "no line " + std::to_string(line);
    LotteryCard card = LoadCard(role);
    if (card.collected[line]) return "line " + std::to_string(line) + " was collected already";
    if (!card.Complete(line)) return "line " + std::to_string(line) + " is not complete";
    const auto* row = LineTable().Find(card.cfg[line]);
    if (row == nullptr) return "line reward " + std::to_string(card.cfg[line]) + " has no row";
    ServerDb::Transaction tx(ctx.db);
    // The reward and the collected flag share the transaction. If the grant refuses, the line
    // stays open and can be asked for again.
    if (auto refusal = grants.GrantRewards(role, (*row)->rwdCfgMgr.GetRewardItemList(), "lottery line reward", &session)) {
      return refusal;
    }
    card.collected[line] = true;
    SaveCard(role, card);
    tx.Commit();
    pb::MsgLotteryGetRewardRes res;
    res.set_rwdindex(line);
    session.Send(MSG_LOTTERY_GET_REWARD_RES, res);
    PushCard(session);
    return std::nullopt;
  }

  // ---- the egg machines ----

  bool FreeUsedToday(std::uint64_t role) {
    auto lock = ctx.db.Lock();
    ServerDb::Stmt s(ctx.db, "SELECT day FROM lottery_free_draws WHERE role = ?");
    s.Bind(1, static_cast<std::int64_t>(role));
    // One row per role holds the day of the last free draw. An older day does not match, so the
    // free draw comes back without any cleanup.
    return s.Step() && s.Int(0) == ctx.Today();
  }

  void PushFreeFlag(Session& session) {
    pb::MsgValueInfoSync values;
    auto* v = values.add_valueinfo();
    v->set_valuekey(pb::eVT_FreeLotteryEgg);
    // 1 means the free draw is used up, 0 that it is still there.
    v->set_valuenumber(FreeUsedToday(session.roleDbid) ? 1u : 0u);
    session.Send(MSG_VALUE_INFO_SYNC, values);
  }

  std::optional<std::string> Draw(Session& session, const pb::MsgLotteryEggDrawReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t kind = req.drawtype();
    // Keeps other activities out, such as the line lottery, whose type 19 stands in the same
    // schedule.
    if (kind < 30 || kind > 34) return "no egg machine " + std::to_string(kind);
    // The machine is the activity of its type: open, priced and filled as the client's list shows it.
    const ScheduledActivity* machine = activities.OpenEntry(kind);
    if (machine == nullptr) return "egg machine " + std::to_string(kind) + " is closed";
    // The carry-item and rune eggs have a function of their own beside the egg screen's, which
    // the gate checks; the client's machine buttons check the same one.
    if (const auto function = FunctionOfEggMachine(kind)) {
      const auto id = static_cast<std::uint32_t>(*function);
      if (!FunctionTokenStore(ctx.db).IsOpen(role, id)) return "egg machine " + std::to_string(kind) + "'s function " + std::to_string(id) + " is not open";
    }
    std::vector<const pb::MsgActivityRewardItem*> entries;
    std::vector<std::uint64_t> weights;
    for (int i = 0; i < machine->info.msgatyrwditem_size(); ++i) {
      const pb::MsgActivityRewardItem& item = machine->info.msgatyrwditem(i);
      // Entries of another type are skipped in both lists at once, so a pick among the weights
      // always points at its own entry.
      if (item.atyrwdtype() != 0) continue;
      entries.push_back(&item);
      // The machine's weights go by the position in the full list, hence i and not the size of
      // entries. An entry without a weight counts as 0.
      weights.push_back(i < static_cast<int>(machine->weights.size()) ? machine->weights[i] : 0);
    }
    if (entries.empty()) return "egg machine " + std::to_string(kind) + " holds nothing";
    const bool ten = req.istendraw();
    // Free is a single draw at machine 30, once per day; ten draws are paid in full even while the
    // free one is left.
    const bool free = !ten && kind == kLotteryPetEgg && !FreeUsedToday(role);
    const std::optional<std::uint64_t> priced = MathTool::WholePrice(machine->info.param1(), ten ? 10u : 1u);
    // A free draw goes ahead without a valid price, because it does not use one.
    if (!free && !priced) return "egg machine " + std::to_string(kind) + " has no price";
    const std::uint64_t price = free ? 0 : *priced;

    pb::MsgLotteryEggDrawRes res;
    res.set_drawtype(kind);
    res.set_istendraw(ten);
    // What the draws give, computed first and granted through the one grant path: the pets by
    // the level each entry names.
    std::vector<RewardItem> rewards;
    // GrantRewards takes one level per call, so the pets are gathered by level and granted group
    // by group.
    std::map<std::uint32_t, std::vector<RewardItem>> petsByLevel;

    // Opened before the card is loaded, so a card made at this moment is kept or dropped along
    // with the draw.
    ServerDb::Transaction tx(ctx.db);
    LotteryCard card = LoadCard(role);
    bool marked = false;
    for (int n = 0; n < (ten ? 10 : 1); ++n) {
      const auto pick = ctx.random.Weighted(role, weights);
      if (!pick) return "egg machine " + std::to_string(kind) + " has no weight";
      const std::uint32_t luck = static_cast<std::uint32_t>(ctx.random.Range(role, 1, kLotteryCells));
      res.add_randnumber(luck);
      for (std::uint32_t c = 0; c < kLotteryCells; ++c) {
        // Numbers are unique on the card, so at most one cell matches. A number rolled before
        // finds its cell marked already and changes nothing, and marked stays false unless some
        // cell is new.
        if (card.number[c] == luck && !card.got[c]) card.got[c] = marked = true;
      }
      for (const auto& thing : entries[*pick]->atythingrwditem()) {
        pb::MsgActivityThingRewardItem& drawn = *res.add_atythingrwditem();
        drawn = thing;
        // The grant needs the rune's table row, while the reply has to describe the rune, so the
        // capsule is turned into both here.
        if (IsRuneCapsule(thing)) {
          const auto row = CapsuleRune(role, thing.thingparam1());
          if (!row) return "rune capsule " + std::to_string(thing.thingparam1()) + " has no fitting rune row";
          rewards.emplace_back(eRewardItemType::eRTT_RuneId, row->first, 1u, 0u);
          // The answer names the rune itself, as its type, star, position and rarity.
          drawn.set_thingparam1(row->second->runetype());
          drawn.set_thingparam2(row->second->star());
          drawn.set_thingparam3(row->second->pos());
          drawn.set_thingparam4(row->second->rarity());
          // Gather has no case for the capsule codes and would refuse the draw.
          continue;
        }
        if (const auto why = Gather(thing, rewards, petsByLevel)) return *why;
      }
    }
    // The price is taken before the rewards are granted, so egg points won in this draw cannot pay
    // for it. A failure further down returns before the commit and the points are not spent.
    if (price > 0 && !currency.Change(role, {{kLotteryPoints, -static_cast<std::int64_t>(price)}}, "lottery egg draw", nullptr)) {
      return "not enough lottery egg points";
    }
    // A full bag or rune bag, or no room for a pet, refuses the whole draw.
    if (auto why = grants.GrantRewards(role, rewards, "lottery egg draw", &session)) return *why;
    for (const auto& [level, list] : petsByLevel) {
      if (auto why = grants.GrantRewards(role, list, "lottery egg draw", &session, level)) return *why;
    }
    // Noted in the same transaction as the rewards, so a draw refused for a full bag does not use
    // up the free one.
    if (free) {
      ServerDb::Stmt s(ctx.db, "INSERT OR REPLACE INTO lottery_free_draws (role, day) VALUES (?, ?)");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, ctx.Today());
      s.Run();
    }
    if (marked) SaveCard(role, card);
    tx.Commit();
    ELOG_INFO("localserver: role {} drew {} at egg machine {} ({} points)", role, ten ? "ten" : "one", kind, price);
    session.Send(MSG_LOTTERYEGG_DRAW_RES, res);
    currency.PushAll(session);
    // Reported after the commit, so a refused draw counts for nothing; ten draws count as 10. The
    // hook is called only if one has been set.
    if (ctx.reportDaily) ctx.reportDaily(role, static_cast<std::uint32_t>(DailyTaskType::eDTT_LotteryEgg), ten ? 10 : 1);
    if (free) PushFreeFlag(session);
    if (marked) PushCard(session);
    return std::nullopt;
  }

  std::optional<std::string> ConvertPoints(Session& session, const pb::MsgLotteryEggConvertEggPointReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint64_t rate = Constant("DiamondConvertLotteryEggPoint");
    if (rate == 0) return "no diamond rate for lottery egg points";
    // Refusing 0 also keeps the replies apart, since a refused purchase is answered with the
    // number 0.
    if (req.convertnumber() == 0) return "no points asked for";
    // The rate is the price of one point: at a rate of 2, 30 points cost 60 diamonds.
    const std::int64_t cost = static_cast<std::int64_t>(rate * req.convertnumber());
    ServerDb::Transaction tx(ctx.db);
    if (!currency.Change(role, {{kLotteryDiamond, -cost}}, "lottery egg points bought", &session)) return "not enough diamonds";
    // The points go in as a currency extra with an empty reward list. A refused grant leaves the
    // diamonds unspent as well, as both sit in one transaction.
    const GrantExtras points{{{kLotteryPoints, static_cast<std::int64_t>(req.convertnumber())}}, {}};
    if (auto why = grants.GrantRewards(role, {}, points, "lottery egg points bought", &session)) return why;
    tx.Commit();
    pb::MsgLotteryEggConvertEggPointRes res;
    res.set_convertnumber(req.convertnumber());
    session.Send(MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, res);
    return std::nullopt;
  }

  std::optional<std::string> ConvertTokens(Session& session, const pb::MsgLotteryEggConvertLotteryTokenReq&) {
    const std::uint64_t role = session.roleDbid;
    // The whole stock is converted at once. With 3 tokens and a constant of 50 the role gets 150
    // diamonds.
    const std::uint32_t held = items.Store().Count(role, kLotteryTokenItem);
    if (held == 0) return "no lottery token held";
    const std::uint64_t diamonds = static_cast<std::uint64_t>(held) * Constant("LotteryToken_Convert_Diamond");
    ServerDb::Transaction tx(ctx.db);
    // The result lists the changed items; it is kept so that the client can be told after the
    // commit.
    const auto changed = items.Store().Apply(role, {{kLotteryTokenItem, -static_cast<std::int64_t>(held)}});
    if (!changed) return "the tokens cannot be taken";
    if (diamonds > 0) {
      // A larger number would turn negative in the signed amount below and take diamonds away.
      if (diamonds > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return "the diamonds cannot be added";
      const GrantExtras got{{{kLotteryDiamond, static_cast<std::int64_t>(diamonds)}}, {}};
      if (auto why = grants.GrantRewards(role, {}, got, "lottery tokens converted", &session)) return why;
    }
    tx.Commit();
    pb::MsgLotteryEggConvertLotteryTokenRes res;
    res.set_getdiamond(static_cast<std::uint32_t>(diamonds));
    session.Send(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, res);
    ServerItems::Push(session, *changed);
    return std::nullopt;
  }

 private:
  // A rune machine's entry stands for a rune capsule (the thing's first parameter its row).
  static bool IsRuneCapsule(const pb::MsgActivityThingRewardItem& thing) {
    return thing.atythingrwdtype() == kRuneThing || thing.atythingrwdtype() == kRuneThingToo;
  }

  // A rune row of the capsule's set, slot, star and rarity, drawn on the role's sequence, and the
  // rune it makes; none when the capsule or every fitting row is missing.
  std::optional<std::pair<std::uint32_t, std::optional<pb::MsgRuneDataInfo>>> CapsuleRune(std::uint64_t role, std::uint32_t capsuleId) {
    // The capsule names no rune of its own, only the type, slot, star and rarity a rune must have.
    // Any rune row matching all four can come out, each with the same chance.
    const auto* capsule = ctx.tables.Get<uint32_t, RuneCapsuleConfig>("lottery/runecapsule").Find(capsuleId);
    if (capsule == nullptr) return std::nullopt;
    std::vector<std::uint32_t> fitting;
    for (const auto& [id, rune] : ctx.tables.Get<uint32_t, RuneConfig>("Rune")) {
      if (rune->Type == (*capsule)->Type && rune->Location == (*capsule)->Location && rune->RuneStar == (*capsule)->RuneStar &&
          static_cast<std::uint32_t>(rune->RareLevel) == (*capsule)->Rare) {
        fitting.push_back(id);
      }
    }
    if (fitting.empty()) return std::nullopt;
    // Sorted so that the row drawn depends on the role's sequence and the table's content, not on
    // the order the table is walked in.
    std::sort(fitting.begin(), fitting.end());
    const std::uint32_t row = fitting[static_cast<std::size_t>(ctx.random.Range(role, 0, static_cast<std::int64_t>(fitting.size()) - 1))];
    auto rune = ServerRunes::RowRune(ctx, row);
    // With this check a returned pair always holds a rune, and Draw reads it without asking again.
    if (!rune) return std::nullopt;
    return std::pair{row, std::move(rune)};
  }

  // What one reward thing grants, as the client reads the thing (a pet item as the pet its row
  // names); a thing of a kind the draw cannot grant refuses the draw.
  static std::optional<std::string> Gather(const pb::MsgActivityThingRewardItem& thing, std::vector<RewardItem>& rewards,
                                           std::map<std::uint32_t, std::vector<RewardItem>>& petsByLevel) {
    using T = eRewardItemType;
    const std::uint32_t p1 = thing.thingparam1(), p2 = thing.thingparam2();
    // The parameters change meaning with the code. For gold, diamonds and egg points the first is
    // the amount: {1, 800, 0} is 800 gold. For an item it is the id and the second the count: {6,
    // 1001, 3} is three of item 1001.
    switch (thing.atythingrwdtype()) {
      case 1: rewards.emplace_back(T::eRTT_Gold, 0u, p1, 0u); return std::nullopt;
      case 2: rewards.emplace_back(T::eRTT_Diamond, 0u, p1, 0u); return std::nullopt;
      // The second parameter is the pet's level, with 0 read as level 1: {5, 104, 5} puts pet 104
      // into the list for level 5.
      case 5: petsByLevel[p2 == 0 ? 1 : p2].emplace_back(T::eRTT_Pet, p1, 1u, 0u); return std::nullopt;
      case 6: rewards.emplace_back(T::eRTT_Item, p1, p2, 0u); return std::nullopt;
      case 7: rewards.emplace_back(T::eRTT_PetItem, p1, 1u, 0u); return std::nullopt;
      case 12: rewards.emplace_back(T::eRTT_LotteryEggPoint, 0u, p1, 0u); return std::nullopt;
      default: return "reward thing of code " + std::to_string(thing.atythingrwdtype()) + " is not granted here";
    }
  }

  std::uint64_t Constant(const std::string& key) {
    // A key without a row reads as 0. ConvertPoints refuses on a 0 rate, while Pay takes a 0 price
    // as nothing to charge.
    const auto* row = ctx.tables.Get<std::string, ConstValueConfig>("ConstValue").Find(key);
    return row == nullptr ? 0u : (*row)->GetUIntValue();
  }

  // True when nothing is due or the charge went through; false means the role cannot pay, and the
  // caller leaves without committing.
  bool Pay(std::uint64_t role, std::uint64_t diamonds, const char* reason) {
    return diamonds == 0 || currency.Change(role, {{kLotteryDiamond, -static_cast<std::int64_t>(diamonds)}}, reason, nullptr);
  }

  ServerContext& ctx;
  ServerActivities& activities;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;
  ServerRunes& runes;
  RewardGrants& grants;
};

}  // namespace

void RegisterLotteryFeature(ServerContext& ctx, ServerActivities& activities, ServerPets& pets, ServerItems& items,
                            ServerCurrency& currency, ServerRunes& runes, RewardGrants& grants) {
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, LotteryLineRewardConfig>("LotteryLineReward");
  ctx.tables.Declare<uint32_t, RuneCapsuleConfig>("lottery/runecapsule");
  ctx.tables.Declare<uint32_t, RuneConfig>("Rune");
  // The composite keys give each role one row per cell and per line. LoadCard's counting and
  // SaveCard's replacing both rest on them.
  ctx.db.AddMigration("lottery", 1,
                      "CREATE TABLE IF NOT EXISTS lottery_cells ("
                      " role INTEGER NOT NULL, cell INTEGER NOT NULL, number INTEGER NOT NULL, got INTEGER NOT NULL,"
                      " PRIMARY KEY (role, cell));"
                      "CREATE TABLE IF NOT EXISTS lottery_lines ("
                      " role INTEGER NOT NULL, line INTEGER NOT NULL, cfg INTEGER NOT NULL, collected INTEGER NOT NULL,"
                      " PRIMARY KEY (role, line));"
                      "CREATE TABLE IF NOT EXISTS lottery_free_draws (role INTEGER PRIMARY KEY, day INTEGER NOT NULL);");
  // The callbacks below capture this reference, so the instance has to live as long as they can be
  // called.
  LotteryServer& lottery = ctx.Keep<LotteryServer>(ctx, activities, pets, items, currency, runes, grants);
  // A role that enters for the first time gets its card made here, through the push.
  ctx.onEnterWorld.push_back([&lottery](Session& session) {
    lottery.PushFreeFlag(session);
    lottery.PushCard(session);
  });
  // The stored day falls out of date by itself, so nothing is written. The roles in the world are
  // just told that the free draw is back.
  ctx.onDayChange.push_back([&lottery, &ctx](std::int64_t) {
    for (Session* session : ctx.sessions.InWorld()) lottery.PushFreeFlag(*session);
  });
  using L = Session::Listener;
  auto& h = ctx.handlers;
  // Every refusal answers its reply naming nothing done: no number drawn, nothing converted, the
  // card as it stands (the screens read the card from its push).
  h.HandleRefusable(L::Gate, MSG_LOTTERYEGG_DRAW_REQ, Needs::InWorld, "lottery egg draw", lottery, &LotteryServer::Draw,
                    MSG_LOTTERYEGG_DRAW_RES, [](const pb::MsgLotteryEggDrawReq& r) {
                      // Repeats the request's kind and ten flag but carries no number, while a
                      // draw that went through names at least one.
                      pb::MsgLotteryEggDrawRes res;
                      res.set_drawtype(r.drawtype());
                      res.set_istendraw(r.istendraw());
                      return res;
                    });
  h.HandleRefusable(L::Gate, MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, Needs::InWorld, "lottery egg point purchase", lottery,
                    &LotteryServer::ConvertPoints, MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, [](const pb::MsgLotteryEggConvertEggPointReq&) {
                      pb::MsgLotteryEggConvertEggPointRes res;
                      res.set_convertnumber(0);
                      return res;
                    });
  h.HandleRefusable(L::Gate, MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, Needs::InWorld, "lottery token conversion", lottery,
                    &LotteryServer::ConvertTokens, MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES,
                    [](const pb::MsgLotteryEggConvertLotteryTokenReq&) {
                      pb::MsgLotteryEggConvertLotteryTokenRes res;
                      res.set_getdiamond(0);
                      return res;
                    });
  h.HandleRefusable(L::Gate, MSG_LOTTERY_RESET_REWARD_REQ, Needs::InWorld, "lottery line reset", lottery, &LotteryServer::Reset,
                    MSG_LOTTERY_RESET_REWARD_RES, [](const pb::MsgLotteryResetRewardReq&) { return pb::MsgLotteryResetRewardRes(); });
  h.HandleRefusable(L::Gate, MSG_LOTTERY_MOVING_NUMBER_REQ, Needs::InWorld, "lottery number move", lottery, &LotteryServer::Move,
                    MSG_LOTTERY_MOVING_NUMBER_RES, [](const pb::MsgLotteryMovingNumberReq&) { return pb::MsgLotteryMovingNumberRes(); });
  h.HandleRefusable(L::Gate, MSG_LOTTERY_GET_REWARD_REQ, Needs::InWorld, "lottery line reward", lottery, &LotteryServer::Collect,
                    MSG_LOTTERY_GET_REWARD_RES, [](const pb::MsgLotteryGetRewardReq& r) {
                      pb::MsgLotteryGetRewardRes res;
                      // Names the line asked for, the same as a success does, so the reply alone
                      // does not tell the two apart.
                      res.set_rwdindex(r.rwdindex());
                      return res;
                    });
  // The card's own draw and its screen info have no sender in this client: refused, each answered
  // with its empty reply.
  h.On(L::Gate, MSG_LOTTERY_DRAW_REQ, Needs::InWorld, [](Session& s, HandlerRegistry::Frame) {
    // Answered as well as logged, so a client that sends this is not left waiting for a reply.
    LogRefusal("lottery card draw", s.roleDbid, "not served");
    pb::MsgLotteryDrawRes res;
    res.set_istendraw(false);
    s.Send(MSG_LOTTERY_DRAW_RES, res);
  });
  h.On(L::Gate, MSG_LOTTERY_UI_INFO_REQ, Needs::InWorld, [](Session& s, HandlerRegistry::Frame) {
    LogRefusal("lottery screen info", s.roleDbid, "not served");
    s.Send(MSG_LOTTERY_UI_INFO_RES, pb::MsgLotteryUIInfoRes());
  });
}
