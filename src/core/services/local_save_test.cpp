/*
 * Tests typed reads and writes together with the raw entries behind them. The fixture sets known
 * secrets, so expected digests can be computed apart from LocalSave; tests then change raw entries
 * and expect the default back. The plain tests cover a restart over files and the built-in
 * secrets. Secrets are loaded on the first typed call, so settings have to be in place before it.
 */
#include "core/services/local_save.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/services/local_save_def.h"
#include "core/services/local_save_tool.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

using engine::storage::Storage;

namespace {

// Has the upper-case GUID form InitSaveKeys demands; otherwise the built-in key would be used and
// the expected digests would not match.
constexpr const char* kTestPrivateKey = "0123ABCD-4567-89EF-0123-456789ABCDEF";

// Computes the digest through OpenSSL instead of LocalSave::Md5, so a mistake there cannot hide in
// both sides of a comparison. The text is lower-case hex, high half of each byte first.
std::string Md5Of(const std::string& text) {
  unsigned char digest[16];
  unsigned int len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}

// Fixed secrets through the start-up settings: mixing entry i is "100" + i.
class LocalSaveFixedKey : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string mixing;
    // Gives "100,101,...,149": the comma goes before each number but the first, because a trailing
    // one would make the list malformed.
    for (int i = 0; i < 50; ++i) mixing += (i ? "," : "") + std::to_string(100 + i);
    Storage::Settings().SetString(LocalSave::PRIVATE_KEY_SETTING, kTestPrivateKey);
    Storage::Settings().SetString(LocalSave::MIXING_KEYS_SETTING, mixing);
  }

  // The digest the stored entries of `key` must carry for this type word and value text.
  static std::string ExpectedDigest(std::string_view key, const std::string& type, const std::string& value,
                                    const engine::storage::ISettingsStore& store = Storage::Settings()) {
    // A missing index reads as -1 and fails the range check below, where 0 would pass for a real
    // index.
    const std::int32_t index = store.GetInt(std::string(key) + "_used_key", -1);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 50);
    // With index 7 and the int -7 this hashes "int_", the test key and "_107_-7".
    return Md5Of(type + "_" + kTestPrivateKey + "_" + std::to_string(100 + index) + "_" + value);
  }
  static std::string StoredDigest(std::string_view key,
                                  const engine::storage::ISettingsStore& store = Storage::Settings()) {
    // The fallback cannot equal a hex digest, so a missing entry fails the comparison.
    return store.GetString(std::string(key) + "_encryption_check", "<none>");
  }
};

TEST_F(LocalSaveFixedKey, WritesTheValueAndBothDigestEntries) {
  LocalSave::SetInt("I", -7);
  LocalSave::SetBool("B", true);
  // A two-byte UTF-8 character shows that the text is hashed by its bytes.
  LocalSave::SetString("S", "caf\xC3\xA9");
  EXPECT_EQ(Storage::Settings().GetInt("I"), -7);
  EXPECT_EQ(StoredDigest("I"), ExpectedDigest("I", "int", "-7"));
  EXPECT_EQ(Storage::Settings().GetInt("B"), 1);
  EXPECT_EQ(StoredDigest("B"), ExpectedDigest("B", "int", "1"));
  EXPECT_EQ(StoredDigest("S"), ExpectedDigest("S", "string", "caf\xC3\xA9"));
  EXPECT_EQ(LocalSave::GetInt("I", 0), -7);
  EXPECT_TRUE(LocalSave::GetBool("B", false));
  EXPECT_EQ(LocalSave::GetString("S", ""), "caf\xC3\xA9");
}

// The digest text is the value times 1000, rounded down: -0.0001 becomes -0.1 and then -1, and
// 12345.678 becomes 12345678, cut to seven digits as 1.234568E+07.
TEST_F(LocalSaveFixedKey, FloatDigestCoversTheFlooredThousandths) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{1.5f, "1500"}, {0.0f, "0"}, {-0.0001f, "-1"}, {-2.25f, "-2250"}, {12345.678f, "1.234568E+07"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LocalSave::SetFloat("F", c.value);
    EXPECT_EQ(StoredDigest("F"), ExpectedDigest("F", "float", c.text));
    // Rounding affects the digest text alone; the stored float comes back unrounded.
    EXPECT_EQ(LocalSave::GetFloat("F", 99.0f), c.value);
  }
}

// Changes one entry at a time, with a new SetInt before each change so that the damage from the
// previous step cannot cause the result.
TEST_F(LocalSaveFixedKey, AnyChangeOutsideTheClientReadsAsTheDefault) {
  auto& raw = Storage::Settings();
  EXPECT_EQ(LocalSave::GetInt("never", 4), 4);
  EXPECT_FALSE(LocalSave::HasKey("never"));

  LocalSave::SetInt("K", 7);
  // Has the length and form of a digest, so it is the comparison that fails.
  raw.SetString("K_encryption_check", "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(LocalSave::GetInt("K", 0), 0);
  // The value entry is still there; HasKey does not check the digest.
  EXPECT_TRUE(LocalSave::HasKey("K"));

  LocalSave::SetInt("K", 7);
  raw.SetInt("K", 8);  // value edited by hand
  EXPECT_EQ(LocalSave::GetInt("K", 0), 0);

  LocalSave::SetInt("K", 7);
  // The remainder keeps the index in range, 49 going to 0, so the digest comparison refuses it and
  // not the range check.
  raw.SetInt("K_used_key", (raw.GetInt("K_used_key") + 1) % 50);  // points at another mixing entry
  EXPECT_EQ(LocalSave::GetInt("K", 0), 0);

  LocalSave::SetInt("K", 7);
  raw.SetFloat("K", 7.0f);  // right number, other kind
  EXPECT_EQ(LocalSave::GetInt("K", 0), 0);

  LocalSave::SetInt("K", 7);
  engine::log::Capture log;
  // The first index outside 0 to 49; it is refused with a warning, which the capture looks for.
  raw.SetInt("K_used_key", 50);
  EXPECT_EQ(LocalSave::GetInt("K", 3), 3);
  EXPECT_TRUE(log.Contains("mixing index 50"));

  LocalSave::SetInt("K", 7);
  raw.DeleteKey("K_encryption_check");
  EXPECT_EQ(LocalSave::GetInt("K", 2), 2);
}

// A bool is saved as an int, so the two read each other's entries, while float and string entries
// have type words of their own.
TEST_F(LocalSaveFixedKey, KindsShareOnlyTheIntTypeWord) {
  LocalSave::SetBool("b", true);
  EXPECT_EQ(LocalSave::GetInt("b", 5), 1);
  LocalSave::SetInt("i", 2);
  // The digest matches, so the default true is not used, and 2 is not 1.
  EXPECT_FALSE(LocalSave::GetBool("i", true));
  LocalSave::SetInt("i", 1);
  EXPECT_TRUE(LocalSave::GetBool("i", false));
  LocalSave::SetInt("n", 0);
  EXPECT_EQ(LocalSave::GetFloat("n", 6.5f), 6.5f);  // "0" under "int" never matches "float"
  EXPECT_EQ(LocalSave::GetString("n", "d"), "d");
  LocalSave::SetString("s", "0");
  EXPECT_EQ(LocalSave::GetInt("s", 9), 9);
}

// Checks that deleting a key also removes its two check entries, and that the restart clean-up
// drops some keys and keeps others.
TEST_F(LocalSaveFixedKey, DeleteKeyAndTheLogoutCleanUp) {
  LocalSave::SetInt("K", 1);
  LocalSave::DeleteKey("K");
  EXPECT_FALSE(Storage::Settings().HasKey("K"));
  EXPECT_FALSE(Storage::Settings().HasKey("K_encryption_check"));
  EXPECT_FALSE(Storage::Settings().HasKey("K_used_key"));
  EXPECT_EQ(LocalSave::GetInt("K", 6), 6);

  LocalSave::SetInt(LocalSaveDef::SFX_VOLUME, 10);
  LocalSave::SetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, false);
  LocalSave::SetInt(LocalSaveDef::CROSS_PVPLEAGUE_RESC_RULE_TYPE, 3);
  LocalSave::SetString(LocalSaveDef::LOGIN_SERVERID, "12");
  LocalSaveTool::DeleteRestarGameCache();
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::SFX_VOLUME, 50), 50);
  // False was saved and true is the default, so reading true shows the entry is gone.
  EXPECT_TRUE(LocalSave::GetBool(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI, true));
  EXPECT_FALSE(LocalSave::HasKey(LocalSaveDef::CROSS_PVPLEAGUE_RESC_RULE_TYPE));
  EXPECT_EQ(LocalSave::GetString(LocalSaveDef::LOGIN_SERVERID, "0"), "12");
}

// Goes through the three credential names and looks into both stores directly, since LocalSave
// itself hides which one holds a value.
TEST_F(LocalSaveFixedKey, CredentialsLiveOnlyInTheProtectedStore) {
  for (const std::string_view key :
       {LocalSaveDef::LOGIN_PASSWORD, LocalSaveDef::LOGIN_ACCESSTOKEN, LocalSaveDef::WEB_SDK_SECRET}) {
    LocalSave::SetString(key, "s3cret");
    EXPECT_EQ(LocalSave::GetString(key, ""), "s3cret");
    EXPECT_TRUE(LocalSave::HasKey(key));
    EXPECT_FALSE(Storage::Settings().HasKey(key));
    EXPECT_FALSE(Storage::Settings().HasKey(std::string(key) + "_encryption_check"));
    // The digest and index must be read from the protected store too; in the plain settings they
    // would be missing.
    EXPECT_EQ(StoredDigest(key, Storage::Credentials()),
              ExpectedDigest(key, "string", "s3cret", Storage::Credentials()));
  }
  LocalSave::DeleteKey(LocalSaveDef::LOGIN_PASSWORD);
  EXPECT_FALSE(Storage::Credentials().HasKey(std::string(LocalSaveDef::LOGIN_PASSWORD) + "_used_key"));

  // The repair action empties both stores.
  LocalSave::SetInt("plain", 1);
  LocalSave::DeleteAll();
  EXPECT_FALSE(LocalSave::HasKey("plain"));
  EXPECT_FALSE(LocalSave::HasKey(LocalSaveDef::LOGIN_ACCESSTOKEN));
  EXPECT_EQ(LocalSave::GetString(LocalSaveDef::WEB_SDK_SECRET, "none"), "none");
}

// A restart over the files: values and digests persist, credentials never reach a file in clear.
TEST(LocalSave, SurvivesARestartAndKeepsCredentialsSealedOnDisk) {
  namespace fs = std::filesystem;
  // The random part keeps runs on the same machine from sharing a directory.
  const fs::path dir = fs::temp_directory_path() / ("local_save_test_" + std::to_string(std::random_device{}()));
  const std::string secret = "pw-7d1e0b9c-plain";
  Storage::UseFiles({dir, std::nullopt});
  LocalSave::SetString(LocalSaveDef::LOGIN_PASSWORD, secret);
  LocalSave::SetFloat(LocalSaveDef::SFX_VOLUME, 0.75f);

  // Opening the same directory again stands for a restart, so the values below have to come from
  // the files.
  Storage::UseFiles({dir, std::nullopt});
  EXPECT_EQ(LocalSave::GetString(LocalSaveDef::LOGIN_PASSWORD, ""), secret);
  EXPECT_EQ(LocalSave::GetFloat(LocalSaveDef::SFX_VOLUME, 0.0f), 0.75f);
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().find(secret), std::string::npos) << e.path();
  }
  // Leaves the file stores before their directory is removed.
  Storage::UseMemory();
  fs::remove_all(dir);
}

// The built-in secrets may never change: entries written by earlier versions must keep reading.
TEST(LocalSave, BuiltInSecretsStillReadEarlierEntries) {
  auto& raw = Storage::Settings();
  // Written raw, because SetInt would add a new digest and the fixed one below would go untested.
  raw.SetInt("old", 7);
  raw.SetString("old_encryption_check", "778429494da4839c6993686e2033a151");
  raw.SetInt("old_used_key", 3);
  raw.SetString("txt", "caf\xC3\xA9");
  raw.SetString("txt_encryption_check", "4786e5e1dd080e016bbb0cb6dcd65656");
  // The index counts from 0, so 47 selects the 48th built-in mixing number.
  raw.SetInt("txt_used_key", 47);
  EXPECT_EQ(LocalSave::GetInt("old", 0), 7);
  EXPECT_EQ(LocalSave::GetString("txt", ""), "caf\xC3\xA9");
}

TEST(LocalSave, MalformedSecretSettingsFallBackToTheBuiltInOnes) {
  auto& raw = Storage::Settings();
  raw.SetString(LocalSave::PRIVATE_KEY_SETTING, "not-a-guid");
  // Well-formed numbers, but three instead of 50, so the whole list is refused.
  raw.SetString(LocalSave::MIXING_KEYS_SETTING, "1,2,3");
  raw.SetInt("old", 7);
  // This digest matches under the built-in secrets, so reading 7 below shows that both settings
  // fell back.
  raw.SetString("old_encryption_check", "778429494da4839c6993686e2033a151");
  raw.SetInt("old_used_key", 3);
  // Must start before GetInt, the first typed call, which loads the secrets and logs both
  // refusals.
  engine::log::Capture log;
  EXPECT_EQ(LocalSave::GetInt("old", 0), 7);
  EXPECT_TRUE(log.Contains("LOCAL_SAVE_PRIVATE_KEY"));
  EXPECT_TRUE(log.Contains("LOCAL_SAVE_MIXING_KEYS"));
}

}  // namespace
