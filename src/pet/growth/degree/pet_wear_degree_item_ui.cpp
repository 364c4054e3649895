/*
 * Fills and shows the pop-up for one item on one pet, and sends the wear request when the player
 * confirms. ShowUI stores the pet and the item row, which OnUseClick reads later, so it has to
 * come first.
 */
#include "pet/growth/degree/pet_wear_degree_item_ui.h"

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetWearDegreeItemUI::PetWearDegreeItemUI() = default;
PetWearDegreeItemUI::~PetWearDegreeItemUI() = default;

void PetWearDegreeItemUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  targetItem = std::make_unique<RewardItemWidget>(EngineExtends::FindChildWithPath(root, "RwdItemWidget"), false);
  itemName = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemNameLabel");
  itemNumber = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemNumLabel/Label");
  itemDesc = EngineExtends::GetChildControl<engine::UILabel>(root, "DescribeLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "UseButton", [this] { OnUseClick(); }, MSG_PET_DEGREE_WEAR_ITEM_RES, nullptr);
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void PetWearDegreeItemUI::ShowUI(std::shared_ptr<const pb::MsgPetInfo> _petInfo, std::uint32_t _itemId) {
  HOTFIX_VOID(PetWearDegreeItemUI, ShowUI, _petInfo.get(), _itemId);
  if (_petInfo == nullptr) return;
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_itemId);
  if (item == nullptr) return;
  // Must come before the widgets are used: targetItem is null until OnInitUICtrl has created it.
  CheckLoadResource();
  // Sharing ownership keeps this pet message alive until the tap, even if the caller lets go of
  // it.
  msgPetInfo = std::move(_petInfo);
  itemCfg = item;
  if (PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo.get(), _itemId)) return;
  targetItem->ShowItemConfig(*item);
  pet_ui::Text(itemName, item->Name.value_or(std::string()));
  pet_ui::Text(itemNumber, std::to_string(ItemMgr::Instance().GetItemNumber(_itemId)));
  pet_ui::Text(itemDesc, item->Description.value_or(std::string()));
  SetVisible(true, false);
}

void PetWearDegreeItemUI::OnUseClick() {
  // Both are null until the first successful ShowUI.
  if (msgPetInfo == nullptr || itemCfg == nullptr) return;
  // The request names the pet by container and index, so the place is looked up at the tap, not
  // when the pop-up opens: the pet may have moved in between. Without a place nothing is sent and
  // the pop-up stays open.
  const auto pos = PetMgr::Instance().GetPetContainerPosByPetId(msgPetInfo->petobjid());
  // The button stays locked until its reply or the time-out, as every guarded button does.
  if (!pos || PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo.get(), itemCfg->ID)) return;
  pb::MsgPetDegreeWearItemReq req;
  req.mutable_petposinfo()->set_container(static_cast<std::uint32_t>(pos->ePCT));
  req.mutable_petposinfo()->set_posindex(pos->index);
  req.set_itemid(itemCfg->ID);
  NetMgr::Instance().SendMsg(MSG_PET_DEGREE_WEAR_ITEM_REQ, req);
  SetVisible(false, false);
}
