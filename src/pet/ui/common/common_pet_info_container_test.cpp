/*
 * Drives the panel with server syncs, button presses and message box answers, and checks the
 * widgets, the hints and the frames sent. SetUp fills small config tables, starts the managers and
 * builds the panel on the test UI root. Team, Bag and Capacity feed those managers with messages,
 * Show opens the panel at an address, and Press runs a button's handler. Where a test counts
 * requests, it first takes the frames already sent, so only those caused by the press or the
 * answer remain.
 */
#include "pet/ui/common/common_pet_info_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/pet_evolution_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "net/values/value_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "pet/view/pet_model_preview.h"
#include "world/preview/model_preview_mgr.h"
#include "world/preview/model_preview_widget.h"
#include "proto/value.pb.h"
#include "ui/dialog/message_box_ui.h"

namespace {

using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// Owns one panel per test, built on uiRoot, together with the helpers that feed it and read it
// back. Paths given to the helpers are relative to the panel's own root object.
class CommonPetInfoContainerTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_widget_test::FillTables();
    // The bottom part stops its refresh before setting any button when the pet's ability has no
    // row, so this one row is needed for every check of the sprites and the release button.
    ConfigUtility::FilleConfig<ePetAbilityType, PetAbilityConfig>("n\nID\tName\tDescribe\tFightPower\nePAT_None\tPlain\t\t0\n",
                                                                  PetAbilityConfigMgr::Instance().config, "PetAbility");
    ConfigUtility::FilleConfig<uint32_t, CharacteristicsConfig>("n\nID\tName\tAddValueType\tDelValueType\n0\tCalm\t0\t0\n",
                                                                CharacteristicsConfigMgr::Instance().config, "Characteristics");
    // The ids are those the button handlers look up, with short texts that the tests compare. {0}
    // takes the pet's name, so the plain release question for Emberkit reads "free Emberkit?".
    Messages(
        "PetUI_SelectOnePet\tchoose\nPetUI_PlayerTeamPet_Full\tteam full\nPetUI_TeamAtLeastOnePet\tkeep one\n"
        "PetUI_TeamAtLeastOnePetNoDeath\tkeep one standing\nPetUI_PlayerComputerPet_Full\tbox full\n"
        "PetUI_Computer_ReleasePet\tfree {0}?\nPetUI_Computer_ReleasePet_Rune\t{0} wears runes\n"
        "PetUI_Computer_ReleasePet_Item\t{0} holds\nPetUI_Computer_ReleasePet_Rune_Item\t{0} has both\n"
        "CantReleasePet5\t{0} follows\nNpcFightUI_NoRecommendAttr\tnothing\n");
    // Hints land in the fixture's list instead of on the screen, which lets a test compare them as
    // strings.
    PetPorts::Instance().hints = std::make_shared<pet_widget_test::HintsToList>(hints);
    // Real pet previews, so a redraw replaces an open preview as the client does.
    ModelPreviewMgr::Instance().Init();
    ModelPreviewMgr::Instance().SetPreviewClass(ePMT_Pet, [](engine::GameObject* root) { return std::make_unique<PetModelPreview>(root); });
    ValueMgr::Instance().Init();
    PetMgr::Instance().Init();
    // Room enough that no move fails on a full box, unless a test case sends a smaller capacity of
    // its own.
    Capacity(300);
    panel = CommonPetInfoContainer::BuildOn(uiRoot);
    ASSERT_NE(panel->GetGameObject(), nullptr);
  }
  void TearDown() override {
    // The panel goes before PetMgr is released, because the bottom part's destructor takes its
    // lock handler off PetMgr's event.
    panel.reset();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  static void Capacity(std::uint32_t n) {
    pb::MsgValueInfoSync sync;
    auto* v = sync.add_valueinfo();
    v->set_valuekey(pb::eVT_PetBagCapacity);
    v->set_valuenumber(n);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  }
  // A sync of exactly these pets: positions after them are emptied.
  static std::vector<PetPtr> Padded(std::vector<PetPtr> pets) {
    while (pets.size() < 8) pets.push_back(Pet(0, 0));
    // Two pets come back as eight entries, the last six being Pet(0, 0). A later, shorter sync
    // therefore clears what an earlier one left in those positions.
    return pets;
  }
  static void Team(const std::vector<PetPtr>& pets) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_widget_test::TeamSync(Padded(pets))); }
  static void Bag(const std::vector<PetPtr>& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(Padded(pets))); }
  // A team pet that still fills a position but does not count as living when another pet is to be
  // put in the box.
  static PetPtr Dead(std::uint64_t id) {
    auto pet = Pet(id, 1);
    pet->set_hp(0);
    return pet;
  }
  // The panel is made visible first, since a hidden one would only store the address. The first
  // call also refreshes the address left from before, so a second Show in the same test draws
  // twice.
  void Show(ePetContainerType c, std::uint32_t pos) {
    panel->SetVisable(true);
    panel->Refresh(c, pos);
    clock.StepFrames(2);
  }
  engine::GameObject* Child(const std::string& path) const {
    return EngineExtends::FindChildWithPath(panel->GetGameObject(), path);
  }
  // Reads the object's own flag only. A child of a hidden part can still report true, so hiding a
  // part has to be checked on the part itself.
  bool Active(const std::string& path) const {
    engine::GameObject* go = Child(path);
    return go != nullptr && go->activeSelf();
  }
  std::string Text(const std::string& path) const {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(panel->GetGameObject(), path);
    return label != nullptr ? label->text() : "<none>";
  }
  void Press(const std::string& path) {
    engine::GameObject* go = Child(path);
    ASSERT_NE(go, nullptr) << path;
    // Invokes the click event directly, without asking whether the button could be clicked on
    // screen. The handler's own checks are thus what stops a disabled button.
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
    clock.StepFrames(2);
  }
  std::string Box() const {
    MessageBoxUI* ui = MessageBoxUI::Instance();
    // An empty string means that no message box is open, which a test can assert before it
    // answers.
    if (!ui->IsVisible()) return "";
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "ContentLabel")->text();
  }
  void Answer(const char* button) {
    ASSERT_TRUE(engine::UIDriver::Click(std::string("UI Root/MessageBoxUI/") + button)) << button;
    clock.StepFrames(5);
  }
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }

  std::unique_ptr<CommonPetInfoContainer> panel;
};

// Shows pet 11 and then a locked egg from the same bag, so the second refresh has to undo what the
// first one made visible.
TEST_F(CommonPetInfoContainerTest, APetFillsTheThreePartsAndAnEggOnlyTheBottomAndItsTip) {
  auto pet = Pet(11, 2, 12, 3);
  pet->set_hp(7);
  auto egg = pet_widget_test::Egg(12, 4, 60);
  egg->set_islock(true);
  Bag({pet, egg});
  Show(ePCT_BagContainer, 1);
  EXPECT_TRUE(Active("TopContainer"));
  EXPECT_TRUE(Active("MiddleContainer"));
  EXPECT_FALSE(Active("EggTipContainer"));
  EXPECT_EQ(Text("TopContainer/NameLabel"), "Skyfin");
  EXPECT_EQ(Text("TopContainer/LvLabel/NumberLabel"), "12");
  EXPECT_EQ(Text("TopContainer/PetHoldLabel"), "nothing");
  EXPECT_EQ(Text("TopContainer/PetFeaturesLabel"), "Plain");
  EXPECT_EQ(Text("TopContainer/PetCharacterLabel"), "Calm");
  // Two attributes: the first badge shows the second one.
  EXPECT_EQ(Child("TopContainer/PetAttrLabel/AttrSprite1")->GetComponent<engine::UISprite>()->spriteName,
            "PetAttr" + std::to_string(static_cast<int>(ePetAttributeType::ePAT_Flying)));
  EXPECT_TRUE(Active("TopContainer/PetAttrLabel/AttrSprite2"));
  // The fixture's species has no base stats, so the maximum is 0: an empty bar, no division.
  EXPECT_EQ(Text("TopContainer/HpProgressBar/ValueLabel"), "7/0");
  EXPECT_FLOAT_EQ(Child("TopContainer/HpProgressBar")->GetComponent<engine::UIProgressBar>()->value(), 0.0f);
  // Exactly one build, although Show refreshes twice: the first refresh runs on the panel's
  // initial address, which holds no pet, and returns before it reaches the parts.
  EXPECT_EQ(panel->GetTopContainer()->GetModelBuilds(), 1u);
  // A redraw replaces the open preview; the old one is closed before its request goes.
  panel->Refresh(ePCT_BagContainer, 1);
  EXPECT_EQ(panel->GetTopContainer()->GetModelBuilds(), 2u);
  EXPECT_NE(panel->GetTopContainer()->GetPreviewWidget()->GetModleBasePreview(), nullptr);
  // A bag pet can go to the team but not to the bag, so one button shows its enabled sprite and
  // the other its disabled one.
  EXPECT_TRUE(Active("DownContainer/GetOutButton/EnableSprite"));
  EXPECT_TRUE(Active("DownContainer/PutInButton/DisableSprite"));
  EXPECT_TRUE(Active("DownContainer/ReleaseButton"));

  panel->Refresh(ePCT_BagContainer, 2);
  EXPECT_FALSE(Active("TopContainer"));
  EXPECT_FALSE(Active("MiddleContainer"));
  EXPECT_TRUE(Active("EggTipContainer"));
  EXPECT_FALSE(Active("DownContainer/ReleaseButton"));  // the egg is locked
}

// Reading the labels while the panel is hidden proves that nothing was drawn: the name stays that
// of position 1 until SetVisable(true) refreshes the stored position 2.
TEST_F(CommonPetInfoContainerTest, ARefreshWhileHiddenOnlyRemembersTheAddressUntilShown) {
  Bag({Pet(11, 1), Pet(12, 3)});
  Show(ePCT_BagContainer, 1);
  panel->SetVisable(false);
  panel->Refresh(ePCT_BagContainer, 2);
  EXPECT_EQ(panel->GetLastIndex(), 2u);
  EXPECT_EQ(Text("TopContainer/NameLabel"), "Emberkit");
  panel->SetVisable(true);
  EXPECT_EQ(Text("TopContainer/NameLabel"), "Blazeroc");
}

// Each case gives the stores' contents, the pet shown, the button pressed and the hints and
// requests expected. In "the last living pet" the team of two passes the count check, then pet 1
// is left out as the one to move and pet 2 has 0 hp, so no living pet remains. In "a full box" one
// boxed pet meets a capacity of 1, and 1 < 1 fails.
TEST_F(CommonPetInfoContainerTest, MovesBetweenTeamAndBagAreCheckedBeforeAnyRequest) {
  const struct {
    const char* name;
    std::vector<PetPtr> team;
    std::vector<PetPtr> bag;
    std::uint32_t capacity;
    ePetContainerType shown;
    std::uint32_t pos;
    const char* button;
    std::vector<std::string> hints;
    std::vector<std::uint32_t> sent;
  } cases[] = {
      {"bag to a team with room", {Pet(1, 1)}, {Pet(9, 1)}, 300, ePCT_BagContainer, 1, "GetOutButton", {}, {MSG_PET_MOVE_TEAM_REQ}},
      {"bag to a full team",
       {Pet(1, 1), Pet(2, 1), Pet(3, 1), Pet(4, 1), Pet(5, 1), Pet(6, 1)},
       {Pet(9, 1)},
       300,
       ePCT_BagContainer,
       1,
       "GetOutButton",
       {"team full"},
       {}},
      {"the only team pet", {Pet(1, 1)}, {}, 300, ePCT_TeamContainer, 1, "PutInButton", {"keep one"}, {}},
      {"the last living pet", {Pet(1, 1), Dead(2)}, {}, 300, ePCT_TeamContainer, 1, "PutInButton", {"keep one standing"}, {}},
      {"a full box", {Pet(1, 1), Pet(2, 1)}, {Pet(9, 1)}, 1, ePCT_TeamContainer, 2, "PutInButton", {"box full"}, {}},
      {"team to bag", {Pet(1, 1), Pet(2, 1)}, {}, 300, ePCT_TeamContainer, 2, "PutInButton", {}, {MSG_PET_MOVE_BAG_REQ}},
      {"a disabled button", {Pet(1, 1), Pet(2, 1)}, {}, 300, ePCT_TeamContainer, 2, "GetOutButton", {}, {}},
  };
  // The cases share one panel and one set of managers, so each sends its team, bag and capacity
  // again before it shows a pet.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Team(c.team);
    Bag(c.bag);
    Capacity(c.capacity);
    Show(c.shown, c.pos);
    // Frames and hints from the set-up of this case or from the previous case are dropped here,
    // just before the press that is measured.
    TakeSent();
    hints.clear();
    Press(std::string("DownContainer/") + c.button);
    EXPECT_EQ(hints, c.hints);
    EXPECT_EQ(SentTypes(), c.sent);
  }
}

// Nothing selects a slot in the team row here, yet position 3 must be sent. The two other living
// pets let the press pass the team checks.
TEST_F(CommonPetInfoContainerTest, TeamToBagMovesTheShownPetNotTheRowSelection) {
  Team({Pet(1, 1), Pet(2, 1), Pet(3, 1)});
  Show(ePCT_TeamContainer, 3);
  TakeSent();
  Press("DownContainer/PutInButton");
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgPetMoveBagReq>(sent[0]).teampetposindex(), 3u);
}

// One empty rune entry is enough, because the question depends on the number of runes, and an item
// counts as held when its id is not 0.
TEST_F(CommonPetInfoContainerTest, TheReleaseQuestionNamesWhatThePetCarries) {
  const struct {
    bool rune;
    std::uint32_t item;
    const char* text;
  } cases[] = {
      {true, 0, "Emberkit wears runes"},
      {false, 0, "free Emberkit?"},
      {false, 5, "Emberkit holds"},
      {true, 5, "Emberkit has both"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto pet = Pet(9, 1);
    if (c.rune) pet->add_runedata();
    pet->set_carryitemid(c.item);
    Bag({pet});
    Show(ePCT_BagContainer, 1);
    Press("DownContainer/ReleaseButton");
    // Searches for the text inside the box, so whatever surrounds it does not matter.
    EXPECT_NE(Box().find(c.text), std::string::npos) << Box();
    // Declining closes the box without a release, which leaves the pet and the screen ready for
    // the next case.
    Answer("NoButton");
  }
}

// The question is asked about pet 8 at position 2. Before the answer pet 8 moves to position 1 and
// pet 7 takes its place, so a release by the old position would hit pet 7.
TEST_F(CommonPetInfoContainerTest, ReleaseActsOnThePetAskedAboutWhereverItStandsThen) {
  Bag({Pet(7, 1), Pet(8, 3)});
  Show(ePCT_BagContainer, 2);
  Press("DownContainer/ReleaseButton");
  ASSERT_NE(Box(), "");
  // Meanwhile the bag changes and the panel moves to another pet.
  Bag({Pet(8, 3), Pet(7, 1)});
  // The panel now shows pet 7, so a handler that read the shown pet at answer time would also pick
  // the wrong one.
  panel->Refresh(ePCT_BagContainer, 2);
  TakeSent();
  Answer("YesButton");
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_PET_RELEASE_REQ));
  const auto req = Parse<pb::MsgPetReleaseReq>(sent[0]);
  EXPECT_EQ(req.petposinfo().posindex(), 1u);  // pet 8, now first
  EXPECT_EQ(req.petposinfo().container(), static_cast<std::uint32_t>(ePCT_BagContainer));
}

// Both containers have a pet at position 1, locked in the team and unlocked in the bag, so the
// container alone tells the two events apart.
TEST_F(CommonPetInfoContainerTest, ALockEventOfAnotherContainerLeavesThePanelAlone) {
  auto teamPet = Pet(1, 1);
  teamPet->set_islock(true);
  Team({teamPet, Pet(2, 1), Pet(3, 1)});
  Bag({Pet(7, 1), Pet(8, 1), Pet(9, 1)});
  Show(ePCT_BagContainer, 1);
  ASSERT_TRUE(Active("DownContainer/ReleaseButton"));
  PetMgr::Instance().OnPetLockStateAction.Invoke(ePCT_TeamContainer, 1);
  EXPECT_TRUE(Active("DownContainer/ReleaseButton"));
  EXPECT_TRUE(Active("TopContainer/LockButton/UnLockSprite"));
  auto locked = Pet(7, 1);
  locked->set_islock(true);
  // The sync comes before the event, because the event carries only an address and the handler
  // reads the lock flag from PetMgr.
  Bag({locked, Pet(8, 1), Pet(9, 1)});
  PetMgr::Instance().OnPetLockStateAction.Invoke(ePCT_BagContainer, 1);
  EXPECT_FALSE(Active("DownContainer/ReleaseButton"));
  EXPECT_TRUE(Active("TopContainer/LockButton/LockSprite"));
  EXPECT_FALSE(Active("TopContainer/LockButton/UnLockSprite"));
}

}  // namespace
