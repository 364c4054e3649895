#pragma once
// One goods cell of a common store: the good, its price in the store's currency, today's count
// against the daily limit, and the guild lock. A locked cell is named unlock level x 10000 +
// 3000000000 so that a grid ordered by name puts locked goods after the open ones, lower unlock
// levels first; a tap on an open cell opens the buy-count dialog. Main thread only.
#include <cstdint>
#include <optional>

#include "engine/core/object.h"
#include "proto/common_store.pb.h"
#include "ui/common/i_store_item_widget.h"

class CommonStoreItemWidget : public IStoreItemWidget {
 public:
  explicit CommonStoreItemWidget(engine::GameObject* _parentGO);

  // unlock level x 10000 + 3000000000, in unsigned 32-bit arithmetic.
  static std::uint32_t LockedItemValue(std::uint32_t unlockConsortiaLevel);

  void Refresh(const std::optional<pb::MsgCommonStoreItem>& _msgStoreItem);
  void Clear() override;
  void Dispose();
  void onItemClicked();

  const std::optional<pb::MsgCommonStoreItem>& GetMsgStoreItem() const { return msgStoreItem; }
  engine::GameObject* GetLockContainer() const { return lockContainer.Get(); }
  engine::UILabel* GetUnlockDescLabel() const { return unlockDescLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> lockContainer;
  engine::ObjectRef<engine::UILabel> unlockDescLabel;
  std::optional<pb::MsgCommonStoreItem> msgStoreItem;
};
