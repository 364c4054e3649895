/*
 * Stores small typed values, each beside a digest and the index of the mixing number used in it. A
 * setter turns the value into text, draws an index, hashes the type word, private key, mixing
 * number and text, and applies the three entries as one batch. A getter reads the raw value,
 * rebuilds that text and compares digests; a mismatch gives the caller's default. The key name
 * picks the store: three credential names go to the protected one, other names to the plain
 * settings. The secrets sit in one shared instance that the first typed call fills through
 * InitSaveKeys.
 */
#include "core/services/local_save.h"
#include "core/util/hotfix_hook.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/loop/singleton.h"
#include "core/services/local_save_def.h"
#include "core/util/md5_utility.h"
#include "core/util/random_tool.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace {

using engine::storage::ISettingsStore;
using engine::storage::SettingChange;
using engine::storage::SettingValue;
using engine::storage::Storage;

// Entry names are the key plus these suffixes: "K" also owns "K_encryption_check" and
// "K_used_key". MovePlainCredential spells both out again, so a change here must be made there
// too.
constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";
// The type words are hashed with the value, so changing one makes stored values of that kind read
// as their defaults. Bools use "int".
constexpr std::string_view kTypeInt = "int";
constexpr std::string_view kTypeFloat = "float";
constexpr std::string_view kTypeString = "string";

// Never change these: every value stored by an earlier version would read as its default.
constexpr std::string_view kDefaultPrivateKey = "C764B044-9A0F-CAE9-BE90-976FA0B88C66";
// The order is as fixed as the numbers, because a stored entry names its mixing number by
// position.
constexpr std::array<std::string_view, LocalSave::KEY_COUNT> kDefaultKeys = {
    "152310627", "918317647", "658608022", "437812404", "210630482", "627655868", "929579955", "880546441",
    "451032599", "688011657", "516386695", "333375187", "660435777", "841848846", "819330761", "867437000",
    "370475922", "237479540", "942620515", "786339963", "436857832", "622770350", "679863661", "683934750",
    "645803339", "426841035", "425433911", "487273514", "965258403", "666971361", "357620851", "240094256",
    "875983184", "60597422",  "369199106", "642491494", "853783916", "950966280", "803790603", "277843118",
    "809907107", "299389278", "153084843", "660497446", "856393230", "694365308", "260252142", "54265294",
    "401003030", "269146655"};

// The secrets of the run, read once; reset with every other single instance between tests.
class LocalSaveKeys : public Singleton<LocalSaveKeys> {
 public:
  // Stays false until InitSaveKeys has filled both secrets; Keys() tests it.
  bool built = false;
  std::string privateKey;
  std::array<std::string, LocalSave::KEY_COUNT> keys;
};

// Accepts 36 characters with dashes at positions 8, 13, 18 and 23 and upper-case hex digits
// elsewhere; lower-case letters are refused.
bool IsGuidText(std::string_view s) {
  if (s.size() != 36) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = s[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// Takes digits after at most one leading minus: "-5" passes, while "", "-" and "+5" fail. The text
// is not converted, so its length has no limit here.
bool IsWholeNumberText(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Splits at commas and gives back the list when every part is a whole number and there are exactly
// 50. An empty text or a trailing comma leaves an empty part, which fails. The parts stay text
// because they are hashed as written.
std::optional<std::vector<std::string>> ParseMixingKeys(std::string_view text) {
  std::vector<std::string> keys;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    if (!IsWholeNumberText(part)) return std::nullopt;
    keys.emplace_back(part);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (keys.size() != LocalSave::KEY_COUNT) return std::nullopt;
  return keys;
}

// The way to reach the secrets from typed reads and writes: the first call loads them, later calls
// reuse them.
LocalSaveKeys& Keys() {
  LocalSaveKeys& k = LocalSaveKeys::Instance();
  if (!k.built) LocalSave::InitSaveKeys();
  return k;
}

// Expects the plain key, not a suffixed name: "LOGIN_PASSWORD_used_key" is no credential name and
// would pick the plain settings. Callers therefore choose the store by key and add the suffix
// afterwards.
ISettingsStore& StoreFor(std::string_view key) {
  if (LocalSave::IsCredentialKey(key)) return Storage::Credentials();
  return Storage::Settings();
}

std::string Joined(std::string_view key, std::string_view suffix) {
  std::string s;
  s.reserve(key.size() + suffix.size());
  s.append(key).append(suffix);
  return s;
}

// Builds the hashed text, for example "int_<private key>_<mixing number>_-7" for the int -7. It
// takes the private key straight from the instance, so Keys() must have run first, as both callers
// ensure. The 3 in the reserve is for the underscores.
std::string CheckText(std::string_view type, std::string_view mixing, std::string_view value) {
  const std::string& privateKey = LocalSaveKeys::Instance().privateKey;
  std::string s;
  s.reserve(type.size() + privateKey.size() + mixing.size() + value.size() + 3);
  s.append(type).append("_").append(privateKey).append("_").append(mixing).append("_").append(value);
  return s;
}

// The two digest entries of a write, under a freshly drawn mixing index.
void AppendDigestEntries(std::vector<SettingChange>& out, std::string_view key, std::string_view type,
                         std::string_view value) {
  LocalSaveKeys& k = Keys();
  // The upper bound passed is 49, so the index cannot pass the last of the 50 numbers.
  const std::int32_t index = RandomTool::GetRandValue(0, static_cast<std::int32_t>(LocalSave::KEY_COUNT) - 1);
  const std::string digest = LocalSave::Md5(CheckText(type, k.keys[static_cast<std::size_t>(index)], value));
  out.push_back({Joined(key, kCheckSuffix), SettingValue(digest)});
  out.push_back({Joined(key, kUsedKeySuffix), SettingValue(index)});
}

// valueText must be the text the matching getter rebuilds from the stored value, or the value
// reads as its default right after being written.
void WriteWithDigest(std::string_view key, SettingValue value, std::string_view type, std::string_view valueText) {
  std::vector<SettingChange> changes;
  changes.reserve(3);
  changes.push_back({std::string(key), std::move(value)});
  AppendDigestEntries(changes, key, type, valueText);
  // One batch, so a crash never leaves a value without its digest.
  StoreFor(key).Apply(changes);
}

std::string IntText(std::int32_t v) { return std::to_string(v); }

// The value multiplied by 1000, floored, in general form with at most seven significant digits.
std::string FloatText(float value) {
  const float scaled = std::floor(value * 1000.0f);
  // printf would spell these cases "NAN" and "INF". The spelling is part of the digest, so they
  // are handled before the general format.
  if (std::isnan(scaled)) return "NaN";
  if (std::isinf(scaled)) return scaled > 0 ? "Infinity" : "-Infinity";
  // Also catches negative zero, which would otherwise print as "-0".
  if (scaled == 0.0f) return "0";
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(scaled));
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace

// Starts from the built-in secrets and replaces each with its configured setting when that is well
// formed; a malformed one is logged and leaves the built-in secret in force. The two settings are
// judged separately.
void LocalSave::InitSaveKeys() {
  HOTFIX_STATIC_VOID(LocalSave, InitSaveKeys);
  LocalSaveKeys& k = LocalSaveKeys::Instance();
  // The settings are read raw. A typed getter would ask Keys() for the secrets, find built still
  // false and call this method again without end.
  const ISettingsStore& settings = Storage::Settings();

  k.privateKey = std::string(kDefaultPrivateKey);
  if (const auto configured = settings.Get(PRIVATE_KEY_SETTING)) {
    const auto* text = std::get_if<std::string>(&*configured);
    if (text && IsGuidText(*text)) {
      k.privateKey = *text;
    } else {
      ELOG_ERROR("local save: setting {} is not a key in GUID form; using the built-in key", PRIVATE_KEY_SETTING);
    }
  }

  for (std::size_t i = 0; i < KEY_COUNT; ++i) k.keys[i] = std::string(kDefaultKeys[i]);
  if (const auto configured = settings.Get(MIXING_KEYS_SETTING)) {
    const auto* text = std::get_if<std::string>(&*configured);
    const auto parsed = text ? ParseMixingKeys(*text) : std::nullopt;
    if (parsed) {
      // Copied after the whole list has parsed, so configured and built-in numbers never mix.
      for (std::size_t i = 0; i < KEY_COUNT; ++i) k.keys[i] = (*parsed)[i];
    } else {
      ELOG_ERROR("local save: setting {} is not {} whole numbers; using the built-in numbers", MIXING_KEYS_SETTING,
                 KEY_COUNT);
    }
  }
  k.built = true;
}

// Compares whole names, case included. StoreFor relies on this answer for reads, writes and
// deletes alike, so adding a name here also changes where its existing entries are looked for.
bool LocalSave::IsCredentialKey(std::string_view key) {
  HOTFIX_STATIC_RET(LocalSave, IsCredentialKey, key);
  return key == LocalSaveDef::LOGIN_PASSWORD || key == LocalSaveDef::LOGIN_ACCESSTOKEN ||
         key == LocalSaveDef::WEB_SDK_SECRET;
}

// Meant for credential keys. SetString picks the store by name, so another key would be written
// back to the plain settings and then removed by the drop below.
bool LocalSave::MovePlainCredential(std::string_view key) {
  HOTFIX_STATIC_RET(LocalSave, MovePlainCredential, key);
  const std::string name(key);
  auto& plain = Storage::Settings();
  if (!plain.HasKey(name)) return false;
  const auto value = plain.Get(name);
  // A secret must not stay readable at rest, so the plain entry goes even when it is not moved.
  if (value && std::holds_alternative<std::string>(*value) && !Storage::Credentials().HasKey(name)) {
    // Written before the plain entry is dropped: if the run ends in between, the next call finds
    // the credential already stored and just removes the plain copy. SetString also gives it a new
    // digest in the protected store.
    SetString(name, std::get<std::string>(*value));
  }
  const std::vector<SettingChange> drop{{name, std::nullopt}, {name + "_encryption_check", std::nullopt},
                                        {name + "_used_key", std::nullopt}};
  plain.Apply(drop);
  return true;
}

std::string LocalSave::Md5(std::string_view strToEncrypt) {
  HOTFIX_STATIC_RET(LocalSave, Md5, strToEncrypt);
  return MD5Utility::Md5Hex(strToEncrypt, false);
}

// Writes the digest and index but not the value, so the value itself has to be stored separately
// under the same key.
void LocalSave::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
  HOTFIX_STATIC_VOID(LocalSave, SaveEncryption, key, type, value);
  std::vector<SettingChange> changes;
  changes.reserve(2);
  AppendDigestEntries(changes, key, type, value);
  StoreFor(key).Apply(changes);
}

// Recomputes the digest from the stored index and the given text and compares it with the stored
// one. A missing digest, one of another kind or a bad index counts as a mismatch.
bool LocalSave::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
  HOTFIX_STATIC_RET(LocalSave, CheckEncryption, key, type, value);
  LocalSaveKeys& k = Keys();
  const ISettingsStore& store = StoreFor(key);
  const std::int32_t index = store.GetInt(Joined(key, kUsedKeySuffix), 0);
  // The index comes from storage, so it is checked before it selects an array element; 50 is the
  // first value refused.
  if (index < 0 || static_cast<std::size_t>(index) >= KEY_COUNT) {
    ELOG_WARN("local save: key {} has mixing index {} outside 0 to {}; reading its default", key, index,
              KEY_COUNT - 1);
    return false;
  }
  const auto stored = store.Get(Joined(key, kCheckSuffix));
  if (!stored) return false;
  const auto* digest = std::get_if<std::string>(&*stored);
  return digest && *digest == Md5(CheckText(type, k.keys[static_cast<std::size_t>(index)], value));
}

void LocalSave::SetInt(std::string_view key, std::int32_t value) {
  HOTFIX_STATIC_VOID(LocalSave, SetInt, key, value);
  WriteWithDigest(key, SettingValue(value), kTypeInt, IntText(value));
}

void LocalSave::SetFloat(std::string_view key, float value) {
  HOTFIX_STATIC_VOID(LocalSave, SetFloat, key, value);
  WriteWithDigest(key, SettingValue(value), kTypeFloat, FloatText(value));
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
  HOTFIX_STATIC_VOID(LocalSave, SetString, key, value);
  WriteWithDigest(key, SettingValue(std::string(value)), kTypeString, value);
}

void LocalSave::SetBool(std::string_view key, bool value) {
  HOTFIX_STATIC_VOID(LocalSave, SetBool, key, value);
  // Stored as an int under the "int" type word, so GetInt reads a saved true as 1.
  const std::int32_t v = value ? 1 : 0;
  WriteWithDigest(key, SettingValue(v), kTypeInt, IntText(v));
}

std::int32_t LocalSave::GetInt(std::string_view key, std::int32_t defaultValue) {
  HOTFIX_STATIC_RET(LocalSave, GetInt, key, defaultValue);
  const std::int32_t v = StoreFor(key).GetInt(key, 0);
  // The 0 read for a missing entry is not an answer in itself: without a stored digest the check
  // fails and defaultValue is returned.
  return CheckEncryption(key, kTypeInt, IntText(v)) ? v : defaultValue;
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
  HOTFIX_STATIC_RET(LocalSave, GetFloat, key, defaultValue);
  const float v = StoreFor(key).GetFloat(key, 0.0f);
  return CheckEncryption(key, kTypeFloat, FloatText(v)) ? v : defaultValue;
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
  HOTFIX_STATIC_RET(LocalSave, GetString, key, defaultValue);
  std::string v = StoreFor(key).GetString(key);
  if (CheckEncryption(key, kTypeString, v)) return v;
  return std::string(defaultValue);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
  HOTFIX_STATIC_RET(LocalSave, GetBool, key, defaultValue);
  const std::int32_t v = StoreFor(key).GetInt(key, 0);
  // A matching value other than 1 reads as false, not as the default: a saved int 2 gives false
  // even when defaultValue is true.
  return CheckEncryption(key, kTypeInt, IntText(v)) ? v == 1 : defaultValue;
}

// Looks for the value entry without checking its digest, so a key can exist here and still read as
// its default.
bool LocalSave::HasKey(std::string_view key) {
  HOTFIX_STATIC_RET(LocalSave, HasKey, key);
  return StoreFor(key).HasKey(key);
}

void LocalSave::DeleteKey(std::string_view key) {
  HOTFIX_STATIC_VOID(LocalSave, DeleteKey, key);
  // An empty optional removes its entry. The digest and index go in the same batch as the value,
  // so none is left behind.
  const std::array<SettingChange, 3> changes = {SettingChange{std::string(key), std::nullopt},
                                                SettingChange{Joined(key, kCheckSuffix), std::nullopt},
                                                SettingChange{Joined(key, kUsedKeySuffix), std::nullopt}};
  StoreFor(key).Apply(changes);
}

void LocalSave::DeleteAll() {
  HOTFIX_STATIC_VOID(LocalSave, DeleteAll);
  Storage::Settings().DeleteAll();
  Storage::Credentials().DeleteAll();
}
