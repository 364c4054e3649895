#pragma once
// AES-CBC with PKCS#7 padding over UTF-8 texts, ciphertext carried as standard Base64.
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown by AES: a key of other than 16, 24 or 32 bytes or an IV of other than 16 bytes (message
// from the cipher set-up), or a failed decrypt (message "decrypt error " + cause).
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AES {
 public:
  // Base64 of the ciphertext of plain's UTF-8 bytes under key and IV (their UTF-8 bytes).
  static std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
  // Plain text of a Base64 ciphertext. Throws CipherError("decrypt error ...") on bad Base64,
  // a wrong key or bad padding: a failed decrypt never yields text.
  static std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv);

 private:
  static void Validate_KeyIV_Length(std::string_view key, std::string_view iv);
};
