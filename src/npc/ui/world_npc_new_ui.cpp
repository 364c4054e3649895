/*
 * Fills and drives a two-level list: map rows, then NPC rows for the chosen map, with a details
 * panel and a reward bar. A static Show method leaves a map and a flag on the screen object;
 * OnPreOpen then runs Refresh(true), which rebuilds the map rows and requests the NPC lists of the
 * open maps. A list answer updates its map's star count and, for the current map, rebuilds the NPC
 * table, which requests the fight records. A record reaches its row through npcIdToWidgetDict, and
 * the selected row hands it on to the details panel.
 */
#include "npc/ui/world_npc_new_ui.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "npc/manager/npc_mgr.h"
#include "npc/ui/world_npc_new_reward_bar.h"
#include "npc/ui/world_npc_new_right_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/map/map_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/e_model_preview_type.h"
#include "world/preview/model_preview_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

// At least four digits, zero-padded ("0007"), so that names sort as the numbers do.
std::string FourDigits(std::int64_t n) {
  // A 64-bit value has at most nineteen digits, so the buffer has room for them and ec needs no
  // check.
  char digits[24];
  const bool negative = n < 0;
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, negative ? -n : n);
  const std::size_t len = static_cast<std::size_t>(end - digits);
  std::string text(negative ? 1 : 0, '-');
  // The padding counts digits without the sign: -5 becomes "-0005", while 12345 stays as it is.
  // Text order follows number order from 0 to 9999; "12345" would come before "2000".
  if (len < 4) text.append(4 - len, '0');
  text.append(digits, len);
  return text;
}

// Returns null for a map without scenes, so callers must test the result before reading the scene.
const SceneConfig* FirstScene(const WorldMapConfig& map) {
  return map.SceneId.empty() ? nullptr : SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(map.SceneId.front()));
}

// With no map manager alive a map counts as closed: its row shows as locked and no NPC list is
// requested for it.
bool IsMapOpen(std::uint32_t mapId) { return MapMgr::HasInstance() && MapMgr::Instance().IsOpen(mapId); }

void DirectoryHint(const char* key) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key));
}

// Passes a null NPC through as a null row, which lets the caller look up both and test them
// together.
const NpcFightConfig* NormalFightRow(const NpcConfig* npc) {
  return npc != nullptr ? npc->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Normal) : nullptr;
}
}  // namespace

// Map rows.

void WorldNpcNewMapWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  bgSprite = Control<engine::UISprite>(_parentGO, "BgSprite");
  noSelectBgSprite = Control<engine::UISprite>(_parentGO, "NoSelectBgSprite");
  lockBgSprite = Control<engine::UISprite>(_parentGO, "LockBgSprite");
  mapLabel = Control<engine::UILabel>(_parentGO, "MapLabel");
  lockMapLabel = Control<engine::UILabel>(_parentGO, "LockMapLabel");
  numLabel = Control<engine::UILabel>(_parentGO, "NumLabel");
  locationSprite = Control<engine::UISprite>(_parentGO, "LocationSprite");
  // The handler reads mapCfg when the click comes, so a row refilled with another map reports the
  // new one.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onClick) onClick(mapCfg);
  });
}

void WorldNpcNewMapWidget::Refresh(const WorldMapConfig* _mapCfg) {
  mapCfg = _mapCfg;
  if (_mapCfg == nullptr) return;
  const SceneConfig* scene = FirstScene(*_mapCfg);
  // A map whose first scene is elite is listed under that scene's name, any other under the map's
  // own SceneName.
  const std::string name = scene != nullptr && scene->IsElite ? scene->Name.value_or("") : _mapCfg->SceneName.value_or("");
  SetNameAndCount(name, "?/?");
}

void WorldNpcNewMapWidget::SetNameAndCount(const std::string& _name, const std::string& _count) {
  SetText(mapLabel, _name);
  SetText(lockMapLabel, _name);
  SetText(numLabel, _count);
}

// The lock wins over the selection: with both arguments true the lock background and lock label
// show, and neither selection background does. An unlocked row has exactly one of those two
// backgrounds switched on.
void WorldNpcNewMapWidget::SetSelectAndLock(bool _isSelected, bool _isLocked) {
  SetActive(lockBgSprite, _isLocked);
  SetActive(lockMapLabel, _isLocked);
  SetActive(bgSprite, !_isLocked && _isSelected);
  SetActive(noSelectBgSprite, !_isLocked && !_isSelected);
  SetActive(locationSprite, !_isLocked);
  SetActive(numLabel, !_isLocked);
  SetActive(mapLabel, !_isLocked);
}

// Reads the state back from the sprite, so a row that is selected but locked answers false.
bool WorldNpcNewMapWidget::IsSelectedShown() const {
  const engine::UISprite* s = bgSprite.Get();
  return s != nullptr && s->gameObject()->activeSelf();
}

bool WorldNpcNewMapWidget::IsLockedShown() const {
  const engine::UISprite* s = lockBgSprite.Get();
  return s != nullptr && s->gameObject()->activeSelf();
}

// NPC rows.

WorldNpcNewNpcWidget::~WorldNpcNewNpcWidget() { ClosePreview(); }

void WorldNpcNewNpcWidget::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  nameLabel = Control<engine::UILabel>(_parentGO, "NpcNameLabel");
  selectSprite = Control<engine::UISprite>(_parentGO, "SelectSprite");
  noSelectSprite = Control<engine::UISprite>(_parentGO, "NoSelectSprite");
  headSprite = Control<engine::UISprite>(_parentGO, "NpcHeadSprite");
  headTexture = Control<engine::UITexture>(_parentGO, "NpcHeadTexture");
  stars.clear();
  // Paths count from 1: i = 0 binds StarContainer/Star1 and i = 2 binds StarContainer/Star3. The
  // vector is emptied first so that a second Init does not double its entries.
  for (std::size_t i = 0; i < kStars; ++i) stars.emplace_back(Control<engine::UISprite>(_parentGO, "StarContainer/Star" + std::to_string(i + 1)));
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onClick) onClick(this);
  });
}

// Leaves the bound controls and both callbacks in place, so the table can fill the row again. The
// selection flag is dropped without touching the sprites; the next SetSelected brings them in
// line.
void WorldNpcNewNpcWidget::Clear() {
  ClosePreview();
  npcId = 0;
  fightInfo.reset();
  isSelected = false;
}

// Binds the row to a list entry. The preview and record go first, since they belong to the
// previous NPC. When the NPC or its normal fight row has no config, the ID is still stored, but
// the label, object name and stars stay as they were and no preview opens.
void WorldNpcNewNpcWidget::Refresh(const pb::MsgNpcMapNpcInfo& _entry) {
  ClosePreview();
  npcId = _entry.npcid();
  fightInfo.reset();
  const NpcConfig* npc = NpcConfigMgr::Instance().GetConfig(npcId);
  const NpcFightConfig* row = NormalFightRow(npc);
  if (npc == nullptr || row == nullptr) return;
  SetText(nameLabel, npc->Name.value_or(""));
  if (engine::UISprite* head = headSprite.Get()) head->spriteName = row->NpcHeadImage.value_or("") + "_lite";
  // The table orders its rows by name.
  if (engine::GameObject* go = GetGameObject()) {
    std::string name = FourDigits(row->ShowOrder);
    if (go->name() != name) go->SetName(std::move(name));
  }
  OpenPreview();
  // The row shows no stars until the fight record arrives through the other overload.
  ShowStars(0);
}

// Expects a record for this row's own NPC; the ID is not compared here, because
// OnNpcFightResAction has already found the row by it. The stars come from the record's first
// entry, and a record without entries shows none.
void WorldNpcNewNpcWidget::Refresh(const pb::MsgNpcFightInfoRes& _fightInfo) {
  ClosePreview();
  fightInfo = _fightInfo;
  ShowStars(_fightInfo.npcfightinfo_size() > 0 ? _fightInfo.npcfightinfo(0).starnumber() : 0u);
  OpenPreview();
  // Only the selected row reports its record, so answers for the other rows do not replace the
  // details on show.
  if (isSelected && onSelectedRecord) onSelectedRecord(*fightInfo);
}

void WorldNpcNewNpcWidget::SetSelected(bool _isSelected) {
  isSelected = _isSelected;
  SetActive(selectSprite, _isSelected);
  SetActive(noSelectSprite, !_isSelected);
}

void WorldNpcNewNpcWidget::OpenPreview() {
  // ID 0 stands for a row without an NPC. Callers close any earlier preview first, because the
  // pointer is overwritten below and the old preview could no longer be closed.
  if (!ModelPreviewMgr::HasInstance() || npcId == 0) return;
  CreateModelPreviewInfo request(ePMT_NpcUpper, npcId);
  request.maxSize = kPreviewMaxSize;
  request.uiTexture = headTexture;
  preview = ModelPreviewMgr::Instance().CreateModelPreview(&request, kPreviewScale);
}

void WorldNpcNewNpcWidget::ClosePreview() {
  // The manager can be gone before the row is; the pointer is then just dropped. Setting it to
  // null makes a second call do nothing.
  if (preview != nullptr && ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(preview);
  preview = nullptr;
}

void WorldNpcNewNpcWidget::ShowStars(std::uint32_t _n) {
  // With _n = 2, indexes 0 and 1 light up and index 2 goes dark; a number above the star count
  // lights them all.
  for (std::size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], i < _n);
}

std::size_t WorldNpcNewNpcWidget::ShownStars() const {
  return static_cast<std::size_t>(std::count_if(stars.begin(), stars.end(), [](const auto& s) {
    return s.Get() != nullptr && s->gameObject()->activeSelf();
  }));
}

// Mode switcher.

WorldNpcNewModeSwitcher::WorldNpcNewModeSwitcher(engine::GameObject* _parentGO, std::function<void()> _onModeChanged)
    : onModeChanged(std::move(_onModeChanged)) {
  if (_parentGO == nullptr) return;
  lButton = Child(_parentGO, "LButton");
  rButton = Child(_parentGO, "RButton");
  rButtonSprite = Control<engine::UISprite>(_parentGO, "RButton");
  greenButton = Child(_parentGO, "GreenButton");
  redButton = Child(_parentGO, "RedButton");
  // Both handlers capture this, so the switcher has to live as long as its buttons can be clicked.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "LButton", [this] { OnNormalClicked(); });
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "RButton", [this] { OnEliteClicked(); });
}

// Shows the button that leads to the other mode: LButton, which sets normal mode, appears in elite
// mode, and RButton appears in normal mode.
void WorldNpcNewModeSwitcher::Refresh() {
  const bool elite = WorldNpcNewUI::IsEliteMode();
  SetActive(lButton.Get(), elite);
  SetActive(redButton.Get(), elite);
  SetActive(rButton.Get(), !elite);
  SetActive(greenButton.Get(), !elite);
}

void WorldNpcNewModeSwitcher::SetEliteOpen(bool _isOpen) {
  // The grey flag on the sprite is the only place this state is kept; OnEliteClicked reads it back
  // through IsEliteGreyed.
  if (engine::UISprite* s = rButtonSprite.Get()) s->isGray = !_isOpen;
}

bool WorldNpcNewModeSwitcher::IsEliteGreyed() const {
  const engine::UISprite* s = rButtonSprite.Get();
  return s != nullptr && s->isGray;
}

void WorldNpcNewModeSwitcher::OnNormalClicked() {
  // The save comes first because the callback rebuilds the screen from the saved mode. The buttons
  // are refreshed last, as that rebuild may itself change the mode.
  WorldNpcNewUI::SetEliteMode(false);
  if (onModeChanged) onModeChanged();
  Refresh();
}

void WorldNpcNewModeSwitcher::OnEliteClicked() {
  // A greyed button still takes clicks: the player gets a hint and the saved mode stays as it was.
  if (IsEliteGreyed()) {
    DirectoryHint("WorldNpcNewUI_LockEliteMapHint");
    return;
  }
  WorldNpcNewUI::SetEliteMode(true);
  if (onModeChanged) onModeChanged();
  Refresh();
}

// The screen.

WorldNpcNewUI::WorldNpcNewUI() = default;

// The NPC manager's actions refer to this object while it is subscribed, so a screen destroyed
// while open must take itself out.
WorldNpcNewUI::~WorldNpcNewUI() { Unsubscribe(); }

// With no saved value the mode is normal.
bool WorldNpcNewUI::IsEliteMode() { return LocalSave::GetBool(kEliteToggleKey, false); }

void WorldNpcNewUI::SetEliteMode(bool _isElite) { LocalSave::SetBool(kEliteToggleKey, _isElite); }

void WorldNpcNewUI::ShowByCurrentMap() {
  const SceneConfig* scene = WalkMgr::HasInstance() ? WalkMgr::Instance().GetSceneConfig() : nullptr;
  const WorldMapConfig* map = scene != nullptr ? WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(scene->ID)) : nullptr;
  // Also reached when there is no walk manager or no current scene.
  if (map == nullptr) map = WorldMapConfigMgr::Instance().GetConfig(kDefaultMapId);
  auto* ui = dynamic_cast<WorldNpcNewUI*>(UIMgr::Instance().GetUI("WorldNpcNewUI"));
  if (ui == nullptr) return;
  // Must be set before ShowUI, since OnPreOpen forgets the map when neither this flag nor
  // isSearchingNpc is set.
  ui->isShowByCurrentMap = true;
  ShowUI(map);
}

void WorldNpcNewUI::ShowByNpcConfigId(std::uint32_t _npcCfgId) {
  auto* ui = dynamic_cast<WorldNpcNewUI*>(UIMgr::Instance().GetUI("WorldNpcNewUI"));
  if (ui == nullptr) return;
  const NpcConfig* npc = NpcConfigMgr::Instance().GetConfig(_npcCfgId);
  const WorldMapConfig* map = npc != nullptr ? WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(npc->ShowSceneId)) : nullptr;
  if (map == nullptr) {
    // An unknown NPC, or none (a close with nothing selected): the current map's list.
    ELOG_INFO("WorldNpcNewUI: no map lists NPC {}; the current map opens", _npcCfgId);
    ShowByCurrentMap();
    return;
  }
  // The NPC cannot be selected yet, as its map's list has to come first; the ID waits here until
  // OnNpcMapNpcResAction takes it.
  ui->searchingNpcId = _npcCfgId;
  ui->isSearchingNpc = true;
  ShowUI(map);
}

void WorldNpcNewUI::ShowUI(const WorldMapConfig* _mapCfg) {
  auto* ui = dynamic_cast<WorldNpcNewUI*>(UIMgr::Instance().GetUI("WorldNpcNewUI"));
  if (ui == nullptr) return;
  ui->CheckLoadResource();
  // Stored before SetVisible, because the opening steps read it.
  ui->worldMapCfg = _mapCfg;
  ui->SetVisible(true, false);
}

void WorldNpcNewUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(Child(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  if (auto* grid = Control<engine::UIGrid>(root, "LContainer/NewScrollView/Grid")) {
    // Alphabetic sorting goes by object name, which is why Refresh names the rows with padded
    // numbers.
    mapGrid = std::make_unique<UIGridTemplate<std::uint32_t, WorldNpcNewMapWidget>>(grid, Child(root, "LContainer/NewScrollView/SelectWidget"),
                                                                                    engine::UISorting::Alphabetic);
    mapGridCellHeight = grid->cellHeight;
    // The resting position is taken once, at setup; later springs are offsets from it.
    if (engine::UIScrollView* view = mapGrid->GetScrollView()) mapGridSpringBegin = view->transform()->localPosition();
  }
  if (auto* table = Control<engine::UITable>(root, "LeftContainer/NewScrollView/Table")) {
    engine::GameObject* row = Child(root, "LeftContainer/NewScrollView/NpcWidget");
    npcTable = std::make_unique<UITableTemplate<std::int32_t, WorldNpcNewNpcWidget>>(table, row);
    const engine::UIWidget* rowWidget = row != nullptr ? row->GetComponent<engine::UIWidget>() : nullptr;
    // The step from one row to the next: a padding of 4 and a row 96 high give 100. Without a row
    // widget just the padding counts.
    npcTableCellHeight = table->padding.y + static_cast<float>(rowWidget != nullptr ? rowWidget->height() : 0);
    if (engine::UIScrollView* view = npcTable->GetScrollView()) npcTableSpringBegin = view->transform()->localPosition();
  }
  modeSwitcher = std::make_unique<WorldNpcNewModeSwitcher>(Child(root, "LContainer/TopContainer"), [this] { Refresh(true); });
  modeSwitcher->Refresh();
  rewardBar = std::make_unique<WorldNpcNewRewardBar>(Child(root, "TopContainer"));
  rewardBar->Clear();
  rightContainer = std::make_unique<WorldNpcNewRightContainer>(
      Child(root, "RightContainer"), [this] { SetVisible(false, false); }, [](std::uint32_t npc) { ShowByNpcConfigId(npc); });
}

void WorldNpcNewUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (rewardBar) rewardBar->OnPreOpen();
  // Opened without a target, the screen forgets its last map, and Refresh falls back to the first
  // map of the saved mode.
  if (!isSearchingNpc && !isShowByCurrentMap) worldMapCfg = nullptr;
  if (rightContainer) rightContainer->SetVisible(false);
  Refresh(true);
  // The lambda reads recoverNpcId when it runs, so it uses the NPC stored by the latest OnPreClose
  // and not the value at this moment.
  UIContextMgr::Instance().Push(this, [this] { ShowByNpcConfigId(recoverNpcId); });
  Subscribe();
}

void WorldNpcNewUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void WorldNpcNewUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (rewardBar) rewardBar->OnPreClose();
  Unsubscribe();
  // Emptying the rows also closes their model previews, which would otherwise stay open behind a
  // hidden screen.
  ClearNpcTable();
  // Has to run before the reset below, or there would be no NPC to come back to.
  recoverNpcId = selectedNpcId;
  selectedNpcId = 0;
}

void WorldNpcNewUI::Subscribe() {
  // Keeps a repeated call from adding the same handlers again.
  if (subscribed) return;
  subscribed = true;
  NpcMgr& npcs = NpcMgr::Instance();
  npcs.OnNpcMapNpcResAction.Add(this, &WorldNpcNewUI::OnNpcMapNpcResAction);
  npcs.OnNpcFightResAction.Add(this, &WorldNpcNewUI::OnNpcFightResAction);
  npcs.OnNpcBuyFightCntResAction.Add(this, &WorldNpcNewUI::OnNpcBuyFightCntResAction);
}

void WorldNpcNewUI::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  // The manager can be gone first, for example at shutdown; there is then nothing left to remove
  // the handlers from.
  if (!NpcMgr::HasInstance()) return;
  NpcMgr& npcs = NpcMgr::Instance();
  npcs.OnNpcMapNpcResAction.Remove(this, &WorldNpcNewUI::OnNpcMapNpcResAction);
  npcs.OnNpcFightResAction.Remove(this, &WorldNpcNewUI::OnNpcFightResAction);
  npcs.OnNpcBuyFightCntResAction.Remove(this, &WorldNpcNewUI::OnNpcBuyFightCntResAction);
}

void WorldNpcNewUI::BuildAllowList() {
  // The dictionary having a value marks the list as built, so the config tables are read once per
  // screen object and later changes to them are not picked up.
  if (worldNpcAllowDict) return;
  worldNpcAllowDict.emplace();
  for (const auto& [id, map] : WorldMapConfigMgr::Instance().config) {
    // A ShowOrder of -1 keeps a map out of the directory.
    if (map->ShowOrder == -1) continue;
    const std::uint32_t first = map->SceneId.empty() ? 0u : map->SceneId.front();
    if (first != 0) {
      const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(first));
      // Only the first scene's region type is tested. A map without scenes, or whose first scene
      // has no config, stays in the list.
      if (scene != nullptr && scene->RegionType != eRegionLogicType::eRLT_Normal) continue;
    }
    // One elite scene anywhere makes the whole map elite: a normal scene followed by an elite one
    // is enough. The title chosen by the row's Refresh, in contrast, looks at the first scene
    // only.
    for (const std::uint32_t sceneId : map->SceneId) {
      const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(sceneId));
      if (scene != nullptr && scene->IsElite) {
        eliteMapIdSet.insert(map->ID);
        break;
      }
    }
    worldAllowMap.push_back(map->ID);
    (*worldNpcAllowDict)[map->ID];
  }
  // Sorts by ShowOrder, then by ID: maps 5 (order 2), 3 (order 1) and 4 (order 2) come out as 3,
  // 4, 5.
  std::stable_sort(worldAllowMap.begin(), worldAllowMap.end(), [](std::uint32_t a, std::uint32_t b) {
    const WorldMapConfig* ma = WorldMapConfigMgr::Instance().GetConfig(a);
    const WorldMapConfig* mb = WorldMapConfigMgr::Instance().GetConfig(b);
    if (ma->ShowOrder != mb->ShowOrder) return ma->ShowOrder < mb->ShowOrder;
    return a < b;
  });
}

const std::vector<std::uint32_t>& WorldNpcNewUI::getAllowWorldMaps() {
  BuildAllowList();
  return worldAllowMap;
}

std::vector<std::uint32_t> WorldNpcNewUI::getAllowWorldMaps(bool _isElite) {
  std::vector<std::uint32_t> shown;
  for (const std::uint32_t id : getAllowWorldMaps()) {
    if (IsShownInMode(id, _isElite)) shown.push_back(id);
  }
  return shown;
}

// True rebuilds the map rows and requests data; false only repaints the marks of rows that exist.
// The list handler passes false, because a full pass would request the lists again and each answer
// would start another pass.
void WorldNpcNewUI::Refresh(bool _isReposition) {
  // Must come before IsEliteMap is asked, as building the list also fills eliteMapIdSet.
  const std::vector<std::uint32_t>& maps = getAllowWorldMaps();
  const bool eliteOpen = std::any_of(maps.begin(), maps.end(), [this](std::uint32_t id) { return IsEliteMap(id) && IsMapOpen(id); });
  if (modeSwitcher) modeSwitcher->SetEliteOpen(eliteOpen);
  bool elite = IsEliteMode();
  // A requested map overrides the saved mode: with normal saved and an NPC on an elite map, the
  // mode becomes elite, so the map is not filtered out below.
  if (_isReposition && (isSearchingNpc || isShowByCurrentMap) && worldMapCfg != nullptr) {
    elite = IsEliteMap(worldMapCfg->ID);
    SetEliteMode(elite);
    if (modeSwitcher) modeSwitcher->Refresh();
  }
  // Serves a single refresh, whereas isSearchingNpc stays set because the list answer still needs
  // it.
  isShowByCurrentMap = false;
  if (elite && !eliteOpen) {
    DirectoryHint("WorldNpcNewUI_LockEliteMapHint");
    SetVisible(false, false);
  }
  if (!_isReposition) {
    for (const auto& [map, row] : worldMapCfgToWidgetDict) {
      if (!IsShownInMode(map->ID, elite)) continue;
      row->SetSelectAndLock(map == worldMapCfg, !IsMapOpen(map->ID));
      row->SetVisible(true);
    }
    return;
  }
  // The grid owns the rows and the dictionary holds plain pointers to them, so both are emptied
  // together.
  if (mapGrid) mapGrid->RemoveAll();
  worldMapCfgToWidgetDict.clear();
  ClearNpcTable();
  if (rightContainer) rightContainer->SetVisible(false);
  if (rewardBar) rewardBar->Clear();

  std::int32_t selectedIndex = -1;
  const WorldMapConfig* first = nullptr;
  // Counts the rows placed, not the maps walked, so object names and scroll index run 0, 1, 2
  // without gaps.
  std::int32_t i = 0;
  for (const std::uint32_t id : maps) {
    if (!IsShownInMode(id, elite)) continue;
    const WorldMapConfig* map = WorldMapConfigMgr::Instance().GetConfig(id);
    WorldNpcNewMapWidget* row = mapGrid ? mapGrid->GetValue(id) : nullptr;
    if (row == nullptr && mapGrid) {
      row = mapGrid->Add(id, std::make_unique<WorldNpcNewMapWidget>());
      if (row != nullptr) row->SetOnClick([this](const WorldMapConfig* m) { OnMapClicked(m); });
    }
    if (row == nullptr) continue;
    row->Refresh(map);
    row->SetName(FourDigits(i));
    const bool open = IsMapOpen(id);
    if (map == worldMapCfg) selectedIndex = i;
    row->SetSelectAndLock(map == worldMapCfg, !open);
    if (first == nullptr) first = map;
    worldMapCfgToWidgetDict[map] = row;
    // Open maps other than the current one are asked too, because a row's star count comes from
    // its NPC list.
    if (open) NpcMgr::Instance().RequireNpcMapNpc(id);
    ++i;
  }
  if (mapGrid) {
    if (engine::UIGrid* grid = mapGrid->GetUIGrid()) grid->Reposition();
  }
  // The current map is not among the rows, as after a mode switch, so the first row takes over. It
  // does so even when locked: OnMapClicked stores open maps only, hence the assignment before the
  // call.
  if (selectedIndex < 0) {
    if (first != nullptr) {
      worldMapCfg = first;
      OnMapClicked(first);
      if (auto it = worldMapCfgToWidgetDict.find(first); it != worldMapCfgToWidgetDict.end()) it->second->SetSelectAndLock(true, !IsMapOpen(first->ID));
    } else {
      worldMapCfg = nullptr;
      // Nothing is listed in this mode, so the last answer goes too and no old NPCs can be rebuilt
      // from it.
      msgNpcMapNpcRes.reset();
      ClearNpcTable();
      if (rightContainer) rightContainer->SetVisible(false);
    }
  }
  if (mapGrid) {
    // With cells 80 high and the selected row at index 3, the view springs to its resting y plus
    // 240; with no selected row the offset is 0.
    const float down = mapGridCellHeight * static_cast<float>(selectedIndex < 0 ? 0 : selectedIndex);
    mapGrid->SpringBegin({mapGridSpringBegin.x, mapGridSpringBegin.y + down, mapGridSpringBegin.z}, kSpringStrength);
  }
}

void WorldNpcNewUI::OnMapClicked(const WorldMapConfig* _mapCfg) {
  if (_mapCfg == nullptr) return;
  if (!IsMapOpen(_mapCfg->ID)) {
    DirectoryHint("WorldNpcUI_MapNoOpen");
    return;
  }
  // The selection mark does not move yet: it follows when the answer arrives and
  // OnNpcMapNpcResAction calls Refresh(false).
  worldMapCfg = _mapCfg;
  NpcMgr::Instance().RequireNpcMapNpc(_mapCfg->ID);
}

void WorldNpcNewUI::OnNpcMapNpcResAction(const pb::MsgNpcMapNpcRes& _res) {
  const WorldMapConfig* map = WorldMapConfigMgr::Instance().GetConfig(_res.mapid());
  const bool elite = IsEliteMode();
  if (map != nullptr) {
    if (auto it = worldMapCfgToWidgetDict.find(map); it != worldMapCfgToWidgetDict.end()) {
      std::uint32_t stars = 0;
      for (const auto& npc : _res.mapnpcinfo()) stars += npc.starnumber();
      // Each NPC counts for three stars in the total: entries with 3, 1 and 0 stars give "4/9".
      const std::string count = std::to_string(stars) + "/" + std::to_string(3 * _res.mapnpcinfo_size());
      const SceneConfig* scene = FirstScene(*map);
      // Name and count are set together, so the title is chosen again, here by mode. In elite mode
      // a map without a first scene keeps its earlier text, count included.
      if (!elite) {
        it->second->SetNameAndCount(map->SceneName.value_or(""), count);
      } else if (scene != nullptr) {
        it->second->SetNameAndCount(scene->Name.value_or(""), count);
      }
    }
  }
  // Answers for other maps stop at the star count; the current map's answer goes on to fill the
  // NPC table and the reward bar.
  if (map != nullptr && map == worldMapCfg) {
    msgNpcMapNpcRes = _res;
    const auto& list = _res.mapnpcinfo();
    const bool holdsSelected = std::any_of(list.begin(), list.end(), [this](const auto& e) { return e.npcid() == selectedNpcId; });
    // A selection the new list still holds is kept, so a repeated answer does not move the
    // player's choice. Otherwise the searched NPC is taken, then the first entry, and for an empty
    // list 0 with the details hidden.
    if (!holdsSelected) {
      if (isSearchingNpc) {
        selectedNpcId = searchingNpcId;
      } else if (list.empty()) {
        selectedNpcId = 0;
        if (rightContainer) rightContainer->SetVisible(false);
      } else {
        selectedNpcId = list[0].npcid();
      }
    }
    // The search ends with this list, so later answers do not go back to the searched NPC.
    isSearchingNpc = false;
    RebuildNpcTable();
    if (rewardBar) rewardBar->Refresh(_res);
  }
  Refresh(false);
}

void WorldNpcNewUI::ClearNpcTable() {
  if (npcTable) {
    // Each row closes its preview and forgets its NPC before the table lets go of it.
    for (WorldNpcNewNpcWidget* row : npcTable->GetValues()) row->Clear();
    npcTable->RemoveAll();
  }
  npcIdToWidgetDict.clear();
}

void WorldNpcNewUI::RebuildNpcTable() {
  npcIdToWidgetDict.clear();
  if (!npcTable) return;
  // Rows are kept by their place in the list and filled again; only the ones past the new list go.
  const std::int32_t count = msgNpcMapNpcRes ? msgNpcMapNpcRes->mapnpcinfo_size() : 0;
  // Keys are gathered first so that the table is not changed while it is walked. With rows 1 to 4
  // and a new list of 2, keys 3 and 4 go.
  std::vector<std::int32_t> gone;
  for (const auto& [key, row] : npcTable->GetAllGridItem()) {
    row->Clear();
    if (key > count) gone.push_back(key);
  }
  for (const std::int32_t key : gone) npcTable->Remove(key);
  if (!msgNpcMapNpcRes) return;
  std::int32_t selectedKey = 0;
  // Keys start at 1, which leaves 0 in selectedKey to mean that no row is selected.
  std::int32_t k = 1;
  for (const auto& entry : msgNpcMapNpcRes->mapnpcinfo()) {
    WorldNpcNewNpcWidget* row = npcTable->GetValue(k);
    if (row == nullptr) {
      row = npcTable->Add(k, std::make_unique<WorldNpcNewNpcWidget>());
      if (row == nullptr) {
        // A row that could not be added still uses up its key, so keys stay equal to places in the
        // list.
        ++k;
        continue;
      }
      // Set on new rows only; Clear leaves the callbacks alone, so a kept row has them already.
      row->SetOnClick([this](WorldNpcNewNpcWidget* r) { OnNpcClicked(r); });
      row->SetOnSelectedRecord([this](const pb::MsgNpcFightInfoRes& info) { RefreshNpcInfo(&info); });
    }
    npcIdToWidgetDict[entry.npcid()] = row;
    row->Refresh(entry);
    const bool selected = entry.npcid() == selectedNpcId;
    // Done before the request below, so the row already knows it is selected when its record
    // arrives.
    row->SetSelected(selected);
    if (selected) selectedKey = k;
    NpcMgr::Instance().RequireNpcFightInfo(entry.npcid());
    ++k;
  }
  SpringNpcTable(selectedKey);
}

void WorldNpcNewUI::SpringNpcTable(std::int32_t _selectedKey) {
  if (!npcTable) return;
  // Key 1 is the first row and needs no offset: with a step of 100, key 4 gives 300, and key 0
  // gives 0.
  const float down = _selectedKey > 0 ? npcTableCellHeight * static_cast<float>(_selectedKey - 1) : 0.0f;
  npcTable->SpringBegin({npcTableSpringBegin.x, npcTableSpringBegin.y + down, npcTableSpringBegin.z}, kSpringStrength);
}

void WorldNpcNewUI::UpdateNpcSelection() {
  for (const auto& [id, row] : npcIdToWidgetDict) row->SetSelected(id == selectedNpcId);
}

void WorldNpcNewUI::OnNpcClicked(WorldNpcNewNpcWidget* _row) {
  if (_row == nullptr) return;
  // A click on the selected row sends no request and just shows its record again.
  if (!_row->IsSelected()) {
    selectedNpcId = _row->GetNpcId();
    NpcMgr::Instance().RequireNpcFightInfo(selectedNpcId);
    UpdateNpcSelection();
  }
  // Shows the record at hand, or passes null if none has come; once the request is answered, the
  // row's callback refreshes the details again. The pointer leads into the row's optional, which
  // Clear and the next list entry reset.
  RefreshNpcInfo(_row->GetFightInfo() ? &*_row->GetFightInfo() : nullptr);
}

void WorldNpcNewUI::RefreshNpcInfo(const pb::MsgNpcFightInfoRes* _msgNpcFightInfoRes) {
  if (rightContainer) rightContainer->Refresh(_msgNpcFightInfoRes);
}

void WorldNpcNewUI::OnNpcFightResAction(const pb::MsgNpcFightInfoRes& _res) {
  // An answer that arrives after its map was left finds no row and is dropped.
  if (auto it = npcIdToWidgetDict.find(_res.npccfgid()); it != npcIdToWidgetDict.end()) it->second->Refresh(_res);
}

void WorldNpcNewUI::OnNpcBuyFightCntResAction(const pb::MsgNpcBuyFightCntRes& _res) {
  // The purchase answer is not applied directly: the record is requested anew and comes back
  // through OnNpcFightResAction, which updates the row and, if it is selected, the details.
  NpcMgr::Instance().RequireNpcFightInfo(_res.npccfgid());
}
