// The hand-in selection screens: what each lists, the pet pick's checks in order and the NPC
// command each sends.
#include "quest/ui/quest_select_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "core/services/pet_can_delete_check.h"
#include "engine/ui/ui_camera.h"
#include "net/values/misc_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/misc.pb.h"
#include "proto/rune.pb.h"
#include "quest/quest_test_support.h"
#include "rune/manager/rune_mgr.h"

namespace {

using E = eQuestStatus;
using TT = eQuestTargetType;
using quest_test::NpcObjId;

// Another feature holds pet 5 (an expedition).
class ExpeditionCheck final : public ICheckPetCanDelete {
 public:
  // Only pet 5 is refused, so the hint in the case for pet 5 can come from this check alone.
  bool IsCanPetDelete(std::uint64_t _petId) override { return _petId != 5; }
  ePetCanDeleteType GetPetCanDeleteType() override { return ePCDT_Expedition; }
};

// Runs the pet, egg and rune hand-in screens on the real managers. Pets and runes arrive as pushed
// server messages, picks are made through the screens' own items, and results are read from the
// hints shown and the commands sent.
class QuestSelectScreensTest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<QuestSelectPetUI>();
    mgr.RegisterUIType<QuestSelectEggUI>();
    mgr.RegisterUIType<QuestSelectRuneUI>();
    QuestTest::SetUp();
    PetMgr::Instance().Init();
    RuneMgr::Instance().Init();
    MiscMgr::Instance().Init();
    // The check is registered by the address of a fixture member, so TearDown has to take the same
    // address out again before the fixture is destroyed.
    PetCanDeleteChecks::Instance().RegCheckPetCanDelete(&expedition);
    // The tests compare only the ends of these messages, because {0} is filled in at the front.
    // Row 1 serves the last living team pet, row 7 the pet held by ExpeditionCheck.
    Messages("CantDeletePet1\t{0} is the last fighter\nCantDeletePet7\t{0} is away\n");
    // Species 9 is the one the targets ask for. Species 10 also gets a row, so its pets are left
    // out for not fitting and not for lacking a row.
    for (std::int32_t species : {9, 10}) {
      auto row = std::make_shared<PetConfig>();
      row->ID = species;
      PetConfigMgr::Instance().config.Set(species, row);
    }
    // The first pet is described by species 9 and the number 2, which makes it pet 2 of the tests
    // below.
    pb::MsgMiscInfoSync misc;
    misc.set_firstpetcfgid(9);
    misc.set_firstviipii(2);
    misc.set_fightpower(0);
    Push(MSG_MISC_INFO_SYNC, misc);
  }
  // Screens are hidden and the frames stepped while the managers still exist, so work a closing
  // screen has put off can finish before they are released in reverse order of Init.
  void TearDown() override {
    PetCanDeleteChecks::Instance().UnRegCheckPetCanDelete(&expedition);
    for (BaseUI* ui : {static_cast<BaseUI*>(QuestSelectPetUI::Instance()), static_cast<BaseUI*>(QuestSelectEggUI::Instance()),
                       static_cast<BaseUI*>(QuestSelectRuneUI::Instance())}) {
      // A test opens just the screens it needs, so the others may be null or hidden here.
      if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    }
    clock.StepFrames(3);
    MiscMgr::Instance().Release();
    RuneMgr::Instance().Release();
    PetMgr::Instance().Release();
    QuestTest::TearDown();
  }
  static pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t species, std::uint32_t hp, bool locked = false, bool egg = false) {
    pb::MsgPetInfo pet = pet_test::Pet(id, species);
    pet.set_hp(hp);
    pet.set_islock(locked);
    pet.set_isegg(egg);
    return pet;
  }
  // Places count from 1 in the order given, separately for team and bag: the second team entry
  // sits at place 2. Both syncs are pushed even for an empty list, which is how a test empties the
  // bag.
  static void Pets(std::vector<pb::MsgPetInfo> team, std::vector<pb::MsgPetInfo> bag) {
    pet_test::Entries t, b;
    for (std::size_t i = 0; i < team.size(); ++i) t.emplace_back(static_cast<std::uint32_t>(i + 1), team[i]);
    for (std::size_t i = 0; i < bag.size(); ++i) b.emplace_back(static_cast<std::uint32_t>(i + 1), bag[i]);
    Push(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(t));
    Push(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync(b));
  }
  // The target rows must already have been made with Target, since they are looked up by id. NPC
  // 1002 is set as the quest's responder, the one the screens are opened with.
  void Hold(std::uint32_t quest, std::vector<T> slots) {
    std::vector<std::shared_ptr<QuestTargetConfig>> rows;
    for (const T& s : slots) rows.push_back(std::const_pointer_cast<QuestTargetConfig>(QuestTargetConfigMgr::Instance().GetSharedConfig(s.id)));
    Quest(quest, eQuestType::eQT_Branch, rows);
    Full({Info(Base(quest, E::eQS_InComplete, NpcObjId(1001), NpcObjId(1002)), slots)});
  }
  // One sent command, flattened so that whole lists can be compared. In the pet and egg tests p1
  // is 1 for the team and 2 for the bag, and p2 is the place there; in the rune test p1 is the bag
  // index.
  struct Cmd {
    std::uint32_t type, quest, npc, p1, p2;
    bool operator==(const Cmd&) const = default;
  };
  std::vector<Cmd> Commands() const {
    std::vector<Cmd> out;
    for (const auto& r : SentOf<pb::MsgQuestNpcCommandReq>(MSG_QUEST_NPC_COMMAND_REQ)) {
      out.push_back({r.questtargettype(), r.questid(), r.npcid(), r.param1(), r.param2()});
    }
    return out;
  }

  ExpeditionCheck expedition;
};

TEST_F(QuestSelectScreensTest, APetPickIsCheckedInOrderAndSentWithItsPlace) {
  // The arguments after the type are the two target parameters and the count: species 9, nothing,
  // one pet.
  Target(41, TT::eQTT_GiveNpcPet, 9, 0, 1);
  Hold(7, {{41, 0, false}});
  // Team: a living pet, the first pet, a fainted one. Bag: a locked pet and one away.
  Pets({Pet(1, 9, 50), Pet(2, 9, 40), Pet(3, 9, 0)}, {Pet(4, 9, 30, true), Pet(5, 9, 30), Pet(6, 10, 30)});
  QuestSelectPetUI* ui = QuestSelectPetUI::Instance();
  ui->ShowWithQuestId(7, NpcObjId(1002));
  ASSERT_TRUE(ui->IsVisible());
  // Pets 1 to 5 are listed, the fainted, locked and held ones too. Those are turned away on the
  // click, not by the list.
  EXPECT_EQ(ui->GetPetTable()->GetAllGridItem().Count(), 5u) << "species 10 does not fit";
  struct Case {
    const char* why;
    std::uint64_t pet;
    std::vector<std::string> hints;
    std::vector<Cmd> sent;
  };
  const std::vector<Case> cases = {
      {"locked: nothing", 4, {}, {}},
      {"held by another feature: the hint by its number", 5, {" is away"}, {}},
      {"the first pet skips the give-up check", 2, {}, {{310, 7, NpcObjId(1002), 1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    hints.clear();
    sent.clear();
    // The screen is opened anew for each case, because a pick that was sent hides it.
    ui->ShowWithQuestId(7, NpcObjId(1002));
    // The table is keyed by pet id, not by row.
    auto* item = ui->GetPetTable()->GetValue(c.pet);
    ASSERT_NE(item, nullptr);
    item->OnClick();
    clock.StepFrames(2);
    ASSERT_EQ(hints.size(), c.hints.size());
    for (std::size_t i = 0; i < hints.size(); ++i) EXPECT_TRUE(hints[i].ends_with(c.hints[i])) << hints[i];
    EXPECT_EQ(Commands(), c.sent);
    EXPECT_EQ(ui->IsVisible(), c.sent.empty()) << "hidden once sent";
  }
  // The last living team pet may not go; a fainted one may as far as the team goes.
  Pets({Pet(1, 9, 50), Pet(3, 9, 0), Pet(0, 9, 0)}, {});
  // Without clearing both lists, the command sent for pet 2 above would still be there, and it
  // equals the one expected for pet 3 below.
  hints.clear();
  sent.clear();
  ui->ShowWithQuestId(7, NpcObjId(1002));
  // The team has three entries but one with hp above 0, so the refusal goes by living pets and not
  // by team size.
  ui->GetPetTable()->GetValue(1)->OnClick();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_TRUE(hints[0].ends_with(" is the last fighter")) << hints[0];
  EXPECT_TRUE(Commands().empty());
  // Pet 3 is second in the new team, hence team 1, place 2.
  ui->GetPetTable()->GetValue(3)->OnClick();
  EXPECT_EQ(Commands(), (std::vector<Cmd>{{310, 7, NpcObjId(1002), 1, 2}}));
}

TEST_F(QuestSelectScreensTest, AnEggPickSendsItsPlaceAndACompletedTargetOpensNoScreen) {
  Target(42, TT::eQTT_GiveNpcEgg, 9, 0, 1);
  Hold(8, {{42, 0, false}});
  // Only pet 11 qualifies: pet 1 is no egg and egg 12 is of species 10.
  Pets({Pet(1, 9, 50)}, {Pet(11, 9, 0, false, true), Pet(12, 10, 0, false, true)});
  QuestSelectEggUI* ui = QuestSelectEggUI::Instance();
  ui->ShowWithQuestId(8, NpcObjId(1002));
  clock.StepFrames(2);
  ASSERT_TRUE(ui->IsVisible());
  ASSERT_EQ(ui->GetEggGrid()->GetCount(), 1);
  ui->GetEggGrid()->GetValue(11)->OnClick();
  clock.StepFrames(2);
  EXPECT_EQ(Commands(), (std::vector<Cmd>{{106, 8, NpcObjId(1002), 2, 1}}));
  EXPECT_FALSE(ui->IsVisible());
  // This completes the quest's only slot, so the next opening finds no target to fill.
  TargetSync(8, 0, {42, 1, true});
  ui->ShowWithQuestId(8, NpcObjId(1002));
  clock.StepFrames(2);
  EXPECT_FALSE(ui->IsVisible()) << "no open egg target";
}

TEST_F(QuestSelectScreensTest, RunesOfTheTypeAreListedInTheAskedPositionOrAnyAndTheBagIndexIsSent) {
  pb::MsgRuneBagSync bag;
  // Each pair is type and position, and the indexes run from 1. Type 4 is at 1, 2 and 4, which
  // gives three runes; position 3 narrows that to 2 and 4.
  const std::pair<std::uint32_t, std::uint32_t> runes[] = {{4, 1}, {4, 3}, {5, 3}, {4, 3}};
  std::uint32_t index = 0;
  for (auto [type, pos] : runes) {
    auto* e = bag.add_bagrunedata();
    e->set_index(++index);
    auto* r = e->mutable_runedata();
    r->set_runeid("r" + std::to_string(index));
    r->set_runetype(type);
    r->set_pos(pos);
    r->mutable_mainstats();
  }
  Push(MSG_RUNE_BAG_SYNC, bag);
  // A second parameter of 0 accepts any position, while the 3 in the next row asks for that one.
  Target(43, TT::eQTT_GiveNpcRune, 4, 0, 1);
  Target(44, TT::eQTT_GiveNpcRune, 4, 3, 1);
  Hold(9, {{43, 0, false}});
  Hold(10, {{44, 0, false}});
  QuestSelectRuneUI* ui = QuestSelectRuneUI::Instance();
  ui->ShowWithQuestId(9, NpcObjId(1002));
  EXPECT_EQ(ui->GetRuneGrid()->GetCount(), 3) << "every rune of type 4";
  // The screen is still open for quest 9, so this also checks that the list is rebuilt for the new
  // quest.
  ui->ShowWithQuestId(10, NpcObjId(1002));
  clock.StepFrames(2);
  EXPECT_EQ(ui->GetRuneGrid()->GetCount(), 2) << "type 4 in position 3";
  // The grid holds two runes, yet 4 finds one: the key is the bag index, and the same 4 goes out
  // in the command.
  ASSERT_NE(ui->GetRuneGrid()->GetValue(4), nullptr);
  ui->Choose(ui->GetRuneGrid()->GetValue(4)->GetIndex());
  clock.StepFrames(2);
  EXPECT_EQ(Commands(), (std::vector<Cmd>{{105, 10, NpcObjId(1002), 4, 0}}));
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
