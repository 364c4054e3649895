/*
 * Puts test data into the live singletons: FillRows parses species rows into PetConfigMgr, and
 * Sync sends dex records through the network receive path as an encoded message. Both change state
 * shared by the whole process.
 */
#pragma once
// A small species table and dex records for the dex screens' tests.
#include <cstdint>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/dex/pet_dex_mgr.h"
#include "proto/msg_types.h"

namespace pet_dex_test {

inline void FillRows(const std::vector<pet_config_test::Cells>& rows) {
  ConfigUtility::FilleConfig<int32_t, PetConfig>(pet_config_test::PetText(rows), PetConfigMgr::Instance().config, "pet");
  // Has to follow the fill, so that dex data derived from the earlier rows is dropped.
  PetDexConfigMgr::Instance().Invalidate();
}

struct Record {
  std::uint32_t species;
  bool caught;
};

inline void Sync(const std::vector<Record>& records) {
  pb::MsgPetDexSync sync;
  for (const Record& r : records) {
    pb::MsgPetDexInfo* info = sync.add_petdex();
    info->set_petid(r.species);
    info->set_iscatched(r.caught);
    info->set_ismaled(false);
    info->set_isfemaled(false);
    info->set_isshiny(false);
  }
  std::int32_t len = 0;
  NetMgr::Instance().OnReceiveBytes(*ProtocolTools::ToByteArray(MSG_PETDEX_SYNC, sync, len));
}

}  // namespace pet_dex_test
