#include "modules/client_pet_ports.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "engine/script/script_domain.h"
#include "hotfix/adaptor/component_il_adaptor.h"
#include "hotfix/app/il_app.h"
#include "item/manager/item_mgr.h"
#include "item/ui/pet_wear_item_ui.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/reward/reward_ui.h"
#include "pet/growth/extra/pet_extra_value_mgr.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/pet_ports.h"
#include "core/util/engine_extends.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "pet/ui/nearby_pet_ui.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/reinforce/pet_reinforce_info_module.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/storage/pet_computer_container.h"
#include "pet/ui/storage/pet_computer_hosts.h"
#include "pet/view/ability_plane_preview.h"
#include "pet/view/pet_follow_view.h"
#include "pet/view/pet_model_preview.h"
#include "store/currency/currency_mgr.h"
#include "ui/ui_init_mgr.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/actor/follow_logic.h"
#include "world/map/map_tool.h"
#include "world/objects/player_base_object.h"
#include "world/pets/scene_pet_hosts.h"
#include "world/player/player_mgr.h"
#include "world/preview/model_preview_mgr.h"

namespace {

// The pet screen's ways out: rewards and the held-item picker are in this client; the script,
// dex, pet-information and rule screens are not yet, and their asks are logged.

class BagAndCurrencies final : public IPetHoldingsPort {
 public:
  std::uint32_t GetItemNumber(std::uint32_t _itemId) override { return ItemMgr::Instance().GetItemNumber(_itemId); }
  bool IsContainItemType(eItemType _type) override { return ItemMgr::Instance().IsContainItemType(_type); }
  std::uint64_t GetGold() override { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold); }
  std::uint64_t GetDiamond() override { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond); }
};

// The degree red point: an item to wear or a raise possible now.
class DegreeChecks final : public IPetDegreePort {
 public:
  bool IsCanDegree(const pb::MsgPetInfo& _petInfo) override { return PetDegreeTool::IsPetDegreeCanWearOrUp(&_petInfo); }
};

// The extra values of every handed-out record, from the handlers hot-loaded code registered.
class ExtraValues final : public IPetExtraValuePort {
 public:
  void FillPetExtraVal(pb::MsgPetInfo& _petInfo) override { PetExtraValueMgr::Instance().FillPetExtraVal(&_petInfo); }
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

// The storage box as the pet screen's storage panel, built from its part on the screen's anchor. A
// pick in it reaches the screen through the box's host (PetNewUI::SelectPetInfo).
class StoragePanel final : public IPetComputerPanel {
 public:
  StoragePanel(engine::GameObject* _boxGO, std::function<void()> _onClose)
      : box(std::make_unique<PetComputerContainer>(_boxGO, std::move(_onClose))) {}
  bool IsVisible() override { return box->IsVisible(); }
  void Hide() override { box->SetVisible(false, false); }
  void RefreshGrid() override { box->Refresh(false); }
  void RefreshTeamRow() override { box->RefreshTeamContainer(); }
  void RefreshPetInfo(ePetContainerType _ePCT, std::uint32_t _index) override { box->RefrePetInfoContainer(_ePCT, _index); }
  void OnSystemFunctionUpdateAction() override { box->OnSystemFunctionUpdateAction(); }
  void ShowByReinforce(std::uint32_t _star) override { box->ShowByReinforce(_star); }
  void UnCheck(std::uint32_t _bagPos) override { box->UnCheck(_bagPos); }
  engine::GameObject* GetPetEntryByCfgId(std::uint32_t _petCfgId) const override {
    PetComputerGridItem* item = box->GetPetItemByCfgId(_petCfgId);
    return item != nullptr ? item->GetGameObject() : nullptr;
  }
  engine::GameObject* GetFirstPetEntry() const override {
    PetComputerGridItem* item = box->GetFirstGridItem();
    return item != nullptr ? item->GetGameObject() : nullptr;
  }
  engine::GameObject* GetTotemsWidget(std::int32_t _n) const override { return box->GetTotemsWidget(_n); }

 private:
  std::unique_ptr<PetComputerContainer> box;
};

// The pet screen's ways out. The dex is built; the other screens wait on the waiting list and open
// nothing until they land.

// The bag's changes reach the pet screen's red points.
struct PetItemSyncRelay {
  void OnItemSync() { PetScreenPorts::Instance().OnItemSyncAction.Invoke(); }
};

}  // namespace

void InstallPetPorts() {
  PetPorts& ports = PetPorts::Instance();
  if (ports.holdings == nullptr) ports.holdings = std::make_shared<BagAndCurrencies>();
  if (ports.player == nullptr) ports.player = std::make_shared<LocalPlayer>();
  if (ports.degree == nullptr) ports.degree = std::make_shared<DegreeChecks>();
  if (ports.extraValue == nullptr) ports.extraValue = std::make_shared<ExtraValues>();
  UIWidgetHooks& widgets = UIWidgetHooks::Instance();
  if (!widgets.createPetObjectSkin) {
    widgets.createPetObjectSkin = [](std::uint32_t id, std::int32_t sex, bool shiny) {
      return PetTool::CreatePetObjectSkin(static_cast<std::int32_t>(id), static_cast<ePetSexType>(sex), shiny);
    };
  }
  ScenePetHosts& scenePets = ScenePetHosts::Instance();
  if (!scenePets.showNearbyPets) {
    // The panel holds the pets; whether it stands is its row of the main scene's screens (some
    // pet near and the main scene up), applied again here as the pets come and go.
    scenePets.showNearbyPets = [](const std::vector<NearbyScenePet>& near) {
      if (!UIInitMgr::Instance().IsInitUIAllLoaded()) return;
      NearbyPetUI* ui = NearbyPetUI::Instance();
      if (ui == nullptr) return;
      std::vector<std::pair<std::uint32_t, std::uint32_t>> slots;
      for (const NearbyScenePet& pet : near) slots.emplace_back(pet.petId, pet.footprints);
      if (!slots.empty()) ui->CheckLoadResource();
      ui->RefreshSlots(slots);
      MainSceneUIMgr::Instance().RefreshMainSceneScreen(ui);
    };
  }
  PetScreenPorts& screens = PetScreenPorts::Instance();
  if (!screens.setComputerRedPoint) {
    screens.setComputerRedPoint = [](bool red) {
      MainIconUI* icons = MainIconUI::Instance();
      if (MainBottomIconItem* item = icons != nullptr ? icons->GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Computer) : nullptr) {
        item->SetRedPoint(red);
      }
    };
  }
  // Added again after a reset of the managers, never twice.
  static PetItemSyncRelay itemRelay;
  ItemMgr::Instance().OnItemSyncAction.Remove(&itemRelay, &PetItemSyncRelay::OnItemSync);
  ItemMgr::Instance().OnItemSyncAction.Add(&itemRelay, &PetItemSyncRelay::OnItemSync);
  if (!screens.addScriptComponent) {
    screens.addScriptComponent = [](engine::GameObject* go, const std::string& type) {
      AttachScriptComponent(ILApp::Instance().AppDomain(), go, type);
    };
  }
  if (!screens.computer) {
    screens.computer = [](engine::GameObject* anchor, std::function<void(ePetContainerType, std::uint32_t)>,
                          std::function<void()> onClose) -> std::unique_ptr<IPetComputerPanel> {
      engine::GameObject* part = anchor != nullptr ? PetAttrPanel::InstantiatePart("PetComputerContainer", anchor) : nullptr;
      engine::GameObject* boxGO = EngineExtends::FindChildWithPath(part, "PetComputerContainer");
      if (boxGO == nullptr) return nullptr;
      return std::make_unique<StoragePanel>(boxGO, std::move(onClose));
    };
  }
  PetComputerHosts& box = PetComputerHosts::Instance();
  if (!box.selectPetInfo) {
    box.selectPetInfo = [](ePetContainerType container, std::uint32_t index) {
      if (PetNewUI* screen = PetNewUI::Instance()) screen->SelectPetInfo(container, index);
    };
  }
  if (!box.reinforceBagPetClicked) {
    // The reinforce tab of a pet screen that registers it; the shipped screen does not.
    box.reinforceBagPetClicked = [](std::uint32_t pos, std::shared_ptr<pb::MsgPetInfo> pet) {
      PetNewUI* screen = PetNewUI::Instance();
      if (auto* reinforce = screen != nullptr ? screen->GetPetUIInfoModule<PetReinforceInfoModule>(ePUITT_Reinforce) : nullptr) {
        reinforce->BagPetClicked(pos, std::move(pet));
      }
    };
  }
  PetConvertHosts& convert = PetConvertHosts::Instance();
  if (!convert.shownPetObjId) {
    convert.shownPetObjId = []() -> std::uint64_t {
      const PetNewUI* screen = PetNewUI::Instance();
      if (screen == nullptr) return 0;
      const auto pet = PetMgr::Instance().GetPetInfo(screen->GetPetContainerType(), screen->GetCurrentPetIndex());
      return pet != nullptr ? pet->petobjid() : 0;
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

bool AttachScriptComponent(engine::script::ScriptDomain* _domain, engine::GameObject* _go, const std::string& _type) {
  if (_domain == nullptr || _go == nullptr) return false;
  const std::string fullName = "Hot." + _type;
  // No signed script provides it: the object simply goes without.
  if (!_domain->HasType(fullName)) {
    ELOG_DEBUG("scripts: no component class {}", fullName);
    return false;
  }
  try {
    ComponentILAdaptor::AddComponent(*_domain, engine::script::ToValue(_go), fullName);
  } catch (const std::exception& e) {
    ELOG_WARN("scripts: component {} not added: {}", fullName, e.what());
    return false;
  }
  return true;
}
