/*
 * Routes requests from the pet screen, rewards, the dex and the grass hint to the screens that
 * answer them. The pet screen gets one shared route object, while the others get single functions
 * that end in a common helper for opening pet information by config id. Everything is installed
 * only where nothing is set yet. A request whose native screen has no instance is dropped
 * silently; a missing script screen is logged.
 */
#include "modules/client_pet_info_routes.h"

#include <memory>
#include <string>

#include "config/tables/pet_config.h"
#include "engine/log/log.h"
#include "hotfix/model/il_object_model.h"
#include "item/ui/skill_machine_ui.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ui.h"
#include "item/ui/pet_wear_item_ui.h"
#include "pet/ui/dex/pet_dex_hosts.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "pet/ui/info/pet_info_ui.h"
#include "pet/ui/pet_screen_ports.h"
#include "proto/pet.pb.h"
#include "world/pets/hint/grass_hint_hosts.h"

namespace {

// Opens the screen from a config id and a type alone, for callers that have no pet record.
// ShowPetInfo below passes a full record instead.
void ShowPetInfoOf(std::uint32_t _petCfgId, ePetType _type) {
  if (PetInfoUI* ui = PetInfoUI::Instance()) ui->ShowUI(_petCfgId, _type);
}

// The reward, dex, pet information and held-item screens, the reset rule pop-up and the
// hot-loaded screens.
class PetScreenRoutes final : public IPetScreenRoutes {
 public:
  void ShowRewards(const std::vector<RewardItem>& _items,
                   const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes) override {
    if (RewardUI* ui = RewardUI::Instance()) {
      // The runes are copied in order from the protobuf field into a vector, so the caller's
      // message is left untouched.
      ui->ShowRewardUI(_items, std::vector<pb::MsgRuneDataInfo>(_runes.begin(), _runes.end()), true, nullptr);
    }
  }
  // The script screen gets the species id, or the pet's object id when a pet is given.
  void ShowScriptScreen(const std::string& _typeName, const std::string& _method, const pb::MsgPetInfo* _petInfo,
                        const PetConfig* _petCfg, bool) override {
    ILObjectModel* screen = ILObjectModel::GetSingleInstance(_typeName, true);
    if (screen == nullptr) {
      ELOG_WARN("pet screen: no script screen {}", _typeName);
      return;
    }
    // The pet record wins over the config. With object id 9001 and config ID 25 the script gets
    // 9001; without the record it gets 25. With neither, the method is still called, with an empty
    // value.
    const ILObjectModel::Value arg = _petInfo != nullptr ? ILObjectModel::Value(_petInfo->petobjid())
                                     : _petCfg != nullptr ? ILObjectModel::Value(static_cast<std::uint32_t>(_petCfg->ID))
                                                          : ILObjectModel::Value();
    // A failed call is only logged. The route returns nothing, so the caller does not learn of it.
    if (!screen->InvokeSingleArg(_method, arg)) ELOG_WARN("pet screen: {}.{} failed", _typeName, _method);
  }
  void ShowDexInfo(const PetConfig& _petCfg) override {
    // The dex screen is given the manager's shared row, looked up by ID, rather than the caller's
    // reference.
    if (PetDexInfoUI* dex = PetDexInfoUI::Instance()) dex->ShowUI(PetConfigMgr::Instance().GetSharedConfig(_petCfg.ID), false);
  }
  void ShowPetInfo(const pb::MsgPetInfo& _petInfo) override {
    // The record's address is handed over, so the record must stay alive at least for the length
    // of this call.
    if (PetInfoUI* ui = PetInfoUI::Instance()) ui->ShowUI(&_petInfo);
  }
  void ShowWearItem(ePetContainerType _ePCT, std::uint32_t _index, std::uint32_t _wearItemType) override {
    if (PetWearItemUI* ui = PetWearItemUI::Instance()) ui->ShowUIWithPet(_ePCT, _index, _wearItemType);
  }
  void ShowResetRule() override {
    if (SmallRuleUI* ui = SmallRuleUI::Instance()) ui->ShowUI(eRuleUIType::PetReset);
  }
};

}  // namespace

void InstallPetInfoRoutes() {
  PetScreenPorts& screens = PetScreenPorts::Instance();
  if (screens.routes == nullptr) screens.routes = std::make_shared<PetScreenRoutes>();
  RewardPorts& rewards = RewardPorts::Instance();
  if (!rewards.showPetInfo) {
    rewards.showPetInfo = [](std::uint32_t id, std::uint32_t type) {
      // Only type 1 opens the shiny form; any other number, such as 0 or 2, opens the normal one.
      ShowPetInfoOf(id, type == 1 ? ePetType::ePT_Shiny : ePetType::ePT_Normal);
    };
  }
  if (!screens.showSkillMachine) {
    screens.showSkillMachine = [] {
      if (SkillMachineUI* ui = SkillMachineUI::Instance()) ui->ShowUI();
    };
  }
  PetDexHosts& dex = PetDexHosts::Instance();
  if (!dex.showPetInfo) {
    // The last flag has no name because this route does not use it; species and shininess alone
    // decide what opens.
    dex.showPetInfo = [](const PetConfig& petCfg, bool isShiny, bool) {
      ShowPetInfoOf(static_cast<std::uint32_t>(petCfg.ID), isShiny ? ePetType::ePT_Shiny : ePetType::ePT_Normal);
    };
  }
  GrassHintHosts& grass = GrassHintHosts::Instance();
  // The hint passes just an id, so the normal form is shown every time.
  if (!grass.showPetInfo) grass.showPetInfo = [](std::uint32_t id) { ShowPetInfoOf(id, ePetType::ePT_Normal); };
}
