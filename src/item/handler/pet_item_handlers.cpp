/*
 * Runs the two halves of using a pet item: a check that answers yes or shows a refusal, and a
 * reply step that turns the server's result into a message. Checks read the item row and the pet
 * record they are given, and two of them also need the current item of ItemUseMgr. Reply steps
 * find the pet either by the container and position echoed in param1 and param2 or by the object
 * id inside the result, and stay silent when a record they look up is absent. Learnt skills go to
 * the petScreens port instead. The handlers keep no state of their own.
 */
#include "item/handler/pet_item_handlers.h"

#include <algorithm>
#include <vector>

#include "config/tables/character_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/skill_config.h"
#include "core/util/composite_format.h"
#include "engine/log/log.h"
#include "item/use/item_pet_lookup.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_ports.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_tool.h"
#include "ui/ui_framework_hooks.h"

namespace {

// Null when the table has no row for the id, so callers test the result before they read a name or
// a limit.
const PetConfig* Species(std::uint32_t petCfgId) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petCfgId));
}

// A config row may lack a name; the message is then still shown, with nothing in that place.
std::string Name(const std::optional<std::string>& name) { return name.value_or(""); }

// Without a player port the lookup falls back to level 0, so callers must be ready for null.
const CharacterConfig* PlayerLevelRow() {
  const auto& player = PetPorts::Instance().player;
  return CharacterConfigMgr::Instance().GetConfig(player ? player->GetLevel() : 0u);
}

// Takes the plain number used in pet records, replies and item parameters and casts it to the
// table's key type; null means that the ability has no row.
const PetAbilityConfig* Ability(std::uint32_t ability) {
  return PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(ability));
}

// The new-skill flow for a pet of the team or the storage.
void NewLearnSkill(std::uint64_t petId, const pb::MsgPetLearnSkillInfoList& list) {
  // An empty list is the normal case of a use that taught nothing, and it ends here before the pet
  // is looked up.
  if (list.skillinfo_size() == 0) return;
  const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(petId);
  const auto& screens = ItemUsePorts::Instance().petScreens;
  if (!pet || screens == nullptr) return;
  // The braces build a separate list from the repeated field, one entry per learnt skill.
  screens->NewLearnSkill(*pet, {list.skillinfo().begin(), list.skillinfo().end()});
}

}  // namespace

// ---- experience and level ----

void AddPetExpItem::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  // While this hook reports true the whole reply is dropped here, including any skills it lists.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return;
  const auto& screens = ItemUsePorts::Instance().itemScreens;
  // An open experience screen gets the complete reply, and the return keeps the skill flow below
  // from starting for the same reply.
  if (screens != nullptr && screens->IsExpItemScreenVisible()) {
    screens->ShowExpItemUseRes(_res);
    return;
  }
  const pb::MsgItemUseResult& result = _res.itemuseresult();
  // Experience has no message of its own; without learnt skills the player sees nothing from this
  // handler.
  if (result.has_addexpinfo()) NewLearnSkill(result.addexpinfo().petid(), result.addexpinfo().skillinfolist());
}

bool AddPetLvItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  // The row passed in is not read, but a current item must be set in ItemUseMgr, or the use is
  // refused without a message.
  if (ItemUseMgr::Instance().GetItemCfg() == nullptr || Species(_petInfo.petcfgid()) == nullptr) return false;
  const CharacterConfig* player = PlayerLevelRow();
  if (player == nullptr) return false;
  // The limit belongs to the player's level, not to the pet's species: with SpriteMaxLv 15 a level
  // 14 pet passes and a level 15 pet gets the hint.
  if (_petInfo.level() < player->SpriteMaxLv) return true;
  ItemUseShow::Hint("ItemUseFailed_AddLv_MaxLimit", PetTool::GetPetName(&_petInfo, false), player->SpriteMaxLv);
  return false;
}

void AddPetLvItem::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  const PetInfoPtr pet = ItemPetLookup::ByPos(_res.param1(), _res.param2());
  const PetConfig* species = pet ? Species(pet->petcfgid()) : nullptr;
  // Protobuf returns an empty default for an absent record, so without the has test a reply
  // lacking it would announce a gain of 0 levels.
  if (species == nullptr || !_res.itemuseresult().has_petaddlvinfo()) return;
  const pb::MsgPetAddLvInfo& info = _res.itemuseresult().petaddlvinfo();
  // The message tells the levels gained, 13 - 10 = 3 for example. Widening to signed 64 bits
  // before subtracting keeps a lower target level from wrapping to a huge number.
  ItemUseShow::Hint("ItemUseSccess_AddPetLv", Name(species->Name), static_cast<std::int64_t>(info.tolv()) - info.fromlv());
  NewLearnSkill(info.petid(), info.skillinfolist());
}

// ---- effort values ----

bool AddEffortValueItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  // The parameters below come from the current item of ItemUseMgr, not from the row passed in, so
  // the current item must be set first.
  const ItemConfig* item = ItemUseMgr::Instance().GetItemCfg();
  const PetConfig* species = Species(_petInfo.petcfgid());
  if (item == nullptr || species == nullptr) return false;
  // Param1 is a float holding an attribute number counted from 1, so 3 refers to index 2 of the
  // list.
  const std::uint32_t attr = PetMath::Trunc(item->Param1);
  // Guards both ends of the index used below: 0 would wrap when 1 is subtracted, and 7 would run
  // past a list of six.
  if (attr < 1 || attr > static_cast<std::uint32_t>(_petInfo.effortvalue_size())) {
    ELOG_WARN("items: item {} names effort value {}, which the pet does not have", item->ID, attr);
    return false;
  }
  // Looks at the present value alone: 99 passes and 100 is refused, however much the item would
  // add.
  if (_petInfo.effortvalue(static_cast<int>(attr - 1)) < 100) return true;
  ItemUseShow::Tip("ItemUseFailed_EffortValueLargerAddMax", Name(species->Name), ItemUseShow::AttrName(static_cast<std::int32_t>(attr)));
  return false;
}

// The caller has already resolved the rows. The amount shown is the item's Param2, not a figure
// from the reply, so 3 and 10 read as attribute 3 and 10 points.
void AddEffortValueItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  ItemUseShow::Hint("ItemUseSccess_AddEffortValueItem", Name(_petCfg.Name),
                    ItemUseShow::AttrName(static_cast<std::int32_t>(PetMath::Trunc(_itemCfg.Param1))),
                    PetMath::Trunc(_itemCfg.Param2));
}

// ---- skill machines ----

bool TMItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo&) {
  // The skill machine screen sends these uses itself.
  ItemUseShow::Hint("TMItem_0");
  // Refusing whatever the pet is keeps the general flow from sending a use as well; replies to
  // machine uses are handled below.
  return false;
}

void TMItem::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  const PetInfoPtr pet = ItemPetLookup::ByPos(_res.param1(), _res.param2());
  const PetConfig* species = pet ? Species(pet->petcfgid()) : nullptr;
  if (species == nullptr || !_res.itemuseresult().has_petleanskillinfo()) return;
  const pb::MsgPetLearnSkillInfo& learnt = _res.itemuseresult().petleanskillinfo();
  const SkillConfig* skill = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(learnt.skillid()));
  // Tested ahead of both outcomes, so a skill without a row reaches neither the replace flow nor
  // the tip.
  if (skill == nullptr) return;
  // With the replace flag set no success is announced; the skill goes to the new-skill flow as a
  // list of one.
  if (learnt.isneedreplace()) {
    if (const auto& screens = ItemUsePorts::Instance().petScreens) screens->NewLearnSkill(*pet, {learnt});
    return;
  }
  ItemUseShow::Tip("ItemUseSccess_TMLearnSuccess", Name(species->Name), Name(skill->Name));
}

// ---- individual values ----

bool GoldCapItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  const PetConfig* species = Species(_petInfo.petcfgid());
  if (species == nullptr) return false;
  const auto& values = _petInfo.individualvalue();
  // One value of 30 or less is enough, so 31, 31, 30, 31, 31, 31 passes. any_of is false for an
  // empty range, which means a pet without values gets the refusal too.
  if (std::any_of(values.begin(), values.end(), [](std::uint32_t v) { return v <= 30; })) return true;
  ItemUseShow::Hint("ItemUseFailed_GoldCap_AllValueFull", Name(species->Name));
  return false;
}

void GoldCapItem::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  if (!_res.itemuseresult().has_goldcapinfo()) return;
  const pb::MsgItemGoldCapItemInfo& info = _res.itemuseresult().goldcapinfo();
  const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(info.petobjid());
  const PetConfig* species = pet ? Species(pet->petcfgid()) : nullptr;
  if (species == nullptr) return;
  // valuetype is read only when the reply does not cover all values.
  if (info.isallvaluetype()) {
    ItemUseShow::Tip("ItemUseSccess_GoldCap_AllValue", Name(species->Name));
  } else {
    ItemUseShow::Tip("ItemUseSccess_GoldCap_OneValue", Name(species->Name), ItemUseShow::AttrName(static_cast<std::int32_t>(info.valuetype())));
  }
}

// ---- conversion ----

bool ConvertPetItem::CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) {
  const PetConvertConfig* row = PetConvertConfigTool::GetCfgByPetIdAndItemId(_petInfo.petcfgid(), _itemCfg.ID);
  // The item id is compared again on the row found, so a row belonging to another item does not
  // count as a match.
  if (row != nullptr && row->ConverItemId == _itemCfg.ID) return true;
  ItemUseShow::Hint("ItemUseFailed_CantUse", Name(_itemCfg.Name));
  return false;
}

void ConvertPetItem::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_res.itemid());
  if (item == nullptr || !_res.itemuseresult().has_convertpetinfo()) return;
  const pb::MsgItemConvertPetInfo& info = _res.itemuseresult().convertpetinfo();
  // Both species come from the reply rather than the pet store, so the tip is right whether or not
  // the pet's own record has changed yet.
  const PetConfig* from = Species(info.srcpetcfgid());
  const PetConfig* to = Species(info.convertpetcfgid());
  if (from == nullptr || to == nullptr) return;
  ItemUseShow::Tip("ItemUseSccess_ConvertPet", Name(item->Name), Name(from->Name), Name(to->Name));
}

// ---- nature ----

void ChangeNatureItem::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  if (!_res.itemuseresult().has_changenatureinfo()) return;
  const pb::MsgItemChangeNatureInfo& info = _res.itemuseresult().changenatureinfo();
  const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(info.petobjid());
  const PetConfig* species = pet ? Species(pet->petcfgid()) : nullptr;
  const CharacteristicsConfig* nature = CharacteristicsConfigMgr::Instance().GetConfig(info.petnature());
  if (species == nullptr || nature == nullptr) return;
  const std::string natureName = MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(info.petnature()));
  // An AddValueType below 1 marks a nature that shifts no attribute, and the shorter message is
  // used.
  if (nature->AddValueType < 1) {
    ItemUseShow::Tip("ItemUseSccess_ChangeNature2", Name(species->Name), natureName);
    return;
  }
  // The 10% is fixed text, not read from the row. Raising attribute 2 and lowering 6 gives
  // "Attack+10% Speed-10%" with those names.
  const std::string change = StringFormat("{0}+10% {1}-10%", ItemUseShow::AttrName(nature->AddValueType),
                                          ItemUseShow::AttrName(nature->DelValueType));
  ItemUseShow::Tip("ItemUseSccess_ChangeNature1", Name(species->Name), natureName, change);
}

// ---- friendship ----

namespace {
// Compared with a strict less-than: 254 may still take an item, 255 may not, whatever the item
// adds.
constexpr std::uint32_t kFriendshipCap = 255;
}

// A record without a pet object stands for no pet chosen.
bool FriendshipItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  if (_petInfo.petobjid() == 0) return false;
  if (_petInfo.friendship() < kFriendshipCap) return true;
  ItemUseShow::Hint("FriendshipItem_0");
  return false;
}

bool FriendshipItem::CheckCanUsePetItem(const PetInfo&) { return false; }

void FriendshipItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig&) {
  ItemUseShow::Tip("ItemUseSccess_Common", Name(_itemCfg.Name));
}

// ---- abilities ----

void PetAbilityItemBase::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_res.itemid());
  if (item == nullptr || !_res.itemuseresult().has_changepetability()) return;
  const pb::MsgItemChangePetAbilityInfo& info = _res.itemuseresult().changepetability();
  const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(info.petobjid());
  const PetConfig* species = pet ? Species(pet->petcfgid()) : nullptr;
  // The former ability is taken from the reply, since the pet's record may already carry the new
  // one.
  const PetAbilityConfig* from = Ability(info.srcpetability());
  const PetAbilityConfig* to = Ability(info.changedpetability());
  if (species == nullptr || from == nullptr || to == nullptr) return;
  ItemUseShow::Tip("ItemUseSccess_ChangePetAbility", Name(item->Name), Name(species->Name), Name(from->Name), Name(to->Name));
}

bool ChangePetAbilityItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  const PetConfig* species = Species(_petInfo.petcfgid());
  if (species == nullptr) return false;
  // Passes when the species lists at least one ability the pet does not have. With only 86 listed,
  // a pet holding 86 is refused and one holding 12 passes; an empty list refuses.
  const bool other = std::any_of(species->Ability.begin(), species->Ability.end(), [&](ePetAbilityType a) {
    return static_cast<std::uint32_t>(a) != _petInfo.abilitytype();
  });
  if (other) return true;
  ItemUseShow::Hint("ItemUseFailed_PetAbility_OnlyNormalAbility", Name(species->Name));
  return false;
}

// The tests run from species to ability row to CheckAbility to duplicate, and the first that fails
// decides which message, if any, is shown.
bool ChangeSpecficPetAbilityItem::CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) {
  const PetConfig* species = Species(_petInfo.petcfgid());
  if (species == nullptr) return false;
  // A positive Param1 ties the item to one species; 0 leaves it open to all.
  if (_itemCfg.Param1 > 0.0f) {
    const PetConfig* target = Species(PetMath::Trunc(_itemCfg.Param1));
    if (target == nullptr) return false;
    if (target->ID != species->ID) {
      ItemUseShow::Hint("ItemUseFailed_PetAbility_ForPet", Name(target->Name), Name(_itemCfg.Name));
      return false;
    }
  }
  const std::uint32_t ability = PetMath::Trunc(_itemCfg.Param2);
  const PetAbilityConfig* row = Ability(ability);
  if (row == nullptr) return false;
  // A virtual step: the base class accepts any ability, the derived item only the species' hidden
  // one.
  if (!CheckAbility(*species, static_cast<std::int32_t>(ability), Name(row->Name))) return false;
  if (_petInfo.abilitytype() != ability) return true;
  ItemUseShow::Hint("ItemUseFailed_PetAbility_Duplicate", Name(species->Name), Name(row->Name));
  return false;
}

bool ChangeSpecficPetDreamAbilityItem::CheckAbility(const PetConfig& _petCfg, std::int32_t _ability, const std::string& _abilityName) {
  // The test above 0 keeps a species without a hidden ability from matching an ability number of
  // 0.
  if (_petCfg.HiddenAbility > 0 && _petCfg.HiddenAbility == _ability) return true;
  ItemUseShow::Hint("ItemUseFailed_PetAbility_CantLearnAbility", Name(_petCfg.Name), _abilityName);
  return false;
}

// ---- shiny ----

void ShinyItemBase::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  if (const PetInfoPtr pet = ItemPetLookup::ByPos(_res.param1(), _res.param2())) {
    // Uses the pet's own name, where most other messages here use the species name.
    ItemUseShow::Hint("ItemUseSccess_ShinyPet", PetTool::GetPetName(pet.get(), false));
  }
}

bool ChangeShinyItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  if (Species(_petInfo.petcfgid()) == nullptr) return false;
  if (!_petInfo.isshiny()) return true;
  ItemUseShow::Hint("ShinyPetItem_ShinyPet");
  return false;
}

bool ChangeShinyTrainTankItem::CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) {
  const PetConfig* species = Species(_petInfo.petcfgid());
  if (species == nullptr) return false;
  const std::uint32_t rank = PetMath::Trunc(_itemCfg.Param1);
  // The item's rank must reach the species' rank: for TrainRank 2, rank 1 is refused and 2 passes.
  // Whether the pet is already shiny is not looked at here.
  if (rank >= species->TrainRank) return true;
  // The rank's text is looked up under a built key, PetTrainRank1 for rank 1, so ranks that can be
  // refused need such a message.
  ItemUseShow::Hint("ShinyPetItem_LimitPetTrainRank_Exclude", MsgCfgTool::GetMsgByMsgId("PetTrainRank" + std::to_string(rank)));
  return false;
}
