/*
 * Checks the icon widget and PetTool::CreatePetIconWidgets on copies of the widget template, with
 * small species and degree tables filled before each test. The tests build records, refresh icons
 * and read back sprite names, label text and active flags. Redraw tests compare a reused icon with
 * a newly built one given the same record, which brings to light a look that was kept when it
 * should have been dropped. The second fixture adds a grid and a prefab to try lists whose icons
 * are reused between calls.
 */
#include "pet/ui/widgets/pet_icon_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "pet/view/shiny_texture_tool.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using pet_widget_test::Egg;
using pet_widget_test::Pet;

// Each Icon() call makes another template copy, so the icons of one test share no parts. Shown
// reads a part's own active flag, not its parents', so a part of a hidden icon can still count as
// shown.
class PetIconWidgetTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    pet_widget_test::FillTables();
  }
  engine::GameObject* Icon() { return pet_widget_test::Part("PetIconWidget", uiRoot); }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  static int ShinyTextures(engine::GameObject* root) {
    int n = 0;
    for (engine::Transform* t : root->transform()->children()) n += t->gameObject()->name() == "ShinyTexture" ? 1 : 0;
    return n;
  }
};

TEST_F(PetIconWidgetTest, PetShowsDegreeBackgroundSpeciesStarLevelAndShortRank) {
  PetIconWidget round(Icon(), true);
  auto pet = Pet(7, 1, 42, 7);
  // Species 1 is a fire pet, and the single degree row gives fire at degree 2 quality 3, which
  // leads to the round background PJ_3_1.
  pet->set_degree(2);
  round.Refresh(pet);
  EXPECT_EQ(round.GetPetInfo(), pet);
  EXPECT_EQ(round.GetBgSprite()->spriteName, "PJ_3_1");
  EXPECT_EQ(round.GetPetSprite()->spriteName, "emberkit");
  EXPECT_EQ(round.GetLvLabel()->text(), "Lv42");
  EXPECT_EQ(round.GetStarSprite()->spriteName, "XXXG_lv1");
  EXPECT_EQ(round.GetRankSprite()->spriteName, PetTool::GetPetRankSpriteName(2, false));
  for (const engine::Component* part : std::vector<const engine::Component*>{round.GetPetSprite(), round.GetLvLabel(),
                                                                            round.GetStarSprite(), round.GetRankSprite()}) {
    EXPECT_TRUE(Shown(part)) << part->gameObject()->name();
  }
  // The unused quality child is hidden once built; a degree without a row is the square empty look.
  EXPECT_FALSE(EngineExtends::FindChildWithPath(round.GetGameObject(), "QualitySprite")->activeSelf());
  PetIconWidget square(Icon(), false);
  square.Refresh(Pet(8, 1));
  EXPECT_EQ(square.GetBgSprite()->spriteName, "JLJM_Icon_Bg2");
}

TEST_F(PetIconWidgetTest, EggShowsOnlyTheEggPictureAndMayStillSparkle) {
  PetIconWidget icon(Icon(), false);
  // A full pet comes first so that star, level and rank are on and the egg has to turn them off.
  icon.Refresh(Pet(1, 1, 30, 5));
  auto egg = Egg(2, 4, 0);
  egg->set_isshiny(true);
  icon.Refresh(egg);
  EXPECT_EQ(icon.GetPetSprite()->spriteName, "PetEgg");
  EXPECT_EQ(icon.GetBgSprite()->spriteName, "JLJM_Icon_Bg2");
  EXPECT_FALSE(Shown(icon.GetLvLabel()));
  EXPECT_EQ(icon.GetLvLabel()->text(), "");
  EXPECT_FALSE(Shown(icon.GetStarSprite()));
  EXPECT_FALSE(Shown(icon.GetRankSprite()));
  ASSERT_NE(icon.GetShinyTexture(), nullptr);
  EXPECT_TRUE(ShinyTextureTool::IsShining(icon.GetShinyTexture()));
}

TEST_F(PetIconWidgetTest, ShinyTextureIsMadeOnceAboveThePictureAndStopsForAPlainPet) {
  engine::GameObject* root = Icon();
  PetIconWidget icon(root, false);
  auto shiny = Pet(3, 1);
  shiny->set_isshiny(true);
  icon.Refresh(shiny);
  // The same look again takes the short way through Refresh, which restarts the texture instead of
  // making a second one.
  icon.Refresh(shiny);
  EXPECT_EQ(ShinyTextures(root), 1);
  engine::UITexture* texture = icon.GetShinyTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->depth, icon.GetPetSprite()->depth + 1);
  EXPECT_EQ(texture->width(), icon.GetPetSprite()->width() - 5);
  EXPECT_TRUE(ShinyTextureTool::IsShining(texture));
  // A plain pet stops the sparkle but keeps its object, so the pointer taken above stays usable
  // and the count stays 1.
  icon.Refresh(Pet(4, 1));
  EXPECT_FALSE(ShinyTextureTool::IsShining(texture));
  EXPECT_EQ(ShinyTextures(root), 1);
}

TEST_F(PetIconWidgetTest, UnknownSpeciesLeavesAnEmptyIconAndTheValueFormKeepsTheLook) {
  PetIconWidget icon(Icon(), false);
  icon.Refresh(Pet(1, 1, 12));
  icon.Refresh(1, 1, 33, 1, false, 0);
  EXPECT_EQ(icon.GetLvLabel()->text(), "Lv33");
  icon.Refresh(99, 1, 50, 1, false, 0);  // no row: nothing changes
  EXPECT_EQ(icon.GetLvLabel()->text(), "Lv33");
  // The record form clears before it looks for the row, so unlike the value form above it ends
  // with an empty icon: no picture, atlas or level text.
  icon.Refresh(Pet(5, 99));
  EXPECT_FALSE(Shown(icon.GetPetSprite()));
  EXPECT_EQ(icon.GetLvLabel()->text(), "");
  EXPECT_EQ(icon.GetPetSprite()->atlas.Get(), nullptr);
}

TEST_F(PetIconWidgetTest, CustomMarksFollowSelectAndBanAndClearKeepsTheRootVisibility) {
  PetIconWidget icon(Icon(), false);
  engine::GameObject* mask = EngineExtends::FindChildWithPath(icon.GetGameObject(), "MaskSprite");
  engine::GameObject* mark = EngineExtends::FindChildWithPath(icon.GetGameObject(), "MarkSprite");
  const struct {
    bool select, ban, mask, mark;
  } cases[] = {{false, false, false, false}, {true, false, true, true}, {false, true, false, true}, {true, true, true, true}};
  for (const auto& c : cases) {
    // The cases all draw an equal pet, so from the second on the parts are kept, and the mask and
    // mark must still follow the two flags.
    icon.RefreshCustom(Pet(1, 1), c.select, c.ban);
    EXPECT_EQ(mask->activeSelf(), c.mask) << c.select << c.ban;
    EXPECT_EQ(mark->activeSelf(), c.mark) << c.select << c.ban;
  }
  icon.SetVisible(false);
  icon.Clear();
  EXPECT_FALSE(icon.GetGameObject()->activeSelf());
  EXPECT_EQ(icon.GetPetInfo(), nullptr);
}

// A redraw of the look already shown keeps the parts as they are; after each change of what is
// drawn, and after a Clear or a hidden root, the icon must look as one drawn afresh.
TEST_F(PetIconWidgetTest, ARedrawAfterTheSameLookLooksAsAFreshDraw) {
  PetIconWidget icon(Icon(), false);
  // What shows: the root, the background and each shown part by name ("-" for a hidden one).
  const auto look = [](const PetIconWidget& w) {
    const auto part = [](const engine::UISprite* s) { return Shown(s) ? s->spriteName : std::string("-"); };
    return std::vector<std::string>{std::to_string(w.GetGameObject()->activeSelf()), w.GetBgSprite()->spriteName,
                                    part(w.GetPetSprite()), part(w.GetStarSprite()), part(w.GetRankSprite()),
                                    Shown(w.GetLvLabel()) ? w.GetLvLabel()->text() : std::string("-")};
  };
  // Gives a separate record at each call, so even the unchanged case hands over a different
  // pointer with equal fields, and GetPetInfo must follow it.
  const auto base = [] {
    auto pet = Pet(1, 1, 42, 1);
    pet->set_degree(2);
    return pet;
  };
  const struct {
    const char* what;
    void (*change)(pb::MsgPetInfo&);
  } cases[] = {
      {"same look", [](pb::MsgPetInfo&) {}},
      {"level", [](pb::MsgPetInfo& p) { p.set_level(43); }},
      {"star", [](pb::MsgPetInfo& p) { p.set_star(2); }},
      {"degree", [](pb::MsgPetInfo& p) { p.set_degree(0); }},
      {"species", [](pb::MsgPetInfo& p) { p.set_petcfgid(4); }},
      {"egg", [](pb::MsgPetInfo& p) { p.set_isegg(true); }},
      {"shiny", [](pb::MsgPetInfo& p) { p.set_isshiny(true); }},
  };
  for (const auto& c : cases) {
    auto next = base();
    c.change(*next);
    PetIconWidget fresh(Icon(), false);
    fresh.Refresh(next);
    // Going back to the base pet makes each case a single change from a known look, not from what
    // the previous case left.
    icon.Refresh(base());
    icon.Refresh(next);
    EXPECT_EQ(icon.GetPetInfo(), next) << c.what;
    EXPECT_EQ(look(icon), look(fresh)) << c.what;
  }
  const auto again = base();
  PetIconWidget fresh(Icon(), false);
  fresh.Refresh(again);
  icon.Refresh(again);
  icon.Clear();
  icon.SetVisible(false);
  icon.Refresh(again);
  EXPECT_EQ(look(icon), look(fresh));
  icon.SetVisible(false);
  // No Clear came before this one, so the stored look still matches and the short way itself must
  // show the root.
  icon.Refresh(again);
  EXPECT_EQ(look(icon), look(fresh));
  // The value form draws over the record's look, so the record drawn next is drawn whole.
  icon.Refresh(1, 1, 7, 1, false, 0);
  icon.Refresh(again);
  EXPECT_EQ(look(icon), look(fresh));

  // A shiny pet drawn again sparkles from its first picture, as a fresh draw does.
  auto shiny = base();
  shiny->set_isshiny(true);
  icon.Refresh(shiny);
  clock.StepFrames(5, 0.1f);
  // Makes sure the clock has moved the sparkle off its first picture; without that the restart
  // below would prove nothing.
  ASSERT_NE(icon.GetShinyTexture()->mainTexture, "shinyeaseout0001");
  icon.Refresh(shiny);
  EXPECT_TRUE(ShinyTextureTool::IsShining(icon.GetShinyTexture()));
  EXPECT_EQ(icon.GetShinyTexture()->mainTexture, "shinyeaseout0001");
  EXPECT_EQ(ShinyTextures(icon.GetGameObject()), 1);

  // The same record after the species or degree table changed: drawn as the new rows say.
  for (const std::string what : {"species", "degree"}) {
    // Draws with the present rows, so the stored look holds their stamps. The record does not
    // change afterwards: the moved table stamp alone must force the full draw.
    icon.Refresh(again);
    if (what == "species") {
      auto row = std::make_shared<PetConfig>(*PetConfigMgr::Instance().GetConfig(1));
      row->Rank = ePetRank::ePR_Purple;
      row->ResourceName = "emberkit_new";
      PetConfigMgr::Instance().config.Set(1, row);
    } else {
      // Row 1 is fire at degree 2, the degree of the base pet; raising its quality from 3 to 5
      // changes the background.
      auto row = std::make_shared<PetAdvancedConfig>(*PetAdvancedConfigMgr::Instance().config.Find(1)->get());
      row->Quality = 5;
      PetAdvancedConfigMgr::Instance().config.Set(1, row);
    }
    PetIconWidget drawn(Icon(), false);
    drawn.Refresh(again);
    icon.Refresh(again);
    EXPECT_EQ(look(icon), look(drawn)) << what;
    // The icon named fresh was drawn before the rows changed and serves as the old look, so a row
    // change that reached neither of the other two would be noticed.
    EXPECT_NE(look(icon), look(fresh)) << what;
  }
}

// Adds an empty grid and a prefab beside it under uiRoot; the prefab is no child of the grid, so
// it stays out of the grid's child list.
class CreatePetIconWidgetsTest : public PetIconWidgetTest {
 protected:
  void SetUp() override {
    PetIconWidgetTest::SetUp();
    grid = engine::GameObject::Create("Grid")->AddComponent<engine::UIGrid>();
    grid->transform()->SetParent(uiRoot->transform(), false);
    prefab = Icon();
  }
  engine::UIGrid* grid = nullptr;
  engine::GameObject* prefab = nullptr;
  PetTool::PetIconWidgets widgets;
  std::vector<std::uint64_t> clicked;
};

TEST_F(CreatePetIconWidgetsTest, FillsTheLimitWithPetsThenEmptyIconsAndHidesTheRest) {
  // A null record is noted as 0, so a tap on an empty icon that reached the callback would show up
  // in the list.
  const auto click = [this](PetTool::PetInfoPtr p) { clicked.push_back(p != nullptr ? p->petobjid() : 0); };
  const std::vector<PetTool::PetInfoPtr> seven{Pet(1, 1), Pet(2, 1), Pet(3, 1), Pet(4, 1), Pet(5, 1), Pet(6, 1), Pet(7, 1)};
  PetTool::CreatePetIconWidgets(prefab, grid, widgets, seven, click, 7, false);
  ASSERT_EQ(widgets.size(), 7u);
  const std::vector<PetTool::PetInfoPtr> three{Pet(11, 1), Pet(12, 1), Pet(13, 1)};
  PetInfoByTransform map;
  // Seven icons exist, three pets come and the limit is 5: three icons show pets, two are empty
  // and the last two are hidden, which the string below spells PPP..--. The predicate picks pet
  // 12, so the second icon gets the mask.
  PetTool::CreatePetIconWidgets(prefab, grid, widgets, three, click, 5, false,
                                [](const pb::MsgPetInfo& p) { return p.petobjid() == 12; }, {}, &map);
  ASSERT_EQ(widgets.size(), 7u);  // reused, none made
  std::string look;
  for (const auto& w : widgets) look += !w->GetGameObject()->activeSelf() ? '-' : (w->GetPetInfo() ? 'P' : '.');
  EXPECT_EQ(look, "PPP..--");
  EXPECT_TRUE(EngineExtends::FindChildWithPath(widgets[1]->GetGameObject(), "MaskSprite")->activeSelf());
  EXPECT_FALSE(EngineExtends::FindChildWithPath(widgets[0]->GetGameObject(), "MaskSprite")->activeSelf());
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at(widgets[2]->GetGameObject()->transform())->petobjid(), 13u);
  for (const auto& w : widgets) {
    if (w->GetGameObject()->activeSelf()) w->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  EXPECT_EQ(clicked, (std::vector<std::uint64_t>{11, 12, 13}));  // empty icons do nothing
  EXPECT_EQ(grid->GetChildList().size(), 5u);
}

TEST_F(CreatePetIconWidgetsTest, IdsAreLookedUpInTheStoreAndAMissingOneLeavesAnEmptyIcon) {
  // Init comes before the sync is received, so that the manager can take pet 21 into the store the
  // ids are looked up in.
  PetMgr::Instance().Init();
  pb::MsgTeamPetSync sync;
  auto* entry = sync.add_teampetinfos();
  entry->set_posindex(1);
  *entry->mutable_petinfo() = *Pet(21, 1);
  Receive(MSG_PET_TEAM_INFO_SYNC, sync);
  // Id 404 was not in the sync, so its place stays an empty icon ahead of pet 21 instead of being
  // skipped.
  PetTool::CreatePetIconWidgets(prefab, grid, widgets, std::vector<std::uint64_t>{404, 21}, {}, 2, true);
  ASSERT_EQ(widgets.size(), 2u);
  EXPECT_EQ(widgets[0]->GetPetInfo(), nullptr);
  ASSERT_NE(widgets[1]->GetPetInfo(), nullptr);
  EXPECT_EQ(widgets[1]->GetPetInfo()->petobjid(), 21u);
  EXPECT_EQ(widgets[1]->GetBgSprite()->spriteName, "JLJM_PetBg_Empty");
  PetMgr::Instance().Release();
}

}  // namespace
