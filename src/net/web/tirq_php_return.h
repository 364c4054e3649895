#pragma once
// The records the backend requests fill from the data object of a reply. The SDK bridge and the
// login screens read them; they live here, beside the requests that build them.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A reply member of the right name whose value cannot be read as its kind (a number member whose
// text is not a decimal 32-bit integer). The request that reads it fails; nothing else does.
class WebReqDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading helpers shared by the request classes.
class WebReqJson {
 public:
  // The text form of a member: a string's own text, any other value's JSON text.
  static std::string Text(const nlohmann::json& value);
  // A number read from its text form, so a JSON number and a string of digits both serve.
  // Throws WebReqDataError when the text is not a signed 32-bit decimal integer.
  static std::int32_t ParseInt32(const nlohmann::json& value);
  // A JSON integer that fits 32 bits; none for any other kind (a string of digits included).
  static std::optional<std::int32_t> Int32Member(const nlohmann::json& object, const char* name);
  // A JSON string member; none when absent or of another kind.
  static std::optional<std::string> StringMember(const nlohmann::json& object, const char* name);
  // The member when present and not null, else null.
  static const nlohmann::json* Find(const nlohmann::json& object, const char* name);
};

class TirqPHPReturn_GameServerInfoItem {
 public:
  std::int32_t id = 0;
  std::int32_t number = 0;
  std::optional<std::string> name;
  std::string ip;
  std::int32_t port = 0;
  std::int32_t state = 0;
  bool isRecommend = false;
  bool isEnable = true;
  std::int32_t player_level = 1;
  std::optional<std::string> player_name;
  std::int32_t player_head_id = 1;
  std::int32_t playerVip = 1;

  // Fills the item from one server object; `isEnable` ends false when "id", "ip" or "port" is
  // missing (members read before that keep their values). Throws WebReqDataError for a number
  // member that is not a number.
  void SetData(const nlohmann::json& data);
  // One item per element of the array, in order, keeping only complete ones; none without an array.
  static std::optional<std::vector<TirqPHPReturn_GameServerInfoItem>> GetServerList(const nlohmann::json* data);
};

class TirqPHPReturn_GameServerInfoList {
 public:
  std::vector<TirqPHPReturn_GameServerInfoItem> allServerInfoList;

  // The first item of that id, or null.
  const TirqPHPReturn_GameServerInfoItem* getServerInfo(std::int32_t serverId) const;
};

class TirqPHPReturn_GameRecentServerInfoList {
 public:
  std::int32_t serverCount = 0;
  std::optional<std::vector<TirqPHPReturn_GameServerInfoItem>> recommendServers;
  std::optional<std::vector<TirqPHPReturn_GameServerInfoItem>> recentServers;
};

class TirqPHPReturn_GameLoginServerInfo {
 public:
  std::string ip;
  std::int32_t port = 0;
};

class TirqPHPReturn_GameBeforeNoticeItem {
 public:
  std::string title;
  std::string content;
  std::int32_t type = 0;
};

class TirqPHPReturn_GameOrderId {
 public:
  std::string game_order;
  // What the payment platform asks back at the confirm of this order; empty when none came.
  std::string pay_token{};
};

class TirqPHPReturn_SDKLoginVerify {
 public:
  std::string token;
  std::string extra_params;  // no reply fills it
};

enum TirqSDKEnumLoginVerifyCallBackType : std::int32_t {
  LOGIN_SUC = 0,
  LOGIN_FAIL = 1,
  ACCOUNT_BLOCK = 1000,
};
