#pragma once
// Signed script files: the file's bytes, then a 64-byte Ed25519 signature over them, then the
// four-byte mark "HSG1". The release tool signs with the private key; the client checks with the
// public key from its settings before a downloaded or cached file is loaded.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ScriptSignature {
 public:
  static constexpr std::string_view MARK = "HSG1";
  static constexpr std::size_t SIGNATURE_SIZE = 64;

  // The payload with its signature appended. Throws std::runtime_error for a key that is not an
  // Ed25519 private key in PEM form.
  static std::string Sign(std::string_view payload, const std::string& privateKeyPem);
  // The payload of a signed file, or none (logged with `source`) when the mark or signature is
  // missing, the signature does not match, or the key is not an Ed25519 public key.
  static std::optional<std::string> Verify(std::string_view file, const std::string& publicKeyPem,
                                           std::string_view source);
  // A new key pair as PEM texts (private, public).
  static std::pair<std::string, std::string> GenerateKeyPair();
};
