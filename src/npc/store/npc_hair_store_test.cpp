/*
 * Drives the hair store window from opening to purchase against a small table of styles, with the
 * server's side played by messages fed in through the fixture. Worn and Gold put the player's look
 * and money in place, PreviewLook reads what the preview model wears, and Changes reads the
 * requests that went out. The single test is one continuous story, so each step builds on the
 * selection and the gold left by the step before.
 */
#include "npc/store/npc_hair_store_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/store_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "item/stylish/stylish_mgr.h"
#include "login/net_screen_fixture.h"
#include "proto/currency.pb.h"
#include "proto/stylish.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/actor/avatar/actor_avatar.h"
#include "world/preview/model_preview_mgr.h"
#include "world/preview/model_preview_widget.h"
#include "world/preview/player_model_preview.h"

namespace {

using Names = std::vector<std::string>;

// NPC 70 cuts two styles for the hero (rows 1 and 2, ids inside the empty cells' old key range)
// and one for the heroine.
class NpcHairStoreTest : public NetScreenFixture {
 protected:
  // The two message rows are the texts the test depends on: the hint for missing gold and the
  // question in the confirm box, where {0} takes the style's name. InitFinished runs once all
  // three style rows are in the table.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<NpcHairStoreUI>();
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    NetScreenFixture::SetUp();
    Messages("LackGold\tno gold\nStylishHairStoreUI_ChangeHairConfirm\tTo {0}?\n");
    UILogicToolMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    StylishWearMgr::Instance().Init();
    ModelPreviewMgr::Instance().Init();
    Style(1, ePlayerRoleType::ePST_RoleMale, 5, "Buzz");
    Style(2, ePlayerRoleType::ePST_RoleMale, 6, "Crop");
    Style(3, ePlayerRoleType::ePST_RoleFemale, 7, "Bun");
    NpcHairStoreConfigMgr::Instance().InitFinished();
  }
  void TearDown() override {
    StylishWearMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Each row belongs to NPC 70 and costs 100 gold, which sets the boundary the purchase steps
  // probe with 99 and 100.
  static void Style(std::uint32_t id, ePlayerRoleType sex, std::uint32_t param, const std::string& name) {
    auto row = std::make_shared<NpcHairStoreConfig>();
    row->ID = id;
    row->NpcId = 70;
    row->SexType = sex;
    row->Param = param;
    row->CostCurrencyType = eCurrencyType::eCT_Gold;
    row->CostNumber = 100;
    row->Name = name;
    NpcHairStoreConfigMgr::Instance().config.Add(id, row);
  }
  // The look starts from the empty avatar, so hair and hat are the only parts a test sets. The
  // values are style params, not row ids: hair 5 is the style of row 1.
  void Worn(std::uint32_t hair, std::uint32_t hat) {
    pb::MsgWearStylishInfoSync sync;
    pb::MsgPlayerAvatarInfo look = StylishWearMgr::EmptyAvatarInfo();
    look.set_hair(hair);
    look.set_hat(hat);
    *sync.mutable_avatarinfo() = look;
    Receive(MSG_WEARSTYLISH_INFO_SYNC, sync);
  }
  void Gold(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Gold));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Null means that the preview is not a player model or has no avatar yet. The pointer reads into
  // the preview's own avatar, so the test fetches it anew for each check.
  static const pb::MsgPlayerAvatarInfo* PreviewLook(NpcHairStoreUI* ui) {
    auto* preview = dynamic_cast<PlayerModelPreview*>(ui->GetPreview()->GetModleBasePreview());
    return preview != nullptr && preview->GetActorAvatar() != nullptr ? &preview->GetActorAvatar()->GetAvatarInfo() : nullptr;
  }
  // The hair changes sent since the last call, as "row npc".
  Names Changes() {
    // Taking the sent frames empties the list, and frames of other types are dropped along with
    // it. An empty result therefore covers just the time since the last call.
    Names out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_WEARSTYLISH_CHANGE_HAIR_REQ) continue;
      const auto req = Parse<pb::MsgWearStylishChangeHairReq>(f);
      out.push_back(std::to_string(req.cfgid()) + " " + std::to_string(req.npcid()));
    }
    return out;
  }
};

TEST_F(NpcHairStoreTest, TheGridFillsTwelveCellsKeepsSmallStyleIdsAndSelectsTheWornStyleAFrameLater) {
  Worn(5, 9);
  NpcHairStoreUI* ui = NpcHairStoreUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->ShowUI(70);
  // The store selects the worn style in a delayed action, so right after ShowUI the id is still 0.
  EXPECT_EQ(ui->GetHairCfgId(), 0u) << "nothing is selected before the next frame";
  clock.StepFrames(3);
  NpcHairStoreUI::HairGrid* grid = ui->GetGrid();
  EXPECT_EQ(grid->GetCount(), 12);
  Names styles;
  int empty = 0;
  for (NpcHairStoreItemWidget* cell : grid->GetValues()) {
    if (cell->GetConfig() != nullptr) styles.push_back(cell->GetGameObject()->name());
    if (cell->IsEmptyShown()) ++empty;
    if (cell->IsEmptyShown()) { EXPECT_EQ(cell->GetGameObject()->name(), "9999999"); }
  }
  // The heroine's style is not listed; the small ids keep their style cells.
  EXPECT_EQ(styles, (Names{"9000001", "9000002"}));
  // Two styles for the hero leave 12 - 2 = 10 cells to fill.
  EXPECT_EQ(empty, 10);
  ASSERT_NE(grid->GetValue(1u), nullptr);
  EXPECT_TRUE(grid->GetValue(1u)->IsWornShown());
  EXPECT_FALSE(grid->GetValue(2u)->IsWornShown());
  // The worn hair 5 is the Param of row 1, so the selection starts on row 1.
  EXPECT_EQ(ui->GetHairCfgId(), 1u);
  EXPECT_TRUE(grid->GetValue(1u)->IsSelected());
  EXPECT_FALSE(ui->IsBuyShown()) << "the worn style cannot be bought";

  // Another style: the buy button, and the preview with that hair and no hat.
  ASSERT_TRUE(engine::UIDriver::Click(grid->GetValue(2u)->GetGameObject()));
  // Row 2 has Param 6, which is the hair the preview must show below.
  EXPECT_EQ(ui->GetHairCfgId(), 2u);
  EXPECT_TRUE(ui->IsBuyShown());
  ASSERT_NE(PreviewLook(ui), nullptr);
  EXPECT_EQ(PreviewLook(ui)->hair(), 6u);
  EXPECT_EQ(PreviewLook(ui)->hat(), 0u);
  // The preview took its hat off a copy, so the player's real look still has hat 9.
  EXPECT_EQ(StylishWearMgr::Instance().GetAvatarInfo().hat(), 9u);

  // Confirmed with too little gold: a hint, the store stays; with enough: the change, and it closes.
  const auto confirm = [&] {
    // The frames stepped before the click let the box open, and those after it let the answer take
    // effect.
    ui->OnBuyClick();
    clock.StepFrames(3);
    EXPECT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
    clock.StepFrames(3);
  };
  // One short of the price of 100: the hint appears and no request goes out.
  Gold(99);
  confirm();
  EXPECT_EQ(hints, (Names{"no gold"}));
  EXPECT_EQ(Changes(), Names{});
  EXPECT_TRUE(ui->IsVisible());
  // Exactly the price is enough, since the store refuses only an amount below the cost.
  Gold(100);
  confirm();
  // The request names row 2 and NPC 70, not the style param 6.
  EXPECT_EQ(Changes(), (Names{"2 70"}));
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
