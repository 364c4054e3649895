#pragma once
// The item push of the bag tests: one record per (item id, count), with a guid of the id.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "proto/item.pb.h"

namespace item_test {

inline pb::MsgItemSync ItemSync(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items) {
  pb::MsgItemSync sync;
  for (const auto& [id, n] : items) {
    pb::MsgItemInfo* info = sync.add_iteminfo();
    info->set_guid("g" + std::to_string(id));
    info->set_itemid(id);
    info->set_overlap(n);
  }
  return sync;
}

}  // namespace item_test
