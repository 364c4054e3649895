/*
 * Fills and sizes the panel of one world map and runs the fly request of its building rows. ShowUI
 * checks the map, rebuilds the building grid, then derives the heights of the list and of both
 * frames from the description's height and the row count before it makes the panel visible. Each
 * row keeps the map's config pointer, which its fly button reads when tapped. Hiding the panel
 * drops the container's own pointer, so a non-null config there means a map is on show.
 */
#include "world/map/world_map_scene_info_container.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "net/manager/net_mgr.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/map_ui.h"
#include "world/map/map_widget_util.h"
#include "world/map/world_map_ui.h"
#include "world/walk/walk_mgr.h"

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

namespace {

std::string MapName(const WorldMapConfig& _cfg) { return _cfg.SceneName.value_or(std::string()); }

void ShowHint(const std::string& _msgId, const std::string& _arg) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_msgId, _arg));
}

// The item's name orders the grid by building kind.
std::string ItemName(std::int32_t _kind) {
  // Two digits keep alphabetic order equal to numeric order: 2 becomes "02" and sorts before "14",
  // where a plain "2" would come after it. This holds for kinds up to 99. Sixteen characters hold
  // any 32-bit number with its sign.
  char name[16];
  std::snprintf(name, sizeof name, "%02d", _kind);
  return name;
}

}  // namespace

void WorldMapSceneBuildingGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  nameLabel = Control<engine::UILabel>(_parentGO, "BuildingNameLabel");
  flyButton = Control<engine::UIButton>(_parentGO, "FlyButton");
  if (flyButton.Get() != nullptr) UILogicToolMgr::Instance().SetButtonEvent(flyButton.Get(), [this] { onFly(); });
}

void WorldMapSceneBuildingGridItem::Clear() {
  IGridItemValue::Clear();
  nameLabel = nullptr;
  flyButton = nullptr;
  // With the pointer cleared, onFly returns at once.
  worldMapCfg = nullptr;
}

void WorldMapSceneBuildingGridItem::Refresh(std::int32_t _kind, const WorldMapConfig* _worldMapCfg) {
  worldMapCfg = _worldMapCfg;
  SetName(ItemName(_kind));
  if (engine::UILabel* label = nameLabel.Get()) label->SetText(MsgCfgTool::GetMsgByMsgId("WorldMap_Building" + std::to_string(_kind), true));
  const bool canFly = _kind == static_cast<std::int32_t>(eMapBuildingType::eMBT_JLCenter) && _worldMapCfg != nullptr && _worldMapCfg->IsCanFly;
  if (engine::UIButton* b = flyButton.Get()) SetActive(b->gameObject(), canFly);
}

// The checks run from the map to the player: the map must be open for him, and he must not already
// stand in the scene the flight leads to. Each of these two refusals shows a hint with the map's
// name and sends nothing.
void WorldMapSceneBuildingGridItem::onFly() {
  if (worldMapCfg == nullptr || !worldMapCfg->IsCanFly) return;
  const WorldMapConfig& cfg = *worldMapCfg;
  if (!MapMgr::Instance().IsOpen(cfg.ID)) {
    ShowHint("WorldMapUI_CityLock", MapName(cfg));
    return;
  }
  const SceneConfig* current = WalkMgr::Instance().GetSceneConfig();
  if (current != nullptr && static_cast<std::uint32_t>(current->ID) == cfg.FlySceneId) {
    ShowHint("WorldMapUI_InSameScene", MapName(cfg));
    return;
  }
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  // The answer comes later, when this row may already be gone because the panel was filled anew.
  // The action therefore captures the id alone, neither the row nor its config pointer.
  const std::uint32_t mapId = cfg.ID;
  box->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("WorldMapUI_IsFly", MapName(cfg)),
      [mapId] {
        pb::MsgMapFlyReq req;
        req.set_mapid(mapId);
        req.set_costdiamond(false);
        NetMgr::Instance().SendMsg(MSG_MAP_FLY_REQ, req);
        if (WorldMapUI* world = WorldMapUI::Instance()) world->SetVisible(false, false);
      },
      nullptr, true);
}

WorldMapSceneInfoContainer::WorldMapSceneInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  outerSprite = Control<engine::UISprite>(_parentGO, "OuterSprite");
  innerSprite = Control<engine::UISprite>(_parentGO, "InnerSideSprite");
  titleLabel = Control<engine::UILabel>(_parentGO, "TopContainer/SceneNameLabel");
  descLabel = Control<engine::UILabel>(_parentGO, "DescLabel");
  buildingWidget = Child(_parentGO, "BuildingContainer");
  buildingBgSprite = Control<engine::UISprite>(_parentGO, "BuildingContainer/BgSprite");
  detailButton = Control<engine::UIButton>(_parentGO, "TopContainer/DetailButton");
  // The grid sorts by object name, so the order of the rows depends on the names that Refresh
  // sets.
  buildingGrid = std::make_unique<UIGridTemplate<std::int32_t, WorldMapSceneBuildingGridItem>>(
      Control<engine::UIGrid>(_parentGO, "BuildingContainer/BuildingScrollView/Grid"),
      Child(_parentGO, "BuildingContainer/BuildingScrollView/BuildingWidget"), engine::UISorting::Alphabetic);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
  if (detailButton.Get() != nullptr) {
    tool.SetButtonEvent(detailButton.Get(), [this] {
      // The map screen must get the pointer before the panel is hidden, because SetVisible(false)
      // sets worldMapCfg to null.
      if (MapUI* map = MapUI::Instance()) map->ShowWordMapDetailUI(worldMapCfg, {});
      SetVisible(false);
    });
  }
}

// All checks that can refuse a map come before the first change, so a refused call leaves the
// panel with its former map, text and visibility.
void WorldMapSceneInfoContainer::ShowUI(const WorldMapConfig* _worldMapCfg, engine::Vector3 _localPos) {
  if (_worldMapCfg == nullptr || _worldMapCfg->SceneId.empty() || !buildingGrid) return;
  const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_worldMapCfg->SceneId.front()));
  if (scene == nullptr) return;
  if (engine::UIButton* b = detailButton.Get()) SetActive(b->gameObject(), scene->IsMiniMap);
  worldMapCfg = _worldMapCfg;
  if (engine::UILabel* l = titleLabel.Get()) l->SetText(MapName(*_worldMapCfg));
  if (engine::UILabel* l = descLabel.Get()) l->SetText(_worldMapCfg->SceneDesc.value_or(std::string()));

  // The rows of the map shown before go first; otherwise its buildings would stay in the list and
  // count towards the height.
  buildingGrid->RemoveAll();
  for (std::int32_t kind : _worldMapCfg->BuildingType) {
    if (kind <= 0) continue;
    // A kind listed twice finds its existing row and refreshes it, so the count used for the
    // height is that of distinct kinds above 0.
    WorldMapSceneBuildingGridItem* item = buildingGrid->GetValue(kind);
    if (item == nullptr) item = buildingGrid->Add(kind, std::make_unique<WorldMapSceneBuildingGridItem>());
    if (item != nullptr) item->Refresh(kind, _worldMapCfg);
  }

  // The height is read only after the new text is set, as everything below the description is
  // placed by it. A height of 40 puts the building block at y = 139 - 40 = 99.
  const engine::UILabel* desc = descLabel.Get();
  const float h = desc != nullptr ? static_cast<float>(desc->height()) : 0.0f;
  if (engine::GameObject* w = buildingWidget.Get()) w->transform()->SetLocalPosition({0.0f, 139.0f - h, 0.0f});
  engine::UISprite* bg = buildingBgSprite.Get();
  engine::GameObject* bgParent = bg != nullptr ? bg->gameObject()->parent() : nullptr;
  float content = h;
  const std::int32_t n = buildingGrid->GetCount();
  if (n == 0) {
    buildingGrid->SetVisible(false);
    SetActive(bgParent, false);
  } else {
    buildingGrid->SetVisible(true);
    // By now every row is added and named, so the grid can sort and place them.
    if (engine::UIGrid* grid = buildingGrid->GetUIGrid()) grid->Reposition();
    buildingGrid->SpringBegin({0.0f, -106.0f, 0.0f}, 50.0f);
    // Three rows need 3 * 53 + 27 = 186 units and fit. Four need 239, so the list is cut to 230
    // and the scroll view's collider is switched on.
    const std::int32_t b = n * kRowHeight + kListPadding;
    const bool scrolls = b >= kMaxListHeight;
    const std::int32_t listHeight = scrolls ? kMaxListHeight : b;
    if (engine::UIScrollView* view = buildingGrid->GetScrollView()) {
      if (auto* collider = view->GetComponent<engine::UICollider>()) collider->SetEnabled(scrolls);
    }
    SetActive(bgParent, true);
    if (bg != nullptr) bg->SetHeight(listHeight);
    content += static_cast<float>(listHeight);
  }
  const auto whole = static_cast<std::int32_t>(std::trunc(content));
  // Both frames grow with the content by fixed margins. A description of 40 and three buildings
  // give 40 + 186 = 226, so the outer frame is 417 high and the inner one 278. Without buildings
  // only the description counts.
  if (engine::UISprite* s = outerSprite.Get()) s->SetHeight(whole + 191);
  if (engine::UISprite* s = innerSprite.Get()) s->SetHeight(whole + 52);
  if (engine::GameObject* root = parentGO.Get()) root->transform()->SetLocalPosition(_localPos);
  SetVisible(true);
}

void WorldMapSceneInfoContainer::SetVisible(bool _visible) {
  SetActive(parentGO.Get(), _visible);
  // Callers that read the config of a hidden panel get null instead of the last map.
  if (!_visible) worldMapCfg = nullptr;
}

bool WorldMapSceneInfoContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}
