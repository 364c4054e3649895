#pragma once
// The store handlers: which currency a common store's goods are priced in. CommonStoreHandler is
// the general one, built with its currency; each mode's store has its named handler.
#include "hotfix/adaptor/feature_interfaces/i_common_store_handler.h"

class CommonStoreHandler : public ICommonStoreHandler {
 public:
  explicit CommonStoreHandler(eCurrencyType _currencyType) : currencyType(_currencyType) {}
  eCurrencyType GetCurrencyType() override { return currencyType; }

 private:
  eCurrencyType currencyType;
};

class ArenaCommonStoreHandler : public CommonStoreHandler {
 public:
  ArenaCommonStoreHandler() : CommonStoreHandler(eCurrencyType::eCT_ArenaPoint) {}
};

class PvpLeagueCommonStoreHandler : public CommonStoreHandler {
 public:
  PvpLeagueCommonStoreHandler() : CommonStoreHandler(eCurrencyType::eCT_PvpLeaguePoint) {}
};

class CrossLeagueCommonStoreHandler : public CommonStoreHandler {
 public:
  CrossLeagueCommonStoreHandler() : CommonStoreHandler(eCurrencyType::eCT_CrossPvpPoint) {}
};

class ConsortiaCommonStoreHandler : public CommonStoreHandler {
 public:
  ConsortiaCommonStoreHandler() : CommonStoreHandler(eCurrencyType::eCT_ConsortiaPoint) {}
};

class LotteryStorePointCommonStoreHandler : public CommonStoreHandler {
 public:
  LotteryStorePointCommonStoreHandler() : CommonStoreHandler(eCurrencyType::eCT_LotteryStorePoint) {}
};
