#pragma once
// The display titles of the common stores, read from the message table on first use and kept
// (the lottery store and war token kinds have none).
#include <map>
#include <string>

#include "config/tables/store_config.h"

class CommonStoreDef {
 public:
  static const std::map<eCommonStoreDef, std::string>& Name();
};
