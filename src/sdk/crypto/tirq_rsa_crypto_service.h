#pragma once
// RSA with keys given as Base64 DER (no PEM lines): a PKCS#1 RSAPrivateKey for decryption, an
// X.509 SubjectPublicKeyInfo for encryption. One PKCS#1 v1.5 block each way, so a text may be at
// most the key size in bytes minus 11. The client holds no key: whoever makes the service gives them.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include "core/util/hotfix_hook.h"

namespace TirqSDKFrameWork {

class TirqCryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class _TirqRSACryptoService {
 public:
  // An empty key text makes no key object; a public key text in another layout neither. A private
  // key text in another layout, or either text not Base64, throws TirqCryptoError.
  _TirqRSACryptoService(std::string_view _privateKey, std::string_view _publicKey);
  ~_TirqRSACryptoService();
  _TirqRSACryptoService(const _TirqRSACryptoService&) = delete;
  _TirqRSACryptoService& operator=(const _TirqRSACryptoService&) = delete;

  // Base64 of the ciphertext of the text's UTF-8 bytes.
  std::string encrypt(std::string_view _value) const;
  // The plain text of a Base64 ciphertext.
  std::string decrypt(std::string_view _rsaValue) const;

  bool hasPrivateKey() const {
    HOTFIX_RET(_TirqRSACryptoService, hasPrivateKey);
    return _m_wPrivateKeyRsaProvider != nullptr;
  }
  bool hasPublicKey() const {
    HOTFIX_RET(_TirqRSACryptoService, hasPublicKey);
    return _m_wPublicKeyRsaProvider != nullptr;
  }

 private:
  struct KeyDeleter {
    void operator()(void* key) const;
  };
  using Key = std::unique_ptr<void, KeyDeleter>;  // an EVP_PKEY
  static Key _createRsaProviderFromPrivateKey(std::string_view privateKey);
  static Key _createRsaProviderFromPublicKey(std::string_view publicKey);

  Key _m_wPrivateKeyRsaProvider;
  Key _m_wPublicKeyRsaProvider;
};

class _TirqMD5Mgr {
 public:
  // 32 upper-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
  static std::string GetMD5(std::string_view input);
};

class _TirqURLCodeMgr {
 public:
  // Every byte as "%" and two lower-case hexadecimal digits, letters and digits included.
  static std::string Encode(std::string_view str);
};

class _TirqBase64EncodeMgr {
 public:
  static std::string Encode(std::string_view _value);
};

}  // namespace TirqSDKFrameWork
