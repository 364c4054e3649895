#pragma once
// An item merge handler (held by script code only).
#include <cstdint>

class IItemMergeHandle {
 public:
  virtual ~IItemMergeHandle() = default;
  virtual void Show(std::uint32_t _itemId) = 0;
  virtual void onMergeBtnClicked() = 0;
  virtual void onAllMergeBtnClicked() = 0;
};
