// A 200-record item push applied to a 2,000-item bag through the bag manager (decode, the slot
// order, both synthesis red points) and a by-type query over the bag, beside a bare loop doing the
// same decode, lookups and checks on a plain vector of the records. The manager should cost at most
// 3x the bare loop; the second benchmark reports the ratio as its "ratio" counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "config/tables/item_config.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_tool.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/redpoint_mgr.h"

namespace {

constexpr std::uint32_t kBag = 2000;
constexpr std::uint32_t kPush = 200;
constexpr eItemType kQueried = eItemType::eIT_Exp;

// Every fourth row composes, every fourth is a piece, every fourth an experience item; nothing is
// affordable, so both red points stay off and every record is checked.
void FillRows() {
  static const eItemType kinds[] = {eItemType::eIT_HpValue, eItemType::eIT_FossilPieces, eItemType::eIT_Exp,
                                    eItemType::eIT_StoryItem};
  for (std::uint32_t id = 1; id <= kBag; ++id) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->ItemType = kinds[id % 4];
    row->CompoundItemID = id % 4 == 0 ? 1 : 0;
    row->ComposeNumber = 1000;
    row->Param1 = 1000.0f;
    ItemConfigMgr::Instance().config.Set(id, row);
  }
}

std::vector<std::uint8_t> Frame(std::uint32_t first, std::uint32_t count, std::uint32_t overlap) {
  pb::MsgItemSync sync;
  for (std::uint32_t id = first; id < first + count; ++id) {
    pb::MsgItemInfo* info = sync.add_iteminfo();
    info->set_guid("1-" + std::to_string(id));
    info->set_itemid(id);
    info->set_overlap(overlap);
  }
  std::int32_t length = 0;
  return *ProtocolTools::ToByteArray(MSG_ITEM_SYNC, sync, length);
}

// The two pushes the loops alternate: 200 records up by one, then back.
struct Pushes {
  std::vector<std::uint8_t> whole = Frame(1, kBag, 5);
  std::vector<std::uint8_t> up = Frame(901, kPush, 6);
  std::vector<std::uint8_t> down = Frame(901, kPush, 5);
};

double managerSeconds = 0.0;

void BM_ItemMgrPushAndQuery(benchmark::State& state) {
  FillRows();
  RedpointMgr::Instance().Init();
  CurrencyMgr::Instance().Init();
  ItemMgr& mgr = ItemMgr::Instance();
  mgr.Init();
  const Pushes pushes;
  NetMgr::Instance().OnReceiveBytes(pushes.whole);
  bool flip = false;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    NetMgr::Instance().OnReceiveBytes(flip ? pushes.down : pushes.up);
    flip = !flip;
    benchmark::DoNotOptimize(mgr.GetItemInfoListByType(kQueried));
  }
  managerSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
  mgr.Release();
}
BENCHMARK(BM_ItemMgrPushAndQuery);

void BM_BareBagLoop(benchmark::State& state) {
  FillRows();
  const Pushes pushes;
  std::vector<pb::MsgItemInfo> bag;
  std::unordered_map<std::uint32_t, std::size_t> at;
  const auto apply = [&](const std::vector<std::uint8_t>& frame) {
    const auto sync = ProtocolTools::ParseFrom<pb::MsgItemSync>(frame);
    for (const pb::MsgItemInfo& info : sync->iteminfo()) {
      const auto found = at.find(info.itemid());
      if (found != at.end()) {
        bag[found->second] = info;
      } else {
        at.emplace(info.itemid(), bag.size());
        bag.push_back(info);
      }
    }
  };
  apply(pushes.whole);
  const std::uint64_t gold = 0;
  bool flip = false;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    apply(flip ? pushes.down : pushes.up);
    flip = !flip;
    bool compose = false;
    bool pieces = false;
    for (const pb::MsgItemInfo& info : bag) {
      const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(info.itemid());
      if (row == nullptr || info.overlap() == 0) continue;
      compose = compose || (row->CompoundItemID > 0 && static_cast<std::int64_t>(info.overlap()) >= row->ComposeNumber);
    }
    for (const pb::MsgItemInfo& info : bag) {
      const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(info.itemid());
      if (row == nullptr || info.overlap() == 0) continue;
      pieces = pieces || (ItemTool::IsPiecesItem(row->ItemType) && row->Param1 <= static_cast<float>(info.overlap()) &&
                          gold >= row->MergeCostGold);
    }
    benchmark::DoNotOptimize(compose);
    benchmark::DoNotOptimize(pieces);
    std::vector<const pb::MsgItemInfo*> listed;
    for (const pb::MsgItemInfo& info : bag) {
      const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(info.itemid());
      if (row != nullptr && row->ItemType == kQueried) listed.push_back(&info);
    }
    benchmark::DoNotOptimize(listed);
  }
  const double bare = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  if (managerSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = managerSeconds / bare;
}
BENCHMARK(BM_BareBagLoop);

}  // namespace
