/*
 * Shows one recipe at a time and sends the request to compose its product. curItemId selects the
 * recipe, and Refresh looks it up and redraws the slots from the current bag counts. Tapping a
 * short material or closing moves curItemId along the back stack and calls Refresh again. Item
 * syncs take the same path while the screen is open, so the counts follow the bag without a reply
 * handler here.
 */
#include "pet/growth/degree/pet_degree_compose_ui.h"

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "item/manager/item_mgr.h"
#include "item/ui/synthesis/item_synthesis_containers.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/tools/pet_growth_rules.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members delete.
PetDegreeComposeUI::PetDegreeComposeUI() = default;
PetDegreeComposeUI::~PetDegreeComposeUI() {
  // Covers destruction without a preceding OnPreClose. The manager can be gone first at shutdown,
  // hence the HasInstance test.
  if (ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.Remove(this, &PetDegreeComposeUI::onItemSync);
}

void PetDegreeComposeUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  rewardItemWidget =
      std::make_unique<RewardItemWidget>(EngineExtends::FindChildWithPath(root, "LeftContainer/SynthesisBody/ItemTarget"), false);
  materialGO = EngineExtends::FindChildWithPath(root, "LeftContainer/SynthesisBody/FragmentContainer");
  for (std::size_t i = 0; i < kMaterialSlots; ++i) {
    // Node names count from 1: index 0 binds "Item1Fragment" and index 4 binds "Item5Fragment".
    itemWidgetList[i] = std::make_unique<RewardItemWidget>(
        EngineExtends::FindChildWithPath(root, "LeftContainer/SynthesisBody/FragmentContainer/Item" + std::to_string(i + 1) + "Fragment"),
        false);
  }
  detailContainer = std::make_unique<ItemSynthesisDetailContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/ItemDetailBody"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { OnCloseClick(); });
  tools.SetButtonEvent(root, "LeftContainer/SynthesisBody/SynthesisButton", [this] { OnSynthesisClick(); });
}

void PetDegreeComposeUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Removing before adding keeps a single subscription even if the screen is opened twice without
  // a close.
  ItemMgr::Instance().OnItemSyncAction.Remove(this, &PetDegreeComposeUI::onItemSync);
  ItemMgr::Instance().OnItemSyncAction.Add(this, &PetDegreeComposeUI::onItemSync);
}

void PetDegreeComposeUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.Remove(this, &PetDegreeComposeUI::onItemSync);
  // Stack and current item are reset together, so the next opening has no old recipe to go back
  // to, and Refresh does nothing while curItemId is 0.
  lastItemidList.clear();
  curItemId = 0;
}

void PetDegreeComposeUI::ShowUI(std::uint32_t _itemId) {
  HOTFIX_VOID(PetDegreeComposeUI, ShowUI, _itemId);
  // Loading comes first because Refresh dereferences widgets that OnInitUICtrl creates.
  CheckLoadResource();
  curItemId = _itemId;
  Refresh();
  SetVisible(true, false);
}

void PetDegreeComposeUI::Refresh() {
  if (curItemId == 0) return;
  const PetAdvancedCompositeConfig* recipe = PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(curItemId);
  if (recipe == nullptr) return;
  petAdvancedCompositeCfg = recipe;
  if (detailContainer) detailContainer->Refresh(curItemId);
  rewardItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, curItemId, 1, 0));
  rewardItemWidget->SetNumberVisible(false);
  for (auto& w : itemWidgetList) w->SetVisible(false);
  const std::size_t count = recipe->NeedItem.size();
  for (std::size_t i = 0; i < kMaterialSlots && i < count; ++i) {
    const std::uint32_t id = recipe->NeedItem[i];
    // A recipe listing fewer amounts than items counts the missing ones as 0. Such a slot reads
    // "held/0", and a tap on it does nothing because the held count already suffices.
    const std::uint32_t need = i < recipe->NeedItemNumber.size() ? recipe->NeedItemNumber[i] : 0;
    RewardItemWidget& w = *itemWidgetList[i];
    w.ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, id, need, 0));
    w.SetNumberVisible(true);
    w.SetNumberString(std::to_string(ItemMgr::Instance().GetItemNumber(id)) + "/" + std::to_string(need));
    w.SetBtnClick([this, id, need] { OnMaterialClick(id, need); });
    w.SetVisible(true);
  }
  // Gold goes into the first slot after the materials: two materials fill indexes 0 and 1, gold
  // takes 2. With five materials the block is skipped, which also keeps the index in range.
  if (count < kMaterialSlots) {
    RewardItemWidget& gold = *itemWidgetList[count];
    gold.ShowRewardItem(RewardItem(eRewardItemType::eRTT_Gold, 0, recipe->CostGold, 0));
    gold.SetNumberVisible(true);
    gold.SetNumberString(std::to_string(recipe->CostGold));
    // Slots are reused between recipes, so this one may still carry a material click from the
    // recipe shown before.
    gold.SetBtnClick(nullptr);
    gold.SetVisible(true);
  }
  // The row moves 75 units left per material, leaving gold out of the count: two materials give x
  // = -150, four give -300.
  if (materialGO) materialGO->transform()->SetLocalPosition({-75.0f * static_cast<float>(count), -120.0f, 0.0f});
}

void PetDegreeComposeUI::OnSynthesisClick() {
  const PetAdvancedCompositeConfig* recipe = petAdvancedCompositeCfg;
  if (recipe == nullptr || curItemId == 0) return;
  // A material without an item row stops the click silently, before the rule check can produce a
  // hint.
  for (const std::uint32_t id : recipe->NeedItem) {
    if (ItemConfigMgr::Instance().GetConfig(id) == nullptr) return;
  }
  // The check answers with send, or with a message id and arguments. An empty id means refusing
  // without a message; otherwise the first argument, or an empty string, is formatted into it.
  const PetSendCheck check = PetGrowthRules::CheckDegreeCompose(recipe, PetDegreeTool::ClientPurse());
  if (!check.send) {
    if (check.hint.empty()) return;
    const std::string arg = check.args.empty() ? std::string() : check.args[0];
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat(check.hint, arg));
    return;
  }
  pb::MsgPetDegreeCompositeReq req;
  // The request names the recipe row, not the product item. Nothing is redrawn here; the next item
  // sync does that.
  req.set_cfgid(recipe->ID);
  NetMgr::Instance().SendMsg(MSG_PET_DEGREE_COMPOSITE_REQ, req);
}

void PetDegreeComposeUI::OnMaterialClick(std::uint32_t _itemId, std::uint32_t _need) {
  // Needing 3 and holding 3 ends here; holding 2 goes on to the material's own recipe or, if it
  // has none, to the ways to obtain it.
  if (ItemMgr::Instance().GetItemNumber(_itemId) >= _need) return;
  if (PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(_itemId) != nullptr) {
    // The current item is pushed before it is overwritten. Going from item 10 to material 20
    // leaves 10 on the stack and 20 shown, and the close button then brings 10 back.
    lastItemidList.push_back(curItemId);
    curItemId = _itemId;
    Refresh();
    return;
  }
  if (GainApproachUI* ui = GainApproachUI::Instance()) ui->Show(_itemId);
}

void PetDegreeComposeUI::OnCloseClick() {
  if (lastItemidList.empty()) {
    SetVisible(false, false);
    return;
  }
  curItemId = lastItemidList.back();
  lastItemidList.pop_back();
  Refresh();
}
