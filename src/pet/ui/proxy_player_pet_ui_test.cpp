#include "pet/ui/proxy_player_pet_ui.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/tables/skill_config.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "login/net_screen_fixture.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/skill/pet_skill_info_module.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/objects/proxy_player_test_support.h"

namespace {

struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType) override { return false; }
};

// The screen from its template, fed by the other-player manager's information event.
class ProxyPlayerPetUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillSpecies();
    pet_test::FillNatures();
    auto row = std::make_shared<SkillConfig>();
    row->ID = 101;
    row->Name = "Ember Nip";
    row->Power = 40;
    row->Accuracy = 100;
    SkillConfigMgr::Instance().config.Set(101, row);
    PetPorts::Instance().functions = std::make_shared<Functions>();
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    ProxyPlayerMgr::Instance().Init();
    ui = ProxyPlayerPetUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
  }
  void TearDown() override {
    ui->Release();
    ProxyPlayerMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Another player's record with a team of these species, the pet of species 2 carrying skill 101.
  static pb::MsgProxyPlayerInfoRes Team(std::uint32_t reqType, std::vector<std::uint32_t> species) {
    pb::MsgProxyPlayerInfoRes res = ProxyInfoRes(8041, reqType, "Bramble");
    std::uint64_t id = 500;
    for (const std::uint32_t s : species) {
      pb::MsgPetInfo pet = pet_test::Pet(++id, s);
      if (s == 2) {
        auto* skill = pet.add_skillinfo();
        skill->set_skillindex(1);
        skill->set_skillid(101);
        skill->set_curentpp(7);
        skill->set_maxpp(25);
      }
      *res.add_teampetinfos() = pet;
    }
    return res;
  }
  void Receive(const pb::MsgProxyPlayerInfoRes& res) { ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.Invoke(res); }
  engine::GameObject* Child(const std::string& path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }
  bool Shown(const std::string& path) const {
    const engine::GameObject* go = Child(path);
    return go != nullptr && go->activeInHierarchy();
  }
  void Tab(int k) {
    engine::GameObject* go = Child("TabContainer/TabButton" + std::to_string(k));
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }

  // Long enough for the screen's open or close to finish.
  void Frames() {
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  }

  ProxyPlayerPetUI* ui = nullptr;
};

// Every request type refreshes the team row; position 0 and positions past the team change nothing.
TEST_F(ProxyPlayerPetUITest, AnyInformationRecordFillsTheTeamRowAndOnlyListedPositionsSelect) {
  for (const std::uint32_t reqType : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(reqType);
    Receive(Team(reqType, {1, 2}));
    TeamPetContainer* row = ui->GetTeamPetContainer();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetSlot(1)->GetPetInfo(), nullptr);
    EXPECT_EQ(row->GetSlot(2)->GetPetInfo()->petcfgid(), 2u);
    EXPECT_EQ(row->GetSlot(3)->GetPetInfo(), nullptr);
  }
  ui->ShowPet(2);
  EXPECT_TRUE(ui->IsVisible());
  ASSERT_NE(ui->GetCurrenctPetInfo(), nullptr);
  EXPECT_EQ(ui->GetCurrenctPetInfo()->petobjid(), 502u);
  EXPECT_EQ(ui->GetTeamPetContainer()->GetSelectIndex(), 2u);
  auto* skills = dynamic_cast<PetSkillInfoModule*>(ui->GetPetUIInfoModule(ePUITT_Skill));
  ASSERT_NE(skills, nullptr);
  ASSERT_TRUE(skills->GetSlot(1)->GetRecord().has_value());
  EXPECT_EQ(skills->GetSlot(1)->GetRecord()->skillid(), 101u);
  for (const std::uint32_t past : {0u, 3u, 7u}) {
    ui->SelectTeamPetInfo(past);
    EXPECT_EQ(ui->GetCurrentPetIndex(), 2u) << past;
    EXPECT_EQ(ui->GetTeamPetContainer()->GetSelectIndex(), 2u) << past;
  }
  // A tap on a filled slot of the row selects that position.
  ui->GetTeamPetContainer()->OnClickSlot(ui->GetTeamPetContainer()->GetSlot(1)->GetTeamWidget());
  EXPECT_EQ(ui->GetCurrentPetIndex(), 1u);
  EXPECT_EQ(ui->GetCurrenctPetInfo()->petobjid(), 501u);
}

// Tabs 1 and 2 show their modules; the rune tab has no module here and shows none; tabs 4 and 5
// only move the selection. Closing forgets the pet and goes back to tab 1.
TEST_F(ProxyPlayerPetUITest, TabsShowTheirModulesAndClosingForgetsThePet) {
  Receive(Team(1, {2}));
  ui->ShowPet(1);
  Frames();
  EXPECT_EQ(ui->GetTabType(), ePUITT_BaseInfo);
  EXPECT_TRUE(Shown("PetMainContainer"));
  EXPECT_TRUE(Shown("PetContainer/PetInfoContainer"));
  EXPECT_FALSE(Shown("PetContainer/SkillContainer"));
  Tab(2);
  EXPECT_FALSE(Shown("PetContainer/PetInfoContainer"));
  EXPECT_TRUE(Shown("PetContainer/SkillContainer"));
  EXPECT_TRUE(ui->GetPetTabContainer()->GetPetTabWidget(ePUITT_Skill)->IsSelected());
  Tab(4);
  EXPECT_TRUE(Shown("PetContainer/SkillContainer"));
  EXPECT_TRUE(ui->GetPetTabContainer()->GetPetTabWidget(ePUITT_Evolved)->IsSelected());
  EXPECT_FALSE(ui->GetPetTabContainer()->GetPetTabWidget(ePUITT_Skill)->IsSelected());
  Tab(3);
  EXPECT_FALSE(Shown("PetContainer/PetInfoContainer"));
  EXPECT_FALSE(Shown("PetContainer/SkillContainer"));
  EXPECT_EQ(ui->GetPetTabContainer()->GetPetTabWidget(static_cast<ePetUITabType>(6)), nullptr);
  ui->ShowUIByTabType(ePUITT_Skill);
  EXPECT_EQ(ui->GetTabType(), ePUITT_Skill);
  ui->SetVisible(false, false);
  Frames();
  EXPECT_EQ(ui->GetCurrenctPetInfo(), nullptr);
  EXPECT_EQ(ui->GetCurrentPetIndex(), 0u);
  EXPECT_EQ(ui->GetTabType(), ePUITT_BaseInfo);
  EXPECT_FALSE(ui->GetPetUIInfoModule(ePUITT_Skill) == nullptr);
  EXPECT_FALSE(dynamic_cast<PetSkillInfoModule*>(ui->GetPetUIInfoModule(ePUITT_Skill))->GetSlot(1)->GetRecord().has_value());
  // The team stays for the next open.
  EXPECT_EQ(ui->GetPetInfoList().size(), 1u);
}

// The panel shows another player's pet at a team position that means the local player's own pet
// to the own pet screen's actions, so the layout offers none of them.
TEST_F(ProxyPlayerPetUITest, TheLayoutCarriesNoneOfTheOwnPetActions) {
  for (const char* path : {"PetMainContainer/LockButton", "PetMainContainer/NewLockButton", "PetMainContainer/ResetButton",
                           "PetMainContainer/FollowBtn", "PetMainContainer/NameLabel/NewButton",
                           "PetContainer/PetInfoContainer/UpButton"}) {
    EXPECT_EQ(Child(path), nullptr) << path;
  }
  for (const char* path : {"PetMainContainer/CarryItemButton", "PetMainContainer/CarryBerryItemButton"}) {
    ASSERT_NE(Child(path), nullptr) << path;
    EXPECT_EQ(Child(path)->GetComponent<engine::UIButton>(), nullptr) << path;
  }
}

// A list item of another player's team: a pet without a species row leaves the icon empty, and a
// tap opens the team screen on the item's position; an empty item does nothing.
TEST_F(ProxyPlayerPetUITest, AListItemOpensTheTeamScreenOnItsPosition) {
  Receive(Team(1, {1, 2}));
  engine::GameObject* node = engine::GameObject::Create("PetItem");
  node->AddComponent<engine::UIButton>();
  PPInfoUIPetItem item(node);
  item.OnClick();
  EXPECT_FALSE(ui->IsVisible());
  pb::MsgPetInfo unknown = pet_test::Pet(900, 77);
  item.Refresh(2, std::make_shared<pb::MsgPetInfo>(unknown));
  EXPECT_EQ(item.GetPetIndex(), 2u);
  ASSERT_NE(item.GetMsgPetInfo(), nullptr);
  item.Refresh(2, std::make_shared<pb::MsgPetInfo>(pet_test::Pet(502, 2)));
  node->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetCurrentPetIndex(), 2u);
  item.Clear();
  EXPECT_EQ(item.GetPetIndex(), 0u);
  EXPECT_EQ(item.GetMsgPetInfo(), nullptr);
}

}  // namespace
