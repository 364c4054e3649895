#include "modules/client_pet_ports.h"

#include <algorithm>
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
#include "world/map/map_tool.h"
#include "world/objects/player_base_object.h"
#include "world/player/player_mgr.h"
#include "world/preview/model_preview_mgr.h"

namespace {

class BagAndCurrencies final : public IPetHoldingsPort {
 public:
  std::uint32_t GetItemNumber(std::uint32_t _itemId) override { return ItemMgr::Instance().GetItemNumber(_itemId); }
  bool IsContainItemType(eItemType _type) override { return ItemMgr::Instance().IsContainItemType(_type); }
  std::uint64_t GetGold() override { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold); }
  std::uint64_t GetDiamond() override { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond); }
};

// The local player as the pets see it: the level the server pushed, the player object's follow
// pet and the maps' pet-dex reward.
class LocalPlayer final : public IPetPlayerPort {
 public:
  std::uint32_t GetLevel() override { return static_cast<std::uint32_t>(std::max(0, PlayerMgr::Instance().GetLevel())); }
  bool CreateFollowPet() override {
    auto* player = dynamic_cast<PlayerBaseObject*>(PlayerMgr::Instance().GetPlayerObject());
    if (player == nullptr) return false;
    player->CreateFollowPet();
    return true;
  }
  bool IsHaveMapPetDexReward() override { return MapTool::IsHaveMapPetDexReward(); }
};

}  // namespace

void InstallPetPorts() {
  PetPorts& ports = PetPorts::Instance();
  if (ports.holdings == nullptr) ports.holdings = std::make_shared<BagAndCurrencies>();
  if (ports.player == nullptr) ports.player = std::make_shared<LocalPlayer>();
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
