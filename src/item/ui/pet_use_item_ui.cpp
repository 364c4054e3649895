/*
 * Shows one pet beside the items of one use type and turns taps and holds on the icons into item
 * uses. Show stores the pet, fills the pet panel and the icon page, then opens the screen; opening
 * subscribes to the replies and notes the starting level. While the screen is visible, Run passes
 * down to each icon, where a hold raises a count that the screen previews through OnUseItem, and
 * the release sends that count to ItemMgr. Use replies and team updates come back through Refresh,
 * which redraws both panels from the stored pet. Closing destroys the icons, drops the
 * subscriptions and plays an effect if the level changed.
 */
#include "item/ui/pet_use_item_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/character_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "item/handler/exp_item_presser.h"
#include "item/manager/item_mgr.h"
#include "item/ui/item_press_ui.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_show.h"
#include "net/parse_or_log.h"
#include "pet/learn_new_skill_pet_info.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/ui/attr/pet_base_properties_container.h"
#include "pet/ui/learn/learn_new_skill_mgr.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/widgets/pet_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Gives 0 while no player is set. OnRelease uses the result as a config row key and skips its
// level cap when no such row exists.
std::uint32_t PlayerLevel() {
  const auto& player = PetPorts::Instance().player;
  return player ? player->GetLevel() : 0u;
}

}  // namespace

// ---- PetUseItemTools ----

const std::map<PetUseItemTypes, std::vector<eItemType>>& PetUseItemTools::useItemMaping() {
  // Built on the first call and shared afterwards. A use type needs an entry here to list any
  // items on the screen.
  static const std::map<PetUseItemTypes, std::vector<eItemType>> mapping{
      {PetUseItemTypes::Exp, {eItemType::eIT_Exp, eItemType::eIT_AddPetLv}},
      {PetUseItemTypes::Hp,
       {eItemType::eIT_HpValue, eItemType::eIT_HpPercent, eItemType::eIT_DyingHpPercent, eItemType::eIT_HpValueHeal,
        eItemType::eIT_HpPercentHeal}},
      {PetUseItemTypes::Friendship, {eItemType::eIT_ChangeFriendship}},
      {PetUseItemTypes::Value, {eItemType::eIT_AddEffortValue, eItemType::eIT_GoldCap, eItemType::eIT_SubEffortValueAddFriendShip}},
      {PetUseItemTypes::Characterstic, {eItemType::eIT_ChangeNature}},
  };
  return mapping;
}

// A type without an entry gives an empty list, which the item container shows as one empty page.
std::vector<ItemConfigPtr> PetUseItemTools::GetItemConfigByPetUseItemType(PetUseItemTypes _type) {
  const auto& mapping = useItemMaping();
  const auto it = mapping.find(_type);
  if (it == mapping.end()) return {};
  return GetItemConfig(it->second, eItemUseType::eIUST_ForPet);
}

std::vector<ItemConfigPtr> PetUseItemTools::GetItemConfig(const std::vector<eItemType>& _itemTypes, eItemUseType) {
  std::vector<ItemConfigPtr> rows;
  for (const auto& [id, row] : ItemConfigMgr::Instance().config) {
    if (row != nullptr && std::find(_itemTypes.begin(), _itemTypes.end(), row->ItemType) != _itemTypes.end()) rows.push_back(row);
  }
  return rows;
}

std::vector<ItemConfigPtr> PetUseItemTools::GetItemConfig(eItemType _itemType, eItemUseType _useType) {
  std::vector<ItemConfigPtr> rows;
  for (const auto& [id, row] : ItemConfigMgr::Instance().config) {
    if (row != nullptr && row->ItemType == _itemType && row->UseType == _useType) rows.push_back(row);
  }
  return rows;
}

// This and the next filter keep the order of the rows they are given and skip null ones, so they
// can be chained without changing the display order.
std::vector<ItemConfigPtr> PetUseItemTools::GetItemConfigByItemType(const std::vector<ItemConfigPtr>& _rows, eItemType _itemType) {
  std::vector<ItemConfigPtr> out;
  for (const ItemConfigPtr& row : _rows) {
    if (row != nullptr && row->ItemType == _itemType) out.push_back(row);
  }
  return out;
}

std::vector<ItemConfigPtr> PetUseItemTools::GetItemConfigByUseType(const std::vector<ItemConfigPtr>& _rows, eItemUseType _useType) {
  std::vector<ItemConfigPtr> out;
  for (const ItemConfigPtr& row : _rows) {
    if (row != nullptr && row->UseType == _useType) out.push_back(row);
  }
  return out;
}

// ---- PetUseItemItemWidget ----

PetUseItemItemWidget::PetUseItemItemWidget(PetUseItemUI* _owner, engine::GameObject* _parentGO) : owner(_owner), parentGO(_parentGO) {
  // Without an object the widget stays inert: Init finds no icon to hook, and Run finds no
  // presser.
  if (_parentGO == nullptr) return;
  itemWidget = std::make_unique<ItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "ItemWidget"));
  plusButton = EngineExtends::FindChildWithPath(_parentGO, "PlusButton");
  resultPreviewLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ResultPreview/Lebel");
  // Only these two types can count up on a hold. For the others Run leaves early, the count stays
  // 0, and a release after a hold uses nothing; a tap still uses one.
  presserDict[PetUseItemTypes::Exp] = std::make_unique<ExpItemPresser>();
  presserDict[PetUseItemTypes::Friendship] = std::make_unique<FriendshipItemPresser>();
}

// The delayed unlock captures this widget, so it must not outlive it.
PetUseItemItemWidget::~PetUseItemItemWidget() { engine::StopRoutine(unlockRoutine); }

void PetUseItemItemWidget::Init() {
  if (!itemWidget) return;
  itemWidget->onClick = [this](const ItemConfig&) { OnClick(); };
  itemWidget->onPress = [this](const ItemConfig&) { OnPress(); };
  itemWidget->onRelease = [this](const ItemConfig&) { OnRelease(); };
}

// The icon's actions capture this widget too, so they are cleared before the object goes. The
// widget itself is freed by the container's list afterwards.
void PetUseItemItemWidget::Release() {
  engine::StopRoutine(unlockRoutine);
  if (itemWidget) {
    itemWidget->onClick = nullptr;
    itemWidget->onPress = nullptr;
    itemWidget->onRelease = nullptr;
  }
  if (engine::GameObject* go = parentGO.Get()) engine::DestroyImmediate(go);
}

void PetUseItemItemWidget::Refresh(const ItemConfig& _itemConfig, PetUseItemTypes _type) {
  // Shares the table's row where there is one and falls back to a private copy, so itemConfig is
  // set after every Refresh and does not depend on the caller's reference staying alive.
  itemConfig = ItemConfigMgr::Instance().GetSharedConfig(_itemConfig.ID);
  if (itemConfig == nullptr) itemConfig = std::make_shared<const ItemConfig>(_itemConfig);
  petUseItemType = _type;
  if (itemWidget) itemWidget->Refresh(*itemConfig);
  if (engine::GameObject* plus = plusButton.Get()) plus->SetActive(false);
  if (resultPreviewLabel) resultPreviewLabel->SetText(itemConfig->Name.value_or(""));
  if (engine::GameObject* go = parentGO.Get()) {
    go->SetName(std::to_string(itemConfig->ID));
    go->SetActive(true);
  }
}

void PetUseItemItemWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// A timer of 0 means that no hold is being timed; the next Run during a press then stamps the
// start. Every way out of OnRelease ends here, so a count is not used twice.
void PetUseItemItemWidget::clearPress() {
  _pressTimer = 0.0f;
  _pressStep = 0;
  currentAddValue = 0;
}

// Stops the counting in Run for kLockSeconds. Taps and releases do not look at the lock, so the
// count reached so far can still be used. A new lock replaces the running unlock, which would
// otherwise end it too early.
void PetUseItemItemWidget::lockForAWhile() {
  bIsLock = true;
  engine::StopRoutine(unlockRoutine);
  unlockRoutine = CoDelegator::DelaySecondsAction(kLockSeconds, [this] { bIsLock = false; });
}

// Raises the count of a held icon by at most one per call. It needs a press, no lock, a presser
// for the use type and a pet that the presser accepts.
void PetUseItemItemWidget::Run() {
  if (!isPress || bIsLock || itemConfig == nullptr) return;
  const auto it = presserDict.find(petUseItemType);
  if (it == presserDict.end()) return;
  IBasePresser& presser = *it->second;
  const std::shared_ptr<pb::MsgPetInfo>& pet = owner->GetPetInfo();
  if (pet == nullptr || !presser.CheckBase(*pet)) return;
  const float now = engine::Time::realtimeSinceStartup();
  // The first call of a hold only records the time, so nothing is counted before the first
  // interval has passed. The test uses a small tolerance rather than an exact comparison of
  // floats.
  if (std::fabs(_pressTimer) < 1e-6f) {
    _pressTimer = now;
    _pressStep = 0;
    currentAddValue = 0;
    return;
  }
  const float step = addInterval[_pressStep];
  if (!(now - _pressTimer > step)) return;
  // The timer moves on by the interval and not to the current time, so late frames do not stretch
  // the schedule. For a hold stamped at 10.0 the steps fall due after 11.2, 11.7, 12.0, 12.2 and
  // 12.3, then every 0.1 seconds, as the index stops at the last interval.
  _pressTimer += step;
  _pressStep = std::min<std::size_t>(_pressStep + 1, addInterval.size() - 1);
  // Checks that the stock covers one more. With 3 held and a count of 3, 3 is less than 4, so the
  // hint shows and counting locks; the count stays 3 and the release still uses it.
  if (ItemMgr::Instance().GetItemNumber(itemConfig->ID) < currentAddValue + 1) {
    ItemUseShow::HintText(itemConfig->Name.value_or("") + MsgCfgTool::GetMsgByMsgId("PetLogicTool_5"));
    lockForAWhile();
    return;
  }
  // The presser judges the step from the count before it is raised. A refusal leaves the count
  // alone, and since the timer has already moved, the next try waits a full interval.
  if (!presser.CanPressNext(itemConfig.get(), currentAddValue, *pet)) return;
  const std::shared_ptr<pb::MsgPetInfo> preview = presser.GetClonePetInfo();
  owner->OnUseItem(*itemConfig, currentAddValue, preview);
  // The preview is shown with the old count first. Only a passed final check raises the count and
  // redraws the icon's number; otherwise counting locks with the count as it was.
  if (presser.CheckFinal()) {
    ++currentAddValue;
    owner->OnUseItem(*itemConfig, currentAddValue, preview);
  } else {
    lockForAWhile();
  }
}

void PetUseItemItemWidget::OnPress() { isPress = true; }

// A tap is a release with a count of 1, so it goes through the same checks as a hold.
void PetUseItemItemWidget::OnClick() {
  currentAddValue = 1;
  OnRelease();
}

void PetUseItemItemWidget::OnRelease() {
  HOTFIX_VOID(PetUseItemItemWidget, OnRelease);
  isPress = false;
  // A release before the first counted step ends here and sends nothing.
  if (currentAddValue == 0 || itemConfig == nullptr) {
    clearPress();
    return;
  }
  const std::shared_ptr<pb::MsgPetInfo> pet = owner->GetPetInfo();
  if (petUseItemType != PetUseItemTypes::Exp) {
    ItemUseMgr& flow = ItemUseMgr::Instance();
    // The flow must hold this item before it is asked whether the pet may take it.
    flow.SetItem(*itemConfig);
    if (pet == nullptr || !flow.IsCanUsePetItem(*itemConfig, *pet)) {
      clearPress();
      return;
    }
  } else if (pet != nullptr) {
    // Experience items skip the flow's check and are held to the player's level cap instead. With
    // a SpriteMaxLv of 30, a pet at 30 is refused and one at 29 passes.
    const CharacterConfig* row = CharacterConfigMgr::Instance().GetConfig(PlayerLevel());
    if (row != nullptr && pet->level() >= row->SpriteMaxLv) {
      clearPress();
      ItemUseShow::Hint("PetLogicTool_4");
      return;
    }
  }
  // The stock is read again at the release, as it may have changed since the count was raised, and
  // a tap has not been checked at all yet.
  if (ItemMgr::Instance().GetItemNumber(itemConfig->ID) < currentAddValue) {
    clearPress();
    ItemUseShow::Hint("PetLogicTool_5");
    return;
  }
  // The server request names the pet by container and index. A missing pet, or one whose position
  // is not found, gives no position, and nothing is sent.
  if (const std::optional<PetContainerPos> pos = owner->GetPetContainerPos()) {
    ItemMgr::Instance().UseItem(itemConfig->ID, currentAddValue, static_cast<std::uint32_t>(pos->ePCT), pos->index, 0);
  }
  clearPress();
}

// ---- PetUseItemPetContainer ----

PetUseItemPetContainer::PetUseItemPetContainer(engine::GameObject* _parentGO) {
  // Either child may be missing; its part then stays null and the methods below skip it.
  if (_parentGO == nullptr) return;
  if (engine::GameObject* model = EngineExtends::FindChildWithPath(_parentGO, "PetBaseInfoContainer")) {
    petContainer = std::make_unique<PetContainer>(model);
  }
  if (engine::GameObject* values = EngineExtends::FindChildWithPath(_parentGO, "PetBasePropertiesContainer")) {
    propertiesContainer = std::make_unique<PetBasePropertiesContainer>(values);
  }
}

// Defined here because the owned panel types are complete in this file.
PetUseItemPetContainer::~PetUseItemPetContainer() = default;

void PetUseItemPetContainer::Refresh(const std::shared_ptr<pb::MsgPetInfo>& _petInfo) {
  petInfo = _petInfo;
  // A null pet replaces the stored one but leaves the panels showing what they last drew.
  if (petInfo == nullptr) return;
  if (petContainer) petContainer->RefreshContainer(petInfo, true);
  if (propertiesContainer) propertiesContainer->Refresh(*petInfo);
}

// Changes the values panel only and stores nothing, so the next Refresh brings the real values
// back.
void PetUseItemPetContainer::ShowPreview(const pb::MsgPetInfo& _preview) {
  if (propertiesContainer) propertiesContainer->Refresh(_preview);
}

void PetUseItemPetContainer::SetModelVisible(bool _visible) {
  if (petContainer) petContainer->SetVisible(_visible);
}

// ---- PetUseItemItemContainer ----

PetUseItemItemContainer::PetUseItemItemContainer(PetUseItemUI* _owner, engine::GameObject* _parentGO) : owner(_owner) {
  if (_parentGO == nullptr) return;
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  itemGrid = EngineExtends::FindChildWithPath(_parentGO, "NewScrollView/Grid");
  itemTemplate = EngineExtends::FindChildWithPath(_parentGO, "NewScrollView/UseItem");
  // The template stays hidden; each clone is switched on when its widget is refreshed with a row.
  if (engine::GameObject* t = itemTemplate.Get()) t->SetActive(false);
  pageBody = EngineExtends::FindChildWithPath(_parentGO, "PageBody");
  pageLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PageBody/PageLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "PageBody/NextButton", [this] { Next(); });
  tools.SetButtonEvent(_parentGO, "PageBody/PrevButton", [this] { Previous(); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "OneKeyLvUpButton", [this] { onOneKeyLvUp(); }, MSG_PET_ONEKEYUPLV_RES, nullptr);
}

PetUseItemItemContainer::~PetUseItemItemContainer() = default;

bool PetUseItemItemContainer::IsPageBodyShown() const {
  const engine::GameObject* body = pageBody.Get();
  return body != nullptr && body->activeSelf();
}

// Redraws the current page from the item table, reusing the icons already built. It is the single
// place that limits curPage, so callers may change the page freely before calling it.
void PetUseItemItemContainer::Refresh(const std::shared_ptr<pb::MsgPetInfo>& _petInfo, PetUseItemTypes _type) {
  petInfo = _petInfo;
  useItemType = _type;
  const std::vector<ItemConfigPtr> rows = PetUseItemTools::GetItemConfigByPetUseItemType(_type);
  const std::int32_t count = static_cast<std::int32_t>(rows.size());
  // A use type without rows still shows one empty page, so the start row never goes negative.
  const std::int32_t pages = std::max(1, (count + itemCountPerpage - 1) / itemCountPerpage);
  // With 14 rows there are (14 + 5) / 6 = 3 pages, and a page of 0 or 4 is pulled back to 1 or 3.
  // Page 3 starts at row 12 and ends before row 14, so two icons are shown.
  curPage = std::min(std::max(curPage, 1), pages);
  if (pageLabel) pageLabel->SetText(StringFormat("{0}/{1}", curPage, pages));
  const std::int32_t first = itemCountPerpage * (curPage - 1);
  const std::int32_t last = std::min(first + itemCountPerpage, count);
  std::size_t shown = 0;
  for (std::int32_t r = first; r < last; ++r, ++shown) {
    // Icons are cloned only when the page needs more than the list holds, so the list never grows
    // past one page.
    if (shown >= useItemItemList.size()) {
      if (!itemGrid || !itemTemplate) break;
      engine::GameObject* clone = GameTool::AddChild(itemGrid.Get(), itemTemplate.Get());
      auto widget = std::make_unique<PetUseItemItemWidget>(owner, clone);
      widget->Init();
      useItemItemList.push_back(std::move(widget));
    }
    useItemItemList[shown]->Refresh(*rows[static_cast<std::size_t>(r)], _type);
  }
  // Icons left over from a fuller page are hidden, not destroyed, and this comes before the grid
  // is laid out so that it sees the final set.
  for (std::size_t k = shown; k < useItemItemList.size(); ++k) useItemItemList[k]->SetVisible(false);
  if (engine::GameObject* grid = itemGrid.Get()) {
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  }
  if (descLabel) descLabel->SetText(MsgCfgTool::GetMsgByMsgId("PetUseItemItemContainer_0"));
  if (engine::GameObject* body = pageBody.Get()) body->SetActive(_type == PetUseItemTypes::Exp);
}

// Stepping past the last page is harmless, as Refresh brings the number back into range; Previous
// relies on the same.
void PetUseItemItemContainer::Next() {
  ++curPage;
  Refresh(petInfo, useItemType);
}

void PetUseItemItemContainer::Previous() {
  --curPage;
  Refresh(petInfo, useItemType);
}

void PetUseItemItemContainer::Run() {
  for (const auto& w : useItemItemList) w->Run();
}

// Each Release destroys the scene object, then clearing the list frees the widgets. The next
// Refresh has to clone all its icons anew.
void PetUseItemItemContainer::ReleaseWidgets() {
  for (const auto& w : useItemItemList) w->Release();
  useItemItemList.clear();
}

// Changes the displayed number only, not the stock. The next Refresh of the icon takes over again.
void PetUseItemItemContainer::SetNumberOf(std::uint32_t _itemId, std::int64_t _number) {
  for (const auto& w : useItemItemList) {
    if (w->GetItemConfig() != nullptr && w->GetItemConfig()->ID == _itemId && w->GetItemWidget() != nullptr) {
      w->GetItemWidget()->SetNumber(_number);
    }
  }
}

void PetUseItemItemContainer::onOneKeyLvUp() {
  HOTFIX_VOID(PetUseItemItemContainer, onOneKeyLvUp);
  // The level check runs on this screen's pet, while the request below takes container and index
  // from the pet screen, so nothing is sent when that screen does not exist.
  if (!PetLogicTool::IsCanLvUp(petInfo.get(), true, engine::Vector3())) return;
  const PetNewUI* petScreen = PetNewUI::Instance();
  if (petScreen == nullptr) return;
  pb::MsgPetOneKeyUpLvReq req;
  req.mutable_petposinfo()->set_container(static_cast<std::uint32_t>(petScreen->GetPetContainerType()));
  req.mutable_petposinfo()->set_posindex(petScreen->GetCurrentPetIndex());
  NetMgr::Instance().SendMsg(MSG_PET_ONEKEYUPLV_REQ, req);
}

// ---- PetUseItemUI ----

PetUseItemUI::PetUseItemUI() = default;
PetUseItemUI::~PetUseItemUI() = default;

void PetUseItemUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  petContainer = std::make_unique<PetUseItemPetContainer>(EngineExtends::FindChildWithPath(root, "PetContainer"));
  // The item container and its icons keep a plain pointer to this screen, which owns them and
  // therefore outlives them.
  itemContainer = std::make_unique<PetUseItemItemContainer>(this, EngineExtends::FindChildWithPath(root, "ItemContainer"));
  title = EngineExtends::GetChildControl<engine::UILabel>(root, "BgContainer/TitleLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

void PetUseItemUI::Show(std::shared_ptr<pb::MsgPetInfo> _petInfo, PetUseItemTypes _type) {
  HOTFIX_VOID(PetUseItemUI, Show, _petInfo, _type);
  // Loading comes first because it has to create the containers tested on the next line.
  CheckLoadResource();
  if (_petInfo == nullptr || !itemContainer) return;
  petLost = false;
  // The pet is stored before the screen opens, since OnPreOpen reads its level as the starting
  // point for the closing check.
  Refresh(std::move(_petInfo), _type);
  SetVisible(true, false);
}

// The pet is taken by value, so callers can pass the stored petInfo itself. The starting level is
// left alone, which lets refreshes during one opening add up to a single level change at the
// close.
void PetUseItemUI::Refresh(std::shared_ptr<pb::MsgPetInfo> _petInfo, PetUseItemTypes _type) {
  petInfo = std::move(_petInfo);
  useItemType = _type;
  if (petContainer) petContainer->Refresh(petInfo);
  if (itemContainer) itemContainer->Refresh(petInfo, _type);
  if (title) title->SetText(GetString(_type));
}

std::string PetUseItemUI::GetString(PetUseItemTypes _type) {
  switch (_type) {
    case PetUseItemTypes::Exp: return MsgCfgTool::GetMsgByMsgId("PetUseItemUI_1");
    case PetUseItemTypes::Hp: return MsgCfgTool::GetMsgByMsgId("PetUseItemUI_3");
    case PetUseItemTypes::Friendship: return MsgCfgTool::GetMsgByMsgId("PetUseItemUI_2");
    case PetUseItemTypes::Value: return MsgCfgTool::GetMsgByMsgId("PetUseItemUI_4");
    case PetUseItemTypes::Characterstic: return MsgCfgTool::GetMsgByMsgId("PetUseItemUI_0");
  }
  // Reached only by a value outside the listed use types.
  return MsgCfgTool::GetMsgByMsgId("PetUseItemUI_5");
}

// The position is looked up by the pet's id on every call and not cached, so a pet that moved is
// found at its new place.
std::optional<PetContainerPos> PetUseItemUI::GetPetContainerPos() const {
  if (petInfo == nullptr) return std::nullopt;
  return PetMgr::Instance().GetPetContainerPosByPetId(petInfo->petobjid());
}

void PetUseItemUI::OnUseItem(const ItemConfig& _itemConfig, std::uint32_t _useCount, const std::shared_ptr<pb::MsgPetInfo>& _preview) {
  if (_preview != nullptr && petContainer) petContainer->ShowPreview(*_preview);
  if (itemContainer) {
    // The remainder is computed from the real stock each time, so repeated previews do not add up:
    // with 5 held and a count of 3 the icon shows 2. The signed type keeps a count above the stock
    // from wrapping round.
    const std::int64_t held = ItemMgr::Instance().GetItemNumber(_itemConfig.ID);
    itemContainer->SetNumberOf(_itemConfig.ID, held - static_cast<std::int64_t>(_useCount));
  }
}

void PetUseItemUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (petContainer) petContainer->SetModelVisible(true);
  // The flag pairs each subscription with one removal, so a repeated open does not make the
  // handlers run twice.
  if (!subscribed) {
    subscribed = true;
    ItemMgr::Instance().OnUseItemResAction.Add(this, &PetUseItemUI::onUseItemRes);
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &PetUseItemUI::onTeamPetInfoSync);
    NetMgr::Instance().RegMsgAction(MSG_PET_ONEKEYUPLV_RES, this, &PetUseItemUI::onPetOneKeyLvUpRes);
  }
  // A close still running when Show came released the widgets; build them again.
  if (petInfo != nullptr && itemContainer) itemContainer->Refresh(petInfo, useItemType);
  // Copied as a number, so the closing check still has the old level after the pet's record is
  // replaced or changed.
  startPetLv = petInfo != nullptr ? petInfo->level() : 0;
}

void PetUseItemUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (petContainer) petContainer->SetModelVisible(false);
  // Destroys the icons along with their running holds and unlock timers; OnPreOpen builds them
  // again.
  if (itemContainer) itemContainer->ReleaseWidgets();
  if (subscribed) {
    subscribed = false;
    // HasInstance is asked first, so a close does not reach for a manager that no longer exists.
    if (ItemMgr::HasInstance()) ItemMgr::Instance().OnUseItemResAction.Remove(this, &PetUseItemUI::onUseItemRes);
    if (PetMgr::HasInstance()) PetMgr::Instance().OnTeamPetInfoSyncAction.Remove(this, &PetUseItemUI::onTeamPetInfoSync);
    if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_PET_ONEKEYUPLV_RES, this, &PetUseItemUI::onPetOneKeyLvUpRes);
  }
}

void PetUseItemUI::OnAfterClose() {
  BaseUI::OnAfterClose();
  // A pet opened at level 10 and last refreshed at 12 plays the effect once, however many items
  // were used. A pet that left the team is skipped, because its stored record may be out of date.
  if (petInfo != nullptr && !petLost && petInfo->level() != startPetLv) playLevelUpEffect();
}

void PetUseItemUI::playLevelUpEffect() {
  // Counted before the pet screen and the asset are looked up, so the number also rises when
  // neither is there to show the effect.
  ++levelUpEffectCount;
  PetNewUI* petScreen = PetNewUI::Instance();
  if (petScreen == nullptr) return;
  const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadPetEffect("PetLevelUp", "");
  if (!asset) return;
  engine::GameObject* effect = engine::UITemplate::Instantiate(asset->bytes(), nullptr, "effect/pet/PetLevelUp");
  if (effect == nullptr) return;
  // The pet screen plays its own copy of the effect.
  petScreen->PlayPetEffect(effect);
  engine::DestroyImmediate(effect);
}

void PetUseItemUI::Run() {
  BaseUI::Run();
  // Holds are timed only while the screen is visible.
  if (IsVisible() && itemContainer) itemContainer->Run();
}

void PetUseItemUI::onUseItemRes(const pb::MsgUseItemRes&) {
  // The reply's content is not read. Redrawing the stored pet replaces any preview and brings the
  // icons back to the current stock.
  if (petInfo != nullptr) Refresh(petInfo, useItemType);
}

void PetUseItemUI::onTeamPetInfoSync() {
  if (petInfo == nullptr) return;
  // A pet no longer in the team keeps its last record, so the labels and the closing check still
  // have one to read.
  if (PetInfoPtr fresh = PetMgr::Instance().GetTeamPetInfoByPetId(petInfo->petobjid())) {
    // The sync may bring a new record object, so the stored pointer is replaced and not just
    // redrawn.
    Refresh(std::move(fresh), useItemType);
  } else {
    // Stays set until the next Show, even if a later sync finds the pet again.
    petLost = true;
    Refresh(petInfo, useItemType);
  }
}

// Opens the new-skill flow after a one-key level-up. A reply that cannot be parsed or lists no
// skills ends here without effect.
void PetUseItemUI::onPetOneKeyLvUpRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgPetOneKeyUpLvRes>(_data, "items", "one-key level-up reply");
  if (!res || !res->has_skillinfolist() || res->skillinfolist().skillinfo_size() == 0) return;
  // The pet is taken from the position in the reply, not from petInfo, so the skills go with the
  // pet that the server levelled.
  const PetInfoPtr pet = PetMgr::Instance().GetPetPosInfo(static_cast<ePetContainerType>(res->petposinfo().container()), res->petposinfo().posindex());
  if (pet == nullptr) return;
  LearnNewSkillPetInfo entry;
  // The record is copied into the entry, so later team updates do not change what the skill flow
  // was given.
  entry.petInfo = *pet;
  for (const auto& s : res->skillinfolist().skillinfo()) entry.petSkillInfoList.push_back(s);
  std::vector<LearnNewSkillPetInfo> list{std::move(entry)};
  LearnNewSkillMgr::Instance().NewLearnSkill(list, nullptr);
}
