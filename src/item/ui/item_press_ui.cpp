/*
 * Fills and places the pop-up that explains a pressed reward, and runs the item icon whose press
 * feeds it. ShowRewardItem turns away rewards it cannot show, resets the controls, draws the icon,
 * resolves a pet item into an egg or a pet, then fills the texts, fits the background and shows
 * the result. SetPoition reads the background's fitted size, so it belongs after that.
 * Currency-like kinds take their texts from message keys; items, pets, bikes and gift bags take
 * them from config rows. The static name and description lookups touch no pop-up state and keep
 * their own lists of kinds.
 */
#include "item/ui/item_press_ui.h"

#include <string>

#include <fmt/format.h>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/screen_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_event_receiver.h"
#include "item/manager/item_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/manager/pet_mgr.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

using T = eRewardItemType;

// The two strings are message keys, not finished texts, and are looked up at each fill. That lets
// the table be constexpr, with no need for loaded messages at start-up.
struct KindTexts {
  T kind;
  const char* name;
  const char* desc;
  eCurrencyType currency;  // eCT_None: no balance row
};

// The message-table kinds of the pop-up; their count row shows a balance where one is named.
constexpr KindTexts kKinds[] = {
    {T::eRTT_Gold, "Currency_Gold", "Currency_Gold_Desc", eCurrencyType::eCT_Gold},
    {T::eRTT_Diamond, "Currency_Diamond", "Currency_Diamond_Desc", eCurrencyType::eCT_Diamond},
    {T::eRTT_LotteryEggPoint, "LotteryEggPoint", "LotteryEggPoint_Desc", eCurrencyType::eCT_LotteryEggPoint},
    {T::eRTT_FestivalPointRMB, "FestivalPointRMB", "FestivalPointRMB_Desc", eCurrencyType::eCT_FestivalPointRMB},
    {T::eRTT_ArenaPoint, "ArenaPoint", "ArenaPoint_Desc", eCurrencyType::eCT_ArenaPoint},
    {T::eRTT_PvpLeaguePoint, "PvpLeaguePoint", "PvpLeaguePoint_Desc", eCurrencyType::eCT_PvpLeaguePoint},
    {T::eRTT_CrossPvpPoint, "CrossPvpPoint", "CrossPvpPoint_Desc", eCurrencyType::eCT_CrossPvpPoint},
    {T::eRTT_ConsortiaPoint, "ConsortiaPoint", "ConsortiaPoint_Desc", eCurrencyType::eCT_ConsortiaPoint},
    {T::eRTT_LendaryPoint, "LendaryPoint", "LendaryPoint_Desc", eCurrencyType::eCT_LendaryPoint},
    {T::eRTT_FestivalPointFree, "FestivalPointFree", "FestivalPointFree_Desc", eCurrencyType::eCT_FestivalPointFree},
    {T::eRTT_LotteryStorePoint, "LotteryEggStorePoint", "LotteryEggStorePoint_Desc", eCurrencyType::eCT_LotteryStorePoint},
    {T::eRTT_WarTokenPoint, "WarTokenStorePoint", "WarTokenStorePoint_Desc", eCurrencyType::eCT_WarToken},
    {T::eRTT_StylishPoint, "StylishStorePoint", "StylishStorePoint_Desc", eCurrencyType::eCT_Stylish},
    {T::eRTT_Exp, "Exp", "Exp_Desc", eCurrencyType::eCT_None},
    {T::eRTT_WarTokenExp, "WarTokenExp", "WarTokenExp_Desc", eCurrencyType::eCT_None},
    {T::eRTT_Egg, "PetEgg", "PetEgg_Desc", eCurrencyType::eCT_None},
    {T::eRTT_SevenDayActivityPoint, "ItemPressUI_1", "ItemPressUI_3", eCurrencyType::eCT_None},
};

// Null tells fill that the kind has no table entry and must go through its switch. A found pointer
// refers to static data, so it stays valid.
const KindTexts* Kind(T kind) {
  for (const KindTexts& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

std::string Msg(const char* key) { return MsgCfgTool::GetMsgByMsgId(key); }
// A key without a message comes back as itself: with no such message loaded, the name of
// eRTT_WarTokenPoint is "WarTokenStorePoint".
std::string MsgOrKey(const char* key) { return MsgCfgTool::GetMessage(key); }
// An unset table column becomes an empty string, so a label is blanked instead of the optional
// being read without a value.
std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

// Rewards carry unsigned ids while the pet table is asked with a signed one, hence the cast.
const PetConfig* Pet(std::uint32_t id) { return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(id)); }

}  // namespace

// Both are defined here because the header only forward-declares RewardItemWidget, and the
// unique_ptr needs the complete type to delete it.
ItemPressUI::ItemPressUI() = default;
ItemPressUI::~ItemPressUI() = default;

// Binds the controls by their paths below the root. The other methods test each reference before
// use, so a layout that lacks one loses only that part. NumberLabel sits below NumberTitleLabel,
// so hiding the title object hides the number as well.
void ItemPressUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "BgSprite");
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(root, "RwdItemButton")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NameLabel");
  numberParentTS = EngineExtends::FindChildWithPath(root, "NumberTitleLabel");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NumberTitleLabel/NumberLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "DescLabel");
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

// Reads the row's own flag, so the answer does not depend on whether the pop-up itself is visible.
// A missing row counts as not shown.
bool ItemPressUI::IsNumberRowShown() const {
  const engine::GameObject* row = numberParentTS.Get();
  return row != nullptr && row->activeSelf();
}

// Must run before each fill, because fill can switch the count row on but never off: without it,
// an Exp reward opened after Gold would keep Gold's row. The stored rewardItem is left alone.
void ItemPressUI::Clear() {
  if (rwdItemWidget) rwdItemWidget->Clear();
  setTexts("", "");
  if (numberLabel) numberLabel->SetText("");
  if (engine::GameObject* row = numberParentTS.Get()) row->SetActive(false);
}

void ItemPressUI::setTexts(const std::string& _name, const std::string& _desc) {
  if (nameLabel) nameLabel->SetText(_name);
  if (descLabel) descLabel->SetText(_desc);
}

// The one place that turns the count row on; a kind that should show no count must not come
// through here.
void ItemPressUI::showNumber(std::uint64_t _number) {
  if (numberLabel) numberLabel->SetText(std::to_string(_number));
  if (engine::GameObject* row = numberParentTS.Get()) row->SetActive(true);
}

// Integer division drops the part of a step: 79 gives 1 * 40 + 215 = 255, and 80 gives 2 * 40 +
// 215 = 295. Below 40 the formula would yield 215, so the first branch holds the minimum at 255,
// which also covers an empty description of height 0.
std::int32_t ItemPressUI::BackgroundHeight(std::int32_t _descHeight) {
  return _descHeight < 40 ? 255 : (_descHeight / 40) * 40 + 215;
}

// Measures the label, so the description must already be set. If either control is missing, the
// sprite keeps its height.
void ItemPressUI::fitBackground() {
  if (bgSprite && descLabel) bgSprite->SetHeight(BackgroundHeight(descLabel->height()));
}

// An id without a row returns before anything is written, so whatever the labels held stays. On
// the way through ShowRewardItem they are already blank, since Clear ran first.
void ItemPressUI::ShowItemId(std::uint32_t _id) {
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_id);
  if (row == nullptr) return;
  setTexts(Text(row->Name), Text(row->Description));
  showNumber(ItemMgr::Instance().GetItemNumber(_id));
}

// Tries the message table first, then the kinds that need a config row or special handling. It
// relies on the caller's Clear: an unknown kind or a missing row writes no texts, and the blank
// labels are the result.
void ItemPressUI::fill(const RewardItem& _rewardItem) {
  if (const KindTexts* kind = Kind(_rewardItem.rwdType)) {
    setTexts(Msg(kind->name), Msg(kind->desc));
    if (kind->currency != eCurrencyType::eCT_None) showNumber(CurrencyMgr::Instance().GetCurrencyNumber(kind->currency));
    return;
  }
  switch (_rewardItem.rwdType) {
    case T::eRTT_Power:
    case T::eRTT_Fatigue:
      // The stamina counts belong to the stamina layer, which this client does not hold yet.
      setTexts(Msg(_rewardItem.rwdType == T::eRTT_Power ? "Power" : "Fatigue"),
               Msg(_rewardItem.rwdType == T::eRTT_Power ? "Power_Desc" : "Fatigue_Desc"));
      return;
    case T::eRTT_Item:
      ShowItemId(_rewardItem.id);
      return;
    case T::eRTT_Pet:
      if (const PetConfig* pet = Pet(_rewardItem.id)) setTexts(Text(pet->Name), Text(pet->PetDexIntro));
      // Writes the label directly instead of calling showNumber, so the pet count is stored while
      // its row stays hidden. It is written even when the pet has no config row.
      if (numberLabel) numberLabel->SetText(std::to_string(PetMgr::Instance().GetPetNumber(_rewardItem.id)));
      return;
    case T::eRTT_Bike:
      if (const BikeConfig* bike = BikeConfigMgr::Instance().GetConfig(_rewardItem.id)) setTexts(Text(bike->Name), Text(bike->Description));
      return;
    case T::eRTT_GiftBag:
      if (const GiftBagConfig* bag = GiftBagConfigMgr::Instance().GetConfig(_rewardItem.id)) setTexts(Text(bag->GiftName), Text(bag->GiftDesc));
      return;
    default:
      return;
  }
}

void ItemPressUI::ShowRewardItem(const RewardItem& _rewardItem) {
  HOTFIX_VOID(ItemPressUI, ShowRewardItem, _rewardItem);
  // Rejected before anything is loaded or cleared, so a pop-up that is already open keeps its
  // content.
  if (_rewardItem.rwdType == T::eRTT_RuneId || !_rewardItem.IsValid()) return;
  // Comes before Clear, which writes to the controls bound in OnInitUICtrl.
  CheckLoadResource();
  Clear();
  // Keeps the reward as it was passed in; the resolved form of a pet item lives only in the local
  // copy below.
  rewardItem = _rewardItem;
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(_rewardItem);
  RewardItem shown = _rewardItem;
  // The row decides what a pet item is shown as. With PetId 1 and IsEgg false, it becomes pet 1;
  // with IsEgg true it becomes an egg that keeps the pet item's id, which the egg texts do not
  // use. Without a row the method ends before SetVisible, so a hidden pop-up stays hidden.
  if (shown.rwdType == T::eRTT_PetItem) {
    const PetItemConfig* row = PetItemConfigMgr::Instance().GetConfig(shown.id);
    if (row == nullptr) return;
    shown = row->IsEgg ? RewardItem(T::eRTT_Egg, shown.id, shown.number, shown.index)
                       : RewardItem(T::eRTT_Pet, row->PetId, shown.number, shown.index);
  }
  fill(shown);
  fitBackground();
  SetVisible(true, false);
}

void ItemPressUI::SetPosition(engine::Vector3 _pos) {
  if (engine::GameObject* root = parentGO.Get()) root->transform()->SetLocalPosition(_pos);
}

// Works in coordinates whose origin is the screen's centre, so the edges lie at plus and minus
// half the design size. Call it after ShowRewardItem, which fits the background height read here.
void ItemPressUI::SetPoition(engine::Vector3 _pos, std::int32_t _width) {
  HOTFIX_VOID(ItemPressUI, SetPoition, _pos, _width);
  const ScreenMgr& screen = ScreenMgr::Instance();
  const float designWidth = static_cast<float>(screen.designWidth);
  const float designHeight = static_cast<float>(screen.designHeight);
  const float w = bgSprite ? static_cast<float>(bgSprite->width()) : 0.0f;
  const float h = bgSprite ? static_cast<float>(bgSprite->height()) : 0.0f;
  // Half the icon's width plus a margin of 5: a width of 90 gives (90 + 10) * 0.5 = 50. The same
  // value serves vertically, so the icon is treated as square.
  const float half = (static_cast<float>(_width) + 10.0f) * 0.5f;
  // Left of the icon if the background fits there, else right. With half 50 and a design width of
  // 1920, x 0 gives 0 - 50 - 300 = -350; x -900 fails for a background wider than 10 and gives
  // -900 + 50 + 230 = -620.
  const float x = _pos.x - half - w >= -designWidth * 0.5f ? _pos.x - half - 300.0f : _pos.x + half + 230.0f;
  // Above the icon unless the top edge is in the way. With half 50, h 295 and a design height of
  // 1080, y 0 gives 50 + 50 + 295 - 255 = 140, while y 500 would reach 845, past 540, and drops to
  // 500 - 50 - 180 = 270. The h - 255 part lifts a background taller than the minimum.
  const float y = _pos.y + half + h > designHeight * 0.5f ? _pos.y - half - 180.0f : _pos.y + half + 50.0f + h - 255.0f;
  SetPosition(engine::Vector3(x, y, 0.0f));
}

// Its list is separate from kKinds, so a new kind has to be added in both. Kinds left out here
// give an empty string even if the pop-up has a text for them, as with eRTT_ArenaPoint.
std::string ItemPressUI::GetRewardName(const RewardItem& _rewardItem) {
  HOTFIX_STATIC_RET(ItemPressUI, GetRewardName, _rewardItem);
  switch (_rewardItem.rwdType) {
    case T::eRTT_Gold: return Msg("Currency_Gold");
    case T::eRTT_Diamond: return Msg("Currency_Diamond");
    case T::eRTT_LotteryEggPoint: return Msg("LotteryEggPoint");
    case T::eRTT_FestivalPointRMB: return Msg("FestivalPointRMB");
    case T::eRTT_FestivalPointFree: return Msg("FestivalPointFree");
    case T::eRTT_LotteryStorePoint: return MsgOrKey("LotteryEggStorePoint");
    case T::eRTT_WarTokenPoint: return MsgOrKey("WarTokenStorePoint");
    case T::eRTT_StylishPoint: return MsgOrKey("StylishStorePoint");
    case T::eRTT_Exp: return Msg("Exp");
    case T::eRTT_Power: return Msg("Power");
    case T::eRTT_Fatigue: return Msg("Fatigue");
    case T::eRTT_WarTokenExp: return Msg("WarTokenExp");
    case T::eRTT_Item: {
      const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_rewardItem.id);
      return row != nullptr ? Text(row->Name) : std::string();
    }
    case T::eRTT_Bike: {
      const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_rewardItem.id);
      return row != nullptr ? Text(row->Name) : std::string();
    }
    case T::eRTT_Egg: return Msg("PetEgg");
    case T::eRTT_Pet: {
      const PetConfig* pet = Pet(_rewardItem.id);
      return pet != nullptr ? Text(pet->Name) : std::string();
    }
    case T::eRTT_PetItem: {
      const PetItemConfig* row = PetItemConfigMgr::Instance().GetConfig(_rewardItem.id);
      if (row == nullptr) return std::string();
      // Tested before the pet lookup, because an egg's name does not depend on its PetId, which
      // may be 0.
      if (row->IsEgg) return Msg("PetEgg");
      const PetConfig* pet = Pet(row->PetId);
      return pet != nullptr ? Text(pet->Name) : std::string();
    }
    case T::eRTT_GiftBag: {
      const GiftBagConfig* row = GiftBagConfigMgr::Instance().GetConfig(_rewardItem.id);
      return row != nullptr ? Text(row->GiftName) : std::string();
    }
    case T::eRTT_PetExp: return MsgOrKey("ItemPressUI_0");
    case T::eRTT_SevenDayActivityPoint: return MsgOrKey("ItemPressUI_1");
    default: return std::string();
  }
}

// Covers fewer kinds than GetRewardName: eRTT_WarTokenPoint and eRTT_StylishPoint have a name
// there but an empty description here, so callers must accept one without the other.
std::string ItemPressUI::GetRewardDesc(const RewardItem& _rewardItem) {
  HOTFIX_STATIC_RET(ItemPressUI, GetRewardDesc, _rewardItem);
  switch (_rewardItem.rwdType) {
    case T::eRTT_Gold: return Msg("Currency_Gold_Desc");
    case T::eRTT_Diamond: return Msg("Currency_Diamond_Desc");
    case T::eRTT_LotteryEggPoint: return Msg("LotteryEggPoint_Desc");
    case T::eRTT_FestivalPointRMB: return Msg("FestivalPointRMB_Desc");
    case T::eRTT_FestivalPointFree: return Msg("FestivalPointFree_Desc");
    case T::eRTT_LotteryStorePoint: return MsgOrKey("LotteryEggStorePoint_Desc");
    case T::eRTT_Exp: return Msg("Exp_Desc");
    case T::eRTT_Power: return Msg("Power_Desc");
    case T::eRTT_Fatigue: return Msg("Fatigue_Desc");
    case T::eRTT_WarTokenExp: return Msg("WarTokenExp_Desc");
    case T::eRTT_Item: {
      const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_rewardItem.id);
      return row != nullptr ? Text(row->Description) : std::string();
    }
    case T::eRTT_Egg: return Msg("PetEgg_Desc");
    case T::eRTT_Pet: {
      const PetConfig* pet = Pet(_rewardItem.id);
      return pet != nullptr ? Text(pet->PetDexIntro) : std::string();
    }
    case T::eRTT_PetItem: {
      const PetItemConfig* row = PetItemConfigMgr::Instance().GetConfig(_rewardItem.id);
      if (row == nullptr) return std::string();
      if (row->IsEgg) return Msg("PetEgg_Desc");
      const PetConfig* pet = Pet(row->PetId);
      return pet != nullptr ? Text(pet->PetDexIntro) : std::string();
    }
    case T::eRTT_Bike: {
      const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_rewardItem.id);
      return row != nullptr ? Text(row->Description) : std::string();
    }
    case T::eRTT_GiftBag: {
      const GiftBagConfig* row = GiftBagConfigMgr::Instance().GetConfig(_rewardItem.id);
      return row != nullptr ? Text(row->GiftDesc) : std::string();
    }
    case T::eRTT_PetExp: return MsgOrKey("ItemPressUI_2");
    case T::eRTT_SevenDayActivityPoint: return MsgOrKey("ItemPressUI_3");
    default: return std::string();
  }
}

// A null parent leaves the references empty and registers no handlers. The handlers hold a bare
// this, so the widget must stay at its address and outlive their use; its copy operations are
// deleted.
ItemWidget::ItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  qualitySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "QualitySprite");
  itemSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemSprite");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberLabel");
  chipSprite = EngineExtends::FindChildWithPath(_parentGO, "PiecesSprite");
  engine::UIEventListener* listener = engine::UIEventListener::Get(_parentGO);
  listener->onClick.Add([this](engine::GameObject*) { Click(); });
  listener->onPress.Add([this](engine::GameObject*, bool pressed) { Press(pressed); });
}

// Does nothing until Refresh has supplied an item.
void ItemWidget::Click() {
  if (itemConfig && onClick) onClick(*itemConfig);
}

void ItemWidget::Refresh(const ItemConfig& _itemConfig) {
  // Shares the table's row where there is one and otherwise keeps a copy of its own, so the widget
  // never depends on the lifetime of the caller's object.
  itemConfig = ItemConfigMgr::Instance().GetSharedConfig(_itemConfig.ID);
  if (!itemConfig) itemConfig = std::make_shared<const ItemConfig>(_itemConfig);
  SetNumber(ItemMgr::Instance().GetItemNumber(_itemConfig.ID));
  if (engine::GameObject* chip = chipSprite.Get()) {
    chip->SetActive(_itemConfig.ItemType == eItemType::eIT_PetPieces || _itemConfig.ItemType == eItemType::eIT_FossilPieces);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetSpriteWithAtlasCfgId(itemSprite.Get(), _itemConfig.AtlasId);
  // The frame name ends in the rank's number, so rank 3 gives "djk3".
  const std::string frame = "djk" + std::to_string(static_cast<int>(_itemConfig.Rank));
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    tools.SetSpriteWithAtlasName(qualitySprite.Get(), "VaskAtlas1", frame);
  } else if (qualitySprite) {
    // Only the frame name changes on this branch; the sprite keeps the atlas it already has.
    qualitySprite->spriteName = frame;
  }
}

void ItemWidget::SetNumber(std::int64_t _number) {
  if (numberLabel) numberLabel->SetText(fmt::format("x{}", _number));
}

// A set onPress replaces the pop-up on the way down only. The release hides the pop-up in either
// case, after onRelease has run.
void ItemWidget::Press(bool _isPressed) {
  if (!itemConfig) return;
  if (_isPressed) {
    if (onPress) {
      onPress(*itemConfig);
    } else if (ItemPressUI* ui = ItemPressUI::Instance()) {
      // ShowItemId does not load the pop-up itself, unlike ShowRewardItem, so it is done here
      // first.
      ui->CheckLoadResource();
      ui->ShowItemId(itemConfig->ID);
    }
    return;
  }
  if (onRelease) onRelease(*itemConfig);
  if (ItemPressUI* ui = ItemPressUI::Instance()) ui->SetVisible(false, false);
}
