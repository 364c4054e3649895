/*
 * Checks the show queue end to end: messages go in through the network manager, a stepped clock
 * drives the show, and results are read from the queue, the show's objects, the tip and the pet
 * ids reported as finished. SetUp hooks the module's Run to the frame update, so a show moves on
 * only as the clock is stepped. The tests call CheckHandle themselves to start the front record,
 * and CloseTip ends a show that has reached its tip.
 */
#include "pet/growth/evolution/pet_evolution_show_module.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "engine/ui/ui_camera.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/actor/actor_template_components.h"
#include "world/sound/sound_mgr.h"

namespace {

// Species 1 evolves into 2 and 2 into 3; species 9 has no row. Frames are 0.05 s.
class EvolutionShowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterActorTemplateComponents();
    using C = pet_config_test::Cells;
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "1"}, {"Name", "Mossling"}, {"ResourceName", "m_kindlamb"}},
                                  C{{"ID", "2"}, {"Name", "Mossback"}, {"ResourceName", "m_kindlamb"}},
                                  C{{"ID", "3"}, {"Name", "Mossking"}}}),
        PetConfigMgr::Instance().config, "pet");
    // {0} takes the name of the species evolved from and {1} the new one, so 1 into 2 reads
    // "Mossling became Mossback".
    Messages("Evolution_Sccess\t{0} became {1}\n");
    // Must precede module.Init(), which registers its handlers on NetMgr; TearDown releases the
    // two in the opposite order.
    NetMgr::Instance().Init();
    module.Init();
    engine::FrameDriver::Instance().update.Add([this] { module.Run(); });
    finishedPets = PetMgr::Instance().OnEvolutionAction.Add([this](std::uint64_t id) { finished.push_back(id); });
  }
  void TearDown() override {
    // The subscription captures this fixture, so it goes before anything else is taken down.
    PetMgr::Instance().OnEvolutionAction.Remove(finishedPets);
    module.Release();
    NetMgr::Instance().Release();
    DialogTest::TearDown();
  }
  // Delivers one evolution as the server would: asAnswer wraps it in the reply to a request,
  // otherwise in the unrequested push.
  static void Push(std::uint32_t from, std::uint32_t to, std::uint64_t pet, bool asAnswer = false) {
    pb::MsgPetEvolutionInfo info;
    info.set_frompetcfgid(from);
    info.set_evolvedpetcfgid(to);
    info.set_petsextype(1);
    info.set_isshiny(false);
    info.set_petid(pet);
    if (asAnswer) {
      pb::MsgPetTeamEvolutionRes res;
      res.set_petid(pet);
      *res.mutable_evolutioninfo() = info;
      Receive(MSG_PET_TEAM_EVOLUTION_RES, res);
    } else {
      pb::MsgPetEvolutionSync sync;
      *sync.mutable_evolutioninfo() = info;
      Receive(MSG_PET_EVOLUTION_SYNC, sync);
    }
  }
  bool TipShown() const {
    SystemTipsUI* tips = SystemTipsUI::Instance();
    return tips != nullptr && tips->IsVisible();
  }
  std::string TipText() const { return SystemTipsUI::Instance()->GetTalkWidget()->infoLabel()->text(); }
  // Steps whole frames until the show's own clock reaches the given time. The 1e-4 absorbs float
  // error: if 32 frames summed to 1.59999, StepTo(1.6f) would otherwise take one more frame to
  // 1.65 and already hide the "from" pet.
  void StepTo(float seconds) {
    while (module.Action()->Elapsed() + 1e-4f < seconds) clock.Step(0.05f);
  }
  // A failed ASSERT here leaves only this helper; the calling test goes on to its own checks.
  void CloseTip() {
    clock.StepFrames(10);
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/SystemTipsUI/Container/NextButton"));
    clock.StepFrames(2);
  }

  PetEvolutionShowModule module;
  std::vector<std::uint64_t> finished;
  Event<std::uint64_t>::Token finishedPets{};
};

TEST_F(EvolutionShowTest, TwoEvolutionsPlayInTurnOnTheTimelineAndEachTipCloseEndsOne) {
  Push(1, 2, 41);
  Push(2, 3, 42, true);
  ASSERT_EQ(module.Waiting().size(), 2u);
  ASSERT_TRUE(module.CheckHandle());
  EXPECT_TRUE(module.IsHandling());
  // A second begin while one runs is ignored.
  pb::MsgPetEvolutionInfo other = module.Waiting().back();
  EXPECT_FALSE(module.Action()->Begin(&other, [] {}));

  PetEvolutionShowAction* show = module.Action();
  ASSERT_NE(show->Effect(), nullptr);
  ASSERT_NE(show->FromPet(), nullptr);
  ASSERT_NE(show->ToPet(), nullptr);
  EXPECT_TRUE(show->Effect()->activeSelf());
  // 1.6 and 1.7 lie on either side of kHideFromTime (1.65), so both the state before and after the
  // step are seen; 13.95 and 14.05 do the same for kShowToTime.
  StepTo(1.6f);
  EXPECT_TRUE(show->FromPet()->activeSelf());
  StepTo(1.7f);
  EXPECT_FALSE(show->FromPet()->activeSelf());
  StepTo(13.95f);
  EXPECT_FALSE(show->ToPet()->activeSelf());
  StepTo(14.05f);
  EXPECT_TRUE(show->ToPet()->activeSelf());
  StepTo(14.4f);
  EXPECT_FALSE(TipShown());
  StepTo(14.5f);
  // One extra frame puts the clock clearly past 14.5, so rounding cannot leave the tip step
  // undone.
  clock.Step(0.05f);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(TipText(), "Mossling became Mossback");
  // Nothing ends a show but the tip.
  clock.StepFrames(100);
  EXPECT_TRUE(module.IsHandling());
  EXPECT_TRUE(finished.empty());
  CloseTip();
  EXPECT_FALSE(module.IsHandling());
  EXPECT_FALSE(module.Action()->IsRunning());
  // The show's objects are gone with it.
  EXPECT_EQ(show->Effect(), nullptr);
  EXPECT_EQ(show->FromPet(), nullptr);
  EXPECT_EQ(show->ToPet(), nullptr);
  // Only the first pet is reported; 42 is still queued until CheckHandle is called again.
  EXPECT_EQ(finished, (std::vector<std::uint64_t>{41}));
  ASSERT_EQ(module.Waiting().size(), 1u);

  // The same action object plays the second show, so this also covers a restart after finished().
  ASSERT_TRUE(module.CheckHandle());
  StepTo(14.5f);
  clock.Step(0.05f);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(TipText(), "Mossback became Mossking");
  CloseTip();
  EXPECT_EQ(finished, (std::vector<std::uint64_t>{41, 42}));
  EXPECT_TRUE(module.Waiting().empty());
  EXPECT_FALSE(module.CheckHandle());
}

// The server answers a refused evolution naming species 0: nothing is queued, nothing finishes.
TEST_F(EvolutionShowTest, ARefusalAnswerQueuesNoShow) {
  // Sent as an answer because the check for species 0 sits in OnEvolutionRes.
  Push(0, 0, 0, true);
  EXPECT_TRUE(module.Waiting().empty());
  EXPECT_FALSE(module.CheckHandle());
  EXPECT_TRUE(finished.empty());
}

TEST_F(EvolutionShowTest, AnEvolutionWithoutASpeciesRowIsDroppedAndStillFinishes) {
  Push(9, 2, 43);
  Push(1, 2, 44);
  // True although nothing plays: the record of pet 43 was taken and dropped within this call.
  ASSERT_TRUE(module.CheckHandle());
  // Refused before anything was hidden: the queue goes on at once.
  EXPECT_FALSE(module.IsHandling());
  EXPECT_FALSE(module.Action()->IsRunning());
  EXPECT_EQ(finished, (std::vector<std::uint64_t>{43}));
  // One call handles one record, so pet 44 waits for the next CheckHandle.
  ASSERT_EQ(module.Waiting().size(), 1u);
  ASSERT_TRUE(module.CheckHandle());
  EXPECT_TRUE(module.IsHandling());
}

}  // namespace
