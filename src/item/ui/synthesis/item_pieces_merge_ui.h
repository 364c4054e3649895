#pragma once
// The piece merge screen: the synthesis panels for one material (fossil pieces, pet pieces or a
// composable item), and the reward screen when a merge or compose result arrives. The panels
// refresh on the item push, never on a result alone. Main thread only.
#include <cstdint>
#include <memory>

#include "ui/base_ui.h"

class ItemConfig;
class ItemSynthesisLeftContainer;
class ItemSynthesisRightContainer;
namespace pb {
class MsgMergeItemRes;
class MsgItemComposeRes;
class MsgMergePetPiecesItemRes;
}  // namespace pb

// A screen type with nothing beyond the screen base.
class ItemSynthesisUI : public TBaseUI<ItemSynthesisUI> {};

class ItemPiecesMergeUI : public TBaseUI<ItemPiecesMergeUI> {
 public:
  ItemPiecesMergeUI();
  ~ItemPiecesMergeUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Show(const ItemConfig& _itemConfig);
  void Show(std::uint32_t _itemId);
  void Refresh();
  ItemSynthesisLeftContainer* GetLeft() const { return leftContainer.get(); }
  ItemSynthesisRightContainer* GetRight() const { return rightContainer.get(); }

 private:
  void onMerge(const pb::MsgMergeItemRes& _res);
  void onCompose(const pb::MsgItemComposeRes& _res);
  void onPetMerge(const pb::MsgMergePetPiecesItemRes& _res);
  void onItemSync();

  std::unique_ptr<ItemSynthesisLeftContainer> leftContainer;
  std::unique_ptr<ItemSynthesisRightContainer> rightContainer;
  std::shared_ptr<const ItemConfig> itemConfig;
};
