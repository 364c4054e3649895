#pragma once
// Targets, progress and red points of the seven-day rows over the pushed states. Pet-count rows
// are counted on the client from the pet store whatever the server pushed; a row of a day the
// login count has not reached, and every shop row, never shows a red point. Static, main thread.
#include <cstdint>
#include <memory>
#include <vector>

class OpenServAtyRewardConfig;

class OpenServTool {
 public:
  using RowList = std::vector<std::shared_ptr<const OpenServAtyRewardConfig>>;

  static std::uint32_t GetFinishCnt(const OpenServAtyRewardConfig* cfg);
  static std::uint32_t GetCurCnt(const OpenServAtyRewardConfig* cfg);
  static bool IsShopType(const OpenServAtyRewardConfig* cfg);
  // The row has a state, is not taken and its progress reached the target.
  static bool IsComplete(const OpenServAtyRewardConfig* cfg);
  static bool IsHaveRedpoint(const OpenServAtyRewardConfig* cfg);
  static bool IsHaveRedpoint(const RowList& list);
  static bool IsHaveRedpoint(std::int32_t dayIndex);
  static bool IsHaveRedpoint(std::int32_t dayIndex, std::uint32_t category);
  static bool IsHaveRedpoint();
  // True for an empty list.
  static bool IsAllGetReward(const RowList& list);
  // The login days counted for the activity.
  static std::uint32_t GetLoginCnt();
};
