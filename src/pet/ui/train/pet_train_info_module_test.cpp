/*
 * Checks the training tab from the outside: UI clicks go in, and network requests, widget state
 * and hints are read back. The first two tests work on the stat icon widget alone, built on bare
 * game objects. The others open the pet screen through the fixture, whose Serve reads the sent
 * requests, changes the pet record and the bag counts, pushes the record back and steps the clock,
 * which may bring out the next request. Tests share `pet` and `holdings` with that loop and set
 * them before OpenTrainTab, because opening the tab draws from them.
 */
#include "pet/ui/train/pet_train_info_module.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_train_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "net/protocol_tools.h"
#include "pet/manager/pet_train_mgr.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screens.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"

namespace {

// Degrees 1 to 5 add a colour suffix to the stat's base name; 0 and 6 lie outside that range and
// must give the bare name.
TEST(PetTrainAttrWidgetTest, IconNamesByStatAndDegree) {
  const struct {
    std::uint32_t attr, degree;
    const char* name;
  } cases[] = {{1, 1, "XIN_bai"}, {2, 2, "JIAN_lv"}, {3, 3, "DUN_lan"}, {4, 4, "DIAN_zi"},
               {5, 5, "D_cheng"}, {6, 1, "XIE_bai"}, {1, 0, "XIN"},     {6, 6, "XIE"}};
  for (const auto& c : cases) EXPECT_EQ(PetTrainAttrWidget::IconName(c.attr, c.degree), c.name) << c.attr << " " << c.degree;
}

// The widget compares each record with the one before it: level 3 to 4 on pet 5 reports stat 1
// once, while the first refresh and the switch to pet 6 at level 9 report nothing.
TEST(PetTrainAttrWidgetTest, BadgeLevelAndLevelChangesOfTheSamePetOnly) {
  auto* icon = engine::GameObject::Create("Button1");
  icon->AddComponent<engine::UISprite>();
  auto* back = engine::GameObject::Create("BackSprite", icon);
  back->AddComponent<engine::UISprite>();
  engine::GameObject::Create("Label", back)->AddComponent<engine::UILabel>();
  // Declared before the widget, since the callback holds a reference to it and must not outlive
  // it.
  std::vector<std::uint32_t> ups;
  PetTrainAttrWidget widget(icon, 1, nullptr);
  widget.SetOnLvUp([&ups](std::uint32_t attr) { ups.push_back(attr); });
  pb::MsgPetInfo pet = pet_test::Pet(5);
  pet.mutable_pettraininfo(0)->set_level(3);
  pet.mutable_pettraindegreeinfo()->set_degree(3);
  pet.mutable_pettraindegreeinfo()->set_subdegree(2);
  widget.Refresh(pet);
  EXPECT_TRUE(back->activeSelf());
  EXPECT_EQ(back->GetComponent<engine::UISprite>()->spriteName, "TX_PJ3");
  EXPECT_EQ(engine::UIDriver::Find("Button1/BackSprite/Label")->GetComponent<engine::UILabel>()->text(), "+2");
  EXPECT_EQ(icon->GetComponent<engine::UISprite>()->spriteName, "XIN_lan");
  // The degree stays 3 here, so the badge must hide on a sub-degree of 0 alone.
  pet.mutable_pettraindegreeinfo()->set_subdegree(0);
  pet.mutable_pettraininfo(0)->set_level(4);
  widget.Refresh(pet);
  EXPECT_FALSE(back->activeSelf());
  EXPECT_EQ(ups, std::vector<std::uint32_t>{1});
  pb::MsgPetInfo other = pet_test::Pet(6);
  other.mutable_pettraininfo(0)->set_level(9);
  widget.Refresh(other);  // another pet: no level-up
  EXPECT_EQ(ups, std::vector<std::uint32_t>{1});
  engine::Destroy(icon);
}

struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3*) override { shown.push_back(text); }
  std::vector<std::string> shown;
};
struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType) override { return true; }
};

constexpr std::uint32_t kBag = 423111;  // species 2's training items, worth 300 and 900
constexpr std::uint32_t kBigBag = 423112;
// This button starts the one-key run; a click on an item slot sends a single item instead.
constexpr const char* kTrain = "UI Root/PetNewUI/PetContainer/TrainContainer/UpLvContainer/TrainButton";

// The pet screen on its training tab; the test stands in for the server: each training request
// it reads is answered with the pet's new record and the bag's new count.
class PetTrainInfoModuleTest : public NetScreenFixture {
 protected:
  // Tables and ports are filled before the managers and the screen start, so whatever these read
  // at start is already there.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillAll();
    Messages("PetTrainInfoModule_NotEnoughSandbag\tNo bags\nPetTrainInfoModule_OneKeyTraining\tBusy\n"
             "PetTrainInfoModule_MaxLevelTip\tAt max\n");
    // All three rows share degree 0, which makes level 2 the stage maximum. Only the NeedExpOther
    // column holds 1000; reading another column would give a need of 1 and change the item counts
    // the tests expect.
    ConfigUtility::FilleConfig<uint32_t, PetTrainConfig>(
        Tsv({"TrainLv", "Degree", "SubDegree", "NeedExpMyth", "NeedExpLegend", "NeedExpEpic", "NeedExpOther", "TotalWeight"},
            {{"0", "0", "0", "1", "1", "1", "1000", "0"},
             {"1", "0", "0", "1", "1", "1", "1000", "1"},
             {"2", "0", "0", "1", "1", "1", "1000", "2"}}),
        PetTrainConfigMgr::Instance().config, "PetTrain");
    // The order of the two ids decides the slots: 423111 goes to the first, 423112 to the second,
    // and the remaining three stay at item id 0.
    ConfigUtility::FilleConfig<uint32_t, PetTrainItemConfig>(
        Tsv({"Id", "PetType", "PetRank", "ItemId"}, {{"1", "ePAT_Water", "ePR_White", "423111;423112"}}),
        PetTrainItemConfigMgr::Instance().config, "PetTrainItem");
    // Param1 is the experience one item gives. Serve repeats the 300 and 900 in its own sum, so
    // change both places together.
    for (const auto& [id, exp] : {std::pair{kBag, 300.0f}, std::pair{kBigBag, 900.0f}}) {
      auto row = std::make_shared<ItemConfig>();
      row->ID = id;
      row->ItemType = eItemType::eIT_TrainMaterial;
      row->Param1 = exp;
      ItemConfigMgr::Instance().config.Set(id, row);
    }
    PetPorts::Instance().hints = hints;
    PetPorts::Instance().functions = std::make_shared<Functions>();
    PetPorts::Instance().holdings = holdings;
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    PetTrainMgr::Instance().Init();
    ui = PetNewUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  // Takes things down in the reverse order of SetUp, the screen before the managers it draws from.
  void TearDown() override {
    ui->Release();
    PetTrainMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  void Sync() { Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}})); }
  // Returns void because ASSERT_NE can only be used in a function that does.
  void OpenTrainTab() {
    Sync();
    ui->SetVisible(true, false);
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    ui->ShowUIByTabType(ePUITT_Train);
    clock.Step(0.1f);
    module = ui->GetPetUIInfoModule<PetTrainInfoModule>(ePUITT_Train);
    ASSERT_NE(module, nullptr);
  }
  std::vector<pb::MsgPetTrainUpLvReq> Requests() {
    // Reading takes the frames off the sent list, so a second call sees only newer requests, and
    // frames of other types are dropped on the way.
    std::vector<pb::MsgPetTrainUpLvReq> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_PETTRAIN_UPLV_REQ) continue;
      if (auto req = ProtocolTools::ParseFrom<pb::MsgPetTrainUpLvReq>(f.frame)) out.push_back(*req);
    }
    return out;
  }
  // Plays the server for every request sent: spends the items, adds 300 or 900 each and levels up.
  std::vector<std::uint32_t> Serve(int rounds) {
    std::vector<std::uint32_t> counts;
    // The count is only an upper limit: the loop ends at the first round without a request, which
    // is how a finished run shows.
    for (int r = 0; r < rounds; ++r) {
      const auto reqs = Requests();
      if (reqs.empty()) break;
      for (const auto& req : reqs) {
        EXPECT_EQ(req.srcpetposinfo().container(), 1u);
        EXPECT_EQ(req.srcpetposinfo().posindex(), 1u);
        EXPECT_EQ(req.useiteminfo_size(), 1);
        // EXPECT_EQ does not leave the function, so this return keeps useiteminfo(0) from being
        // read on an empty list.
        if (req.useiteminfo_size() != 1) return counts;
        const auto& use = req.useiteminfo(0);
        counts.push_back(use.usenumber());
        holdings->items[use.itemid()] -= use.usenumber();
        // Stat types count from 1, the record's entries from 0.
        auto* train = pet.mutable_pettraininfo(static_cast<int>(req.attrtype()) - 1);
        std::uint32_t exp = train->exp() + use.usenumber() * (use.itemid() == kBag ? 300u : 900u);
        std::uint32_t level = train->level();
        // Carries the surplus over: 250 plus three bags of 300 is 1150, so level 1 with 150 left.
        while (level < 2 && exp >= 1000) {
          exp -= 1000;
          ++level;
        }
        train->set_level(level);
        // At the maximum the rest is dropped: 150 plus 900 reaches level 2 and the remaining 50
        // becomes 0.
        train->set_exp(level >= 2 ? 0 : exp);
      }
      // The bag count is already lowered at this point, so the refresh set off by this push works
      // out the next request from what is really left.
      Sync();
      clock.Step(0.1f);
    }
    return counts;
  }

  // The server's copy of the pet; edits reach the screen only with the next Sync.
  pb::MsgPetInfo pet = pet_test::Pet(1, 2);
  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
  PetNewUI* ui = nullptr;
  PetTrainInfoModule* module = nullptr;
};

TEST_F(PetTrainInfoModuleTest, OneKeyRunSendsOneRequestPerRefreshUntilTheStageMaximum) {
  pet.mutable_pettraininfo(0)->set_exp(250);
  holdings->items[kBag] = 10;
  OpenTrainTab();
  ASSERT_TRUE(engine::UIDriver::Click(kTrain));
  clock.Step(0.1f);
  EXPECT_TRUE(module->GetUpLvContainer()->OneKeyLvUpMode());
  // 750 missing: three of 300; then 850 missing from 150: three again; level 2 is the maximum.
  EXPECT_EQ(Serve(5), (std::vector<std::uint32_t>{3, 3}));
  EXPECT_FALSE(module->GetUpLvContainer()->OneKeyLvUpMode());
  EXPECT_EQ(pet.pettraininfo(0).level(), 2u);
  // Four of the ten bags remain, so the maximum ended the run, and that ending shows no hint.
  EXPECT_TRUE(hints->shown.empty());
}

TEST_F(PetTrainInfoModuleTest, OneKeyRunAsksNoItemMoreOnAnExactMultipleAndStopsWhenTheItemsRunOut) {
  pet.mutable_pettraininfo(0)->set_exp(400);  // 600 missing: exactly two
  // Holding three lets a count rounded one too high show up as 3; with two held, the bag limit
  // would hide it.
  holdings->items[kBag] = 3;
  OpenTrainTab();
  ASSERT_TRUE(engine::UIDriver::Click(kTrain));
  clock.Step(0.1f);
  // Two, then the last one held (1000 needed at level 1), then none: the run ends with its hint.
  EXPECT_EQ(Serve(5), (std::vector<std::uint32_t>{2, 1}));
  EXPECT_FALSE(module->GetUpLvContainer()->OneKeyLvUpMode());
  EXPECT_EQ(pet.pettraininfo(0).level(), 1u);
  EXPECT_EQ(hints->shown, std::vector<std::string>{"No bags"});
}

// Slots show the row's items whether held or not: the first keeps its id with none in the bag, and
// HasItem tells the difference.
TEST_F(PetTrainInfoModuleTest, SlotsFollowTheSpeciesRowAndAnEmptySlotSendsNothing) {
  holdings->items[kBigBag] = 1;
  OpenTrainTab();
  PetTrainUpLvContainer* panel = module->GetUpLvContainer();
  EXPECT_EQ(panel->GetItemWidget(0)->GetItemId(), kBag);
  EXPECT_EQ(panel->GetItemWidget(1)->GetItemId(), kBigBag);
  for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(panel->GetItemWidget(i)->GetItemId(), 0u) << i;
  EXPECT_FALSE(panel->GetItemWidget(0)->HasItem());
  // Widget names count from 1, so RwdItemWidget1 is GetItemWidget(0).
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/PetNewUI/PetContainer/TrainContainer/UpLvContainer/RwdItemWidget1"));
  clock.Step(0.1f);
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/PetNewUI/PetContainer/TrainContainer/UpLvContainer/RwdItemWidget2"));
  clock.Step(0.1f);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].useiteminfo(0).itemid(), kBigBag);
  EXPECT_EQ(sent[0].useiteminfo(0).usenumber(), 1u);
}

}  // namespace
