/*
 * Draws one expedition NPC in two views: a card in a grid and a panel that also lists the rewards
 * for beating it. Both views use the shared steps in train_challenge_view for the model preview,
 * while pet slots are filled for the card and rewards for the panel. Each view holds at most one
 * preview pointer, which it closes before opening the next and again when it is destroyed. Whether
 * an NPC counts as beaten is read from ExpeditionMgr during Refresh, so a later change of level
 * shows only after another Refresh. A card needs Init before Refresh, because Init finds the child
 * widgets that Refresh fills.
 */
#include "modes/train/ui/train_challenge_npc_grid_item.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tables/expedition_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "modes/train/manager/expedition_mgr.h"
#include "npc/object/npc_model_preview.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/e_model_preview_type.h"
#include "world/preview/model_preview_mgr.h"

namespace {

// A reference with no object behind it is skipped, so a layout that lacks one child still draws
// the rest.
void NpcCardShow(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Reads the object's own flag, so it can be true while a hidden parent keeps the object off the
// screen.
bool NpcCardShown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

// The same test for a component, made on the object it sits on. GameObject references take the
// overload above, since a non-template function wins an equal match.
template <class T>
bool NpcCardShown(const engine::ObjectRef<T>& c) {
  const T* t = c.Get();
  return t != nullptr && t->gameObject()->activeSelf();
}

}  // namespace

// ---- TrainChallengeModelPreview

void TrainChallengeModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  // The base part runs first, so each early return below leaves a preview that is set up but has
  // no model in it. param1 is used as the NPC's row id.
  ModelBasePreview::CreateModelPreview(_info);
  const ExpeditionNpcConfig* row = ExpeditionNpcConfigMgr::Instance().GetConfig(_info.param1);
  if (row == nullptr) return;
  // Table names reach an asset path: a name that could leave the model folder gives no model.
  if (!row->Model || !npc_preview::IsPlainModelName(*row->Model)) {
    ELOG_WARN("TrainChallengeModelPreview: NPC {} names no model asset", row->ID);
    return;
  }
  const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadModel(*row->Model);
  // An asset that failed to load is not dereferenced; it gives null here and ends in the same
  // warning as a failed instantiation.
  engine::GameObject* model =
      asset ? engine::UITemplate::Instantiate(asset->bytes(), GetGameObject(), "model/human/" + *row->Model) : nullptr;
  if (model == nullptr) {
    ELOG_WARN("TrainChallengeModelPreview: no model '{}'", *row->Model);
    return;
  }
  modelGO = model;
  model->SetActive(true);
  // A half turn about the vertical axis makes the model face the opposite way from how it was
  // built.
  model->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  model->transform()->SetLocalPosition({0.0f, kModelPosY, 0.0f});
}

// ---- shared view steps

namespace train_challenge_view {

// Returns null when there is no preview manager. The caller keeps the pointer and must hand it to
// CloseNpcPreview, or the preview stays open.
ModelBasePreview* OpenNpcPreview(const ExpeditionNpcConfig& _npcCfg, engine::UITexture* _texture, std::uint32_t _size) {
  if (!ModelPreviewMgr::HasInstance()) return nullptr;
  CreateModelPreviewInfo request(ePMT_TrainChallengeNpc, _npcCfg.ID, 0, 0, 0);
  request.maxSize = _size;
  request.uiTexture = _texture;
  return ModelPreviewMgr::Instance().CreateModelPreview(&request, kPreviewScale);
}

// Takes the pointer by reference and nulls it, so a second call does nothing. If the manager is
// already gone, as can happen during shutdown, the pointer is dropped without being used.
void CloseNpcPreview(ModelBasePreview*& _preview) {
  if (_preview != nullptr && ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(_preview);
  _preview = nullptr;
}

// Pads to two digits so that names sort as text in number order: 3 gives "03", which comes before
// "12", whereas a plain "3" would come after it.
std::string CardName(std::uint32_t _npcIndex) { return StringFormat("{0:D2}", _npcIndex); }

// Slot i shows pet i of the NPC, and the loop runs to the longer of the two lists. With two pets
// and three slots, slots 0 and 1 show heads and slot 2 shows the unknown mark; pets beyond the
// last slot are not shown.
void FillPetSlots(const std::vector<engine::ObjectRef<engine::UISprite>>& _heads,
                  const std::vector<engine::ObjectRef<engine::UISprite>>& _unknowns, std::uint32_t _npcCfgId) {
  const std::vector<const ExpeditionNpcPetConfig*> pets = ExpeditionNpcPetConfigMgr::Instance().GetExpeditionNpcPet(_npcCfgId);
  for (std::size_t i = 0; i < _heads.size() || i < _unknowns.size(); ++i) {
    engine::UISprite* head = i < _heads.size() ? _heads[i].Get() : nullptr;
    engine::UISprite* unknown = i < _unknowns.size() ? _unknowns[i].Get() : nullptr;
    const bool known = i < pets.size() && pets[i] != nullptr;
    if (known) {
      const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pets[i]->NpcPetFightInfoCfg.GetPetId()));
      PetTool::SetPetDexIcon(head, species);
    }
    // Both sprites are set on every pass, so a card refreshed for another NPC keeps nothing from
    // the previous one.
    EngineExtends::SetActive(head, known);
    EngineExtends::SetActive(unknown, !known);
  }
}

// Rebuilds the grid from nothing: experience, gold and diamonds first, then items in column order,
// leaving out zero amounts.
void FillRewards(UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>& _grid, const ExpeditionNpcConfig& _npcCfg) {
  _grid.RemoveAll();
  std::vector<RewardItem> rewards;
  if (_npcCfg.GetExp != 0) rewards.emplace_back(eRewardItemType::eRTT_Exp, 0u, _npcCfg.GetExp, 0u);
  if (_npcCfg.GetGold != 0) rewards.emplace_back(eRewardItemType::eRTT_Gold, 0u, _npcCfg.GetGold, 0u);
  if (_npcCfg.GetDiamond != 0) rewards.emplace_back(eRewardItemType::eRTT_Diamond, 0u, _npcCfg.GetDiamond, 0u);
  for (std::size_t i = 0; i < _npcCfg.ItemId.size(); ++i) {
    // An id of 0 marks an empty column. Keys are given out after this filter, so they have no
    // gaps: experience plus item columns {0, 7} gives keys 0 and 1.
    if (_npcCfg.ItemId[i] == 0) continue;
    // A count column shorter than the item column shows the item without a count.
    const std::uint32_t count = i < _npcCfg.ItemNumber.size() ? _npcCfg.ItemNumber[i] : 0u;
    rewards.emplace_back(eRewardItemType::eRTT_Item, _npcCfg.ItemId[i], count, 0u);
  }
  for (std::size_t key = 0; key < rewards.size(); ++key) {
    // The grid takes ownership of the entry; the returned pointer is only borrowed for filling it.
    TrainChallengeRewardGridItem* item = _grid.Add(static_cast<std::int32_t>(key), std::make_unique<TrainChallengeRewardGridItem>());
    if (item == nullptr) continue;
    item->SetName(std::to_string(key));
    if (RewardItemWidget* widget = item->GetRewardItemWidget()) widget->ShowRewardItem(rewards[key]);
  }
  // Laid out once, after all entries are added and named.
  _grid.RePositionNow();
}

}  // namespace train_challenge_view

// ---- TrainChallengeNpcGridItem

TrainChallengeNpcGridItem::~TrainChallengeNpcGridItem() { train_challenge_view::CloseNpcPreview(npcPreview); }

// Child names count from 1 and the lists from 0, so Pet1 lands at index 0. A missing child still
// takes up an entry, which keeps the two lists aligned, and clearing them first stops a repeated
// Init from doubling them.
void TrainChallengeNpcGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petHeadSprites.clear();
  petUnknowSprites.clear();
  for (std::size_t i = 1; i <= kPetSlots; ++i) {
    const std::string slot = "PetContainer/Pet" + std::to_string(i);
    petHeadSprites.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, slot + "/PetHeadSprite"));
    petUnknowSprites.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, slot + "/UnknownSprite"));
  }
  headTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "HeadTexture");
  winSprite = EngineExtends::FindChildWithPath(_parentGO, "ResultWinSprite");
  loserSprite = EngineExtends::FindChildWithPath(_parentGO, "ResultLoserSprite");
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NewLabel");
  // The handler captures this, so the item must stay alive and in place for as long as the button
  // can be clicked.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "AwardButton", [this] { OnAwardButtonClick(); });
}

// Calling an empty std::function would throw, so a card without a handler ignores the click.
void TrainChallengeNpcGridItem::OnAwardButtonClick() {
  if (onAwardButtonClick) onAwardButtonClick();
}

void TrainChallengeNpcGridItem::Clear() {
  IGridItemValue::Clear();
  train_challenge_view::CloseNpcPreview(npcPreview);
}

void TrainChallengeNpcGridItem::Refresh(const ExpeditionNpcConfig& _npcCfg) {
  // Closes the previous preview before its pointer is overwritten below.
  Clear();
  SetName(train_challenge_view::CardName(_npcCfg.NpcIndex));
  if (engine::UILabel* label = titleLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeNpcGridItem_0", _npcCfg.NpcIndex, _npcCfg.NpcName.value_or("")));
  }
  npcPreview = train_challenge_view::OpenNpcPreview(_npcCfg, headTexture.Get(), train_challenge_view::kPreviewSize);
  // With a current level of 4, card 4 shows the win mark and card 5 does not. Without expedition
  // information the mark stays as it was.
  if (const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo()) {
    NpcCardShow(winSprite, info->curlevel() >= _npcCfg.NpcIndex);
  }
  NpcCardShow(loserSprite, false);
  train_challenge_view::FillPetSlots(petHeadSprites, petUnknowSprites, _npcCfg.ID);
}

bool TrainChallengeNpcGridItem::IsWinShown() const { return NpcCardShown(winSprite); }

// Slots count from 0; a slot out of range, or any slot before Init, answers false.
bool TrainChallengeNpcGridItem::IsPetSlotKnown(std::size_t _slot) const {
  return _slot < petHeadSprites.size() && NpcCardShown(petHeadSprites[_slot]);
}

bool TrainChallengeNpcGridItem::IsPetSlotUnknown(std::size_t _slot) const {
  return _slot < petUnknowSprites.size() && NpcCardShown(petUnknowSprites[_slot]);
}

engine::UISprite* TrainChallengeNpcGridItem::GetPetHeadSprite(std::size_t _slot) const {
  return _slot < petHeadSprites.size() ? petHeadSprites[_slot].Get() : nullptr;
}

// ---- TrainChallengeRewardGridItem

TrainChallengeRewardGridItem::TrainChallengeRewardGridItem() = default;
// Defined here, where RewardItemWidget is a complete type, as the owning pointer needs in order to
// delete it.
TrainChallengeRewardGridItem::~TrainChallengeRewardGridItem() = default;

void TrainChallengeRewardGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rewardItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
}

// ---- TrainChallengeAwardLookContainer

TrainChallengeAwardLookContainer::TrainChallengeAwardLookContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without a parent rewardGrid stays null, which is why Refresh tests it before filling.
  if (_parentGO == nullptr) return;
  levelLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CustomsLabel");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NpcNameLabel");
  sealYesSprite = EngineExtends::FindChildWithPath(_parentGO, "SealYesSprite");
  sealNoSprite = EngineExtends::FindChildWithPath(_parentGO, "SealNoSprite");
  headTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "NpcHeadTexture");
  engine::GameObject* itemTemplate = EngineExtends::FindChildWithPath(_parentGO, "NewScrollView/RwdItemWidget");
  // The template is itself a child of the panel, so it is hidden to keep it from showing as an
  // extra reward.
  if (itemTemplate != nullptr) itemTemplate->SetActive(false);
  rewardGrid = std::make_unique<UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>>(
      EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "NewScrollView/Grid"), itemTemplate, engine::UISorting::Alphabetic);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "BgContainer/BlurButton", [this] { close(); });
  tool.SetButtonEvent(_parentGO, "BgContainer/CloseButton", [this] { close(); });
}

TrainChallengeAwardLookContainer::~TrainChallengeAwardLookContainer() { train_challenge_view::CloseNpcPreview(npcPreview); }

void TrainChallengeAwardLookContainer::SetActive(bool _active) { NpcCardShow(parentGO, _active); }

bool TrainChallengeAwardLookContainer::IsActive() const { return NpcCardShown(parentGO); }

// Hiding the panel through SetActive alone would leave the preview open, so both buttons come
// through here.
void TrainChallengeAwardLookContainer::close() {
  train_challenge_view::CloseNpcPreview(npcPreview);
  SetActive(false);
}

bool TrainChallengeAwardLookContainer::IsSealYesShown() const { return NpcCardShown(sealYesSprite); }
bool TrainChallengeAwardLookContainer::IsSealNoShown() const { return NpcCardShown(sealNoSprite); }

void TrainChallengeAwardLookContainer::Refresh(const ExpeditionNpcConfig& _npcCfg) {
  SetActive(true);
  train_challenge_view::CloseNpcPreview(npcPreview);
  npcPreview = train_challenge_view::OpenNpcPreview(_npcCfg, headTexture.Get(), train_challenge_view::kPreviewSize);
  if (const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo()) {
    // The two seals are exact opposites: at level 4, NPC 4 gets the yes seal and NPC 5 the no
    // seal. Without information neither is touched.
    NpcCardShow(sealYesSprite, info->curlevel() >= _npcCfg.NpcIndex);
    NpcCardShow(sealNoSprite, info->curlevel() < _npcCfg.NpcIndex);
  }
  if (engine::UILabel* label = levelLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeTwoRightContainer_2", _npcCfg.NpcIndex));
  }
  if (engine::UILabel* label = nameLabel.Get()) label->SetText(_npcCfg.NpcName.value_or(""));
  if (!rewardGrid) return;
  train_challenge_view::FillRewards(*rewardGrid, _npcCfg);
  rewardGrid->SpringBegin({-5.0f, 0.0f, 0.0f}, 8.0f);
}
