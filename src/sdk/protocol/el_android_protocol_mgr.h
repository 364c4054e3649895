#pragma once
// The EL platform's requests: JSON objects of text values under group 20, sub id 1, sent without
// waiting for an answer.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/loop/singleton.h"

class ELAndroidProtocolMgr : public Singleton<ELAndroidProtocolMgr> {
 public:
  std::uint8_t mainId = 20;
  std::uint8_t subId = 1;

  void call(const nlohmann::ordered_json& json);
  void InitSDK();
  void SubmitData(std::uint64_t playerId, const std::string& playerName, std::int32_t serverId, std::uint32_t level);
  void SetLang(const std::string& lang);
  void SetGameIdAndGkid(const std::string& gameId, const std::string& gkid);
};
