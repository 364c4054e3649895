#pragma once
// The player's bag exactly as the server pushes it: one record per item id, the queries every
// feature asks, the item requests (sent after a local check, never remembered) and the replies
// raised as events. The bag changes only through the item push. A game module on the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/item.pb.h"

using ItemInfoPtr = std::shared_ptr<pb::MsgItemInfo>;
// Insertion order; an id added after a removal takes the freed place.
using ItemInfoDict = SlotDictionary<std::uint32_t, ItemInfoPtr>;

class ItemMgr : public Singleton<ItemMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsContain(std::uint32_t _itemId) const { return itemInfoDict.ContainsKey(_itemId); }
  ItemInfoPtr GetItemInfo(std::uint32_t _itemId) const;
  const ItemInfoDict& GetAllItemInfo() const { return itemInfoDict; }
  std::uint32_t GetItemNumber(std::uint32_t _itemId) const;
  // The queries by type skip records without a table row.
  bool IsContainItemType(eItemType _type) const;
  std::vector<ItemInfoPtr> GetItemInfoListByType(eItemType _type) const;
  std::uint32_t GetItemNumberByItemType(eItemType _type) const;
  std::uint32_t GetFirstItemIdByItemType(eItemType _type) const;
  bool IsItemSynthesizable(std::uint32_t _itemId) const;
  bool IsFragmentSynthesizable(std::uint32_t _itemId) const;
  bool IsHasItemSynthesizable() const;
  bool IsHasFragmentSynthesizable() const;
  // Sets both synthesis red points (and the bag's) from the bag and the gold held.
  void RefreshSynthesisRedpoints() const;

  void UseItem(std::uint32_t _itemId, std::uint32_t _useNumber, std::uint32_t _param1, std::uint32_t _param2,
               std::uint32_t _param3);
  void SaleItem(std::uint32_t _itemId, std::uint32_t _number);
  void CarryItem(std::uint32_t _itemId, std::uint32_t _param1, std::uint32_t _param2);
  void ItemPieceMergeReq(std::uint32_t _itemId, bool _isAll);
  void ItemComposeReq(std::uint32_t _itemId, bool _isAll);
  void PetPieceMergeReq(std::uint32_t _itemId, bool _isAll);
  void SynthesisItemReq(std::uint32_t _cfgId, std::uint32_t _number);
  void ConvertItemReq(std::uint32_t _cfgId, std::uint32_t _number, bool _isGetDiamond);

  Event<> OnItemSyncAction;
  Event<const pb::MsgUseItemRes&> OnUseItemResAction;
  Event<const pb::MsgCarryItemRes&> OnCarryItemResAction;
  Event<const pb::MsgMergeItemRes&> OnMergeItemResAction;
  Event<const pb::MsgItemComposeRes&> OnComposeItemResAction;
  Event<const pb::MsgMergePetPiecesItemRes&> OnPetPiecesItemAction;
  Event<std::uint32_t, std::uint32_t> OnSynthesisItemAction;
  Event<std::uint32_t, std::uint32_t> OnConvertItemAction;

 private:
  void OnItemSync(NetMsgData data);
  void OnUseItemRes(NetMsgData data);
  void OnMergeItemRes(NetMsgData data);
  void OnCarryItemRes(NetMsgData data);
  void OnItemComposeRes(NetMsgData data);
  void OnMergePetPiecesItemRes(NetMsgData data);
  void OnConvertItemRes(NetMsgData data);
  void OnSynthesisItemRes(NetMsgData data);
  void OnDisConnec();
  void OnCurrencyNumbersStored() { RefreshSynthesisRedpoints(); }

  ItemInfoDict itemInfoDict;
};
