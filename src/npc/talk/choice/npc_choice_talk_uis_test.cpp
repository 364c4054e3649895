/*
 * Drives the hatch, egg and fossil choice screens through real button clicks and checks what
 * shows, what is sent and whether walking is blocked. The fixture registers the three screens and
 * starts the managers; pet counts arrive as a received server message, so the menu is built from
 * the same data path as in play. After each show or click the clock is stepped a few frames before
 * the result is read.
 */
#include "npc/talk/choice/npc_choice_talk_uis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/hatch.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/npc_object.h"
#include "world/walk/walk_mgr.h"

namespace {

using B = NpcHatchTalkUI::eNpcHatchButtonType;

// TearDown releases the managers in the reverse of the SetUp order, then lets the base fixture go
// last.
class NpcChoiceTalkTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<NpcHatchTalkUI>();
    mgr.RegisterUIType<NpcEggTalkUI>();
    mgr.RegisterUIType<NpcFossileTalkUI>();
    NetScreenFixture::SetUp();
    UILogicToolMgr::Instance().Init();
    PetMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    PetHatchMgr::Instance().Init();
  }
  void TearDown() override {
    PetHatchMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    PetMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Feeds the manager a hatch info answer with zero, one or two pets. With zero, neither pet field
  // is set, which is how an empty hatchery is expressed here.
  static void Left(int pets) {
    pb::MsgHatchPetInfoRes res;
    if (pets >= 1) *res.mutable_hatchpet1() = pet_test::Pet(11, 1);
    if (pets >= 2) *res.mutable_hatchpet2() = pet_test::Pet(12, 2);
    Receive(MSG_HATCHPET_INFO_RES, res);
  }
  // The shown buttons with their heights.
  static std::vector<std::pair<B, float>> Shown(NpcHatchTalkUI* ui) {
    // A button that is missing or inactive is left out. The fixed order Cancel, Get, Give must
    // match the order of the expected lists, since the vectors are compared element by element.
    std::vector<std::pair<B, float>> out;
    for (B type : {B::eNHBT_Cancel, B::eNHBT_Get, B::eNHBT_Give}) {
      engine::UIButton* button = ui->GetButton(type);
      if (button != nullptr && button->gameObject()->activeSelf()) out.emplace_back(type, button->transform()->localPosition().y);
    }
    return out;
  }
};

TEST_F(NpcChoiceTalkTest, TheHatchMenuStacksCancelGetAndGiveByThePetsLeft) {
  // Heights go up in steps of 110 from Cancel at -220. With one pet left both other buttons show,
  // so Give moves up to 0; with none left Get is absent and Give takes its place at -110.
  const struct {
    int left;
    std::vector<std::pair<B, float>> shown;
  } cases[] = {
      {0, {{B::eNHBT_Cancel, -220.0f}, {B::eNHBT_Give, -110.0f}}},
      {1, {{B::eNHBT_Cancel, -220.0f}, {B::eNHBT_Get, -110.0f}, {B::eNHBT_Give, 0.0f}}},
      {2, {{B::eNHBT_Cancel, -220.0f}, {B::eNHBT_Get, -110.0f}}},
  };
  NpcHatchTalkUI* ui = NpcHatchTalkUI::Instance();
  ASSERT_NE(ui, nullptr);
  for (const auto& c : cases) {
    Left(c.left);
    ui->SetVisible(true, false);
    clock.StepFrames(3);
    EXPECT_EQ(Shown(ui), c.shown) << c.left << " pets left";
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk()) << "walking is blocked while the menu shows";
    // Cancelling closes the menu, so the next row starts from a hidden screen and the walk block
    // is seen to lift.
    ASSERT_TRUE(engine::UIDriver::Click(ui->GetButton(B::eNHBT_Cancel)->gameObject()));
    clock.StepFrames(3);
    EXPECT_FALSE(ui->IsVisible());
    EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
  }
}

TEST_F(NpcChoiceTalkTest, TheEggYesFetchesTheEggAndTheFossilScreenNeedsItsNpcAndItem) {
  NpcEggTalkUI* egg = NpcEggTalkUI::Instance();
  ASSERT_NE(egg, nullptr);
  // Opens the egg screen, clicks the named button and returns the types of the frames sent. It
  // uses EXPECT rather than ASSERT because a fatal assertion needs a function that returns void.
  const auto answer = [&](const char* button) {
    egg->SetVisible(true, false);
    clock.StepFrames(3);
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    EXPECT_TRUE(engine::UIDriver::Click(EngineExtends::FindChildWithPath(egg->GetParentGO(), std::string("ButtonContainer/") + button)));
    clock.StepFrames(3);
    EXPECT_FALSE(egg->IsVisible());
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  };
  // No goes first: its empty list shows that opening and closing the screen sends nothing, so the
  // one request after Yes comes from that answer.
  EXPECT_EQ(answer("NoButton"), std::vector<std::uint32_t>{});
  EXPECT_EQ(answer("YesButton"), std::vector<std::uint32_t>{MSG_HATCHPET_GET_HATCHEGG_REQ});

  NpcFossileTalkUI* fossil = NpcFossileTalkUI::Instance();
  ASSERT_NE(fossil, nullptr);
  NpcObject npc(100007, nullptr);
  ItemConfig item;
  item.ID = 110110;
  // Each call lacks one of the two arguments, and a single check after both covers either case.
  fossil->ShowUI(&npc, nullptr);
  fossil->ShowUI(nullptr, &item);
  clock.StepFrames(3);
  EXPECT_FALSE(fossil->IsVisible()) << "a missing NPC or item opens nothing";
  fossil->ShowUI(&npc, &item);
  clock.StepFrames(3);
  EXPECT_TRUE(fossil->IsVisible());
  EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
}

}  // namespace
