/*
 * Encrypt and Decrypt take the same path: refuse an empty key or IV, build a context in
 * MakeCipher, then pass the data through RunCipher. Base64 sits at the outer edge, after
 * encryption and before decryption. RunCipher returns its reason as text so that each caller can
 * add its own prefix, while MakeCipher throws directly. Each call has its own context, so no
 * cipher state carries over between calls.
 */
#include "core/util/aes.h"
#include "core/util/hotfix_hook.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "core/util/base64.h"

namespace {

struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Reports the oldest queued OpenSSL error and drops the rest, so a later failure does not pick up
// a stale reason. With an empty queue the text is what alone.
std::string OpenSslError(const char* what) {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return what;
  char buf[256];
  ERR_error_string_n(code, buf, sizeof buf);
  return std::string(what) + ": " + buf;
}

const EVP_CIPHER* CipherForKey(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

// OpenSSL gets bare pointers without lengths, so both sizes must be checked before the init call,
// which would otherwise read past a short key or IV.
CipherCtx MakeCipher(std::string_view key, std::string_view iv, bool encrypt) {
  const EVP_CIPHER* cipher = CipherForKey(key.size());
  if (cipher == nullptr) {
    throw CipherError("AES key must be 16, 24 or 32 bytes, got " + std::to_string(key.size()));
  }
  if (iv.size() != 16) {
    throw CipherError("AES IV must be 16 bytes, got " + std::to_string(iv.size()));
  }
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1) {
    throw CipherError(OpenSslError("cipher set-up failed"));
  }
  return ctx;
}

// One pass with PKCS#7 padding; false with the reason in error on failure.
bool RunCipher(EVP_CIPHER_CTX* ctx, std::string_view input, std::string& output, std::string& error) {
  // OpenSSL counts in int; the margin of 32 keeps the input plus its padding within that range.
  if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 32)) {
    error = "input too large";
    return false;
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become 32.
  output.assign(input.size() + 16, '\0');
  int written = 0;
  if (EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(output.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) != 1) {
    error = OpenSslError("cipher update failed");
    return false;
  }
  int tail = 0;
  // When encrypting this writes the padded last block; when decrypting it checks the padding and
  // fails on input that is not whole blocks. On failure output may already hold bytes from the
  // update, so callers must discard it, as both do by throwing.
  if (EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(output.data()) + written, &tail) != 1) {
    error = OpenSslError("bad padding or wrong key");
    return false;
  }
  output.resize(static_cast<std::size_t>(written + tail));
  return true;
}

}  // namespace

void AES::Validate_KeyIV_Length(std::string_view key, std::string_view iv) {
  // A string_view cannot be absent; an empty key or IV stands for one and is refused the same way.
  if (key.empty()) throw CipherError("AES key is missing");
  if (iv.empty()) throw CipherError("AES IV is missing");
}

std::string AES::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  HOTFIX_STATIC_RET(AES, Encrypt, plain, key, iv);
  Validate_KeyIV_Length(key, iv);
  CipherCtx ctx = MakeCipher(key, iv, true);
  std::string cipherText;
  std::string error;
  if (!RunCipher(ctx.get(), plain, cipherText, error)) throw CipherError("encrypt error " + error);
  return Base64::Encode(cipherText);
}

std::string AES::Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
  HOTFIX_STATIC_RET(AES, Decrypt, base64, key, iv);
  Validate_KeyIV_Length(key, iv);
  CipherCtx ctx = MakeCipher(key, iv, false);
  // Decoded after the cipher set-up, so a key of the wrong length is reported ahead of bad Base64.
  std::optional<std::string> cipherText = Base64::Decode(base64);
  if (!cipherText) {
    throw CipherError("decrypt error input is not valid Base64");
  }
  std::string plain;
  std::string error;
  if (!RunCipher(ctx.get(), *cipherText, plain, error)) throw CipherError("decrypt error " + error);
  return plain;
}
