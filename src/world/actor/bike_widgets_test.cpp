/*
 * Checks the bike list item and the large ride preview on objects built from small UI templates.
 * The rides come from the content set up by UseContentRides, and ownership comes from BikeMgr, fed
 * with a framed sync message. The tests read results back from the widgets' child objects, so the
 * template names have to match the paths looked up.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/ui/rotate.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_template.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/bike.pb.h"
#include "world/actor/actor_test_support.h"
#include "world/actor/bike_grid_item.h"
#include "world/actor/bike_info_container.h"
#include "world/actor/bike_mgr.h"
#include "world/preview/model_preview_mgr.h"

namespace {

class BikeWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseContentRides();
    ModelPreviewMgr::Instance().Init();
    BikeMgr::Instance().Init();
  }
  void TearDown() override {
    BikeMgr::Instance().Release();
    ClearContentRides();
  }
  // Encodes and frames the message, so it takes the route of received bytes through NetMgr to
  // BikeMgr. Each call replaces the owned list with this one ride and leaves the player on foot.
  static void Own(std::uint32_t id) {
    pb::MsgBikeInfoSync sync;
    sync.add_havebikeid(id);
    sync.set_ridebikeid(0);
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_BIKE_INFO_SYNC, ProtocolTools::Encode(sync)));
  }
  static engine::GameObject* ItemObject() {
    // CostLabel sits inside CostContainer, so hiding the container hides the price with it.
    return engine::UITemplate::Instantiate(R"({"name": "BikeItem", "children": [
      {"name": "SelectedSprite", "components": [{"type": "UISprite"}]},
      {"name": "IconSprite", "components": [{"type": "UISprite"}]},
      {"name": "ItemNameLabel", "components": [{"type": "UILabel"}]},
      {"name": "ItemDescLabel", "components": [{"type": "UILabel"}]},
      {"name": "CostContainer", "children": [{"name": "CostLabel", "components": [{"type": "UILabel"}]}]},
      {"name": "HadBuySprite", "components": [{"type": "UISprite"}]}]})", nullptr, "test");
  }
  // Reads the object's own active flag, whatever its parents' state. The path must exist, as the
  // result of Find is used unchecked.
  static bool Shown(engine::GameObject* root, const char* path) { return root->transform()->Find(path)->gameObject()->activeSelf(); }
};

TEST_F(BikeWidgetsTest, AListItemShowsItsRideThePriceOrTheOwnedMarkAndSortsHigherIdsFirst) {
  std::vector<std::uint32_t> selected;
  BikeGridItem item([&](std::uint32_t id) { selected.push_back(id); });
  engine::GameObject* root = ItemObject();
  item.Init(root);
  // A click before the first Refresh must not report an id, as the item has no ride to name.
  engine::UIEventListener::Get(root)->OnClick();
  EXPECT_TRUE(selected.empty()) << "no ride yet";
  // Owning 2 but not 1 lets a single item show both cases: the price for ride 1, then the owned
  // mark for ride 2.
  Own(2);
  item.Refresh(1);
  // The object's name is its sort key and falls as the id rises: 1 gives 9999999, 2 gives 9999998
  // and 5 gives 9999995. Ascending name order thus puts higher ids first, and the equal length
  // keeps text order the same as number order.
  EXPECT_EQ(root->name(), "9999999");
  EXPECT_EQ(root->transform()->Find("CostContainer/CostLabel")->GetComponent<engine::UILabel>()->text(), "300");
  EXPECT_TRUE(Shown(root, "CostContainer"));
  EXPECT_FALSE(Shown(root, "HadBuySprite"));
  item.Refresh(2);
  EXPECT_FALSE(Shown(root, "CostContainer"));
  EXPECT_TRUE(Shown(root, "HadBuySprite"));
  item.Refresh(77);  // not in the table: the item stays as it was
  EXPECT_EQ(item.GetBikeCfgId(), 2u);
  EXPECT_EQ(root->name(), "9999998");
  engine::UIEventListener::Get(root)->OnClick();
  EXPECT_EQ(selected, std::vector<std::uint32_t>{2});
  EXPECT_EQ(BikeGridItem::SortName(5), "9999995");
}

// The grid pools the entry objects: a root given to a new item clicks for that item alone.
TEST_F(BikeWidgetsTest, AReusedItemObjectSelectsOnlyForItsCurrentItem) {
  std::vector<std::uint32_t> selected;
  engine::GameObject* root = ItemObject();
  {
    // The added 100 tells the two items apart: a click still bound to the first would add 101 to
    // the list.
    BikeGridItem first([&](std::uint32_t id) { selected.push_back(100 + id); });
    first.Init(root);
    first.Refresh(1);
  }
  // The first item is gone by now while its root lives on, so a handler left behind would call
  // into a destroyed item.
  BikeGridItem second([&](std::uint32_t id) { selected.push_back(id); });
  second.Init(root);
  second.Refresh(2);
  second.Init(root);  // set up again on the same object: still one click
  engine::UIEventListener::Get(root)->OnClick();
  EXPECT_EQ(selected, std::vector<std::uint32_t>{2});
}

TEST_F(BikeWidgetsTest, TheRidePreviewTurnsABikeSidewaysAndTiltsASkateboard) {
  engine::GameObject* screen = engine::UITemplate::Instantiate(
      R"({"name": "BikeInfo", "children": [{"name": "BikeTexture", "components": [{"type": "UITexture"}]}]})", nullptr, "test");
  BikeInfoContainer info(screen);
  info.Refresh(1);
  ModelBasePreview* bike = info.GetModelPreview();
  ASSERT_NE(bike, nullptr);
  engine::GameObject* model = bike->GetModelGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_NEAR(model->transform()->localEulerAngles().y, 90, 1e-3);
  // The expected scale is the container's kPreviewScale; a change there has to be made here too.
  EXPECT_NEAR(model->transform()->localScale().y, 1.3f, 1e-5);
  EXPECT_EQ(model->GetComponent<engine::Rotate>()->axis, (engine::Vector3{0, -25, 0}));
  auto* texture = screen->transform()->Find("BikeTexture")->GetComponent<engine::UITexture>();
  // The screen's texture shows what the preview's camera draws, so both must hold the same render
  // texture.
  EXPECT_EQ(texture->renderTexture, bike->GetCamera()->targetTexture);
  // Showing another ride closes the preview before it, which is why the count stays at 1. The bike
  // and model pointers taken above are not to be used from here on; texture belongs to the screen
  // and stays usable.
  info.Refresh(2);
  EXPECT_EQ(ModelPreviewMgr::Instance().GetPreviewCount(), 1u);
  engine::GameObject* board = info.GetModelPreview()->GetModelGameObject()->transform()->Find("Body")->gameObject();
  EXPECT_EQ(board->transform()->localPosition(), (engine::Vector3{0, 0.4f, 0}));
  EXPECT_FALSE(board->GetComponent<engine::Animator>()->enabled());
  // An unknown id also clears the ride shown before, unlike the list item, which keeps its ride.
  // The texture lets go of the closed preview's image.
  info.Refresh(99);  // no row: no preview
  EXPECT_EQ(info.GetModelPreview(), nullptr);
  EXPECT_EQ(ModelPreviewMgr::Instance().GetPreviewCount(), 0u);
  EXPECT_EQ(texture->renderTexture, nullptr);
}

}  // namespace
