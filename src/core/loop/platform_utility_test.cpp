/*
 * Covers the platform and channel queries together with neighbouring start-up helpers: client data
 * defaults, key settings and the device's country name. The channel test changes a fake source
 * between queries, and the key test writes settings and then reloads them. The country test edits
 * the process environment, so it runs in a fixture that puts the old values back.
 */
#include "core/loop/platform_utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/loop/client_data_info.h"
#include "core/loop/define_constants.h"
#include "core/loop/engine_utility.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace {

// Channel source whose answer a test can change while it stays installed.
struct FixedChannel : IChannelTypeSource {
  std::int32_t type = 0;
  std::int32_t GetChannelType() const override { return type; }
};

TEST(PlatformUtility, BuildTargetAnswers) {
  EXPECT_EQ(PlatformUtility::IsMobile(), PlatformUtility::IsAndroid());
  EXPECT_EQ(PlatformUtility::GetPlatformName(), "Android");
  EXPECT_FALSE(PlatformUtility::IsIOS() || PlatformUtility::IsEditor() || PlatformUtility::IsStandlone() ||
               PlatformUtility::IsEL());
}

TEST(PlatformUtility, ChannelQueriesFollowTheDataCentre) {
  // No source has been set at this point, so the query must answer false rather than call through
  // null.
  EXPECT_FALSE(PlatformUtility::IsQuillan());
  FixedChannel channel;
  PlatformUtility::SetChannelTypeSource(&channel);
  const struct {
    std::int32_t type;
    bool quillan;
    bool holve;
  } cases[] = {{18, true, false}, {19, true, false}, {20, false, true}, {17, false, false}};
  // The source is installed once and only its value changes, so a cached channel type would fail
  // from the second differing case on. 17 lies just outside the tested types and must match
  // neither.
  for (const auto& c : cases) {
    channel.type = c.type;
    EXPECT_EQ(PlatformUtility::IsQuillan(), c.quillan) << c.type;
    EXPECT_EQ(PlatformUtility::IsHOLVE(), c.holve) << c.type;
  }
}

TEST(ClientDataInfo, FreshDefaults) {
  const ClientDataInfo info;
  EXPECT_EQ(info.newClientVersion, "1.0.0");
  EXPECT_EQ(info.remoteResVersion, 1);
  EXPECT_EQ(info.updateClientTag, TirqSDKEnumUpdateClientTag::NOT_UPDATE);
  EXPECT_FALSE(info.updateClientUrl.has_value());
  EXPECT_EQ(info.resUrl, "");
}

TEST(DefineConstants, KeysComeFromSettingsWithBuiltInDefaults) {
  DefineConstants::LoadSettings();
  EXPECT_EQ(DefineConstants::ENCRYPT_KEY1, DefineConstants::DEFAULT_ENCRYPT_KEY1);
  auto& settings = engine::storage::Storage::Settings();
  // The largest unsigned 32-bit number: a parser limited to signed 32-bit values would reject it.
  settings.SetString(DefineConstants::ENCRYPT_KEY1_SETTING, "4294967295");
  // Starts like a number but has a trailing letter. The whole text must be refused, not read as
  // 12, and the default stays in force.
  settings.SetString(DefineConstants::ENCRYPT_KEY2_SETTING, "12x");
  // The capture has to exist before the reload, or the message about the bad setting would be
  // missed.
  engine::log::Capture log;
  DefineConstants::LoadSettings();
  EXPECT_EQ(DefineConstants::ENCRYPT_KEY1, 4294967295u);
  EXPECT_EQ(DefineConstants::ENCRYPT_KEY2, DefineConstants::DEFAULT_ENCRYPT_KEY2);
  EXPECT_TRUE(log.Contains("ENCRYPT_KEY2"));
}

// Restores the locale variables a test changes.
class LocaleEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LANG"}) {
      const char* v = std::getenv(name);
      // nullopt marks a variable that was not set, as opposed to one set to empty, so that
      // TearDown can unset it again.
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(LocaleEnv, CountryNameOfTheDeviceRegion) {
  EXPECT_EQ(EngineUtility::GetIP(), "0.0.0.0");
  EXPECT_EQ(EngineUtility::GetSystemLanguage(), 10);
  ::unsetenv("LC_ALL");
  ::setenv("LANG", "de_AT.UTF-8", 1);
  // The region decides, not the language: de_AT is Austria. The encoding after the dot is ignored.
  EXPECT_EQ(EngineUtility::GetCountryEnglishName(), "Austria");
  ::setenv("LC_ALL", "en_US@euro", 1);
  // LANG still names Austria here, so this also shows that LC_ALL takes precedence, and that the @
  // modifier is dropped.
  EXPECT_EQ(EngineUtility::GetCountryEnglishName(), "United States");
  ::setenv("LC_ALL", "C.UTF-8", 1);
  // C names no region at all, while QQ below is a region code without a country; both end in the
  // same fallback word.
  EXPECT_EQ(EngineUtility::GetCountryEnglishName(), "Empty");
  ::setenv("LC_ALL", "xx_QQ", 1);
  EXPECT_EQ(EngineUtility::GetCountryEnglishName(), "Empty");
}

}  // namespace
