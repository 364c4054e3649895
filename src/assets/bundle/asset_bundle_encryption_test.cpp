#include "assets/bundle/asset_bundle_encryption.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + 7) & 0xFF);
  return s;
}

class CipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("assets_cipher_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string P(const char* name) const { return (dir_ / name).string(); }
  void Write(const char* name, const std::string& bytes) const { std::ofstream(P(name), std::ios::binary) << bytes; }
  std::string Read(const char* name) const {
    std::ifstream in(P(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path dir_;
};

TEST_F(CipherTest, FilesRoundTripAcrossTheChunkBoundary) {
  const std::string path = "ui/loadingui";
  const std::size_t n = AssetBundleEncryption::ToBase64(path).size();
  for (std::size_t size : {0u, 1u, 1024u, 1025u, 3000u}) {
    const std::string plain = Pattern(size);
    Write("src", plain);
    EXPECT_EQ(AssetBundleEncryption::EncryFile(P("src"), path, P("enc")), static_cast<int64_t>(size));
    const std::string enc = Read("enc");
    EXPECT_EQ(enc.size(), n + 4 + size + n) << size;
    std::ostringstream out;
    AssetBundleEncryption::DecryFile(P("enc"), path, out);
    EXPECT_EQ(out.str(), plain) << size;
    // Another name (the same in capitals) reads noise, without error.
    if (size > 0) {
      EXPECT_NE(AssetBundleEncryption::DecryBytes(enc, "UI/LOADINGUI").substr(0, size), plain) << size;
    }
  }
}

TEST_F(CipherTest, OutputFilesAreTruncated) {
  Write("enc", AssetBundleEncryption::EncryBytes("short", "a/b"));
  Write("out", std::string(100, 'x'));
  AssetBundleEncryption::DecryFile(P("enc"), "a/b", P("out"));
  EXPECT_EQ(Read("out"), "short");
  Write("src", "ab");
  Write("enc2", std::string(500, 'y'));
  AssetBundleEncryption::EncryFile(P("src"), "a/b", P("enc2"));
  EXPECT_EQ(Read("enc2").size(), 2 * AssetBundleEncryption::ToBase64("a/b").size() + 4 + 2);
}

TEST_F(CipherTest, MaskAndPaddingNeverHold255) {
  const std::string path = "config/sys/loadabpolicy";
  const std::size_t n = AssetBundleEncryption::ToBase64(path).size();
  for (int round = 0; round < 20; ++round) {
    Write("enc", AssetBundleEncryption::EncryBytes(Pattern(10), path));
    AssetBundleEncryptionFileStream stream(P("enc"));
    stream.Init(path);
    ASSERT_EQ(stream.randKeys().size(), n);
    for (uint8_t b : stream.randKeys()) EXPECT_LT(b, 255);
    const std::string enc = Read("enc");
    for (std::size_t i = enc.size() - n; i < enc.size(); ++i) EXPECT_NE(static_cast<uint8_t>(enc[i]), 255);
  }
}

TEST_F(CipherTest, DecodingStopsAtTheContentLengthAndAtTheEndOfInput) {
  const std::string enc = AssetBundleEncryption::EncryBytes("hello world", "x");
  EXPECT_EQ(AssetBundleEncryption::DecryBytes(enc, "x"), "hello world");  // padding follows, unread
  const std::size_t n = AssetBundleEncryption::ToBase64("x").size();
  EXPECT_EQ(AssetBundleEncryption::DecryBytes(enc.substr(0, n + 4 + 5), "x"), "hello");
}

TEST_F(CipherTest, BadInputFailsWithAnError) {
  EXPECT_THROW(AssetBundleEncryption::EncryBytes("a", ""), AssetBundleEncryptionError);
  EXPECT_THROW(AssetBundleEncryption::DecryBytes("abc", ""), AssetBundleEncryptionError);
  EXPECT_THROW(AssetBundleEncryption::DecryBytes("ab", "x"), AssetBundleEncryptionError);  // header cut short
  // A length field whose digits decode above the signed 32-bit range reads as negative.
  std::string enc = AssetBundleEncryption::EncryBytes("abc", "x");
  const std::size_t n = AssetBundleEncryption::ToBase64("x").size();
  enc[n] = static_cast<char>(254);
  EXPECT_THROW(AssetBundleEncryption::DecryBytes(enc, "x"), AssetBundleEncryptionError);
  EXPECT_THROW(AssetBundleEncryption::DecryFile(P("missing"), "x", P("out")), AssetBundleEncryptionError);
}

TEST_F(CipherTest, StreamReadsAndSeeksLikeTheDecoder) {
  const std::string plain = Pattern(2500);
  const std::string path = "model/sprite/tazomir";
  Write("enc", AssetBundleEncryption::EncryBytes(plain, path));
  AssetBundleEncryptionFileStream stream(P("enc"));
  stream.Init(path);
  EXPECT_EQ(stream.length(), 2500);

  std::vector<uint8_t> buffer(4000);
  std::string whole;
  for (int32_t got; (got = stream.Read(buffer, 10, 700)) > 0;) whole.append(reinterpret_cast<char*>(buffer.data()) + 10, got);
  EXPECT_EQ(whole.substr(0, plain.size()), plain);  // then the padding, as noise

  for (int64_t x : {0, 1, 1023, 1024, 2499}) {
    stream.Seek(x, AssetBundleEncryptionFileStream::SeekOrigin::Begin);
    const int32_t got = stream.Read(buffer, 0, 64);
    ASSERT_GT(got, 0);
    const std::size_t m = std::min<std::size_t>(got, plain.size() - x);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data()), m), plain.substr(x, m)) << x;
  }
}

}  // namespace
