// Sharing: the capture into the one cache file (sizes kept on the display, a second capture
// replacing the first) and the new-pet share screen's queue of pending pets, handed to the
// main-scene open queue once the main scene may show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/outreach/share2_ui.h"
#include "activity/outreach/share_mgr.h"
#include "assets/path/resource_path.h"
#include "engine/core/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture2d.h"
#include "hotfix/adaptor/feature_interfaces/i_main_scene_ui_check.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/dex/new_pet_dex_share_container.h"
#include "pet/ui/dex/pet_dex_test_support.h"
#include "ui/ui_mgr.h"

namespace {

// Points the temporary cache at a folder of the test's own, so a capture writes there and the
// folder can be counted and deleted afterwards.
class ShareTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    ActivityMgrTest::SetUp();
    // The test's name is part of the folder name, so two tests of this fixture do not see each
    // other's pictures.
    cache = std::filesystem::temp_directory_path() /
            ("share_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(cache);
    // Kept so that TearDown can put the process-wide folders back for later tests.
    before = ResourcesPath::Folders();
    DeviceFolders folders = before;
    folders.temporaryCachePath = cache.string();
    ResourcesPath::SetDeviceFolders(folders);
    // The expected rectangles below are worked out for exactly this resolution.
    engine::Screen::SetResolution(1280, 720);
  }
  void TearDown() override {
    ResourcesPath::SetDeviceFolders(before);
    std::filesystem::remove_all(cache);
    ActivityMgrTest::TearDown();
  }
  // The width and height of the picture written, or none.
  static std::optional<std::pair<std::int32_t, std::int32_t>> Picture(const std::string& path) {
    // Reads the file back and decodes it, so a file that is missing and one that is not a picture
    // both come out as none.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const auto texture = engine::Texture2D::Decode(bytes.str());
    if (texture == nullptr) return std::nullopt;
    return std::pair{texture->width, texture->height};
  }

  std::filesystem::path cache;
  DeviceFolders before;
};

TEST_F(ShareTest, ACaptureKeepsItsRectangleOnTheDisplayAndReportsTheCacheFile) {
  // Without an offset the rectangle is centred: 200 by 100 starts at x (1280 - 200) / 2 = 540 and
  // y (720 - 100) / 2 = 310. An offset then moves it and the display's edge stops it: 540 - 900 is
  // below 0, so x becomes 0, and for height 300, 210 + 400 = 610 is held at 720 - 300 = 420. Width
  // 5000 becomes 1280.
  const struct {
    const char* name;
    engine::Vector2 offset;
    std::int32_t w, h;
    engine::CaptureRect want;
  } cases[] = {
      {"full display", {0.0f, 0.0f}, 0, 0, {0, 0, 1280, 720}},
      {"wider than the display", {0.0f, 0.0f}, 5000, 100, {0, 310, 1280, 100}},
      {"the new-pet card's offset", {0.0f, NewPetDexShareContainer::kCaptureOffsetY}, 800, 600, {240, 112, 800, 600}},
      {"an offset past the top edge", {0.0f, 400.0f}, 200, 300, {540, 420, 200, 300}},
      {"an offset past the left edge", {-900.0f, 0.0f}, 200, 100, {0, 310, 200, 100}},
  };
  for (const auto& c : cases) {
    // A list rather than one string, so a callback that runs twice fails the comparison as well as
    // one that never runs.
    std::vector<std::string> reported;
    ShareMgr::Instance().CaptureScreen([&](const std::string& path) { reported.push_back(path); }, c.offset, c.w, c.h);
    // The capture reports through its callback, so frames are stepped before the result is looked
    // at.
    clock.StepFrames(3);
    ASSERT_TRUE(engine::ScreenCapture::LastRect().has_value()) << c.name;
    EXPECT_EQ(*engine::ScreenCapture::LastRect(), c.want) << c.name;
    EXPECT_EQ(reported, std::vector<std::string>{ShareMgr::CaptureFilePath()}) << c.name;
    // With nothing reported, the empty path gives no picture and the case fails here, instead of
    // front() being called on an empty vector.
    EXPECT_EQ(Picture(reported.empty() ? "" : reported.front()), (std::pair{c.want.width, c.want.height})) << c.name;
  }
  EXPECT_EQ(ShareMgr::Instance().GetTotalShareCnt(), 0u);
}

TEST_F(ShareTest, ASecondCaptureReplacesTheFirstPictureUnderTheSameName) {
  std::vector<std::string> reported;
  const auto keep = [&](const std::string& path) { reported.push_back(path); };
  ShareMgr::Instance().CaptureScreen(keep, 300, 200);
  clock.StepFrames(3);
  ShareMgr::Instance().CaptureScreen(keep, 40, 30);
  clock.StepFrames(3);
  // Fatal on purpose: the lines below index both entries.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], reported[1]);
  // The paths are equal, so only the decoded size tells which capture the file holds; 40 by 30 is
  // the second one.
  EXPECT_EQ(Picture(reported[1]), (std::pair{40, 30}));
  // Counts what lies in the folder, so a leftover of the first capture under another name would be
  // noticed too.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(reported[1]).parent_path())) ++files;
  EXPECT_EQ(files, 1u);
}

// Whether the main scene may show its screens, as the test says.
class MainSceneVeto final : public IMainSceneUICheck {
 public:
  // Starts closed, so a test that never opens it keeps the hand-over coroutine waiting.
  bool open = false;
  bool IsCanOpenMainSceneUI() override { return open; }
};

class Share2UITest : public ShareTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<Share2UI>();
    ShareTest::SetUp();
    // Registered by address, so TearDown has to unregister it before this fixture's member is
    // destroyed.
    MainSceneUIMgr::Instance().RegMainSceneUICheck(&mainScene);
    MainSceneOpenUIMgr::Instance().Init();
    // Config rows for species 4 and 9, the two that the tests below use.
    pet_dex_test::FillRows({pet_config_test::Cells{{"ID", "4"}, {"PetDex", "15"}, {"Name", "Kindlamb"}},
                            pet_config_test::Cells{{"ID", "9"}, {"PetDex", "22"}, {"Name", "Pebblet"}}});
    ui = Share2UI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
  }
  void TearDown() override {
    // The pointer is null when the assertion in SetUp failed, since googletest still runs TearDown
    // then.
    if (ui != nullptr) ui->Release();
    MainSceneOpenUIMgr::Instance().Release();
    MainSceneUIMgr::Instance().UnRegMainSceneUICheck(&mainScene);
    ShareTest::TearDown();
  }
  // How often the card waits in the main-scene open queue.
  std::size_t Queued() const {
    const auto& list = MainSceneOpenUIMgr::Instance().GetReadyOpenUIList();
    // A count instead of a search, so the same screen queued twice would show as 2.
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), ui));
  }
  static pb::MsgPetInfo Pet(std::uint32_t species) {
    pb::MsgPetInfo pet;
    pet.set_petcfgid(species);
    return pet;
  }
  // The species the open page presents; 0 when none.
  std::uint32_t Shown() const {
    const auto* page = dynamic_cast<const NewPetDexShareContainer*>(ui->GetCurShareContainer());
    // The cast gives null when there is no current page or it is of another type, so the null
    // check comes before any use of it. A closed screen, a hidden page and a page without a pet
    // all give 0.
    return ui->IsVisible() && page != nullptr && page->IsVisible() && page->GetPet() != nullptr ? page->GetPet()->petcfgid() : 0;
  }
  // Takes the part of the open queue: the tests open the screen by hand at the moment they choose.
  void Open() {
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    clock.StepFrames(5);
  }
  void Close() {
    ui->SetVisible(false, false);
    clock.StepFrames(5);
  }

  Share2UI* ui = nullptr;
  MainSceneVeto mainScene;
};

TEST_F(Share2UITest, TwoNewPetsWaitInTurnAndEachCloseDropsOnlyThePetShown) {
  // The main scene stays closed in this test, so only Open() shows the card and the list can be
  // followed alone.
  PetMgr::Instance().OnGetNewPetAction.Invoke(Pet(4));
  PetMgr::Instance().OnGetNewPetAction.Invoke(Pet(9));
  EXPECT_EQ(ui->GetArguments().size(), 2u);
  EXPECT_EQ(ui->GetShareType(), eShare2Type::NewPetDex);
  const struct {
    std::uint32_t shown;
    std::size_t pendingAfterClose;
  } turns[] = {{4, 1}, {9, 0}};
  // The list goes from 4, 9 to 9 after the first close and to empty after the second.
  for (const auto& t : turns) {
    Open();
    EXPECT_EQ(Shown(), t.shown);
    Close();
    EXPECT_EQ(ui->GetArguments().size(), t.pendingAfterClose) << "after pet " << t.shown;
  }
}

TEST_F(Share2UITest, ShowingWithArgumentsQueuesThemBehindTheNewPets) {
  PetMgr::Instance().OnGetNewPetAction.Invoke(Pet(9));
  // The list is now 9, 4, and the page takes the front, so the pet passed in here is presented
  // only at the second opening.
  ui->ShowUI(eShare2Type::NewPetDex, {std::any(Pet(4))});
  clock.StepFrames(5);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(Shown(), 9u);
  Close();
  ASSERT_EQ(ui->GetArguments().size(), 1u);
  Open();
  EXPECT_EQ(Shown(), 4u);
}

TEST_F(Share2UITest, NewPetsHandTheCardToTheMainSceneQueueOnceTheMainSceneMayShow) {
  // Each step: what happens, then how often the card waits in the queue and the pets pending.
  const struct {
    const char* step;
    std::function<void()> act;
    std::size_t queued;
    std::size_t pending;
    std::uint32_t shown;
  } steps[] = {
      {"two new pets while the main scene may not show", [] {
         PetMgr::Instance().OnGetNewPetAction.Invoke(Pet(4));
         PetMgr::Instance().OnGetNewPetAction.Invoke(Pet(9));
       }, 0, 2, 0},
      {"the main scene may show", [this] { mainScene.open = true; }, 1, 2, 0},
      {"the queue opens the card", [this] { Open(); }, 1, 2, 4},
      {"its close drops the first pet and nothing reopens", [this] { Close(); }, 0, 1, 0},
      {"a third pet", [] { PetMgr::Instance().OnGetNewPetAction.Invoke(Pet(4)); }, 1, 2, 0},
      {"the next opening presents the pet left over", [this] { Open(); }, 1, 2, 9},
      {"a pet while the card is open waits for its close", [this] {
         // The list is 9, 4 with 9 on display. This report makes it 9, 4, 9 and the close drops
         // the front, leaving 4, 9: two pending, and one new place in the queue for both.
         PetMgr::Instance().OnGetNewPetAction.Invoke(Pet(9));
         clock.StepFrames(3);
         Close();
       }, 1, 2, 0},
  };
  for (const auto& s : steps) {
    s.act();
    // The hand-over takes at least one frame after a report, so the counts are read only after a
    // few.
    clock.StepFrames(3);
    EXPECT_EQ(Queued(), s.queued) << s.step;
    EXPECT_EQ(ui->GetArguments().size(), s.pending) << s.step;
    EXPECT_EQ(Shown(), s.shown) << s.step;
  }
}

}  // namespace
