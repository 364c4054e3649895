/*
 * Runs the queue and the learning screen together on a stepped clock, feeding server messages in
 * through Receive and reading requests back through Sent. SetUp fills the config tables and the
 * team before the queue module starts, because showing a record looks up both. The tests then
 * queue entries, press the screen's widgets or the message box, and step the clock past the
 * announcement and finish delays. The managers are singletons shared between tests, so TearDown
 * releases them.
 */
#include "pet/ui/learn/learn_new_skill_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/learn/learn_skill_ui.h"
#include "pet/ui/pet_screens.h"
#include "proto/msg_types.h"
#include "core/util/engine_extends.h"

namespace {

// The fields of one sent request, with a defaulted equality so that whole lists can be compared in
// one expectation.
struct Choice {
  std::uint64_t pet;
  std::uint32_t index;
  std::uint32_t skill;
  bool operator==(const Choice&) const = default;
};

// Species 1; skills 401 to 406 and 500 (the new ones); pets 11, 12 and 13 in the team with four
// skills each, pet 14 with three.
class LearnNewSkillMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    // The tips and box texts are built from these formats, so the expected strings below depend on
    // them: "{0} learned {1}" gives "Pet14 learned Move501".
    Messages("LearnNewSkill\t{0} learned {1}\nLearnSkillUI_LearnSkill\tlearn {0}?\nLearnSkillUI_ForgetSkill\tforget {0}?\n"
             "LearnSkillUI_GiveUpNewSkill\tgive up {0}?\nTirqSDKGameOrderIdMgr_5\tOK\nTirqSDKAPIPayMgr_12\tCancel\n");
    auto species = std::make_shared<PetConfig>();
    species->ID = 1;
    species->Name = "Cinderpup";
    PetConfigMgr::Instance().config.Set(1, species);
    for (std::int32_t id : {401, 402, 403, 404, 405, 406, 500, 501}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      row->Name = "Move" + std::to_string(id);
      row->PP = 15;
      // Skill 500 gets a negative power, which the new skill's widget is expected to show as "-".
      row->Power = id == 500 ? -1 : 40;
      row->Accuracy = 100;
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    PetMgr::Instance().Init();
    // The team goes in through the same sync message the game receives, so PetMgr must be
    // initialised first. Position 1 holds pet 11 and position 4 holds pet 14, the one with a free
    // slot.
    pb::MsgTeamPetSync sync;
    for (std::uint32_t pos = 1; pos <= 4; ++pos) {
      auto* e = sync.add_teampetinfos();
      e->set_posindex(pos);
      *e->mutable_petinfo() = Pet(10 + pos, pos == 4 ? 3 : 4);
    }
    Receive(MSG_PET_TEAM_INFO_SYNC, sync);
    LearnNewSkillMgr::Instance().Init();
    clock.StepFrames(2);
  }
  void TearDown() override {
    // Released in the reverse order of SetUp.
    LearnNewSkillMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Skills are numbered from 401 and slots from 1, so three skills give 401, 402 and 403 in slots
  // 1 to 3. The PP of 5 out of 15 differs from a full 15, which tells a pet's own record from the
  // config row.
  static pb::MsgPetInfo Pet(std::uint64_t id, int skills) {
    pb::MsgPetInfo pet;
    pet.set_petobjid(id);
    pet.set_petcfgid(1);
    pet.set_petname("Pet" + std::to_string(id));
    pet.set_level(10);
    for (int i = 0; i < skills; ++i) {
      auto* s = pet.add_skillinfo();
      s->set_skillindex(static_cast<std::uint32_t>(i + 1));
      s->set_skillid(static_cast<std::uint32_t>(401 + i));
      s->set_curentpp(5);
      s->set_maxpp(15);
    }
    return pet;
  }
  static pb::MsgTeamPetSync TeamSync(std::uint32_t pos, const pb::MsgPetInfo& pet) {
    pb::MsgTeamPetSync sync;
    auto* e = sync.add_teampetinfos();
    e->set_posindex(pos);
    *e->mutable_petinfo() = pet;
    return sync;
  }
  // Builds a pet with a single record. The skill count here only shapes the entry's copy; the
  // screen shows the team's copy, so a test that changes the entry must sync the team too.
  static LearnNewSkillPetInfo Entry(std::uint64_t id, std::uint32_t skill, bool replace, int skills = 4) {
    LearnNewSkillPetInfo entry;
    entry.petInfo = Pet(id, skills);
    pb::MsgPetLearnSkillInfo record;
    record.set_skillid(skill);
    record.set_isneedreplace(replace);
    entry.petSkillInfoList.push_back(record);
    return entry;
  }
  // Takes the list by value, so the reversal in NewLearnSkill happens to this copy and temporaries
  // can be passed.
  static void Queue(std::vector<LearnNewSkillPetInfo> list, std::function<void()> done = nullptr) {
    LearnNewSkillMgr::Instance().NewLearnSkill(list, std::move(done));
  }
  std::vector<Choice> Sent() {
    std::vector<Choice> out;
    // TakeSent hands over the frames sent so far, and other message types are skipped. A later
    // call therefore reports only the choices made since.
    for (const SentFrame& f : TakeSent()) {
      if (f.type != static_cast<std::uint32_t>(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ)) continue;
      const auto req = Parse<pb::MsgPetTeamSelectNewSkillReq>(f);
      out.push_back({req.petid(), req.index(), req.skillid()});
    }
    return out;
  }
  // Reads the pet the screen was last filled with, which does not prove that the screen is
  // visible. 0 means it has not been filled.
  static std::uint64_t ShownPet() {
    const pb::MsgPetInfo* pet = LearnSkillUI::Instance()->GetPetInfo();
    return pet != nullptr ? pet->petobjid() : 0;
  }
  // The system tips' line (the tips screen's header does not mix with the skill table's).
  std::string Tip() const {
    const auto* label = EngineExtends::GetChildControl<engine::UILabel>(uiRoot, "SystemTipsUI/Container/InfoLabel");
    return label != nullptr ? label->text() : std::string("<no tips>");
  }
  void GiveUp() {
    LearnSkillUI::Instance()->OnGiveUpClicked();
    // The confirmation box needs a few frames before its button can be clicked; the choice is sent
    // by that click.
    clock.StepFrames(2);
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  }
};

TEST_F(LearnNewSkillMgrTest, WaitingPetsComeFirstThenEachBatchInReverseWithTheAnnounceAndFinishDelays) {
  LearnNewSkillMgr& mgr = LearnNewSkillMgr::Instance();
  Queue({Entry(14, 501, false, 3)});  // announced: learned into a free slot
  EXPECT_EQ(Tip(), "Pet14 learned Move501");
  // Pet 14 is still being announced, so this batch only queues and the screen stays unfilled.
  Queue({Entry(11, 500, true), Entry(12, 500, true)});
  ASSERT_EQ(mgr.GetQueue().size(), 3u);
  EXPECT_EQ(mgr.GetQueue()[1].petInfo.petobjid(), 12u);
  EXPECT_EQ(mgr.GetQueue()[2].petInfo.petobjid(), 11u);
  EXPECT_EQ(ShownPet(), 0u);
  // 1.9 s falls short of the 2 s announcement and the next 0.2 s passes it, which pins the delay
  // from both sides.
  clock.StepSeconds(1.9f);
  EXPECT_EQ(mgr.GetQueue().size(), 3u);  // still announcing
  clock.StepSeconds(0.2f);
  ASSERT_EQ(ShownPet(), 12u);
  const auto& ready = MainSceneOpenUIMgr::Instance().GetReadyOpenUIList();
  EXPECT_EQ(std::count(ready.begin(), ready.end(), LearnSkillUI::Instance()), 1);
  EXPECT_EQ(LearnSkillUI::Instance()->GetOpenPrority(), -100);
  GiveUp();
  // Giving up still sends a request, with slot 0 and the new skill's id.
  EXPECT_EQ(Sent(), (std::vector<Choice>{{12, 0, 500}}));
  clock.StepSeconds(0.1f);
  EXPECT_EQ(mgr.GetQueue().size(), 2u);  // the finish waits 0.2 s
  // 0.1 s and 0.15 s add up to 0.25 s, just past the finish delay. Pet 12 then leaves the queue
  // and pet 11 takes the screen.
  clock.StepSeconds(0.15f);
  EXPECT_EQ(ShownPet(), 11u);
  EXPECT_EQ(mgr.GetQueue().size(), 1u);
  // An answer for a given-up skill shows no tip.
  pb::MsgPetTeamSelectNewSkillRes res;
  res.set_petid(12);
  res.set_index(0);
  res.set_skillid(500);
  Receive(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, res);
  EXPECT_EQ(Tip(), "Pet14 learned Move501");
  // The same answer with a real slot does announce the skill, so the unchanged tip above came from
  // slot 0 alone.
  res.set_index(2);
  Receive(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, res);
  EXPECT_EQ(Tip(), "Pet12 learned Move500");
}

TEST_F(LearnNewSkillMgrTest, TheSlotChoiceSendsTheRecordsOwnSlotAndAFreeSlotAtOnce) {
  // The server lists the records out of slot order: widget 1 shows the skill of slot 3.
  LearnNewSkillPetInfo shuffled = Entry(11, 500, true);
  shuffled.petInfo.mutable_skillinfo(0)->set_skillindex(3);
  shuffled.petInfo.mutable_skillinfo(2)->set_skillindex(1);
  // The screen is filled from the team by pet id, so the shuffled order has to reach PetMgr and
  // not just the queued entry.
  Receive(MSG_PET_TEAM_INFO_SYNC, TeamSync(1, shuffled.petInfo));
  std::vector<LearnNewSkillPetInfo> list{shuffled, Entry(14, 500, true, 3)};
  LearnNewSkillMgr::Instance().NewLearnSkill(list, nullptr);
  EXPECT_EQ(list[0].petInfo.petobjid(), 14u);  // the caller's list is reversed in place
  ASSERT_EQ(ShownPet(), 14u);
  LearnSkillUI* ui = LearnSkillUI::Instance();
  EXPECT_EQ(ui->GetSlotWidget(3)->GetSkillId(), 403u);
  // Pet 14 has three skills, so the fourth widget stays cleared and reads as a free slot.
  EXPECT_EQ(ui->GetSlotWidget(4)->GetSkillId(), 0u);
  EXPECT_EQ(ui->GetNewSkillWidget()->GetView().powerNumberLabel->text(), "-");
  EXPECT_EQ(ui->GetNewSkillWidget()->GetView().ppNumberLabel->text(), "15/15");
  ui->GetSlotWidget(4)->OnClick();  // a free slot: no box
  EXPECT_EQ(Sent(), (std::vector<Choice>{{14, 4, 500}}));
  clock.StepSeconds(0.3f);
  ASSERT_EQ(ShownPet(), 11u);
  EXPECT_EQ(ui->GetSlotWidget(1)->GetSkillId(), 401u);
  // The PP comes from the pet's record here, whereas the new skill above showed the config row's
  // 15 as both values.
  EXPECT_EQ(ui->GetSlotWidget(1)->GetView().ppNumberLabel->text(), "5/15");
  EXPECT_EQ(ui->GetSlotWidget(1)->GetView().hitRateLabel->text(), "100%");
  ui->GetSlotWidget(1)->OnClick();
  clock.StepFrames(2);
  EXPECT_TRUE(Sent().empty());  // waits for the confirmation
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  // Widget 1 shows skill 401, whose record says slot 3, so slot 3 is sent and not the widget's own
  // number.
  EXPECT_EQ(Sent(), (std::vector<Choice>{{11, 3, 500}}));
}

TEST_F(LearnNewSkillMgrTest, ABlockedRecordIsDroppedAndEveryCallersFinishRunsOnceInOrder) {
  std::vector<std::string> ran;
  // Pet 99 is not in the team and skill 777 has no row: neither can be shown nor announced.
  Queue({Entry(99, 500, true), Entry(12, 777, false)}, [&] { ran.push_back("first"); });
  // Both drops happen inside the Queue call, so the queue is empty and the finish action has run
  // with no clock step.
  EXPECT_TRUE(LearnNewSkillMgr::Instance().GetQueue().empty());
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  ran.clear();
  Queue({Entry(13, 500, true)}, [&] { ran.push_back("first"); });
  ASSERT_EQ(ShownPet(), 13u);
  // Reversed, this batch puts pet 14 before pet 99, so the blocked record comes last and the queue
  // empties on a drop.
  Queue({Entry(99, 500, true), Entry(14, 501, false, 3)}, [&] { ran.push_back("second"); });
  EXPECT_EQ(ShownPet(), 13u);  // the record on the screen stays; the new batch waits behind it
  GiveUp();
  clock.StepSeconds(0.3f);
  EXPECT_EQ(Tip(), "Pet14 learned Move501");
  EXPECT_TRUE(ran.empty());
  // Pet 14's announcement ends, pet 99 is dropped at once, and only then do both callers' actions
  // run, the earlier caller's first.
  clock.StepSeconds(2.1f);
  EXPECT_TRUE(LearnNewSkillMgr::Instance().GetQueue().empty());
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(LearnSkillUI::Instance()->IsVisible());
  clock.StepSeconds(5.0f);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(LearnNewSkillMgrTest, ATeamSyncWhileShownRefreshesTheSlotsFromTheFreshRecord) {
  Queue({Entry(11, 500, true)});
  LearnSkillUI* ui = LearnSkillUI::Instance();
  // The refresh depends on the subscription made in OnPreOpen, so the screen is opened before the
  // sync arrives.
  ui->SetVisible(true, false);
  clock.StepFrames(3);
  pb::MsgPetInfo fresh = Pet(11, 4);
  // The second record changes from 402 to 406, so the second widget must follow it.
  fresh.mutable_skillinfo(1)->set_skillid(406);
  Receive(MSG_PET_TEAM_INFO_SYNC, TeamSync(1, fresh));
  EXPECT_EQ(ui->GetSlotWidget(2)->GetSkillId(), 406u);
}

}  // namespace
