/*
 * Drives the full list window and its guild panel through the real UI and rank managers. The usual
 * path is to feed a list with List, open the window with OpenList, advance with Steps and read the
 * texts and sprites back from the widgets. List may come before or after opening, since the window
 * draws a list already held as well as one that arrives later. Some tests skip that path and call
 * a container or row directly to isolate its drawing.
 */
#include "pvp/rank/ui/rank_general_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "pet/math/pet_math.h"
#include "pet/pet_test_support.h"
#include "proto/pet.pb.h"
#include "pvp/rank/ui/rank_consortia_container.h"
#include "pvp/rank/ui/rank_view_test_support.h"

namespace {

// A guild module filled in memory, so that no server list is needed. Guild i gets id 1000 + i,
// level 10 - i and honour 5000 - 100 * i: guild 2 has id 1002, level 8 and honour 4800. Counts up
// to 10 keep the level from wrapping below zero.
class GuildList : public IRankModule, public IConsortiaRankList {
 public:
  explicit GuildList(std::size_t count, std::uint32_t ownPlace = 0) : IRankModule(pb::eRT_Consortia) {
    for (std::size_t i = 1; i <= count; ++i) {
      pb::MsgConsortiaBaseInfo g;
      g.set_consortiaid(1000 + i);
      g.set_name("Guild " + std::to_string(i));
      g.set_chairmanname("Chair " + std::to_string(i));
      g.set_consortialv(static_cast<std::uint32_t>(10 - i));
      g.set_consortiaexp(static_cast<std::uint32_t>(5000 - i * 100));
      g.set_rankindex(static_cast<std::uint32_t>(i));
      guilds.push_back(g);
    }
    playerRankIndex = ownPlace;
    lastReqTime = engine::Time::time();  // held: the window shows it at once
  }
  std::size_t GetConsortiaCount() const override { return guilds.size(); }
  // Places count from 1. Anything outside the list, including the 0 of an unranked guild, gives an
  // empty view with a null baseInfo. A filled view points into the guilds vector, so it is valid
  // only as long as this module is.
  ConsortiaRankView GetConsortiaRankView(std::int64_t place) const override {
    if (place < 1 || place > static_cast<std::int64_t>(guilds.size())) return {};
    const pb::MsgConsortiaBaseInfo& g = guilds[static_cast<std::size_t>(place - 1)];
    return ConsortiaRankView{g.rankindex(), &g, nullptr, nullptr, 0};
  }
  // Uses the same lookup, so an ownPlace of 0 gives the empty view without a special case.
  ConsortiaRankView GetPlayerConsortiaRankView() const override { return GetConsortiaRankView(playerRankIndex); }

 private:
  std::vector<pb::MsgConsortiaBaseInfo> guilds;
};

class RankGeneralUITest : public RankViewTest {
 protected:
  void SetUp() override {
    RankViewTest::SetUp();
    // Prepared at game entry: its list subscription starts there.
    if (BaseUI* ui = UIMgr::Instance().GetUI("RankGeneralUI")) ui->Init();
  }
  // Instance is read after Steps, once the opening has run. The checks are EXPECT because ASSERT
  // can't be used in a function that returns a value; callers therefore assert the result
  // themselves before using it.
  RankGeneralUI* OpenList(std::int32_t type) {
    RankGeneralUI::Show(type);
    Steps();
    RankGeneralUI* ui = RankGeneralUI::Instance();
    EXPECT_NE(ui, nullptr);
    if (ui != nullptr) {
      EXPECT_TRUE(ui->IsVisible());
    }
    return ui;
  }
  static std::vector<std::string> Names(const RankContainer& list) {
    std::vector<std::string> names;
    for (const auto& row : list.GetRows()) names.push_back(Text(row->GetNameLabel()));
    return names;
  }
  // The place of a row as shown: the medal's sprite, or the number.
  static std::string Place(const RankGridItem& row) {
    // The sprite is checked first because the label says nothing useful while a medal is up. First
    // place reads "RankUI_Head1_Bg3", fourth "4", and an unranked own row "----".
    if (Shown(row.GetRankSprite())) return row.GetRankSprite()->spriteName;
    return Text(row.GetRankIndexLabel());
  }
};

// Calls RefreshTitle directly, so no list of these kinds has to exist. Column three has a title
// for guilds alone; the player kinds must blank it, or "Chairman" would linger after a guild list.
TEST_F(RankGeneralUITest, TheColumnTitlesFollowTheKind) {
  struct Case {
    pb::eRankType type;
    const char* fourth;
  };
  RankGeneralUI* ui = OpenList(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  RankContainer& list = *ui->GetRankContainer();
  for (const Case c : {Case{pb::eRT_FightPower, "Fight power"}, Case{pb::eRT_PetDex, "Pets seen"}, Case{pb::eRT_CrossServPvp, "Points"},
                       Case{pb::eRT_PvpLeague, "Grade"}, Case{pb::eRT_ArenaPvp, "Points"}}) {
    SCOPED_TRACE(c.type);
    list.RefreshTitle(c.type);
    EXPECT_EQ(Text(list.GetTitleLabel(1)), "Place");
    EXPECT_EQ(Text(list.GetTitleLabel(2)), "Name");
    EXPECT_EQ(Text(list.GetTitleLabel(3)), "");
    EXPECT_EQ(Text(list.GetTitleLabel(4)), c.fourth);
  }
  // Guilds come last so that the check after them has non-default titles to find unchanged.
  list.RefreshTitle(pb::eRT_Consortia);
  EXPECT_EQ(Text(list.GetTitleLabel(2)), "Guild");
  EXPECT_EQ(Text(list.GetTitleLabel(3)), "Chairman");
  EXPECT_EQ(Text(list.GetTitleLabel(4)), "Honour");
  list.RefreshTitle(pb::eRT_USE_LESS_CODECatchPet);  // no titles of its own: unchanged
  EXPECT_EQ(Text(list.GetTitleLabel(4)), "Honour");
}

TEST_F(RankGeneralUITest, RowsAreRebuiltPerListWithMedalsForTheFirstThreeAndTheOwnRowRepeatsTheEntry) {
  RankGeneralUI* ui = OpenList(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  // The trailing 2 and 8000 are the player's own place and value, which is why the own row is
  // expected to show the second medal.
  List(pb::eRT_FightPower, {Item(1, "Ash", 9000), Item(2, "Wren", 8000), Item(3, "Birch", 7000), Item(4, "Moss", 6000)}, 2, 8000);
  Steps(1);
  RankContainer& list = *ui->GetRankContainer();
  ASSERT_EQ(list.GetRows().size(), 4u);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Ash", "Wren", "Birch", "Moss"}));
  EXPECT_EQ(Place(*list.GetRows()[0]), "RankUI_Head1_Bg3");
  EXPECT_EQ(Place(*list.GetRows()[2]), "RankUI_Head3_Bg3");
  EXPECT_EQ(Place(*list.GetRows()[3]), "4");
  EXPECT_EQ(Text(list.GetRows()[3]->GetValueLabel()), "6000");
  EXPECT_EQ(Text(list.GetRows()[3]->GetLevelLabel()), "24");
  const RankGridItem& own = *list.GetPlayerRankContainer()->GetRankGridItem();
  EXPECT_EQ(Place(own), "RankUI_Head2_Bg3");
  EXPECT_EQ(Text(own.GetNameLabel()), "Wren");

  // A refresh never reuses a row: the old objects are gone.
  const engine::GameObject* firstBefore = list.GetRows()[0]->GetGameObject();
  // The reference is taken before the new list arrives, because the rebuild destroys the row and a
  // raw pointer could not tell that its object is gone. The const_cast is there only to build the
  // reference.
  engine::ObjectRef<engine::GameObject> watch(const_cast<engine::GameObject*>(firstBefore));
  List(pb::eRT_FightPower, {Item(1, "Ash", 9100)}, 0, 0);
  Steps(1);
  EXPECT_EQ(watch.Get(), nullptr);
  EXPECT_EQ(Names(list), std::vector<std::string>{"Ash"});
}

// With no entry to copy, the own row must work out its value from the team. The team is therefore
// synced first, and the one listed player has 99999 so that a value taken from the wrong entry
// would show.
TEST_F(RankGeneralUITest, AnUnrankedPlayerSeesDashesAndTheTeamsFightPower) {
  pet_test::FillAll();
  pb::MsgPetInfo a = pet_test::Pet(1);
  pb::MsgPetInfo b = pet_test::Pet(2);
  b.set_level(30);
  pb::MsgTeamPetSync sync;
  for (const pb::MsgPetInfo* pet : {&a, &b}) {
    auto* e = sync.add_teampetinfos();
    // The new element is already counted here, so the positions come out as 1 and 2.
    e->set_posindex(static_cast<std::uint32_t>(sync.teampetinfos_size()));
    *e->mutable_petinfo() = *pet;
  }
  Receive(MSG_PET_TEAM_INFO_SYNC, sync);
  Steps(1);
  // Stops the test here if the sync did not reach the manager, before a wrong total can mislead.
  ASSERT_EQ(PetMgr::Instance().GetTeamAllPetInfo().Count(), 2u);
  const std::vector<const pb::MsgPetInfo*> team{&a, &b};
  const std::uint32_t power = PetMath::GetFightPowerPyPetList(&team);
  // A power of 0 would make the later comparison pass even if nothing had been computed.
  ASSERT_GT(power, 0u);

  List(pb::eRT_FightPower, {Item(1, "Ash", 99999)}, 0, 0);
  RankGeneralUI* ui = OpenList(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  const RankGridItem& own = *ui->GetRankContainer()->GetPlayerRankContainer()->GetRankGridItem();
  EXPECT_EQ(Place(own), "----");
  EXPECT_EQ(Text(own.GetValueLabel()), std::to_string(power));
  EXPECT_EQ(Text(own.GetNameLabel()), "Wren");
  EXPECT_EQ(Text(own.GetLevelLabel()), "23");
  EXPECT_TRUE(Shown(own.GetValueBody()));
}

TEST_F(RankGeneralUITest, TheCrossServerOwnRowWithoutAnEntryForgetsTheEarlierPlayer) {
  RankGeneralUI* ui = OpenList(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  RankGridItem& own = *ui->GetRankContainer()->GetPlayerRankContainer()->GetRankGridItem();
  pb::MsgCrossServerRankPlayerInfo other;
  other.set_rankindex(5);
  other.set_pvppoint(2400);
  other.mutable_serverplayerinfo()->set_playerid(77);
  other.mutable_serverplayerinfo()->set_name("Far Rider");
  own.RefreshCrossServPvp(pb::eRT_CrossServPvp, &other);
  EXPECT_EQ(Text(own.GetNameLabel()), "Far Rider");
  (void)TakeSent();
  // The sent messages were drained just above, so the single one counted next comes from this
  // click.
  own.GetGameObject()->GetComponent<engine::UIButton>()->OnClick();
  EXPECT_EQ(TakeSent().size(), 1u);  // the details of player 77

  // The same row is reused on purpose: only a row that held player 77 can show that the null entry
  // clears the stored id as well as the texts. The silent second click proves it.
  own.RefreshCrossServPvp(pb::eRT_CrossServPvp, nullptr);
  EXPECT_EQ(Text(own.GetNameLabel()), "Wren");
  EXPECT_EQ(Place(own), "----");
  own.GetGameObject()->GetComponent<engine::UIButton>()->OnClick();
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(RankGeneralUITest, AListOfAnotherKindLeavesTheShownRowsAndTitles) {
  List(pb::eRT_FightPower, {Item(1, "Ash", 9000)});
  RankGeneralUI* ui = OpenList(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  RankContainer& list = *ui->GetRankContainer();
  EXPECT_EQ(Names(list), std::vector<std::string>{"Ash"});
  // Two rows and another value title, so a window that ignored the kind would fail on the names or
  // on column four.
  List(pb::eRT_PetDex, {Item(1, "Moss", 120), Item(2, "Fern", 110)});
  Steps(1);
  EXPECT_EQ(Names(list), std::vector<std::string>{"Ash"});
  EXPECT_EQ(Text(list.GetTitleLabel(4)), "Fight power");
  EXPECT_FALSE(ui->GetConsortiaRankContainer() == nullptr);
}

TEST_F(RankGeneralUITest, TheGuildPanelGivesThreePlaceSpritesThenNumbersAndTheOwnGuildRow) {
  RankGeneralUI* ui = OpenList(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  RankConsortiaContainer& panel = *ui->GetConsortiaRankContainer();
  // Five guilds with the own one fourth: enough for the three medal places, two numbered ones and
  // an own row that shows a number.
  const GuildList guilds(5, 4);
  panel.Refresh(guilds);
  Steps(1);
  auto* grid = panel.GetGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetCount(), 5);
  for (std::uint32_t place = 1; place <= 5; ++place) {
    SCOPED_TRACE(place);
    // The grid is keyed by guild id, not by place, hence 1000 + place.
    const RankConsortiaGridItem* row = grid->GetValue(1000 + place);
    ASSERT_NE(row, nullptr);
    for (std::size_t sprite = 1; sprite <= 4; ++sprite) {
      // Exactly one of four sprites may be active. Places 1 to 3 use their own, and later places
      // share the fourth: place 5 gives min(5, 4) = 4, with the number 5 in the label.
      EXPECT_EQ(row->GetRankSprite(sprite)->gameObject()->activeSelf(), sprite == std::min<std::size_t>(place, 4));
    }
    EXPECT_EQ(Text(row->GetRankLabel()), place < 4 ? "" : std::to_string(place));
    EXPECT_EQ(Text(row->GetLeaderNameLabel()), "Chair " + std::to_string(place));
    EXPECT_EQ(Text(row->GetLevelLabel()), "Lv." + std::to_string(10 - place));
  }
  RankPlayerConsortiaContainer& own = *panel.GetPlayerRankContainer();
  EXPECT_TRUE(own.GetItemWidget()->IsVisible());
  EXPECT_FALSE(own.GetNoneLabel()->activeSelf());
  EXPECT_EQ(Text(own.GetItemWidget()->GetRankLabel()), "4");

  // Another module empties the list and shows the none label.
  panel.Refresh(*RankMgr::Instance().GetRankModule(pb::eRT_FightPower));
  EXPECT_EQ(grid->GetCount(), 0);
  EXPECT_FALSE(own.GetItemWidget()->IsVisible());
  EXPECT_TRUE(own.GetNoneLabel()->activeSelf());
}

TEST_F(RankGeneralUITest, TheGuildListShowsTheChairmanWhereOthersShowTheLevel) {
  // The manager takes ownership of the module, and it is added before the window opens so that the
  // opening finds its list. Own place 0 leaves the own guild unranked.
  RankMgr::Instance().AddModule(std::make_unique<GuildList>(2, 0));
  RankGeneralUI* ui = OpenList(pb::eRT_Consortia);
  ASSERT_NE(ui, nullptr);
  RankContainer& list = *ui->GetRankContainer();
  ASSERT_EQ(list.GetRows().size(), 2u);
  EXPECT_EQ(Text(list.GetRows()[1]->GetNameLabel()), "Guild 2");
  EXPECT_EQ(Text(list.GetRows()[1]->GetLevelLabel()), "Chair 2");
  // Row 1 is place 2, so 5000 - 2 * 100.
  EXPECT_EQ(Text(list.GetRows()[1]->GetValueLabel()), "4800");
  EXPECT_FALSE(ui->GetConsortiaRankContainer() == nullptr);
}

}  // namespace
