/*
 * Checks how the version info is loaded and who reads it, how packaged and remote resource
 * versions compare, and when the snapshot feeds may write. The tests hand in their own asset text
 * in place of the bundle, before the first load, because the source is read only once.
 */
#include "boot/data/game_data_center.h"

#include <gtest/gtest.h>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"

namespace {

TEST(GameDataCenterTest, VersionAssetLoadsOnceAndAStoredAddressWins) {
  GameDataCenter& data = GameDataCenter::Instance();
  int reads = 0;
  data.SetVersionAssetSource([&] {
    ++reads;
    return std::optional<std::string>(
        R"({"clientVersion":"2.1.0","streamingResVersion":4,"platformId":100,"channelId":9,"channelType":0,)"
        R"("GamePHPURL":"https://asset.example"})");
  });
  // Has to be stored before the load, the only time it is read. It differs from the asset's
  // address, so the winner shows.
  LocalSave::SetString(LocalSaveDef::WEB_PHP_URL, "https://stored.example");
  data.InitGameVersionInfo();
  data.InitGameVersionInfo();
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(data.GetGamePHPURL(), "https://stored.example");
  // The request layer and the SDK framework read the same build.
  const IWebReqContext& context = WebReqServices::Instance().Context();
  EXPECT_EQ(context.GetClientVersion(), "2.1.0");
  EXPECT_EQ(context.GetChannelId(), 9);
  EXPECT_EQ(context.GetPlatformId(), 100);
  // The default channel type is 18, so 0 proves that the asset's value arrived.
  EXPECT_EQ(TirqSDKFrameWork::TirqSDKGameData::GetChannelType(), 0);

  // The asset's streamingResVersion is 4: an equal remote version passes, 5 does not.
  data.gameClientInfo().remoteResVersion = 4;
  EXPECT_TRUE(data.IsStreamResVersionLargeRemoteResVersion());
  data.gameClientInfo().remoteResVersion = 5;
  EXPECT_FALSE(data.IsStreamResVersionLargeRemoteResVersion());
}

TEST(GameDataCenterTest, UnreadableAssetFallsBackToTheBuildDefaults) {
  // Created before the load so that the parse error is caught.
  engine::log::Capture capture;
  GameDataCenter& data = GameDataCenter::Instance();
  data.SetVersionAssetSource([] { return std::optional<std::string>("{not json"); });
  data.InitGameVersionInfo();
  EXPECT_TRUE(capture.Contains("not a JSON object"));
  EXPECT_EQ(data.GetClientVersion(), "1.0.0");
  EXPECT_EQ(data.GetChannelType(), 18);
  // Holds only while no backend address is stored, since a stored one would replace the empty
  // default.
  EXPECT_EQ(data.GetGamePHPURL(), "");
}

TEST(GameDataCenterTest, CurrencySnapshotCarriesTheRealVipLevelOnceKnown) {
  GameDataCenter& data = GameDataCenter::Instance();
  data.OnCurrencyUpdated(6, 1, 2, 3, 4);
  EXPECT_EQ(data.gameInfo().gold, 0u);  // not initialised: no handlers yet
  data.Init();
  data.OnCurrencyUpdated(std::nullopt, 10, 20, 30, 40);
  // The field starts at 0, so 1 shows that the feed ran and filled in the entry grade.
  EXPECT_EQ(data.gameInfo().vipLevel, 1);
  data.OnCurrencyUpdated(6, 11, 21, 31, 41);
  EXPECT_EQ(data.gameInfo().vipLevel, 6);
  EXPECT_EQ(data.gameInfo().arenaPoint, 41u);
  data.OnPlayerInfoChanged(77, "Mira", 12, 2);
  EXPECT_EQ(data.GetRoleId(), 77u);
  data.Release();
  // Dropped after Release, so the earlier name must remain.
  data.OnPlayerInfoChanged(78, "Other", 1, 1);
  EXPECT_EQ(data.gameInfo().roleName, "Mira");
}

}  // namespace
