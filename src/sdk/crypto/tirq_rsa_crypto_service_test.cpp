/*
 * Runs the RSA service on key pairs that OpenSSL makes afresh, and the MD5, percent and Base64
 * helpers on fixed answers. MakeKeys gives the key texts in the layouts the service reads, and
 * ErrorOf turns a throw into its message so that a test can tell one refusal from another. The
 * layout test spoils single bytes of a good private key to reach the separate checks.
 */
#include "sdk/crypto/tirq_rsa_crypto_service.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

#include "core/util/base64.h"

namespace TirqSDKFrameWork {
namespace {

// Base64 DER texts of a fresh key pair: PKCS#1 private key and SubjectPublicKeyInfo public key.
struct KeyTexts {
  std::string privateKey;
  std::string publicKey;
};

KeyTexts MakeKeys(unsigned bits) {
  EVP_PKEY* key = EVP_RSA_gen(bits);
  unsigned char* der = nullptr;
  KeyTexts out;
  const int privLen = i2d_PrivateKey(key, &der);  // an RSA key writes its PKCS#1 form
  out.privateKey = Base64::Encode(std::string(reinterpret_cast<char*>(der), static_cast<std::size_t>(privLen)));
  OPENSSL_free(der);
  // i2d_PUBKEY allocates a buffer only when this pointer is null; with the freed address still in
  // it, it would write there.
  der = nullptr;
  const int pubLen = i2d_PUBKEY(key, &der);
  out.publicKey = Base64::Encode(std::string(reinterpret_cast<char*>(der), static_cast<std::size_t>(pubLen)));
  OPENSSL_free(der);
  EVP_PKEY_free(key);
  return out;
}

// An empty result means that nothing was thrown, so comparing with a message also proves the
// throw.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(TirqRSACryptoService, RoundTripAndMissingKeys) {
  const KeyTexts keys = MakeKeys(1024);
  const _TirqRSACryptoService both(keys.privateKey, keys.publicKey);
  const std::string plain = "héllo \xF0\x9F\x90\xBE";
  const std::string cipher = both.encrypt(plain);
  EXPECT_NE(cipher, both.encrypt(plain));  // PKCS#1 v1.5 padding is random
  EXPECT_EQ(both.decrypt(cipher), plain);
  // A 1024-bit key has 128 bytes; less 11 of padding that leaves 117, so 118 is the first length
  // refused.
  EXPECT_NO_THROW(both.encrypt(std::string(117, 'x')));
  EXPECT_THROW(both.encrypt(std::string(118, 'x')), TirqCryptoError);

  const _TirqRSACryptoService publicOnly("", keys.publicKey);
  EXPECT_EQ(both.decrypt(publicOnly.encrypt("abc")), "abc");
  // A service with one key is built without complaint; the missing key is reported only on use.
  EXPECT_EQ(ErrorOf([&] { publicOnly.decrypt(cipher); }), "_privateKeyRsaProvider is null");
  const _TirqRSACryptoService privateOnly(keys.privateKey, "");
  EXPECT_EQ(ErrorOf([&] { privateOnly.encrypt("abc"); }), "_publicKeyRsaProvider is null");
  EXPECT_THROW(both.decrypt("***"), TirqCryptoError);
}

TEST(TirqRSACryptoService, KeyLayoutsOutsideTheLongFormsAreRefused) {
  // A 512-bit public key has a one-byte outer length (30 5C): not read, so no key object.
  const KeyTexts small = MakeKeys(512);
  EXPECT_EQ(Base64::Decode(small.publicKey)->substr(0, 2), std::string("\x30\x5C", 2));
  EXPECT_FALSE(_TirqRSACryptoService("", small.publicKey).hasPublicKey());

  // The DER starts 30 82, two length bytes, then 02 01 00 for the version: offset 1 is the length
  // form, 5 the length of the version integer and 6 its value.
  const std::string good = *Base64::Decode(MakeKeys(1024).privateKey);
  std::string badHead = good;
  badHead[1] = '\x80';
  std::string badVersion = good;
  badVersion[5] = '\x02';
  std::string badByte = good;
  badByte[6] = '\x01';
  EXPECT_EQ(ErrorOf([&] { _TirqRSACryptoService(Base64::Encode(badHead), ""); }), "Unexpected value read binr.ReadUInt16()");
  EXPECT_EQ(ErrorOf([&] { _TirqRSACryptoService(Base64::Encode(badVersion), ""); }), "Unexpected version");
  EXPECT_EQ(ErrorOf([&] { _TirqRSACryptoService(Base64::Encode(badByte), ""); }), "Unexpected value read binr.ReadByte()");
  EXPECT_THROW(_TirqRSACryptoService("not base64!", ""), TirqCryptoError);
}

TEST(TirqEncodingHelpers, Md5PercentAndBase64) {
  EXPECT_EQ(_TirqMD5Mgr::GetMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(_TirqMD5Mgr::GetMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(_TirqURLCodeMgr::Encode(""), "");
  EXPECT_EQ(_TirqURLCodeMgr::Encode("a b"), "%61%20%62");
  EXPECT_EQ(_TirqURLCodeMgr::Encode("\xC3\xA9Z"), "%c3%a9%5a");
  EXPECT_EQ(_TirqBase64EncodeMgr::Encode("ab"), "YWI=");
  EXPECT_EQ(_TirqBase64EncodeMgr::Encode(""), "");
}

}  // namespace
}  // namespace TirqSDKFrameWork
