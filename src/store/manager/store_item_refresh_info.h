#pragma once
// A refresh offer of one good: its cost and limit. Nothing in the client makes one yet.
#include <cstdint>

struct StoreItemRefreshInfo {
  StoreItemRefreshInfo(std::uint32_t _storeId, std::uint32_t _cost, std::uint32_t _buyLimit)
      : storeId(_storeId), cost(_cost), buyLimit(_buyLimit) {}

  std::uint32_t storeId;
  std::uint32_t cost;
  std::uint32_t buyLimit;
};
