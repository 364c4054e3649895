/*
 * Drives the scene manager frame by frame with a manual clock and checks what is loaded,
 * destroyed, logged and reported. Scene text comes from an in-memory map, and a small component
 * records when it woke. The last test uses a real temporary folder to check the file-backed
 * source. Since the manager's state is shared, the fixture installs its own source before each of
 * its tests.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_data.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Looks names up exactly as given, unlike the folder source. The fixture and the manager share one
// object, so texts added after it is installed are seen by later loads.
class MapSceneSource : public ISceneSource {
 public:
  std::optional<std::string> LoadSceneData(std::string_view name) override {
    const auto it = texts.find(std::string(name));
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::string> texts;
};

// Records what it saw when it woke: its fields and whether its child already existed.
class Probe : public Behaviour {
 public:
  std::string label;
  bool sawChild = false;
  // Shared by all probes, so SetUp empties it; labels from an earlier test would otherwise remain.
  static inline std::vector<std::string> awakeLog;

 protected:
  void Awake() override {
    sawChild = transform()->Find("Child") != nullptr;
    awakeLog.push_back(label);
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::awakeLog.clear();
    source = std::make_shared<MapSceneSource>();
    SceneManager::SetSceneSource(source);
    // The label is set after AddComponent returns, yet Awake can log it: the object is inactive
    // while the scene is built, so waking waits until its tree is whole.
    SceneComponentTypes::Register("Probe", [](GameObject& go, const nlohmann::json& fields) {
      go.AddComponent<Probe>()->label = fields.value("label", std::string());
    });
    source->texts["Login"] = R"({"roots": [
        {"name": "LoginRoot", "tag": "Finish", "layer": 5, "position": [1, 2, 3],
         "components": [{"type": "Probe", "fields": {"label": "login"}}],
         "children": [{"name": "Child", "active": false}]}]})";
    source->texts["Fight"] = R"({"roots": [{"name": "FightRoot"}, {"name": "FightSide", "active": false}]})";
  }

  // Steps frames until the operation is done (at most 10), recording the progress seen.
  std::vector<float> Follow(const std::shared_ptr<SceneOperation>& op) {
    // The progress before the first frame comes first, so an operation done in two steps yields
    // three values. The limit of 10 keeps a stuck operation from hanging the test.
    std::vector<float> seen{op->progress()};
    for (int i = 0; i < 10 && !op->isDone(); ++i) {
      clock.Step();
      seen.push_back(op->progress());
    }
    return seen;
  }

  ManualClock clock;
  std::shared_ptr<MapSceneSource> source;
};

// One root is marked to be kept and one is not; the load may destroy just the second. The progress
// 0, 0.5, 1 stands for the request, the frame that parses the text and the frame that builds the
// objects.
TEST_F(SceneManagerTest, SingleLoadBuildsTheSceneAndReplacesRootsNotKept) {
  GameObject* kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  GameObject* boot = GameObject::Create("BootOnly");
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded().Add([&](const Scene& s, LoadSceneMode) { loaded.push_back(s.name); });

  auto op = SceneManager::LoadSceneAsync("Login");
  EXPECT_EQ(Follow(op), (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(loaded, std::vector<std::string>{"Login"});

  EXPECT_TRUE(boot->IsDestroyed());
  EXPECT_FALSE(kept->IsDestroyed());
  GameObject* root = GameObject::FindRoot("LoginRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Finish");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(root->transform()->localPosition().y, 2.0f);
  EXPECT_FALSE(root->transform()->Find("Child")->gameObject()->activeSelf());
  Probe* probe = root->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->label, "login");
  EXPECT_TRUE(probe->sawChild);  // woke only once the tree was whole
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Login");
  EXPECT_EQ(root->scene(), SceneManager::GetActiveScene().handle);
}

// The additive scene leaves Login active, and its unload takes its own roots alone. A second
// request throws while the first is pending, because of the flag, and again once the scene is
// gone, because the record is missing.
TEST_F(SceneManagerTest, AdditiveSceneUnloadsByNameAlone) {
  Follow(SceneManager::LoadSceneAsync("Login"));
  auto add = SceneManager::LoadSceneAsync("Fight", LoadSceneMode::Additive);
  Follow(add);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Login");
  ASSERT_EQ(SceneManager::GetLoadedScenes().size(), 2u);
  GameObject* side = GameObject::FindRoot("FightSide");
  ASSERT_NE(side, nullptr);
  EXPECT_FALSE(side->activeSelf());

  std::vector<std::string> unloaded;
  SceneManager::sceneUnloaded().Add([&](const Scene& s) { unloaded.push_back(s.name); });
  auto un = SceneManager::UnloadSceneAsync("Fight");
  EXPECT_THROW(SceneManager::UnloadSceneAsync("Fight"), SceneArgumentError);  // already going
  Follow(un);
  EXPECT_EQ(unloaded, std::vector<std::string>{"Fight"});
  EXPECT_TRUE(side->IsDestroyed());
  EXPECT_NE(GameObject::FindRoot("LoginRoot"), nullptr);
  EXPECT_FALSE(SceneManager::GetSceneByName("Fight"));
  EXPECT_THROW(SceneManager::UnloadSceneAsync("Fight"), SceneArgumentError);
}

// Seven texts fail in parsing, and one name has no text at all, which gives a different log line.
// The operation fails in its first step, before a single load would clear the old scenes, so
// LoginRoot survives.
TEST_F(SceneManagerTest, BadContentIsRefusedAndKeepsWhatIsLoaded) {
  Follow(SceneManager::LoadSceneAsync("Login"));
  const std::map<std::string, std::string> cases{
      {"NotJson", "{roots"},
      {"NoRoots", R"({"objects": []})"},
      {"NoName", R"({"roots": [{"active": true}]})"},
      {"BadLayer", R"({"roots": [{"name": "A", "layer": 40}]})"},
      {"BadVector", R"({"roots": [{"name": "A", "position": [1, 2]}]})"},
      {"BadComponent", R"({"roots": [{"name": "A", "components": [{"fields": {}}]}]})"},
      {"BadChild", R"({"roots": [{"name": "A", "children": [{"name": 3}]}]})"},
  };
  for (const auto& [name, text] : cases) source->texts[name] = text;
  for (const std::string name : {"NotJson", "NoRoots", "NoName", "BadLayer", "BadVector", "BadComponent", "BadChild", "Missing"}) {
    log::Capture capture;
    auto op = SceneManager::LoadSceneAsync(name);
    Follow(op);
    EXPECT_TRUE(op->failed()) << name;
    EXPECT_TRUE(capture.Contains(name == "Missing" ? "has no content" : "refused")) << name;
    EXPECT_NE(GameObject::FindRoot("LoginRoot"), nullptr) << name;
  }
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Login");
}

// The second component has no fields, so the probe's factory falls back to an empty label. Its
// presence shows that the unknown type before it does not stop the rest.
TEST_F(SceneManagerTest, UnknownComponentTypeIsLeftOutOfAnObjectThatStillLoads) {
  source->texts["Odd"] = R"({"roots": [{"name": "Odd", "components": [{"type": "Nobody"}, {"type": "Probe"}]}]})";
  log::Capture capture;
  auto op = SceneManager::LoadSceneAsync("Odd");
  Follow(op);
  EXPECT_FALSE(op->failed());
  EXPECT_TRUE(capture.Contains("'Nobody' is not registered"));
  GameObject* odd = GameObject::FindRoot("Odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_NE(odd->GetComponent<Probe>(), nullptr);
}

TEST_F(SceneManagerTest, UnloadUnusedAssetsTellsHoldersInTheNextFrame) {
  int calls = 0;
  SceneManager::unloadingUnusedAssets().Add([&] { ++calls; });
  auto op = SceneManager::UnloadUnusedAssets();
  // The request alone just queues the operation, so no holder is told before a frame is stepped.
  EXPECT_EQ(calls, 0);
  clock.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(op->isDone());
}

// The process id in the folder name keeps parallel runs apart. The path ../main/Login finds
// nothing because the text is matched against file stems and not joined to the folder.
TEST(DirSceneSourceTest, ServesSceneFilesByNameInAnyCase) {
  const auto root = std::filesystem::temp_directory_path() / ("scene_src_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "main");
  std::ofstream(root / "main" / "Login.scene") << R"({"roots": []})";
  std::ofstream(root / "main" / "notes.txt") << "not a scene";
  DirSceneSource dir(root);
  EXPECT_EQ(dir.FileCount(), 1u);
  EXPECT_EQ(dir.LoadSceneData("login"), std::optional<std::string>(R"({"roots": []})"));
  EXPECT_FALSE(dir.LoadSceneData("../main/Login"));
  EXPECT_FALSE(dir.LoadSceneData("notes"));
  EXPECT_TRUE(dir.HasScene("LOGIN"));
  EXPECT_FALSE(dir.HasScene("notes"));
  SceneManager::SetSceneSource(nullptr);
  EXPECT_FALSE(SceneManager::HasScene("Login"));
  SceneManager::SetSceneSource(std::make_shared<DirSceneSource>(root));
  EXPECT_TRUE(SceneManager::HasScene("Login"));
  EXPECT_FALSE(SceneManager::HasScene("Fight"));
  // The manager holds on to its source, so it is taken out before the folder goes.
  SceneManager::SetSceneSource(nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
