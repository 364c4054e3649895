/*
 * Checks the team row and its drag component against a real pet store fed by server messages. The
 * first fixture builds a row for the player's own team, and the second derives from it, adds a
 * filled team and helpers that play out a drag. Most tests push a team sync or pass a list,
 * refresh the row, then read the slots back through its public lookups. The drag tests also
 * collect the messages sent, so that a refused drop can be told from one that asked for a swap.
 */
#include "pet/ui/widgets/team_pet_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "login/net_screen_fixture.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "pet/ui/widgets/team_pet_drag_drop_item.h"
#include "pet/view/shiny_texture_tool.h"
#include "proto/msg_types.h"

namespace {

using pet_widget_test::Egg;
using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// The degree service says pet 2 can wear a degree item: the logic tools light its red point.
class DegreeFor2 final : public IPetDegreePort {
 public:
  // Tied to instance id 2, so a test chooses which slot lights up by where it places that pet.
  bool IsCanDegree(const pb::MsgPetInfo& pet) override { return pet.petobjid() == 2; }
};

class TeamPetContainerTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The tables are filled and the store started before the row is built, so a test can send a
    // team and refresh at once.
    clock.Step(0.01f);
    pet_widget_test::FillTables();
    PetMgr::Instance().Init();
    PetPorts::Instance().degree = std::make_shared<DegreeFor2>();
    rowGO = pet_widget_test::Part("TeamPetContainer", uiRoot);
    row = std::make_unique<TeamPetContainer>(rowGO, false, [this](std::uint32_t pos) { selected.push_back(pos); });
  }
  void TearDown() override {
    // The row goes first, while the slot objects its destructor visits and the store still exist.
    row.reset();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Sends the team the way the server would, so the store's own message handling is part of each
  // test. Positions are not checked here, which lets a test send one outside the row.
  static void Team(const std::vector<std::pair<std::uint32_t, PetPtr>>& entries) {
    pb::MsgTeamPetSync sync;
    for (const auto& [pos, pet] : entries) {
      auto* e = sync.add_teampetinfos();
      e->set_posindex(pos);
      *e->mutable_petinfo() = *pet;
    }
    Receive(MSG_PET_TEAM_INFO_SYNC, sync);
  }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  // Empty slots also have the component once the row has been refreshed, so its enabled flag has
  // to be checked as well.
  static bool CanDrag(const TeamPetWidgetWrapper* slot) {
    const auto* drag = slot->GetGameObject()->GetComponent<TeamPetDragDropItem>();
    return drag != nullptr && drag->enabled();
  }
  // Per slot: '.' empty, 'P' pet, 'E' egg; '*' after a shown red point.
  std::string Look() const {
    std::string out;
    for (std::uint32_t i = 1; i <= TeamPetContainer::kSlotCount; ++i) {
      const TeamPetWidgetWrapper* slot = row->GetSlot(i);
      const auto& pet = slot->GetPetInfo();
      out += pet == nullptr ? '.' : (pet->isegg() ? 'E' : 'P');
      // The star adds a character, so the string can be longer than six: "PP*.P.." is six slots
      // with a red point on the second.
      if (Shown(slot->GetRedPointSprite())) out += '*';
    }
    return out;
  }
  // Invokes the button's handler directly, so no pointer position or hit test is involved.
  void Tap(std::uint32_t slot) { row->GetSlot(slot)->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke(); }

  engine::GameObject* rowGO = nullptr;
  std::unique_ptr<TeamPetContainer> row;
  std::vector<std::uint32_t> selected;
};

TEST_F(TeamPetContainerTest, TeamWithGapsDrawsEachPetOnItsPositionAndLooksUpSkipEmptySlots) {
  // Instance and species ids differ on purpose: instance 2 is of species 3, while species 2 sits
  // on slot 4. Position 9 lies outside the row and must not be drawn.
  Team({{1, Pet(1, 1, 12, 7)}, {2, Pet(2, 3)}, {4, Pet(4, 2)}, {9, Pet(9, 1)}});
  row->Refresh();
  EXPECT_EQ(Look(), "PP*.P..");
  TeamPetWidget* first = row->GetSlot(1)->GetTeamWidget();
  EXPECT_EQ(first->GetLvLabel()->text(), "Lv12");
  EXPECT_EQ(first->GetStarSprite()->spriteName, "XXXG_lv1");
  EXPECT_EQ(first->GetPetSprite()->spriteName, "emberkit");
  // The same number 2 must give slot 4 by species and slot 2 by instance, so mixing up the two ids
  // would show here.
  EXPECT_EQ(row->GetByPetCfgId(2), row->GetSlot(4));
  EXPECT_EQ(row->GetByPetObjId(2), row->GetSlot(2));
  EXPECT_EQ(row->GetByPetObjId(9), nullptr);
  // Slot 3 had no entry in the team, so it was only cleared and its position is 0.
  EXPECT_EQ(row->GetSlot(3)->GetTeamPosIndex(), 0u);
  EXPECT_EQ(row->GetSlot(4)->GetTeamPosIndex(), 4u);
  EXPECT_TRUE(CanDrag(row->GetSlot(1)));
  EXPECT_FALSE(CanDrag(row->GetSlot(3)));

  row->SetSelect(4);
  EXPECT_EQ(row->GetSelectIndex(), 4u);
  row->SetSelect(0);
  EXPECT_EQ(row->GetSelectIndex(), 0u);
  for (std::uint32_t i = 1; i <= 6; ++i) Tap(i);
  // All six slots were tapped, but only the three that hold a pet report their position.
  EXPECT_EQ(selected, (std::vector<std::uint32_t>{1, 2, 4}));

  // A list draws entry j on slot j + 1 and clears what the team had.
  const std::vector<PetPtr> list{Pet(7, 4), nullptr, Pet(8, 1)};
  row->Refresh(&list);
  // The null entry leaves slot 2 empty without moving the next pet forward. No red point shows, as
  // instance 2 is not in the list.
  EXPECT_EQ(Look(), "P.P...");
  EXPECT_EQ(row->GetSlot(3)->GetTeamPosIndex(), 3u);
}

TEST_F(TeamPetContainerTest, EggSlotCountsDownEverySecondNeverBelowZeroAndCannotBeDragged) {
  auto egg = Egg(5, 4, 0);  // species 4 hatches in 3725 s
  Team({{1, Pet(1, 1)}, {2, egg}});
  row->Refresh();
  EXPECT_EQ(Look(), "PE....");
  TeamPetWidget* slot = row->GetSlot(2)->GetTeamWidget();
  EXPECT_EQ(slot->GetPetSprite()->spriteName, "PetEgg");
  EXPECT_TRUE(Shown(slot->GetEggTimeLabel()));
  // Nothing has been hatched off yet, so the full 3725 s show: 3600 + 120 + 5 is 1 hour, 2 minutes
  // and 5 seconds.
  EXPECT_EQ(slot->GetEggTimeLabel()->text(), "01:02:05");
  EXPECT_FALSE(Shown(slot->GetLvLabel()));
  EXPECT_FALSE(Shown(slot->GetStarSprite()));
  EXPECT_FALSE(Shown(slot->GetRankSprite()));
  EXPECT_FALSE(CanDrag(row->GetSlot(2)));

  // The held record moves on with the server's pushes; the row re-reads it on each second.
  PetPtr held = PetMgr::Instance().GetTeamPetInfo(2);
  held->set_hatchpeteggseconds(3700);
  row->OnTimeEvent(eTimeEventType::eTET_Minute);
  // The record has already changed, but the minute event must not redraw the label.
  EXPECT_EQ(slot->GetEggTimeLabel()->text(), "01:02:05");
  row->OnTimeEvent(eTimeEventType::eTET_Second);
  // 3725 - 3700 leaves 25 seconds.
  EXPECT_EQ(slot->GetEggTimeLabel()->text(), "00:00:25");
  held->set_hatchpeteggseconds(4000);
  row->OnTimeEvent(eTimeEventType::eTET_Second);
  // 4000 is past the full time of 3725, so the difference would be negative, and the label must
  // stop at zero.
  EXPECT_EQ(slot->GetEggTimeLabel()->text(), "00:00:00");
}

TEST_F(TeamPetContainerTest, OtherPlayersRowShowsNoRedPointsCannotDragAndSelectsByPosition) {
  engine::GameObject* otherGO = pet_widget_test::Part("TeamPetContainer", uiRoot);
  std::vector<std::uint32_t> shown;
  TeamPetContainer other(otherGO, true, [&](std::uint32_t pos) { shown.push_back(pos); });
  // Instance 2 would light a red point in the player's own row, so its absence here comes from the
  // row being another player's.
  const std::vector<PetPtr> list{Pet(2, 1), Pet(3, 2)};
  other.Refresh(&list);
  for (std::uint32_t i = 1; i <= 2; ++i) {
    // The sprite is looked up in the layout because a row like this never fills its own reference.
    // GetRedPointSprite would give null, and Shown would then be false whatever the screen shows.
    EXPECT_FALSE(Shown(EngineExtends::GetChildControl<engine::UISprite>(other.GetSlot(i)->GetGameObject(), "RedSprite")));
    EXPECT_FALSE(CanDrag(other.GetSlot(i)));
  }
  other.GetSlot(2)->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  other.GetSlot(3)->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  // Slot 3 was tapped too, but it holds no pet and reports nothing.
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{2}));
  // Egg times are the own team's.
  const std::vector<PetPtr> eggs{Egg(4, 4, 0)};
  other.Refresh(&eggs);
  // A text that no time could produce, so any redraw by the tick would be noticed.
  other.GetSlot(1)->GetTeamWidget()->GetEggTimeLabel()->SetText("x");
  other.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(other.GetSlot(1)->GetTeamWidget()->GetEggTimeLabel()->text(), "x");
}

TEST_F(TeamPetContainerTest, ShinySlotSparklesWithOneTextureAndLockAndUnknownSpeciesShowAsTheyShould) {
  auto shiny = Pet(1, 1);
  shiny->set_isshiny(true);
  shiny->set_islock(true);
  const std::vector<PetPtr> list{shiny, Pet(2, 99)};
  row->Refresh(&list);
  // The second refresh clears and draws the shiny pet again. The count of one below proves that
  // this does not add another texture.
  row->Refresh(&list);
  TeamPetWidget* slot = row->GetSlot(1)->GetTeamWidget();
  ASSERT_NE(slot->GetShinyTexture(), nullptr);
  EXPECT_TRUE(ShinyTextureTool::IsShining(slot->GetShinyTexture()));
  EXPECT_EQ(EngineExtends::FindAllChildByName(slot->GetGameObject(), "ShinyTexture").size(), 1u);
  EXPECT_TRUE(Shown(slot->GetLockSprite()));
  // A species without a row leaves the slot empty but keeps its position.
  EXPECT_EQ(row->GetSlot(2)->GetPetInfo(), nullptr);
  EXPECT_EQ(row->GetSlot(2)->GetTeamPosIndex(), 2u);
  EXPECT_FALSE(Shown(row->GetSlot(2)->GetTeamWidget()->GetPetSprite()));
  // Null means the store's team, and this test has sent none, so the slot is emptied and the
  // sparkle has to stop.
  row->Refresh(nullptr);
  EXPECT_FALSE(ShinyTextureTool::IsShining(slot->GetShinyTexture()));
}

class TeamPetDragDropItemTest : public TeamPetContainerTest {
 protected:
  void SetUp() override {
    TeamPetContainerTest::SetUp();
    // Slots 1 to 3 hold pets that can be dragged, slot 4 an egg, and slots 5 and 6 stay empty as
    // targets without a position.
    Team({{1, Pet(1, 1)}, {2, Pet(2, 3)}, {3, Pet(3, 4)}, {4, Egg(4, 4, 0)}});
    row->Refresh();
    // Lays the slots out in their cells first, so the positions the tests note as home are the
    // ones a later layout returns to.
    row->GetSlot(1)->GetGameObject()->parent()->GetComponent<engine::UIGrid>()->Reposition();
    (void)TakeSent();
  }
  TeamPetDragDropItem* Drag(std::uint32_t slot) { return row->GetSlot(slot)->GetGameObject()->GetComponent<TeamPetDragDropItem>(); }
  // Returns a copy, so a home position noted before a drag does not change as the slot moves.
  engine::Vector3 At(std::uint32_t slot) { return row->GetSlot(slot)->GetGameObject()->transform()->localPosition(); }
  engine::UISprite* Bg(std::uint32_t slot) { return row->GetSlot(slot)->GetTeamWidget()->GetBgSprite(); }
  // Presses, then moves by the steps.
  TeamPetDragDropItem* Start(std::uint32_t slot, std::initializer_list<engine::Vector2> steps) {
    TeamPetDragDropItem* drag = Drag(slot);
    // Ends without a release. The test calls StopDragging itself and picks the surface.
    drag->OnDragStart();
    for (engine::Vector2 s : steps) drag->OnDrag(s);
    return drag;
  }
};

TEST_F(TeamPetDragDropItemTest, DropOnAHeldSlotSendsOneSwitchAndEndsOnlyOnTheTeamSyncBeforeTheStoreRedraws) {
  const engine::Vector3 home = At(1);
  const std::int32_t depth = Bg(1)->depth;
  TeamPetDragDropItem* drag = Start(1, {{30, 40}, {100, -25}});
  EXPECT_EQ(Bg(1)->depth, depth + 100);
  // 30 + 100 from the two steps. Their vertical parts, 40 and -25, must have no effect.
  EXPECT_EQ(At(1).x, home.x + 130);
  EXPECT_EQ(At(1).y, home.y);  // sideways only

  drag->StopDragging(row->GetSlot(3)->GetGameObject());
  EXPECT_EQ(Bg(1)->depth, depth);
  EXPECT_TRUE(drag->IsWaitingSwitch());
  EXPECT_EQ(At(1).x, home.x + 130);  // stays where it was dropped
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_PET_SWITCH_REQ));
  const auto req = Parse<pb::MsgPetSwitchReq>(sent[0]);
  // Comparing the whole text also catches a field that was set but not expected. The swap goes
  // from position 1 to position 3, both in container 1.
  EXPECT_EQ(req.DebugString(), [] {
    pb::MsgPetSwitchReq want;
    want.mutable_srcpetposinfo()->set_container(1);
    want.mutable_srcpetposinfo()->set_posindex(1);
    want.mutable_targetpetposinfo()->set_container(1);
    want.mutable_targetpetposinfo()->set_posindex(3);
    return want.DebugString();
  }());

  // Another message changes nothing; the team sync ends the drop before the store's own handlers.
  Receive(MSG_PET_BAG_INFO_SYNC, pb::MsgBagPetSync());
  EXPECT_TRUE(drag->IsWaitingSwitch());
  std::vector<bool> waitingWhenStoreSaw;
  // Stands in for a host screen that redraws on the store's action, and notes whether the drop was
  // still pending at that moment.
  PetMgr::Instance().OnTeamPetInfoSyncAction.Add([&] {
    waitingWhenStoreSaw.push_back(drag->IsWaitingSwitch());
    row->Refresh();
  });
  Team({{1, Pet(3, 4)}, {3, Pet(1, 1)}});
  EXPECT_EQ(waitingWhenStoreSaw, (std::vector<bool>{false}));
  EXPECT_EQ(At(1).x, home.x);  // back in its cell
  EXPECT_EQ(row->GetSlot(1)->GetPetInfo()->petobjid(), 3u);
  EXPECT_EQ(row->GetSlot(3)->GetPetInfo()->petobjid(), 1u);
  // A further sync reaches the store's handler as usual but finds no drop to end and sends
  // nothing.
  Team({{2, Pet(2, 3)}});
  EXPECT_EQ(waitingWhenStoreSaw.size(), 2u);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(TeamPetDragDropItemTest, DropsThatCannotSwapSendNothingAndPutTheSlotBack) {
  // An object that is not a slot of the row, so the row's lookup finds no target for it.
  engine::GameObject* outside = engine::GameObject::Create("Elsewhere");
  outside->transform()->SetParent(uiRoot->transform(), false);
  const struct {
    const char* name;
    engine::GameObject* surface;
  } drops[] = {
      {"empty slot", row->GetSlot(5)->GetGameObject()},
      {"itself", row->GetSlot(2)->GetGameObject()},
      {"nowhere", nullptr},
      {"outside the row", outside},
  };
  for (const auto& d : drops) {
    const engine::Vector3 home = At(2);
    TeamPetDragDropItem* drag = Start(2, {{-60, 10}});
    drag->StopDragging(d.surface);
    EXPECT_FALSE(drag->IsWaitingSwitch()) << d.name;
    EXPECT_EQ(At(2).x, home.x) << d.name;
    // The background's depth in the layout is 1, so the raise made for the drag was taken back on
    // each of these paths.
    EXPECT_EQ(Bg(2)->depth, 1) << d.name;
    EXPECT_TRUE(TakeSent().empty()) << d.name;
  }
  // A slot the store no longer holds: the row is stale, the store would send nothing.
  Team({{3, Pet(0, 0)}});
  TeamPetDragDropItem* drag = Start(1, {{240, 0}});
  drag->StopDragging(row->GetSlot(3)->GetGameObject());
  EXPECT_FALSE(drag->IsWaitingSwitch());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(TeamPetDragDropItemTest, RefusedSwitchWithoutSyncIsReleasedByTheGuardOnce) {
  const engine::Vector3 home = At(2);
  TeamPetDragDropItem* drag = Start(2, {{110, 0}});
  drag->StopDragging(row->GetSlot(3)->GetGameObject());
  ASSERT_TRUE(drag->IsWaitingSwitch());
  EXPECT_EQ(TakeSent().size(), 1u);
  // The guard's time is bracketed: after 88 default steps the drop is still pending, and after 92
  // it has been released.
  for (int i = 0; i < 88; ++i) clock.Step();
  EXPECT_TRUE(drag->IsWaitingSwitch());
  for (int i = 0; i < 4; ++i) clock.Step();
  EXPECT_FALSE(drag->IsWaitingSwitch());
  EXPECT_EQ(At(2).x, home.x);
  // A late sync finds nothing pending; a new drop can be made.
  Team({{2, Pet(2, 3)}});
  // A second drop is taken only if the guard fully ended the first, since a pending one blocks the
  // next swap.
  drag = Start(2, {{110, 0}});
  drag->StopDragging(row->GetSlot(1)->GetGameObject());
  EXPECT_TRUE(drag->IsWaitingSwitch());
}

TEST_F(TeamPetDragDropItemTest, LosingFocusMidDragPutsTheSlotBack) {
  const engine::Vector3 home = At(1);
  TeamPetDragDropItem* drag = Start(1, {{75, 0}});
  // Gaining focus must leave the drag alone; only losing it ends the drag.
  drag->OnApplicationFocus(true);
  EXPECT_TRUE(drag->isDragging());
  drag->OnApplicationFocus(false);
  EXPECT_FALSE(drag->isDragging());
  EXPECT_EQ(At(1).x, home.x);
  EXPECT_EQ(Bg(1)->depth, 1);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(TeamPetDragDropItemTest, ASlotsLayoutMayCarryTheComponentWithItsOwnRowFlag) {
  // The type must be registered before the layout is built, or the template could not name it.
  TeamPetDragDropItem::RegisterTemplateComponent();
  engine::GameObject* go = engine::UITemplate::Instantiate(
      R"({"name": "PetButton1", "components": [{"type": "TeamPetDragDropItem", "IsPetNewUI": false}]})", uiRoot, "test");
  ASSERT_NE(go, nullptr);
  ASSERT_NE(go->GetComponent<TeamPetDragDropItem>(), nullptr);
  EXPECT_FALSE(go->GetComponent<TeamPetDragDropItem>()->IsPetNewUI);
  // The layout's value applies to that one object, and a component made by the row keeps its
  // default.
  EXPECT_TRUE(Drag(1)->IsPetNewUI);  // the slot's own component
}

}  // namespace
