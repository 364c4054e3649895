/*
 * Joins the two synthesis panels to one stored item row and to the result events of the item
 * manager. Show keeps the row and fills the panels before the screen becomes visible; after that
 * each item push runs Refresh again. Merge, compose and pet results take a separate path: they are
 * turned into a single reward and handed to the reward screen, without touching the panels.
 */
#include "item/ui/synthesis/item_pieces_merge_ui.h"

#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "item/manager/item_mgr.h"
#include "item/ui/synthesis/item_synthesis_containers.h"
#include "mainui/reward/reward_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Does nothing when there is no reward screen instance, so a result can arrive without one.
void ShowReward(const RewardItem& _reward) {
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(std::vector<RewardItem>{_reward}, true, nullptr);
}

}  // namespace

// Defined here because the header only declares the two panel types, and their unique_ptr members
// need the full types.
ItemPiecesMergeUI::ItemPiecesMergeUI() = default;
ItemPiecesMergeUI::~ItemPiecesMergeUI() = default;


void ItemPiecesMergeUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The left panel gets a callback that closes this screen, so it can ask for closing without
  // knowing its owner.
  leftContainer = std::make_unique<ItemSynthesisLeftContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"),
                                                               [this] { SetVisible(false, false); });
  rightContainer = std::make_unique<ItemSynthesisRightContainer>(EngineExtends::FindChildWithPath(root, "RightContainer"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (const char* path : {"BgContainer/CloseButton", "BlurContainer/BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

void ItemPiecesMergeUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  ItemMgr& items = ItemMgr::Instance();
  // Four handlers are added here and the same four are removed in OnPreClose; a new one needs
  // both.
  items.OnMergeItemResAction.Add(this, &ItemPiecesMergeUI::onMerge);
  items.OnComposeItemResAction.Add(this, &ItemPiecesMergeUI::onCompose);
  items.OnPetPiecesItemAction.Add(this, &ItemPiecesMergeUI::onPetMerge);
  items.OnItemSyncAction.Add(this, &ItemPiecesMergeUI::onItemSync);
}

void ItemPiecesMergeUI::OnPreClose() {
  BaseUI::OnPreClose();
  ItemMgr& items = ItemMgr::Instance();
  items.OnMergeItemResAction.Remove(this, &ItemPiecesMergeUI::onMerge);
  items.OnComposeItemResAction.Remove(this, &ItemPiecesMergeUI::onCompose);
  items.OnPetPiecesItemAction.Remove(this, &ItemPiecesMergeUI::onPetMerge);
  items.OnItemSyncAction.Remove(this, &ItemPiecesMergeUI::onItemSync);
}

void ItemPiecesMergeUI::Show(const ItemConfig& _itemConfig) {
  HOTFIX_VOID(ItemPiecesMergeUI, Show, _itemConfig);
  CheckLoadResource();
  // Takes shared ownership of the row, or copies it when the table has none for this ID, because
  // item pushes redraw from it long after the caller's reference may be gone.
  itemConfig = ItemConfigMgr::Instance().GetSharedConfig(_itemConfig.ID);
  if (itemConfig == nullptr) itemConfig = std::make_shared<const ItemConfig>(_itemConfig);
  Refresh();
  SetVisible(true, false);
}

void ItemPiecesMergeUI::Show(std::uint32_t _itemId) {
  // An id without a row leaves the screen as it is: closed, or still showing the former item.
  if (const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemId)) Show(*row);
}

void ItemPiecesMergeUI::Refresh() {
  // The left panel stands for both, as the two are created together in OnInitUICtrl. Without a
  // stored row there is nothing to draw.
  if (!itemConfig || !leftContainer) return;
  leftContainer->Refresh(*itemConfig);
  rightContainer->Refresh(*itemConfig);
}

void ItemPiecesMergeUI::onMerge(const pb::MsgMergeItemRes& _res) {
  // The row is looked up only to make sure the item exists; an unknown id shows no reward.
  if (ItemConfigMgr::Instance().GetConfig(_res.itemid()) != nullptr) {
    ShowReward(RewardItem(eRewardItemType::eRTT_Item, _res.itemid(), _res.itemnumber(), 0));
  }
}

void ItemPiecesMergeUI::onCompose(const pb::MsgItemComposeRes& _res) {
  if (ItemConfigMgr::Instance().GetConfig(_res.itemid()) != nullptr) {
    ShowReward(RewardItem(eRewardItemType::eRTT_Item, _res.itemid(), _res.itemnumber(), 0));
  }
}

void ItemPiecesMergeUI::onPetMerge(const pb::MsgMergePetPiecesItemRes& _res) {
  // A pet result is checked against the pet table and shown with the pet reward type, since its id
  // is a pet id and not an item id.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_res.petid())) != nullptr) {
    ShowReward(RewardItem(eRewardItemType::eRTT_Pet, _res.petid(), _res.petnumber(), 0));
  }
}

// The item row stays the same here; the panels are redrawn for it after the bag has changed.
void ItemPiecesMergeUI::onItemSync() { Refresh(); }
