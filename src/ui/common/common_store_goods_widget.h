#pragma once
// The goods cell shared by the common stores and the store window's point-store panel: the good or
// pet with its price in the store's currency, the daily-limit line, and the guild lock (goods above
// the guild's level show the unlock text and ignore taps). A tap on an open cell opens the
// buy-count dialog with the common store buy module. The two stores differ only in the limit line
// and in the cell's sort name. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "proto/common_store.pb.h"
#include "ui/common/i_store_item_widget.h"

class CommonStoreItemConfig;

class CommonStoreGoodsWidget : public IStoreItemWidget {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Dispose();
  void Refresh(const std::optional<pb::MsgCommonStoreItem>& _msgStoreItem);
  void OnClicked();

  const std::optional<pb::MsgCommonStoreItem>& GetMsgStoreItem() const { return msgStoreItem; }
  engine::GameObject* GetLockContainer() const { return lockContainer.Get(); }
  engine::UILabel* GetUnlockDescLabel() const { return unlockDescLabel.Get(); }

 protected:
  // The limit line for today's purchases against a non-zero daily limit.
  virtual std::string BuyLimitText(std::uint32_t todayBuyCnt, std::uint32_t dayBuyCnt) const = 0;
  // The cell's sort name, or none to keep the cleared one.
  virtual std::optional<std::uint32_t> CellValue(const CommonStoreItemConfig& cfg, bool locked) const = 0;

 private:
  engine::ObjectRef<engine::GameObject> lockContainer;
  engine::ObjectRef<engine::UILabel> unlockDescLabel;
  std::optional<pb::MsgCommonStoreItem> msgStoreItem;
};
