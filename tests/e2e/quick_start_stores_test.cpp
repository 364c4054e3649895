// The quick start's stores and payments: the fashion and common stores, buys through the SDK and the
// payment sheet, and the charge screen.
#include "tests/e2e/quick_start_fixture.h"

namespace {

using namespace quick_start_e2e;

// The fashion store sells the new role the gold knit cap and the wear screen puts it on; the server
// keeps both, so a second run finds the cap owned and worn.
TEST_F(QuickStartTest, TheFashionStoreSellsTheGoldCapAndTheWearScreenPutsItOnForGood) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  const auto between = [](const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    const auto begin = std::find(lines.begin(), lines.end(), from);
    return std::vector<std::string>(begin, std::find(begin, lines.end(), to));
  };
  const auto fashion = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), [](const std::string& l) { return l.find(" fashion ") != std::string::npos; });
    return out;
  };
  // The store: the buy goes out, the owned sync and the answer come, and the cap shows owned.
  EXPECT_EQ(fashion(between(road, "open StylishStoreUI", "close StylishStoreUI")),
            (std::vector<std::string>{"sent fashion buy", "received fashion owned", "received fashion bought"}));
  // The answer opens the success screen on the cap.
  EXPECT_TRUE(Contains(between(road, "received fashion bought", "close StylishStoreUI"), "open BuyItemSuccessUI")) << Joined(road);
  const std::vector<std::string> bought = between(played, "> tree StylishStoreUI/StylishContainer/StylishItemScrollView/Grid/0009000006", "> tree HintsUI");
  EXPECT_TRUE(Contains(bought, "  CostContainer (inactive)")) << Joined(bought);
  EXPECT_TRUE(Contains(bought, "  HadBuyContainer")) << Joined(bought);
  // The wear screen: the request, then the worn set with the knit cap's part number (beside the
  // spiky hair the clerk's hair store sold earlier on the road), and the mark.
  const std::vector<std::string> wearRoad = fashion(between(road, "open StylishWearUI", "close StylishWearUI"));
  ASSERT_EQ(wearRoad.size(), 2u) << Joined(road);
  EXPECT_EQ(wearRoad[0], "sent fashion wear");
  EXPECT_TRUE(wearRoad[1].starts_with("received fashion worn hair 2 hat 3 ")) << wearRoad[1];
  const std::vector<std::string> worn = between(played, "> tree StylishWearUI/StylishContainer/StylishItemScrollView/Grid",
                                                "> click StylishWearUI/BackContainer/BackButton");
  const auto cap = std::find(worn.begin(), worn.end(), "  0009000203 [button]");
  ASSERT_NE(cap, worn.end()) << Joined(worn);
  EXPECT_TRUE(Contains(std::vector<std::string>(cap, worn.end()), "    WearSprite [sprite \"CheckMark\"]")) << Joined(worn);
  EXPECT_NE(std::find(cap, Next(cap + 1, worn.end(), "  0"), "    IconSprite [sprite \"boy_hat-003\"]"), Next(cap + 1, worn.end(), "  0"))
      << Joined(worn);
  EXPECT_TRUE(Contains(worn, "    WearSprite (inactive) [sprite \"CheckMark\"]")) << Joined(worn);
  const std::optional<RoleRecord> stored = server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId);
  ASSERT_TRUE(stored.has_value());
  EXPECT_NE(std::find(stored->stylishCfgId.begin(), stored->stylishCfgId.end(), 203u), stored->stylishCfgId.end());
  EXPECT_EQ(std::find(stored->stylishCfgId.begin(), stored->stylishCfgId.end(), 1101u), stored->stylishCfgId.end());

  // The next run enters wearing the cap; the store shows it owned and refuses it without a request,
  // and wearing it again sends nothing.
  engine::InstanceRegistry::ResetAll();
  road.clear();
  played.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                              << Joined(played);
  const std::vector<std::string> entered = fashion(between(road, "stage eGS_Login", "open StylishStoreUI"));
  ASSERT_FALSE(entered.empty()) << Joined(road);
  EXPECT_TRUE(entered.front().starts_with("received fashion worn hair 2 hat 3 ")) << entered.front();
  EXPECT_TRUE(fashion(between(road, "open StylishStoreUI", "close StylishWearUI")).empty()) << Joined(road);
  EXPECT_FALSE(Contains(between(road, "open StylishStoreUI", "close StylishWearUI"), "open BuyItemSuccessUI")) << Joined(road);
  const std::vector<std::string> offered = between(played, "> tree StylishStoreUI/StylishContainer/StylishItemScrollView/Grid",
                                                   "> click StylishStoreUI/StylishContainer/StylishItemScrollView/Grid/0009000006");
  const auto knit = std::find(offered.begin(), offered.end(), "  0009000006 [button]");
  ASSERT_NE(knit, offered.end()) << Joined(offered);
  EXPECT_TRUE(Contains(std::vector<std::string>(knit, offered.end()), "    HadBuyContainer")) << Joined(offered);
  EXPECT_TRUE(Contains(between(played, "> tree HintsUI", "> click StylishStoreUI/BackContainer/BackButton"),
                       "      HintsLabel [label \"You already own Knit Cap\"]"))
      << Joined(played);
}

// A buy in the world, from the world play file's command: the backend gives the order id, and the
// SDK envelope carries it with the logged-in account and role. A gift bag bought with diamonds then
// opens the reward screen with the bag's content.
TEST_F(QuickStartTest, ABuyInTheWorldSendsTheOrderWithTheAccountToTheSdk) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  const engine::NativeRequest* sent = engine::NativeSdk::Instance().LastRequest(3, 2);
  ASSERT_NE(sent, nullptr);
  const nlohmann::json data = nlohmann::json::parse(sent->data);
  const std::string order = data.value("gameOrderId", std::string());
  EXPECT_FALSE(order.empty()) << data.dump();
  EXPECT_EQ(data.value("gameProductId", std::string()), "1");
  EXPECT_EQ(data.value("gameAccountId", std::string()), std::to_string(LoginInfoModule::StoredAccountId()));
  EXPECT_EQ(data.value("gamePlayerId", std::string()), std::to_string(PlayerMgr::Instance().GetDBID()));
  EXPECT_EQ(data.value("gamePlayerName", std::string()), "Wanderer");
  EXPECT_EQ(data.value("gameServerName", std::string()), server->Options().serverName);
  const auto buy = std::find(played.begin(), played.end(), "> buy 1");
  ASSERT_NE(buy, played.end());
  ASSERT_NE(buy + 1, played.end());
  EXPECT_EQ(*(buy + 1), "buy: order " + order + " of product 1 went to the SDK for Wanderer on " + server->Options().serverName);

  // A gift bag bought with diamonds: the answer's bag reaches the reward screen, which shows what
  // the bag gave once its turn in the main scene comes.
  pb::GMCommandMsg gm;
  gm.set_gmcommand("currency 2 100");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < 60; ++i) Frame();
  ASSERT_GE(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 60u);
  RewardUI* reward = RewardUI::Instance();
  ASSERT_NE(reward, nullptr);
  ASSERT_FALSE(reward->IsVisible());
  GiftBagMgr::Instance().DiamonBuyReq(1);
  for (int i = 0; i < 600 && !reward->IsVisible(); ++i) Frame();
  ASSERT_TRUE(reward->IsVisible()) << Joined(road);
  // The bag's two items and the extra it always gives.
  EXPECT_EQ(reward->GetRwdItemList(), (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Item, 1001u, 5u, 0u),
                                                               RewardItem(eRewardItemType::eRTT_Item, 2001u, 10u, 0u),
                                                               RewardItem(eRewardItemType::eRTT_Item, 1002u, 2u, 0u)}));
}

// The payment sheet of a held buy: a cancel credits nothing; a confirm goes through the local
// payment platform, and only the server's pushes bring the credit (the row's count, the diamonds,
// doubled on its first purchase, the pay total); the same order confirmed again is refused.
TEST_F(QuickStartTest, AHeldBuyIsPaidAtThePaymentSheetAndOnlyTheServersPushesCreditIt) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  const auto held = engine::NativeSdk::Instance().LatestHeld(3, 2);
  ASSERT_NE(held, nullptr) << "the world's buy waits at the payment sheet";
  const std::string first = nlohmann::json::parse(held->data).value("gameOrderId", std::string());
  const std::uint32_t diamonds = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
  const auto playText = [this](const std::string& text) {
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse(text));
    for (int i = 0; i < 5000; ++i) {
      const PlayRunner::Status status = runner.Tick();
      if (status != PlayRunner::Status::Running) return status == PlayRunner::Status::Finished ? std::string() : runner.Error();
      Frame();
    }
    return std::string("still running");
  };
  played.clear();
  ASSERT_EQ(playText("pay cancel\nframes 30\n"), "");
  EXPECT_TRUE(Contains(played, "pay: order " + first + " cancelled")) << Joined(played);
  EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(1), 0u);
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), diamonds);

  // Past the pay guard, a new buy of the same row, confirmed.
  played.clear();
  ASSERT_EQ(playText("frames 400\nbuy 1\npay confirm\n"), "") << Joined(played);
  // The platform's notice reaches the backend, which credits the order and pushes it.
  ASSERT_TRUE(FramesUntil([diamonds] {
    return ChargeMgr::Instance().GetChargeNumber(1) == 1u && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) == diamonds + 120;
  })) << Joined(played);
  const std::string second = nlohmann::json::parse(engine::NativeSdk::Instance().LastRequest(3, 2)->data).value("gameOrderId", std::string());
  ASSERT_NE(second, first);
  EXPECT_TRUE(Contains(played, "pay: order " + second + " confirmed")) << Joined(played);
  EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(1), 1u);
  // The pay total is sent in whole price units: one 0.99 payment counts none of them.
  EXPECT_EQ(ChargeMgr::Instance().GetPayRealCurrencyNumber(), 0u);
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), diamonds + 120);
  EXPECT_FLOAT_EQ(VipMgr::Instance().GetTotalPayNumber(), 0.99f);
  EXPECT_TRUE(ChargeMgr::Instance().IsGetFirstChargeRwd(1));

  played.clear();
  ASSERT_EQ(playText("pay confirm\nframes 30\n"), "");
  EXPECT_TRUE(Contains(played, "pay: order " + second + " is not awaiting payment")) << Joined(played);
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), diamonds + 120);
  EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(1), 1u);
}

// The common store over loopback in the assembled client: the store manager gets the arena
// store's goods, a buy of the daily limit is answered and the server's count grows, and one more
// is refused by the client itself with its hint.
TEST_F(QuickStartTest, TheCommonStoreSellsUpToTheDailyLimitAndTheClientRefusesOneMore) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  const auto frames = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) Frame();
    return done();
  };
  CommonStoreMgr& store = CommonStoreMgr::Instance();
  std::vector<pb::MsgCommonStoreStoreItemRes> lists;
  std::vector<pb::MsgCommonStoreBuyStoreItemRes> buys;
  const auto listToken = store.OnStoreItemResAction.Add([&lists](const pb::MsgCommonStoreStoreItemRes& r) { lists.push_back(r); });
  const auto buyToken = store.OnBuyItemResAction.Add([&buys](const pb::MsgCommonStoreBuyStoreItemRes& r) { buys.push_back(r); });
  const auto askGoods = [] {
    pb::MsgCommonStoreStoreItemReq req;
    req.set_storetype(static_cast<std::uint32_t>(eCommonStoreDef::eCSD_Arena));
    NetMgr::Instance().SendMsg(MSG_COMMONSTORE_STOREITEM_REQ, req);
  };
  // The goods of row 1 (300 points, five a day) among the store's others.
  const auto limited = [](const pb::MsgCommonStoreStoreItemRes& list) -> const pb::MsgCommonStoreItem* {
    for (const auto& item : list.storeitem()) {
      if (item.id() == 1) return &item;
    }
    return nullptr;
  };
  askGoods();
  ASSERT_TRUE(frames([&] { return lists.size() == 1; }));
  ASSERT_NE(limited(lists[0]), nullptr);
  EXPECT_EQ(limited(lists[0])->todaybuycnt(), 0u);

  pb::GMCommandMsg points;
  points.set_gmcommand("currency 4 3000");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, points);
  ASSERT_TRUE(frames([] { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_ArenaPoint) == 3000; }));
  CommonStoreItemModule(*limited(lists[0])).OnBuyButtonClicked(5);
  ASSERT_TRUE(frames([&] { return buys.size() == 1; }));
  EXPECT_EQ(buys[0].buynumber(), 5u);
  EXPECT_TRUE(frames([] { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_ArenaPoint) == 1500; }));
  askGoods();
  ASSERT_TRUE(frames([&] { return lists.size() == 2; }));
  ASSERT_NE(limited(lists[1]), nullptr);
  EXPECT_EQ(limited(lists[1])->todaybuycnt(), 5u);

  CommonStoreItemModule(*limited(lists[1])).OnBuyButtonClicked(1);
  const auto hinted = [] {
    HintsUI* hints = HintsUI::Instance();
    if (hints == nullptr || hints->GetParentGO() == nullptr) return false;
    for (engine::UILabel* label : hints->GetParentGO()->GetComponentsInChildren<engine::UILabel>(true)) {
      if (label->text() == MsgCfgTool::GetMsgByMsgId("CommonStoreOverDayBuyMaxCnt")) return true;
    }
    return false;
  };
  EXPECT_TRUE(frames(hinted));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(buys.size(), 1u);
  store.OnStoreItemResAction.Remove(listToken);
  store.OnBuyItemResAction.Remove(buyToken);
}

// Two sessions of one account, each a client process: the first opens the charge screen from the
// store's currency bar, leaves a package's payment sheet cancelled (nothing is credited), then
// buys it again and confirms; the server's pushes raise the diamonds by the package and its
// first-purchase bonus and the VIP. The second session reads the same state on entering.
TEST_F(QuickStartTest, AChargeScreenPurchaseIsCreditedOnceAndTheNextSessionReadsIt) {
  const fs::path source = SourceDir();
  const fs::path folder = root / "client-charge";
  fs::create_directories(folder);
  WriteText(folder / "charge.play",
            "wait screen MainIconUI 600\nframes 30\nclick MainIconUI/TopContainer/DownContainer/Container/MallButton\n"
            "wait screen StoreUI 600\nframes 10\ncurrency\nclick CurrencyUI/Container/Container/DiamondContainer\n"
            "wait screen VipBuyUI 120\nframes 10\nclick VipBuyUI/ChargeInfoContainer/ScrollView/Grid/2/BuyButton\n"
            "pay cancel\nframes 60\ncurrency\nvip\nframes 330\nclick VipBuyUI/ChargeInfoContainer/ScrollView/Grid/2/BuyButton\n"
            "pay confirm\nwait state vip \"paid 4.99\" 3000\ncurrency\nvip\n");
  WriteText(folder / "read.play", "frames 60\ncurrency\nvip\n");
  const auto run = [&](const std::vector<std::string>& plays, const std::string& log) {
    std::vector<std::string> args{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                  (source / "content").string(), "--packages", (*packs / "shipped").string()};
    for (const std::string& play : plays) {
      args.push_back("--play");
      args.push_back(play);
    }
    args.push_back("--frames");
    args.push_back("40000");
    ClientProcess client(ClientProcess::Executable(), args, folder / log);
    EXPECT_TRUE(client.Started()) << ClientProcess::Executable();
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    return client.Output();
  };
  // The printed lines that start with the prefix, in order; a step that only looks prints into
  // the log ("[time] [info] play: <line>").
  const auto lines = [](const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (const std::size_t logged = line.find("] play: "); line.starts_with("[") && logged != std::string::npos) line.erase(0, logged + 8);
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  };
  const std::string first = run({(source / "content/play/start-up.play").string(), (source / "content/play/first-run.play").string(),
                                 (folder / "charge.play").string()},
                                "first.log");
  ASSERT_NE(first.find("play: charge.play ran to its end"), std::string::npos) << first;
  const std::vector<std::string> diamonds = lines(first, "currency 2 ");
  ASSERT_GE(diamonds.size(), 3u) << first;
  const auto amount = [](const std::string& line) { return std::stoul(line.substr(std::string("currency 2 ").size())); };
  const std::size_t n = diamonds.size();
  const unsigned long before = amount(diamonds[n - 3]);
  EXPECT_EQ(amount(diamonds[n - 2]), before) << "a cancelled sheet credits nothing";
  EXPECT_EQ(amount(diamonds[n - 1]), before + 600) << "300 diamonds and the first-purchase bonus";
  EXPECT_NE(first.find("pay: order "), std::string::npos);
  const std::vector<std::string> vips = lines(first, "vip ");
  ASSERT_GE(vips.size(), 3u);
  // The wait for the credit prints the new line once before `vip` does.
  EXPECT_EQ(vips[vips.size() - 3], "vip 0 paid 0");
  EXPECT_EQ(vips[vips.size() - 2], "vip 1 paid 4.99");
  EXPECT_EQ(vips.back(), "vip 1 paid 4.99");

  const std::string second = run({(source / "content/play/start-up.play").string(), (source / "content/play/again.play").string(),
                                  (folder / "read.play").string()},
                                 "second.log");
  ASSERT_NE(second.find("play: read.play ran to its end"), std::string::npos) << second;
  const std::vector<std::string> later = lines(second, "currency 2 ");
  ASSERT_FALSE(later.empty());
  EXPECT_EQ(amount(later.back()), before + 600);
  EXPECT_EQ(lines(second, "vip ").back(), "vip 1 paid 4.99");

  ServerDb& db = server->Db();
  auto lock = db.Lock();
  ServerDb::Stmt orders(db, "SELECT state, COUNT(*) FROM charge_orders GROUP BY state ORDER BY state");
  std::vector<std::pair<std::string, std::int64_t>> states;
  while (orders.Step()) states.emplace_back(orders.Text(0), orders.Int(1));
  EXPECT_EQ(states, (std::vector<std::pair<std::string, std::int64_t>>{{"created", 1}, {"credited", 1}}))
      << "the cancelled order stays unpaid";
  ServerDb::Stmt ledger(db, "SELECT COUNT(*), SUM(cents) FROM pay_ledger");
  ASSERT_TRUE(ledger.Step());
  EXPECT_EQ(ledger.Int(0), 1);
  EXPECT_EQ(ledger.Int(1), 499);
}
}  // namespace
