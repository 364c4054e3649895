#include "modules/client_pet_ports.h"

#include <memory>

#include "config/tables/store_config.h"
#include "item/manager/item_mgr.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_tool.h"
#include "pet/view/ability_plane_preview.h"
#include "pet/view/pet_follow_view.h"
#include "pet/view/pet_model_preview.h"
#include "store/currency/currency_mgr.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/actor/follow_logic.h"
#include "world/preview/model_preview_mgr.h"

namespace {

class BagAndCurrencies final : public IPetHoldingsPort {
 public:
  std::uint32_t GetItemNumber(std::uint32_t _itemId) override { return ItemMgr::Instance().GetItemNumber(_itemId); }
  bool IsContainItemType(eItemType _type) override { return ItemMgr::Instance().IsContainItemType(_type); }
  std::uint64_t GetGold() override { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold); }
};

}  // namespace

void InstallPetPorts() {
  PetPorts& ports = PetPorts::Instance();
  if (ports.holdings == nullptr) ports.holdings = std::make_shared<BagAndCurrencies>();
  UIWidgetHooks& widgets = UIWidgetHooks::Instance();
  if (!widgets.createPetObjectSkin) {
    widgets.createPetObjectSkin = [](std::uint32_t id, std::int32_t sex, bool shiny) {
      return PetTool::CreatePetObjectSkin(static_cast<std::int32_t>(id), static_cast<ePetSexType>(sex), shiny);
    };
  }
  FollowViewHost& follow = FollowViewHost::Instance();
  if (!follow.create) {
    follow.create = [](FollowPetObject& pet, engine::Animator* animator) -> std::unique_ptr<IFollowView> {
      return std::make_unique<PetFollowView>(pet, animator);
    };
  }
  ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
  if (!previews.HasPreviewClass(ePMT_Pet)) {
    previews.SetPreviewClass(ePMT_Pet, [](engine::GameObject* root) { return std::make_unique<PetModelPreview>(root); });
  }
  if (!previews.HasPreviewClass(ePMT_AbilityPlane)) {
    previews.SetPreviewClass(ePMT_AbilityPlane,
                             [](engine::GameObject* root) { return std::make_unique<AbilityPlanePreview>(root); });
  }
}
