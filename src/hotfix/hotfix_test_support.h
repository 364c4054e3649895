#pragma once
// Test set-up for the hot-fix bridge: device folders in a fresh temporary tree, the built-in
// assembly packed into the package folder, settings in memory with a fresh signing key pair.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/path/resource_path.h"
#include "core/services/local_save.h"
#include "engine/net/http_client.h"
#include "engine/script/script_domain.h"
#include "engine/storage/storage.h"
#include "engine/time/frame_driver.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "hotfix/loader/script_assembly_packer.h"
#include "hotfix/loader/script_signature.h"

namespace es = engine::script;

class HotfixTest : public ::testing::Test {
 protected:
  // The device folders are set before any member of a derived fixture takes a manager that reads
  // them at construction, so nothing is written below the working folder.
  HotfixTest()
      : root(std::filesystem::temp_directory_path() /
             ("hotfix_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(root);
    ResourcesPath::SetDeviceFolders({(root / "data").string(), (root / "package").string(),
                                     (root / "persist").string(), (root / "cache").string()});
  }
  void SetUp() override {
    engine::storage::Storage::UseMemory();
    std::string mixing;
    for (int i = 0; i < 50; ++i) mixing += (i ? "," : "") + std::to_string(100 + i);
    engine::storage::Storage::Settings().SetString(LocalSave::PRIVATE_KEY_SETTING, "hotfix-test-key");
    engine::storage::Storage::Settings().SetString(LocalSave::MIXING_KEYS_SETTING, mixing);
    keys = ScriptSignature::GenerateKeyPair();
    engine::storage::Storage::Settings().SetString(HotFixNames::PUBLIC_KEY_SETTING, keys.second);
    WriteBuiltIn({{"hot_app", BuiltInApp("builtin")}});
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // A HotApp whose static Source names where it came from.
  static std::string BuiltInApp(const std::string& source) {
    return "local A = hot.class('Hot.HotApp', { static = { Instance = hot.null, Source = '" + source +
           "' }, fields = { IsModuleFinished = true } })\n"
           "function A.Init() A.Instance = hot.new('Hot.HotApp') end\n";
  }
  static std::string Assembly(const std::vector<std::pair<std::string, std::string>>& modules) {
    return engine::script::BuildAssembly(modules);
  }
  void WriteBuiltIn(const std::vector<std::pair<std::string, std::string>>& modules) {
    Write(root / "package" / std::string(HotFixNames::SCRIPT_FOLDER) / std::string(HotFixNames::ASSEMBLY_FILE),
          ScriptAssemblyPacker::Encipher(Assembly(modules)));
  }
  static void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Loads the modules as a fetched, signed assembly.
  void LoadSigned(const std::vector<std::pair<std::string, std::string>>& modules) {
    const std::filesystem::path file = root / "signed.bin";
    Write(file, ScriptAssemblyPacker::Signed(Assembly(modules), keys.first));
    HotFixedILABMgr::Instance().InitILHotMgr(file.string());
  }
  std::string SourceOfApp() {
    return engine::script::FromValue<std::string>(
        HotFixedILABMgr::Instance().AppDomain()->GetStaticField("Hot.HotApp", "Source"));
  }
  // Steps frames, handing finished web requests over between them, until the condition holds.
  template <class Pred>
  bool StepUntil(Pred pred) {
    for (int i = 0; i < 200; ++i) {
      if (pred()) return true;
      if (engine::HttpClient::Instance().Pending() > 0) {
        engine::HttpClient::Instance().WaitAndPoll(std::chrono::milliseconds(50));
      }
      engine::FrameDriver::Instance().Step(0.1f);
    }
    return pred();
  }

  std::filesystem::path root;
  std::pair<std::string, std::string> keys;
};
