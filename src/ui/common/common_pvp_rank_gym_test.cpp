// The rank screen's guild gym list drawn by the shipped guild script's handler.
#include <gtest/gtest.h>

#include <string>

#include "proto/guild.pb.h"
#include "proto/guild_gym.pb.h"
#include "proto/msg_types.h"
#include "ui/common/common_pvp_rank_script_test_support.h"

namespace {

// Each test opens the rank screen on the gym mode through the shadowing Open(), after
// InitScreens() has made the screen. FeedGuild() must come before Open(), so the member list and
// ranking are there to be drawn when the screen opens.
class GymRankListTest : public ScriptRankListTest {
 protected:
  // Members 1 to 4 of a guild, each with its level, and their ranking in gym 1 (4 first).
  static void FeedGuild() {
    pb::MsgConsortiaPlayerBaseSync standing;
    standing.set_consortiaid(5);
    standing.set_duty(1);
    Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, standing);
    pb::MsgConsortiaMemberListSync list;
    for (std::uint64_t id = 1; id <= 4; ++id) {
      auto* m = list.add_memberlist();
      m->set_playerid(id);
      // Member 2 carries label markup in its name, so a row that interpreted markup would show
      // "Bo" and not the raw text.
      m->set_name(id == 2 ? "[b]Bo[/b]" : "Member" + std::to_string(id));
      m->set_duty(4);
      // The level follows from the id: member 4 is level 14 and member 1 is level 11.
      m->set_playerlv(10 + static_cast<std::uint32_t>(id));
      m->set_headimgid(1);
    }
    Receive(MSG_CONSORTIA_MEMBER_LIST_SYNC, list);
    pb::MsgConsortiaGymInfoSync gym;
    gym.set_curgymindex(1);
    Receive(MSG_CONSORTIAGYM_INFO_SYNC, gym);
    pb::MsgConsortiaGymMemberPointRes points;
    points.set_gymindex(1);
    // The sending order 4, 2, 3, 1 gives points 96, 98, 97, 99, sorted neither by id nor by
    // points, so the rows match only if the list keeps the order of the message.
    for (std::uint64_t id : {4u, 2u, 3u, 1u}) {
      auto* p = points.add_memberpoint();
      p->set_memberid(id);
      p->set_addpoint(static_cast<std::uint32_t>(100 - id));
    }
    Receive(MSG_CONSORTIAGYM_MEMBERPOINT_RES, points);
  }
  CommonPvpRankUI* Open() { return ScriptRankListTest::Open(cCrossFightType::eCFT_ConsortiaGym); }
};

TEST_F(GymRankListTest, TheShippedHandlerDrawsPlacesWithPicturesThenNumbersAndTheLevels) {
  LoadShipped();
  InitScreens();
  FeedGuild();
  CommonPvpRankUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->GetHandler(cCrossFightType::eCFT_ConsortiaGym), nullptr);
  const auto& rows = ui->GetRankItemList();
  ASSERT_EQ(rows.size(), 4u);
  struct Row {
    std::string name;
    std::string level;
    std::string points;
  };
  const Row want[] = {{"Member4", "Lv.14", "96"}, {"[b]Bo[/b]", "Lv.12", "98"}, {"Member3", "Lv.13", "97"}, {"Member1", "Lv.11", "99"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const std::uint32_t place = static_cast<std::uint32_t>(i + 1);
    // Places 1 to 3 show a picture and place 4 a number, so four members cover both sides of the
    // switch.
    EXPECT_EQ(rows[i]->GetRankSprite()->gameObject()->activeSelf(), place < 4);
    EXPECT_EQ(rows[i]->GetRankLabel()->gameObject()->activeSelf(), place > 3);
    if (place < 4) {
      EXPECT_EQ(rows[i]->GetRankSprite()->spriteName, "Arena_Rank" + std::to_string(place) + "Bg");
    } else {
      EXPECT_EQ(rows[i]->GetRankLabel()->text(), "4");
    }
    // Names are the players' own text, never markup.
    EXPECT_EQ(rows[i]->GetNameLabel()->text(), want[i].name);
    EXPECT_FALSE(rows[i]->GetNameLabel()->supportEncoding);
    EXPECT_EQ(rows[i]->GetServerLabel()->text(), want[i].level);
    EXPECT_EQ(rows[i]->GetPointLabel()->text(), want[i].points);
  }
}

TEST_F(GymRankListTest, WithoutTheScriptTheGymListIsEmpty) {
  // LoadShipped() is left out on purpose: the screen is then made with no script handler for this
  // mode, yet must still open, with no rows.
  InitScreens();
  CommonPvpRankUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->GetHandler(cCrossFightType::eCFT_ConsortiaGym), nullptr);
  EXPECT_TRUE(ui->GetRankItemList().empty());
}

}  // namespace
