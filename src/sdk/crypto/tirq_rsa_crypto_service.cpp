/*
 * Reads RSA keys out of Base64 DER texts, encrypts with the public key and decrypts with the
 * private one; small MD5, URL and Base64 helpers follow. A key text passes through decodeBase64
 * and Reader, and makeKey turns the numbers found into an OpenSSL key that the service owns. The
 * two kinds fail differently: a malformed private key throws out of the constructor, while a
 * public key in another layout leaves a null key and only encrypt throws. Errors are reported as
 * TirqCryptoError.
 */
#include "sdk/crypto/tirq_rsa_crypto_service.h"
#include "core/util/hotfix_hook.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/util/base64.h"
#include "core/util/md5_utility.h"

namespace TirqSDKFrameWork {

namespace {

using Bytes = std::string;  // raw DER bytes

Bytes decodeBase64(std::string_view text) {
  std::optional<std::string> bytes = Base64::Decode(text);
  if (!bytes) throw TirqCryptoError("the input is not a valid Base64 text");
  return *bytes;
}

// Reads DER bytes front to back; running past the end is an error of the key's layout.
class Reader {
 public:
  explicit Reader(const Bytes& bytes) : _bytes(bytes) {}
  bool atEnd() const { return _pos >= _bytes.size(); }
  std::uint8_t byte() {
    if (_pos >= _bytes.size()) throw TirqCryptoError("unexpected end of key data");
    return static_cast<std::uint8_t>(_bytes[_pos++]);
  }
  std::uint16_t uint16() {  // high byte first, as the tag pair is compared
    // Read in a statement of its own because the operands of | have no fixed order of evaluation.
    // The bytes 30 82 give 0x3082.
    const std::uint16_t hi = byte();
    return static_cast<std::uint16_t>((hi << 8) | byte());
  }
  void skip(std::size_t n) {
    // _pos never passes the size, so the subtraction cannot wrap, whereas _pos + n could overflow
    // for a huge n.
    if (_bytes.size() - _pos < n) throw TirqCryptoError("unexpected end of key data");
    _pos += n;
  }
  Bytes take(std::size_t n) {
    if (_bytes.size() - _pos < n) throw TirqCryptoError("unexpected end of key data");
    Bytes out = _bytes.substr(_pos, n);
    _pos += n;
    return out;
  }
  std::uint8_t peek() const {
    if (_pos >= _bytes.size()) throw TirqCryptoError("unexpected end of key data");
    return static_cast<std::uint8_t>(_bytes[_pos]);
  }

 private:
  // A reference, not a copy: the decoded bytes must outlive the reader.
  const Bytes& _bytes;
  std::size_t _pos = 0;
};

// An INTEGER's value length: 0 when the tag is not 02; leading zero bytes are skipped.
std::size_t integerSize(Reader& r) {
  if (r.byte() != 0x02) return 0;
  std::size_t count = r.byte();
  // A byte below 0x80 is the length itself; 0x81 announces one length byte and 0x82 two, high byte
  // first. For example, 82 01 01 gives 257, and 256 remain once the leading zero is skipped.
  if (count == 0x81) {
    count = r.byte();
  } else if (count == 0x82) {
    const std::size_t hi = r.byte();
    count = (hi << 8) | r.byte();
  }
  // DER puts a zero byte before a number whose top bit is set, to keep it positive. Skipping it
  // leaves the reader on the first significant byte, where the caller's take(size) must begin.
  while (count > 0 && r.peek() == 0x00) {
    r.skip(1);
    --count;
  }
  return count;
}

struct BnDeleter {
  void operator()(BIGNUM* b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;

// The bytes are read as an unsigned number, high byte first; empty input makes zero.
Bn toBn(const Bytes& bytes) {
  Bn bn(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr));
  if (!bn) throw TirqCryptoError("out of memory");
  return bn;
}

EVP_PKEY* makeKey(const std::vector<std::pair<const char*, Bytes>>& parts, bool isPrivate) {
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  // The builder holds pointers to these numbers until OSSL_PARAM_BLD_to_param copies them, so they
  // must stay alive until then.
  std::vector<Bn> numbers;
  for (const auto& [name, value] : parts) {
    numbers.push_back(toBn(value));
    OSSL_PARAM_BLD_push_BN(bld, name, numbers.back().get());
  }
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* key = nullptr;
  const bool ok = params != nullptr && ctx != nullptr && EVP_PKEY_fromdata_init(ctx) > 0 &&
                  EVP_PKEY_fromdata(ctx, &key, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params) > 0;
  // Released before the result is examined, so that the throw below does not skip them; the free
  // functions accept null.
  EVP_PKEY_CTX_free(ctx);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(bld);
  if (!ok) {
    EVP_PKEY_free(key);
    throw TirqCryptoError("the key numbers do not make an RSA key");
  }
  // The caller owns the key and wraps it in Key at once.
  return key;
}

std::string runCipher(EVP_PKEY* key, bool encrypt, const std::string& input) {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
  if (ctx == nullptr) throw TirqCryptoError("out of memory");
  std::string out;
  std::size_t length = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(input.data());
  // The call with a null output only asks for the largest possible size; the second call does the
  // work.
  bool ok = (encrypt ? EVP_PKEY_encrypt_init(ctx) : EVP_PKEY_decrypt_init(ctx)) > 0 &&
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0 &&
            (encrypt ? EVP_PKEY_encrypt(ctx, nullptr, &length, in, input.size())
                     : EVP_PKEY_decrypt(ctx, nullptr, &length, in, input.size())) > 0;
  if (ok) {
    out.resize(length);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    ok = (encrypt ? EVP_PKEY_encrypt(ctx, o, &length, in, input.size())
                  : EVP_PKEY_decrypt(ctx, o, &length, in, input.size())) > 0;
    // Trims to the length really written: with a 2048-bit key, a decrypted text of 5 bytes shrinks
    // the buffer from up to 256 to 5.
    out.resize(length);
  }
  EVP_PKEY_CTX_free(ctx);
  if (!ok) throw TirqCryptoError(encrypt ? "RSA encryption failed (text too long for one block?)" : "RSA decryption failed");
  return out;
}

// A SEQUENCE or BIT STRING header in one of the two long forms; false for anything else.
bool skipLongHeader(Reader& r, std::uint8_t tag) {
  const std::uint16_t two = r.uint16();
  // For tag 0x30 the accepted pairs are 0x3081 and 0x3082. The length bytes that follow are
  // stepped over, not compared with the data.
  if (two == ((tag << 8) | 0x81)) {
    r.skip(1);
  } else if (two == ((tag << 8) | 0x82)) {
    r.skip(2);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void _TirqRSACryptoService::KeyDeleter::operator()(void* key) const { EVP_PKEY_free(static_cast<EVP_PKEY*>(key)); }

_TirqRSACryptoService::_TirqRSACryptoService(std::string_view _privateKey, std::string_view _publicKey) {
  // An empty text leaves that key null, so a service can be built for one direction only; the
  // other then throws when used.
  if (!_privateKey.empty()) _m_wPrivateKeyRsaProvider = _createRsaProviderFromPrivateKey(_privateKey);
  if (!_publicKey.empty()) _m_wPublicKeyRsaProvider = _createRsaProviderFromPublicKey(_publicKey);
  HOTFIX_CTOR(_TirqRSACryptoService, ctor_0, _privateKey, _publicKey);
}

_TirqRSACryptoService::~_TirqRSACryptoService() = default;

_TirqRSACryptoService::Key _TirqRSACryptoService::_createRsaProviderFromPrivateKey(std::string_view privateKey) {
  const Bytes der = decodeBase64(privateKey);
  Reader r(der);
  const std::uint16_t head = r.uint16();
  if (head == 0x3081) {
    r.skip(1);
  } else if (head == 0x3082) {
    r.skip(2);
  } else {
    throw TirqCryptoError("Unexpected value read binr.ReadUInt16()");
  }
  // The version is the INTEGER 02 01 00, read here as its tag and length and below as its value.
  if (r.uint16() != 0x0201) throw TirqCryptoError("Unexpected version");
  if (r.byte() != 0x00) throw TirqCryptoError("Unexpected value read binr.ReadByte()");
  // The numbers carry no names in the key, so this order must stay that of the DER sequence;
  // swapping two entries would load them under the wrong names.
  static constexpr std::array<const char*, 8> names = {
      OSSL_PKEY_PARAM_RSA_N,         OSSL_PKEY_PARAM_RSA_E,         OSSL_PKEY_PARAM_RSA_D,
      OSSL_PKEY_PARAM_RSA_FACTOR1,   OSSL_PKEY_PARAM_RSA_FACTOR2,   OSSL_PKEY_PARAM_RSA_EXPONENT1,
      OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_COEFFICIENT1};
  std::vector<std::pair<const char*, Bytes>> parts;
  for (const char* name : names) {
    // Must run before take, as it moves the reader past the header and any leading zeros.
    const std::size_t size = integerSize(r);
    parts.emplace_back(name, r.take(size));
  }
  return Key(makeKey(parts, true));
}

_TirqRSACryptoService::Key _TirqRSACryptoService::_createRsaProviderFromPublicKey(std::string_view publicKey) {
  static constexpr std::array<std::uint8_t, 15> rsaOid = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                                          0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};
  // Stands outside the try, so text that is not Base64 throws, while a mere difference in layout
  // returns null.
  const Bytes der = decodeBase64(publicKey);
  try {
    Reader r(der);
    if (!skipLongHeader(r, 0x30)) return nullptr;
    const Bytes oid = r.take(rsaOid.size());
    // The cast matters where char is signed: the byte 0x86 would be -122 there and never equal
    // 134.
    if (!std::equal(oid.begin(), oid.end(), rsaOid.begin(), [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
      return nullptr;
    }
    if (!skipLongHeader(r, 0x03)) return nullptr;
    // The first byte of a BIT STRING counts the unused bits at its end, which must be none for
    // whole bytes of key data.
    if (r.byte() != 0x00) return nullptr;
    if (!skipLongHeader(r, 0x30)) return nullptr;
    // Tag and length marker are taken together. With 02 81 81 the length is 129, and dropping the
    // leading zero leaves the 128 bytes of a 1024-bit modulus.
    const std::uint16_t modulusHead = r.uint16();
    std::size_t modulusLength = 0;
    if (modulusHead == 0x0281) {
      modulusLength = r.byte();
    } else if (modulusHead == 0x0282) {
      const std::size_t hi = r.byte();
      modulusLength = (hi << 8) | r.byte();
    } else {
      return nullptr;
    }
    if (modulusLength > 0 && r.peek() == 0x00) {
      r.skip(1);
      --modulusLength;
    }
    Bytes modulus = r.take(modulusLength);
    if (r.byte() != 0x02) return nullptr;
    // Taken as a plain one-byte length: 03 followed by 01 00 01 gives the common exponent 65537.
    const std::size_t exponentLength = r.byte();
    Bytes exponent = r.take(exponentLength);
    return Key(makeKey({{OSSL_PKEY_PARAM_RSA_N, modulus}, {OSSL_PKEY_PARAM_RSA_E, exponent}}, false));
  } catch (const TirqCryptoError&) {
    return nullptr;  // a public key in another layout is simply not there
  }
}

std::string _TirqRSACryptoService::encrypt(std::string_view _value) const {
  HOTFIX_RET(_TirqRSACryptoService, encrypt, _value);
  if (!_m_wPublicKeyRsaProvider) throw TirqCryptoError("_publicKeyRsaProvider is null");
  // The cipher block is binary, so it leaves as Base64 text; decrypt expects that same form.
  return Base64::Encode(runCipher(static_cast<EVP_PKEY*>(_m_wPublicKeyRsaProvider.get()), true, std::string(_value)));
}

std::string _TirqRSACryptoService::decrypt(std::string_view _rsaValue) const {
  HOTFIX_RET(_TirqRSACryptoService, decrypt, _rsaValue);
  if (!_m_wPrivateKeyRsaProvider) throw TirqCryptoError("_privateKeyRsaProvider is null");
  return runCipher(static_cast<EVP_PKEY*>(_m_wPrivateKeyRsaProvider.get()), false, decodeBase64(_rsaValue));
}

std::string _TirqMD5Mgr::GetMD5(std::string_view input) {
  HOTFIX_STATIC_RET(_TirqMD5Mgr, GetMD5, input);
  return MD5Utility::Md5Hex(input, true);
}

std::string _TirqURLCodeMgr::Encode(std::string_view str) {
  HOTFIX_STATIC_RET(_TirqURLCodeMgr, Encode, str);
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(str.size() * 3);
  // Escapes each byte, letters and digits included, so "a/" becomes "%61%2f" and the output is
  // exactly three times as long as the input.
  for (const char c : str) {
    // Without the unsigned cast a byte above 0x7F could be negative and index outside the digit
    // table.
    const auto b = static_cast<unsigned char>(c);
    out += '%';
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

std::string _TirqBase64EncodeMgr::Encode(std::string_view _value) {
  HOTFIX_STATIC_RET(_TirqBase64EncodeMgr, Encode, _value);
  return Base64::Encode(_value);
}

}  // namespace TirqSDKFrameWork
