/*
 * Drives the lottery through a scripted client against an in-process server, and checks what a
 * player would see: replies, pushed amounts, pushed cards and pushed runes. The fixture logs one
 * role in at a fixed time of day; its helpers send requests and drain the queued pushes into a
 * cached card and a table of amounts. Because reading a push consumes it, the order of reads
 * matters: a test empties a queue first when it wants to see what the next request alone pushes.
 * Tests that need their own schedule, closed functions or an extra command build a second harness
 * and point the same helpers at it. Some tests also read the server's stores directly, to prove
 * what was or was not written.
 */
#include "tools/localserver/core/activity/lottery/lottery_feature.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/currency.pb.h"
#include "proto/item.pb.h"
#include "proto/lottery.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "proto/server_time.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/activity/activity_schedule.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

namespace fs = std::filesystem;

// One server day; shifting the clock by it moves from one noon to the next and so over a single
// day boundary.
constexpr std::uint32_t kLotteryDaySeconds = 86400;
// Currency numbers as the "currency" command and the amount pushes use them.
constexpr std::uint32_t kLotteryPointsType = 5;
constexpr std::uint32_t kLotteryDiamondsType = 2;

// The one-draw price of a machine in the shipped schedule.
std::uint32_t ShippedPrice(std::uint32_t type) {
  // Read from the data file rather than written into the tests, so a changed price needs no change
  // here. A machine that is not scheduled gives 0, which is why the rune test asserts a price
  // above 0 before relying on it.
  const ActivitySchedule schedule = ActivitySchedule::Load(LocalServerHarness::SourceDir() / "tools/localserver/data/activities.json");
  const ScheduledActivity* machine = schedule.Find(type);
  return machine != nullptr ? static_cast<std::uint32_t>(machine->info.param1()) : 0;
}

// Holds one logged-in client and what it last heard. The helpers work on these members and not on
// a particular server, so after Start on another harness they speak to that one.
class LotteryFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(harness); }
  // Runs for the fixture's harness before each test and again for a harness a test builds itself.
  // It replaces the client and reads the entry card, so a later LastCard reports pushes made after
  // the login. The table of amounts is not emptied: call Set before trusting Amount on the new
  // server.
  void Start(LocalServerHarness& h) {
    // Noon of a UTC day, so a day's step never crosses two days.
    ServerClock& clock = h.Server().Clock();
    const std::uint32_t now = clock.Now();
    // Rounds down to midnight, adds twelve hours and shifts by the difference. With now = 200000
    // that is 2 * 86400 + 43200 = 216000, a shift of +16000; with now = 250000 it is -34000, hence
    // the signed 64-bit arithmetic. It happens before the login, so the role enters on the shifted
    // day.
    clock.Shift(static_cast<std::int64_t>(now / kLotteryDaySeconds * kLotteryDaySeconds + 12 * 3600) - now);
    client = h.NewClient();
    ASSERT_TRUE(client->Play("device-lea", "Lea"));
    card = LastCard();
  }
  void Gm(const std::string& line) {
    client->SendGm(line);
    client->Pump();
  }
  // Sets a balance through the developer command, so the harness must run with developer on.
  void Set(std::uint32_t currency, std::uint64_t n) {
    Gm("currency " + std::to_string(currency) + " " + std::to_string(n));
    // The result is dropped on purpose: the call consumes the push of the new balance and stores
    // it, so a later Amount starts from this value.
    Amount(currency);
  }
  // The newest amount pushed since the last read, else the one read before.
  std::uint64_t Amount(std::uint32_t type) {
    client->Pump();
    // Empties the whole queue, letting later pushes overwrite earlier ones. Each currency in a
    // push is stored, not just the one asked for, since the message is gone once read.
    while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
      for (const auto& c : sync->currencynumber()) amounts[c.type()] = c.number();
    }
    // A currency that was not pushed yet reads as 0, because the map creates the entry.
    return amounts[type];
  }
  // Returns the newest card pushed since the last call, or nothing if none came, so has_value()
  // answers "was the card pushed?". The member card keeps the last known one either way, and tests
  // read cell and line states from there.
  std::optional<pb::MsgLotteryInfoSync> LastCard() {
    client->Pump();
    std::optional<pb::MsgLotteryInfoSync> last;
    while (client->Unread(MSG_LOTTERY_INFO_SYNC) > 0) last = client->WaitFor<pb::MsgLotteryInfoSync>(MSG_LOTTERY_INFO_SYNC);
    if (last) card = last;
    return last;
  }
  // The newest pushed count of free draws used today, or nothing when no push carried it.
  // Comparing the result with 0u therefore also proves that a push arrived. Reading consumes the
  // pushes, so a second call in a row gives nothing.
  std::optional<std::uint32_t> FreeFlag() {
    client->Pump();
    std::optional<std::uint32_t> flag;
    while (client->Unread(MSG_VALUE_INFO_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
      for (const auto& v : sync->valueinfo()) {
        if (v.valuekey() == pb::eVT_FreeLotteryEgg) flag = v.valuenumber();
      }
    }
    return flag;
  }
  // Gives the reply of a draw that was made and nothing for a refused one; a ten-draw is the same
  // request with its flag set.
  std::optional<pb::MsgLotteryEggDrawRes> Draw(std::uint32_t type, bool ten) {
    pb::MsgLotteryEggDrawReq req;
    req.set_drawtype(type);
    req.set_istendraw(ten);
    return Ask<pb::MsgLotteryEggDrawReq, pb::MsgLotteryEggDrawRes>(MSG_LOTTERYEGG_DRAW_REQ, req, MSG_LOTTERYEGG_DRAW_RES);
  }
  // The answer of a request done, none for a refusal, whose reply must come all the same: a
  // heartbeat's round trip after the request is answered after it, so "no reply" is firm however
  // slow the server is.
  template <class Req, class Res>
  std::optional<Res> Ask(MsgTypes reqType, const Req& req, MsgTypes resType) {
    while (client->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)client->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    client->Pump();
    // Unread cards may already be waiting, so the card's replies are judged by whether this count
    // grows, not by whether it is above zero. The cards stay queued for the test's own LastCard.
    const std::size_t cards = client->Unread(MSG_LOTTERY_INFO_SYNC);
    client->Send(reqType, req);
    // Sent straight behind the request; waiting for its answer bounds the wait without a timeout
    // of its own. Old time stamps were drained above, or one of them would end the wait too early.
    client->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    if (!client->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC)) return std::nullopt;
    // A missing reply fails the test on its own, so a test that expects a refusal cannot pass
    // because the server stayed silent.
    if (client->Unread(resType) == 0) {
      ADD_FAILURE() << "request " << static_cast<std::uint32_t>(reqType) << " got no reply";
      return std::nullopt;
    }
    auto res = client->WaitFor<Res>(resType);
    if (!res || !Done(*res, client->Unread(MSG_LOTTERY_INFO_SYNC) > cards)) return std::nullopt;
    return res;
  }
  // Whether a reply tells a request done: a refusal's names nothing drawn or converted. The
  // card's own replies read alike either way: the card's push after a done one tells.
  static bool Done(const pb::MsgLotteryEggDrawRes& r, bool) { return r.randnumber_size() > 0; }
  static bool Done(const pb::MsgLotteryEggConvertEggPointRes& r, bool) { return r.convertnumber() > 0; }
  static bool Done(const pb::MsgLotteryEggConvertLotteryTokenRes& r, bool) { return r.getdiamond() > 0; }
  // Catches the reply types without an overload above, here collect, reset and move. For the other
  // three the plain overloads win, as a non-template is preferred on an equal match.
  template <class Res>
  static bool Done(const Res&, bool cardPushed) { return cardPushed; }
  // Flattens a reply into text for comparing: each thing as type:param1xparam2 and a space, then
  // each luck number behind a '#'. Two of thing 6, 1001 with luck number 17 give "6:1001x2 #17".
  // Params 3 and 4 are left out, so the rune test compares those itself.
  static std::string Things(const pb::MsgLotteryEggDrawRes& res) {
    std::string out;
    for (const auto& t : res.atythingrwditem()) {
      out += std::to_string(t.atythingrwdtype()) + ":" + std::to_string(t.thingparam1()) + "x" + std::to_string(t.thingparam2()) + " ";
    }
    for (const auto n : res.randnumber()) out += "#" + std::to_string(n);
    return out;
  }
  // Looks the number up in the cached card. 99 lies outside the 25 cells and stands for "not on
  // the card".
  std::uint32_t CellOf(std::uint32_t number) const {
    for (const auto& c : card->numberinfo()) {
      if (c.number() == number) return c.index();
    }
    return 99;
  }

  // Opens the functions of the egg screen, the rune egg and the carry-item egg, so draws are not
  // refused for the role's level. The three 301000 items are the lottery tokens the conversion
  // tests spend.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {44, 48, 49};
    o.developer = true;
    o.demoItems = {{301000, 3}};
  }};
  // Declared after the harness, so it is destroyed before it. A test with a local harness inside a
  // block calls client.reset() itself, since this member would otherwise outlive that server.
  std::unique_ptr<ScriptClient> client;
  std::optional<pb::MsgLotteryInfoSync> card;
  std::map<std::uint32_t, std::uint64_t> amounts;
};

TEST_F(LotteryFeatureTest, TheCardComesOnEntryWithEveryNumberOnceAndTwelveDrawnLines) {
  ASSERT_TRUE(card.has_value());
  ASSERT_EQ(card->numberinfo_size(), 25);
  // 26 places let the numbers 1 to 25 index directly; place 0 stays unused. With 25 cells, each in
  // range and none repeated, every number is on the card.
  std::vector<bool> seen(26);
  for (const auto& c : card->numberinfo()) {
    ASSERT_GE(c.number(), 1u);
    ASSERT_LE(c.number(), 25u);
    EXPECT_FALSE(seen[c.number()]) << "number " << c.number() << " twice";
    seen[c.number()] = true;
    EXPECT_FALSE(c.isget());
  }
  ASSERT_EQ(card->rwdinfo_size(), 12);
  for (const auto& l : card->rwdinfo()) {
    EXPECT_GE(l.cfgid(), 1u);
    EXPECT_FALSE(l.isgetrwd());
  }
  EXPECT_EQ(FreeFlag(), 0u) << "the free draw is announced on entry";
}

// Repeats one sequence of draws on a second server with a folder of its own. The sequence mixes a
// one-draw, a ten-draw and another machine, so a random step taken in a different order in any of
// them would change the text.
TEST_F(LotteryFeatureTest, TheSameSeedDrawsTheSameOnAFreshFolder) {
  Set(kLotteryPointsType, 5000);
  std::vector<std::string> first;
  first.push_back(Things(*Draw(30, false)));
  first.push_back(Things(*Draw(30, true)));
  first.push_back(Things(*Draw(31, false)));

  // Function 48 is left closed here, which does not matter: the sequence draws from machines 30
  // and 31 and not from the rune machine.
  LocalServerHarness again{[](LocalServerOptions& o) { o.openFunctions = {44, 49};
    o.developer = true;
    o.demoItems = {{301000, 3}};
  }};
  Start(again);
  Set(kLotteryPointsType, 5000);
  std::vector<std::string> second;
  second.push_back(Things(*Draw(30, false)));
  second.push_back(Things(*Draw(30, true)));
  second.push_back(Things(*Draw(31, false)));
  EXPECT_EQ(first, second);
  // Guards against two equal but short results: the ten-draw has to carry ten luck numbers.
  EXPECT_EQ(std::count(first[1].begin(), first[1].end(), '#'), 10) << first[1];
}

TEST_F(LotteryFeatureTest, TheFreeDrawComesOnceADayAndTheRestCostsOneOrTenPrices) {
  const std::uint32_t price = ShippedPrice(30);
  Set(kLotteryPointsType, 0);
  // Throws away the flag pushed on entry, so the check after the draw sees what the draw itself
  // announced.
  FreeFlag();
  const auto free = Draw(30, false);
  ASSERT_TRUE(free.has_value()) << "the first one-draw of the day is free";
  EXPECT_EQ(free->randnumber_size(), 1);
  EXPECT_EQ(free->atythingrwditem_size(), 1);
  EXPECT_EQ(FreeFlag(), 1u);
  EXPECT_FALSE(Draw(30, false).has_value()) << "the second costs a price the role lacks";
  EXPECT_FALSE(Draw(30, true).has_value());

  // The extra 7 makes the charge exact to read: after ten prices 7 must remain, while any other
  // charge leaves a different rest.
  Set(kLotteryPointsType, price * 10 + 7);
  const auto ten = Draw(30, true);
  ASSERT_TRUE(ten.has_value());
  EXPECT_EQ(ten->randnumber_size(), 10);
  EXPECT_EQ(Amount(kLotteryPointsType), 7u) << "ten prices";
  Set(kLotteryPointsType, price);
  ASSERT_TRUE(Draw(30, false).has_value());
  EXPECT_EQ(Amount(kLotteryPointsType), 0u) << "one price";
  // The balance is 0 at this point, so a draw that went through here could only have been free.
  ASSERT_FALSE(Draw(31, false).has_value()) << "no free draw at another machine";

  // From noon to the next noon, which crosses one day boundary. The balance is still 0, so the
  // draw below succeeds just because the free draw is back.
  harness.Server().Clock().Shift(kLotteryDaySeconds);
  ASSERT_TRUE(Draw(30, false).has_value()) << "free again after the day boundary";
  EXPECT_EQ(FreeFlag(), 1u);
  EXPECT_EQ(Amount(kLotteryPointsType), 0u);
}

TEST_F(LotteryFeatureTest, DrawsOutsideTheOpenMachinesAreRefused) {
  Set(kLotteryPointsType, 100000);
  // 29 and 35 are the neighbours just outside the range 30 to 34. With 100000 points in hand the
  // refusal is not a matter of price.
  for (const std::uint32_t type : {19u, 29u, 35u}) {
    EXPECT_FALSE(Draw(type, false).has_value()) << type;
  }
  EXPECT_EQ(Amount(kLotteryPointsType), 100000u);
}

// The machines are the schedule's activities: a schedule of its own changes what is open, its
// price and what is drawn, by the entries' weights.
TEST_F(LotteryFeatureTest, TheMachinesDrawWhatTheActivityScheduleHolds) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("lottery-schedule-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Machine 30 costs 7 and holds one drawable entry: id 1 has weight 0 and id 3 belongs to group
  // 1, whose larger weight would show at once if groups were mixed. 31 is switched off and 32 has
  // no rewards, which gives a refusal of its own kind for each.
  std::ofstream(folder / "activities.json") << R"({"activities": [
    {"type": 30, "start": 0, "end": 4000000000, "params": [7, 0],
     "rewards": [{"group": 0, "id": 1, "conditions": [1], "weight": 0, "things": [[1, 900, 0, 0, 0]]},
                 {"group": 0, "id": 2, "conditions": [2], "weight": 5, "things": [[6, 1001, 2, 0, 0]]},
                 {"group": 1, "id": 3, "weight": 50, "things": [[1, 700, 0, 0, 0]]}]},
    {"type": 31, "open": false, "start": 0, "end": 4000000000, "params": [1, 0],
     "rewards": [{"group": 0, "id": 1, "weight": 1, "things": [[6, 1001, 1, 0, 0]]}]},
    {"type": 32, "start": 0, "end": 4000000000, "params": [1, 0]}
  ]})";
  {
    // The server lives in an inner block so that it is gone before the folder it reads is removed.
    LocalServerHarness own([&folder](LocalServerOptions& o) { o.openFunctions = {44, 49};
      o.developer = true;
      o.serverDataFolder = folder;
    });
    Start(own);
    // 77 points: the first draw is free, the ten-draw takes 70, and 7 stay.
    Set(kLotteryPointsType, 7 * 10 + 7);
    const auto free = Draw(30, false);
    ASSERT_TRUE(free.has_value());
    // "6:1001x2 #" is exactly ten characters, so the cut drops the luck number, which is random.
    EXPECT_EQ(Things(*free).substr(0, 10), "6:1001x2 #") << "only the weighted entry of the draw group";
    const auto ten = Draw(30, true);
    ASSERT_TRUE(ten.has_value());
    EXPECT_EQ(ten->atythingrwditem_size(), 10);
    for (const auto& t : ten->atythingrwditem()) EXPECT_EQ(t.thingparam1(), 1001u);
    EXPECT_EQ(Amount(kLotteryPointsType), 7u) << "ten of the schedule's price";
    EXPECT_FALSE(Draw(31, false).has_value()) << "switched off";
    EXPECT_FALSE(Draw(32, false).has_value()) << "open but holding nothing";
    EXPECT_FALSE(Draw(33, false).has_value()) << "not scheduled";
    EXPECT_EQ(Amount(kLotteryPointsType), 7u);
    client.reset();
  }
  fs::remove_all(folder);
}

// A drawn pet item is the pet its row names (70001: pet 7), granted through the one grant path
// into the pet store, not an item into the bag.
TEST_F(LotteryFeatureTest, ADrawnPetItemBringsThePetItNames) {
  const fs::path folder = fs::temp_directory_path() / ("lottery-pet-item-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "activities.json") << R"({"activities": [
    {"type": 30, "start": 0, "end": 4000000000, "params": [7, 0],
     "rewards": [{"group": 0, "id": 1, "weight": 1, "things": [[7, 70001, 0, 0, 0]]}]}
  ]})";
  {
    LocalServerHarness own([&folder](LocalServerOptions& o) { o.openFunctions = {44};
      o.developer = true;
      o.serverDataFolder = folder;
    });
    Start(own);
    const std::uint64_t role = own.Server().Roles().FindByName("Lea")->dbid;
    PetStore pets(own.Server().Db());
    // Counts pets of type 7 in both the team and the bag, as the check is about the pet arriving
    // and not about where it is placed.
    const auto sevens = [&] {
      std::size_t n = 0;
      for (const std::uint32_t c : {PetStore::kTeam, PetStore::kBag}) {
        for (const StoredPet& p : pets.List(role, c)) n += p.info.petcfgid() == 7u ? 1 : 0;
      }
      return n;
    };
    // The starting count has to be 0, or the 1 after the draw would prove nothing.
    ASSERT_EQ(sevens(), 0u);
    ASSERT_TRUE(Draw(30, false).has_value());
    EXPECT_EQ(sevens(), 1u);
    // The row's number must not turn up as a bag item as well, which would mean the pet item was
    // granted twice over.
    EXPECT_EQ(ItemStore(own.Server().Db()).Count(role, 70001), 0u);
    client.reset();
  }
  fs::remove_all(folder);
}

// A price parameter that is no price (negative, or ten draws past a 64-bit amount) draws nothing.
TEST_F(LotteryFeatureTest, AMachineWithoutAWholePriceIsRefused) {
  const fs::path folder = fs::temp_directory_path() / ("lottery-price-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // 3e18 fits a 64-bit amount by itself, but ten of it, 3e19, is beyond even the unsigned limit of
  // about 1.8e19. Wrapped into a signed number it would come out negative, a price any balance
  // covers.
  std::ofstream(folder / "activities.json") << R"({"activities": [
    {"type": 31, "start": 0, "end": 4000000000, "params": [-3, 0],
     "rewards": [{"group": 0, "id": 1, "weight": 1, "things": [[6, 1001, 1, 0, 0]]}]},
    {"type": 32, "start": 0, "end": 4000000000, "params": [3e18, 0],
     "rewards": [{"group": 0, "id": 1, "weight": 1, "things": [[6, 1001, 1, 0, 0]]}]}
  ]})";
  {
    LocalServerHarness own([&folder](LocalServerOptions& o) {
      o.openFunctions = {44, 49};
      o.developer = true;
      o.serverDataFolder = folder;
    });
    Start(own);
    Set(kLotteryPointsType, 1000);
    EXPECT_FALSE(Draw(31, false).has_value()) << "a negative price";
    EXPECT_FALSE(Draw(31, true).has_value());
    EXPECT_FALSE(Draw(32, true).has_value()) << "ten draws past a 64-bit amount";
    EXPECT_EQ(Amount(kLotteryPointsType), 1000u) << "nothing paid, nothing given";
    client.reset();
  }
  fs::remove_all(folder);
}

TEST_F(LotteryFeatureTest, ALuckNumberMarksItsCellAndTheCardIsPushed) {
  const auto res = Draw(30, false);
  ASSERT_TRUE(res.has_value());
  // The luck number is looked up on the card from the entry, before LastCard replaces it. On a
  // fresh card no cell is marked yet, so the draw must mark a new one and push the card.
  const std::uint32_t cell = CellOf(res->randnumber(0));
  const auto after = LastCard();
  ASSERT_TRUE(after.has_value()) << "a marked cell pushes the card";
  // The cell's index is used as its position in the list, so the card has to list its cells in
  // index order.
  EXPECT_TRUE(after->numberinfo(static_cast<int>(cell)).isget());
}

TEST_F(LotteryFeatureTest, ADrawIsRefusedWholeWhenThePetStorageIsFull) {
  // 6 team and 30 bag places.
  for (int i = 0; i < 36; ++i) Gm("addpet 1 1");
  client->Pump();
  Set(kLotteryPointsType, 1'000'000);
  const std::uint32_t price = ShippedPrice(30);
  // Whether a ten-draw holds a pet is up to the random sequence, so the test draws until one is
  // refused. Draws without a pet succeed even with full storage and are checked for their price;
  // if 40 pass without a refusal the test fails at the end.
  bool refused = false;
  for (int attempt = 0; attempt < 40 && !refused; ++attempt) {
    const std::uint64_t before = Amount(kLotteryPointsType);
    // Earlier draws may have granted items whose pushes are still unread.
    const std::size_t itemPushes = client->Unread(MSG_ITEM_SYNC);
    const auto res = Draw(30, true);
    if (!res) {
      refused = true;
      EXPECT_EQ(Amount(kLotteryPointsType), before) << "no points taken";
      client->Pump();
      EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), itemPushes) << "no item granted";
      EXPECT_FALSE(LastCard().has_value()) << "no cell marked";
      // A refusal must not move the role on to other picks: the repeat meets the same pet and
      // fails again, so asking twice is no way around full storage.
      EXPECT_FALSE(Draw(30, true).has_value()) << "the same draw again, refused again";
      break;
    }
    // Thing type 5 is a pet. None may appear in a draw that succeeded, as no place is free for it.
    for (const auto& t : res->atythingrwditem()) ASSERT_NE(t.atythingrwdtype(), 5u) << "a pet granted into full storage";
    EXPECT_EQ(Amount(kLotteryPointsType), before - price * 10);
    while (client->Unread(MSG_ITEM_SYNC) > 0) client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    // Consumes the card pushes of this successful draw, so the "no cell marked" check sees pushes
    // of the refused draw alone.
    LastCard();
  }
  EXPECT_TRUE(refused) << "no ten-draw of 40 held a pet";
}

// The shipped rune machine's capsules: (set, slot, star, rarity) of each.
bool IsShippedCapsuleRune(std::uint32_t type, std::uint32_t pos, std::uint32_t star, std::uint32_t rarity) {
  // Takes slot before star, while a drawn thing carries type, star, slot and rarity in params 1 to
  // 4. The callers therefore pass params 1, 3, 2, 4.
  return (type == 2 && pos == 4 && star == 2 && rarity == 2) || (type == 1 && pos == 2 && star == 4 && rarity == 3);
}

// Runes of the bag pushed since the last read.
std::vector<pb::MsgRuneDataInfo> PushedRunes(ScriptClient& client) {
  // Collects the runes of all waiting bag pushes in the order they came and consumes them, so a
  // call whose result is ignored clears the queue for the next check.
  client.Pump();
  std::vector<pb::MsgRuneDataInfo> runes;
  while (client.Unread(MSG_RUNE_BAG_SYNC) > 0) {
    const auto sync = client.WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
    for (const auto& entry : sync->bagrunedata()) runes.push_back(entry.runedata());
  }
  return runes;
}

// A drawn rune capsule opens into a rune of its set, slot, star and rarity: the rune is in the bag
// with the draw, the answer names it by those four and the bag push follows.
TEST_F(LotteryFeatureTest, ARuneEggDrawPutsEachCapsulesRuneIntoTheRuneBag) {
  const std::uint32_t price = ShippedPrice(33);
  ASSERT_GT(price, 0u);
  // Eleven prices pay for the one-draw and the ten-draw with nothing left, as this machine has no
  // free draw. The balance checks expect 10 prices after the first and 0 after the second.
  Set(kLotteryPointsType, price * 11);
  PushedRunes(*client);
  const auto one = Draw(33, false);
  ASSERT_TRUE(one.has_value());
  ASSERT_EQ(one->atythingrwditem_size(), 1);
  const auto& thing = one->atythingrwditem(0);
  EXPECT_EQ(thing.atythingrwdtype(), 4u);
  EXPECT_TRUE(IsShippedCapsuleRune(thing.thingparam1(), thing.thingparam3(), thing.thingparam2(), thing.thingparam4())) << Things(*one);
  const auto runes = PushedRunes(*client);
  ASSERT_EQ(runes.size(), 1u);
  EXPECT_EQ(runes[0].runetype(), thing.thingparam1());
  EXPECT_EQ(runes[0].star(), thing.thingparam2());
  EXPECT_EQ(runes[0].pos(), thing.thingparam3());
  EXPECT_EQ(runes[0].rarity(), thing.thingparam4());
  EXPECT_FALSE(runes[0].runeid().empty());
  EXPECT_EQ(Amount(kLotteryPointsType), price * 10u);

  const auto ten = Draw(33, true);
  ASSERT_TRUE(ten.has_value());
  ASSERT_EQ(ten->atythingrwditem_size(), 10);
  const auto tenRunes = PushedRunes(*client);
  ASSERT_EQ(tenRunes.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const auto& t = ten->atythingrwditem(i);
    EXPECT_TRUE(IsShippedCapsuleRune(t.thingparam1(), t.thingparam3(), t.thingparam2(), t.thingparam4())) << Things(*ten);
    // The runes must be pushed in the order the answer names them, so entry i of both lists is the
    // same capsule.
    EXPECT_EQ(tenRunes[static_cast<std::size_t>(i)].runetype(), t.thingparam1()) << i;
  }
  EXPECT_EQ(Amount(kLotteryPointsType), 0u);
}

// The carry-item egg (function 49, level 10) and the rune egg (function 48, level 20) need their
// own function beside the egg screen's (44, level 7): a level-7 role is refused either draw, which
// costs nothing, whatever the client sends; once the machine's function opens the same draw is made.
TEST_F(LotteryFeatureTest, TheCarryItemAndRuneEggsAreRefusedWhileTheirFunctionIsClosed) {
  struct Case {
    std::uint32_t machine;
    std::uint32_t function;
  };
  for (const Case c : {Case{31, 49}, Case{33, 48}}) {
    SCOPED_TRACE(c.machine);
    // No function is forced open here, so the role's level decides which ones are. Each case gets
    // a new server, since a function opened for one would stay open.
    LocalServerHarness own{[](LocalServerOptions& o) { o.developer = true; }};
    Start(own);
    // Level 7: 100 + 400 + 900 + 1600 + 2500 + 3600 experience from level 1.
    Gm("addexp 9100");
    ASSERT_EQ(own.Server().Roles().Level(own.Server().Roles().FindByName("Lea")->dbid)->first, 7u);
    const std::uint32_t price = ShippedPrice(c.machine);
    // Exactly one price: the refusal cannot come from a lack of points, and the 0 at the end shows
    // that the later draw was paid once.
    Set(kLotteryPointsType, price);
    EXPECT_FALSE(Draw(c.machine, false).has_value());
    EXPECT_EQ(Amount(kLotteryPointsType), price);
    // This is the day's free draw, so it leaves the price in hand for the machine under test.
    EXPECT_TRUE(Draw(30, false).has_value()) << "the pet egg is open at level 7";
    Gm("openfunc " + std::to_string(c.function));
    EXPECT_TRUE(Draw(c.machine, false).has_value());
    EXPECT_EQ(Amount(kLotteryPointsType), 0u);
    client.reset();
  }
}

// Room in the rune bag (600 runes) is checked for every rune of the draw: a draw that does not fit
// is refused whole, taking no points and storing no rune.
TEST_F(LotteryFeatureTest, AFullRuneBagRefusesTheWholeRuneDraw) {
  // The second argument runs with the server's context and adds a developer command. Filling the
  // bag by draws would take hundreds of them and would disturb the points being checked.
  LocalServerHarness own{[](LocalServerOptions& o) {
                           o.openFunctions = {44, 48};
                           o.developer = true;
                         },
                         [](ServerContext& ctx) {
                           // Fills bag indices 1 to n with copies of one rune under ids of their own.
                           ctx.devCommands.Add("fillrunes", "fillrunes <n>", Needs::InWorld, [&ctx](Session& s, const DevCommands::Args& args) {
                             RuneStore store(ctx.db);
                             pb::MsgRuneDataInfo rune = *ServerRunes::RowRune(ctx, 40005);
                             // One transaction around all the writes, so up to 600 runes are
                             // stored together or not at all.
                             ServerDb::Transaction tx(ctx.db);
                             for (std::uint32_t index = 1; index <= std::stoul(args.at(0)); ++index) {
                               // Each copy gets its own id, because the copied row would otherwise
                               // give every rune the same one.
                               rune.set_runeid("fill-" + std::to_string(index));
                               store.Put(s.roleDbid, index, rune);
                             }
                             tx.Commit();
                           });
                         }};
  Start(own);
  // Counts the stored rows themselves, so it also notices a rune that was written but not pushed.
  // It covers the whole table, which is enough with a single role. -1 marks a query without a row
  // and matches no expected size.
  const auto bagSize = [&own] {
    ServerDb& db = own.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT COUNT(*) FROM rune_bag");
    return s.Step() ? s.Int(0) : -1;
  };
  const std::uint32_t price = ShippedPrice(33);
  Set(kLotteryPointsType, price * 10);
  // 595 of 600 places are taken, so five of the ten runes would fit. The refusal then shows that
  // the draw is not cut down to the room left.
  Gm("fillrunes 595");
  PushedRunes(*client);
  ASSERT_EQ(bagSize(), 595);
  EXPECT_FALSE(Draw(33, true).has_value()) << "ten runes into five places";
  EXPECT_EQ(Amount(kLotteryPointsType), price * 10u) << "no points taken";
  EXPECT_TRUE(PushedRunes(*client).empty()) << "no rune pushed";
  EXPECT_EQ(bagSize(), 595) << "no rune stored";
  // One rune still fits; at 600 the one-draw is refused too.
  ASSERT_TRUE(Draw(33, false).has_value());
  EXPECT_EQ(PushedRunes(*client).size(), 1u);
  // Writes the places 1 to 600 again, replacing the runes already there, including the one just
  // drawn. That is why the count ends at 600 and not above it.
  Gm("fillrunes 600");
  EXPECT_FALSE(Draw(33, false).has_value()) << "the 601st rune";
  // One price is gone for the rune that fitted; the refused draws before and after it cost
  // nothing.
  EXPECT_EQ(Amount(kLotteryPointsType), price * 9u);
  EXPECT_EQ(bagSize(), 600);
  client.reset();
}

TEST_F(LotteryFeatureTest, DiamondsBuyPointsAndTokensTurnIntoDiamonds) {
  // At one diamond a point, 10 diamonds fall one short of 11 points and pay for 10 exactly, which
  // tests both sides of the limit.
  Set(kLotteryDiamondsType, 10);
  Set(kLotteryPointsType, 0);
  pb::MsgLotteryEggConvertEggPointReq buy;
  buy.set_convertnumber(11);
  EXPECT_FALSE((Ask<pb::MsgLotteryEggConvertEggPointReq, pb::MsgLotteryEggConvertEggPointRes>(
                   MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, buy, MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES))
                   .has_value())
      << "11 points at a diamond each";
  buy.set_convertnumber(10);
  const auto bought = Ask<pb::MsgLotteryEggConvertEggPointReq, pb::MsgLotteryEggConvertEggPointRes>(
      MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, buy, MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES);
  ASSERT_TRUE(bought.has_value());
  EXPECT_EQ(bought->convertnumber(), 10u);
  EXPECT_EQ(Amount(kLotteryPointsType), 10u);
  EXPECT_EQ(Amount(kLotteryDiamondsType), 0u);

  const pb::MsgLotteryEggConvertLotteryTokenReq tokens;
  const auto got = Ask<pb::MsgLotteryEggConvertLotteryTokenReq, pb::MsgLotteryEggConvertLotteryTokenRes>(
      MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, tokens, MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->getdiamond(), 15u) << "three tokens at 5 diamonds";
  EXPECT_EQ(Amount(kLotteryDiamondsType), 15u);
  // The first conversion took all three tokens, so a second finds none. It must be refused and not
  // answered with a gain of 0.
  EXPECT_FALSE((Ask<pb::MsgLotteryEggConvertLotteryTokenReq, pb::MsgLotteryEggConvertLotteryTokenRes>(
                    MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, tokens, MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES))
                   .has_value())
      << "no token left";
  EXPECT_EQ(Amount(kLotteryDiamondsType), 15u);
}

// The points and diamonds of a conversion go through the one grant: at their top the conversion is
// refused whole, the diamonds or tokens it would take stay, and it goes through once there is room.
TEST_F(LotteryFeatureTest, AConversionWhoseGainCannotBeHeldTakesNothing) {
  // The largest signed 64-bit number, the widest integer SQLite stores. A balance at this value
  // has no room for even one more.
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  const pb::MsgLotteryEggConvertLotteryTokenReq tokens;
  Set(kLotteryDiamondsType, kTop);
  EXPECT_FALSE((Ask<pb::MsgLotteryEggConvertLotteryTokenReq, pb::MsgLotteryEggConvertLotteryTokenRes>(
                    MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, tokens, MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES))
                   .has_value());
  EXPECT_EQ(Amount(kLotteryDiamondsType), kTop);
  Set(kLotteryDiamondsType, 0);
  const auto got = Ask<pb::MsgLotteryEggConvertLotteryTokenReq, pb::MsgLotteryEggConvertLotteryTokenRes>(
      MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, tokens, MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES);
  ASSERT_TRUE(got.has_value()) << "the three tokens stayed";
  EXPECT_EQ(got->getdiamond(), 15u);

  Set(kLotteryPointsType, kTop);
  // Enough for 10 points at a diamond each, so the refusal can come from the full points balance
  // alone.
  Set(kLotteryDiamondsType, 10);
  pb::MsgLotteryEggConvertEggPointReq buy;
  buy.set_convertnumber(10);
  EXPECT_FALSE((Ask<pb::MsgLotteryEggConvertEggPointReq, pb::MsgLotteryEggConvertEggPointRes>(
                   MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, buy, MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES))
                   .has_value());
  EXPECT_EQ(Amount(kLotteryDiamondsType), 10u);
  EXPECT_EQ(Amount(kLotteryPointsType), kTop);
}

TEST_F(LotteryFeatureTest, ALineIsCollectedOnceWhenCompleteAndMovesStopAtElevenMarks) {
  Set(kLotteryPointsType, 1'000'000);
  Set(kLotteryDiamondsType, 1'000'000);
  const pb::MsgLotteryGetRewardReq first = [] {
    pb::MsgLotteryGetRewardReq r;
    r.set_rwdindex(0);
    return r;
  }();
  // Line 0 is not complete on a fresh card.
  EXPECT_FALSE((Ask<pb::MsgLotteryGetRewardReq, pb::MsgLotteryGetRewardRes>(MSG_LOTTERY_GET_REWARD_REQ, first,
                                                                            MSG_LOTTERY_GET_REWARD_RES))
                   .has_value());
  // Ten-draws until some line is complete.
  std::optional<std::uint32_t> line;
  // Luck numbers repeat, so how many draws a line needs is not fixed. 60 ten-draws bound the
  // search, and a line not found by then fails the assertion below.
  for (int i = 0; i < 60 && !line; ++i) {
    ASSERT_TRUE(Draw(30, true).has_value());
    LastCard();
    static const std::uint32_t kLineCells[12][5] = {{0, 1, 2, 3, 4},      {5, 6, 7, 8, 9},      {10, 11, 12, 13, 14},
                                                    {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24}, {4, 8, 12, 16, 20},
                                                    {0, 5, 10, 15, 20},   {1, 6, 11, 16, 21},   {2, 7, 12, 17, 22},
                                                    {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},   {0, 6, 12, 18, 24}};
    for (std::uint32_t l = 0; l < 12 && !line; ++l) {
      bool all = true;
      for (const std::uint32_t c : kLineCells[l]) all = all && card->numberinfo(static_cast<int>(c)).isget();
      if (all) line = l;
    }
  }
  ASSERT_TRUE(line.has_value());
  pb::MsgLotteryGetRewardReq req;
  req.set_rwdindex(*line);
  const auto got = Ask<pb::MsgLotteryGetRewardReq, pb::MsgLotteryGetRewardRes>(MSG_LOTTERY_GET_REWARD_REQ, req,
                                                                               MSG_LOTTERY_GET_REWARD_RES);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->rwdindex(), *line);
  // Ask left the push in the queue; reading it here updates the cached card, which the next check
  // looks at.
  ASSERT_TRUE(LastCard().has_value());
  EXPECT_TRUE(card->rwdinfo(static_cast<int>(*line)).isgetrwd());
  EXPECT_FALSE((Ask<pb::MsgLotteryGetRewardReq, pb::MsgLotteryGetRewardRes>(MSG_LOTTERY_GET_REWARD_REQ, req,
                                                                            MSG_LOTTERY_GET_REWARD_RES))
                   .has_value())
      << "collected once";

  // A reset keeps the collected line; more than ten marks refuse the move.
  const std::uint32_t keptCfg = card->rwdinfo(static_cast<int>(*line)).cfgid();
  ASSERT_TRUE((Ask<pb::MsgLotteryResetRewardReq, pb::MsgLotteryResetRewardRes>(
                   MSG_LOTTERY_RESET_REWARD_REQ, pb::MsgLotteryResetRewardReq(), MSG_LOTTERY_RESET_REWARD_RES))
                  .has_value());
  ASSERT_TRUE(LastCard().has_value());
  EXPECT_EQ(card->rwdinfo(static_cast<int>(*line)).cfgid(), keptCfg);
  EXPECT_TRUE(card->rwdinfo(static_cast<int>(*line)).isgetrwd());
  int marks = 0;
  for (const auto& c : card->numberinfo()) marks += c.isget() ? 1 : 0;
  // The completed line alone accounts for five marks, so fewer would mean that the reset had
  // cleared cells.
  ASSERT_GE(marks, 5);
  const auto moved = Ask<pb::MsgLotteryMovingNumberReq, pb::MsgLotteryMovingNumberRes>(
      MSG_LOTTERY_MOVING_NUMBER_REQ, pb::MsgLotteryMovingNumberReq(), MSG_LOTTERY_MOVING_NUMBER_RES);
  // The number of marks depends on the draws, so either outcome can occur. The expectation follows
  // the count: up to 10 the move is made, from 11 on it is refused.
  EXPECT_EQ(moved.has_value(), marks <= 10) << marks << " marks";
  if (moved) {
    // Copied before LastCard overwrites the cached card. The numbers may sit elsewhere afterwards,
    // but each cell must keep its own mark.
    const auto before = *card;
    ASSERT_TRUE(LastCard().has_value());
    for (int c = 0; c < 25; ++c) EXPECT_EQ(card->numberinfo(c).isget(), before.numberinfo(c).isget()) << "cell " << c;
  }
}

}  // namespace
