/*
 * Drives the conversion screen as a player and a server would: pets and used counts arrive as
 * pushed messages, cells and buttons are clicked, and the sent frames, hints and labels are
 * compared with what is expected. SetUp fills small tables whose numbers make the sums easy to
 * follow, and puts lists in place of the hint and reward displays. The helpers find cells by pet
 * id and shorten requests to plain numbers. Batch mode, single mode, the order of the refusals and
 * the server's answer are each tested.
 */
#include "pet/ui/convert/pet_new_convert_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/text_config.h"
#include "engine/ui/ui_button.h"
#include "login/net_screen_fixture.h"
#include "net/values/value_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/pet_train.pb.h"
#include "proto/value.pb.h"

namespace {

using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// Species 1 is green fire (item 902, rank 2), 3 orange fire (905, rank 5), 2 orange water (915,
// rank 5), 4 purple grass (no training row: gives nothing). The day allows 5 of ranks 2 and 5.
class PetNewConvertUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_widget_test::FillTables();
    ItemConfigMgr::Instance().Clear();
    // Item rank and Param2 must agree with the species' rank and first type, or single mode would
    // list nothing: 10 goes with fire, 11 with water.
    for (const auto& [id, rank, type] : {std::tuple{902u, eItemRank::eIR_Green, 10.0f}, std::tuple{905u, eItemRank::eIR_Orange, 10.0f},
                                         std::tuple{915u, eItemRank::eIR_Orange, 11.0f}}) {
      auto row = std::make_shared<ItemConfig>();
      row->ID = id;
      row->Rank = rank;
      row->Param2 = type;
      ItemConfigMgr::Instance().config.Set(id, row);
    }
    // With these lists a rank 2 fire pet is expected to give 902, the second entry, and a rank 5
    // one 905, the fifth. Grass has no row, which is why species 4 gives nothing.
    ConfigUtility::FilleConfig<uint32_t, PetTrainItemConfig>(
        "n\nId\tPetType\tPetRank\tItemId\n1\tePAT_Fire\tePR_Green\t901;902;903\n"
        "2\tePAT_Fire\tePR_Orange\t901;902;903;904;905\n3\tePAT_Water\tePR_Orange\t911;912;913;914;915\n",
        PetTrainItemConfigMgr::Instance().config, "PetTrainItem");
    // Ranks 1, 3 and 4 get no row, so a label for them shows a maximum of 0.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\nPetTrain_DayExchangePetNumber_Rank2\t5\nPetTrain_DayExchangePetNumber_Rank5\t5\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    // Each hint has its own short text, so a test can tell from the text which refusal was shown.
    Messages(
        "PetNewConvertSingleContainer_0\tover\nPetNewConvertSingleContainer_1\tshown\nPetNewConvertSingleContainer_2\trank\n"
        "PetNewConvertSingleContainer_3\ttype\nPetNewConvertSingleContainer_6\ttoday {0}/{1}\n"
        "PetNewConvertSingleContainer_7\tchosen {0}\nPetNewCharacterPetSelector_0\tlocked\n"
        "PetNewConvertBatchContainer_0\tnone\nPetNewConvertBatchContainer_1\twhole team\nPetNewConvertBatchContainer_4\tsigned\n"
        "FixPetNewConvertBatchContainer_1\tteam pet\nCantConvertPet1\t{0} is the last\nPetNewConvertUI_OutOfLimit\tpast today\n"
        "PetNewConvertUI_2\tgot\nPetNewConvertUI_3\tgot nothing\n");
    PetPorts::Instance().hints = std::make_shared<pet_widget_test::HintsToList>(hints);
    PetConvertHosts::Instance().showRewards = [this](const std::vector<RewardItem>& items) { rewards = items; };
    ValueMgr::Instance().Init();
    PetMgr::Instance().Init();
  }
  void TearDown() override {
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // Sets the day's used count through the value push, the way it reaches the client in play.
  static void Used(pb::eValueType type, std::uint32_t n) {
    pb::MsgValueInfoSync sync;
    auto* v = sync.add_valueinfo();
    v->set_valuekey(type);
    v->set_valuenumber(n);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  }
  static void Team(const std::vector<PetPtr>& pets) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_widget_test::TeamSync(pets)); }
  static void Bag(const std::vector<PetPtr>& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets)); }
  void Frames() {
    for (int i = 0; i < 3; ++i) clock.Step(0.1f);
  }
  void Press(const std::string& path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
    Frames();
  }
  // Looks a cell up by the pet it holds, because the keys belong to recycled cells. Hidden cells
  // are passed over, and null means that no visible cell shows the pet.
  PetNewConvertPetWrapWidget* Cell(std::uint64_t id) const {
    for (const auto& [key, cell] : ui->GetPetWrap()->GetAllItem()) {
      if (cell->IsVisible() && cell->GetPetInfo() != nullptr && cell->GetPetInfo()->petobjid() == id) return cell.get();
    }
    return nullptr;
  }
  void Tap(std::uint64_t id) {
    PetNewConvertPetWrapWidget* cell = Cell(id);
    ASSERT_NE(cell, nullptr) << id;
    cell->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  // Reads the whole list, not just the cells, and sorts the ids so that the filter bar's sort
  // order does not matter.
  std::vector<std::uint64_t> Listed() const {
    std::vector<std::uint64_t> ids;
    for (const auto& [i, pet] : ui->GetPetDict()) ids.push_back(pet->petobjid());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::string Text(const std::string& path) const {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    // A missing label yields a text with its path, so the failed comparison names what was not
    // found.
    return label != nullptr ? label->text() : "<no label " + path + ">";
  }
  // Gives one list per exchange request and skips other messages. A pet's place becomes container
  // times 100 plus position: container 2, position 1 is 201.
  std::vector<std::vector<std::uint32_t>> Requests() {
    std::vector<std::vector<std::uint32_t>> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_PETTRAIN_PETEXCHANGEITEM_REQ) continue;
      std::vector<std::uint32_t> positions;
      const auto req = Parse<pb::MsgPetTrainPetExchangeItemReq>(f);
      for (const auto& p : req.petposinfo()) {
        positions.push_back(p.container() * 100 + p.posindex());
      }
      out.push_back(positions);
    }
    return out;
  }

  PetNewConvertUI* ui = PetNewConvertUI::Instance();
  std::vector<RewardItem> rewards;
};

TEST_F(PetNewConvertUITest, BatchSumsTheYieldsPerItemAndRankAndWarnsPastTheAllowanceButSends) {
  Team({Pet(21, 1), Pet(22, 1)});
  Bag({Pet(11, 1), Pet(12, 1), Pet(13, 3), Pet(14, 2), Pet(15, 4)});
  // Four of five are used, so one more rank 2 pet fits and two do not.
  Used(pb::eVT_TrainPetExchange_Rank2, 4);
  ui->ShowBatch();
  Frames();
  // Batch mode lists both team pets and also pet 15, which gives no item.
  EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{11, 12, 13, 14, 15, 21, 22}));
  // A team pet the deletion check lets go is greyed and refused with its own hint.
  ASSERT_NE(Cell(21), nullptr);
  EXPECT_TRUE(Cell(21)->IsForbid());
  Tap(21);
  EXPECT_EQ(hints, (std::vector<std::string>{"team pet"}));
  // Tapped out of list order, so the checks below can tell the order of choice from the order in
  // the bag.
  for (const std::uint64_t id : {11u, 13u, 12u, 14u, 15u}) Tap(id);
  EXPECT_EQ(ui->SelectedPetObjIds(), (std::vector<std::uint64_t>{11, 13, 12, 14, 15}));
  EXPECT_TRUE(Cell(13)->IsMarked());

  // Two pets of one item make one cell of 2; higher ranks first, then lower type numbers.
  std::vector<std::string> cells;
  for (engine::Transform* t : ui->GetBatchContainer()->GetItemGrid()->GetUIGrid()->GetChildList()) {
    const auto* item = ui->GetBatchContainer()->GetItemGrid()->GetValueByGameObject(t->gameObject());
    cells.push_back(t->gameObject()->name() + " " + std::to_string(item->GetItemId()) + " x" + item->GetNumLabel()->text());
  }
  // The names carry the sort order: rank 5 reads as 0 and rank 2 as 3, followed by the type, 10 or
  // 11. Pet 15 is chosen too but adds no cell.
  EXPECT_EQ(cells, (std::vector<std::string>{"000010 905 x1", "000011 915 x1", "000310 902 x2"}));
  // 4 used of 5 and 2 chosen: the label stops at 5 over 5 and the tip shows.
  EXPECT_EQ(Text("LContainer/BgContainer/Rank2Limit/Label"), "[356fb8]5[-][356fb8]/5[-]");
  // Nothing of rank 5 was used today, so the 2 are the chosen pets 13 and 14.
  EXPECT_EQ(Text("LContainer/BgContainer/Rank5Limit/Label"), "[356fb8]2[-][356fb8]/5[-]");
  EXPECT_EQ(Text("LContainer/BgContainer/Rank1Limit/Label"), "[356fb8]0/0[-]");
  EXPECT_TRUE(ui->GetBatchContainer()->GetTipLabel()->gameObject()->activeSelf());
  EXPECT_EQ(ui->GetBatchContainer()->GetTipLabel()->text(), "past today");

  // Un-choosing the second fire pet brings rank 2 back within the day.
  Tap(12);
  // 4 used and 1 chosen make exactly 5, so the label reads as before and only the tip tells the
  // two cases apart.
  EXPECT_EQ(Text("LContainer/BgContainer/Rank2Limit/Label"), "[356fb8]5[-][356fb8]/5[-]");
  EXPECT_FALSE(ui->GetBatchContainer()->GetTipLabel()->gameObject()->activeSelf());
  // Choosing pet 12 again puts it at the end, hence 202 comes last in the request. It also passes
  // the allowance again, which batch mode does not refuse.
  Tap(12);

  Press("LContainer/DownContainer/ConverButton");
  EXPECT_EQ(Requests(), (std::vector<std::vector<std::uint32_t>>{{201, 203, 204, 205, 202}}));  // in the order chosen
  // No answer has been received yet: sending alone empties the choice.
  EXPECT_TRUE(ui->SelectedPetObjIds().empty());
}

TEST_F(PetNewConvertUITest, BatchRefusesAnEmptyChoiceAndTheWholeTeamAndSkipsPetsNoLongerHeld) {
  Team({Pet(21, 1)});
  Bag({Pet(11, 1), Pet(12, 3)});
  ui->ShowBatch();
  Frames();
  // Nothing is chosen yet, which brings the first hint, "none".
  Press("LContainer/DownContainer/ConverButton");
  // The lone team pet is greyed, but a script may still have chosen it: the team check refuses.
  ui->SelectedPetObjIds() = {21};
  Press("LContainer/DownContainer/ConverButton");
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(hints, (std::vector<std::string>{"none", "whole team"}));

  ui->SelectedPetObjIds() = {11, 12};
  ui->Refresh(false);
  // The first pet leaves (a delete push) while the screen is open: refresh and send leave it out.
  pb::MsgPetDeleteSync gone;
  gone.mutable_petposinfo()->set_container(ePCT_BagContainer);
  // Position 1 of the bag is pet 11.
  gone.mutable_petposinfo()->set_posindex(1);
  Receive(MSG_PET_DELETE_SYNC, gone);
  ui->Refresh(false);
  // Pet 12 alone is counted, once under rank 5; the id of pet 11 no longer adds to rank 2.
  EXPECT_EQ(ui->GetBatchContainer()->GetRankCountDict(), (std::map<std::int32_t, std::uint32_t>{{5, 1}}));
  Press("LContainer/DownContainer/ConverButton");
  EXPECT_EQ(Requests(), (std::vector<std::vector<std::uint32_t>>{{202}}));
}

TEST_F(PetNewConvertUITest, SingleListsOnlyPetsOfTheItemKeepsTheShownPetOutAndHoldsToTheDay) {
  // Pet 16 is the one the pet screen shows. It fits the item, so nothing else would keep it out of
  // the list.
  PetConvertHosts::Instance().shownPetObjId = [] { return 16u; };
  auto locked = Pet(14, 1);
  locked->set_islock(true);
  auto egg = Pet(17, 1);
  egg->set_isegg(true);
  Team({Pet(21, 3)});
  Bag({Pet(11, 1), Pet(12, 1), Pet(13, 1), locked, Pet(15, 1), Pet(16, 1), egg, Pet(18, 3)});
  Used(pb::eVT_TrainPetExchange_Rank2, 2);
  ui->Show(902);
  Frames();
  // Pets 18 and 21 are of rank 5, 16 is the shown pet and 17 is an egg. The locked pet 14 stays
  // in.
  EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{11, 12, 13, 14, 15}));
  EXPECT_EQ(Text("LeftContainer/DownContainer/SumUPLabel"), "today 2/5");
  // The locked pet is listed, greyed and refused once with its hint.
  EXPECT_TRUE(Cell(14)->IsForbid());
  Tap(14);
  EXPECT_EQ(hints, (std::vector<std::string>{"locked"}));
  EXPECT_TRUE(ui->SelectedPetObjIds().empty());

  // Select all takes the shown, allowed cells only.
  Press("LeftContainer/DownContainer/AllSelectButton");
  // Five are listed and the locked one is skipped.
  EXPECT_EQ(ui->SelectedPetObjIds().size(), 4u);
  EXPECT_EQ(Text("LeftContainer/DownContainer/NumLabel"), "chosen 4");
  // 2 used + 4 chosen passes 5: refused, nothing sent, the choice kept.
  hints.clear();
  Press("LeftContainer/DownContainer/ConverButton");
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(hints, (std::vector<std::string>{"over"}));
  EXPECT_EQ(ui->SelectedPetObjIds().size(), 4u);
  // Taking one pet back leaves 2 used and 3 chosen, exactly the 5 allowed, so the same button now
  // sends.
  Tap(ui->SelectedPetObjIds().back());
  Press("LeftContainer/DownContainer/ConverButton");
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 3u);
}

TEST_F(PetNewConvertUITest, SingleRefusalsComeInTheirOrder) {
  PetConvertHosts::Instance().shownPetObjId = [] { return 30u; };
  auto pet = [](std::uint64_t id, std::uint32_t species, bool lock, std::uint32_t sign) {
    auto p = Pet(id, species);
    p->set_islock(lock);
    p->set_getsign(sign);
    return p;
  };
  // Each pet fails every check from its own on; the hint is the first one's.
  Team({pet(21, 3, true, 1)});  // the team's last pet: the deletion check refuses
  // Item 905 is rank 5 fire. Pet 31 is of rank 2 and 32 is of rank 5 but water; from 33 on the
  // species fits, and the lock and then the sign are lifted in turn.
  Bag({pet(30, 3, true, 1), pet(31, 1, true, 1), pet(32, 2, true, 1), pet(33, 3, true, 1), pet(34, 3, false, 1),
       pet(35, 3, false, 0)});
  ui->Show(905);
  Frames();
  const struct {
    std::uint64_t id;
    const char* hint;  // none: allowed
  } cases[] = {{30, "shown"}, {31, "rank"}, {32, "type"}, {21, "Blazeroc is the last"},
               {33, "locked"}, {34, "signed"}, {35, nullptr}};
  for (const auto& c : cases) {
    hints.clear();
    const PetPtr record = PetMgr::Instance().GetPetInfoByPetId(c.id);
    ASSERT_NE(record, nullptr) << c.id;
    // Asked directly, not by a tap: the signed pets are filtered out of the list, so apart from 35
    // they have no cell to tap.
    EXPECT_EQ(ui->GetSingleContainer()->IsCanAdd(*record), c.hint == nullptr) << c.id;
    // The comparison covers the whole list, so a second hint from a later check would fail it too.
    EXPECT_EQ(hints, c.hint ? std::vector<std::string>{c.hint} : std::vector<std::string>{}) << c.id;
  }
}

TEST_F(PetNewConvertUITest, TheAnswerShowsItsItemsOrSaysNothingCameAndReloadsTheList) {
  Team({Pet(21, 1)});
  Bag({Pet(11, 1), Pet(12, 3)});
  ui->ShowBatch();
  Frames();
  // Leaves a choice behind, so the test can see the answer drop it.
  Tap(11);
  pb::MsgPetTrainPetExchangeItemRes res;
  auto* n = res.add_getnumberinfo();
  n->set_itemid(902);
  n->set_itemnumber(1);
  Receive(MSG_PETTRAIN_PETEXCHANGEITEM_RES, res);
  EXPECT_EQ(hints, (std::vector<std::string>{"got"}));
  // The final 0 is the entry's position in the answer.
  EXPECT_EQ(rewards, (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Item, 902, 1, 0)}));
  EXPECT_TRUE(ui->SelectedPetObjIds().empty());
  hints.clear();
  rewards.clear();
  // An answer without items shows the other hint and does not call the reward display, so the
  // emptied list stays empty.
  Receive(MSG_PETTRAIN_PETEXCHANGEITEM_RES, pb::MsgPetTrainPetExchangeItemRes());
  EXPECT_EQ(hints, (std::vector<std::string>{"got nothing"}));
  EXPECT_TRUE(rewards.empty());
  // No delete push was sent, so the reload lists all three pets again.
  EXPECT_EQ(ui->GetPetDict().size(), 3u);
}

}  // namespace
