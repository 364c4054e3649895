#pragma once
// Small values kept on the device between runs. Every typed write stores the value with a digest
// of it; a typed read returns the value only while the digest still matches, so a value changed
// outside the client reads exactly as if it were absent. Credentials go to the protected store.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class LocalSave {
 public:
  static constexpr std::size_t KEY_COUNT = 50;

  // Settings of the engine's stored settings read once, on the first typed read or write of the
  // run, in place of the built-in values (which stay their defaults): the private key as text in
  // GUID form, and the 50 mixing numbers as decimal texts joined by ",".
  static constexpr std::string_view PRIVATE_KEY_SETTING = "LOCAL_SAVE_PRIVATE_KEY";
  static constexpr std::string_view MIXING_KEYS_SETTING = "LOCAL_SAVE_MIXING_KEYS";

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value);

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // The repair action: empties the stored settings and the protected store.
  static void DeleteAll();

  static std::string Md5(std::string_view strToEncrypt);
  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
  static void InitSaveKeys();

  static bool IsCredentialKey(std::string_view key);
  // A credential key that an older install kept in the plain settings moves into the protected
  // store (unless the store already holds one); the plain entry and its check entries go in any
  // case. True when a plain entry was there.
  static bool MovePlainCredential(std::string_view key);
};
