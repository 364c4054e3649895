#pragma once
// The currency a common store sells in.
#include "config/tables/store_config.h"

class ICommonStoreHandler {
 public:
  virtual ~ICommonStoreHandler() = default;
  virtual eCurrencyType GetCurrencyType() = 0;
};
