/*
 * Drives one item use as a sequence of steps that is run again from the top after each answer.
 * useItem stops wherever it must ask for a walk, a pet or a skill; the callback stores the answer
 * in petIndex or skillIndex and calls useItem again, which then passes that step. clear ends a use
 * by dropping the row, after which a late callback finds nothing to do. Replies take a separate
 * path through onUseItemRes and depend on the item id in the message, not on the pending use.
 */
#include "item/use/item_use_mgr.h"

#include "core/util/hotfix_hook.h"
#include "item/handler/heal_item_handlers.h"
#include "item/handler/pet_item_handlers.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_ports.h"
#include "pet/manager/pet_mgr.h"

namespace {

ItemUsePorts& Ports() { return ItemUsePorts::Instance(); }

// No battle port counts as no battle. useItem relies on this when it calls the fight port without
// another null check.
bool InFight() { return Ports().fight != nullptr && Ports().fight->IsInFight(); }

}  // namespace

void ItemUseMgr::Init() {
  HOTFIX_VOID(ItemUseMgr, Init);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &ItemUseMgr::onStartSwitchGameStage);
  ItemMgr::Instance().OnUseItemResAction.Add(this, &ItemUseMgr::onUseItemRes);
  // Emptied first so that a repeated Init does not add a second set of handlers.
  itemList.clear();
  itemList.push_back(std::make_unique<HpValueItem>());
  itemList.push_back(std::make_unique<HpPercentItem>());
  itemList.push_back(std::make_unique<DyingHpPercentItem>());
  itemList.push_back(std::make_unique<HpValueHealItem>());
  itemList.push_back(std::make_unique<HpPercentHealItem>());
  itemList.push_back(std::make_unique<PPValueItem>());
  itemList.push_back(std::make_unique<PPPercentItem>());
  itemList.push_back(std::make_unique<PPAddSkillMaxItem>());
  itemList.push_back(std::make_unique<HealItem>());
  itemList.push_back(std::make_unique<TMItem>());
  itemList.push_back(std::make_unique<AddPetLvItem>());
  itemList.push_back(std::make_unique<AddPetExpItem>());
  itemList.push_back(std::make_unique<AddEffortValueItem>());
  itemList.push_back(std::make_unique<GoldCapItem>());
  itemList.push_back(std::make_unique<ChangeNatureItem>());
  itemList.push_back(std::make_unique<FriendshipItem>());
  itemList.push_back(std::make_unique<ConvertPetItem>());
  itemList.push_back(std::make_unique<ChangePetAbilityItem>());
  itemList.push_back(std::make_unique<ChangeSpecficPetAbilityItem>());
  itemList.push_back(std::make_unique<ChangeSpecficPetDreamAbilityItem>());
  itemList.push_back(std::make_unique<ChangeShinyItem>());
  itemList.push_back(std::make_unique<ChangeShinyTrainTankItem>());
}

void ItemUseMgr::Release() {
  HOTFIX_VOID(ItemUseMgr, Release);
  // Both managers are touched only if they still exist at this point.
  if (StageMgr::HasInstance()) StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &ItemUseMgr::onStartSwitchGameStage);
  if (ItemMgr::HasInstance()) ItemMgr::Instance().OnUseItemResAction.Remove(this, &ItemUseMgr::onUseItemRes);
  clear();
}

void ItemUseMgr::UseItem(std::uint32_t _itemId) {
  HOTFIX_VOID(ItemUseMgr, UseItem, _itemId);
  // Cleared before the checks, so a refused request also ends the use that was pending.
  clear();
  auto row = ItemConfigMgr::Instance().GetSharedConfig(_itemId);
  if (!row || !ItemMgr::Instance().IsContain(_itemId)) return;
  itemConfig = std::move(row);
  useItem();
}

// Stores the item without running any step, so nothing is asked or sent here.
void ItemUseMgr::SetItem(const ItemConfig& _itemCfg) {
  HOTFIX_VOID(ItemUseMgr, SetItem, _itemCfg);
  clear();
  if (!ItemMgr::Instance().IsContain(_itemCfg.ID)) return;
  itemConfig = ItemConfigMgr::Instance().GetSharedConfig(_itemCfg.ID);
  // With no table row for this ID, the manager keeps its own copy and does not depend on the
  // caller's object.
  if (!itemConfig) itemConfig = std::make_shared<const ItemConfig>(_itemCfg);
}

// Returns the first handler of the type, still owned by itemList, or null when the type has none.
// Callers must handle null: IsCanUsePetItem then allows the pet, and onUseItemRes falls back to
// its general messages.
IItem* ItemUseMgr::GetItem(eItemType _type) const {
  for (const auto& item : itemList) {
    if (item->GetItemType() == _type) return item.get();
  }
  return nullptr;
}

bool ItemUseMgr::IsCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) const {
  IItem* item = GetItem(_itemCfg.ItemType);
  return item == nullptr || item->CheckCanUsePetItem(_itemCfg, _petInfo);
}

void ItemUseMgr::useItem() {
  if (!itemConfig) return;
  // A second owner of the row: clear() or a callback that runs at once may reset itemConfig while
  // this step is still reading it.
  const std::shared_ptr<const ItemConfig> row = itemConfig;
  // 1. The item's place; without a player object the server alone judges the distance.
  if (row->SceneID != 0 && Ports().walk != nullptr) {
    const auto at = Ports().walk->GetPlayerPosition();
    // Exactly 3.0 away is close enough; 3.01 starts a walk.
    if (at && engine::Vector3::Distance(*at, row->Position) > kUseDistance) {
      // Set before the walk is requested, because a callback that runs at once must be the last to
      // write the flag.
      isWaitWalk = true;
      Ports().walk->WalkToScenePos(row->SceneID, row->Position, [this](bool reached) {
        isWaitWalk = false;
        // Arrival starts again at step 1, so the distance is measured anew. A walk that ends short
        // leaves the item pending.
        if (reached) useItem();
      });
      return;
    }
  }
  // 2. Gift bags: the picker sends the use.
  if (row->UseType == eItemUseType::eIUST_GiftBag) {
    if (Ports().itemScreens != nullptr) Ports().itemScreens->ShowGiftBagPicker(*row, 0);
    clear();
    return;
  }
  // 3. Stamina.
  if (row->ItemType == eItemType::eIT_Addpower && Ports().power != nullptr && !Ports().power->CheckPlayerPowerLimit()) {
    clear();
    return;
  }
  // 4. Scene items.
  if (row->UseType == eItemUseType::eIUST_Scene) {
    // A scene item names no pet or skill, so container, position and skill are all sent as 0.
    ItemMgr::Instance().UseItem(row->ID, 1, 0, 0, 0);
    clear();
    return;
  }
  // 5.
  const bool inFight = InFight();
  // 6. An experience item for a chosen pet goes on in its own screen, which sends the use.
  if (petIndex != 0 && row->ItemType == eItemType::eIT_Exp) {
    if (Ports().itemScreens != nullptr) Ports().itemScreens->ShowExpItemScreen(petIndex, row->ID);
    // Returns without clear(): the item and pet stay pending until a new use or a stage switch.
    return;
  }
  // 7. The pet.
  if (petIndex == 0 && (row->UseType == eItemUseType::eIUST_ForPet || row->UseType == eItemUseType::eIUST_ForPetSkill)) {
    if (Ports().itemScreens == nullptr) {
      clear();
      return;
    }
    Ports().itemScreens->ShowPetPicker(false, [this](std::uint32_t index) { onPetSelect(index); });
    return;
  }
  // 8. Ready: the picker counts skills from 1, the server from 0.
  if (skillIndex != 0 || row->UseType != eItemUseType::eIUST_ForPetSkill) {
    // The third skill arrives as 3 and is sent as 2. Items that need no skill send 0 as well,
    // which is also what the first skill sends.
    const std::uint32_t sentSkill = skillIndex != 0 ? skillIndex - 1 : 0;
    if (inFight) {
      Ports().fight->UseItemCommand(row->ID, petIndex, sentSkill);
    } else {
      ItemMgr::Instance().UseItem(row->ID, 1, ePCT_TeamContainer, petIndex, sentSkill);
    }
    // The use is forgotten as soon as it is sent; the reply brings its own item id.
    clear();
    return;
  }
  // 9. The skill.
  const auto onSkill = [this](std::uint32_t index) { onSkillSelect(index); };
  bool shown = false;
  if (inFight) {
    shown = Ports().fight->ShowFightPetSkillPicker(petIndex, onSkill);
  } else if (const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfo(petIndex); pet && Ports().petScreens != nullptr) {
    Ports().petScreens->ShowSkillPicker(*pet, onSkill);
    shown = true;
  }
  // With no picker open no answer can come, so the use ends here, for example when the chosen team
  // place is empty.
  if (!shown) clear();
}

// Positions count from 1, because petIndex 0 means the pet has not been chosen yet.
void ItemUseMgr::onPetSelect(std::uint32_t _petIndex) {
  petIndex = _petIndex;
  useItem();
}

void ItemUseMgr::onSkillSelect(std::uint32_t _skillIndex) {
  skillIndex = _skillIndex;
  useItem();
}

// Back to idle. A walk already under way is not stopped here; its callback finds no item and
// useItem returns at once.
void ItemUseMgr::clear() {
  isWaitWalk = false;
  petIndex = 0;
  skillIndex = 0;
  itemConfig.reset();
}

// The order decides what is shown: failure first, then the handler of the item's type, then the
// gift list, then the common success text. A reply for an item without a row is ignored.
void ItemUseMgr::onUseItemRes(const pb::MsgUseItemRes& _res) {
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_res.itemid());
  if (row == nullptr) return;
  const std::string name = row->Name.value_or("");
  if (!_res.issuccess()) {
    ItemUseShow::Hint("ItemUseFailed_Common", name);
    return;
  }
  if (IItem* item = GetItem(row->ItemType)) {
    item->OnUseItemReturnHandle(_res);
    return;
  }
  if (row->UseType == eItemUseType::eIUST_GiftBag) {
    std::vector<RewardItem> rewards;
    for (const pb::MsgItemGiftBagInfo& gift : _res.itemuseresult().giftbaginfo()) {
      rewards.emplace_back(eRewardItemType::eRTT_Item, gift.itemid(), gift.itemnumber(), 0);
    }
    // An empty gift list shows nothing, not even the common success text.
    if (!rewards.empty() && Ports().rewards != nullptr) Ports().rewards->ShowRewardUI(rewards);
    return;
  }
  ItemUseShow::Hint("ItemUseSccess_Common", name);
}

void ItemUseMgr::onStartSwitchGameStage(eGameStage _target, eGameStage _current) {
  // A walk into another world scene switches the main stage to itself; the use waits on.
  if (isWaitWalk && _target == eGS_Main && _current == eGS_Main) return;
  // The use is dropped before the pickers are hidden, so an answer given while they close starts
  // nothing.
  clear();
  if (Ports().petScreens != nullptr && Ports().petScreens->IsSkillPickerVisible()) Ports().petScreens->HideSkillPicker();
  if (Ports().itemScreens != nullptr && Ports().itemScreens->IsPetPickerVisible()) Ports().itemScreens->HidePetPicker();
}
