/*
 * Checks the reinforce tab from outside: which slots it shows, which bag picks it takes, the order
 * in which the button refuses and the size of the needed star's sprite. The fixture fills the
 * star, cost and item tables, builds the module on an instantiated UI part and hands it callbacks
 * that log the storage box calls. A test shows a pet first, since the slots depend on it, and then
 * drives the module and its slot widgets directly. Results are read from the widgets, the hint
 * log, the storage log and the sent frames.
 */
#include "pet/ui/reinforce/pet_reinforce_info_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_star_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"

namespace {

// Keeps the hint texts in call order and drops the position, so a test can compare a whole series
// of refusals at once.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3*) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// Water pets of star 1 reinforce to star 2 with two material pets, items 301 x1 and 302 x2 and
// 500 gold from level 20.
class PetReinforceInfoModuleTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    pet_test::FillAll();
    Messages("PetUI_Reinforce_LevelLow\tLevel low\nPetUI_Reinforce_LackItem\tNo {0}\nCantMergePet5\t{0} follows you\n"
             "PetUI_ReinforceLackMaterial\tNeeds {0} pets\nLackGold\tFew gold\nPetUI_ReinforceContent\t{0} pets of star {1}\n");
    ConfigUtility::FilleConfig<uint32_t, PetStarConfig>(
        Tsv({"ID", "Star", "SubStar", "TotalWeight"}, {{"1", "1", "0", "1"}, {"2", "2", "0", "2"}}),
        PetStarConfigMgr::Instance().config, "PetStar");
    // The row carries the star being reached, so a star 1 pet pays what the Star 2 row asks.
    // NeedItem and ItemNumber pair up by place: 301 goes with 1, 302 with 2.
    ConfigUtility::FilleConfig<uint32_t, PetUpStarLvConfig>(
        Tsv({"ID", "PetType", "Star", "SubStar", "LvLimit", "CostGold", "NeedPetNumber", "NeedItem", "ItemNumber"},
            {{"2", "ePAT_Water", "2", "0", "20", "500", "2", "301;302", "1;2"}}),
        PetUpStarLvConfigMgr::Instance().config, "PetUpStarLv");
    for (const auto& [id, name] : std::vector<std::pair<std::uint32_t, std::string>>{{301, "Scale"}, {302, "Pearl"}}) {
      auto row = std::make_shared<ItemConfig>();
      row->ID = id;
      row->Name = name;
      ItemConfigMgr::Instance().config.Set(id, row);
    }
    PetPorts::Instance().hints = hints;
    PetPorts::Instance().holdings = holdings;
    PetMgr::Instance().Init();
    root = PetAttrPanel::InstantiatePart("PetReinforceContainer", uiRoot);
    // A fatal failure in SetUp keeps gtest from running the test body, so no test touches a module
    // that was not built.
    ASSERT_NE(root, nullptr);
    ReinforceStorageBox box;
    // All three callbacks write to one list, which shows the order of the calls as well as the
    // calls.
    box.showByReinforce = [this](std::uint32_t star) { storage.push_back("show " + std::to_string(star)); };
    box.unCheck = [this](std::uint32_t pos) { storage.push_back("uncheck " + std::to_string(pos)); };
    box.hide = [this] { storage.push_back("hide"); };
    module = std::make_unique<PetReinforceInfoModule>(root, box);
  }
  void TearDown() override {
    // The module goes first, while the pet manager is still up and the fixture captured by the
    // storage callbacks is alive.
    module.reset();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // The default level 20 is exactly the row's LvLimit, so such a pet just passes the level check.
  static PetPtr Pet(std::uint64_t id, std::uint32_t star, std::uint32_t level = 20) {
    auto pet = std::make_shared<pb::MsgPetInfo>(pet_test::Pet(id, 2));
    pet->set_star(star);
    pet->set_level(level);
    return pet;
  }
  void Show(const PetPtr& pet) {
    module->Refresh(pet);
    module->SetVisible(true);
  }
  // Position 0 means an empty slot, so the picks in these tests use bag positions above 0.
  std::vector<std::uint32_t> Slots() const {
    std::vector<std::uint32_t> positions;
    for (std::size_t k = 0; k < PetReinforceInfoModule::kSlots; ++k) {
      positions.push_back(module->GetMaterialWidget(k)->GetPetWidget()->GetPetBagPos());
    }
    return positions;
  }
  std::vector<pb::MsgPetTeamUpgrateStarReq> Sent() {
    std::vector<pb::MsgPetTeamUpgrateStarReq> sent;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_PET_TEAM_UPGRATE_STAR_REQ) sent.push_back(Parse<pb::MsgPetTeamUpgrateStarReq>(f));
    }
    return sent;
  }

  // Shared with PetPorts, so a change to the holdings in the middle of a test is there for the
  // module's next check.
  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
  std::vector<std::string> storage;
  engine::GameObject* root = nullptr;
  std::unique_ptr<PetReinforceInfoModule> module;
};

TEST_F(PetReinforceInfoModuleTest, PetSlotsComeFirstThenItemSlotsAndTheRestStaysHidden) {
  Show(Pet(1, 1));
  EXPECT_EQ(storage, (std::vector<std::string>{"show 1"}));
  // Two needed pets take slots 0 and 1, the two items take 2 and 3, and nothing is left for slot
  // 4.
  const struct {
    bool pet, item;
  } shown[] = {{true, false}, {true, false}, {false, true}, {false, true}, {false, false}};
  for (std::size_t k = 0; k < PetReinforceInfoModule::kSlots; ++k) {
    EXPECT_EQ(module->GetMaterialWidget(k)->GetPetWidget()->IsVisible(), shown[k].pet) << k;
    EXPECT_EQ(module->GetMaterialWidget(k)->GetItemWidget()->IsVisible(), shown[k].item) << k;
  }
  EXPECT_EQ(module->GetMaterialWidget(2)->GetItemWidget()->GetItemId(), 301u);
  // The holdings start without items, so 0 is held against a need of 2 and the held count is
  // wrapped in a red colour tag.
  EXPECT_EQ(module->GetMaterialWidget(3)->GetItemWidget()->GetNumberLabel()->text(), "[ff0000]0[-]/2");
  engine::UISprite* need = module->GetMaterialWidget(0)->GetPetWidget()->GetBgStarSprite();
  EXPECT_EQ(need->spriteName, "JLJM_Icon_star1");
  // One star now, two after the step.
  EXPECT_TRUE(module->GetStarSprite(false, 0)->gameObject()->activeSelf());
  EXPECT_FALSE(module->GetStarSprite(false, 1)->gameObject()->activeSelf());
  EXPECT_TRUE(module->GetStarSprite(true, 1)->gameObject()->activeSelf());
  module->SetVisible(false);
  EXPECT_EQ(storage.back(), "hide");
}

TEST_F(PetReinforceInfoModuleTest, BagPicksFillTheFreePetSlotsAndRefusalsChangeNothing) {
  Show(Pet(1, 1));
  PetPtr locked = Pet(21, 1);
  locked->set_islock(true);
  const struct {
    std::uint32_t pos;
    PetPtr pet;
    bool taken;
  } picks[] = {
      {5, locked, false},     // locked
      {6, Pet(22, 2), false}, // another star
      {7, Pet(23, 1), true},
      {7, Pet(23, 1), false}, // the same bag pet again
      {8, Pet(24, 1), true},
      {9, Pet(25, 1), false}, // both pet slots filled
  };
  // The picks build on each other, so their order matters: position 7 is refused the second time
  // because the first pick took it, and 9 because 7 and 8 fill both slots.
  for (const auto& p : picks) EXPECT_EQ(module->BagPetClicked(p.pos, p.pet), p.taken) << p.pos;
  EXPECT_EQ(Slots(), (std::vector<std::uint32_t>{7, 8, 0, 0, 0}));
  EXPECT_TRUE(module->IsSelectPetPos(8));
  // A click on a filled slot gives the pick back to the storage box.
  module->GetMaterialWidget(0)->GetPetWidget()->OnClick();
  // The freed slot falls back to 0 and position 8 keeps its place; later picks do not move up.
  EXPECT_EQ(Slots(), (std::vector<std::uint32_t>{0, 8, 0, 0, 0}));
  EXPECT_EQ(storage.back(), "uncheck 7");
  EXPECT_TRUE(hints->shown.empty());
}

TEST_F(PetReinforceInfoModuleTest, TheButtonsChecksRefuseInTheirOrderAndOnlyThenSendTheMaterials) {
  const PetPtr follower = Pet(31, 1);
  const PetPtr other = Pet(32, 1);
  pb::MsgFollowPetInfoSync follow;
  follow.set_petid(31);
  Receive(MSG_FOLLOWPET_INFO_SYNC, follow);
  // At level 19 the items, the gold and the number of pets fall short too, so the first hint
  // proves that the level is checked first.
  Show(Pet(1, 1, 19));
  module->BagPetClicked(3, follower);
  // Each step removes the cause of the last refusal and leaves the next one standing: level,
  // items, follower, number of pets, gold. That makes six clicks, five hints and one request.
  const std::vector<std::function<void()>> mend = {
      [this] { Show(Pet(1, 1, 20)); },  // the refresh empties the slots
      [this, follower] {
        holdings->items = {{301, 1}, {302, 2}};
        module->BagPetClicked(3, follower);
      },
      [this] { module->GetMaterialWidget(0)->GetPetWidget()->OnClick(); },
      [this, other] {
        module->BagPetClicked(4, other);
        module->BagPetClicked(5, Pet(33, 1));
      },
      [this] { holdings->gold = 500; },
  };
  module->OnReinforceClick();
  for (const auto& step : mend) {
    // Looks at the click before this step. The click after the last step is not covered here, and
    // its request is read below the loop.
    EXPECT_TRUE(Sent().empty());
    step();
    module->OnReinforceClick();
  }
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"Level low", "No Scale", "Rillfin follows you", "Needs 2 pets", "Few gold"}));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].petid(), 1u);
  // The request carries pet ids in slot order, not bag positions: positions 4 and 5 hold pets 32
  // and 33.
  EXPECT_EQ(std::vector<std::uint64_t>(sent[0].materialpetid().begin(), sent[0].materialpetid().end()),
            (std::vector<std::uint64_t>{32, 33}));
}

TEST_F(PetReinforceInfoModuleTest, TheNeededStarSpriteTakesItsSizeUpToFiveStarsAndHidesPastTwentyNine) {
  Show(Pet(1, 1));
  ReinforcePetWidget* slot = module->GetMaterialWidget(0)->GetPetWidget();
  // One slot runs through all rows, so a size carries over: star 5 sets 127 by 123, and 7, 29, 30
  // and 0 keep it, the last two while hidden.
  const struct {
    std::uint32_t star;
    bool shown;
    std::int32_t width, height;
  } cases[] = {{1, true, 49, 48},   {2, true, 111, 48}, {3, true, 111, 98}, {4, true, 111, 103},
               {5, true, 127, 123}, {7, true, 127, 123},  // as authored: the size stays
               {29, true, 127, 123}, {30, false, 127, 123}, {0, false, 127, 123}};
  for (const auto& c : cases) {
    slot->SetNeedStar(c.star);
    engine::UISprite* sprite = slot->GetBgStarSprite();
    EXPECT_EQ(sprite->gameObject()->activeSelf(), c.shown) << c.star;
    EXPECT_EQ(sprite->width(), c.width) << c.star;
    EXPECT_EQ(sprite->height(), c.height) << c.star;
  }
}

}  // namespace
