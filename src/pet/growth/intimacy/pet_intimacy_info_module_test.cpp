/*
 * Drives the intimacy tab through the real pet screen: a fixture fills small config tables,
 * installs fake ports and opens the tab, and the tests push pet records as server messages, click
 * buttons by path and compare labels, hints and sent requests. The pushes, the animation and the
 * screen share one fake clock, so a test must step it before a change is visible. Calls run in a
 * fixed order: Team puts a pet on the screen, Open shows the tab and sets `module`, and later Team
 * calls change the record under the open tab. The first test needs no open tab, as it calls static
 * functions.
 */
#include "pet/growth/intimacy/pet_intimacy_info_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/growth/intimacy/intimacy_screens.h"
#include "pet/growth/intimacy/pet_intimacy_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_test_support.h"
#include "pet/ui/attr/pet_info_module_attr_label.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screens.h"
#include "proto/msg_types.h"

namespace {

using T = ePetValueType;

// Records hints instead of drawing them. The two lists grow together, so entry i of both belongs
// to the same hint; a test that compares `atOffset` has to clear both lists first.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3* offset) override {
    shown.push_back(text);
    // The null check comes first, since a hint may arrive without an offset. 450 is exact in a
    // float, so comparing with == is sound.
    atOffset.push_back(offset != nullptr && offset->x == 450.0f);
  }
  std::vector<std::string> shown;
  std::vector<bool> atOffset;
};

// Opens the intimacy function alone, so every other function type reads as closed.
struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override { return type == eFunctionTokenType::eFTT_Intimacy; }
};

// The trailing slash matters: the helpers append child paths directly to this prefix.
constexpr const char* kTab = "UI Root/PetNewUI/PetContainer/IntimacyContainer/";

// Three levels with binary-exact ranges: 1 spans 0..8, 2 spans 8..16 (a non-zero minimum), 3 is
// the top. Wash materials 501..506 by lock count, lock materials 601..605.
class PetIntimacyInfoModuleTest : public NetScreenFixture {
 protected:
  // The tables and ports are filled before the managers and the screen start, so nothing in them
  // starts on an empty table.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    RegisterIntimacyScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillSpecies();
    pet_test::FillNatures();
    auto constants = pet_test::MathConstants();
    // Halves and quarters are exact in binary, so expected numbers need no tolerance for these
    // factors.
    constants.push_back({"IntimacyTransitionWeight", "0.5"});
    constants.push_back({"HpIntimacyIncrement", "0.25"});
    pet_test::FillConstants(constants);
    // One message per line, key and text split by a tab. The texts all differ, so a recorded hint
    // tells which refusal was taken.
    Messages("PetIntimacyInfoModule_0\tLocked pet\nPetIntimacyInfoModule_1\tLevel one\nPetIntimacyInfoModule_2\tFive at most\n"
             "SystemNoOpen\tClosed\nLackGold\tFew gold\nPetLogicTool_2\tFew herbs\nPetLogicTool_7\tFew clasps\n");
    const std::string lock = "601;602;603;604;605";
    const std::string lockN = "1;2;3;4;5";
    const std::string need = "501;502;503;504;505;506";
    const std::string needN = "1;2;3;4;5;6";
    // Cost lists are split by semicolons and read by lock count. With 0 locks the wash takes 1 of
    // item 501 and no lock material; with 2 locks it takes 3 of item 503 and 2 of item 602. Gold
    // depends on the level: 100, 200, 400.
    ConfigUtility::FilleConfig<uint32_t, PetIntimacyConfig>(
        Tsv({"IntimacyLv", "MinValue", "MaxValue", "ConvertCostDiamond", "LockCostItem", "LockItemNumber", "CostGold", "NeedItem",
             "ItemNumber", "TotalWeight"},
            {{"1", "0", "8", "10", lock, lockN, "100", need, needN, "0.5"},
             {"2", "8", "16", "20", lock, lockN, "200", need, needN, "1"},
             {"3", "16", "24", "40", lock, lockN, "400", need, needN, "2"}}),
        PetIntimacyConfigMgr::Instance().config, "PetIntimacy");
    PetPorts::Instance().hints = hints;
    PetPorts::Instance().holdings = holdings;
    PetPorts::Instance().functions = std::make_shared<Functions>();
    // Looks the count up at call time, so a test may replace `holdings->items` later and the tab
    // sees the new amount.
    ApproachPorts::Instance().itemNumber = [this](std::uint32_t id) { return holdings->GetItemNumber(id); };
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    PetIntimacyMgr::Instance().Init();
    ui = PetNewUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  // The screen goes first, then the two pet managers in reverse of their start. The net fixture
  // goes last because PetIntimacyMgr::Release unregisters through NetMgr and does nothing once
  // that is gone.
  void TearDown() override {
    ui->Release();
    PetIntimacyMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Locks the first `locks` stats, so 1 locks Hp alone and 5 leaves just speed open. A values list
  // under six entries stays short on purpose, to test short records. The default id keeps
  // successive records the same pet; another id makes it a different one.
  static pb::MsgPetInfo Pet(std::uint32_t level, std::vector<std::uint32_t> values, int locks = 0, std::uint64_t id = 1) {
    pb::MsgPetInfo pet = pet_test::Pet(id, 1);
    pet.set_intimacylv(level);
    // Adding to a repeated field appends, so the base record's own entries must go first.
    pet.clear_intimacyattrvalue();
    pet.clear_intimacyattrlock();
    for (const std::uint32_t v : values) pet.add_intimacyattrvalue(v);
    for (int i = 0; i < 6; ++i) pet.add_intimacyattrlock(i < locks);
    return pet;
  }
  // Pushes the record as a team sync, the way it arrives in play. The short step lets the screen
  // react, yet is far below the 0.3 s animation, so a test can still catch it at its start.
  void Team(const pb::MsgPetInfo& pet, std::uint32_t slot = 1) {
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{slot, pet}}));
    clock.Step(0.01f);
  }
  // Half a second passes before the tab is chosen, then one more step lets it draw. The asserts
  // here leave this helper but not the calling test, so `module` may still be null after a
  // failure.
  void Open() {
    ui->SetVisible(true, false);
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    ui->ShowUIByTabType(ePUITT_Intimacy);
    clock.Step(0.01f);
    module = ui->GetPetUIInfoModule<PetIntimacyInfoModule>(ePUITT_Intimacy);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(module->IsVisible());
  }
  // Keeps the intimacy messages and drops other traffic. The range test relies on the wash request
  // having the lowest number of the group and the lock reply the highest. Frames are taken out as
  // they are read, so a second call lists just what was sent in between.
  std::vector<std::uint32_t> Sent() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) {
      if (f.type >= MSG_PETINTIMACY_WASH_REQ && f.type <= MSG_PETINTIMACY_LOCKATTR_RES) types.push_back(f.type);
    }
    return types;
  }
  // The item a cost widget shows and its "held/needed" text, or "none" once cleared.
  static std::string Item(GainApporchRewardItemWidget* w, const std::string& slot) {
    const auto& item = w->GetRewardItemWidget()->GetRewardItem();
    if (!item) return "none";
    const engine::GameObject* go = engine::UIDriver::Find(std::string(kTab) + "DownContainer/" + slot + "/NumberLabel");
    const engine::UILabel* number = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
    // A cleared widget keeps its last item but empties its number.
    if (number == nullptr || number->text().empty()) return "none";
    return std::to_string(item->id) + " " + number->text();
  }
  // `n` counts from 1, as the object names do. A missing label gives "?", which fails the
  // comparison instead of crashing.
  static std::string Number(std::size_t n) {
    const engine::GameObject* go = engine::UIDriver::Find(std::string(kTab) + "CenterContainer/AttrTitleLabel" + std::to_string(n) + "/NumberLabel");
    const engine::UILabel* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
    return label != nullptr ? label->text() : "?";
  }
  // A path that finds nothing also reads as inactive, so a false result alone does not prove that
  // the object exists.
  static bool Active(const std::string& path) {
    const engine::GameObject* go = engine::UIDriver::Find(std::string(kTab) + path);
    return go != nullptr && go->activeInHierarchy();
  }

  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
  PetNewUI* ui = nullptr;
  PetIntimacyInfoModule* module = nullptr;
};

TEST_F(PetIntimacyInfoModuleTest, ChartOrderAndBandColour) {
  const PetIntimacyConfig* first = PetIntimacyConfigMgrTool::GetByIntimacyLv(1);
  const PetIntimacyConfig* second = PetIntimacyConfigMgrTool::GetByIntimacyLv(2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Values by stat: Hp 8, attack 2, defense 4, special attack 6, special defence 0, speed 1.
  const LerpData one = PetIntimacyInfoModule::MakeLerpData(Pet(1, {8, 2, 4, 6, 0, 1}), *first);
  // The values come out in chart order: Hp 8/8, special defence 0/8, special attack 6/8, speed
  // 1/8, defence 4/8, attack 2/8.
  EXPECT_EQ(one.Values, (std::array<float, 6>{1.0f, 0.0f, 0.75f, 0.125f, 0.5f, 0.25f}));
  // Level 1: a = 0, b = 1, t = 5 / 6 x mean.
  const float mean = (1.0f + 0.0f + 0.75f + 0.125f + 0.5f + 0.25f) / 6.0f;
  const engine::Color c1 = engine::Color::Lerp(PetIntimacyInfoModule::LERP_COLORS[0], PetIntimacyInfoModule::LERP_COLORS[1], 5.0f / 6.0f * mean);
  EXPECT_FLOAT_EQ(one.Color.r, c1.r);
  // A non-zero minimum starts the axes at 0.4; a short list reads 0, below the minimum.
  const LerpData two = PetIntimacyInfoModule::MakeLerpData(Pet(2, {16, 12}), *second);
  // Level 2 spans 8..16, so attack 12 is halfway: 0.4 + 0.6 x 0.5 = 0.7, on the last axis. Hp at
  // 16 reaches 1, and the four absent values stay at 0.4 instead of dropping below it.
  const std::array<float, 6> axes{1.0f, 0.4f, 0.4f, 0.4f, 0.4f, 0.7f};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(two.Values[i], axes[i]) << i;
  EXPECT_EQ(two.Attrs, (std::array<std::uint32_t, 6>{16, 12, 0, 0, 0, 0}));
  // Level 7: from grey 0.5 toward green, t = (12 - 7) / 6 x mean (a float division).
  const std::array<float, 6> half{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  const engine::Color c7 = PetIntimacyInfoModule::BandColor(7, half);
  // With t = 5/6 x 0.5, about 0.417, green rises to about 0.708 and red falls to about 0.292. An
  // integer division would make 5/6 zero and leave both at 0.5.
  EXPECT_FLOAT_EQ(c7.g, 0.5f + 0.5f * (5.0f / 6.0f * 0.5f));
  EXPECT_FLOAT_EQ(c7.r, 0.5f - 0.5f * (5.0f / 6.0f * 0.5f));
  // Past the last band both ends are the last colour.
  const engine::Color c40 = PetIntimacyInfoModule::BandColor(40, half);
  EXPECT_FLOAT_EQ(c40.b, PetIntimacyInfoModule::LERP_COLORS[5].b);
  // An empty range gives no progress rather than a division by zero.
  PetIntimacyConfig flat = *first;
  flat.MaxValue = 0;
  EXPECT_EQ(PetIntimacyInfoModule::MakeLerpData(Pet(1, {5, 5, 5, 5, 5, 5}), flat).Values, (std::array<float, 6>{}));
}

TEST_F(PetIntimacyInfoModuleTest, WashCostFollowsTheLockCountAndTheSixthLockIsRefused) {
  struct Case {
    int locks;
    std::string material, lockMaterial;
  };
  // Six locks (more than the server allows) use the last wash entry and the last lock entry.
  const Case cases[] = {{0, "501 0/1", "none"},    {1, "502 0/2", "601 0/1"}, {2, "503 0/3", "602 0/2"}, {3, "504 0/4", "603 0/3"},
                        {4, "505 0/5", "604 0/4"}, {5, "506 0/6", "605 0/5"}, {6, "506 0/6", "605 0/5"}};
  Team(Pet(1, {1, 1, 1, 1, 1, 1}));
  Open();
  // The pushes reuse one pet id, so these are lock changes on the open tab. Nothing is held, hence
  // the 0 before each slash.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locks);
    Team(Pet(1, {1, 1, 1, 1, 1, 1}, c.locks));
    EXPECT_EQ(Item(module->GetMaterialItemWidget(), "RwdItemWidget1"), c.material);
    EXPECT_EQ(Item(module->GetLockMaterialItemWidget(), "RwdItemWidget3"), c.lockMaterial);
    // The lock count does not touch the gold price: it stays at level 1's 100.
    EXPECT_EQ(module->GetGoldItemWidget()->GetRewardItem()->number, 100u);
  }
  // A bag change does not bring a cleared lock material back.
  Team(Pet(1, {1, 1, 1, 1, 1, 1}, 0));
  // Holding item 601 matters here: a refresh that redrew the old lock cost would now show "601
  // 1/1".
  holdings->items = {{601, 1}};
  ApproachPorts::Instance().OnItemSyncAction.Invoke();
  EXPECT_EQ(Item(module->GetLockMaterialItemWidget(), "RwdItemWidget3"), "none");

  Team(Pet(1, {1, 1, 1, 1, 1, 1}, 5));
  EXPECT_TRUE(Active("CenterContainer/AttrTitleLabel6/LockOnButton"));
  EXPECT_FALSE(Active("CenterContainer/AttrTitleLabel6/LockOffButton"));
  // Drops what the setup sent, so the next check sees the clicks alone.
  TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "CenterContainer/AttrTitleLabel6/LockOnButton"));
  EXPECT_EQ(hints->shown, std::vector<std::string>{"Five at most"});
  EXPECT_EQ(hints->atOffset, std::vector<bool>{true});
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{});
  // Unlocking stays possible with five locks; the limit stops a sixth lock and nothing else.
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "CenterContainer/AttrTitleLabel1/LockOffButton"));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PETINTIMACY_LOCKATTR_REQ});
}

TEST_F(PetIntimacyInfoModuleTest, NumericPanelComparesWithUnlockedValuesAtTheTop) {
  // Attack locked at 2; every other value goes to 8 on the copy.
  pb::MsgPetInfo pet = Pet(1, {0, 2, 0, 0, 0, 0});
  pet.set_intimacyattrlock(1, true);
  Team(pet);
  Open();
  // Rebuilds by hand the copy the tab should have computed: 8 is level 1's maximum, and index 1,
  // the locked attack, keeps its 2.
  pb::MsgPetInfo top = pet;
  for (int i = 0; i < 6; ++i) {
    if (i != 1) top.set_intimacyattrvalue(i, 8);
  }
  for (std::size_t i = 0; i < 6; ++i) {
    // Stat indexes start at 0 but the enum starts at 1 with Hp, hence the + 1.
    const auto t = static_cast<T>(i + 1);
    SCOPED_TRACE(i);
    EXPECT_EQ(module->GetAttrLabel(i)->GetFromLabel()->text(), std::to_string(PetMath::GetAttrValue(t, pet)));
    EXPECT_EQ(module->GetAttrLabel(i)->GetToLabel()->text(), std::to_string(PetMath::GetAttrValue(t, top)));
  }
  // Guards the loop above, which would also pass if both labels showed the same number: unlocked
  // Hp must gain and locked attack must not.
  EXPECT_NE(module->GetAttrLabel(0)->GetFromLabel()->text(), module->GetAttrLabel(0)->GetToLabel()->text());
  EXPECT_EQ(module->GetAttrLabel(1)->GetFromLabel()->text(), module->GetAttrLabel(1)->GetToLabel()->text());
  // The shown record itself is left as it was.
  EXPECT_EQ(ui->GetCurrenctPetInfo()->intimacyattrvalue(0), 0u);
}

TEST_F(PetIntimacyInfoModuleTest, FullValuesAskTheLevelUpOncePerRecordAndNotAtTheTop) {
  Team(Pet(1, {8, 8, 8, 8, 8, 8}));
  // Clears earlier frames, so the request counted below is the one made by opening the tab.
  TakeSent();
  Open();
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PETINTIMACY_UPLV_REQ});
  EXPECT_EQ(Number(1), "MAX");
  // Redraws of the same record (a repeated push, a tab switch) do not ask again.
  Team(Pet(1, {8, 8, 8, 8, 8, 8}));
  ui->ShowUIInfoModule(ePUITT_BaseInfo);
  ui->ShowUIInfoModule(ePUITT_Intimacy);
  clock.Step(0.01f);
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{});
  // A changed record asks once more.
  Team(Pet(1, {8, 8, 8, 8, 8, 8}, 1));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PETINTIMACY_UPLV_REQ});
  // At the top level the costs and the wash button go and nothing is sent.
  Team(Pet(3, {24, 24, 24, 24, 24, 24}));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{});
  EXPECT_FALSE(Active("DownContainer"));
  EXPECT_TRUE(Active("UpContainer"));
}

TEST_F(PetIntimacyInfoModuleTest, TheRiseIsAnimatedOverAThirdOfASecondAndAnotherPetStopsIt) {
  Team(Pet(1, {8, 8, 8, 8, 8, 8}));
  Open();
  ASSERT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PETINTIMACY_UPLV_REQ});
  // The answer's record: level 2 with the values kept.
  Team(Pet(2, {8, 8, 8, 8, 8, 8}));
  EXPECT_TRUE(module->IsAnimating());
  EXPECT_EQ(module->Shown().Lv, 1u);
  clock.Step(0.1f);
  // The range labels jump to the new level's; the axes move from 1 toward 0.4.
  EXPECT_EQ(module->Shown().MinValue, 8u);
  EXPECT_EQ(module->Shown().MaxValue, 16u);
  EXPECT_GT(module->Shown().Values[0], 0.4f);
  EXPECT_LT(module->Shown().Values[0], 1.0f);
  // About 0.2 s have passed here, still short of 0.3 s; the two steps after the next check carry
  // it past the end.
  clock.Step(0.1f);
  EXPECT_TRUE(module->IsAnimating());
  clock.Step(0.1f);
  clock.Step(0.1f);
  EXPECT_FALSE(module->IsAnimating());
  EXPECT_EQ(module->Shown().Lv, 2u);
  EXPECT_EQ(module->Shown().Values[0], 0.4f);
  // 8 was "MAX" at level 1 but is the bottom of level 2's range, so the label returns to a number.
  EXPECT_EQ(Number(1), "8");

  // A wash press, then its record; another pet in the middle shows at once.
  holdings->items = {{501, 1}};
  holdings->gold = 200;
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "DownContainer/WashButton"));
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{MSG_PETINTIMACY_WASH_REQ});
  EXPECT_TRUE(module->IsWashing());
  Team(Pet(2, {12, 9, 10, 11, 13, 14}));
  EXPECT_TRUE(module->IsAnimating());
  clock.Step(0.1f);
  // Same team slot, different pet id. The identity of the pet decides, not its place, so both the
  // running animation and the wash in progress are dropped.
  Team(Pet(1, {3, 3, 3, 3, 3, 3}, 0, 7));
  EXPECT_FALSE(module->IsAnimating());
  EXPECT_FALSE(module->IsWashing());
  EXPECT_EQ(module->Shown().Lv, 1u);
  EXPECT_EQ(Number(1), "3");
}

TEST_F(PetIntimacyInfoModuleTest, InheritanceAndWashRefusalsEndInHints) {
  struct Case {
    pb::MsgPetInfo pet;
    const char* hint;
  };
  // Each case has a single reason to be refused: this pet is well above level one, and the other
  // one is not locked.
  pb::MsgPetInfo locked = Pet(3, {20, 20, 20, 20, 20, 20});
  locked.set_islock(true);
  const Case cases[] = {{Pet(1, {1, 1, 1, 1, 1, 1}), "Level one"}, {locked, "Locked pet"}};
  Team(Pet(1, {1, 1, 1, 1, 1, 1}));
  Open();
  for (const Case& c : cases) {
    hints->shown.clear();
    // The tab stays open between cases, so the click must judge the record just pushed and not the
    // one it opened with.
    Team(c.pet);
    ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "UpContainer/IntimacyButton"));
    EXPECT_EQ(hints->shown, std::vector<std::string>{c.hint});
  }
  // Nothing held: the wash check's hint, at the tab's offset, and no request.
  Team(Pet(1, {1, 1, 1, 1, 1, 1}));
  hints->shown.clear();
  hints->atOffset.clear();
  TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "DownContainer/WashButton"));
  EXPECT_EQ(hints->shown, std::vector<std::string>{"Few herbs"});
  EXPECT_EQ(hints->atOffset, std::vector<bool>{true});
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{});
  EXPECT_FALSE(module->IsWashing());
}

}  // namespace
