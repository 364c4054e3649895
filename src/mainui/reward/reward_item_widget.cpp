/*
 * Draws one reward on an icon and handles the icon's click and long press. The constructor finds
 * the child parts by name, and the drawing steps cope with absent ones. ShowRewardItem clears the
 * icon, stores the record and passes it to fill, which chooses number, quality and sprite by the
 * kind of reward; the item config and activity overloads end in that same path. ShowRune and
 * ShowRuneItem draw on a rune button instead and store no record. A shared press counter tells the
 * delayed long-press check whether its press is still held. The grid widget at the end wraps one
 * such icon.
 */
#include "mainui/reward/reward_item_widget.h"

#include "proto/activity.pb.h"
#include "mainui/reward/reward_tool.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_ports.h"
#include "proto/rune.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/widget_tools.h"

namespace {

// Item types, compared with the config row's ItemType in fill, whose icons carry the pieces mark.
constexpr std::int32_t kFossilPieces = 1101;
constexpr std::int32_t kPetPieces = 1104;
// Dividing by 10.0f keeps the fraction: 5 tenths would give 0.5, where integer division would give
// 0.
constexpr float kLongPressSeconds = RewardItemWidget::kPressSecondsTenths / 10.0f;

bool IsVask() { return UIFrameworkHooks::Instance().VaskLaunchRunning(); }

// A direct child of that name, inactive ones included.
engine::GameObject* DirectChild(engine::GameObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (engine::Transform* t : root->transform()->children()) {
    if (t->gameObject()->name() == name) return t->gameObject();
  }
  return nullptr;
}

// The first direct child of each name (inactive ones included), found in one walk.
template <std::size_t N>
std::array<engine::GameObject*, N> DirectChildren(engine::GameObject* root, const std::array<std::string_view, N>& names) {
  // Value-initialised, so a name without a matching child stays null. Unlike DirectChild, this
  // walk needs a root that isn't null.
  std::array<engine::GameObject*, N> found{};
  std::size_t left = N;
  for (engine::Transform* t : root->transform()->children()) {
    engine::GameObject* child = t->gameObject();
    for (std::size_t i = 0; i < N; ++i) {
      // A slot already filled is passed over, so the first of several children with the same name
      // wins.
      if (found[i] == nullptr && child->name() == names[i]) {
        found[i] = child;
        if (--left == 0) return found;
        break;
      }
    }
  }
  return found;
}

template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go != nullptr ? go->GetComponent<T>() : nullptr;
}

using widget_tools::SetActive;

// Amount kinds drawn from a fixed sprite: atlas, sprite, quality.
struct FixedIcon {
  const char* atlas;
  const char* sprite;
  std::uint32_t quality;
};

// An empty result sends fill on to its switch over the remaining kinds.
std::optional<FixedIcon> FixedIconOf(eRewardItemType kind) {
  using T = eRewardItemType;
  switch (kind) {
    case T::eRTT_Exp: return FixedIcon{"UI1Atlas", "Exp", 2};
    case T::eRTT_Power: return FixedIcon{"UI1Atlas", "Power", 2};
    case T::eRTT_Fatigue: return FixedIcon{"UI1Atlas", "Fatigue", 2};
    case T::eRTT_WarTokenExp: return FixedIcon{"UI1Atlas", "Lmzl_EXP", 2};
    case T::eRTT_ConsortiaQuestStar: return FixedIcon{"UI1Atlas", "ConsortiaQuestStar", 2};
    case T::eRTT_Activeness: return FixedIcon{"UI17Atlas", "RWX_huoyueka", 3};
    case T::eRTT_AchievementPoint: return FixedIcon{"UI1Atlas", "AchievePoint", 3};
    case T::eRTT_PetExp: return FixedIcon{"UI1Atlas", "PetExp", 3};
    case T::eRTT_SevenDayActivityPoint: return FixedIcon{"UI1Atlas", "Qiri_Yanjiudian", 3};
    default: return std::nullopt;
  }
}

}  // namespace

RewardItemWidget::RewardItemWidget(engine::GameObject* _parentGO, bool /*_isHaveRune*/) : parentGO(_parentGO) {
  HOTFIX_CTOR(RewardItemWidget, ctor, _parentGO);
  if (_parentGO == nullptr) return;
  // The enumerators index the name list below and must keep its order. kSign also marks a
  // boundary: the five parts before it are dropped when the root has been destroyed.
  enum { kBg, kItem, kNumber, kQuality, kPieces, kSign, kName, kRune, kParts };
  std::array<engine::GameObject*, kParts> parts = DirectChildren<kParts>(
      _parentGO, {"BgSprite", "ItemSprite", "NumberLabel", "QualitySprite", "PiecesSprite", "LittleSignSprite",
                  "ItemNameLabel", "RuneButton"});
  // The icon's own parts are looked up as child controls, which a destroyed root has none of.
  if (!engine::IsPresent(_parentGO)) std::fill(parts.begin(), parts.begin() + kSign, nullptr);
  bgSprite = ComponentOf<engine::UISprite>(parts[kBg]);
  itemSprite = ComponentOf<engine::UISprite>(parts[kItem]);
  numberLabel = ComponentOf<engine::UILabel>(parts[kNumber]);
  qualitySprite = ComponentOf<engine::UISprite>(parts[kQuality]);
  piecesSprite = ComponentOf<engine::UISprite>(parts[kPieces]);
  if (engine::GameObject* sign = parts[kSign]) littleSignSprite = sign->GetComponent<engine::UISprite>();
  if (engine::GameObject* name = parts[kName]) {
    itemIconNameLabel = name->GetComponent<engine::UILabel>();
    if (itemIconNameLabel) {
      itemIconNameLabel->SetText("");
      // One above the name label, so the count is drawn over the name where they overlap.
      if (numberLabel) numberLabel->depth = itemIconNameLabel->depth + 1;
    }
  }
  // The item sprite's scale as built is remembered here; Clear and the egg and pet drawing go back
  // to it.
  if (itemSprite) originScale = itemSprite->transform()->localScale().x;
  SetActive(itemSprite.Get(), true);
  SetActive(numberLabel.Get(), true);
  SetActive(qualitySprite.Get(), true);
  SetActive(piecesSprite.Get(), true);
  if (piecesSprite) piecesSprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(IsVask() ? "VaskAtlas1" : "ItemAtlas"));
  if (engine::GameObject* rune = parts[kRune]) runeWidget = rune;
  uiButton = _parentGO->GetComponent<engine::UIButton>();
  if (uiButton) UILogicToolMgr::Instance().SetButtonEvent(uiButton.Get(), [this] { OnClicked(); });
  engine::UIEventListener* listener = engine::UIEventListener::Get(_parentGO);
  // Press handlers already on this object's listener are dropped first, so a press drives only
  // this widget.
  listener->onPress.Clear();
  listener->onPress.Add([this](engine::GameObject*, bool pressed) { pressed ? OnPressed() : OnReleased(); });
}

RewardItemWidget::~RewardItemWidget() {
  // The delayed long-press check and the touch handlers must not reach a widget that is gone.
  pressSerial.reset();
  if (uiButton) uiButton->onClick.Clear();
  if (engine::GameObject* go = parentGO.Get()) {
    if (auto* listener = go->GetComponent<engine::UIEventListener>()) listener->onPress.Clear();
  }
}

void RewardItemWidget::OnClicked() {
  // A click does nothing until a valid record has been shown and an action has been set.
  if (rewardItem && rewardItem->IsValid() && onClickAction) onClickAction();
}

void RewardItemWidget::OnPressed() {
  if (pressSerial == nullptr) pressSerial = std::make_shared<std::uint32_t>(0);
  // Each press and each release moves the counter on. A first press makes it 1 and captures 1; a
  // release before the delay ends makes it 2, so the check finds 2 instead of 1 and stops.
  const std::uint32_t serial = ++*pressSerial;
  // The delayed action holds the counter weakly. The destructor gives up the widget's reference,
  // so lock() fails and the action returns before it touches this.
  std::weak_ptr<std::uint32_t> alive = pressSerial;
  CoDelegator::DelaySecondsAction(kLongPressSeconds, [this, alive, serial] {
    const auto held = alive.lock();
    if (!held || *held != serial) return;  // released, pressed again, or gone
    // The override comes before the record check, so it also runs on an icon that has no valid
    // reward.
    if (pressOverride) {
      pressOverride();
      return;
    }
    if (!rewardItem || !rewardItem->IsValid()) return;
    RewardPorts& ports = RewardPorts::Instance();
    using T = eRewardItemType;
    // A pet item holds its own id, so the pet's id and shininess come from its config row; a pet
    // reward carries both in the record.
    if (rewardItem->rwdType == T::eRTT_PetItem) {
      const PetItemConfig* row = PetItemConfigMgr::Instance().GetConfig(rewardItem->id);
      if (row != nullptr && ports.showPetInfo) ports.showPetInfo(row->PetId, row->IsShiny ? 1 : 0);
    } else if (rewardItem->rwdType == T::eRTT_Pet) {
      if (IsVask()) return;
      if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(rewardItem->id)) != nullptr && ports.showPetInfo) {
        ports.showPetInfo(rewardItem->id, rewardItem->param1);
      }
    } else if (ports.showItemPress) {
      // Without a root the position falls back to the zero vector, and without a button sprite the
      // width is 0.
      engine::GameObject* root = parentGO.Get();
      const engine::UISprite* sprite = uiButton ? uiButton->GetComponent<engine::UISprite>() : nullptr;
      ports.showItemPress(*rewardItem, root != nullptr ? UITool::GetUIRootPos(root->transform()->position()) : engine::Vector3(),
                          sprite != nullptr ? sprite->width() : 0);
    }
  });
}

void RewardItemWidget::OnReleased() {
  if (pressSerial != nullptr) ++*pressSerial;  // without a press there is no check to cancel
  // The override replaces the hide call. It runs on any release, including one too early for the
  // long press to have fired.
  if (releaseOverride) {
    releaseOverride();
    return;
  }
  if (const auto& hide = RewardPorts::Instance().hideItemPress) hide();
}

void RewardItemWidget::ShowRewardItem(const RewardItem& _rwdItem) {
  HOTFIX_VOID(RewardItemWidget, ShowRewardItem, _rwdItem);
  // Tested before Clear, so an invalid record leaves both the previous picture and the previous
  // stored record in place.
  if (!_rwdItem.IsValid()) return;
  Clear();
  // Kept because the click and long-press handlers read the record later, when the caller's
  // reference may be gone.
  rewardItem = _rwdItem;
  fill(_rwdItem);
}

void RewardItemWidget::ShowItemConfig(const ItemConfig& _itemConfig) {
  ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemConfig.ID, 1u, 0u));
}

void RewardItemWidget::ShowRewardCustom(const RewardItem& _rewardItem,
                                        const std::function<void(engine::GameObject*)>& _refreshAction) {
  ShowRewardItem(_rewardItem);
  // Runs last, so the action can change what fill has drawn; it also runs when the record was
  // refused.
  if (_refreshAction) _refreshAction(parentGO.Get());
}

void RewardItemWidget::ShowRune(const pb::MsgRuneDataInfo* _msgRuneData) {
  // The button is prepared even for a null rune, but the icon's current picture is then kept.
  checkRuneButton();
  if (_msgRuneData == nullptr) return;
  Clear();
  showRuneData(*_msgRuneData);
  SetVisible(true);
}

void RewardItemWidget::ShowRewardItem(const pb::MsgActivityRewardItem& _reward) {
  // An activity reward may expand to several records; this icon shows the first one.
  const std::vector<RewardItem> list = RewardTool::GetAtyRwdThingList(&_reward);
  if (list.empty()) return;
  ShowRewardItem(list.front());
}

const RuneCapsuleConfig* RewardItemWidget::ShowRuneItem(const pb::MsgActivityRewardItem& _reward) {
  checkRuneButton();
  if (_reward.atythingrwditem_size() == 0) return nullptr;
  // The capsule is looked up by the first entry's thingparam1. Both null returns come before
  // Clear, so a failed lookup leaves the shown picture alone.
  const RuneCapsuleConfig* capsule = RuneCapsuleConfigMgr::Instance().GetLoadedConfig(_reward.atythingrwditem(0).thingparam1());
  if (capsule == nullptr) return nullptr;
  Clear();
  pb::MsgRuneDataInfo rune;
  rune.set_runeid("0");
  rune.set_runetype(static_cast<std::uint32_t>(capsule->Type));
  rune.set_star(capsule->RuneStar);
  rune.set_pos(capsule->Location);
  rune.set_rarity(capsule->Rare);
  rune.set_lv(1);
  showRuneData(rune);
  SetVisible(true);
  return capsule;
}

void RewardItemWidget::fill(const RewardItem& r) {
  using T = eRewardItemType;
  // The kinds are tried in order: currencies, then the fixed sprites, then those that need their
  // own handling. The first match draws the icon.
  if (const auto currency = CurrencyOfReward(r.rwdType)) {
    setNumber(r.number);
    setQuality(r.GetRank());
    CommonUITool::SetCurrencyType(itemSprite.Get(), *currency);
  } else if (const auto icon = FixedIconOf(r.rwdType)) {
    setNumber(r.number);
    setQuality(icon->quality);
    setSprite(itemSprite.Get(), icon->atlas, icon->sprite);
  } else {
    switch (r.rwdType) {
      case T::eRTT_Item: {
        // Set ahead of the lookup, so an item without a config row still shows its count on an
        // otherwise empty icon.
        setNumber(r.number);
        const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(r.id);
        if (row == nullptr) break;
        setQuality(static_cast<std::uint32_t>(row->Rank));
        UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite.Get(), row->AtlasId);
        const auto type = static_cast<std::int32_t>(row->ItemType);
        SetActive(piecesSprite.Get(), type == kFossilPieces || type == kPetPieces);
        setLittleSignSprite(row->LittleSign);
        // A missing name and the text "-1" both mean that no name is shown.
        const std::string name = row->IconName.value_or("-1");
        if (name != "-1") {
          setIconItemName(name);
        } else if (itemIconNameLabel) {
          itemIconNameLabel->SetText("");
        }
        break;
      }
      case T::eRTT_Egg:
        showAsEgg();
        break;
      case T::eRTT_Rune: {
        pb::MsgRuneDataInfo rune;
        // For this kind the record's four params hold, in order, the rune's type, star, position
        // and rarity.
        rune.set_runetype(r.param1);
        rune.set_star(r.param2);
        rune.set_pos(r.param3);
        rune.set_rarity(r.param4);
        showRuneData(rune);
        break;
      }
      case T::eRTT_RuneId: {
        pb::MsgRuneDataInfo rune;
        // Without a config row the message keeps its default values and is still handed on to be
        // shown.
        if (const RuneConfig* row = RuneConfigMgr::Instance().GetConfig(r.id)) {
          rune.set_runetype(static_cast<std::uint32_t>(row->Type));
          rune.set_star(row->RuneStar);
          rune.set_pos(row->Location);
          rune.set_rarity(static_cast<std::uint32_t>(row->RareLevel));
        }
        showRuneData(rune);
        break;
      }
      case T::eRTT_Pet:
        // A param1 of exactly 1 asks for the shiny effect; other values show the plain pet.
        showAsPet(r.id, r.number, r.param1 == 1);
        break;
      case T::eRTT_PetItem: {
        const PetItemConfig* row = PetItemConfigMgr::Instance().GetConfig(r.id);
        if (row == nullptr) return;  // stays empty, visibility unchanged
        if (row->IsEgg) {
          showAsEgg();
        } else {
          // The count of 0 becomes 1 in showAsPet. Shininess is passed as false because the line
          // after this branch starts the effect for eggs and pets alike.
          showAsPet(row->PetId, 0, false);
        }
        if (row->IsShiny) StartShinyTexture();
        break;
      }
      case T::eRTT_Bike: {
        const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(r.id);
        // Leaves the switch rather than the method, so the icon still becomes visible, though
        // empty.
        if (row == nullptr) break;
        setQuality(static_cast<std::uint32_t>(row->Rank));
        UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite.Get(), static_cast<std::int32_t>(row->Atlas));
        break;
      }
      case T::eRTT_GiftBag: {
        // The quality is fixed for this kind and set before the lookup, so the frame appears even
        // without a config row.
        setQuality(4);
        if (const GiftBagConfig* row = GiftBagConfigMgr::Instance().GetConfig(r.id)) {
          UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite.Get(), static_cast<std::int32_t>(row->Atlas));
        }
        break;
      }
      default:
        break;  // an unnamed kind shows an empty, visible icon
    }
  }
  SetVisible(true);
}

void RewardItemWidget::showAsEgg() {
  // An egg shows 1 whatever count the record carries.
  setNumber(1);
  if (bgSprite) {
    SetActive(bgSprite.Get(), true);
    setSprite(bgSprite.Get(), "UI2Atlas", "JLJM_Icon_Bg2");
  }
  CommonUITool::SetPetEggSprite(itemSprite.Get());
  // The egg has its own background instead of a quality frame. The stored quality stays at the 1
  // that Clear gave it.
  SetActive(qualitySprite.Get(), false);
  if (itemSprite) itemSprite->transform()->SetLocalScale(engine::Vector3(originScale, originScale, originScale));
}

void RewardItemWidget::showAsPet(std::uint32_t _petId, std::uint32_t _number, bool _shiny) {
  // Done before the lookup, so an unknown pet still shows a number; a count of 0 is shown as 1.
  setNumber(_number == 0 ? 1 : _number);
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petId));
  if (row == nullptr) return;
  setQuality(static_cast<std::uint32_t>(row->Rank));
  CommonUITool::SetPetSprite(itemSprite.Get(), _petId);
  if (itemSprite) itemSprite->transform()->SetLocalScale(engine::Vector3(originScale, originScale, originScale));
  if (_shiny) StartShinyTexture();
}

void RewardItemWidget::setNumber(std::uint32_t _number) {
  // Zero blanks the label, which is how Clear removes the count.
  if (numberLabel) numberLabel->SetText(_number == 0 ? std::string() : std::to_string(_number));
}

void RewardItemWidget::setQuality(std::uint32_t _q) {
  // The background belongs to the egg look, so choosing a quality frame hides it.
  SetActive(bgSprite.Get(), false);
  if (qualitySprite) {
    if (IsVask()) qualitySprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas("VaskAtlas1"));
    // The frame is picked by name: quality 3 gives "djk3".
    qualitySprite->spriteName = "djk" + std::to_string(_q);
    SetActive(qualitySprite.Get(), true);
  }
  // Recorded even when there is no frame sprite, because RewardFlyWidget colours its name label by
  // this value.
  quality = _q;
}

void RewardItemWidget::setSprite(engine::UISprite* _sprite, const char* _atlas, const char* _name) {
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, _atlas, _name);
}

void RewardItemWidget::setLittleSignSprite(std::int32_t _sign) {
  // Zero and negative values mean no sign; Clear has already hidden the one from an earlier
  // reward.
  if (_sign <= 0) return;
  engine::GameObject* root = parentGO.Get();
  if (!littleSignSprite && root != nullptr) {
    engine::GameObject* go = DirectChild(root, "LittleSignSprite");
    // With no sign child on the icon, one is made by copying the pieces sprite. The new name lets
    // a later DirectChild search find it.
    if (go == nullptr && piecesSprite) {
      go = engine::Instantiate(*piecesSprite->gameObject(), root);
      go->SetName("LittleSignSprite");
    }
    if (go != nullptr) {
      // Position and size are set only while the sprite is first being found or made; later calls
      // reuse the stored reference.
      go->transform()->SetLocalPosition(engine::Vector3(35.0f, -30.0f, 0.0f));
      littleSignSprite = go->GetComponent<engine::UISprite>();
      if (littleSignSprite) littleSignSprite->SetDimensions(65, 65);
    }
  }
  if (!littleSignSprite) return;
  SetActive(littleSignSprite.Get(), true);
  UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(littleSignSprite.Get(), _sign);
}

void RewardItemWidget::setIconItemName(const std::string& _name) {
  engine::GameObject* root = parentGO.Get();
  if (!itemIconNameLabel && root != nullptr) {
    engine::GameObject* go = DirectChild(root, "ItemNameLabel");
    if (go == nullptr) {
      go = LocalAssetMgr::Instance().InstantiateUITemplate("ItemNameLabel", root);
      // Without the template the icon simply goes without a name; the rest of the drawing isn't
      // affected.
      if (go == nullptr) return;
      go->SetName("ItemNameLabel");
      // A new label is placed five levels above the item sprite so that the picture doesn't cover
      // it.
      if (auto* label = go->GetComponent<engine::UILabel>(); label != nullptr && itemSprite) label->depth = itemSprite->depth + 5;
    }
    itemIconNameLabel = go->GetComponent<engine::UILabel>();
    if (!itemIconNameLabel) return;
    itemIconNameLabel->pivot = engine::UIPivot::Right;
    go->transform()->SetLocalPosition(engine::Vector3(70.0f, 50.0f, 0.0f));
  }
  if (!itemIconNameLabel) return;
  itemIconNameLabel->SetText(_name);
  SetActive(itemIconNameLabel.Get(), true);
  // The label may have been created just now with another depth, so the count is put above it
  // again, as in the constructor.
  if (numberLabel) numberLabel->depth = itemIconNameLabel->depth + 1;
}

void RewardItemWidget::checkRuneButton() {
  engine::GameObject* root = parentGO.Get();
  // An existing button is kept, so repeated calls don't add more of them.
  if (runeWidget || root == nullptr) return;
  // Built once and cloned after: a rune list shows one per icon.
  engine::GameObject* go = LocalAssetMgr::Instance().InstantiateUITemplate("RuneButton", root);
  if (go == nullptr) {
    ELOG_WARN("reward icon: the rune button template is missing or does not build");
    return;
  }
  go->SetName("RuneButton");
  runeWidget = go;
}

void RewardItemWidget::showRuneData(const pb::MsgRuneDataInfo& _rune) {
  checkRuneButton();
  engine::GameObject* rune = runeWidget.Get();
  if (rune == nullptr) return;
  // The port fills in the button; without one the button is still switched on below.
  if (const auto& show = RewardPorts::Instance().showRune) show(rune, &_rune);
  rune->SetActive(true);
}

// Resets the picture only: the stored record and the root's visibility stay as they were, and
// ShowRewardItem deals with both afterwards.
void RewardItemWidget::Clear() {
  HOTFIX_VOID(RewardItemWidget, Clear);
  ClearShiny();
  // Returns the stored quality to 1 but also shows the frame, so the frame has to be hidden after
  // this call, not before.
  setQuality(1);
  SetActive(bgSprite.Get(), false);
  SetActive(qualitySprite.Get(), false);
  if (itemSprite) {
    // Atlas and sprite name are both emptied, so a kind that sets no sprite doesn't keep the
    // previous reward's picture.
    itemSprite->SetAtlas(nullptr);
    itemSprite->spriteName.clear();
    itemSprite->transform()->SetLocalScale(engine::Vector3(originScale, originScale, originScale));
  }
  setNumber(0);
  SetActive(piecesSprite.Get(), false);
  SetActive(littleSignSprite.Get(), false);
  if (itemIconNameLabel) itemIconNameLabel->SetText("");
  if (engine::GameObject* rune = runeWidget.Get()) rune->SetActive(false);
}

void RewardItemWidget::SetVisible(bool _value) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
}

bool RewardItemWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void RewardItemWidget::SetScale(float _scale) {
  // Scales the whole icon through its root; originScale concerns the item sprite alone and isn't
  // changed.
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalScale(engine::Vector3(_scale, _scale, _scale));
}

void RewardItemWidget::SetNumberVisible(bool _value) { SetActive(numberLabel.Get(), _value); }

void RewardItemWidget::SetNumberString(const std::string& _numberStr) {
  // The text lasts until the next Clear or valid ShowRewardItem, which writes the number again.
  if (numberLabel) numberLabel->SetText(_numberStr);
}

void RewardItemWidget::SetBtnClickApproach() {
  // The conditions are tested at each click, not here, so the action follows whatever reward and
  // scene are current then. It replaces an action set earlier.
  onClickAction = [this] {
    if (!rewardItem || rewardItem->rwdType != eRewardItemType::eRTT_Item) return;
    if (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) return;
    if (const auto& show = RewardPorts::Instance().showGainApproach) show(rewardItem->id);
  };
}

void RewardItemWidget::SetEnableClicked(bool _value) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr) return;
  // Only the collider is switched; the click and press handlers stay attached.
  if (auto* collider = go->GetComponent<engine::UICollider>()) collider->SetEnabled(_value);
}

void RewardItemWidget::StartShinyTexture() {
  RewardPorts& ports = RewardPorts::Instance();
  // Created once, on first need, at the item sprite's size and one level above it; later starts
  // reuse the same object.
  if (!shinyTexture && ports.createShiny && itemSprite && parentGO) {
    shinyTexture = ports.createShiny(parentGO.Get(), itemSprite->depth + 1, itemSprite->width(), itemSprite->height());
  }
  if (shinyTexture && ports.startShiny) ports.startShiny(shinyTexture.Get());
  shining = true;
}

void RewardItemWidget::ClearShiny() {
  if (shinyTexture) {
    // The effect is stopped but its object is kept for the next shiny reward.
    if (const auto& stop = RewardPorts::Instance().stopShiny) stop(shinyTexture.Get());
  }
  shining = false;
}

void RewardItemGridWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  // A repeated Init keeps the existing icon, along with its handlers and stored record.
  if (!rwdItemWidget) rwdItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
}

void RewardItemGridWidget::Refresh(const RewardItem* _rwdItem) {
  // A null record leaves the cell showing what it had; emptying it is left to Clear.
  if (_rwdItem != nullptr && rwdItemWidget) rwdItemWidget->ShowRewardItem(*_rwdItem);
}

void RewardItemGridWidget::Clear() {
  IGridItemValue::Clear();
  if (rwdItemWidget) rwdItemWidget->Clear();
}
