// The rank screen's legendary damage list and own row drawn by the shipped script's handler.
#include <gtest/gtest.h>

#include <string>

#include "proto/hunting.pb.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"
#include "ui/common/common_pvp_rank_script_test_support.h"

namespace {

class LendaryRankListTest : public ScriptRankListTest {
 protected:
  static pb::MsgRankItem Entry(std::uint32_t place, std::uint64_t id, const std::string& name, std::uint32_t damage) {
    pb::MsgRankItem item;
    item.set_rankindex(place);
    item.set_playerid(id);
    item.set_playername(name);
    item.set_valuenumber(damage);
    item.set_playerlv(20 + place);
    item.set_playerhead(1);
    return item;
  }
  // Today's legendary targets 9001 and 9002.
  static void FeedTargets() {
    pb::MsgLendaryComeInfoSync info;
    for (std::uint32_t id : {9001u, 9002u}) {
      auto* t = info.add_lendarycomeinfo();
      t->set_cfgid(id);
      t->set_todayfightcnt(0);
    }
    Receive(MSG_LENDARYCOME_INFO_SYNC, info);
  }
  static pb::MsgLendaryComeDamageRankListRes Ranking(std::uint32_t cfgId, std::uint32_t ownPlace, std::uint32_t ownDamage) {
    pb::MsgLendaryComeDamageRankListRes res;
    res.set_cfgid(cfgId);
    *res.add_rankitemlist() = Entry(1, 30, "[b]Vex[/b]", 900);
    *res.add_rankitemlist() = Entry(2, 7, "Me", 350);
    *res.add_rankitemlist() = Entry(3, 31, "Tamsin", 120);
    *res.add_rankitemlist() = Entry(4, 32, "Orrin", 40);
    *res.mutable_playerrankitem() = Entry(ownPlace, 7, "Me", ownDamage);
    return res;
  }
  CommonPvpRankUI* Open() { return ScriptRankListTest::Open(cCrossFightType::eCFT_LendaryCome); }
};

TEST_F(LendaryRankListTest, TheDamageRankingFillsTheRowsAndTheOwnRowShowsThePlayersPlaceAndDamage) {
  LoadShipped();
  InitScreens();
  FeedTargets();
  CommonPvpRankUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->GetHandler(cCrossFightType::eCFT_LendaryCome), nullptr);
  CommonPvpSelfRankContanier* own = ui->GetSelfRankContainer(1);
  ASSERT_NE(own, nullptr);
  // The screen itself shows no own row; the handler shows it with the answer.
  EXPECT_FALSE(own->IsVisible());
  // An answer for another target than the one looked at is not this list.
  Receive(MSG_LENDARYCOME_DAMAGERANLIST_RES, Ranking(9002, 1, 5000));
  EXPECT_TRUE(ui->GetRankItemList().empty());
  Receive(MSG_LENDARYCOME_DAMAGERANLIST_RES, Ranking(9001, 2, 350));
  EXPECT_EQ(LendaryComeMgrScript::Instance().GetPlayerRankIndex(), 2u);
  EXPECT_EQ(LendaryComeMgrScript::Instance().GetPlayerDamage(), 350u);
  const auto& rows = ui->GetRankItemList();
  ASSERT_EQ(rows.size(), 4u);
  const std::string names[] = {"[b]Vex[/b]", "Me", "Tamsin", "Orrin"};
  const std::string damage[] = {"900", "350", "120", "40"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->GetRankSprite()->gameObject()->activeSelf(), i < 3);
    EXPECT_EQ(rows[i]->GetNameLabel()->text(), names[i]);
    EXPECT_FALSE(rows[i]->GetNameLabel()->supportEncoding);
    EXPECT_EQ(rows[i]->GetServerLabel()->text(), "Lv." + std::to_string(21 + i));
    EXPECT_EQ(rows[i]->GetPointLabel()->text(), damage[i]);
  }
  EXPECT_EQ(rows[3]->GetRankLabel()->text(), "4");
  // The own row follows the answer while the screen is open.
  EXPECT_TRUE(own->IsVisible());
  EXPECT_EQ(own->GetRankLabel()->text(), "2");
  EXPECT_EQ(own->GetPointLabel()->text(), "350");
  // A shorter list later hides the rows beyond it.
  pb::MsgLendaryComeDamageRankListRes shorter = Ranking(9001, 1, 950);
  shorter.mutable_rankitemlist()->DeleteSubrange(1, 3);
  Receive(MSG_LENDARYCOME_DAMAGERANLIST_RES, shorter);
  EXPECT_TRUE(rows[0]->GetParentGO()->activeSelf());
  EXPECT_FALSE(rows[1]->GetParentGO()->activeSelf());
  EXPECT_EQ(own->GetRankLabel()->text(), "1");
  EXPECT_EQ(own->GetPointLabel()->text(), "950");
  // A player who has done no damage is not ranked.
  Receive(MSG_LENDARYCOME_DAMAGERANLIST_RES, Ranking(9001, 0, 0));
  EXPECT_EQ(own->GetRankLabel()->text(), "Not ranked");
  EXPECT_EQ(own->GetPointLabel()->text(), "0");
}

}  // namespace
