#include "world/actor/actor_ride.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/world_map_config.h"
#include "core/util/presentation_tools.h"
#include "world/actor/actor_template_components.h"

namespace {

TEST(ActorRide, TheModelSitsUnderTheRiderOnThePlayerLayerAndTheSameIdLoadsNothing) {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  ASSERT_NE(dir, nullptr);
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
  RegisterActorTemplateComponents();
  ConfigUtility::FilleConfig<std::uint32_t, BikeConfig>(
      "bikes\nID\tName\tRideType\tRank\tModel\tCostDiamond\tSaleNumber\tAtlas\tDescription\tIsSell\tAtyTypeOpen\tAtyNumberOpen\n"
      "1\tb\t1\teIR_Green\tbike_basic\t0\t0\t0\td\t0\t0\t0\n",
      BikeConfigMgr::Instance().config, "Bike");
  engine::GameObject* rider = engine::GameObject::Create("Rider");
  ActorBike bike(rider->AddComponent<engine::Animator>());
  bike.Ride(1);
  engine::GameObject* model = bike.GetBikeGO();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform()->parent(), rider->transform());
  EXPECT_EQ(model->layer(), Layer::PlayerLayer);
  EXPECT_EQ(model->transform()->GetChild(0)->gameObject()->layer(), Layer::PlayerLayer);
  EXPECT_NE(bike.GetRideAnimator(), nullptr);
  bike.Ride(1);
  EXPECT_EQ(bike.GetBikeGO(), model);
  bike.Ride(0);
  EXPECT_FALSE(bike.IsRideBike());
  EXPECT_EQ(bike.GetRideAnimator(), nullptr);
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
}

}  // namespace
