#include "hotfix/loader/script_signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>

#include "engine/log/log.h"

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct CtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

Key ReadKey(const std::string& pem, bool isPrivate) {
  if (pem.empty()) return nullptr;
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return nullptr;
  Key key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                    : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
  return key;
}

std::string WritePem(EVP_PKEY* key, bool isPrivate) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  const int ok = isPrivate ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                           : PEM_write_bio_PUBKEY(bio.get(), key);
  if (ok != 1) throw std::runtime_error("cannot write the key");
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(n));
}

}  // namespace

std::string ScriptSignature::Sign(std::string_view payload, const std::string& privateKeyPem) {
  Key key = ReadKey(privateKeyPem, true);
  if (!key) throw std::runtime_error("the signing key is not an Ed25519 private key");
  std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
  unsigned char sig[SIGNATURE_SIZE];
  size_t sigLen = sizeof sig;
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), sig, &sigLen, reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) != 1 ||
      sigLen != SIGNATURE_SIZE) {
    throw std::runtime_error("signing failed");
  }
  std::string out(payload);
  out.append(reinterpret_cast<const char*>(sig), sigLen);
  out.append(MARK);
  return out;
}

std::optional<std::string> ScriptSignature::Verify(std::string_view file, const std::string& publicKeyPem,
                                                   std::string_view source) {
  Key key = ReadKey(publicKeyPem, false);
  if (!key) {
    ELOG_ERROR("hotfix: no valid script public key is set; {} is refused", source);
    return std::nullopt;
  }
  if (file.size() < SIGNATURE_SIZE + MARK.size() || file.substr(file.size() - MARK.size()) != MARK) {
    ELOG_ERROR("hotfix: script file {} carries no signature; refused", source);
    return std::nullopt;
  }
  const std::string_view payload = file.substr(0, file.size() - SIGNATURE_SIZE - MARK.size());
  const std::string_view sig = file.substr(payload.size(), SIGNATURE_SIZE);
  std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
  const bool ok = ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                  EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(sig.data()), sig.size(),
                                   reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) == 1;
  if (!ok) {
    ELOG_ERROR("hotfix: the signature of script file {} does not match; refused", source);
    return std::nullopt;
  }
  return std::string(payload);
}

std::pair<std::string, std::string> ScriptSignature::GenerateKeyPair() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  if (!key) throw std::runtime_error("cannot generate an Ed25519 key");
  return {WritePem(key.get(), true), WritePem(key.get(), false)};
}
