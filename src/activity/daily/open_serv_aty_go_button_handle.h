#pragma once
// Where a seven-day quest row's go-to button leads, by the row's kind. Handle answers true when
// it opened something or the kind needs no navigation; false when a function check failed, a row
// was missing or the "OpenServGotoDesc{kind}" hint was shown (for kinds without a place, and for
// targets not built yet or missing script objects, with one log line). Holds nothing; main thread.
#include <cstdint>

class OpenServAtyRewardConfig;
enum class eFunctionTokenType : int32_t;

class OpenServAtyGoButtonHandle {
 public:
  bool Handle(const OpenServAtyRewardConfig* atyRwdCfg);
  bool isOpenSysFunc(eFunctionTokenType func);
};
