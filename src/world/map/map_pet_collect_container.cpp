/*
 * Builds the list of a world map's collectable pets with its progress and reward button, and sends
 * the player to a pet when its entry is pressed. The container's Refresh gets the pets from
 * MapTool, fills reused or cloned item widgets and stores the counts that a reward click tests
 * later. An item keeps the scene and area row of its last Refresh; on a press it finds the fish or
 * pet area for that row and walks to the middle of the area's polygon. Claims go out through
 * MapMgr, whose record decides whether the button shows.
 */
#include "world/map/map_pet_collect_container.h"
#include "world/map/map_widget_util.h"

#include <fmt/format.h>

#include "config/tables/fish_area_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/tools/pet_tool.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/pet_attr_widget.h"
#include "world/map/map_hosts.h"
#include "world/map/map_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "world/map/map_tool.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

// The weekday picks the areas of a hunting scene, so the same entry can lead elsewhere on another
// day.
std::uint32_t Today() { return static_cast<std::uint32_t>(TimeTool::GetWeekDay()); }

bool HoldsRow(const PetAreaPetConfigDict& _dict, const PetAreaPetConfig* _row) {
  // Compares addresses, not just ids: another area's dictionary may have a row with the same ID,
  // and only the very object passed in counts.
  return _dict.GetConfig(_row->ID) == _row;
}

constexpr const char* kWorldMapUI = "WorldMapUI";

}  // namespace

// ---- one entry ----

MapPetCollectItemWidget::MapPetCollectItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  nameLabel = Control<engine::UILabel>(_parentGO, "NameLabel");
  attr1 = std::make_unique<PetAttrWidget>(Child(_parentGO, "AttrSprite1"));
  attr2 = std::make_unique<PetAttrWidget>(Child(_parentGO, "AttrSprite2"));
  rareSprite = Control<engine::UISprite>(_parentGO, "Quality");
  goButton = Control<engine::UIButton>(_parentGO, "GoButton");
  rewardIcon = Control<engine::UISprite>(_parentGO, "RwdItemWidget/Icon");
  rewardBg = Control<engine::UISprite>(_parentGO, "RwdItemWidget/Bg");
  rewardCount = Control<engine::UILabel>(_parentGO, "RwdItemWidget/CountLabel");
}

MapPetCollectItemWidget::~MapPetCollectItemWidget() = default;

std::string MapPetCollectItemWidget::SortKeyName(const PetConfig& _petCfg, bool _isRegistered) {
  const std::int64_t rank = static_cast<std::int64_t>(_petCfg.Rank);
  const std::int64_t total = static_cast<std::int64_t>(_petCfg.GetSumValue(ePetType::ePT_Normal));
  // A smaller key sorts first: higher rank, then higher sum value, with registered pets after the
  // others. Rank 3 with a sum of 500 gives 70000 + 10000 - 500 + 1000000 = 1079500, and 2079500
  // once registered. The added million keeps such keys at seven digits, so comparing them as text
  // gives the numeric order.
  std::int64_t key = (10 - rank) * 10000 + 10000 - total + 1000000;
  if (_isRegistered) key += 1000000;
  return std::to_string(key);
}

void MapPetCollectItemWidget::Refresh(const SceneConfig* _sceneCfg, const PetAreaPetConfig* _petAreaPetCfg) {
  sceneConfig = _sceneCfg;
  petAreaPetConfig = _petAreaPetCfg;
  const PetConfig* pet = _petAreaPetCfg == nullptr ? nullptr : _petAreaPetCfg->GetPetConfig();
  if (pet == nullptr) return;
  const bool registered = PetDexMgr::Instance().IsHave(static_cast<std::uint32_t>(pet->ID));
  if (engine::UISprite* icon = rewardIcon.Get()) {
    PetTool::SetPetDexIcon(icon, pet);
    icon->isGray = !registered;
  }
  if (engine::UISprite* bg = rewardBg.Get()) bg->spriteName = kIconBgSprite;
  if (engine::UILabel* count = rewardCount.Get()) SetActive(count->gameObject(), false);
  if (engine::UILabel* name = nameLabel.Get()) name->SetText(pet->Name.value_or(std::string()));
  if (pet->Type.size() >= 2) {
    // With two types the second goes to attr1 and the first to attr2; a single type uses attr1 and
    // hides attr2, so a reused entry does not show the former pet's other type.
    attr1->Refresh(pet->Type[1]);
    attr2->Refresh(pet->Type[0]);
    attr2->SetVisible(true);
  } else if (pet->Type.size() == 1) {
    attr1->Refresh(pet->Type[0]);
    attr2->SetVisible(false);
  }
  if (engine::UISprite* rare = rareSprite.Get()) {
    PetTool::SetPetRankSprite(rare, pet, false);
    SetActive(rare->gameObject(), false);
  }
  if (engine::UIButton* go = goButton.Get()) {
    // Entries are reused, so the handler from the last Refresh is removed first; otherwise one
    // press would run it several times.
    go->onClick.Clear();
    go->onClick.Add(this, &MapPetCollectItemWidget::OnClicked);
  }
  if (engine::GameObject* node = parentGO.Get()) {
    // The name carries the sort key, so it must be set before the container repositions the grid.
    node->SetName(SortKeyName(*pet, registered));
    SetActive(node, true);
  }
}

void MapPetCollectItemWidget::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

const FishAreaConfig* MapPetCollectItemWidget::GetFishAreaCfg(const SceneConfig* _sceneCfg,
                                                              const PetAreaPetConfig* _petAreaPetCfg) {
  if (_sceneCfg == nullptr || _petAreaPetCfg == nullptr) return nullptr;
  if (_sceneCfg->IsHuntingScene()) {
    // The weekday table gives the group number, and a group may hold several fish areas, so the
    // row is still matched within it.
    const std::uint32_t area =
        HuntingDayAreaPetConfigMgr::Instance().GetFishAreaConfigByPetAreaPetId(Today(), _petAreaPetCfg->ID);
    const std::vector<std::shared_ptr<const FishAreaConfig>>* group = _sceneCfg->FishAreaCfgMgr.config.Find(area);
    if (group == nullptr) return nullptr;
    for (const auto& fish : *group) {
      if (HoldsRow(fish->PetAreaPetCfgMgr, _petAreaPetCfg)) return fish.get();
    }
    return nullptr;
  }
  // Outside hunting scenes no weekday table is asked, so the groups are searched until one holds
  // the row.
  for (const auto& [groupId, group] : _sceneCfg->FishAreaCfgMgr.config) {
    for (const auto& fish : group) {
      if (HoldsRow(fish->PetAreaPetCfgMgr, _petAreaPetCfg)) return fish.get();
    }
  }
  return nullptr;
}

const PetAreaConfig* MapPetCollectItemWidget::GetPetAreaCfg(const SceneConfig* _sceneCfg,
                                                            const PetAreaPetConfig* _petAreaPetCfg) {
  if (_sceneCfg == nullptr || _petAreaPetCfg == nullptr) return nullptr;
  if (_sceneCfg->IsHuntingScene()) {
    const std::uint32_t area =
        HuntingDayAreaPetConfigMgr::Instance().GetPetAreaConfigByPetAreaPetId(Today(), _petAreaPetCfg->ID);
    return _sceneCfg->PetAreaCfgMgr.GetConfig(area);
  }
  for (const auto& [areaId, area] : _sceneCfg->PetAreaCfgMgr.config) {
    if (HoldsRow(area->PetAreaPetCfgMgr, _petAreaPetCfg)) return area.get();
  }
  return nullptr;
}

void MapPetCollectItemWidget::OnClicked() {
  const Polygon2D* polygon = nullptr;
  std::uint32_t sceneId = 0;
  // Fish areas are tried first; a pet area is used only if no fish area was found.
  if (const FishAreaConfig* fish = GetFishAreaCfg(sceneConfig, petAreaPetConfig)) {
    polygon = &fish->Polygon;
    sceneId = fish->SceneId;
  } else if (const PetAreaConfig* area = GetPetAreaCfg(sceneConfig, petAreaPetConfig)) {
    polygon = &area->Polygon;
    sceneId = area->SceneId;
  }
  // A found polygon also proves that sceneConfig is not null, as both lookups return null without
  // a scene; the FlyPosition read below relies on that.
  if (polygon == nullptr || polygon->Vertices().empty()) return;
  const engine::Vector2 mean = polygon->Center();
  // The polygon lies in the ground plane, so its y becomes the world z, and the height comes from
  // the scene's FlyPosition: a middle of (12, 30) at height 5 gives (12, 5, 30).
  TryWalk(static_cast<std::int32_t>(sceneId), engine::Vector3(mean.x, sceneConfig->FlyPosition.y, mean.y));
  if (BaseUI* world = UIMgr::Instance().GetUI(kWorldMapUI); world != nullptr && world->IsVisible()) {
    world->SetVisible(false, false);
  }
}

void MapPetCollectItemWidget::TryWalk(std::int32_t _sceneId, engine::Vector3 _target) {
  const SceneConfig* current = WalkMgr::Instance().GetSceneConfig();
  if (sceneConfig != current) {
    // Once across the scenes, the walk to the nearest mesh point is asked again there.
    AutoWalkMgr::Instance().WalkToScenePos(_sceneId, _target, [this, _sceneId, _target](bool, bool) {
      // Both flags are ignored and the current scene is checked instead, so a journey that ended
      // elsewhere stops here.
      const SceneConfig* now = WalkMgr::Instance().GetSceneConfig();
      if (now != nullptr && now->ID == _sceneId) TryWalk(_sceneId, _target);
    });
    return;
  }
  // The middle of an area may lie off the mesh, so it is moved to the nearest point within reach;
  // with none in reach no walk starts.
  const auto nearest =
      engine::NavMesh::SamplePosition(_target, AutoWalkMgr::kNearestMeshReach, engine::NavMesh::kAllAreas);
  if (nearest) AutoWalkMgr::Instance().WalkToScenePos(_sceneId, *nearest, nullptr);
}

// ---- the list ----

MapPetCollectContainer::MapPetCollectContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  itemGrid = Control<engine::UIGrid>(_parentGO, "UISrollView/UIGrid");
  prefabGO = Child(_parentGO, "UISrollView/UIGrid/MapCollectPetItem");
  rewardButton = Control<engine::UIButton>(_parentGO, "Bottom/RewardButton");
  redpoint = Child(_parentGO, "Bottom/RewardButton/Redpoint");
  rewardProgress = Control<engine::UILabel>(_parentGO, "Bottom/RewardLabel");
  if (engine::UIButton* button = rewardButton.Get()) {
    button->onClick.Add(this, &MapPetCollectContainer::OnRewardClicked);
    engine::UIEventListener::Get(button->gameObject())->onPress.Add(this, &MapPetCollectContainer::OnRewardPressed);
  }
  // The template sits inside the grid and would show as an entry of its own; Refresh makes the
  // clones visible.
  SetActive(prefabGO.Get(), false);
}

MapPetCollectContainer::~MapPetCollectContainer() = default;

MapPetCollectItemWidget* MapPetCollectContainer::GetMapPetCollectItemWidget(std::size_t _index) {
  // Entries form a pool that only grows; an index past its end clones one more from the template.
  if (_index < collectItemList.size()) return collectItemList[_index].get();
  engine::GameObject* tpl = prefabGO.Get();
  engine::UIGrid* grid = itemGrid.Get();
  if (tpl == nullptr || grid == nullptr) return nullptr;
  engine::GameObject* clone = engine::Instantiate(*tpl, grid->gameObject());
  collectItemList.push_back(std::make_unique<MapPetCollectItemWidget>(clone));
  return collectItemList.back().get();
}

void MapPetCollectContainer::Refresh(const WorldMapConfig* _worldMapCfg, const SceneConfig*) {
  worldMapCfg = _worldMapCfg;
  if (_worldMapCfg == nullptr) return;
  const MapTool::PetList pets = MapTool::GetWorldPetConfigList(_worldMapCfg);
  for (std::size_t i = 0; i < pets.size(); ++i) {
    const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pets[i]->SceneId));
    if (scene == nullptr) continue;
    if (MapPetCollectItemWidget* item = GetMapPetCollectItemWidget(i)) item->Refresh(scene, pets[i]);
  }
  // Entries beyond this map's pets are hidden, not destroyed, and serve again for a longer list.
  for (std::size_t i = pets.size(); i < collectItemList.size(); ++i) collectItemList[i]->SetVisible(false);
  if (engine::UIGrid* grid = itemGrid.Get()) {
    grid->Reposition();
    if (engine::Transform* panel = grid->gameObject()->transform()->parent()) {
      // Springs the scroll panel to a fixed position, so scrolling left over from another map does
      // not stay.
      engine::SpringPanel::Begin(panel->gameObject(), engine::Vector3(0.0f, 10.0f, 0.0f), 50.0f);
    }
  }
  MapTool::GetWorldRwdBaseMsg(_worldMapCfg, catchCnt, totalCnt);
  if (engine::UILabel* label = rewardProgress.Get()) label->SetText(fmt::format("{}/{}", catchCnt, totalCnt));
  // The handler ignores both arguments; the call brings the red point and the button up to date
  // for the new map.
  OnRedpointUpdate(eRedpointType{}, false);
}

void MapPetCollectContainer::OnRedpointUpdate(eRedpointType, bool) {
  if (worldMapCfg == nullptr) return;
  SetActive(redpoint.Get(), MapTool::IsHaveMapPetDexReward(worldMapCfg));
  if (engine::UIButton* button = rewardButton.Get()) {
    SetActive(button->gameObject(), !MapMgr::Instance().IsGetMapRwd(worldMapCfg->ID));
  }
}

void MapPetCollectContainer::OnRewardClicked() {
  if (worldMapCfg == nullptr) return;
  // The taken reward is tested first, then the counts: with 3 of 5 caught only a hint appears,
  // while at 5 of 5 the claim goes out if MapTool reports a reward.
  if (MapMgr::Instance().IsGetMapRwd(worldMapCfg->ID)) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("MapUIHadGetRwd"));
  } else if (catchCnt < totalCnt) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("MapUICantGetRwdNoCatchPet"));
  } else if (MapTool::IsHaveMapPetDexReward(worldMapCfg)) {
    MapMgr::Instance().MapGetRwdReq(worldMapCfg->ID);
  }
}

void MapPetCollectContainer::OnRewardPressed(engine::GameObject*, bool _down) {
  MapHosts& hosts = MapHosts::Instance();
  // Release is handled before the other tests, so a preview can be hidden even after worldMapCfg
  // became null.
  if (!_down) {
    if (hosts.hideRewardPreview) hosts.hideRewardPreview();
    return;
  }
  if (worldMapCfg == nullptr || !hosts.showRewardPreview) return;
  engine::UIButton* button = rewardButton.Get();
  auto* sprite = button == nullptr ? nullptr : button->gameObject()->GetComponent<engine::UISprite>();
  hosts.showRewardPreview(worldMapCfg->GetRewardItemList(), button->gameObject()->transform()->position(),
                          sprite == nullptr ? 0.0f : static_cast<float>(sprite->width()));
}
