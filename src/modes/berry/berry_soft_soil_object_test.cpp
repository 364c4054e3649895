// The plot object: its node, range and the plant rebuilt from the berry pool for each stage, read
// from the content's berry models.
#include "modes/berry/berry_soft_soil_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/tables/fish_area_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/transform.h"
#include "tests/support/source_tree.h"
#include "world/objects/scene_object_pool.h"

namespace {

// Drops the pool prefix and everything from "(Clone)" on, so a prefixed "Berry_Tree(Clone)" reads
// "Berry_Tree".
std::string Bare(const engine::GameObject* go) {
  std::string name = go->name();
  const std::string prefix = SceneObjectPool::POOL_OBJECT_PREFIX;
  if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
  return name;
}

// The plant under the plot as "model>child" paths of handed-out models, parents first.
void Describe(const engine::GameObject* go, const std::string& under, std::vector<std::string>& out) {
  for (engine::Transform* child : go->transform()->children()) {
    const engine::GameObject* c = child->gameObject();
    const bool pooled = c->name().rfind(SceneObjectPool::POOL_OBJECT_PREFIX, 0) == 0;
    // Nodes that are not pooled, such as the tree's anchors, add nothing to the path. A flower on
    // "Hua_01" therefore reads "Berry_Field2>Berry_Tree>Berry_Flower".
    const std::string path = pooled ? (under.empty() ? Bare(c) : under + ">" + Bare(c)) : under;
    // Only a model that is itself switched on is listed, but the walk still goes on below one that
    // is off.
    if (pooled && c->activeSelf()) out.push_back(path);
    Describe(c, path, out);
  }
}

// Gives each test one plot and a small plant table. The table and the bundle folder are shared by
// the whole process, so TearDown has to put both back.
class BerryPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any model is spawned, since the berry models are read from this folder.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourceDir().string() + "/content");
    row = std::make_shared<BerrySoftSoilConfig>();
    row->ID = 1;
    row->SceneId = 101;
    row->Rotation = {0, 90, 0};
    row->TriggerRange = 2.5f;
    // One usable model name, one row without a name, and one name that must be refused because it
    // holds a path.
    for (auto [id, model] : std::vector<std::pair<std::uint32_t, std::string>>{{500001, "berry_red"}, {3, ""}, {4, "../ui/LoginUI"}}) {
      auto plant = std::make_shared<BerryPlantConfig>();
      plant->ID = id;
      if (!model.empty()) plant->Model = model;
      BerryPlantConfigMgr::Instance().config.Set(id, plant);
    }
    // The object id 130001 and the row id 1 differ on purpose of the check: the node's name has to
    // come from the row.
    plot = std::make_unique<BerrySoftSoilObject>(130001, eGOT_BerrySoftSoil, row, engine::Vector3{5, 0, 8});
  }
  void TearDown() override {
    // Parks the plant while the plot still exists; the destructor's own release then finds nothing
    // left to return.
    plot->Release();
    plot.reset();
    BerryPlantConfigMgr::Instance().config.Clear();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
  }
  void Push(std::uint32_t stage, bool watering, std::uint32_t berry = 500001) {
    pb::MsgBerrySoftSoilInfoSync info;
    info.set_berrysoftsoilid(130001);
    info.set_berrycfgid(berry);
    info.set_berrystage(stage);
    // The count of 3 has no effect on the models: the plant still shows six berries, one for each
    // anchor.
    info.set_berrynumber(stage == 5 ? 3 : 0);
    info.set_iswatering(watering);
    plot->SetBerrySoftSoilObject(info);
  }
  // Lists the models in walk order, so callers that compare whole plants sort first.
  std::vector<std::string> Plant() const {
    std::vector<std::string> out;
    Describe(plot->GetGameObject(), "", out);
    return out;
  }
  static std::size_t Parked() {
    engine::ObjectPool* pool = engine::ObjectPool::Find("BerryItemResource");
    // The pool may not exist before the first spawn, which counts as nothing parked.
    return pool != nullptr ? pool->ParkedCount() : 0;
  }

  std::shared_ptr<BerrySoftSoilConfig> row;
  std::unique_ptr<BerrySoftSoilObject> plot;
};

TEST_F(BerryPlotTest, ThePlotStandsAtItsPlaceWithItsRangeAndNoPlantBeforeItsFirstState) {
  engine::GameObject* node = plot->GetGameObject();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->name(), "BerrySoftSoil1");
  EXPECT_EQ(node->transform()->position(), (engine::Vector3{5, 0, 8}));
  // Compared with a tolerance because the angle is worked back from the node's rotation and may be
  // rounded.
  EXPECT_NEAR(node->transform()->eulerAngles().y, 90.0f, 0.01f);
  EXPECT_EQ(plot->GetBerrySoftSoilInfo(), nullptr);
  EXPECT_TRUE(Plant().empty());
  BerrySoftSoilConfigInfo* info = plot->GetBerrySoftSoilCfgInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ID, 1u);
  EXPECT_EQ(info->SceneId, 101u);
  EXPECT_EQ(plot->GetNearestReach(), 2.5f);
  EXPECT_EQ(info->initPos, (engine::Vector3{5, 0, 8}));
  // Height is ignored; the range itself is inside.
  EXPECT_TRUE(info->IsInTriggerRange({7.5f, 40, 8}));
  // Offsets 1.5 and 2.0 give 2.25 + 4.0 = 6.25, exactly 2.5 squared. These values have exact float
  // forms, so the edge can be tested without a tolerance.
  EXPECT_TRUE(info->IsInTriggerRange({5 + 1.5f, 0, 8 + 2.0f}));
  // An offset of 2.6 gives about 6.76, just over 6.25.
  EXPECT_FALSE(info->IsInTriggerRange({7.6f, 0, 8}));
}

// Each state rebuilds the whole plant: field by stage and wet flag, then sprouts, the young plant,
// or the tree with a model on each of its six anchors of the kind.
TEST_F(BerryPlotTest, EachStageShowsItsModels) {
  // An empty plant for stage 4, or for stage 5 with berry 500001, is a placeholder that the loop
  // fills in. Berry 77 has no row at all, and stage 6 is a value Refresh does not know.
  struct Case {
    std::uint32_t stage;
    bool watering;
    std::uint32_t berry;
    std::vector<std::string> plant;
  } cases[] = {
      {1, true, 500001, {"Berry_Field1_Watering"}},
      {1, false, 500001, {"Berry_Field1"}},
      {2, false, 500001, {"Berry_Field2", "Berry_Field2>Berry_Sprouting"}},
      {3, true, 500001, {"Berry_Field2_Watering", "Berry_Field2_Watering>Berry_Growing"}},
      {4, false, 500001, {}},
      {5, false, 500001, {}},
      {5, false, 3, {"Berry_Field2", "Berry_Field2>Berry_Tree"}},
      {5, false, 4, {"Berry_Field2", "Berry_Field2>Berry_Tree"}},
      {5, false, 77, {"Berry_Field2", "Berry_Field2>Berry_Tree"}},
      {6, false, 500001, {"Berry_Field2", "Berry_Field2>Berry_Tree"}},
      {0, false, 500001, {}},
  };
  // The cases run on one plot in turn, so each also checks that the models of the case before are
  // gone.
  for (const Case& c : cases) {
    Push(c.stage, c.watering, c.berry);
    std::vector<std::string> expected = c.plant;
    if (c.stage == 4 || (c.stage == 5 && c.berry == 500001)) {
      expected = {"Berry_Field2", "Berry_Field2>Berry_Tree"};
      // The six entries are equal because paths leave out the anchor names; comparing vectors
      // still checks their number.
      for (int i = 0; i < 6; ++i) expected.push_back(c.stage == 4 ? "Berry_Field2>Berry_Tree>Berry_Flower" : "Berry_Field2>Berry_Tree>berry_red");
    }
    std::vector<std::string> got = Plant();
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << "stage " << c.stage << (c.watering ? " watered" : " dry") << " berry " << c.berry;
    // The message is kept even for stage 0, where no plant is shown.
    ASSERT_NE(plot->GetBerrySoftSoilInfo(), nullptr);
    EXPECT_EQ(plot->GetBerrySoftSoilInfo()->berrystage(), c.stage);
  }
}

// The tree's twelve anchors carry the flowers and berries, one each, and stage 0 parks everything.
TEST_F(BerryPlotTest, FlowersAndBerriesSitOnTheTreesAnchorsAndStageZeroParksEverything) {
  // Stage 5 comes last, so the ripe plant is still standing for the parking check after the loop.
  for (std::uint32_t stage : {4u, 5u}) {
    Push(stage, false);
    const BerryPlantStageObject* stageObj = plot->GetStageObject();
    ASSERT_NE(stageObj->GetTree(), nullptr);
    const auto& models = stage == 4 ? stageObj->GetFlowers() : stageObj->GetBerries();
    ASSERT_EQ(models.size(), 6u);
    // Six models giving six different names means no anchor carries two.
    std::set<std::string> anchors;
    for (const auto& m : models) anchors.insert(m.Get()->transform()->parent()->gameObject()->name());
    std::set<std::string> expected;
    for (int i = 1; i <= 6; ++i) expected.insert((stage == 4 ? "Hua_0" : "ShuGuo_0") + std::to_string(i));
    EXPECT_EQ(anchors, expected) << stage;
    for (const auto& m : models) EXPECT_EQ(m.Get()->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
  }
  // Compared with the count just before, since the pool may already hold models from earlier
  // pushes, such as the stage 4 flowers. One field, one tree and six berries make 8.
  const std::size_t parked = Parked();
  Push(0, false);
  EXPECT_TRUE(Plant().empty());
  // The field, the tree and the six berries went back.
  EXPECT_EQ(Parked(), parked + 8);
  const BerryPlantStageObject* stageObj = plot->GetStageObject();
  EXPECT_EQ(stageObj->GetTree(), nullptr);
  EXPECT_EQ(stageObj->GetFieldGO(), nullptr);
  EXPECT_TRUE(stageObj->GetBerries().empty());
}

// Uses no fixture, so it sets the bundle folder and puts it back itself.
TEST(BerryTreeAnchors, AskingForFewerTakesRandomOnesOutAndKeepsTheRestInOrder) {
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourceDir().string() + "/content");
  engine::GameObject* field = engine::GameObject::Create("field");
  {
    // The inner scope returns the tree to the pool before the field is destroyed; otherwise the
    // tree would be destroyed along with its parent.
    BerryTreeObject tree(field);
    ASSERT_NE(tree.GetTreeGO(), nullptr);
    // Six is the full number, so nothing is removed and the order is fixed.
    const std::vector<engine::GameObject*> all = tree.GetRandomBerryPosGO(6);
    ASSERT_EQ(all.size(), 6u);
    for (std::size_t i = 0; i < all.size(); ++i) {
      ASSERT_NE(all[i], nullptr);
      EXPECT_EQ(all[i]->name(), "ShuGuo_0" + std::to_string(i + 1));
    }
    EXPECT_EQ(tree.GetRandomFollowerPosGO(0).size(), 6u);
    // More than there are gives what there is, just as 0 does.
    EXPECT_EQ(tree.GetRandomFollowerPosGO(9).size(), 6u);
    for (std::size_t n = 1; n < 6; ++n) {
      const std::vector<engine::GameObject*> some = tree.GetRandomFollowerPosGO(n);
      ASSERT_EQ(some.size(), n);
      // The names differ only in their last digit, so string order is anchor order. Strictly less
      // also rules out the same anchor twice.
      for (std::size_t i = 1; i < some.size(); ++i) EXPECT_LT(some[i - 1]->name(), some[i]->name()) << "in order";
    }
  }
  engine::Destroy(field);
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
}

}  // namespace
