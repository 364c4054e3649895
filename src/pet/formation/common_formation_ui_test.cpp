/*
 * Exercises the formation screen as a player and a server would: bags and teams arrive as
 * messages, icons are tapped through their buttons, and the results are read back from labels,
 * cells and sent requests. The fixture supplies the tables, hint texts and managers, and its
 * helpers turn screen state into short id lists and strings. Some tests skip the screen and call a
 * description or a drag item directly. Since sending a request changes no team here, a test that
 * needs a new team has to push it.
 */
#include "pet/formation/common_formation_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/formation/common_pet_drag_drop_item.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/msg_types.h"
#include "ui/widgets/common_tab_container.h"

namespace {

using pet_widget_test::Egg;
using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;
using Ids = std::vector<std::uint64_t>;

// The screen and both managers are shared singletons, so SetUp and TearDown must leave them ready
// for the next test.
class CommonFormationTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_widget_test::FillTables();
    // The limit is printed between the first two texts, so a limit of 3 reads "full (3)". The
    // third is the hint for confirming an empty team.
    Messages("CommonFormationInfo_0\tfull (\nCommonFormationInfo_1\t)\nCommonFormationInfo_2\tpick one\n");
    // Hints go into the fixture's list instead of onto the screen, where tests can compare them.
    PetPorts::Instance().hints = std::make_shared<pet_widget_test::HintsToList>(hints);
    PetMgr::Instance().Init();
    teams.Init();
  }
  void TearDown() override {
    // Released in the reverse of the order in which SetUp started them.
    teams.Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  static void Bag(const std::vector<PetPtr>& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets)); }
  // Sends one mode's whole team, with the ids in slot order. An empty list makes the team known
  // but empty.
  static void Push(std::uint32_t mode, const Ids& ids) {
    pb::MsgCommonPetTeamInfoSync sync;
    pb::MsgCommonPetTeamInfo* info = sync.add_petteaminfo();
    info->set_petteamtype(mode);
    for (std::uint64_t id : ids) info->add_petteamids(id);
    Receive(MSG_COMMONPETTEAM_INFO_SYNC, sync);
  }
  // Gives the record the manager holds, not the one the test built for the bag message.
  static PetPtr Held(std::uint64_t id) { return PetMgr::Instance().GetPetInfoByPetId(id); }
  // The team requests sent since the last call, as "add 3", "remove 1" or "swap 1 2".
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    // Taking the frames empties the queue, so each call sees only what is new. Frames of other
    // types are taken along and dropped.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ) {
        out.push_back("add " + std::to_string(Parse<pb::MsgCommonPetTeamAddpetToTeamReq>(f).petid()));
      } else if (f.type == MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ) {
        out.push_back("remove " + std::to_string(Parse<pb::MsgCommonPetTeamRemovePetFromTeamReq>(f).petid()));
      }
    }
    return out;
  }
  void Open(std::shared_ptr<CommonFormationInfo> info) {
    ui->ShowUI(std::move(info));
    // A few clock steps let the opening finish before visibility is checked. A failed ASSERT
    // leaves only this helper, not the test that called it.
    for (int i = 0; i < 5; ++i) clock.Step();
    ASSERT_TRUE(ui->IsVisible());
  }
  std::string Text(const std::string& path) const {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    // A missing label yields text naming its path, so a failed comparison says which one was not
    // found.
    return label != nullptr ? label->text() : "<no label " + path + ">";
  }
  // The left cell showing the pet, or null.
  PetIconWidgetMultiRowWrapWidget* Cell(std::uint64_t id) const {
    for (const auto& [key, cell] : ui->GetLeftContainer()->GetPetWrap()->GetAllItem()) {
      // Hidden cells are passed over: the pool always has 30, and those beyond the list hold no
      // pet to show.
      if (cell->IsVisible() && cell->GetPetInfo() != nullptr && cell->GetPetInfo()->petobjid() == id) return cell.get();
    }
    return nullptr;
  }
  bool Marked(std::uint64_t id) const {
    PetIconWidgetMultiRowWrapWidget* cell = Cell(id);
    engine::GameObject* mark = cell != nullptr ? EngineExtends::FindChildWithPath(cell->GetGameObject(), "MarkSprite") : nullptr;
    // False can also mean that no cell shows the pet at all, so a negative check says more next to
    // one that the pet is listed.
    return mark != nullptr && mark->activeSelf();
  }
  Ids Listed() const {
    Ids ids;
    // petDict is ordered by place, so the ids come out in the order of the list on screen.
    for (const auto& [i, pet] : ui->GetLeftContainer()->GetPetDict()) ids.push_back(pet->petobjid());
    return ids;
  }
  static Ids Shown(const PetTool::PetIconWidgets& icons) {
    Ids ids;
    for (const auto& icon : icons) {
      // An active icon without a pet counts as 0, so two pets under a limit of 3 read as 1, 2, 0.
      if (icon->GetGameObject()->activeSelf()) ids.push_back(icon->GetPetInfo() ? icon->GetPetInfo()->petobjid() : 0);
    }
    return ids;
  }
  // Calls the button's handlers directly, without any hit test, so the object must carry a
  // UIButton.
  static void Click(engine::GameObject* go) { go->GetComponent<engine::UIButton>()->onClick.Invoke(); }

  CommonPetTeamMgr& teams = CommonPetTeamMgr::Instance();
  CommonFormationUI* ui = CommonFormationUI::Instance();
  std::vector<std::string> hints;
};

TEST_F(CommonFormationTest, AddingAndRemovingFollowTheTeamTheLimitAndTheModesRules) {
  Bag({Pet(1, 1), Pet(2, 3), Pet(3, 2), Pet(4, 4)});
  // Pets 1 and 2 are in the team while 3 and 4 are only in the bag; each row below relies on this
  // split.
  Push(pb::eCPTC_Forest, {1, 2});
  // Each row sets the limit, the two rules and who performs the change, then makes one call. An
  // empty outcome means that nothing may be sent, called or hinted.
  const struct {
    const char* what;
    std::int32_t limit;
    bool addRule;     // the mode's add rule lets the pet in
    bool removeRule;  // the mode's remove rule lets the pet out
    bool own;         // the mode adds and removes by itself
    bool add;         // AddPet, else RemovePet
    std::uint64_t pet;
    std::string outcome;
  } cases[] = {
      {"a new pet is asked for", 3, true, true, false, true, 3, "add 3"},
      {"a team pet picked again leaves", 3, true, true, false, true, 1, "remove 1"},
      {"... unless the remove rule keeps it", 3, true, false, false, true, 1, ""},
      {"a full team refuses with the limit", 2, true, true, false, true, 3, "hint full (2)"},
      {"a limit of 0 refuses every add", 0, true, true, false, true, 3, "hint full (0)"},
      {"the add rule refuses silently", 3, false, true, false, true, 3, ""},
      {"the mode's own add", 3, true, true, true, true, 4, "own add 4"},
      {"a team pet removed", 3, true, true, false, false, 2, "remove 2"},
      {"a pet outside the team is not removed", 3, true, true, false, false, 3, ""},
      {"the remove rule refuses silently", 3, true, false, false, false, 2, ""},
      {"the mode's own remove", 3, true, true, true, false, 2, "own remove 2"},
      {"no pet at all", 3, true, true, false, true, 0, ""},
  };
  for (const auto& c : cases) {
    // Each row gets a fresh description, but the team stays {1, 2} throughout, since no push
    // answers the requests. That is why a limit of 2 is already full in its row.
    CommonFormationInfo info(pb::eCPTC_Forest, eFormationStyle::Normal);
    std::vector<std::string> out;
    info.limitCount = c.limit;
    info.customAddLimit = [&c](const PetPtr&) { return c.addRule; };
    info.customRemoveLimit = [&c](const PetPtr&) { return c.removeRule; };
    if (c.own) {
      info.onAdd = [&out](PetPtr p) { out.push_back("own add " + std::to_string(p->petobjid())); };
      info.onRemove = [&out](PetPtr p) { out.push_back("own remove " + std::to_string(p->petobjid())); };
    }
    hints.clear();
    // Id 0 in the table stands for passing a null pet.
    const PetPtr pet = c.pet != 0 ? Held(c.pet) : nullptr;
    c.add ? info.AddPet(pet) : info.RemovePet(pet);
    // Own calls, requests and hints are joined into one string, so an unexpected extra effect
    // fails the row just as a missing one does.
    for (const std::string& r : Requests()) out.push_back(r);
    for (const std::string& h : hints) out.push_back("hint " + h);
    std::string joined;
    for (const std::string& o : out) joined += (joined.empty() ? "" : "; ") + o;
    EXPECT_EQ(joined, c.outcome) << c.what;
  }
}

TEST_F(CommonFormationTest, ALineUpWithReserveCountsBothTowardsTheLimitAndItsTabsCountSixAndTwelve) {
  Bag({Pet(1, 1, 10), Pet(2, 3, 20), Pet(3, 2, 30), Pet(4, 4, 40)});
  auto info = std::make_shared<CommonFormationInfo>(eFunctionTokenType::eFTT_Forest, eFormationStyle::ContainReserve);
  // Two in the line-up and one in reserve reach 3 only when both lists are counted, so the add of
  // pet 4 must be refused.
  info->limitCount = 3;
  info->getEmbattlePetList = [] { return CommonFormationInfo::PetList{Held(1), Held(2)}; };
  info->getPreparePetList = [] { return CommonFormationInfo::PetList{Held(3)}; };
  std::vector<std::uint64_t> added;
  info->onAdd = [&added](PetPtr p) { added.push_back(p->petobjid()); };
  // The mode's rule lets every pet in, which leaves the limit as the only possible cause of the
  // refusal.
  info->customAddLimit = [](const PetPtr&) { return true; };
  info->AddPet(Held(4));
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(hints, std::vector<std::string>{"full (3)"});

  Open(info);
  CommonFormationBattlePrepareContainer* layout = ui->GetRightContainer()->GetPrepareContainer();
  EXPECT_TRUE(EngineExtends::FindChildWithPath(ui->GetParentGO(), "RightContainer/TypeThree")->activeSelf());
  EXPECT_FALSE(EngineExtends::FindChildWithPath(ui->GetParentGO(), "RightContainer/TypeOne")->activeSelf());
  EXPECT_EQ(Text("RightContainer/TypeThree/PetNumLabel"), "2/6");
  // Two pets are followed by four empty slots, making up the six.
  EXPECT_EQ(Shown(layout->GetEmbattleList()), (Ids{1, 2, 0, 0, 0, 0}));
  // Kept to compare after the tab change: the reserve holds a different pet, so a power taken from
  // it would not be expected to match.
  const std::string lineUpPower = Text("RightContainer/TypeThree/CombatPowerSprite/NewLabel");
  layout->GetTabContainer()->Select(1, false);
  EXPECT_EQ(layout->GetIndex(), 1);
  EXPECT_EQ(Text("RightContainer/TypeThree/PetNumLabel"), "1/12");
  // One reserve pet and eleven empty slots.
  EXPECT_EQ(Shown(layout->GetPrepareList()).size(), 12u);
  EXPECT_EQ(Text("RightContainer/TypeThree/CombatPowerSprite/NewLabel"), lineUpPower);  // the line-up's on both tabs
  EXPECT_FALSE(EngineExtends::FindChildWithPath(ui->GetParentGO(), "RightContainer/TypeThree/GridOne")->activeSelf());
  // The tab is kept across a redraw.
  ui->Refresh(false);
  EXPECT_EQ(layout->GetIndex(), 1);
  EXPECT_EQ(Text("RightContainer/TypeThree/PetNumLabel"), "1/12");
}

TEST_F(CommonFormationTest, ConfirmingAnEmptyTeamShowsTheHintInsteadOfConfirming) {
  Bag({Pet(1, 1)});
  // An empty team is pushed on purpose, so the confirm below meets a known team with nobody in it.
  Push(pb::eCPTC_Forest, {});
  auto info = std::make_shared<CommonFormationInfo>(pb::eCPTC_Forest, eFormationStyle::Normal);
  info->limitCount = 3;
  info->buttonText = "Go";
  int confirmed = 0;
  info->onConfirmClickAction = [&confirmed] { ++confirmed; };
  Open(info);
  EXPECT_EQ(Text("RightContainer/AffirmButton/NewLabel"), "Go");
  engine::GameObject* affirm = EngineExtends::FindChildWithPath(ui->GetParentGO(), "RightContainer/AffirmButton");
  Click(affirm);
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(hints, std::vector<std::string>{"pick one"});
  // The screen stays open and the button is not bound again, so the second click must find the new
  // team by itself.
  Push(pb::eCPTC_Forest, {1});
  Click(affirm);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(CommonFormationTest, TheLeftListLeavesEggsOutMarksTheTeamAndRedrawsOnAnyTeamWithoutRefetching) {
  Bag({Pet(1, 1), Pet(2, 3), Egg(3, 4, 60), Pet(4, 2)});
  Push(pb::eCPTC_Forest, {2});
  // The night team is known from the start, so the later push for it is a change to another mode's
  // team.
  Push(pb::eCPTC_NightPvp, {});
  auto info = std::make_shared<CommonFormationInfo>(pb::eCPTC_Forest, eFormationStyle::Normal);
  info->limitCount = 3;
  Open(info);
  Ids listed = Listed();
  // Sorted because only membership matters here; the order on screen depends on the widget's
  // sorting.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (Ids{1, 2, 4}));
  EXPECT_TRUE(Marked(2));
  EXPECT_FALSE(Marked(1));
  EXPECT_EQ(Text("RightContainer/TypeOne/PetNumLabel"), "1/3");

  // Stops the test here if the cell is missing, rather than dereferencing null on the next line.
  ASSERT_NE(Cell(1), nullptr);
  Click(Cell(1)->GetGameObject());
  Click(Cell(2)->GetGameObject());
  // One tap adds and the other removes, which shows that the cell's handler makes no choice
  // itself: the description decides by its team.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"add 1", "remove 2"}));

  // A new pet arrives; a change of another mode's team redraws the marks but fetches no pets.
  Bag({Pet(1, 1), Pet(2, 3), Egg(3, 4, 60), Pet(4, 2), Pet(5, 1)});
  Push(pb::eCPTC_Forest, {2, 1});
  EXPECT_TRUE(Marked(1));
  EXPECT_EQ(Text("RightContainer/TypeOne/PetNumLabel"), "2/3");
  Push(pb::eCPTC_NightPvp, {4});
  // Still three, although pet 5 is in the bag by now: team events redraw with the pets fetched at
  // the opening.
  EXPECT_EQ(Listed().size(), 3u);

  // Closed, it follows no team.
  Click(EngineExtends::FindChildWithPath(ui->GetParentGO(), "BgContainer/CloseButton"));
  for (int i = 0; i < 5; ++i) clock.Step();
  // Would give "0/3" if the closed screen still listened.
  Push(pb::eCPTC_Forest, {});
  EXPECT_EQ(Text("RightContainer/TypeOne/PetNumLabel"), "2/3");
}

// A battle's return can leave the screen open for one mode when another mode shows it.
TEST_F(CommonFormationTest, ShowingAnotherModeOnTheOpenScreenDrawsAndFollowsOnlyTheNewOne) {
  Bag({Pet(1, 1), Pet(2, 3), Pet(4, 2)});
  Push(pb::eCPTC_Forest, {2});
  Push(pb::eCPTC_NightPvp, {4});
  std::vector<std::string> focus;
  // The name is captured by value because the hooks run long after this lambda's parameters are
  // gone; the log is shared by reference.
  const auto mode = [&focus](pb::eCommonPetTeamType type, std::int32_t limit, const std::string& name) {
    auto info = std::make_shared<CommonFormationInfo>(type, eFormationStyle::Normal);
    info->limitCount = limit;
    info->RegisterFocusAction = [&focus, name] { focus.push_back("follow " + name); };
    info->UnRegisterFocusAction = [&focus, name] { focus.push_back("leave " + name); };
    return info;
  };
  Open(mode(pb::eCPTC_Forest, 3, "forest"));
  EXPECT_EQ(Text("RightContainer/TypeOne/PetNumLabel"), "1/3");
  // Shown without closing first, which takes the branch of ShowUI that never reaches OnPreOpen.
  ui->ShowUI(mode(pb::eCPTC_NightPvp, 5, "night"));
  for (int i = 0; i < 5; ++i) clock.Step();
  // The old mode must be left before the new one is followed, and each hook runs exactly once.
  EXPECT_EQ(focus, (std::vector<std::string>{"follow forest", "leave forest", "follow night"}));
  EXPECT_EQ(Text("RightContainer/TypeOne/PetNumLabel"), "1/5");
  // Pet 4 belongs only to the night team and pet 2 only to the forest's, so the marks tell which
  // team was drawn.
  EXPECT_TRUE(Marked(4));
  EXPECT_FALSE(Marked(2));
  Click(Cell(4)->GetGameObject());
  // A removal proves that the tap was judged by the night team; by the forest's it would have been
  // an add.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"remove 4"}));
  Click(EngineExtends::FindChildWithPath(ui->GetParentGO(), "BgContainer/CloseButton"));
  for (int i = 0; i < 5; ++i) clock.Step();
  // Closing must release the description shown last, not the one the screen was opened with.
  EXPECT_EQ(focus.back(), "leave night");
}

TEST_F(CommonFormationTest, TheIndexRangeOfTheListFollowsTheNumberOfRows) {
  auto info = std::make_shared<CommonFormationInfo>(pb::eCPTC_Forest, eFormationStyle::Normal);
  Push(pb::eCPTC_Forest, {});
  Open(info);
  MultiRowWrapContent* content = ui->GetLeftContainer()->GetPetWrap()->GetMRWContent();
  // The cases are built from the scene's own RowNum, so they hold their place around the full-line
  // boundaries if the layout changes.
  const std::int32_t r = content->RowNum;
  const struct {
    std::int32_t pets;
    std::int32_t lowest;
  } cases[] = {{0, -1}, {1, -1}, {r, -1}, {r + 1, -1}, {2 * r, -2}, {2 * r + 1, -2}, {40, -(40 / r)}};
  for (const auto& c : cases) {
    std::vector<PetPtr> pets;
    // Ids start at 100 and are distinct, so each pet takes a place of its own.
    for (std::int32_t i = 0; i < c.pets; ++i) pets.push_back(Pet(100 + i, 1 + i % 4, 1 + i));
    Bag(pets);
    // Refreshing with true is needed for the list to fetch the new bag; with false it would keep
    // the pets of the previous case.
    ui->Refresh(true);
    for (int i = 0; i < 3; ++i) clock.Step();
    EXPECT_EQ(content->minIndex, c.lowest) << c.pets;
    EXPECT_EQ(content->maxIndex, 0) << c.pets;
    // The pool keeps its 30 cells even with no pets; cells are hidden, not removed.
    EXPECT_EQ(ui->GetLeftContainer()->GetPetWrap()->GetCount(), 30) << c.pets;
    std::int32_t visible = 0;
    for (const auto& [key, cell] : ui->GetLeftContainer()->GetPetWrap()->GetAllItem()) visible += cell->IsVisible() ? 1 : 0;
    EXPECT_EQ(visible, std::min(c.pets, 30)) << c.pets;  // the cells past the pets are hidden
  }
}

// The drag item alone: gated by interactable, raised while dragged, kept at its height.
TEST_F(CommonFormationTest, ADragIsGatedRaisesTheDepthWhileItLastsAndEndsAlsoOnEmptySpace) {
  for (const bool interactable : {true, false}) {
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    // The widget sits on a child of the dragged object, so the depth change has to reach down the
    // hierarchy.
    engine::GameObject* sprite = engine::GameObject::Create("Sprite", icon);
    auto* widget = sprite->AddComponent<engine::UIWidget>();
    widget->depth = 5;
    icon->transform()->SetLocalPosition(engine::Vector3(10, 20, 0));
    auto* drag = icon->AddComponent<CommonPetDragDropItem>();
    drag->interactable = interactable;
    std::vector<std::string> calls;
    drag->OnDragStarAction = [&](engine::GameObject*) { calls.push_back("start"); };
    drag->OnDragMoveAction = [&](engine::GameObject*) { calls.push_back("move"); };
    drag->OnDragEndAction = [&](engine::GameObject* surface, engine::GameObject* self) {
      calls.push_back(std::string("end ") + (surface == nullptr ? "nowhere" : surface->name()) + (self == icon ? " self" : ""));
    };
    drag->OnDragStart();
    // Raised by 100 during the drag, from 5 to 105; a gated item keeps its depth.
    EXPECT_EQ(widget->depth, interactable ? 105 : 5) << interactable;
    drag->OnDrag(engine::Vector2(30, 40));
    // The drag moves by (30, 40), yet only x follows: 10 + 30 = 40, while y stays at 20.
    EXPECT_EQ(icon->transform()->localPosition().y, 20.0f);
    EXPECT_EQ(icon->transform()->localPosition().x, interactable ? 40.0f : 10.0f);
    // Null stands for a drop over nothing; the end action must still run, as the layout uses it to
    // put the icon back.
    drag->StopDragging(nullptr);
    EXPECT_EQ(widget->depth, 5) << interactable;
    // A gated item must stay silent through all three steps, not merely refuse to move.
    EXPECT_EQ(calls, interactable ? (std::vector<std::string>{"start", "move", "end nowhere self"}) : std::vector<std::string>{})
        << interactable;
    engine::Destroy(icon);
  }
}

TEST_F(CommonFormationTest, OnlyTheForestsIconsDragAndTwoFilledIconsSwapOnScreen) {
  Bag({Pet(1, 1), Pet(2, 3), Pet(3, 2)});
  Push(pb::eCPTC_Forest, {1, 2});
  // Both modes get the same team, so the mode is the only thing that can change whether the icons
  // drag.
  Push(pb::eCPTC_NightPvp, {1, 2});
  auto other = std::make_shared<CommonFormationInfo>(pb::eCPTC_NightPvp, eFormationStyle::Normal);
  other->limitCount = 3;
  Open(other);
  CommonFormationNormalContainer* layout = ui->GetRightContainer()->GetNormalContainer();
  for (const auto& icon : layout->GetItemList()) {
    // The component is expected on every icon here too; being outside the forest only switches it
    // off.
    EXPECT_FALSE(icon->GetGameObject()->GetComponent<CommonPetDragDropItem>()->interactable);
  }
  // Closed first so that the forest goes through a full opening rather than a change of mode.
  ui->SetVisible(false, false);
  for (int i = 0; i < 5; ++i) clock.Step();

  auto forest = std::make_shared<CommonFormationInfo>(pb::eCPTC_Forest, eFormationStyle::Normal);
  forest->limitCount = 3;
  // Needed besides the team type: that one makes the icons draggable, this one lets the swap be
  // reported.
  forest->funcTokenType = eFunctionTokenType::eFTT_Forest;
  std::vector<Ids> exchanged;
  forest->OnExchangePetInfo = [&](PetPtr a, PetPtr b) { exchanged.push_back({a->petobjid(), b->petobjid()}); };
  Open(forest);
  // A reference to the layout's own list, so the checks after each drop read the current icons.
  const auto& icons = layout->GetItemList();
  ASSERT_EQ(Shown(icons), (Ids{1, 2, 0}));
  auto drop = [&](std::size_t from, engine::GameObject* onto) {
    auto* drag = icons[from]->GetGameObject()->GetComponent<CommonPetDragDropItem>();
    ASSERT_TRUE(drag->interactable);
    drag->OnDragStart();
    drag->StopDragging(onto);
  };
  // The three drops that must change nothing run first, each from a filled icon, and share one
  // check that order and report are untouched.
  drop(0, icons[0]->GetGameObject());  // onto itself
  drop(0, icons[2]->GetGameObject());  // onto the empty slot
  drop(0, nullptr);                    // nowhere
  EXPECT_EQ(Shown(icons), (Ids{1, 2, 0}));
  EXPECT_TRUE(exchanged.empty());
  drop(0, icons[1]->GetGameObject());
  // The pets change places while the icon objects stay, so the first entry now shows pet 2.
  EXPECT_EQ(Shown(icons), (Ids{2, 1, 0}));
  // The dragged pet comes first and the one it was dropped on second.
  EXPECT_EQ(exchanged, std::vector<Ids>{(Ids{1, 2})});
  // A tap on a swapped icon removes the pet it now shows.
  Click(icons[0]->GetGameObject());
  EXPECT_EQ(Requests(), std::vector<std::string>{"remove 2"});
}

}  // namespace
