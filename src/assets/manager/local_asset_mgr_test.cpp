/*
 * Packs a small content folder into bundles, points the device folders at temp directories and
 * runs the asset managers against the result. The fixture packs before each test and keeps the
 * packer's rows. A test then either installs the packaged files through AssetBundleMgr and loads
 * them by name, lets the pre-load do the installing, or switches to the simulated mode that reads
 * the content folder directly. A derived fixture adds further asset families through a hook that
 * runs before packing. Checks go down to the file level: names, digests, refused installs and
 * leftovers, not just loaded content.
 */
#include "assets/manager/local_asset_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "assets/bundle/asset_bundle_info.h"
#include "assets/bundle/bundle_packer.h"
#include "assets/bundle/seven_zip_archive.h"
#include "assets/manager/pre_load_streaming_assets.h"
#include "assets/path/resource_path.h"
#include "core/util/md5_utility.h"
#include "engine/assets/bundle_file.h"
#include "engine/render/texture2d_test_image.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/ui_template.h"
#include "engine/core/game_object.h"
#include "assets/path/asset_bundles_utility.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes of an enciphered bundle unchanged. A file that cannot be opened
// yields an empty string rather than an error, so a missing file shows up as a failed comparison
// in the caller.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The parent folders are made first because ofstream creates no directories. The temporary stream
// closes at the end of its statement, so the content is readable as soon as this returns.
void WriteAll(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << s;
}

// Packs a small content folder into a package and points the device folders at temp folders.
class PackedClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes that run side by side out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("assets_client_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown can leave a folder behind under a reused process id; its
    // files would otherwise be packed along with the new ones.
    fs::remove_all(root_);
    // A title line, a tab-separated header and one row. The weight of 10 for ui/loginui is the
    // value the policy check expects to read back after installation.
    WriteAll(root_ / "content/tables/sys/loadabpolicy.txt",
             "policy\nAssetName\tWeight\tIsForceUpdateRemote\tIsInStreamAssets\nui/loginui\t10\t0\t1\n");
    WriteAll(root_ / "content/tables/Stylish.txt", "stylish table");
    WriteAll(root_ / "content/ui/LoginUI.tpl", "<panel name=\"LoginUI\"/>");
    WriteAll(root_ / "content/effect/skill/fire.tpl", "<fx/>");
    WriteAll(root_ / "content/resources/component.bundle/CloseOnBlur.tpl", "<blur/>");
    WriteAll(root_ / "content/resources/component.bundle/ModalMask.tpl", "<mask/>");
    // Has to come before Pack: a file written later would be in neither the package nor rows_.
    WriteMoreContent();
    // The 4 comes back as the bundles' Version and as the last folder of the server layout. The
    // platform name equals the one Utility gives for Android, the default platform.
    rows_ = BundlePacker::Pack({(root_ / "content").string(), (root_ / "pkg").string(), 4, "Android_GooglePlay_98"});
    // The package folder is the packer's output folder, so the path builders find what Pack has
    // just written. Nothing has been written to the persist and cache folders yet, so each test
    // starts with no bundle installed.
    ResourcesPath::SetDeviceFolders({(root_ / "data").string(), (root_ / "pkg").string(), (root_ / "persist").string(),
                                     (root_ / "cache").string()});
  }
  void TearDown() override { fs::remove_all(root_); }
  virtual void WriteMoreContent() {}

  // Package files are stored under the digest of their load name, and GetSTREAMASSETS_FILEPATH
  // does not hash by itself, so the name is hashed here. The bytes come back as delivered, still
  // enciphered.
  std::string Packaged(const std::string& loadName) {
    return ReadAll(ResourcePath::GetSTREAMASSETS_FILEPATH(MD5Utility::GetABPathMD5String(loadName)));
  }
  // Passes the row's hash as well, so the digest check takes part in each install. A failing
  // ASSERT_TRUE leaves only this helper; the calling test goes on after it.
  void InstallAll() {
    for (const auto& row : rows_) ASSERT_TRUE(AssetBundleMgr::Instance().AddDownLoadABInfo(Packaged(row.AssetName), row.AssetName, row.Hash));
  }

  fs::path root_;
  std::vector<AssetBundleListRow> rows_;
};

// Six content files become five bundles: names are lower-cased and lose their extension, tables/
// turns into config/, and the two files of component.bundle share resources/component.
TEST_F(PackedClientTest, PackedListsDescribeTheBundles) {
  std::vector<std::string> names;
  for (const auto& r : rows_) names.push_back(r.AssetName);
  EXPECT_EQ(names, (std::vector<std::string>{"config/stylish", "config/sys/loadabpolicy", "effect/skill/fire", "resources/component", "ui/loginui"}));
  // The packaged list is enciphered under a file name just as a bundle is under its load name, so
  // the same name has to be given to read it.
  const std::string list = AssetBundleEncryption::DecryBytes(
      ReadAll(ResourcePath::GetSTREAMASSETS_FILEPATH(AssetBundleConst::ENCRYABINFOFILE)), AssetBundleConst::LZMAASSETBUNDLEINFOFILE);
  auto map = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, list);
  // Compares the order as well as the names. It is an ASSERT because the next statement
  // dereferences the result of Find.
  ASSERT_EQ(map.Keys(), names);
  const AssetBundleBaseInfo& login = *map.Find("ui/loginui");
  EXPECT_EQ(login.Version, 4);
  const std::string file = Packaged("ui/loginui");
  EXPECT_EQ(login.FileSize, static_cast<int64_t>(file.size()));
  EXPECT_TRUE(AssetBundleConst::IsContentHashMatch(file, login.ABHash));
  // The server copy sits below platform and version. There the list is stored in readable form,
  // while the bundle, found under its FileName, is byte for byte the packaged one.
  const fs::path server = root_ / "pkg/assetbundle/Android_GooglePlay_98/4";
  EXPECT_EQ(ReadAll(server / std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE)), list);
  EXPECT_EQ(ReadAll(server / login.FileName), file);
}

TEST_F(PackedClientTest, InstalledBundlesLoadThroughTheAssetDoor) {
  InstallAll();
  // Installing must leave no leftovers in the temp folder. is_empty throws for a path that does
  // not exist, so this also requires the folder itself to be there.
  EXPECT_TRUE(fs::is_empty(ResourcePath::GetPersistTEMPPath()));
  auto& assets = LocalAssetMgr::Instance();
  // An empty asset name falls back to the one that goes with the load name; a given one matches in
  // any case, as STYLISH does on the next line.
  EXPECT_EQ(assets.LoadConfigText("Stylish", ""), "stylish table");
  EXPECT_EQ(assets.LoadConfigText("stylish", "STYLISH"), "stylish table");
  ASSERT_NE(assets.LoadUI("LoginUI"), nullptr);
  EXPECT_EQ(assets.LoadUI("LoginUI")->bytes(), "<panel name=\"LoginUI\"/>");
  EXPECT_NE(assets.LoadSkillEffect("Fire", ""), nullptr);
  EXPECT_NE(assets.LoadSkillEffect("fire", "FIRE"), nullptr);
  EXPECT_EQ(assets.LoadUI("Missing"), nullptr);
  // The files of a ".bundle" folder are the entries of one bundle.
  auto blur = AssetBundleMgr::Instance().LoadAnyAsset("resources/component", "CloseOnBlur");
  auto mask = AssetBundleMgr::Instance().LoadAnyAsset("resources/component", "ModalMask");
  ASSERT_TRUE(blur && mask);
  EXPECT_EQ(mask->bytes(), "<mask/>");
  // Component and component both lead to the bundle resources/component, and the path given as the
  // last argument does not keep the entry from being found.
  ASSERT_NE(assets.LoadResource("Component", "CloseOnBlur", true, "ignored/path"), nullptr);
  EXPECT_EQ(assets.LoadResource<engine::TemplateAsset>("component", "ModalMask")->bytes(), "<mask/>");
  // Unusable input is answered with null: a role id of 0, and below it a load name that climbs out
  // of its folder.
  EXPECT_EQ(assets.LoadRole(0), nullptr);
  EXPECT_EQ(assets.LoadConfig("../x", ""), nullptr);
  EXPECT_EQ(LocalAssetMgr::GetPetResName("Tazomir", true, 1), "TazomirFlash");

  // The policy table is itself one of the bundles, config/sys/loadabpolicy, so Init can only find
  // its rows after InstallAll.
  LoadABPolicyConfigMgr::Instance().Init();
  ASSERT_NE(LoadABPolicyConfigMgr::Instance().GetConfig("ui/loginui"), nullptr);
  EXPECT_EQ(LoadABPolicyConfigMgr::Instance().GetConfig("ui/loginui")->Weight, 10);

  ABCacheMgr& cache = AssetBundleMgr::Instance().GetABCacheMgr();
  // LoadUI above opened this bundle and the cache kept it. Without this check, the absence after
  // Unload would prove nothing. Unload is given mixed case on purpose: it must reach the
  // lower-cased key.
  ASSERT_TRUE(cache.IsContain("ui/loginui"));
  AssetBundleMgr::Instance().Unload("UI/LoginUI", false);
  EXPECT_FALSE(cache.IsContain("ui/loginui"));
}

TEST_F(PackedClientTest, InstallRefusesBadFilesAndLeavesNoTarget) {
  // Computed up front from the load name alone, so the test can look for the file after refused
  // installs as well as after the good one.
  const std::string target = ResourcePath::GetPersistDataFilePathByHandleLocalUrl("ui/loginui", false);
  auto& mgr = AssetBundleMgr::Instance();
  const std::string file = Packaged("ui/loginui");
  EXPECT_FALSE(mgr.AddDownLoadABInfo(file, "ui/loginui", std::string("0123")));    // digest mismatch
  EXPECT_FALSE(mgr.AddDownLoadABInfo(file, "ui/other"));                          // enciphered for another name
  EXPECT_FALSE(mgr.AddDownLoadABInfo(file, "../ui/loginui"));
  EXPECT_FALSE(fs::exists(target));
  // An archive whose entry climbs out of the folder is refused before anything is written.
  const std::string evil = AssetBundleEncryption::EncryBytes(SevenZipArchive::PackOne("../escape", "x"), "ui/loginui");
  EXPECT_FALSE(mgr.AddDownLoadABInfo(evil, "ui/loginui"));
  // Relative to the temp folder, ../escape would land in its parent, so that is where a stray file
  // would appear.
  EXPECT_FALSE(fs::exists(fs::path(ResourcePath::GetPersistTEMPPath()).parent_path() / "escape"));
  // The same bytes that were refused under a wrong digest and a wrong name are accepted here. The
  // refusals therefore came from the arguments, and failed attempts do not block a later install.
  EXPECT_TRUE(mgr.AddDownLoadABInfo(file, "ui/loginui"));
  EXPECT_TRUE(fs::exists(target));
}

// Uses two caches: one that is asked before anything is installed and again at the end, and a
// fresh one that shows how names become keys.
TEST_F(PackedClientTest, CacheOpensLowerCasedNamesAndRetriesMissingFiles) {
  ABCacheMgr cache;
  EXPECT_EQ(cache.GetOrLoadAB("ui/loginui"), nullptr);  // not installed yet
  InstallAll();
  ABCacheMgr fresh;
  fresh.LoadAB(std::vector<std::string>{"UI/LoginUI"});
  EXPECT_TRUE(fresh.IsContain("ui/loginui"));
  // GetAssetBundle looks up the key exactly as given, whereas LoadAB and GetOrLoadAB lower-case it
  // first. The bundle is held as ui/loginui, so the mixed-case lookup finds nothing although the
  // bundle is open.
  EXPECT_EQ(fresh.GetAssetBundle("UI/LoginUI"), nullptr);
  EXPECT_EQ(fresh.GetOrLoadAB("UI/LOGINUI"), fresh.GetAssetBundle("ui/loginui"));  // one file, one key
  EXPECT_NE(cache.GetOrLoadAB("config/stylish"), nullptr);  // the miss was not remembered
}

TEST_F(PackedClientTest, PreLoadKeepsAServerUpdatedCopy) {
  PreLoadStreamingAssets preload;
  // InstallAll is left out here: Init has to copy both bundles out of the package itself before it
  // opens them.
  preload.Init({"config/stylish", "ui/loginui"});
  ABCacheMgr& cache = AssetBundleMgr::Instance().GetABCacheMgr();
  EXPECT_TRUE(cache.IsContain("config/stylish"));
  EXPECT_TRUE(cache.IsContain("ui/loginui"));
  // Closes the names given to the last Init but deletes no files, so both bundles stay installed
  // on the device.
  preload.Clear();
  EXPECT_FALSE(cache.IsContain("ui/loginui"));

  // A newer copy installed by an update stays: the pre-load opens it instead of the packaged one.
  engine::BundleFileWriter newer;
  newer.Add("stylish", engine::AssetKind::Text, "updated");
  // Builds the layers of a delivered bundle from the inside out: serialized bundle, archive,
  // cipher. The cipher name must be the load name passed to AddDownLoadABInfo below, or the
  // install is refused.
  const std::string updated = AssetBundleEncryption::EncryBytes(SevenZipArchive::PackOne("stylish", newer.Serialize()), "config/stylish");
  ASSERT_TRUE(AssetBundleMgr::Instance().AddDownLoadABInfo(updated, "config/stylish"));
  // The install has to precede this call, because Init only asks whether a file exists at the
  // device path and compares no versions. Reading "stylish table" here would mean that the
  // packaged copy had replaced the newer one.
  preload.Init({"config/stylish"});
  EXPECT_EQ(LocalAssetMgr::Instance().LoadConfigText("stylish", ""), "updated");
}

TEST_F(PackedClientTest, BatchOpenYieldsEvery500Names) {
  InstallAll();
  ABCacheMgr cache;
  std::vector<float> ratios;
  cache.onLoadingProgress.Add([&](float r, const std::string& id) {
    ratios.push_back(r);
    EXPECT_EQ(id, "ConfigMgr_0");
  });
  // 1001 names give the indexes 0 to 1000, the smallest batch that reaches a third multiple of
  // 500. All but one are missing, which also shows that a miss does not end the batch.
  std::vector<std::string> names(1001, "missing/bundle");
  names[1] = "UI/LoginUI";
  bool done = false;
  auto routine = cache.LoadABCO(names, [&] { done = true; });
  int frames = 0;
  while (routine->MoveNext()) ++frames;
  // MoveNext returns true once for each pause. The last call, which finishes the work and returns
  // false, is not counted.
  EXPECT_EQ(frames, 3);
  ASSERT_EQ(ratios.size(), 3u);
  // The three ratios fit 0.4 + 0.2 * i / 1001 at i = 0, 500 and 1000, which gives 0.4, 0.4999 and
  // 0.5998; hence the tolerance on the last two.
  EXPECT_FLOAT_EQ(ratios[0], 0.4f);
  EXPECT_NEAR(ratios[1], 0.5f, 0.001f);
  EXPECT_NEAR(ratios[2], 0.6f, 0.001f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(cache.IsContain("ui/loginui"));
}

TEST_F(PackedClientTest, SimulatedBundlesReadTheContentFolder) {
  // Nothing is installed in this test. From here on the loaders take their files from the content
  // folder, whose names keep their original case and extension.
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder((root_ / "content").string());
  auto& assets = LocalAssetMgr::Instance();
  // The asset name may carry an extension other than the file's: stylish.asset still finds
  // Stylish.txt.
  EXPECT_EQ(assets.LoadConfigText("Stylish", "stylish.asset"), "stylish table");
  EXPECT_EQ(assets.LoadConfigText("sys/loadabpolicy", "loadabpolicy").value_or("").substr(0, 6), "policy");
  ASSERT_NE(assets.LoadUI("LoginUI"), nullptr);
  EXPECT_EQ(assets.LoadUI("Nothing"), nullptr);
  auto mask = AssetBundleMgr::Instance().LoadAnyAsset("resources/component", "modalmask");
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->bytes(), "<mask/>");
  EXPECT_FALSE(fs::exists(ResourcePath::GetPersistDataFilePath()));  // nothing installed or opened
}

// Every asset family the features load, packed and installed like the boot bundles.
class LoaderFamiliesTest : public PackedClientTest {
 protected:
  // Called from the base SetUp before packing, so these files get rows and are installed by
  // InstallAll like the basic ones.
  void WriteMoreContent() override {
    WriteAll(root_ / "content/dependent/ui/atlas/Common.tpl",
             R"({"name": "Common", "children": [{"name": "Atlas", "components": [{"type": "UIAtlas", "sprites": ["btn", "bg"]}]}]})");
    // A readable template without a UIAtlas component, for the case where the bundle loads but
    // holds no atlas.
    WriteAll(root_ / "content/dependent/ui/atlas/Plain.tpl", R"({"name": "Plain"})");
    WriteAll(root_ / "content/sound/Click.wav", "RIFF-click");
    // Lies in a subfolder of sound/, so LoadVaskSound finds it by its short name while LoadSound
    // does not.
    WriteAll(root_ / "content/sound/VASK/Theme.ogg", "OggS-theme");
    // Width and height differ so that swapped dimensions would be noticed.
    WriteAll(root_ / "content/scenes/map/Town_map.png", engine::test::MakePng(8, 4));
    WriteAll(root_ / "content/scenes/map/broken_map.png", "this is no image");
    // The bundle name carries the gender prefix and the entry inside does not, so a loader has to
    // build two different names from one part.
    WriteAll(root_ / "content/model/role/male/male_hair-007.bundle/hair-007.tpl", "<hair/>");
    WriteAll(root_ / "content/model/role/female/female_shoe-1234.bundle/shoe-1234.tpl", "<shoe/>");
  }
};

TEST_F(LoaderFamiliesTest, AtlasIsBuiltOnceAndKeptAcrossLoads) {
  InstallAll();
  auto& assets = LocalAssetMgr::Instance();
  engine::UIAtlas* atlas = assets.LoadAtlas("Common");
  ASSERT_NE(atlas, nullptr);
  EXPECT_TRUE(atlas->HasSprite("bg"));
  // The same pointer, not just an equal atlas: callers may hold on to it across loads, and the
  // case of the name does not lead to a second one.
  EXPECT_EQ(assets.LoadAtlas("COMMON"), atlas);
  EXPECT_EQ(assets.LoadAtlas("Missing"), nullptr);
  // Declared after the load of Missing, so that the message looked for belongs to Plain.
  engine::log::Capture log;
  EXPECT_EQ(assets.LoadAtlas("Plain"), nullptr);
  EXPECT_TRUE(log.Contains("holds no atlas"));
}

// A part many widgets add to themselves: its copies match a build from the text under the same
// parent, whatever the parent's layer, and the template is read only for the first copy.
TEST_F(LoaderFamiliesTest, UITemplateCopiesMatchABuildUnderTheirParent) {
  // Shade sets its own layer and is inactive, while Glow sets neither, so the comparison covers
  // both a child that keeps its own values and one that takes them from its surroundings.
  const std::string text = R"({"name": "NameTag", "position": [3, 4, 0], "components": [{"type": "UILabel", "width": 90, "fontSize": 14}],
                               "children": [{"name": "Shade", "layer": 9, "active": false}, {"name": "Glow"}]})";
  const fs::path file = root_ / "content/dependent/ui/prefab/NameTag.tpl";
  // The simulated mode reads the template from the content folder, which lets the test create and
  // delete the file between calls.
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder((root_ / "content").string());
  auto& assets = LocalAssetMgr::Instance();
  EXPECT_EQ(assets.InstantiateUITemplate("NameTag", nullptr), nullptr) << "missing";
  WriteAll(file, text);  // a template that turns up later is read then

  engine::GameObject* uiRoot = engine::GameObject::Create("Icons");
  uiRoot->SetLayer(5);
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->SetLayer(7);
  engine::GameObject* first = assets.InstantiateUITemplate("NameTag", uiRoot);
  ASSERT_NE(first, nullptr);
  // Has to happen before the file is removed: this parent has layer 7, the first has layer 5, and
  // each layer needs one reading of the template.
  engine::GameObject* elsewhere = assets.InstantiateUITemplate("NameTag", other);
  // From here on a copy can only come from what was kept. Layer 5 still works for the second copy,
  // while layer 9 was never built for and gets null.
  fs::remove(file);
  engine::GameObject* second = assets.InstantiateUITemplate("NameTag", uiRoot);
  ASSERT_NE(second, nullptr) << "the template is read once";
  ASSERT_NE(elsewhere, nullptr);
  engine::GameObject* unseen = engine::GameObject::Create("Unseen");
  unseen->SetLayer(9);
  EXPECT_EQ(assets.InstantiateUITemplate("NameTag", unseen), nullptr)
      << "a layer not built for yet reads the template again";

  struct Case {
    engine::GameObject* copy;
    engine::GameObject* parent;
  };
  // Two copies sit on layer 5 and one on layer 7, so a kept template that carried the layer of its
  // first parent along would fail for the third. Each reference object is built from the text
  // under the same parent as the copy.
  for (const Case& c : {Case{first, uiRoot}, Case{second, uiRoot}, Case{elsewhere, other}}) {
    engine::GameObject* built = engine::UITemplate::Instantiate(text, c.parent, "test");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(c.copy->name(), built->name());
    EXPECT_EQ(c.copy->parent(), c.parent);
    // The template root names no layer, so it must take that of its parent.
    EXPECT_EQ(c.copy->layer(), c.parent->layer());
    EXPECT_EQ(c.copy->activeInHierarchy(), built->activeInHierarchy());
    EXPECT_EQ(c.copy->transform()->localPosition(), built->transform()->localPosition());
    const auto* label = c.copy->GetComponent<engine::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->width(), 90);
    EXPECT_EQ(label->fontSize, 14);
    for (const char* child : {"Shade", "Glow"}) {
      const engine::Transform* mine = c.copy->transform()->Find(child);
      const engine::Transform* theirs = built->transform()->Find(child);
      ASSERT_NE(mine, nullptr) << child;
      EXPECT_EQ(mine->gameObject()->layer(), theirs->gameObject()->layer()) << child;
      EXPECT_EQ(mine->gameObject()->activeSelf(), theirs->gameObject()->activeSelf()) << child;
    }
  }
}

TEST_F(LoaderFamiliesTest, SoundsMinimapsAndAvatarPartsUseTheirFamilyNames) {
  InstallAll();
  auto& assets = LocalAssetMgr::Instance();
  ASSERT_NE(assets.LoadSound("Click"), nullptr);
  EXPECT_EQ(assets.LoadSound("Click")->bytes(), "RIFF-click");
  ASSERT_NE(assets.LoadVaskSound("Theme"), nullptr);
  EXPECT_EQ(assets.LoadVaskSound("Theme")->bytes(), "OggS-theme");
  EXPECT_EQ(assets.LoadSound("Theme"), nullptr);
  // A sound is not a template, nor a template a sound.
  EXPECT_EQ(assets.LoadResource<engine::TemplateAsset>("../sound", "click"), nullptr);

  auto map = assets.LoadSceneMinimap("Town");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->width, 8);
  EXPECT_EQ(map->height, 4);
  // The texture takes the lower-cased entry name: Town becomes town_map.
  EXPECT_EQ(map->name, "town_map");
  engine::log::Capture log;
  // This bundle opens, but its bytes are no image, so the refusal is logged. Nowhere, further
  // down, has no bundle at all.
  EXPECT_EQ(assets.LoadSceneMinimap("broken"), nullptr);
  EXPECT_TRUE(log.Contains("minimap broken_map refused"));
  EXPECT_EQ(assets.LoadSceneMinimap("Nowhere"), nullptr);

  // Numbers are padded to three digits, so 7 becomes 007, and longer ones such as 1234 stay whole.
  // Part type 1 gives the hair prefix and 7 the shoe prefix.
  EXPECT_EQ(LocalAssetMgr::GetAvatarFullName(1, 7), "hair-007");
  EXPECT_EQ(LocalAssetMgr::GetAvatarFullName(7, 1234), "shoe-1234");
  ASSERT_NE(assets.LoadAvatarPart(1, 7, LocalAssetMgr::kRoleMale), nullptr);
  EXPECT_EQ(assets.LoadAvatarPart(1, 7, LocalAssetMgr::kRoleMale)->bytes(), "<hair/>");
  ASSERT_NE(assets.LoadAvatarPart(7, 1234, LocalAssetMgr::kRoleFemale), nullptr);
  // Only the male hair was packed, so the same part must not be found for the other role; a role
  // value of 0 gives null too.
  EXPECT_EQ(assets.LoadAvatarPart(1, 7, LocalAssetMgr::kRoleFemale), nullptr);
  EXPECT_EQ(assets.LoadAvatarPart(1, 7, 0), nullptr);
}

TEST_F(LoaderFamiliesTest, BattleSceneRoutineEndsAtItsFirstStep) {
  // No frame is advanced after the start, so a routine that waited even once would still be
  // running at the check.
  engine::RoutineHandle h = engine::StartRoutine(LocalAssetMgr::Instance().LoadBattleScene("Arena"));
  EXPECT_FALSE(h.IsRunning());
}

}  // namespace
