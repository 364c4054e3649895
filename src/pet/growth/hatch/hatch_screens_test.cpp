/*
 * Drives the hatch talks, the hatch screen and the pet selection screen the way the game does, by
 * feeding server messages in and reading labels, sprites, hints and sent requests back out.
 * TalkRecorder takes the place of the dialog windows, and HatchScreensTest loads small config
 * tables and starts the managers that the screens read. A typical test delivers the pets first,
 * opens a screen, lets some frames pass and then clicks or calls a handler. The order matters,
 * because screens fill themselves from the managers when they open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_base_preview.h"
#include "world/preview/model_preview_mgr.h"
#include "config/tables/text_config.h"
#include "engine/ui/ui_camera.h"
#include "config/tables/item_config.h"
#include "login/net_screen_fixture.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ui.h"
#include "world/objects/npc_object.h"
#include "pet/growth/hatch/hatch_pet_ui.h"
#include "pet/growth/hatch/hatch_select_pet_ui.h"
#include "pet/growth/hatch/hatch_npc_talks.h"
#include "pet/growth/hatch/hatch_talk_hosts.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/characterstic_info_container.h"
#include "pet/ui/attr/pet_ability_more_info_container.h"
#include "pet/ui/attr/pet_attr_more_info_container.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/currency.pb.h"
#include "proto/hatch.pb.h"
#include "store/currency/currency_mgr.h"

namespace {

// The hatching talks' seam filled as the NPC subsystem fills it: the lines said are kept to be
// read, and the one answer screen opened is kept for Answer, which does what its buttons do.
class TalkRecorder {
 public:
  // At most one answer screen is open at a time; None also stands for a talk that ended without
  // one.
  enum class Screen { None, HatchMenu, EggMenu, Fossil };

  // The host functions are replaced before the handlers are initialised, so anything a handler
  // says from then on lands in this recorder.
  void Install() {
    HatchTalkHosts& hosts = HatchTalkHosts::Instance();
    hosts.talk = [this](NpcObject*, const std::vector<std::string>& lines, std::function<void()> done) {
      // Lines are stored before the callback runs, because the callback may start another talk
      // whose lines must come after these. The whole chain therefore finishes inside one call.
      said.insert(said.end(), lines.begin(), lines.end());
      // The callback can be null: the fossil talk passes none when the player has no fossil.
      if (done) done();
    };
    hosts.openHatchMenu = [this](NpcObject*) { screen = Screen::HatchMenu; };
    hosts.openEggMenu = [this](NpcObject*) { screen = Screen::EggMenu; };
    hosts.openFossilScreen = [this](NpcObject*, const ItemConfig&) { screen = Screen::Fossil; };
    for (ISpecificNpcTalk* talk : talks) talk->Init();
  }
  void Uninstall() {
    for (ISpecificNpcTalk* talk : talks) talk->Release();
  }
  // "hatch", "egg" or "fossil", as a talk answer with that function's flag starts it.
  bool Talk(const std::string& _function) {
    // An unknown word maps to 0 and makes Talk return false before any handler is asked.
    const std::uint32_t flag = _function == "hatch" ? eNSF_Hatch : _function == "egg" ? eNSF_Egg : _function == "fossil" ? eNSF_NpcFossil : 0u;
    if (flag == 0) return false;
    screen = Screen::None;
    pb::MsgNpcTalkRes res;
    res.set_npcid(npc.GetID());
    res.add_sysflag(flag);
    // The handlers are asked in turn and the first that recognises the flag takes the talk.
    for (ISpecificNpcTalk* talk : talks) {
      if (talk->CheckIsSpecficNpc(&npc, res)) {
        talk->HandleNpc(&npc);
        break;
      }
    }
    return true;
  }
  // Whether the open screen took the word: "give" (hatch menu), "yes" (egg menu, which fetches
  // the egg).
  bool Answer(const std::string& _word) {
    // The screen is closed before the word is judged, so a wrong answer uses it up as well and a
    // second answer finds nothing open.
    const Screen open = screen;
    screen = Screen::None;
    if (open == Screen::HatchMenu && _word == "give") return true;
    if (open == Screen::EggMenu && _word == "yes") {
      // Sends the request and no more; the test itself delivers the server's reply.
      NetMgr::Instance().SendMsg(MSG_HATCHPET_GET_HATCHEGG_REQ, pb::MsgHatchPetGetHatchEggReq());
      return true;
    }
    return false;
  }
  Screen OpenScreen() const { return screen; }
  // Swapping empties the store, so each call returns just the lines said since the one before.
  std::vector<std::string> TakeSaid() {
    std::vector<std::string> lines;
    lines.swap(said);
    return lines;
  }

 private:
  NpcObject npc{0xFFFFFF00u, nullptr};
  HatchNpcTalk hatchTalk;
  EggNpcTalk eggTalk;
  FossileNpcTalk fossilTalk;
  // Holds the addresses of the three members above, so the recorder must stay where it was built.
  std::vector<ISpecificNpcTalk*> talks{&hatchTalk, &eggTalk, &fossilTalk};
  Screen screen = Screen::None;
  std::vector<std::string> said;
};

// Species 1 Field, 2 Field (no sex: a test sets ePST_None), 3 Water1; the price is 200 gold.
class HatchScreensTest : public NetScreenFixture {
 protected:
  // Screen types are registered ahead of the fixture's own setup. The talks are installed after
  // PetHatchMgr is initialised because they subscribe to its actions, and TearDown undoes this in
  // reverse, talks first.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<HatchPetUI>();
    UIMgr::Instance().RegisterUIType<HatchSelectPetUI>();
    UIMgr::Instance().RegisterUIType<RewardUI>();
    UIMgr::Instance().RegisterUIType<SmallRuleUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "1"}, {"Name", "Emberkit"}, {"EggGroup", "5"}}, C{{"ID", "2"}, {"Name", "Dunehop"}, {"EggGroup", "5"}},
                                  C{{"ID", "3"}, {"Name", "Rillfin"}, {"EggGroup", "2"}, {"Type", "ePAT_Water;ePAT_Flying"}}}),
        PetConfigMgr::Instance().config, "pet");
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nHatch_GetPetCostGold\t200\n",
                                                              ConstValueConfigMgr::Instance().config, "ConstValue");
    // The lower half of the main information shows only for an ability with a row.
    ConfigUtility::FilleConfig<ePetAbilityType, PetAbilityConfig>(
        "n\nID\tName\tDescribe\tFightPower\n0\tPlain\tNothing special\t0\n97\tSnare\tNo fleeing\t30\n",
        PetAbilityConfigMgr::Instance().config, "PetAbility");
    // Texts with ";" are said as separate lines, so "Hello;Give me two" is expected as two
    // entries, while {0} and {1} are filled with names.
    Messages(
        "HatchNpcTalk1\tHello;Give me two\nHatchNpcTalk2\tI keep {0}\nHatchNpcTalk3\tOne more\nHatchNpcTalk4\tAll set\n"
        "EggNpcTalk1\tAn egg;Take it?\nEggNpcTalk4\t{0}, {1} is back\nEggNpcTalk5\tBye {0}\nFossileNpcTalk1\tNo fossil;Come back\n"
        "HatchPetUI_Title1\t{0} waits\nHatchPetUI_Title2\t{0} and {1} match\nHatchPetUI_Title3\t{0} and {1} clash\n"
        "HatchPetUI_SameSex\tsame sex\nHatchPetUI_SameEggGroup\tno group\nHatchPetUI_SelectPet\tpick one\nLackGold\tno gold\n"
        "PetUI_Computer_SortType2\tBy level\n");
    PetMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    PetHatchMgr::Instance().Init();
    talks.Install();
    // Hints go to a list in place of the screen, so tests can count them and read the last one.
    PetPorts::Instance().hints = std::make_shared<pet_widget_test::HintsToList>(hints);
  }
  void TearDown() override {
    talks.Uninstall();
    PetHatchMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t species, std::uint32_t sex, std::uint32_t level = 10) {
    pb::MsgPetInfo pet = pet_test::Pet(id, species);
    pet.set_sex(sex);
    pet.set_level(level);
    return pet;
  }
  // Tells the manager what both places hold. A null pet leaves its field unset, and that place
  // then counts as empty, whatever it held before.
  static void Places(const pb::MsgPetInfo* one, const pb::MsgPetInfo* two) {
    pb::MsgHatchPetInfoRes res;
    if (one) *res.mutable_hatchpet1() = *one;
    if (two) *res.mutable_hatchpet2() = *two;
    Receive(MSG_HATCHPET_INFO_RES, res);
  }
  // Announces a stored pet without changing the places. Tests call Places first, because the talk
  // counts the pets in the manager when this result arrives.
  static void Put(const pb::MsgPetInfo& pet) {
    pb::MsgHatchPetPutPetRes res;
    *res.mutable_petpetinfo() = pet;
    Receive(MSG_HATCHPET_PUTPET_RES, res);
  }
  static void Gold(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    // Type 1 is the currency that the take-back check compares with the price.
    c->set_type(1);
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  HatchPetUI* OpenHatch() {
    HatchPetUI* ui = HatchPetUI::Instance();
    ui->ShowUI();
    // The frames give the screen time to open and refresh before the test reads it.
    clock.StepFrames(3);
    return ui;
  }
  HatchSelectPetUI* OpenSelect() {
    HatchSelectPetUI* ui = HatchSelectPetUI::Instance();
    ui->ShowUI();
    clock.StepFrames(3);
    return ui;
  }
  std::string Label(BaseUI* ui, const std::string& path) {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return label != nullptr ? label->text() : "<none>";
  }

  TalkRecorder talks;
};

// Follows one talk through both pets: the count of occupied places, 1 and then 2, decides whether
// the menu comes back or the talk ends.
TEST_F(HatchScreensTest, TheHatchTalkReopensTheMenuAfterTheFirstPetAndEndsAfterTheSecond) {
  ASSERT_TRUE(talks.Talk("hatch"));
  EXPECT_EQ(talks.TakeSaid(), (std::vector<std::string>{"Hello", "Give me two"}));
  EXPECT_EQ(talks.OpenScreen(), TalkRecorder::Screen::HatchMenu);
  ASSERT_TRUE(talks.Answer("give"));
  const pb::MsgPetInfo a = Pet(11, 1, 1), b = Pet(12, 2, 2);
  // With one place taken, the result below leads to "One more" and the menu.
  Places(&a, nullptr);
  Put(a);
  EXPECT_EQ(talks.TakeSaid(), (std::vector<std::string>{"I keep Emberkit", "One more"}));
  EXPECT_EQ(talks.OpenScreen(), TalkRecorder::Screen::HatchMenu);
  // Now two places are taken, so the same kind of result leads to the closing line.
  Places(&a, &b);
  Put(b);
  EXPECT_EQ(talks.TakeSaid(), (std::vector<std::string>{"I keep Dunehop", "All set"}));
  // The talk is over: a later result says nothing.
  Put(b);
  EXPECT_TRUE(talks.TakeSaid().empty());
  // No screen is left open, so no word is accepted.
  EXPECT_FALSE(talks.Answer("yes"));
}

TEST_F(HatchScreensTest, TheEggTalkOffersTheEggSendsTheFetchAndIgnoresARefusal) {
  talks.Talk("egg");  // no egg: the NPC's ordinary lines, and the talk ends
  EXPECT_EQ(talks.OpenScreen(), TalkRecorder::Screen::None);
  pb::MsgHatchPetHatchEggInfoRes waiting;
  waiting.set_ishaveegg(true);
  Receive(MSG_HATCHPET_HATCHEGG_INFO_RES, waiting);
  // Throws away what the talk without an egg may have said, so that the next check sees the offer
  // alone.
  talks.TakeSaid();
  talks.Talk("egg");
  EXPECT_EQ(talks.TakeSaid(), (std::vector<std::string>{"An egg", "Take it?"}));
  ASSERT_TRUE(talks.Answer("yes"));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_HATCHPET_GET_HATCHEGG_REQ));
  pb::MsgHatchPetGetHatchEggRes res;
  // The refusal comes first on purpose: it must say nothing and also leave the talk active, or the
  // success that follows would go unanswered.
  res.set_errorcode(1);
  Receive(MSG_HATCHPET_GET_HATCHEGG_RES, res);
  EXPECT_TRUE(talks.TakeSaid().empty());
  res.set_errorcode(0);
  Receive(MSG_HATCHPET_GET_HATCHEGG_RES, res);
  ASSERT_EQ(talks.TakeSaid().size(), 1u);
}

TEST_F(HatchScreensTest, TheFossilTalkWithoutAFossilSaysItsLinesAndOpensNothing) {
  talks.Talk("fossil");
  EXPECT_EQ(talks.TakeSaid(), (std::vector<std::string>{"No fossil", "Come back"}));
  EXPECT_EQ(talks.OpenScreen(), TalkRecorder::Screen::None);
  // No hatching function answers to this word, so no talk starts.
  EXPECT_FALSE(talks.Talk("shop"));
}

TEST_F(HatchScreensTest, AFossilCommandOpensTheRewardOnlyWhenItSucceededDuringAFossilTalk) {
  auto fossil = std::make_shared<ItemConfig>();
  fossil->ID = 7001;
  fossil->ItemType = eItemType::eIT_GiveNpcPetFossil;
  // The species the fossil turns into; it comes back as the reward's id in the last check.
  fossil->Param1 = 3.0f;
  ItemConfigMgr::Instance().config.Set(7001, fossil);
  RewardUI* reward = RewardUI::Instance();
  ASSERT_NE(reward, nullptr);
  // A handler of its own, apart from those in the recorder. It needs no Init here because the test
  // calls its result method directly.
  FossileNpcTalk talk;
  pb::MsgNpcSelectCommandRes res;
  res.set_commandtype(eNCT_GiveNpcItem);
  res.set_param1(7001);
  res.set_errorcode(0);
  talk.onNpcCommandResAction(res);  // no talk active
  clock.StepFrames(3);
  EXPECT_FALSE(reward->IsVisible());
  NpcObject npc(1, nullptr);
  // Starts the talk so that the handler has an NPC, which the result method requires. The lines it
  // says do not matter here and are dropped.
  talk.HandleNpc(&npc);
  talks.TakeSaid();
  // The two failing results each have one thing wrong, first the error code and then the command
  // type, so each condition is tested by itself.
  res.set_errorcode(5);
  talk.onNpcCommandResAction(res);
  res.set_errorcode(0);
  res.set_commandtype(6);
  talk.onNpcCommandResAction(res);
  clock.StepFrames(3);
  EXPECT_FALSE(reward->IsVisible());
  res.set_commandtype(eNCT_GiveNpcItem);
  talk.onNpcCommandResAction(res);
  clock.StepFrames(3);
  ASSERT_TRUE(reward->IsVisible());
  ASSERT_EQ(reward->GetRwdItemList().size(), 1u);
  EXPECT_EQ(reward->GetRwdItemList()[0].id, 3u);
}

TEST_F(HatchScreensTest, TheHatchScreenTitlesByTheJudgmentAndTintsAGenderlessPetAgainstItsPartner) {
  // The third argument is the sex: 1 male, 2 female, 3 none.
  const pb::MsgPetInfo male = Pet(11, 1, 1), female = Pet(12, 2, 2), none = Pet(13, 2, 3), none2 = Pet(14, 1, 3);
  // The pet without sex sits on the left with a female partner, so it takes the male background.
  Places(&none, &female);
  HatchPetUI* ui = OpenHatch();
  // A pet without sex and a female differ in sex: the pair breeds.
  EXPECT_EQ(Label(ui, "TopTitleContainer/ContentLabel"), "Dunehop and Dunehop match");
  EXPECT_EQ(Label(ui, "WarningLabel"), "");
  EXPECT_EQ(ui->GetLeft()->GetBgSpriteName(), "HatchPet_Male_Bg");
  EXPECT_EQ(ui->GetRight()->GetBgSpriteName(), "HatchPet_FeMale_Bg");
  // The screen reads the places when it opens, so every new pair needs a close and a reopening.
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  Places(&none, &none2);
  ui = OpenHatch();
  // Neither partner offers an opposite sex to borrow, so the male background is the fallback, and
  // the equal values are judged as the same sex.
  EXPECT_EQ(ui->GetLeft()->GetBgSpriteName(), "HatchPet_Male_Bg");
  EXPECT_EQ(Label(ui, "WarningLabel"), "same sex");
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  Places(&male, &female);
  ui = OpenHatch();
  EXPECT_EQ(Label(ui, "TopTitleContainer/ContentLabel"), "Emberkit and Dunehop match");
  EXPECT_EQ(Label(ui, "WarningLabel"), "");
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  // With just the right place filled, the title must still find its pet there.
  Places(nullptr, &male);
  ui = OpenHatch();
  EXPECT_EQ(Label(ui, "TopTitleContainer/ContentLabel"), "Emberkit waits");
}

TEST_F(HatchScreensTest, TakeBackChecksTheSelectionThePlaceAndTheGoldInThatOrder) {
  const pb::MsgPetInfo male = Pet(11, 1, 1);
  Places(&male, nullptr);
  // One gold short of the price of 200.
  Gold(199);
  HatchPetUI* ui = OpenHatch();
  EXPECT_EQ(Label(ui, "GoldSprite/CostNumberLabel"), "200");
  // Nothing is selected yet, and the missing selection is reported although the gold is short too,
  // which shows which check runs first.
  ui->OnGetPet();
  EXPECT_EQ(hints, (std::vector<std::string>{"pick one"}));
  ui->onSelectPetAction(2);  // an empty place: silent
  ui->OnGetPet();
  // The count stays at 1: an empty place ends the press without a hint.
  EXPECT_EQ(hints.size(), 1u);
  ui->onSelectPetAction(1);
  EXPECT_TRUE(ui->GetLeft()->IsSelected());
  EXPECT_FALSE(ui->GetRight()->IsSelected());
  ui->OnGetPet();
  EXPECT_EQ(hints.back(), "no gold");
  EXPECT_TRUE(TakeSent().empty());
  Gold(200);  // exactly the price
  ui->OnGetPet();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_HATCHPET_GETPET_REQ));
  EXPECT_EQ(Parse<pb::MsgHatchPetGetPetReq>(sent[0]).hatchpos(), 1u);
  // The screen closes as soon as the request is sent; no reply was delivered.
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(HatchScreensTest, SelectionChoosesTheFirstNonEggTeamPetAndPadsTheStorageWithKeyedPlaceholders) {
  // The egg takes team slot 1, so the choice has to fall on slot 2.
  pb::MsgPetInfo egg = Pet(1, 1, 1);
  egg.set_isegg(true);
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, egg}, {2, Pet(2, 1, 1)}, {3, Pet(3, 2, 2)}}));
  pb::MsgPetInfo top = Pet(21, 1, 1, 100);
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, Pet(20, 1, 2, 99)}, {2, top}, {3, Pet(22, 3, 1, 5)}}));
  HatchSelectPetUI* ui = OpenSelect();
  EXPECT_EQ(ui->GetPetContainerType(), ePCT_TeamContainer);
  EXPECT_EQ(ui->GetPetIndex(), 2u);
  EXPECT_TRUE(ui->GetTeamWidget(0)->IsSelected());
  // The widgets close the gap left by the egg: widget 0 shows slot 2, widget 1 slot 3, and widget
  // 2 has no pet. GetIndex gives the team slot and not the widget's place.
  EXPECT_EQ(ui->GetTeamWidget(1)->GetIndex(), 3u);
  EXPECT_EQ(ui->GetTeamWidget(2)->GetPetInfo(), nullptr);
  EXPECT_EQ(Label(ui, "PetMainInfoContainer/PetTopContainer/LvLabel/NumberLabel"), "10");
  auto* grid = ui->GetComputerContainer()->GetAllPetGridItem();
  // Three stored pets and 17 placeholders make 20 cells.
  ASSERT_EQ(grid->GetCount(), 20);
  // From 4294967291 down to 4294967275 there are 17 keys, and the key below them must be absent.
  // Each placeholder is named after its key, a text that sorts behind the pets' names, which begin
  // with 0.
  for (std::uint64_t key = 4294967291ull; key >= 4294967275ull; --key) {
    ASSERT_NE(grid->GetValue(key), nullptr) << key;
    EXPECT_EQ(grid->GetValue(key)->GetGameObject()->name(), std::to_string(key));
  }
  EXPECT_EQ(grid->GetValue(4294967274ull), nullptr);
  // By level (the default): the level-100 pet leads with ten digits, not with a shorter name.
  EXPECT_EQ(grid->GetValue(21)->GetGameObject()->name(), "0001000000");
  // Level 99 gives 001 at the front where level 100 gives 000, so the higher level sorts first.
  EXPECT_EQ(grid->GetValue(20)->GetGameObject()->name(), "0011000001");
  // Choosing a storage pet clears the team slot.
  grid->GetValue(22)->onSelect(grid->GetValue(22));
  EXPECT_EQ(ui->GetPetContainerType(), ePCT_BagContainer);
  // The index is pet 22's storage slot, 3, and not its id.
  EXPECT_EQ(ui->GetPetIndex(), 3u);
  EXPECT_FALSE(ui->GetTeamWidget(0)->IsSelected());
  EXPECT_TRUE(grid->GetValue(22)->IsCheck());
  EXPECT_EQ(Label(ui, "PetMainInfoContainer/PetTopContainer/LvLabel/NumberLabel"), "5");
  // Two types: the first place shows the second type.
  const auto sprite = [&](const std::string& path) {
    auto* s = EngineExtends::GetChildControl<engine::UISprite>(ui->GetParentGO(), "PetMainInfoContainer/PetDownContainer/AttrContainer/" + path);
    // A missing sprite and an inactive one both read as "hidden".
    return s != nullptr && s->gameObject()->activeSelf() ? s->spriteName : std::string("hidden");
  };
  EXPECT_EQ(sprite("AttrSprite1"), "PetAttr" + std::to_string(static_cast<int>(ePetAttributeType::ePAT_Flying)));
  EXPECT_EQ(sprite("AttrSprite2"), "PetAttr" + std::to_string(static_cast<int>(ePetAttributeType::ePAT_Water)));
  ui->GetTeamWidget(0)->SelectBtnClicked();
  EXPECT_EQ(sprite("AttrSprite1"), "PetAttr" + std::to_string(static_cast<int>(ePetAttributeType::ePAT_Fire)));
  // A pet with one type uses the first place, and the second must not keep the sprite of the pet
  // chosen before.
  EXPECT_EQ(sprite("AttrSprite2"), "hidden");
  // The detail panel starts hidden and its button toggles it.
  EXPECT_FALSE(ui->GetPetDetaiContainer()->IsVisible());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/HatchSelectPetUI/PetMainInfoContainer/PetDetailButton"));
  EXPECT_TRUE(ui->GetPetDetaiContainer()->IsVisible());
}

TEST(HatchSelectSortKeyTest, EachSortKindLeadsWithItsOwnPart) {
  struct Case {
    std::int32_t sortType;
    std::uint32_t star, level;
    const char* name;
  };
  // The names read as three, two and five digits. Star 3 at level 20 gives 07 for 10 - 3 and 00080
  // for 100 - 20 in the last two parts. The front part is 000 for kind 1, the level's 080 for kind
  // 2 and the star's 007 for kind 3. Higher stars and levels give smaller numbers and so come
  // first.
  const Case cases[] = {
      {1, 3, 20, "0000700080"}, {2, 3, 20, "0800700080"}, {3, 3, 20, "0070700080"}, {2, 0, 100, "0001000000"}, {3, 10, 1, "0000000099"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HatchSelectPetComputerGridItem::KeyName(HatchSelectPetComputerGridItem::SortKey(c.sortType, c.star, c.level)), c.name)
        << c.sortType << " " << c.star << " " << c.level;
  }
}

TEST_F(HatchScreensTest, TheHatchButtonSendsTheChoiceAndDoesNothingWithBothPlacesTaken) {
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, Pet(2, 1, 1)}}));
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{4, Pet(20, 1, 2)}}));
  const pb::MsgPetInfo a = Pet(11, 1, 1), b = Pet(12, 2, 2);
  // With both places taken the press must send nothing and leave the screen open.
  Places(&a, &b);
  HatchSelectPetUI* ui = OpenSelect();
  auto* grid = ui->GetComputerContainer()->GetAllPetGridItem();
  grid->GetValue(20)->onSelect(grid->GetValue(20));
  ui->onHatchButtonClicked();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(ui->IsVisible());
  // The screen is still the one opened above; freeing a place is enough for the next press to
  // work, so the places are checked at the press.
  Places(&a, nullptr);
  ui->onHatchButtonClicked();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  const auto req = Parse<pb::MsgHatchPetPutPetReq>(sent[0]);
  // Container 2 with slot 4 is where the storage message put pet 20.
  EXPECT_EQ(req.containertype(), 2u);
  EXPECT_EQ(req.posindex(), 4u);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace

namespace {

TEST_F(HatchScreensTest, TheDetailStatsColourTheRaisedAndLoweredStatsAndTheRaisedWinsWhenBoth) {
  pet_test::FillNatures();
  pb::MsgPetInfo bold = Pet(2, 1, 1);  // nature 1: attack up, speed down
  pb::MsgPetInfo odd = Pet(3, 1, 1);
  odd.set_characterstictype(2);  // defense both up and down
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, bold}, {2, odd}}));
  HatchSelectPetUI* ui = OpenSelect();
  const HatchSelectPetDetailContainer* detail = ui->GetPetDetaiContainer();
  // Gives the number's colour and then the title's as values from 0 to 255. Adding 0.5 before the
  // cast rounds, so a float just below a whole value does not drop by one.
  const auto colour = [&](std::size_t stat) {
    const auto& row = detail->GetAttrContainer()->GetAttrRow(stat);
    const engine::Color n = row.numerLabel->color, t = row.titleLabel->color;
    return std::to_string(static_cast<int>(n.r * 255 + 0.5f)) + "," + std::to_string(static_cast<int>(n.g * 255 + 0.5f)) + "," +
           std::to_string(static_cast<int>(n.b * 255 + 0.5f)) + "/" + std::to_string(static_cast<int>(t.r * 255 + 0.5f)) + "," +
           std::to_string(static_cast<int>(t.g * 255 + 0.5f)) + "," + std::to_string(static_cast<int>(t.b * 255 + 0.5f));
  };
  // Attack is stat 2 and has the raised colours, speed is stat 6 and has the lowered ones, and
  // stat 1 shows the plain colours of a stat the nature leaves alone.
  EXPECT_EQ(colour(2), "255,133,231/219,85,199");
  EXPECT_EQ(colour(6), "81,159,255/0,115,255");
  EXPECT_EQ(colour(1), "255,255,255/0,0,0");
  EXPECT_FALSE(detail->GetAttrContainer()->GetAttrRow(1).numerLabel->text().empty());
  EXPECT_EQ(detail->GetAttrContainer()->GetAttrRow(1).runeAddLabel->text(), "");
  ui->GetTeamWidget(1)->SelectBtnClicked();
  // Defense is raised and lowered by the same nature, and the raised colours are the ones
  // expected.
  EXPECT_EQ(colour(3), "255,133,231/219,85,199");
  // Speed was lowered for the pet before; its plain colours here show that the row is repainted on
  // a change of pet.
  EXPECT_EQ(colour(6), "255,255,255/0,0,0");
}

TEST_F(HatchScreensTest, ReopeningKeepsTheStorageCellsUnmarkedAndDropsThePetsGone) {
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, Pet(2, 1, 1)}}));
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, Pet(20, 1, 2, 30)}, {2, Pet(21, 2, 1, 40)}}));
  HatchSelectPetUI* ui = OpenSelect();
  auto* grid = ui->GetComputerContainer()->GetAllPetGridItem();
  // The cell's address is kept to prove later that reopening reuses the same cell for the same
  // pet.
  HatchSelectPetComputerGridItem* kept = grid->GetValue(20);
  ASSERT_NE(kept, nullptr);
  kept->onSelect(kept);
  ASSERT_TRUE(kept->IsCheck());
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  // Closing drops the choice and its mark, so neither is there at the next opening.
  EXPECT_EQ(ui->GetPetContainerType(), ePCT_NoneContainer);
  EXPECT_FALSE(kept->IsCheck());
  // While closed one pet leaves the storage and another levels up.
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, Pet(20, 1, 2, 31)}}));
  pb::MsgPetDeleteSync gone;
  gone.mutable_petposinfo()->set_container(ePCT_BagContainer);
  // Slot 2 held pet 21.
  gone.mutable_petposinfo()->set_posindex(2);
  Receive(MSG_PET_DELETE_SYNC, gone);
  ui = OpenSelect();
  EXPECT_EQ(grid->GetValue(20), kept);
  EXPECT_FALSE(kept->IsCheck());
  EXPECT_EQ(kept->GetPetInfo()->level(), 31u);
  // Level 31 gives 100 - 31 = 69, in front as 069 and at the end as 00069, with 10 between them
  // for a pet without stars.
  EXPECT_EQ(kept->GetGameObject()->name(), "0691000069");
  EXPECT_EQ(grid->GetValue(21), nullptr);
  // One pet is left, and placeholders fill the grid up to 20 again.
  EXPECT_EQ(grid->GetCount(), 20);
  EXPECT_EQ(ui->GetPetContainerType(), ePCT_TeamContainer);
}

TEST_F(HatchScreensTest, TheDetailSkillsShowCategoryTypeHitRateAndDescription) {
  struct Row {
    std::int32_t id;
    eSkillDamageClass damage;
    ePetAttributeType type;
    std::int32_t accuracy;
    const char* desc;
    const char* hitRate;
  };
  // The two rows cover both forms of the hit rate: 95 is shown as a percentage, and -1 as a dash.
  const Row rows[] = {{105, eSkillDamageClass::eSDC_Physical, ePetAttributeType::ePAT_Fire, 95, "Burns", "95%"},
                      {106, eSkillDamageClass::eSDC_Status, ePetAttributeType::ePAT_Water, -1, "Never misses", "-"}};
  pb::MsgPetInfo pet = Pet(2, 1, 1);
  for (const Row& r : rows) {
    auto row = std::make_shared<SkillConfig>();
    row->ID = r.id;
    row->Name = "Skill" + std::to_string(r.id);
    row->DamageClass = r.damage;
    row->Type = r.type;
    row->Accuracy = r.accuracy;
    row->Describe = r.desc;
    SkillConfigMgr::Instance().config.Set(r.id, row);
    pet.add_skillinfo()->set_skillid(static_cast<std::uint32_t>(r.id));
  }
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}}));
  ModelPreviewMgr::Instance().Init();
  // The preview class is registered before the screen opens, so that the chosen pet's model
  // preview can be built.
  ModelPreviewMgr::Instance().SetPreviewClass(ePMT_Pet, [](engine::GameObject* root) { return std::make_unique<ModelBasePreview>(root); });
  HatchSelectPetUI* ui = OpenSelect();
  const std::string base = "PetDetailContainer/PetSkillContainer/SkillScrollView/Grid/Skill";
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    // Skill containers are numbered from 1, so row 0 is looked up in Skill1Container.
    const std::string w = base + std::to_string(i + 1) + "Container/";
    EXPECT_EQ(Label(ui, w + "HitRateTitleLabel/HitRateLabel"), r.hitRate) << r.id;
    EXPECT_EQ(Label(ui, w + "SkillDescLabel"), r.desc) << r.id;
    EXPECT_EQ(Label(ui, w + "SkillWidget/AttrLabel"), MsgCfgTool::GetAttributeTypeName(r.type)) << r.id;
    const auto sprite = [&](const std::string& path) { return EngineExtends::GetChildControl<engine::UISprite>(ui->GetParentGO(), w + path); };
    ASSERT_NE(sprite("SkillWidget/CategorySprite"), nullptr);
    EXPECT_EQ(sprite("SkillWidget/CategorySprite")->spriteName, "MoveCategory" + std::to_string(static_cast<int>(r.damage))) << r.id;
    EXPECT_EQ(sprite("SkillWidget/BgContainer/BgSprite")->spriteName, "Petdy" + std::to_string(static_cast<int>(r.type))) << r.id;
    EXPECT_EQ(sprite("SkillWidget/BgContainer/AttrBgSprite")->spriteName, "Petxy" + std::to_string(static_cast<int>(r.type))) << r.id;
  }
  // The pet knows two skills, so the third container is switched off.
  EXPECT_FALSE(EngineExtends::FindChildWithPath(ui->GetParentGO(), base + "3Container")->activeSelf());
  ModelBasePreview* shown = ui->GetMainInfoContainer()->GetTopInfoContainer()->GetPreviewWidget()->GetModleBasePreview();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->GetCreateInfo(), nullptr);
  EXPECT_EQ(shown->GetCreateInfo()->type, ePMT_Pet);
  EXPECT_EQ(shown->GetCreateInfo()->param1, 1u);
  EXPECT_EQ(shown->GetCreateInfo()->maxSize, 280u);
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  // Closing the screen gives up the model preview as well.
  EXPECT_EQ(ui->GetMainInfoContainer()->GetTopInfoContainer()->GetPreviewWidget()->GetModleBasePreview(), nullptr);
}

TEST_F(HatchScreensTest, TheTipButtonShowsTheHatchRules) {
  ConfigUtility::FilleConfig<eRuleUIType, CommonRuleConfig>("n\nRuleType\tRuleName\tDescription\tTitleAtlas\tTitleBg\n40\tHatch\tTwo pets;One egg\t-\t-\n",
                                                          CommonRuleConfigMgr::Instance().config, "CommonRule");
  OpenSelect();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/HatchSelectPetUI/PetMainInfoContainer/TipButton"));
  clock.StepFrames(3);
  SmallRuleUI* rule = SmallRuleUI::Instance();
  ASSERT_NE(rule, nullptr);
  EXPECT_TRUE(rule->IsVisible());
  // The ";" in the rule's description turns into a blank line between its two parts.
  EXPECT_EQ(Label(rule, "ScrollView/DescLabel"), "Two pets\n\nOne egg");
}

TEST_F(HatchScreensTest, TheHeldItemShowsInItsSlotAndALongPressExplainsIt) {
  auto berry = std::make_shared<ItemConfig>();
  berry->ID = 7002;
  ItemConfigMgr::Instance().config.Set(7002, berry);
  std::vector<std::uint32_t> shown;
  int hidden = 0;
  RewardPorts& ports = RewardPorts::Instance();
  // Both port functions refer to local variables of this test, while the ports object outlives it.
  // That is why they are set back to null at the end.
  ports.showItemPress = [&](const RewardItem& item, engine::Vector3, std::int32_t width) {
    shown.push_back(item.id);
    EXPECT_EQ(width, 80);
  };
  ports.hideItemPress = [&] { ++hidden; };
  pb::MsgPetInfo holder = Pet(2, 1, 1), bare = Pet(3, 1, 1);
  holder.set_carryitemid(7002);
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, holder}, {2, bare}}));
  HatchSelectPetUI* ui = OpenSelect();
  const std::string slot = "PetMainInfoContainer/PetTopContainer/CarryItemButton";
  const auto active = [&](const std::string& path) { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path)->activeSelf(); };
  engine::GameObject* button = EngineExtends::FindChildWithPath(ui->GetParentGO(), slot);
  EXPECT_TRUE(active(slot));
  EXPECT_FALSE(active(slot + "/NewSprite"));
  EXPECT_TRUE(active(slot + "/RwdItemWidget"));
  // A short press shows nothing; a held one shows the item; the release hides it.
  engine::UIEventListener::Get(button)->OnPress(true);
  clock.StepSeconds(0.2f);
  engine::UIEventListener::Get(button)->OnPress(false);
  clock.StepSeconds(1.0f);
  EXPECT_TRUE(shown.empty());
  engine::UIEventListener::Get(button)->OnPress(true);
  clock.StepSeconds(1.0f);
  EXPECT_EQ(shown, std::vector<std::uint32_t>{7002});
  engine::UIEventListener::Get(button)->OnPress(false);
  // Two releases, two hides: the short press calls hide too, although nothing had been shown.
  EXPECT_EQ(hidden, 2);
  // A pet without an item: the empty slot, and a held press explains nothing.
  ui->GetTeamWidget(1)->SelectBtnClicked();
  EXPECT_TRUE(active(slot + "/NewSprite"));
  EXPECT_FALSE(active(slot + "/RwdItemWidget"));
  engine::UIEventListener::Get(button)->OnPress(true);
  clock.StepSeconds(1.0f);
  // Still the one item from before, so holding the empty slot added nothing.
  EXPECT_EQ(shown.size(), 1u);
  ports.showItemPress = nullptr;
  ports.hideItemPress = nullptr;
}

// The three pop-ups of the selection screen: nature, ability and stats, each for the chosen pet
// only, and shut again when the choice changes.
TEST_F(HatchScreensTest, TheNatureAbilityAndStatPopUpsExplainTheChosenPet) {
  pet_test::FillNatures();
  ConfigUtility::FilleConfig<uint32_t, PetStarConfig>("n\nID\tStar\tSubStar\tTotalWeight\n1\t1\t0\t0\n",
                                                      PetStarConfigMgr::Instance().config, "PetStar");
  Messages("PetFightAttrName_2\tAttack\nPetFightAttrName_6\tSpeed\nPetUI_MainInfo_Nothing\tnothing\n");
  pb::MsgPetInfo bold = Pet(2, 1, 1);  // nature 1: attack up, speed down
  bold.set_abilitytype(97);
  bold.set_star(1);
  // Has the same ability as the first pet, so the missing nature row is what sets the two apart.
  pb::MsgPetInfo unknown = Pet(3, 1, 1);
  unknown.set_characterstictype(9);  // a nature without a row
  unknown.set_abilitytype(97);
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, bold}, {2, unknown}}));
  HatchSelectPetUI* ui = OpenSelect();
  HatchSelectPetMainInfoContainer* main = ui->GetMainInfoContainer();
  HatchSelectPetDetailContainer* detail = ui->GetPetDetaiContainer();
  const std::string top = "PetMainInfoContainer/PetTopContainer/";
  const std::string down = "PetMainInfoContainer/PetDownContainer/";
  const std::string attr = "PetDetailContainer/PetAttrContainer/";
  // Looks the button up under this screen, so tests give paths relative to its root.
  const auto click = [ui](const std::string& path) {
    return engine::UIDriver::Click(EngineExtends::FindChildWithPath(ui->GetParentGO(), path));
  };
  // Built hidden, and opening the screen leaves them so.
  EXPECT_FALSE(main->GetTopInfoContainer()->GetCharactersticInfoContainer()->IsVisible());
  EXPECT_FALSE(main->GetDownInfoContainer()->GetAbilityMoreInfoContainer()->IsVisible());
  EXPECT_FALSE(detail->GetAttrContainer()->GetAttrMoreInfoContainer()->IsVisible());

  ASSERT_TRUE(click(top + "CharacterButton/InfoButton"));
  EXPECT_TRUE(main->GetTopInfoContainer()->GetCharactersticInfoContainer()->IsVisible());
  // Nature 1 raises attack and lowers speed, and the text is put together from the two stat names
  // loaded above.
  EXPECT_EQ(Label(ui, top + "CharactersticInfoContainer/InfoLabel"), "Attack+10% Speed-10%");
  ASSERT_TRUE(click(down + "AbilityContainer/InfoButton"));
  EXPECT_TRUE(main->GetDownInfoContainer()->GetAbilityMoreInfoContainer()->IsVisible());
  EXPECT_EQ(Label(ui, down + "AbilityMoreInfoContainer/PetAbilityContainer/AbilityNameLabel"), "Snare");
  EXPECT_EQ(Label(ui, down + "AbilityMoreInfoContainer/PetAbilityContainer/AbilityLabel"), "No fleeing");
  // The stats button lies inside the detail panel, which starts hidden, so the panel is shown
  // before the click.
  detail->SetVisible(true);
  ASSERT_TRUE(click(attr + "ValueContainer/Container/InfoButton"));
  EXPECT_TRUE(detail->GetAttrContainer()->GetAttrMoreInfoContainer()->IsVisible());
  // The values come from the pet that the test support builds; nothing here sets them.
  EXPECT_EQ(Label(ui, attr + "AttrMoreInfoContainer/AttrContainer/AttrContainer1/IndividualValueTitleLabel/ValueLabel"), "20");
  EXPECT_EQ(Label(ui, attr + "AttrMoreInfoContainer/AttrContainer/AttrContainer6/EffortValueTitleLabel/ValueLabel"), "8");

  // A pet whose nature has no row: every pop-up shuts and none opens for it.
  ui->GetTeamWidget(1)->SelectBtnClicked();
  EXPECT_FALSE(main->GetTopInfoContainer()->GetCharactersticInfoContainer()->IsVisible());
  EXPECT_FALSE(main->GetDownInfoContainer()->GetAbilityMoreInfoContainer()->IsVisible());
  EXPECT_FALSE(detail->GetAttrContainer()->GetAttrMoreInfoContainer()->IsVisible());
  // The clicks themselves must succeed, which shows that the buttons are there and that it is the
  // pop-ups that refuse to open.
  for (const std::string& button : {top + "CharacterButton/InfoButton", down + "AbilityContainer/InfoButton",
                                    attr + "ValueContainer/Container/InfoButton"}) {
    ASSERT_TRUE(click(button)) << button;
  }
  EXPECT_FALSE(main->GetTopInfoContainer()->GetCharactersticInfoContainer()->IsVisible());
  EXPECT_FALSE(main->GetDownInfoContainer()->GetAbilityMoreInfoContainer()->IsVisible());
  EXPECT_FALSE(detail->GetAttrContainer()->GetAttrMoreInfoContainer()->IsVisible());
  // The ability's name still shows below; the stars never do.
  EXPECT_EQ(Label(ui, down + "AbilityContainer/AbilityButton/NewLabel"), "Snare");
  for (int k = 1; k <= 6; ++k) {
    const engine::GameObject* star = EngineExtends::FindChildWithPath(ui->GetParentGO(), top + "StarContainer/StarSprite" + std::to_string(k));
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->activeSelf());
  }
}

// The main information's two halves: the upper from the species row, the lower only for an
// ability with a row (else it stays as cleared).
TEST_F(HatchScreensTest, TheUpperHalfNeedsTheSpeciesAndTheLowerHalfTheAbilityRow) {
  Messages("PetCharacteristics_1\tBold\nPetEggGroup_5\tField\nPetEggGroup_2\tWater\n");
  // Keeps its default ability, whose row is named "Plain", so both halves are filled for it.
  pb::MsgPetInfo plain = Pet(2, 3, 1, 12);
  pb::MsgPetInfo strange = Pet(3, 1, 1, 7);
  strange.set_abilitytype(55);  // no row
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, plain}, {2, strange}}));
  HatchSelectPetUI* ui = OpenSelect();
  const std::string top = "PetMainInfoContainer/PetTopContainer/";
  const std::string down = "PetMainInfoContainer/PetDownContainer/";
  const auto shown = [ui](const std::string& path) {
    const engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
    return go != nullptr && go->activeSelf();
  };
  // One label with its expected text for each of the two pets. An empty text for the first pet
  // means that the label is not checked for it; for the second pet an empty text is a real
  // expectation.
  struct Row {
    std::string path;
    std::string plain;
    std::string strange;
  };
  const Row rows[] = {
      {top + "LvLabel/NumberLabel", "12", "7"},
      {top + "NameLabel", PetTool::GetPetName(&plain, false), PetTool::GetPetName(&strange, false)},
      {top + "CharacterButton/CharacterLabel", "Bold", "Bold"},
      {down + "EggGroupWidget/EggGroupLabel", "Water", ""},
      {down + "AbilityContainer/AbilityButton/NewLabel", "Plain", ""},
      {down + "HpWidget/HpProgressBar/NumberLabel", "32/" + std::to_string(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, plain)), "0"},
      {down + "ExpWidget/ExpProgressBar/NumberLabel", "", "0"},
  };
  for (const Row& r : rows) {
    if (!r.plain.empty()) {
      EXPECT_EQ(Label(ui, r.path), r.plain) << r.path;
    }
  }
  EXPECT_TRUE(shown(down + "AttrContainer/AttrSprite1"));
  // The second pet is chosen while the first one's values are on show, so leftovers in the lower
  // half would be caught.
  ui->GetTeamWidget(1)->SelectBtnClicked();
  // The upper labels follow the new pet, while the lower ones read as cleared, with empty names
  // and "0" on the bars.
  for (const Row& r : rows) EXPECT_EQ(Label(ui, r.path), r.strange) << r.path;
  // Both type sprites are hidden too, although the species itself is known.
  EXPECT_FALSE(shown(down + "AttrContainer/AttrSprite1"));
  EXPECT_FALSE(shown(down + "AttrContainer/AttrSprite2"));
}

}  // namespace
