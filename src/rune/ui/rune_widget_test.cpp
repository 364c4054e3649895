/*
 * Tests the rune icon, the suit list of a pet and the stat label groups on small object trees
 * built in code. The icon tests refresh a widget and read sprites, labels and rotations back from
 * the tree, then send clicks and presses through the UI driver. The suit tests feed pets with
 * chosen rune types and compare the lines and the change flag. Each tree is complete before the
 * tested object is built on it, as the rune widget and the stat groups look up their parts in
 * their constructors.
 */
#include "rune/ui/rune_widget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "config/tables/rune_config.h"
#include "rune/ui/rune_screen_hosts.h"
#include "rune/ui/rune_stats_groups.h"
#include "rune/ui/rune_widgets.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

// Type 3, star 4 and rarity 2 are fixed, which is where "fuwen-fy2", "4s" and "fuwen_bg2" in the
// checks come from. The id is made from the slot, so slot 3 gives "r3" in the event lists.
pb::MsgRuneDataInfo Rune(std::uint32_t pos, std::uint32_t lv = 0, bool locked = false, bool discarded = false) {
  pb::MsgRuneDataInfo rune;
  rune.set_runeid("r" + std::to_string(pos));
  rune.set_runetype(3);
  rune.set_pos(pos);
  rune.set_star(4);
  rune.set_rarity(2);
  rune.set_lv(lv);
  rune.set_islock(locked);
  rune.set_isdiscard(discarded);
  return rune;
}

// A rune icon template under a turned holder, as the pet screen's slot ring turns its slots.
class RuneWidgetTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::GameObject* holder = engine::GameObject::Create("Ring", uiRoot);
    // The turned holder makes local and world rotation differ; without it, a symbol reset only
    // against its parents' own turn would be harder to tell from one that is upright on screen.
    holder->transform()->SetLocalEulerAngles(engine::Vector3{0.0f, 0.0f, 30.0f});
    icon = Make(holder, "Rune", true);
  }
  // Builds a full template; with marks false it lacks the lock and discard objects, which the
  // widget treats as optional.
  engine::GameObject* Make(engine::GameObject* parent, const std::string& name, bool marks) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIWidget>();
    go->AddComponent<engine::UICollider>();
    go->AddComponent<engine::UIButton>();
    engine::GameObject* bg = engine::GameObject::Create("RuneSprite", go);
    bg->AddComponent<engine::UISprite>();
    engine::GameObject::Create("NewSprite", bg)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("StarSprite", go)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("LvLabel", go)->AddComponent<engine::UILabel>();
    if (marks) {
      engine::GameObject::Create("LockSprite", go)->AddComponent<engine::UISprite>();
      engine::GameObject::Create("DiscardSprite", go)->AddComponent<engine::UISprite>();
    }
    return go;
  }
  template <class T>
  static T* Part(engine::GameObject* go, const std::string& path) {
    // The path has to exist, because the result of Find is used unchecked.
    return go->transform()->Find(path)->gameObject()->GetComponent<T>();
  }
  static bool Active(engine::GameObject* go, const std::string& path) {
    return go->transform()->Find(path)->gameObject()->activeSelf();
  }

  engine::GameObject* icon = nullptr;
};

TEST_F(RuneWidgetTest, TheFrameTurnsBySlotWhileTheTypeSymbolStaysUpright) {
  RuneWidget widget(icon, nullptr, false);
  const struct {
    std::uint32_t pos;
    // Slots 0 and 7 lie outside the ring and check the default angle of 0.
    float angle;
  } cases[] = {{1, 0.0f}, {2, -45.0f}, {3, -90.0f}, {4, -180.0f}, {5, -225.0f}, {6, -270.0f}, {0, 0.0f}, {7, 0.0f}};
  for (const auto& c : cases) {
    widget.Refresh(Rune(c.pos));
    const engine::Transform* bg = icon->transform()->Find("RuneSprite");
    const engine::Quaternion expected = engine::Quaternion::Euler(0.0f, 0.0f, c.angle);
    // A quaternion and its negative describe the same rotation, so the dot product may come out as
    // 1 or -1; its absolute value is near 1 when the turns match.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(bg->localRotation(), expected)), 1.0f, 1e-5f) << c.pos;
    // This is the world rotation. For slot 2 the holder's 30 and the frame's -45 degrees would
    // leave the symbol at -15 if the widget didn't reset it.
    const engine::Quaternion upright = icon->transform()->Find("RuneSprite/NewSprite")->rotation();
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(upright, engine::Quaternion::identity())), 1.0f, 1e-5f) << c.pos;
  }
  EXPECT_EQ(Part<engine::UISprite>(icon, "RuneSprite")->spriteName, "fuwen_bg2");
  EXPECT_EQ(Part<engine::UISprite>(icon, "RuneSprite/NewSprite")->spriteName, "fuwen-fy2");
}

TEST_F(RuneWidgetTest, StarsLevelAndMarksFollowTheRuneAndAnIconOnlyWidgetDrawsFrameAndSymbolAlone) {
  RuneWidget widget(icon, nullptr, false);
  // Level 0 must give an empty label, and only the lock mark is on; the next Refresh swaps both
  // marks, so each is seen on and off.
  widget.Refresh(Rune(2, 0, true, false));
  EXPECT_EQ(Part<engine::UISprite>(icon, "StarSprite")->spriteName, "4s");
  EXPECT_EQ(Part<engine::UILabel>(icon, "LvLabel")->text(), "");
  EXPECT_TRUE(Active(icon, "LockSprite"));
  EXPECT_FALSE(Active(icon, "DiscardSprite"));
  widget.Refresh(Rune(2, 7, false, true));
  EXPECT_EQ(Part<engine::UILabel>(icon, "LvLabel")->text(), "+7");
  EXPECT_FALSE(Active(icon, "LockSprite"));
  EXPECT_TRUE(Active(icon, "DiscardSprite"));
  widget.Clear();
  EXPECT_FALSE(widget.IsVisible());
  EXPECT_EQ(widget.GetRuneData(), nullptr);
  EXPECT_EQ(Part<engine::UISprite>(icon, "RuneSprite")->spriteName, "");
  EXPECT_EQ(Part<engine::UISprite>(icon, "StarSprite")->spriteName, "");
  EXPECT_EQ(Part<engine::UILabel>(icon, "LvLabel")->text(), "");

  // Icon only, on a template without marks: stars and level are left as they stand.
  engine::GameObject* bare = Make(uiRoot, "Bare", false);
  // The "kept" values stand for whatever the template held before; an icon-only widget must change
  // them neither in Refresh nor in Clear.
  Part<engine::UISprite>(bare, "StarSprite")->spriteName = "kept";
  Part<engine::UILabel>(bare, "LvLabel")->SetText("kept");
  RuneWidget only(bare, nullptr, true);
  only.Refresh(Rune(4, 7, true, true));
  EXPECT_TRUE(only.IsVisible());
  EXPECT_EQ(Part<engine::UISprite>(bare, "RuneSprite")->spriteName, "fuwen_bg2");
  EXPECT_EQ(Part<engine::UISprite>(bare, "StarSprite")->spriteName, "kept");
  EXPECT_EQ(Part<engine::UILabel>(bare, "LvLabel")->text(), "kept");
  only.Clear();
  EXPECT_EQ(Part<engine::UISprite>(bare, "RuneSprite/NewSprite")->spriteName, "");
  EXPECT_EQ(Part<engine::UILabel>(bare, "LvLabel")->text(), "kept");

  RuneCapsuleConfig capsule;
  capsule.Type = eRuneTypeDef::eRDT_Speed;
  capsule.Location = 3;
  capsule.RuneStar = 5;
  capsule.Rare = 4;
  // The widget was cleared above, so this also shows that a capsule row fills an empty one. Rarity
  // 4 gives "fuwen-sd4" and star 5 gives "5s".
  widget.Refresh(capsule);
  ASSERT_NE(widget.GetRuneData(), nullptr);
  EXPECT_EQ(widget.GetRuneData()->lv(), 0u);
  EXPECT_EQ(Part<engine::UISprite>(icon, "RuneSprite/NewSprite")->spriteName, "fuwen-sd4");
  EXPECT_EQ(Part<engine::UISprite>(icon, "StarSprite")->spriteName, "5s");
}

TEST_F(RuneWidgetTest, AClickReachesTheActionOnlyWhileARuneIsShownAndALongPressShowsTheDetailUntilRelease) {
  std::vector<std::string> events;
  RuneScreenHosts& hosts = RuneScreenHosts::Instance();
  hosts.showRunePress = [&](const pb::MsgRuneDataInfo& rune, engine::Vector3, float) { events.push_back("show " + rune.runeid()); };
  hosts.hideRunePress = [&] { events.push_back("hide"); };
  RuneWidget widget(icon, [&](const pb::MsgRuneDataInfo& rune) { events.push_back("click " + rune.runeid()); }, false);
  widget.Refresh(Rune(3));
  widget.Clear();
  // Clear has hidden the object. Showing it again lets the click reach the button, so only the
  // missing rune can be what stops it.
  widget.SetVisible(true);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Ring/Rune"));
  EXPECT_TRUE(events.empty()) << "an empty widget reports no click";

  widget.Refresh(Rune(3));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Ring/Rune"));
  ASSERT_TRUE(engine::UIDriver::Press("UI Root/Ring/Rune", true));
  // Holding for 0.7 seconds is enough for the long press to fire. The event list below holds a
  // single click, so the held press isn't reported as another one.
  clock.StepSeconds(0.7f);
  ASSERT_TRUE(engine::UIDriver::Press("UI Root/Ring/Rune", false));
  EXPECT_EQ(events, (std::vector<std::string>{"click r3", "show r3", "hide"}));

  events.clear();
  // Replaces both callbacks on a widget that is already bound; the host hooks are still set, but
  // no "show" or "hide" may appear any more.
  widget.SetButtonLongPress([&] { events.push_back("own press"); });
  widget.SetButtonRelease([&] { events.push_back("own release"); });
  ASSERT_TRUE(engine::UIDriver::Press("UI Root/Ring/Rune", true));
  clock.StepSeconds(0.7f);
  ASSERT_TRUE(engine::UIDriver::Press("UI Root/Ring/Rune", false));
  EXPECT_EQ(events, (std::vector<std::string>{"own press", "own release"}));
}

}  // namespace

namespace {

class RuneSuitInfoContainerTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The last text takes the type name and the set size, so "Fury" and 2 become "Fury of 2".
    Messages("RuneTypeName1\tVigour\nRuneTypeName2\tFury\nRuneTypeSuitName1\tVigour set\nRuneTypeSuitName2\tFury set\n"
             "PetUI_Rune_SuitNameNumber\t{0} of {1}\n");
    // Both types complete a set with two runes, with a bonus of 15 percent for type 1 and 35 for
    // type 2.
    ConfigUtility::FilleConfig<eRuneTypeDef, RuneTypeConfig>(
        "n\nType\tSuitNumber\tSuitPercent\neRDT_Hp\t2\t15\neRDT_Attack\t2\t35\n", RuneTypeConfigMgr::Instance().config, "RuneType");
    root = engine::GameObject::Create("Suits", uiRoot);
    engine::GameObject::Create("TitleSprite", root)->AddComponent<engine::UISprite>();
    // Six runes in sets of two form at most three suits, so three lines can hold them all.
    for (int n = 1; n <= 3; ++n) {
      engine::GameObject* line = engine::GameObject::Create("SuitAddLabel" + std::to_string(n), root);
      line->AddComponent<engine::UILabel>();
      engine::GameObject::Create("NewLabel", line)->AddComponent<engine::UILabel>();
    }
  }
  static pb::MsgPetInfo Pet(std::uint64_t id, std::vector<std::uint32_t> types) {
    pb::MsgPetInfo pet;
    pet.set_petobjid(id);
    std::uint32_t pos = 0;
    for (const std::uint32_t t : types) {
      pb::MsgRuneDataInfo* rune = pet.add_runedata();
      rune->set_runetype(t);
      // The position is raised before use, so the slots count from 1 in the order of the types.
      rune->set_pos(++pos);
    }
    return pet;
  }
  // Joins the inner label, which has the name and set size, with the line's own label, which has
  // the bonus. A line with both texts empty reads " | ".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int n = 1; n <= 3; ++n) {
      const engine::Transform* line = root->transform()->Find("SuitAddLabel" + std::to_string(n));
      lines.push_back(line->Find("NewLabel")->gameObject()->GetComponent<engine::UILabel>()->text() + " | " +
                      line->gameObject()->GetComponent<engine::UILabel>()->text());
    }
    return lines;
  }
  bool Title() const { return root->transform()->Find("TitleSprite")->gameObject()->activeSelf(); }

  engine::GameObject* root = nullptr;
};

TEST_F(RuneSuitInfoContainerTest, SuitsListByRuneCountAndTypeAndAChangeCountsOnlyWhenASuitFormsForTheSamePet) {
  RuneSuitInfoContainer suits(root);
  // Two hit-point runes and four attack runes: the attack set twice, then the hit-point set.
  suits.Refresh(Pet(7, {1, 2, 2, 1, 2, 2}));
  // Four runes of type 2 at a set size of 2 make two suits, two runes of type 1 make one. Type 2
  // comes first despite its higher number, so the rune count goes before the type.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Fury of 2 | Fury set +35%", "Fury of 2 | Fury set +35%", "Vigour of 2 | Vigour set +15%"}));
  EXPECT_TRUE(Title());
  EXPECT_FALSE(suits.IsSuitChanged()) << "the pet's first refresh";

  // The order of the steps matters, since each is judged against the refresh before it. In the
  // first, type 2 falls from four runes to three and so from two suits to one: a loss, which is no
  // change. The second brings the lost suit back and counts. The last keeps the number of suits at
  // two, but one of them is a newly formed type 1 suit.
  const struct {
    const char* what;
    std::uint64_t pet;
    std::vector<std::uint32_t> types;
    bool changed;
  } steps[] = {
      {"one attack set broken", 7, {1, 2, 2, 1, 2, 3}, false},
      {"formed again", 7, {1, 2, 2, 1, 2, 2}, true},
      {"the same suits", 7, {2, 1, 2, 2, 1, 2}, false},
      {"another pet", 8, {1, 1, 2, 2}, false},
      {"a hit-point set in place of an attack set", 8, {1, 1, 1, 1}, true},
  };
  for (const auto& s : steps) {
    suits.Refresh(Pet(s.pet, s.types));
    EXPECT_EQ(suits.IsSuitChanged(), s.changed) << s.what;
  }

  // One rune of each type completes nothing: no line, no title.
  suits.Refresh(Pet(8, {1, 2, 3}));
  // The lines had text from the pet before, so this also checks that old text is removed.
  EXPECT_EQ(Lines(), (std::vector<std::string>{" | ", " | ", " | "}));
  EXPECT_FALSE(Title());
  // After a clear the same pet's refresh is a first one again.
  suits.Clear();
  suits.Refresh(Pet(8, {1, 1}));
  // Pet 8 had no suit in its last refresh and has one now, which would count as a change if Clear
  // had not dropped what was remembered.
  EXPECT_FALSE(suits.IsSuitChanged());

  RuneSuitInfoContainer none(nullptr);
  none.Refresh(Pet(9, {1, 1}));
  // The suits are worked out even when there is no object to draw them on.
  EXPECT_EQ(none.GetSuitTypes(), std::vector<eRuneTypeDef>{eRuneTypeDef::eRDT_Hp});
}

}  // namespace

namespace {

// Covers both stat groups on hand-built trees, including a main stat group made from null.
TEST(RuneStatsGroupsTest, TheMainStatsNextPartAndASubStatShowAndHideTogether) {
  engine::GameObject* main = engine::GameObject::Create("Main");
  engine::GameObject* left = engine::GameObject::Create("LeftContainer", main);
  engine::GameObject::Create("AttrNameLabel", left)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("CurLabel", left)->AddComponent<engine::UILabel>();
  engine::GameObject* right = engine::GameObject::Create("RightContainer", main);
  engine::GameObject::Create("NextLabel", right)->AddComponent<engine::UILabel>();
  // A plain object without a sprite is enough, as the group only looks for the object and switches
  // it on or off.
  engine::GameObject* arrow = engine::GameObject::Create("ArrowSprite", main);
  RuneMainStats stats(main);
  ASSERT_TRUE(stats.nameLabel && stats.curLabel && stats.nextLabel);
  stats.SetNextVisible(false);
  EXPECT_FALSE(arrow->activeSelf());
  // The container is reached as the parent of NextLabel, so the label has to sit directly under
  // it.
  EXPECT_FALSE(right->activeSelf());
  // The current value's side must stay visible when the next value is hidden.
  EXPECT_TRUE(left->activeSelf());
  stats.SetNextVisible(true);
  EXPECT_TRUE(arrow->activeSelf() && right->activeSelf());

  engine::GameObject* sub = engine::GameObject::Create("Sub");
  engine::GameObject::Create("AttrNameLabel", sub)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("CurLabel", sub)->AddComponent<engine::UILabel>();
  RuneSubStats line(sub);
  ASSERT_TRUE(line.nameLabel && line.curLabel);
  line.SetVisible(false);
  EXPECT_FALSE(sub->activeSelf());
  RuneMainStats none(nullptr);
  // With empty references the call has nothing to switch and must simply return.
  none.SetNextVisible(true);
  // This test has no fixture, so it removes the two trees it made itself.
  engine::DestroyImmediate(main);
  engine::DestroyImmediate(sub);
}

}  // namespace
