/*
 * Builds and runs the item cells of the battle command panel. Refresh filters the held items,
 * keeps one grid cell per item id, pads with empty cells and lets the grid sort by object name, so
 * cells must be named before the layout. A tap leads to the item use flow or, for a ball, through
 * the room checks to the catch module. For a drag the container borrows one cell, moves it on the
 * drag events and puts it back at the end.
 */
#include "battle/ui/fight_select_item_container.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/catch/fight_jl_ball_room_module.h"
#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_bottom_right_container.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_ui.h"
#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_long_press.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/preview/input_drag_events.h"

namespace {

FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

void Log(const char* key) {
  if (FightInfoUI* log = FightInfoUI::Instance()) log->AddTextByMsgCfg(key);
}

using widget_tools::SetText;

// The screen position of a UI world point: UI world units are pixels from the screen's centre,
// scaled by the UI camera object's scale.
engine::Vector2 UIWorldToScreen(engine::Vector3 world) {
  // Scale 1 stands in when there is no main UI camera or its scale is not positive, which also
  // rules out a division by zero. With scale 0.5 and a screen 1920 wide, world x 100 becomes 100 /
  // 0.5 + 960 = 1160.
  float scale = 1.0f;
  if (engine::UICamera* camera = engine::UICamera::main()) {
    const float s = camera->transform()->localScale().x;
    if (s > 0.0f) scale = s;
  }
  return {world.x / scale + static_cast<float>(engine::Screen::width()) / 2.0f,
          world.y / scale + static_cast<float>(engine::Screen::height()) / 2.0f};
}

}  // namespace

std::string FightItemCellName(const ItemConfig& _row) {
  // The sort is by text, so the numbers must have equal length. Rank 3 with id 100003 gives
  // 1300100003; ten digits hold while the rank stays below 90 and the id below 100000000, which
  // also keeps the id out of the rank's digits. Digits sort before the E of "Empty".
  const std::uint64_t key = 1000000000ull + static_cast<std::uint64_t>(_row.Rank) * 100000000ull + _row.ID;
  return std::to_string(key);
}

FightItemUI::~FightItemUI() {
  // Both handlers point back to this cell, and the object can outlive it, so they are detached
  // here.
  if (uiButton) uiButton->onClick.Clear();
  if (engine::GameObject* go = boundGO.Get()) {
    if (auto* press = go->GetComponent<engine::UILongPress>()) press->onLongPress.Remove(this, &FightItemUI::OnLongPress);
  }
}

void FightItemUI::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  defaultPos = _parentGO->transform()->localPosition();
  defaultWorldPos = _parentGO->transform()->position();
  uiButton = _parentGO->GetComponent<engine::UIButton>();
  itemSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemSprite");
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberLabel");
  emptyLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "EmptyLabel");
  widgetList.clear();
  if (itemSprite) widgetList.emplace_back(itemSprite.Get());
  if (bgSprite) widgetList.emplace_back(bgSprite.Get());
  savedDepths.clear();
  if (uiButton) {
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(uiButton.Get(), [this] { OnClick(); },
                                                                       MSG_FIGHT_COMMAND_RESULT_SYNC, nullptr);
  }
  // A pooled object comes back with the handler of the cell that held it before.
  if (engine::GameObject* old = boundGO.Get()) {
    if (auto* press = old->GetComponent<engine::UILongPress>()) press->onLongPress.Remove(this, &FightItemUI::OnLongPress);
  }
  engine::UILongPress* press = engine::UILongPress::Get(_parentGO);
  // Removing first keeps a second Init on the same object from registering the handler twice.
  press->onLongPress.Remove(this, &FightItemUI::OnLongPress);
  press->onLongPress.Add(this, &FightItemUI::OnLongPress);
  boundGO = _parentGO;
}

// An item without a config row returns before Clear, so the cell keeps what it showed. _itemInfo
// must not refer to this cell's own itemInfo, which Clear empties before the copy is made.
void FightItemUI::Refresh(const pb::MsgItemInfo& _itemInfo) {
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemInfo.itemid());
  if (row == nullptr) return;
  Clear();
  itemInfo = _itemInfo;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (itemSprite) tools.SetSpriteWithAtlasCfgId(itemSprite.Get(), row->AtlasId);
  if (uiButton) uiButton->SetIsEnabled(true);
  SetText(nameLabel, row->Name.value_or(""));
  SetText(numberLabel, std::to_string(_itemInfo.overlap()));
  if (bgSprite) tools.SetSpriteWithAtlasName(bgSprite.Get(), "UI1Atlas", fmt::format("djk{}", static_cast<std::int32_t>(row->Rank)));
  if (emptyLabel) emptyLabel->gameObject()->SetActive(false);
  SetName(FightItemCellName(*row));
}

void FightItemUI::Clear() {
  IGridItemValue::Clear();
  if (uiButton) uiButton->SetIsEnabled(false);
  if (itemSprite) itemSprite->SetAtlas(nullptr);
  itemInfo.reset();
  SetText(nameLabel, "");
  SetText(numberLabel, "");
  if (bgSprite) UILogicToolMgr::Instance().SetSpriteWithAtlasName(bgSprite.Get(), "FightAtlas", "WuPin_BeiJing");
  if (emptyLabel) emptyLabel->gameObject()->SetActive(true);
  SetName("Empty");
}

void FightItemUI::Reset() {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition(defaultPos);
  childDepthDown();
}

// Raised once per drag; the lowering gives each widget back its own depth.
void FightItemUI::childDepthUp() {
  // A non-empty list means the cell is already raised; saving again would record the raised depths
  // as the original ones.
  if (!savedDepths.empty()) return;
  for (const auto& w : widgetList) {
    // A widget that is gone still takes a slot, so that the indices match widgetList. Depth 5
    // becomes 105, while one of 100 or more stays as it is.
    savedDepths.push_back(w ? w->depth : 0);
    if (w && w->depth <= 99) w->depth += kDepthStep;
  }
}

void FightItemUI::childDepthDown() {
  // The sizes differ when nothing has been raised, so a Reset outside a drag leaves the depths
  // alone.
  if (savedDepths.size() != widgetList.size()) return;
  for (std::size_t i = 0; i < widgetList.size(); ++i) {
    if (widgetList[i]) widgetList[i]->depth = savedDepths[i];
  }
  savedDepths.clear();
}

// Items other than balls need no battle room here and go straight to the use flow. For a ball the
// checks run in order: a missing room ends the tap silently, then a room that is not a wild battle
// and a full pet store are each refused with a log line.
void FightItemUI::OnClick() {
  if (!itemInfo) return;
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(itemInfo->itemid());
  if (row == nullptr) return;
  if (row->ItemType != eItemType::eIT_Ball) {
    ItemUseMgr::Instance().UseItem(row->ID);
    return;
  }
  const FightRoom* room = CurrentRoom();
  if (room == nullptr) return;
  if (room->GetFightRoomType() != eFightRoomType::eFRT_FieldPet) {
    Log("FightInfoUI_UseItem_Fail_1");
    return;
  }
  if (PetMgr::Instance().IsPetFull()) {
    Log("FightInfoUI_UseItem_Fail_3");
    return;
  }
  const std::uint32_t id = row->ID;
  if (id == kAskFirstBallId) {
    if (MessageBoxUI* box = MessageBoxUI::Instance()) {
      box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("NpcFightFacade_3"), MsgCfgTool::GetMessage("FightItemUI_1"),
                        MsgCfgTool::GetMessage("TirqSDKGameOrderIdMgr_5"), MsgCfgTool::GetMessage("TirqSDKAPIPayMgr_12"),
                        [id] {
                          // The cell may be gone by the answer; the catch needs only the id.
                          FightItemUI::StartCatchById(id);
                        },
                        nullptr, true);
    }
    return;
  }
  StartCatchById(id);
}

// The panels change only after the catch module accepts the ball; a missing room or module, or a
// refusal, leaves the screen as it was.
void FightItemUI::StartCatchById(std::uint32_t _itemId) {
  FightRoom* room = CurrentRoom();
  auto* balls = room != nullptr ? room->GetRoomModule<FightJLBallRoomModule>() : nullptr;
  if (balls == nullptr || !balls->StartUseBallCatch(_itemId)) return;
  if (FightUI* screen = FightUI::Instance()) {
    screen->SetExcepPetInfoVisible(false);
    screen->SetBallBackButtonVisible(true);
  }
}

// Release hides the tip whether or not the cell still holds an item, so a cell emptied during the
// press still closes it. An empty cell opens none.
void FightItemUI::OnLongPress(bool _held, bool /*_draggedOut*/) {
  const FightCommandPorts& ports = FightCommandPorts::Instance();
  if (!_held) {
    if (ports.hideItemPress) ports.hideItemPress();
    return;
  }
  if (itemInfo && ports.showItemPress && parentGO) ports.showItemPress(parentGO->transform()->position(), *itemInfo);
}

FightSelectItemContainer::FightSelectItemContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ItemScrollView/Grid");
  engine::GameObject* prefab = EngineExtends::FindChildWithPath(_parentGO, "ItemScrollView/ItemButton");
  // Without the grid or the cell prefab there is no dictionary, and Refresh does nothing.
  if (grid != nullptr && prefab != nullptr) {
    itemGridDict = std::make_unique<UIGridTemplate<std::uint32_t, FightItemUI>>(grid, prefab, engine::UISorting::Alphabetic);
  }
  if (auto* back = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "BackButton")) {
    UILogicToolMgr::Instance().SetButtonEvent(back, [this] { OnBackClicked(); });
  }
  InputDragEvents& drags = InputDragEvents::Instance();
  drags.OnDraggingAction.Add(this, &FightSelectItemContainer::onDraggingAction);
  drags.OnDragEndAction.Add(this, &FightSelectItemContainer::onDragEndAction);
}

FightSelectItemContainer::~FightSelectItemContainer() {
  // Checked first so that teardown does not call on a drag event singleton that no longer exists.
  if (InputDragEvents::HasInstance()) {
    InputDragEvents& drags = InputDragEvents::Instance();
    drags.OnDraggingAction.Remove(this, &FightSelectItemContainer::onDraggingAction);
    drags.OnDragEndAction.Remove(this, &FightSelectItemContainer::onDragEndAction);
  }
}

void FightSelectItemContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

void FightSelectItemContainer::Refresh(eFightItemType _type) {
  if (!itemGridDict) return;
  const ItemMgr& items = ItemMgr::Instance();
  const bool guide = items.GetItemNumber(FightItemUI::kGuideBallId) > 0;
  std::vector<ItemInfoPtr> kept;
  for (const auto& [id, info] : items.GetAllItemInfo()) {
    if (info == nullptr) continue;
    const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(info->itemid());
    if (row == nullptr || info->overlap() == 0) continue;
    if (_type == eFightItemType::eFIT_Ball) {
      if (row->ItemType != eItemType::eIT_Ball) continue;
      if (guide && row->ID != FightItemUI::kGuideBallId) continue;
    } else {
      const auto t = static_cast<std::int32_t>(row->ItemType);
      if (t > 499 || row->ItemType == eItemType::eIT_PPAddSkillMax) continue;
      const auto use = static_cast<std::int32_t>(row->UseType);
      if (use < 1 || use > 3) continue;
    }
    kept.push_back(info);
  }
  std::vector<std::uint32_t> keys;
  for (const auto& info : kept) keys.push_back(info->itemid());
  itemGridDict->DeleteNoInList(keys);
  for (const auto& info : kept) {
    FightItemUI* cell = itemGridDict->GetValue(info->itemid());
    if (cell == nullptr) cell = itemGridDict->Add(info->itemid(), std::make_unique<FightItemUI>());
    if (cell != nullptr) cell->Refresh(*info);
  }
  // Padding keys count down from the top of the 32-bit range, away from the item ids: with one
  // item held, 4294967295, 4294967294 and 4294967293 fill up to four cells. Four or more items
  // need none.
  for (std::uint32_t n = 1; static_cast<std::size_t>(itemGridDict->GetCount()) < kMinCells; ++n) {
    const std::uint32_t key = 0u - n;
    FightItemUI* cell = itemGridDict->GetValue(key);
    if (cell == nullptr) cell = itemGridDict->Add(key, std::make_unique<FightItemUI>());
    // The count would not grow after a failed add, so the loop has to stop here.
    if (cell == nullptr) break;
    cell->Clear();
  }
  if (engine::UIGrid* grid = itemGridDict->GetUIGrid()) grid->Reposition();
  itemGridDict->SpringBegin(engine::Vector3(-202.0f, 0.0f, 0.0f), 50.0f);
}

// The cell is borrowed: the grid owns it. Raising its depths here is undone by Reset in
// onDragEndAction.
void FightSelectItemContainer::SetDraggingItem(FightItemUI* _item) {
  dragItemUI = _item;
  if (dragItemUI != nullptr) dragItemUI->childDepthUp();
}

void FightSelectItemContainer::onDraggingAction(engine::Vector3 _pos, float /*_dx*/, float /*_dy*/) {
  if (dragItemUI == nullptr) return;
  const FightUI* screen = FightUI::Instance();
  if (screen == nullptr || !screen->IsVisible()) return;
  engine::GameObject* go = dragItemUI->GetParentGO();
  if (go == nullptr) return;
  const float height = static_cast<float>(std::max(1, engine::Screen::height()));
  // A share of the real height, so the band scales with the screen: on one 720 high it covers y
  // below 200.
  const bool inBand = _pos.y / height < kBallBandHeight / 1080.0f;
  go->SetActive(inBand);
  if (!inBand) return;
  const engine::Vector2 home = UIWorldToScreen(dragItemUI->GetDefaultWorldPos());
  const engine::Vector3 base = dragItemUI->GetDefaultPos();
  // The cell moves by the finger's distance from the cell's home, one local unit per pixel: home x
  // 300, finger 340 and local x 10 give 50.
  go->transform()->SetLocalPosition(engine::Vector3(base.x + _pos.x - home.x, base.y + _pos.y - home.y, base.z));
}

void FightSelectItemContainer::onDragEndAction(engine::Vector3 /*_pos*/) {
  if (dragItemUI == nullptr) return;
  FightRoom* room = CurrentRoom();
  const auto* balls = room != nullptr ? room->GetRoomModule<FightJLBallRoomModule>() : nullptr;
  // While the ball module has ball info, the cell stays as it is and remains the dragged one; a
  // later drag end without that info puts it back.
  if (balls != nullptr && balls->GetJLBallInfo() != nullptr) return;
  // Shown again here because the drag may have ended above the band, where the cell is hidden.
  if (engine::GameObject* go = dragItemUI->GetParentGO()) go->SetActive(true);
  dragItemUI->Reset();
  dragItemUI = nullptr;
}

void FightSelectItemContainer::OnBackClicked() {
  FightUI* screen = FightUI::Instance();
  if (screen == nullptr) return;
  if (auto* bottom = dynamic_cast<FightBottomRightContainer*>(screen->GetBottomRightContainer())) {
    bottom->Open(eFightBottomRightConatinerUIType::eFBRCUIT_Skill, eFightItemType::eFIT_Ball);
  }
  IFightTopLeftContainer* top = screen->GetTopLefContainer();
  if (top == nullptr) return;
  const FightRoom* room = CurrentRoom();
  // No room counts as a wild battle, so the saved auto mode is not applied there or in hunting;
  // the saved speed, 1 by default, is applied for every room type.
  const eFightRoomType type = room != nullptr ? room->GetFightRoomType() : eFightRoomType::eFRT_FieldPet;
  if (type != eFightRoomType::eFRT_FieldPet && type != eFightRoomType::eFRT_Hunting) {
    top->SetAuto(LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE, false), false);
  }
  top->SetSpeed(LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 1), false);
}
