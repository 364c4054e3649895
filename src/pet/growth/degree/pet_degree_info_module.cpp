/*
 * Draws the degree tab for one pet and sends its degree-up and quick-wear requests. RefreshTab
 * derives the display from msgPetInfo, and also sets petAdcancedCfg, which both click handlers
 * require, and the item-to-slot map, which the wear replies use to place their effect. OnPreOpen
 * subscribes to the degree and item managers and OnPreClose unsubscribes, with listening recording
 * which state holds. The wear and degree-up reply handlers fetch the pet from PetMgr by the
 * position in the reply and show gains and effects; redrawing is left to Refresh and item syncs.
 */
#include "pet/growth/degree/pet_degree_info_module.h"

#include <algorithm>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/reward/reward_fly_ui.h"
#include "net/manager/net_mgr.h"
#include "pet/growth/degree/degree_item_widget.h"
#include "pet/growth/degree/pet_degree_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_growth_rules.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_tool.h"
#include "world/sound/sound_mgr.h"

namespace {

constexpr std::size_t kAttrCount = 6;

// Shows one hint moved 450 units along x, or drops it when no hint port is set. The offset is
// static, so the pointer passed on stays valid after this call.
void Hint(const std::string& text) {
  static const engine::Vector3 kOffset{450.0f, 0.0f, 0.0f};
  if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(text, &kOffset);
}

void Hints(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Hint(line);
}

const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

// Slots count from 0 and attribute types from 1, so slot 0 reads type 1 and slot 5 reads type 6.
// The signed result lets callers subtract two values and test the sign.
std::int32_t Attr(std::size_t i, const pb::MsgPetInfo& pet) {
  return static_cast<std::int32_t>(PetMath::GetAttrValue(static_cast<ePetValueType>(i + 1), pet));
}

// For attribute 3 and value 25 the line is the pet's name, the text of message
// "PetFightAttrName_3", then "+25".
std::string Line(const pb::MsgPetInfo& pet, std::uint32_t attr, std::uint32_t value) {
  return PetTool::GetPetName(&pet, true) + " " + MsgCfgTool::GetMsgByMsgId("PetFightAttrName_" + std::to_string(attr)) + "+" +
         std::to_string(value);
}

}  // namespace

PetDegreeInfoModule::PetDegreeInfoModule(engine::GameObject* _parentGO) : IPetInfoModule(_parentGO) {
  HOTFIX_CTOR(PetDegreeInfoModule, ctor, _parentGO);
  if (_parentGO == nullptr) return;
  auto find = [_parentGO](const std::string& path) { return EngineExtends::FindChildWithPath(_parentGO, path); };
  auto label = [_parentGO](const std::string& path) { return EngineExtends::GetChildControl<engine::UILabel>(_parentGO, path); };
  auto sprite = [_parentGO](const std::string& path) { return EngineExtends::GetChildControl<engine::UISprite>(_parentGO, path); };
  fromPetNameLabel = label("NumBgContainer/StarContainer/FromNameLabel");
  toPetNameLabel = label("NumBgContainer/StarContainer/ToNameLabel");
  for (std::size_t i = 0; i < kAttrCount; ++i) {
    reinforceAttrDict[i] = std::make_unique<PetReinforceAttr>(find("NumBgContainer/AttrContainer/AttrTitleLabel" + std::to_string(i + 1)));
  }
  numericContainer = find("NumBgContainer");
  for (std::size_t i = 0; i < kItemSlots; ++i) {
    requiredItemWidgetList[i] =
        std::make_unique<DegreeItemWidget>(find("MaterialContainer/NewScrollView/Grid/RwdItemWidget" + std::to_string(i + 1)));
  }
  canUpDegreeContainer = find("CanUpDegreeContainer");
  maxDegreeContainer = find("MaxDegreeContainer");
  materialContainer = find("MaterialContainer");
  lvLabel = label("CanUpDegreeContainer/RequireLevelLabel");
  for (std::size_t i = 0; i < starSpriteList.size(); ++i) {
    starSpriteList[i] = sprite("CanUpDegreeContainer/NeedStarContainer/StarSprite" + std::to_string(i + 1));
  }
  goldLabel = label("CanUpDegreeContainer/GoldLabel");
  goldSprite = sprite("CanUpDegreeContainer/GoldLabel/GoldSprite");
  reinforceRedPointSprite = sprite("CanUpDegreeContainer/ReinforceButton/RedSprite");
  quickWearRedPointSprite = sprite("CanUpDegreeContainer/QuickWearButton/RedSprite");
  topContainer = find("TopContainer");
  // The level-up effect plays on the top container itself, so both members refer to the same node.
  levelUpEffectPointGO = find("TopContainer");
  fromPetIcon = std::make_unique<PetIconWidget>(find("TopContainer/PetButton1"), false);
  toPetIcon = std::make_unique<PetIconWidget>(find("TopContainer/PetButton2"), false);
  formPetIconNameLabel = label("TopContainer/PetButton1/Name");
  toPetIconNameLabel = label("TopContainer/PetButton2/Name");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Both buttons are registered together with the reply message of the request they send. The
  // returned buttons are kept because RefreshTab enables or disables them.
  reinforceButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "CanUpDegreeContainer/ReinforceButton", [this] { OnReinforceClick(); }, MSG_PET_DEGREE_UP_RES, nullptr);
  quickWearButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "CanUpDegreeContainer/QuickWearButton", [this] { OnQuickWearClick(); }, MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, nullptr);
  // The toggle reads the panel's own active state, so no separate flag can drift from it. Opening
  // the tab and Clear both hide the panel.
  tools.SetButtonEvent(_parentGO, "TopContainer/NumButton", [this] {
    if (numericContainer) numericContainer->SetActive(!numericContainer->activeSelf());
  });
  tools.SetButtonEvent(_parentGO, "TopContainer/TipButton", [] {
    if (SmallRuleUI* ui = SmallRuleUI::Instance()) ui->ShowUI(eRuleUIType::PetRank);
  });
}

PetDegreeInfoModule::~PetDegreeInfoModule() {
  // A module destroyed while open is still registered with the managers through its raw pointer,
  // so it unsubscribes here. In a destructor the call resolves to this class's OnPreClose, not to
  // an override further down.
  if (listening) OnPreClose();
}

void PetDegreeInfoModule::OnPreOpen() {
  HOTFIX_VOID(PetDegreeInfoModule, OnPreOpen);
  IPetInfoModule::OnPreOpen();
  pet_ui::Shown(numericContainer, false);
  // A second open without a close must not add the handlers again, or one reply would show its
  // hints twice.
  if (listening) return;
  listening = true;
  PetDegreeMgr& mgr = PetDegreeMgr::Instance();
  mgr.OnWearItemAction.Add(this, &PetDegreeInfoModule::OnWearItem);
  mgr.OnQuickWearItemAction.Add(this, &PetDegreeInfoModule::OnQuickWearItem);
  mgr.OnDegreeUpAction.Add(this, &PetDegreeInfoModule::OnDegreeUp);
  mgr.OnCompositeItemAciton.Add(this, &PetDegreeInfoModule::OnComposite);
  ItemMgr::Instance().OnItemSyncAction.Add(this, &PetDegreeInfoModule::OnItemSync);
}

void PetDegreeInfoModule::OnPreClose() {
  HOTFIX_VOID(PetDegreeInfoModule, OnPreClose);
  IPetInfoModule::OnPreClose();
  if (!listening) return;
  listening = false;
  // Either manager may be destroyed before this tab at shutdown, so each is tested with
  // HasInstance before it is used.
  if (PetDegreeMgr::HasInstance()) {
    PetDegreeMgr& mgr = PetDegreeMgr::Instance();
    mgr.OnWearItemAction.Remove(this, &PetDegreeInfoModule::OnWearItem);
    mgr.OnQuickWearItemAction.Remove(this, &PetDegreeInfoModule::OnQuickWearItem);
    mgr.OnDegreeUpAction.Remove(this, &PetDegreeInfoModule::OnDegreeUp);
    mgr.OnCompositeItemAciton.Remove(this, &PetDegreeInfoModule::OnComposite);
  }
  if (ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.Remove(this, &PetDegreeInfoModule::OnItemSync);
}

void PetDegreeInfoModule::Clear() {
  HOTFIX_VOID(PetDegreeInfoModule, Clear);
  IPetInfoModule::Clear();
  for (const auto* l : {&fromPetNameLabel, &toPetNameLabel, &formPetIconNameLabel, &toPetIconNameLabel}) pet_ui::Text(*l, "");
  fromPetIcon->Clear();
  toPetIcon->Clear();
  for (auto& attr : reinforceAttrDict) attr->Clear();
  pet_ui::Shown(canUpDegreeContainer, false);
  pet_ui::Shown(maxDegreeContainer, false);
  pet_ui::Shown(materialContainer, false);
  pet_ui::Shown(topContainer, false);
  pet_ui::Shown(numericContainer, false);
  // Without a row both click handlers return at once, so a cleared tab sends nothing until
  // RefreshTab finds a row again.
  petAdcancedCfg = nullptr;
}

bool PetDegreeInfoModule::IsHaveRedPoint() {
  HOTFIX_RET(PetDegreeInfoModule, IsHaveRedPoint);
  // The null test must come before degree() is read. A pet at the maximum degree gets no red
  // point, whatever it could wear.
  return pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_PetDegree) && msgPetInfo != nullptr &&
         msgPetInfo->degree() < PetAdvancedConfig::MAX_ADVANCED_LEVEL && PetDegreeTool::IsPetDegreeCanWearOrUp(msgPetInfo.get());
}

void PetDegreeInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetDegreeInfoModule, Refresh, _petInfo.get());
  // The base call has to come first: RefreshTab reads the inherited msgPetInfo, and _petInfo is
  // given away by the move.
  IPetInfoModule::Refresh(std::move(_petInfo));
  RefreshTab();
}

void PetDegreeInfoModule::RefreshTab() {
  if (msgPetInfo == nullptr) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  if (Species(pet) == nullptr) return;
  const PetAdvancedConfig* row = PetDegreeTool::GetPetDegreeRow(&pet);
  if (row == nullptr) return;
  petAdcancedCfg = row;
  pet_ui::Shown(topContainer, true);
  pet_ui::Text(fromPetNameLabel, PetTool::GetPetDegreeQualityName(&pet));
  pet_ui::Text(formPetIconNameLabel, PetTool::GetPetDegreeQualityName(&pet));
  fromPetIcon->Refresh(std::make_shared<pb::MsgPetInfo>(pet));
  // The button and its red point ask the same question with a different flag, so the two can
  // differ. For degree up, one result drives both.
  const bool canWear = PetDegreeTool::IsCanWearDegreeItem(&pet, true);
  const bool canUp = PetDegreeTool::IsPetCanUpDegree(&pet);
  if (quickWearButton) quickWearButton->SetIsEnabled(canWear);
  pet_ui::Shown(quickWearRedPointSprite, PetDegreeTool::IsCanWearDegreeItem(&pet, false));
  if (reinforceButton) reinforceButton->SetIsEnabled(canUp);
  pet_ui::Shown(reinforceRedPointSprite, canUp);
  // Both containers go off before one is turned on, so moving between a maximum-degree pet and a
  // lower one cannot leave the two visible together.
  pet_ui::Shown(canUpDegreeContainer, false);
  pet_ui::Shown(maxDegreeContainer, false);
  // There is no next degree to preview here, so both sides show the same pet and each attribute is
  // compared with itself.
  if (pet.degree() >= PetAdvancedConfig::MAX_ADVANCED_LEVEL) {
    pet_ui::Text(toPetNameLabel, PetTool::GetPetDegreeQualityName(&pet));
    pet_ui::Text(toPetIconNameLabel, PetTool::GetPetDegreeQualityName(&pet));
    toPetIcon->Refresh(std::make_shared<pb::MsgPetInfo>(pet));
    pet_ui::Shown(maxDegreeContainer, true);
    // Worn items are removed from a copy, since the shared pet is const and other holders still
    // need its list. The numbers then show the pet without item bonuses.
    pb::MsgPetInfo bare = pet;
    bare.clear_degreeitemid();
    for (std::size_t i = 0; i < kAttrCount; ++i) reinforceAttrDict[i]->Refresh(Attr(i, bare), Attr(i, bare));
    pet_ui::Shown(materialContainer, false);
    return;
  }
  pet_ui::Shown(canUpDegreeContainer, true);
  pet_ui::Shown(materialContainer, true);
  // Both sides of the comparison drop the worn items, so the difference comes from the degree step
  // alone: a pet at degree 3 is shown as bare 3 against bare 4.
  pb::MsgPetInfo now = pet;
  now.clear_degreeitemid();
  auto next = std::make_shared<pb::MsgPetInfo>(now);
  next->set_degree(pet.degree() + 1);
  pet_ui::Text(toPetNameLabel, PetTool::GetPetDegreeQualityName(next.get()));
  pet_ui::Text(toPetIconNameLabel, PetTool::GetPetDegreeQualityName(next.get()));
  toPetIcon->Refresh(next);
  for (std::size_t i = 0; i < kAttrCount; ++i) reinforceAttrDict[i]->Refresh(Attr(i, now), Attr(i, *next));
  // The map is rebuilt for the current row, so an item of an earlier degree no longer finds a
  // slot. It holds raw pointers to widgets that requiredItemWidgetList owns. If a row names an
  // item twice, the later slot wins.
  itemIdToRequiredItemDict.clear();
  for (std::size_t i = 0; i < kItemSlots && i < row->ItemId.size(); ++i) {
    requiredItemWidgetList[i]->Refresh(row->ItemId[i], msgPetInfo);
    itemIdToRequiredItemDict[row->ItemId[i]] = requiredItemWidgetList[i].get();
  }
  const std::string level = std::to_string(row->LevelLimit);
  // An unmet limit is wrapped in a red colour code: limit 30 shows as plain "Lv.30" from level 30
  // on and in red at level 29. The gold cost below is marked the same way.
  pet_ui::Text(lvLabel, pet.level() < row->LevelLimit ? "Lv.[ff5151]" + level + "[-]" : "Lv." + level);
  // A StarLimit of 3 shows the sprites at indexes 0 to 2 and hides the rest.
  for (std::size_t i = 0; i < starSpriteList.size(); ++i) pet_ui::Shown(starSpriteList[i], i < row->StarLimit);
  const std::string gold = std::to_string(row->CostGold);
  pet_ui::Text(goldLabel, PetDegreeTool::ClientPurse().gold < row->CostGold ? "[ff5151]" + gold + "[-]" : gold);
  if (goldSprite && lvLabel) {
    engine::Transform* t = goldSprite->transform();
    engine::Vector3 p = t->localPosition();
    p.x = static_cast<float>(lvLabel->width() + 30);
    t->SetLocalPosition(p);
  }
}

// Fills in the container and index where the shown pet sits now. The requests address a pet by
// place, not by its object id, so the place is looked up at click time and not remembered from the
// last refresh. It returns false when the pet is in no container, and the callers then send
// nothing.
bool PetDegreeInfoModule::ShownPlace(pb::MsgPetPosInfo& _pos) const {
  if (msgPetInfo == nullptr) return false;
  const auto place = PetMgr::Instance().GetPetContainerPosByPetId(msgPetInfo->petobjid());
  if (!place) return false;
  _pos.set_container(static_cast<std::uint32_t>(place->ePCT));
  _pos.set_posindex(place->index);
  return true;
}

void PetDegreeInfoModule::OnReinforceClick() {
  if (petAdcancedCfg == nullptr || msgPetInfo == nullptr) return;
  pb::MsgPetDegreeUpReq req;
  if (!ShownPlace(*req.mutable_petposinfo())) return;
  // The rules are checked against the client's own purse before anything is sent. A refusal shows
  // its hint with the first argument filled in, or nothing when the hint id is empty.
  const PetSendCheck check = PetGrowthRules::CheckDegreeUp(*msgPetInfo, petAdcancedCfg, PetDegreeTool::ClientPurse());
  if (!check.send) {
    if (!check.hint.empty()) Hint(MsgCfgTool::GetMsgCfgFormat(check.hint, check.args.empty() ? std::string() : check.args[0]));
    return;
  }
  NetMgr::Instance().SendMsg(MSG_PET_DEGREE_UP_REQ, req);
}

void PetDegreeInfoModule::OnQuickWearClick() {
  if (petAdcancedCfg == nullptr || msgPetInfo == nullptr) return;
  // Quick wear stops silently at the maximum degree, before a place is looked up or a rule is
  // checked.
  if (msgPetInfo->degree() >= PetAdvancedConfig::MAX_ADVANCED_LEVEL) return;
  pb::MsgPetDegreeQuickWearItemReq req;
  if (!ShownPlace(*req.mutable_petposinfo())) return;
  const PetSendCheck check = PetGrowthRules::CheckDegreeQuickWear(*msgPetInfo, petAdcancedCfg, PetDegreeTool::ClientPurse());
  if (!check.send) {
    if (!check.hint.empty()) Hint(MsgCfgTool::GetMsgByMsgId(check.hint));
    return;
  }
  NetMgr::Instance().SendMsg(MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ, req);
}

// Builds the hint for one worn item, or nullopt when the species or item row is missing. Param1
// holds the attribute type as a number, so 2.0 selects attribute 2. The bonus is worked out from
// the species' value for that attribute, the pet's degree and the item.
std::optional<std::string> PetDegreeInfoModule::WearLine(const pb::MsgPetInfo& _pet, std::uint32_t _itemId) const {
  const PetConfig* species = Species(_pet);
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_itemId);
  if (species == nullptr || item == nullptr) return std::nullopt;
  const std::uint32_t attr = PetMath::Trunc(item->Param1);
  const auto type = static_cast<ePetValueType>(attr);
  const std::uint32_t value =
      PetDegreeTool::GetPetDegreeItemAddValue(type, species->GetPetValue(type, ePetType::ePT_Normal), _pet.degree(), _itemId);
  return Line(_pet, attr, value);
}

void PetDegreeInfoModule::OnWearItem(const pb::MsgPetDegreeWearItemRes& _res) {
  const auto pet = PetMgr::Instance().GetPetPosInfo(static_cast<ePetContainerType>(_res.petposinfo().container()),
                                                    _res.petposinfo().posindex());
  // Feedback needs a promotion row for the next degree: a pet at degree 4 needs row 5, otherwise
  // the reply passes without hint, effect or sound.
  if (pet == nullptr || PetAdvancedPromotionConfigTool::GetPetAdvancedPromotionCfgPtr(pet->degree() + 1) == nullptr) return;
  const auto line = WearLine(*pet, _res.itemid());
  if (!line) return;
  Hint(*line);
  const auto slot = itemIdToRequiredItemDict.find(_res.itemid());
  // An item that is not in the current map still gets its hint and sound, just no slot effect.
  if (slot != itemIdToRequiredItemDict.end()) slot->second->PlayEffect();
  SoundMgr::Instance().PlaySFX("UI_UpSuccess");
}

void PetDegreeInfoModule::OnQuickWearItem(const pb::MsgPetDegreeQuickWearItemRes& _res) {
  const auto pet = PetMgr::Instance().GetPetPosInfo(static_cast<ePetContainerType>(_res.petposinfo().container()),
                                                    _res.petposinfo().posindex());
  if (pet == nullptr || Species(*pet) == nullptr) return;
  // Lines are collected first and shown after the loop, so an item that cannot be resolved
  // suppresses the hints and the sound of the whole reply. Slot effects start inside the loop,
  // item by item.
  std::vector<std::string> lines;
  for (const std::uint32_t id : _res.itemid()) {
    // A missing item row ends the whole answer.
    const auto line = WearLine(*pet, id);
    if (!line) return;
    lines.push_back(*line);
    const auto slot = itemIdToRequiredItemDict.find(id);
    if (slot != itemIdToRequiredItemDict.end()) slot->second->PlayEffect();
  }
  // One sound covers the whole batch, however many items were worn.
  SoundMgr::Instance().PlaySFX("UI_UpSuccess");
  Hints(lines);
}

void PetDegreeInfoModule::OnDegreeUp(const pb::MsgPetDegreeUpRes& _res) {
  const auto pet = PetMgr::Instance().GetPetPosInfo(static_cast<ePetContainerType>(_res.petposinfo().container()),
                                                    _res.petposinfo().posindex());
  // Degree 0 has no degree below it to compare with, and subtracting 1 from it further down would
  // make no sense.
  if (pet == nullptr || Species(*pet) == nullptr || pet->degree() == 0) return;
  // Rebuilds the pet as it stood before the step. The stored pet is taken to be at the new degree
  // already, so the copy goes one degree down and wears every item its row requires. The gain is
  // therefore net of those items' bonuses: 120 before with the items and 150 now gives "+30".
  pb::MsgPetInfo before = *pet;
  before.set_degree(pet->degree() - 1);
  const PetAdvancedConfig* row = PetDegreeTool::GetPetDegreeRow(&before);
  if (row == nullptr) return;
  before.clear_degreeitemid();
  for (const std::uint32_t id : row->ItemId) before.add_degreeitemid(id);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kAttrCount; ++i) {
    const std::int32_t now = Attr(i, *pet);
    const std::int32_t was = Attr(i, before);
    // Equal or lower values are left out, which also keeps the cast to unsigned from turning a
    // negative difference into a huge number. Adding 1 turns the slot index back into the
    // attribute type.
    if (now > was) lines.push_back(Line(*pet, static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(now - was)));
  }
  // When no attribute rose, one general success message replaces the lines, so the player still
  // sees an answer.
  if (lines.empty()) {
    Hint(MsgCfgTool::GetMsgCfgFormat("PetNewUIDegree_UpDegreeSuccess", PetTool::GetPetName(pet.get(), true)));
  } else {
    Hints(lines);
  }
  if (levelUpEffectPointGO) EffectTool::PlayUIEffectOnce(levelUpEffectPointGO.Get(), "UI_PetAdvanceLevelUp");
}

void PetDegreeInfoModule::OnComposite(std::uint32_t _cfgId) {
  // The id is that of the recipe row, so the product has to be read from CompositeItem. An unknown
  // recipe or product shows no reward animation.
  const PetAdvancedCompositeConfig* recipe = PetAdvancedCompositeConfigMgr::Instance().GetConfig(_cfgId);
  if (recipe == nullptr || ItemConfigMgr::Instance().GetConfig(recipe->CompositeItem) == nullptr) return;
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) {
    fly->ShowRewardItemList({RewardItem(eRewardItemType::eRTT_Item, recipe->CompositeItem, 1, 0)}, false);
  }
}

// The slots' held counts and marks come from the bag, so a bag change needs a redraw even when the
// pet itself is unchanged.
void PetDegreeInfoModule::OnItemSync() { RefreshTab(); }
