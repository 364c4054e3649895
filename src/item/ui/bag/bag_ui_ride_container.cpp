/*
 * Lists the owned rides through the same BagPageFill that serves the item page, and runs the panel
 * that previews, mounts and sells the selected one. The container's Refresh turns each bike id
 * into an entry; the fill picks one, and ShowItem passes its param1 on to the panel. The panel's
 * state is bikeCfgId, which its Refresh sets and its Clear zeroes, and both button handlers act on
 * it. Mounting and selling are handed to BikeMgr; the page shows a changed list only after its
 * next Refresh.
 */
#include "item/ui/bag/bag_ui_ride_container.h"

#include <vector>

#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "proto/msg_types.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/actor/bike_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

BagUIRideInfoWidget::BagUIRideInfoWidget(engine::GameObject* _parentGO, std::function<void()> _hideBag)
    : parentGO(_parentGO), hideBag(std::move(_hideBag)) {
  if (_parentGO == nullptr) return;
  if (auto* texture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "ModelTexture")) {
    preview = std::make_unique<ModelPreviewWidget>(texture);
  }
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DescLabel");
  priceLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SaleContainer/PriceLabel");
  useLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "UseButton/Label");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "UseButton", [this] { OnUseClick(); }, MSG_RIDE_BIKE_RES, nullptr);
  tools.SetButtonEvent(_parentGO, "SaleButton", [this] { OnSaleClick(); });
}

// Defaulted here because the header only forward-declares ModelPreviewWidget, and unique_ptr needs
// the full type to delete it.
BagUIRideInfoWidget::~BagUIRideInfoWidget() = default;

void BagUIRideInfoWidget::Refresh(std::uint32_t _bikeId) {
  // Clearing first means that an id without a row leaves an empty panel with bikeCfgId 0, so
  // neither button acts on the previous ride.
  Clear();
  const BikeConfig* bike = BikeConfigMgr::Instance().GetConfig(_bikeId);
  if (bike == nullptr) return;
  // Being ridden is tested before the type: the skateboard in use offers walking, another
  // skateboard gets the skateboard text, and any other ride the bike text.
  const char* key = BikeMgr::Instance().GetCurRideBikeId() == _bikeId ? "BagUI_RideInfo_UseWalk"
                    : bike->RideType == eRideType::eRT_SkateBoard  ? "BagUI_RideInfo_UseSkateBoard"
                                                                   : "BagUI_RideInfo_UseBike";
  if (engine::UILabel* l = useLabel.Get()) l->SetText(MsgCfgTool::GetMsgByMsgId(key));
  bikeCfgId = _bikeId;
  if (engine::UILabel* l = descLabel.Get()) l->SetText(bike->Description.value_or(""));
  if (engine::UILabel* l = priceLabel.Get()) l->SetText(std::to_string(bike->SaleNumber));
  if (preview) {
    CreateModelPreviewInfo info(eModelPreviewType::eMPT_Ride, _bikeId);
    preview->Refresh(info, 1.4f);
  }
}

void BagUIRideInfoWidget::Clear() {
  // 0 marks the panel as empty for both buttons. The use label keeps its last text.
  bikeCfgId = 0;
  if (engine::UILabel* l = descLabel.Get()) l->SetText("");
  if (engine::UILabel* l = priceLabel.Get()) l->SetText("");
  if (preview) preview->Clear();
}

void BagUIRideInfoWidget::SetVisable(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void BagUIRideInfoWidget::OnUseClick() {
  // Without a ride no request goes out, and the tool manager is told so because the button was
  // registered with the reply MSG_RIDE_BIKE_RES.
  if (bikeCfgId == 0) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  BikeMgr& bikes = BikeMgr::Instance();
  // The button toggles by the ride in use at the click: with 7 shown, riding 7 sends 0 to
  // dismount, while riding 3 sends 7.
  bikes.RideBike(bikes.GetCurRideBikeId() == bikeCfgId ? 0u : bikeCfgId);
  if (hideBag) hideBag();
}

void BagUIRideInfoWidget::OnSaleClick() {
  const BikeConfig* bike = bikeCfgId != 0 ? BikeConfigMgr::Instance().GetConfig(bikeCfgId) : nullptr;
  MessageBoxUI* box = bike != nullptr ? MessageBoxUI::Instance() : nullptr;
  if (box == nullptr) return;
  // Copied so that the confirmation sells the ride named in the message even if the panel shows
  // another by then. The callback does not capture the panel, so it can run after the panel is
  // gone.
  const std::uint32_t id = bikeCfgId;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("BagUI_IsSaleBike", bike->Name.value_or("")),
                    [id] { BikeMgr::Instance().SaleBike(id); }, nullptr, true);
}

BagUIRideContainer::BagUIRideContainer(engine::GameObject* _parentGO, std::function<void(const BagUIItemInfo&)> _onClick,
                                       std::function<void()> _hideBag)
    : parentGO(_parentGO), onClick(std::move(_onClick)) {
  if (_parentGO == nullptr) return;
  itemGridDict = std::make_unique<BagItemGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid"),
                                               EngineExtends::FindChildWithPath(_parentGO, "ScrollView/ItemButton"),
                                               engine::UISorting::Alphabetic);
  rideInfoWidget = std::make_unique<BagUIRideInfoWidget>(EngineExtends::FindChildWithPath(_parentGO, "RideInfoContainer"), std::move(_hideBag));
}

void BagUIRideContainer::Refresh(bool _isChangeTab, engine::GameObject* _nullSprite) {
  if (!itemGridDict) return;
  std::vector<BagUIItemInfo> entries;
  // Ride 7 gets the key 200,000,007 and carries no item record. The fill selects by rank and id,
  // not by the order of this list.
  for (const std::uint32_t id : BikeMgr::Instance().GetHaveBikeList()) entries.emplace_back(eBagUIItemType::eBUIIT_Bike, id);
  BagPageFill{*itemGridDict,
              bagItemInfo,
              _nullSprite,
              [this](bool on) { rideInfoWidget->SetVisable(on); },
              onClick,
              [this](const BagUIItemInfo* chosen) {
                if (chosen != nullptr) {
                  ShowItem(*chosen);
                } else {
                  rideInfoWidget->Clear();
                }
              },
              engine::Vector3(-307.0f, -114.0f, 0.0f),
              engine::Vector2(0.0f, 4.0f)}
      .Run(entries, _isChangeTab);
}

void BagUIRideContainer::ShowItem(const BagUIItemInfo& _shown) {
  BagPageFill::Select(itemGridDict.get(), bagItemInfo, _shown);
  // Taken from the stored copy, since Select may have destroyed the entry _shown refers to.
  if (rideInfoWidget) rideInfoWidget->Refresh(bagItemInfo->param1);
}

void BagUIRideContainer::ClearItemInfo() {
  // With no selection kept, the next fill falls back to the first cell.
  bagItemInfo.reset();
  if (rideInfoWidget) rideInfoWidget->Clear();
}

void BagUIRideContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool BagUIRideContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}
