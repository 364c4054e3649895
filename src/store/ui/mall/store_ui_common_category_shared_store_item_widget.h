#pragma once
// One goods cell of the store window's point-store panel: the good or pet with its price in the
// store's points, today's pieces left against the daily limit, and the guild lock. The cell's name
// is UnlockConsortiaLevel x 100000 + id + 3000000000 (unsigned 32-bit), so a grid ordered by name
// lists goods needing a lower guild level first, then lower ids. A click on an open cell opens the
// buy-count dialog with the common store buy module. Main thread only.
#include <cstdint>
#include <optional>

#include "engine/core/object.h"
#include "proto/common_store.pb.h"
#include "ui/common/i_store_item_widget.h"

class StoreUICommonCategorySharedStoreItemWidget : public IStoreItemWidget {
 public:
  static std::uint32_t SortValue(std::uint32_t unlockConsortiaLevel, std::uint32_t id);

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Dispose();
  void Refresh(const std::optional<pb::MsgCommonStoreItem>& _msgStoreItem);
  void OnClicked();

  const std::optional<pb::MsgCommonStoreItem>& GetMsgStoreItem() const { return msgStoreItem; }
  engine::GameObject* GetLockContainer() const { return lockContainer.Get(); }
  engine::UILabel* GetUnlockDescLabel() const { return unlockDescLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> lockContainer;
  engine::ObjectRef<engine::UILabel> unlockDescLabel;
  std::optional<pb::MsgCommonStoreItem> msgStoreItem;
};
