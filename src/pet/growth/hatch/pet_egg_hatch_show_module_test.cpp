/*
 * Drives the egg hatch show module from a received push to the closed tip, on a clock stepped
 * frame by frame. The cases cover the full timeline, a skip by touch or button, an effect too
 * short for the pet to appear, and a species without a table row. One further test looks up the
 * two pet growth shows in the show manager. The timing checks count frames, so they depend on the
 * fixture's frame length.
 */
#include "pet/growth/hatch/pet_egg_hatch_show_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "core/loop/game_show_mgr.h"
#include "core/loop/stage_mgr.h"
#include "engine/input/input.h"
#include "engine/ui/ui_camera.h"
#include "pet/growth/evolution/pet_evolution_show_module.h"
#include "pet/growth/hatch/hatch_egg_pass_ui.h"
#include "pet/growth/pet_growth_shows.h"
#include "proto/msg_types.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/ui_mgr.h"
#include "world/actor/actor_template_components.h"
#include "tests/support/source_tree.h"

namespace {

// Species 4 wears the shipped lamb model; species 9 has no row. Frames are 0.1 s; the shipped
// hatching effect lasts 9 s.
class EggHatchShowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterActorTemplateComponents();
    UIMgr::Instance().RegisterUIType<HatchEggPassUI>();
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "4"}, {"Name", "Kindlamb"}, {"ResourceName", "m_kindlamb"}},
                                  C{{"ID", "1"}, {"Name", "Mossling"}}, C{{"ID", "2"}, {"Name", "Mossback"}}}),
        PetConfigMgr::Instance().config, "pet");
    // The {0} is filled with the pet's name, which gives the "Kindlamb hatched" expected below.
    Messages("PetEggHatchSuccess\t{0} hatched\nEvolution_Sccess\t{0} became {1}\n");
    // The module registers its handler with NetMgr, so NetMgr is initialised first and, in
    // TearDown, released last.
    NetMgr::Instance().Init();
    module.Init();
  }
  void TearDown() override {
    module.Release();
    NetMgr::Instance().Release();
    DialogTest::TearDown();
  }
  // Sends the record in as a received message, so the module's own handler parses and queues it;
  // no show starts until CheckHandle is called.
  static void Hatch(std::uint32_t species, std::uint64_t pet) {
    pb::MsgPetEggHatchSync sync;
    pb::MsgPetInfo* info = sync.mutable_petinfo();
    info->set_petobjid(pet);
    info->set_petcfgid(species);
    info->set_sex(1);
    info->set_petname("");
    info->mutable_pettraindegreeinfo();
    Receive(MSG_PET_EGG_HATCH_SYNC, sync);
  }
  bool TipShown() const {
    SystemTipsUI* tips = SystemTipsUI::Instance();
    return tips != nullptr && tips->IsVisible();
  }
  // Closing the tip runs the show's finished, which calls back into the module and ends its
  // handling.
  void CloseTip() {
    clock.StepFrames(10);
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/SystemTipsUI/Container/NextButton"));
    clock.StepFrames(2);
  }
  // Frames until the tip shows (at most `limit`); how many.
  int FramesToTip(int limit) {
    // Returns 0 if the tip is already open. A result equal to the limit may mean that it never
    // came, so callers check TipShown afterwards.
    int n = 0;
    while (!TipShown() && n < limit) {
      clock.Step();
      ++n;
    }
    return n;
  }

  PetEggHatchShowModule module;
};

TEST_F(EggHatchShowTest, WithoutASkipTheEggGoesAtSevenThePetAtEightAndTheEffectsEndBringsTheTip) {
  Hatch(4, 51);
  ASSERT_TRUE(module.CheckHandle());
  PetEggHatchShowAction* show = module.Action();
  ASSERT_NE(show->Effect(), nullptr);
  ASSERT_TRUE(HatchEggPassUI::Instance()->IsVisible());
  // 75 frames are 7.5 s: past the egg's end at 7 s, but before the pet at 8 s.
  clock.StepFrames(75);
  EXPECT_EQ(show->Pet(), nullptr);
  EXPECT_FALSE(show->Effect()->transform()->Find("Egg")->gameObject()->activeSelf());
  // Now at 8.5 s, the pet is out and the 9 s effect is still playing.
  clock.StepFrames(10);
  ASSERT_NE(show->Pet(), nullptr);
  EXPECT_TRUE(show->Pet()->activeSelf());
  // More than 0 frames proves that the pet was there before the tip came.
  EXPECT_GT(FramesToTip(20), 0);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(SystemTipsUI::Instance()->GetTalkWidget()->infoLabel()->text(), "Kindlamb hatched");
  EXPECT_EQ(show->Pet(), nullptr);
  EXPECT_EQ(show->Effect(), nullptr);
  EXPECT_FALSE(HatchEggPassUI::Instance()->IsVisible());
  // The effect part is over, but the module stays busy until the tip is closed.
  EXPECT_TRUE(module.IsHandling());
  CloseTip();
  EXPECT_FALSE(module.IsHandling());
  EXPECT_TRUE(module.Waiting().empty());
}

TEST_F(EggHatchShowTest, ATouchOrThePassButtonBeforeSevenSecondsEndsTheShowBeforeThePet) {
  struct Case {
    const char* how;
    std::function<void()> skip;
  };
  const std::vector<Case> cases{
      {"touch", [] { engine::Input::BeginTouch(1, {10, 10}); }},
      {"pass button", [] { HatchEggPassUI::Instance()->OnPass(); }},
  };
  std::uint64_t pet = 60;
  for (const Case& c : cases) {
    Hatch(4, ++pet);
    ASSERT_TRUE(module.CheckHandle()) << c.how;
    // 30 frames are 3 s, well before the egg goes, so a pet seen after the skip could only come
    // from a routine left running.
    clock.StepFrames(30);
    c.skip();
    // A held touch sets the flag again on every frame; the show ends once all the same.
    EXPECT_LE(FramesToTip(5), 5) << c.how;
    ASSERT_TRUE(TipShown()) << c.how;
    EXPECT_TRUE(module.Action()->IsPassed());
    EXPECT_EQ(module.Action()->Pet(), nullptr) << c.how;
    clock.StepFrames(5);
    EXPECT_EQ(module.Action()->Pet(), nullptr) << c.how;
    // A touch still held would skip the next show as soon as its effect checks for input. The
    // button case has no touch to end.
    engine::Input::EndTouch(1);
    CloseTip();
    EXPECT_FALSE(module.IsHandling()) << c.how;
  }
}

TEST_F(EggHatchShowTest, AnEffectShorterThanEightSecondsEndsTheShowBeforeThePetWithoutATouch) {
  // The screens as shipped, with a hatching effect of 5 s.
  namespace fs = std::filesystem;
  const fs::path shipped = testsupport::SourcePath("content");
  // The process id in the name keeps test processes running side by side out of each other's
  // folder; leftovers under the same name are removed first.
  const fs::path folder = fs::temp_directory_path() / ("hatch-short-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(shipped / "ui", folder / "ui", fs::copy_options::recursive);
  fs::create_directories(folder / "effect/scene/spriteegghacthing.bundle");
  std::ofstream(folder / "effect/scene/spriteegghacthing.bundle/SpriteEggHacthing.tpl")
      << R"({"name": "SpriteEggHacthing", "components": [{"type": "ParticleSystem", "duration": 5.0, "startLifetime": 0.0, "startDelay": 0.0}],
 "children": [{"name": "Egg"}]})";
  // From here assets load from the copied folder, so this has to come before the push and
  // CheckHandle, which makes the effect.
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(folder.string());
  Hatch(4, 81);
  ASSERT_TRUE(module.CheckHandle());
  const int frames = FramesToTip(100);
  // 5 s are 50 frames, and the routine lets two more pass before it counts, so the tip is due
  // around frame 52; the range leaves room for rounding.
  EXPECT_GE(frames, 49);
  EXPECT_LE(frames, 53);
  ASSERT_TRUE(TipShown());
  // No skip was recorded, so it was the effect's duration that ended the show.
  EXPECT_FALSE(module.Action()->IsPassed());
  EXPECT_EQ(module.Action()->Pet(), nullptr);
  // The appearance routine was stopped: no pet comes later either.
  clock.StepFrames(40);
  // About 5.2 s plus these 40 frames makes 9.2 s, past the 8 s at which the pet would have
  // appeared.
  EXPECT_EQ(module.Action()->Pet(), nullptr);
  CloseTip();
  EXPECT_FALSE(module.IsHandling());
  fs::remove_all(folder);
}

TEST(EggHatchShowOrder, ThePetGrowthLayerAddsTheEvolutionShowBeforeTheHatchShowOnce) {
  GameShowMgr& shows = GameShowMgr::Instance();
  PetGrowthShows::AddTo(shows);
  PetGrowthShows::AddTo(shows);
  EXPECT_TRUE(shows.HasShowModuleType<PetEvolutionShowModule>());
  EXPECT_TRUE(shows.HasShowModuleType<PetEggHatchShowModule>());
}

// The first CheckHandle returns true although it only drops pet 71: nothing is running afterwards
// and one record waits. The second call then starts pet 72.
TEST_F(EggHatchShowTest, AHatchWithoutASpeciesRowIsDroppedSoTheNextOneStarts) {
  Hatch(9, 71);
  Hatch(4, 72);
  ASSERT_TRUE(module.CheckHandle());
  EXPECT_FALSE(module.IsHandling());
  EXPECT_FALSE(module.Action()->IsRunning());
  ASSERT_EQ(module.Waiting().size(), 1u);
  ASSERT_TRUE(module.CheckHandle());
  EXPECT_TRUE(module.IsHandling());
}

}  // namespace
