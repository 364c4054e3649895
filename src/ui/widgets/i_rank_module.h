#pragma once
// The base of the rank manager's per-kind modules: the player's own place and value from the
// last list, and the request throttle: one list request per module at most every 3540 seconds
// of game time (the first always passes). The rank kind is the number of its eRankType.
#include <cstdint>
#include <vector>

#include "engine/time/time.h"

class IRankModule {
 public:
  static constexpr float RANK_MSG_REQ_INVTERVAL_SECONDS = 3540.0f;

  explicit IRankModule(std::int32_t _rankType) : rankType(_rankType) {}
  virtual ~IRankModule() = default;

  virtual void OnRankListSync(const std::vector<std::uint8_t>& /*bytes*/) {}
  virtual void Init() {}
  virtual void GetRankListReqImpl() {}
  virtual bool GetRankListRes(const std::vector<std::uint8_t>& /*bytes*/) { return false; }
  virtual void Release() {}
  // Forgets the list's data and the gate, as before the first list; for a lost connection.
  virtual void Clear() {
    playerRankIndex = 0;
    playerRankValue = 0;
    lastReqTime = -500000.0f;
  }

  // False, sending nothing, within the interval of the last request.
  bool GetRankListReq() {
    if (!IsCanReq()) return false;
    lastReqTime = engine::Time::time();
    GetRankListReqImpl();
    return true;
  }
  bool IsCanReq() const { return engine::Time::time() - lastReqTime >= RANK_MSG_REQ_INVTERVAL_SECONDS; }
  std::int32_t GetRankType() const { return rankType; }
  std::uint32_t GetPlayerRankIndex() const { return playerRankIndex; }
  std::uint32_t GetPlayerRankValue() const { return playerRankValue; }

 protected:
  std::int32_t rankType = 1;
  std::uint32_t playerRankIndex = 0;
  std::uint32_t playerRankValue = 0;
  float lastReqTime = -500000.0f;
};
