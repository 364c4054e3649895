/*
 * Shows the pets that can be met or fished where the player stands, driven by the walk position
 * event. OnWalkPostionAction looks for a pet area first and a fish area second, compares the
 * result with the remembered area ids and rod, and calls BuildList when they differ. Those
 * remembered ids also answer IsInPetArea, so clearing them both forces a later rebuild and marks
 * the player as outside. The rod menu feeds newRod into the same path, and a dex update reruns it
 * with the memory wiped. Each grid item times its own long press and hands the pet id to
 * GrassHintHosts.
 */
#include "world/pets/hint/grass_hint_ui.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/tables/fish_area_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/main_ui_ports.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/scene_object.h"
#include "world/pets/hint/grass_hint_hosts.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_tool.h"

namespace {

using widget_tools::Child;
using widget_tools::SetActive;

// A missing node counts as hidden, so callers can pass an unresolved reference straight in.
bool Showing(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }

// The order carries meaning: index + 1 is the rod id, so reordering these names would show the
// wrong rod in every slot.
constexpr std::array<const char*, 3> kRodSpriteNames{"PlainSprite", "FineSprite", "MasterSprite"};

// A damaged setting reads as the plain rod, so it never indexes past the three slots.
std::int32_t StoredRod() {
  const std::int32_t rod = LocalSave::GetInt(LocalSaveDef::GRASSHINT_SELECT_ROD, 1);
  return rod >= 1 && rod <= 3 ? rod : 1;
}

}  // namespace

// An item destroyed without Clear must still take its handler off the node, or the listener would
// keep a pointer to a dead item.
GrassHintPetGridItem::~GrassHintPetGridItem() { Unbind(); }

void GrassHintPetGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetSprite");
  probabilityLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ProbabilityLabel");
  possessSprite = Child(_parentGO, "PossessSprite");
  // Kept so that Unbind can find the node again and remove the handler added below.
  pressGO = _parentGO;
  if (_parentGO != nullptr) engine::UIEventListener::Get(_parentGO)->onPress.Add(this, &GrassHintPetGridItem::OnPressed);
}

// The node goes back to the grid's pool: the next item bound to it adds its own handler.
void GrassHintPetGridItem::Unbind() {
  // Stopped before the node is let go, so a press still being timed cannot open a screen for an
  // item that no longer stands for a pet.
  engine::StopRoutine(pressRoutine);
  pressRoutine = {};
  if (engine::GameObject* go = pressGO.Get()) {
    if (auto* listener = go->GetComponent<engine::UIEventListener>()) listener->onPress.Remove(this, &GrassHintPetGridItem::OnPressed);
  }
  pressGO = nullptr;
}

void GrassHintPetGridItem::Clear() {
  IGridItemValue::Clear();
  Unbind();
  // Id 0 means no pet: OnPressed starts no timer for it.
  petCfgId = 0;
  probability = 0.0f;
}

// Press and release both cancel the running timer first. A release before kLongPressSeconds
// therefore opens nothing, and a second press starts the wait from zero.
void GrassHintPetGridItem::OnPressed(engine::GameObject* _go, bool _pressed) {
  engine::StopRoutine(pressRoutine);
  pressRoutine = {};
  if (_pressed && petCfgId != 0) pressRoutine = engine::StartRoutine(LongPressCO(), _go);
}

engine::Routine GrassHintPetGridItem::LongPressCO() {
  co_await engine::WaitSeconds(kLongPressSeconds);
  // The wait is over, so the handle is dropped before the host is called; the release that follows
  // then has no routine to stop.
  pressRoutine = {};
  GrassHintHosts& hosts = GrassHintHosts::Instance();
  if (hosts.showPetInfo) {
    hosts.showPetInfo(petCfgId);
  } else {
    ELOG_INFO("grass hint: no pet information screen in this build; long press on pet {}", petCfgId);
  }
}

void GrassHintPetGridItem::Refresh(const PetAreaPetConfig& _row, float _probability, bool _caught) {
  if (engine::UISprite* s = petSprite.Get()) PetTool::SetPetDexIcon(s, PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_row.PetId)));
  petCfgId = _row.PetId;
  probability = _probability;
  // The label is emptied on purpose of the display: the probability is kept in the field for
  // GetProbability and is not written on screen.
  if (engine::UILabel* l = probabilityLabel.Get()) l->SetText(std::string());
  SetActive(possessSprite.Get(), _caught);
}

// The mark's own active state is the stored answer; there is no separate flag, so an item without
// the sprite reads as not caught.
bool GrassHintPetGridItem::IsCaught() const { return Showing(possessSprite.Get()); }

GrassHintUI::GrassHintUI() = default;
GrassHintUI::~GrassHintUI() = default;

void GrassHintUI::Init() {
  BaseUI::Init();
  // Init may be called again on a live screen; without this guard each event would reach the
  // handlers twice.
  if (subscribed) return;
  subscribed = true;
  WalkMgr::Instance().OnWalkPostionAction.Add(this, &GrassHintUI::OnWalkPostionAction);
  // After the dex has stored the push, so the rebuilt marks are the new ones.
  PetDexMgr::Instance().OnPetDexUpdateAction.Add(this, &GrassHintUI::OnPetDexUpdate);
}

void GrassHintUI::Release() {
  if (subscribed) {
    subscribed = false;
    // HasInstance is asked first so that a late release does not reach for a manager that does not
    // exist.
    if (WalkMgr::HasInstance()) WalkMgr::Instance().OnWalkPostionAction.Remove(this, &GrassHintUI::OnWalkPostionAction);
    if (PetDexMgr::HasInstance()) PetDexMgr::Instance().OnPetDexUpdateAction.Remove(this, &GrassHintUI::OnPetDexUpdate);
  }
  BaseUI::Release();
}

// Resolves the controls once the layout is there, then applies the stored rod. The rod menu starts
// hidden, because it belongs to fish areas and ResetRodMenu brings it up there.
void GrassHintUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  if (BaseUIInfo* info = GetBaseUIInfo()) {
    info->isRepelSeceneUI = false;
    info->openAnimTypeMask = 0;
    info->closeAnimTypeMask = 0;
  }
  engine::GameObject* root = parentGO.Get();
  // The grid sorts by node name, which is what lets BuildList put uncaught pets first through
  // SetName.
  petGrid = std::make_unique<UIGridTemplate<std::uint32_t, GrassHintPetGridItem>>(
      EngineExtends::GetChildControl<engine::UIGrid>(root, "Container/NewScrollView/Grid"),
      Child(root, "Container/NewScrollView/PetButton"), engine::UISorting::Alphabetic);
  rodContainer = Child(root, "Container/RodContainer");
  engine::GameObject* menu = rodContainer.Get();
  SetActive(menu, false);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(menu, "BlueButton", [this] { toggleFold(); });
  rodMenuFoldSprite = Child(menu, "BlueButton/Sprite1");
  rodMenuUnfoldSprite = Child(menu, "BlueButton/Sprite2");
  SetActive(rodMenuUnfoldSprite.Get(), false);
  for (std::size_t slot = 0; slot < kRodSlots; ++slot) {
    // The nodes are named RodButton, RodButton1 and RodButton2; the first has no number.
    const std::string name = slot == 0 ? "RodButton" : "RodButton" + std::to_string(slot);
    engine::GameObject* button = Child(menu, name);
    rodButtons[slot] = button != nullptr ? button->GetComponent<engine::UIButton>() : nullptr;
    for (std::size_t look = 0; look < kRodSpriteNames.size(); ++look) rodSprites[slot][look] = Child(button, kRodSpriteNames[look]);
    // Slot 0 holds the rod in use, so picking it would change nothing and it gets no handler.
    if (slot != 0 && button != nullptr) tool.SetButtonEvent(button, "", [this, slot] { pickRod(slot); });
  }
  newRod = StoredRod();
  // Brings the stored rod to slot 0 by swapping. With 3 stored, {1, 2, 3} becomes {3, 2, 1}; the
  // index works because the ids are still in their initial order here.
  if (newRod != 1) std::swap(rodIds[0], rodIds[static_cast<std::size_t>(newRod - 1)]);
  // The list keeps clear of a notch on the left; the safe area has no vertical offset here.
  if (engine::GameObject* container = Child(root, "Container")) {
    engine::Vector3 p = container->transform()->localPosition();
    p.x += engine::Screen::safeArea().x;
    container->transform()->SetLocalPosition(p);
  }
}

void GrassHintUI::ShowSelf(bool _visible) { SetScreenVisible(this, _visible); }

// Replays the position event at the player's current place, for changes that come without a step.
// With no player object nothing happens.
void GrassHintUI::RefreshByPlayerPostion() {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player != nullptr) OnWalkPostionAction(player->GetPosition());
}

void GrassHintUI::SetMainUIVisible(bool _visible) {
  const bool may = _visible && !MainUIPorts::Instance().IsInHuntingZone() && LocalSave::GetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, true);
  // Hiding takes effect here, while the flag still holds the old value. Showing is left to the
  // next position event or refresh, which knows whether the player is in an area.
  if (!may && mainUIVisible) ShowSelf(false);
  mainUIVisible = may;
}

// Ids outside 1 to 3 are ignored. In a fish area the refresh rebuilds the list even at the same
// spot, since prevRod still holds the former rod.
void GrassHintUI::onChangeRod(std::int32_t _rod) {
  if (_rod < 1 || _rod > static_cast<std::int32_t>(kRodSlots)) return;
  for (std::size_t slot = 0; slot < kRodSlots; ++slot) {
    if (engine::UIButton* b = rodButtons[slot].Get()) b->SetIsEnabled(static_cast<std::int32_t>(slot) == _rod - 1);
  }
  newRod = _rod;
  RefreshByPlayerPostion();
}

void GrassHintUI::OnWalkPostionAction(engine::Vector3 _pos) {
  // During a scene switch the position may not belong to the scene on show, so the list is hidden
  // before any area is looked up.
  if (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
    ShowSelf(false);
    return;
  }
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  if (scene == nullptr || !petGrid) return;
  // The rod matters in a fish area alone, so a change elsewhere does not count as a reason to
  // rebuild.
  const bool rodChanged = prevFishAreaId != 0 && prevRod != newRod;
  // Standing still in the same scene skips the area lookup; visibility is still applied, since
  // SetMainUIVisible may have changed the flag meanwhile.
  if (!forceRebuild && scene->ID == prevSceneId && _pos == prevPosition && !rodChanged) {
    ShowSelf(mainUIVisible && IsInPetArea());
    return;
  }
  forceRebuild = false;
  prevSceneId = scene->ID;
  prevPosition = _pos;

  // A pet area wins where it overlaps a fish area: this branch returns before the fish rows are
  // searched.
  if (const std::uint32_t areaId = WalkTool::GetPetAreaId(scene, _pos); areaId != 0) {
    const PetAreaConfig* area = scene->PetAreaCfgMgr.GetConfig(areaId);
    if (area == nullptr) {
      ShowSelf(false);
      return;
    }
    ShowSelf(mainUIVisible);
    if (areaId != prevGrassAreaId) {
      SetActive(rodContainer.Get(), false);
      BuildList(area->PetAreaPetCfgMgr, false, 0);
      prevGrassAreaId = areaId;
      // Forgetting the fish area makes a step back into it build its list again, as the grid now
      // holds the pet area's rows.
      prevFishAreaId = 0;
    }
    return;
  }
  prevGrassAreaId = 0;
  std::uint32_t fishAreaId = 0;
  const FishAreaConfigDict::List* fishRows = nullptr;
  for (const auto& [id, rows] : scene->FishAreaCfgMgr.config) {
    for (const auto& row : rows) {
      // The test is on the ground plane, x and z; height plays no part. The first matching row
      // decides, and its whole group is kept for the list.
      if (row != nullptr && row->Polygon.Contains({_pos.x, _pos.z})) {
        fishAreaId = row->AreaId;
        fishRows = &rows;
        break;
      }
    }
    // The break above leaves the inner loop only, so the outer one is ended here.
    if (fishRows != nullptr) break;
  }
  if (fishAreaId != 0 && fishRows != nullptr && !fishRows->empty() && fishRows->front() != nullptr) {
    ShowSelf(mainUIVisible);
    if (fishAreaId != prevFishAreaId || newRod != prevRod) {
      ResetRodMenu();
      BuildList(fishRows->front()->PetAreaPetCfgMgr, true, newRod);
      prevFishAreaId = fishAreaId;
      prevRod = newRod;
    }
    return;
  }
  // Outside both kinds of area the memory is cleared, so coming back to the same area builds
  // afresh.
  prevFishAreaId = 0;
  prevRod = 0;
  ShowSelf(false);
}

// Works in three passes: pick the rows, sum their weights, then add the items. The sum has to be
// complete before the first probability is taken, and it covers the picked rows alone, so each
// rod's pets are weighted among themselves.
void GrassHintUI::BuildList(const PetAreaPetConfigDict& _rows, bool _fish, std::int32_t _rod) {
  ++buildCount;
  petGrid->RemoveAll();
  const auto rodRow = static_cast<std::uint32_t>(_rod == 0 ? 1 : _rod);
  std::vector<const PetAreaPetConfig*> rows;
  for (const auto& [id, row] : _rows.config) {
    // RodParam filters fish rows; for a pet area every non-null row is taken.
    if (row == nullptr || (_fish && row->RodParam != rodRow)) continue;
    rows.push_back(row.get());
  }
  std::int64_t total = 0;
  for (const PetAreaPetConfig* row : rows) {
    // A weight of -1 marks a row without a weight and stays out of the sum. Weights 60, 40 and -1
    // give a total of 100 and probabilities 0.6, 0.4 and 0; counting the -1 would divide by 99.
    if (row->Weight != -1) total += row->Weight;
  }
  std::uint32_t key = 0;
  for (const PetAreaPetConfig* row : rows) {
    // Keys run from 1 over the picked rows, with no gaps for rows filtered out, and serve both as
    // grid key and as base of the node name.
    ++key;
    GrassHintPetGridItem* item = petGrid->Add(key, std::make_unique<GrassHintPetGridItem>());
    if (item == nullptr) continue;
    // Weights that sum to nothing give every row 0 rather than a division by zero.
    const float probability =
        row->Weight == -1 || total == 0 ? 0.0f : static_cast<float>(row->Weight) / static_cast<float>(total);
    const bool caught = PetDexMgr::Instance().IsHave(row->PetId);
    item->Refresh(*row, probability, caught);
    // Not caught first: "0k" sorts before "k".
    item->SetName(caught ? std::to_string(key) : fmt::format("0{}", key));
  }
  // Laid out after the loop, because the order depends on names that are set there.
  if (engine::UIGrid* grid = petGrid->GetUIGrid()) grid->Reposition();
  petGrid->SpringBeginDefault(50.0f);
}

// Puts the menu in its folded state: one rod sprite per slot, the fold sprite on, and the two
// alternative slots hidden.
void GrassHintUI::ResetRodMenu() {
  SetActive(rodContainer.Get(), true);
  for (std::size_t slot = 0; slot < kRodSlots; ++slot) {
    for (std::size_t look = 0; look < kRodSpriteNames.size(); ++look) {
      SetActive(rodSprites[slot][look].Get(), static_cast<std::int32_t>(look) + 1 == rodIds[slot]);
    }
  }
  SetActive(rodMenuFoldSprite.Get(), true);
  SetActive(rodMenuUnfoldSprite.Get(), false);
  for (std::size_t slot = 1; slot < kRodSlots; ++slot) {
    if (engine::UIButton* b = rodButtons[slot].Get()) SetActive(b->gameObject(), false);
  }
}

void GrassHintUI::toggleFold() {
  // The fold sprite itself holds the state: while it shows, the menu is folded and this call opens
  // it.
  const bool unfold = Showing(rodMenuFoldSprite.Get());
  SetActive(rodMenuFoldSprite.Get(), !unfold);
  SetActive(rodMenuUnfoldSprite.Get(), unfold);
  for (std::size_t slot = 1; slot < kRodSlots; ++slot) {
    if (engine::UIButton* b = rodButtons[slot].Get()) SetActive(b->gameObject(), unfold);
  }
}

void GrassHintUI::pickRod(std::size_t _slot) {
  if (_slot == 0 || _slot >= kRodSlots) return;
  // Swapping keeps the three ids distinct and the chosen one in slot 0. From {3, 2, 1}, slot 1
  // gives {2, 3, 1}.
  std::swap(rodIds[0], rodIds[_slot]);
  newRod = rodIds[0];
  LocalSave::SetInt(LocalSaveDef::GRASSHINT_SELECT_ROD, newRod);
  // The slots show their new rods at once.
  for (std::size_t slot = 0; slot < kRodSlots; ++slot) {
    for (std::size_t look = 0; look < kRodSpriteNames.size(); ++look) {
      SetActive(rodSprites[slot][look].Get(), static_cast<std::int32_t>(look) + 1 == rodIds[slot]);
    }
  }
  // The other slots can be clicked while the menu is open, so toggling here folds it.
  toggleFold();
  // The player has not moved; the difference between newRod and prevRod is what carries this past
  // the standing-still check.
  RefreshByPlayerPostion();
}

// Both steps are needed: the cleared ids make the area look new, and forceRebuild gets past the
// check for an unchanged position. Without a player the flag stays set for the next position
// event.
void GrassHintUI::OnPetDexUpdate() {
  prevGrassAreaId = 0;
  prevFishAreaId = 0;
  // Rebuilt in place with the new marks, rather than hidden until the player moves.
  forceRebuild = true;
  RefreshByPlayerPostion();
}
