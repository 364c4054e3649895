#include "modules/client_item_ports.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "battle/command/fight_send_command_tool.h"
#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_item_config.h"
#include "item/ui/nature/pet_new_character_ui.h"
#include "item/ui/item_add_pet_exp_ui.h"
#include "item/ui/pet_item_use_ui.h"
#include "item/ui/pet_use_item_ui.h"
#include "item/ui/item_select_frame_ui.h"
#include "item/perfect_catch/perfect_catch_pet_ui.h"
#include "item/giftbag/item_gift_bag_use_ui.h"
#include "item/ui/select_mutil_items_ui.h"
#include "item/ui/skill_item_use_ui.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_ports.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "pet/ui/learn/learn_new_skill_mgr.h"
#include "pet/ui/learn/learn_skill_ui.h"
#include "pet/ui/pet_gift_bag_ui.h"
#include "net/manager/server_time_mgr.h"
#include "pet/ui/widgets/pet_widget_hosts.h"
#include "engine/log/log.h"
#include "world/objects/scene_object.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

// A gift-bag item without contents whose first number names a species with an exclusive-item
// row is that species' offer note.
std::optional<std::uint32_t> PetGiftBagSpecies(const ItemConfig& _itemCfg) {
  if (!_itemCfg.GiftItem.empty() || _itemCfg.Param1 < 1.0f) return std::nullopt;
  const auto species = static_cast<std::uint32_t>(_itemCfg.Param1);
  if (PetExclusiveItemConfigMgr::Instance().GetConfigByPetId(species) == nullptr) return std::nullopt;
  return species;
}

std::uint64_t learnSkillItemSync = 0;

// The local player's object and the auto-walk, for an item that works at a point of a scene.
class ItemUseWalk final : public IItemUseWalkPort {
 public:
  std::optional<engine::Vector3> GetPlayerPosition() override {
    const SceneObject* player = WalkHosts::Instance().GetPlayerObject();
    if (player == nullptr) return std::nullopt;
    return player->GetPosition();
  }
  void WalkToScenePos(std::uint32_t _sceneId, engine::Vector3 _pos, std::function<void(bool)> _onFinish) override {
    AutoWalkMgr::Instance().WalkToScenePos(static_cast<std::int32_t>(_sceneId), _pos,
                                           [done = std::move(_onFinish)](bool finished, bool) {
                                             if (done) done(finished);
                                           });
  }
};

// The skill picker of skill items and the new-skill flow of the pet screens.
class ItemUsePetScreens final : public IItemUsePetScreens {
 public:
  void ShowSkillPicker(const pb::MsgPetInfo& _petInfo, std::function<void(std::uint32_t)> _onSkillSelect) override {
    if (SkillItemUseUI* ui = SkillItemUseUI::Instance()) ui->Show(&_petInfo, std::move(_onSkillSelect));
  }
  bool IsSkillPickerVisible() override {
    const SkillItemUseUI* ui = SkillItemUseUI::Instance();
    return ui != nullptr && ui->IsVisible();
  }
  void HideSkillPicker() override {
    if (SkillItemUseUI* ui = SkillItemUseUI::Instance()) ui->SetVisible(false, false);
  }
  void NewLearnSkill(const pb::MsgPetInfo& _petInfo, const std::vector<pb::MsgPetLearnSkillInfo>& _skills) override {
    std::vector<LearnNewSkillPetInfo> list{LearnNewSkillPetInfo{_petInfo, _skills}};
    LearnNewSkillMgr::Instance().NewLearnSkill(list, nullptr);
  }
  void ShowLearnSkill(const pb::MsgPetInfo& _petInfo, std::uint32_t _newSkillId,
                      std::function<void(std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t)> _onSelect) override {
    LearnSkillUI* ui = LearnSkillUI::Instance();
    if (ui == nullptr) return;
    // The learning screen closes once the choice is made; the item use answers it.
    ui->Show(&_petInfo, _newSkillId, [] {
      if (LearnSkillUI* shown = LearnSkillUI::Instance(); shown != nullptr && shown->IsVisible()) shown->SetVisible(false, false);
    }, std::move(_onSelect));
  }
};

// The item screens of the use flow: the team pet picker, the experience screen and the gift picker.
class ItemUseItemScreens final : public IItemUseItemScreens {
 public:
  void ShowGiftBagPicker(const ItemConfig& _itemCfg, std::uint32_t _preselect) override {
    // A species' offer note holds no contents: it opens that species' gift bag offer, which runs
    // for the note's second number of seconds from the moment it is read; its third names the
    // store's gift bag that sells the offer.
    if (const std::optional<std::uint32_t> species = PetGiftBagSpecies(_itemCfg)) {
      if (PetGiftBagUI* ui = PetGiftBagUI::Instance()) {
        const auto seconds = static_cast<std::uint32_t>(std::max(0.0f, _itemCfg.Param2));
        const auto giftBag = static_cast<std::uint32_t>(std::max(0.0f, _itemCfg.Param3));
        ui->ShowUI(*species, ServerTimeMgr::Instance().GetServerTimestamp() + seconds, giftBag);
        return;
      }
    }
    // A bag with choices opens on its contents, one to be ticked; the others (and a bag a reward
    // screen asks for with its wanted content) go to the multi-item picker with its count.
    if (_itemCfg.ItemType == eItemType::eIT_GiftBagSelect && _preselect == 0) {
      if (ItemGiftBagUseUI* ui = ItemGiftBagUseUI::Instance()) {
        ui->ShowGiftBagItem(_itemCfg.ID);
        return;
      }
    }
    if (SelectMutilItemsUI* ui = SelectMutilItemsUI::Instance()) ui->ShowUI(_itemCfg, _preselect);
  }
  void ShowExpItemScreen(std::uint32_t _petIndex, std::uint32_t _itemId) override {
    if (ItemAddPetExpUI* ui = ItemAddPetExpUI::Instance()) ui->ShowUI(_petIndex, _itemId);
  }
  bool IsExpItemScreenVisible() override {
    const ItemAddPetExpUI* ui = ItemAddPetExpUI::Instance();
    return ui != nullptr && ui->IsVisible();
  }
  void ShowExpItemUseRes(const pb::MsgUseItemRes& _res) override {
    if (ItemAddPetExpUI* ui = ItemAddPetExpUI::Instance()) ui->ShowUseItemRes(_res);
  }
  void ShowPetPicker(bool _isCarry, std::function<void(std::uint32_t)> _onPetSelect) override {
    if (PetItemUseUI* ui = PetItemUseUI::Instance()) ui->Show(_isCarry, std::move(_onPetSelect));
  }
  bool IsPetPickerVisible() override {
    const PetItemUseUI* ui = PetItemUseUI::Instance();
    return ui != nullptr && ui->IsVisible();
  }
  void HidePetPicker() override {
    if (PetItemUseUI* ui = PetItemUseUI::Instance()) ui->SetVisible(false, false);
  }
};

// The battle: a use in battle leaves as the player's battle command, and a skill item's skill is
// picked among the battle pet's skills.
class ItemUseFight final : public IItemUseFightPort {
 public:
  bool IsInFight() override { return FightMgr::Instance().IsInFight(); }
  void UseItemCommand(std::uint32_t _itemId, std::uint32_t _targetPos, std::uint32_t _skillIndex) override {
    const FightRoom* room = FightMgr::Instance().GetFightRoom();
    if (room == nullptr) return;
    FightSendCommandTool::UseItemCommand(room->GetPlayerFightIndex(), _itemId, _targetPos, _skillIndex, std::nullopt);
  }
  bool ShowFightPetSkillPicker(std::uint32_t _petIndex, std::function<void(std::uint32_t)> _onSkillSelect) override {
    const FightRoom* room = FightMgr::Instance().GetFightRoom();
    if (room == nullptr) return false;
    const PetInfo* pet = room->GetPetByPetkey(FightPetKey{PlayerMgr::Instance().GetDBID(), _petIndex});
    SkillItemUseUI* ui = pet != nullptr ? SkillItemUseUI::Instance() : nullptr;
    if (ui == nullptr) return false;
    ui->Show(pet, std::move(_onSkillSelect));
    return true;
  }
};

}  // namespace

void InstallItemUsePorts() {
  ItemUsePorts& ports = ItemUsePorts::Instance();
  if (ports.walk == nullptr) ports.walk = std::make_shared<ItemUseWalk>();
  if (ports.itemScreens == nullptr) ports.itemScreens = std::make_shared<ItemUseItemScreens>();
  if (ports.petScreens == nullptr) ports.petScreens = std::make_shared<ItemUsePetScreens>();
  if (ports.fight == nullptr) ports.fight = std::make_shared<ItemUseFight>();
  PerfectCatchPorts& perfectCatch = PerfectCatchPorts::Instance();
  if (!perfectCatch.showItemSelect) {
    // Single mode over the slot's fitting items; a cancel leaves the slot as it was.
    perfectCatch.showItemSelect = [](const std::vector<const ItemConfig*>& items, std::function<void(const ItemConfig*)> pick) {
      ItemSelectFrameUI* ui = ItemSelectFrameUI::Instance();
      if (ui == nullptr) return;
      std::vector<std::uint32_t> ids;
      for (const ItemConfig* row : items) {
        if (row != nullptr) ids.push_back(row->ID);
      }
      ui->ShowUI(
          [pick = std::move(pick)](const ItemConfig& row) {
            if (pick) pick(ItemConfigMgr::Instance().GetConfig(row.ID));
          },
          nullptr, [ids = std::move(ids)](const ItemConfig& row) { return std::find(ids.begin(), ids.end(), row.ID) != ids.end(); });
    };
  }
  PetWidgetHosts& petWidgets = PetWidgetHosts::Instance();
  if (!petWidgets.showUseItem) {
    petWidgets.showUseItem = [](std::shared_ptr<pb::MsgPetInfo> pet, PetUseItemTypes type) {
      if (PetUseItemUI* ui = PetUseItemUI::Instance()) ui->Show(std::move(pet), type);
    };
  }
  if (!petWidgets.showCharacter) {
    petWidgets.showCharacter = [](std::uint32_t nature) {
      if (PetNewCharacterUI* ui = PetNewCharacterUI::Instance()) ui->ShowUI(nature);
    };
  }
  // The learning screen follows the bag while open; the pet screens cannot see the bag.
  ItemMgr::Instance().OnItemSyncAction.Remove(learnSkillItemSync);
  learnSkillItemSync = ItemMgr::Instance().OnItemSyncAction.Add([] {
    auto* ui = dynamic_cast<LearnSkillUI*>(FindExistingUI("LearnSkillUI"));
    if (ui != nullptr && ui->IsVisible()) ui->OnItemSyncAction();
  });
}
