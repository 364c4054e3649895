/*
 * Checks the status plates through the loaded fight UI, with side 1 as the player's and side 2 as
 * the opponent's, and the skill sheet on a small hand-built tree. The plate tests cover state
 * carried from one call to the next: the remembered HP band and the experience bar left by an
 * earlier fill.
 */
#include "battle/ui/fight_pet_info_container.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/ui/fight_pet_attr_container.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_ui_test_support.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"

namespace {

class FightPlateTest : public fight_ui_test::FightUITest {
 protected:
  void SetUp() override {
    FightUITest::SetUp();
    ui = Loaded<FightUI>();
  }
  FightUI* ui = nullptr;
};

TEST_F(FightPlateTest, TheHpBandChangesItsSpriteOnlyWhenTheBandChanges) {
  FightPetInfoContainer* plate = ui->GetPetInfoBySide(1);
  engine::UISprite* bar = plate->GetHpSprite();
  ASSERT_NE(bar, nullptr);
  struct Case {
    int hp;
    eHpBarType band;
    const char* sprite;
  };
  // The plate starts in the green band, so green comes last; as the first case it would write no
  // sprite. The values 3 and 5 of 10 sit exactly on the limits and fall into the higher band.
  for (const Case& c : {Case{3, eHpBarType::eHBT_Yellow, "XueTiao_Huang"}, Case{2, eHpBarType::eHBT_Red, "XueTiao_Hong"},
                        Case{5, eHpBarType::eHBT_Green, "XueTiao_Lv"}}) {
    SCOPED_TRACE(c.hp);
    plate->SetHp(c.hp, 10);
    EXPECT_EQ(plate->GetHpBarType(), c.band);
    EXPECT_EQ(bar->spriteName, c.sprite);
    EXPECT_EQ(plate->GetHpLabel()->text(), std::to_string(c.hp) + "/10");
  }
  // A refill within the green band writes no sprite.
  bar->spriteName = "untouched";
  // The plate is already green after 5 of 10, so the marker name survives unless SetHp writes the
  // sprite again.
  plate->SetHp(10, 10);
  EXPECT_EQ(bar->spriteName, "untouched");
}

TEST_F(FightPlateTest, OnlyTheOwnSidesPlateShowsTheExperienceBarAndOnlyWithItsTeamRecord) {
  FightRoom& room = Room(fight_test::Wild(7, 2));
  room.Init();
  PetMgr::Instance().Init();
  pb::MsgPetInfo lead = pet_test::Pet(500, 11);
  lead.set_exp(0);
  // Only bag index 1 gets a team record, which is what separates the two fills of the own plate
  // below.
  const pb::MsgTeamPetSync sync = pet_test::TeamSync({{1, lead}});
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_PET_TEAM_INFO_SYNC, ProtocolTools::Encode(sync)));
  ASSERT_NE(PetMgr::Instance().GetTeamPetInfo(1), nullptr);

  FightPetInfoContainer* own = ui->GetPetInfoBySide(1);
  FightPetInfoContainer* enemy = ui->GetPetInfoBySide(2);
  own->FillPetInfo(room.GetPlayerCampPetObject(1));
  EXPECT_TRUE(own->GetExpProgressBar()->gameObject()->activeSelf());
  // The second team pet (bag index 2) has no team record.
  PetObject second(&room, room.GetPetByPetId(102));
  // The fill before this one left the bar showing, so this also proves that a refill hides it
  // again.
  own->FillPetInfo(&second);
  EXPECT_FALSE(own->GetExpProgressBar()->gameObject()->activeSelf());
  enemy->FillPetInfo(room.GetOppositeCampPetObject(1));
  // The opponent's template has no experience bar at all, so the reference is null, not merely
  // inactive.
  EXPECT_EQ(enemy->GetExpProgressBar(), nullptr);
  EXPECT_EQ(enemy->GetPetObjId(), 900u);
}

TEST_F(FightPlateTest, TheSheetsSkillBlockGrowsWithItsSkills) {
  engine::GameObject* root = engine::GameObject::Create("Sheet");
  engine::GameObject* skills = engine::GameObject::Create("SkillContainer", root);
  engine::GameObject::Create("BgSprite", skills)->AddComponent<engine::UISprite>();
  for (int i = 1; i <= 4; ++i) engine::GameObject::Create("Skill" + std::to_string(i), skills);
  FightPetAttrContainer sheet(root);
  EXPECT_EQ(sheet.GetSkillCount(), 1);

  FightRoom& room = Room(fight_test::Wild(7));
  room.Init();
  sheet.Refresh(room.GetPetByPetId(101));
  EXPECT_EQ(sheet.GetSkillCount(), 2);
  // The background is 185 high plus 75 for each skill, so two skills make 335.
  EXPECT_EQ(sheet.GetAttrBgSprite()->height(), 2 * 75 + 185);

  pb::FightPet bare = fight_test::Pet(7, 1, 300);
  // With no skills the count must fall from 2 to 0 and the height back to the bare 185, so nothing
  // of the earlier refresh may remain.
  bare.clear_skillinfo();
  PetInfo none(&bare, nullptr);
  sheet.Refresh(&none);
  EXPECT_EQ(sheet.GetSkillCount(), 0);
  EXPECT_EQ(sheet.GetAttrBgSprite()->height(), 185);
}

}  // namespace
