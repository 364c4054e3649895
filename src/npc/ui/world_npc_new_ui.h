/*
 * Declares the screen with its two row widgets and mode switcher. The screen owns its parts
 * through unique_ptr, while the rows belong to the grid and table templates and are also kept as
 * plain pointers, which must be dropped along with them. Rows and switcher report back through
 * std::function callbacks, so they hold no pointer type of the screen. Config objects are referred
 * to by pointers that are not owned here.
 */
#pragma once
// The world NPC directory: world map by world map, the NPCs the player can battle with their stars,
// the map's star rewards and the selected NPC's details. Two modes, normal and elite maps, switched
// by a two-button switcher and kept in the local save. The maps' NPC lists and the NPCs' battle
// records come from the NPC manager's answers while the screen is open. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "proto/npc.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"
#include "ui/widgets/ui_table_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine
class MainUIBackWidget;
class ModelBasePreview;
class WorldMapConfig;
class WorldNpcNewRewardBar;
class WorldNpcNewRightContainer;

// One map row of the map list.
class WorldNpcNewMapWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  // The map's name ("?/?" until its NPC list comes).
  void Refresh(const WorldMapConfig* _mapCfg);
  void SetNameAndCount(const std::string& _name, const std::string& _count);
  void SetSelectAndLock(bool _isSelected, bool _isLocked);
  void SetOnClick(std::function<void(const WorldMapConfig*)> _action) { onClick = std::move(_action); }

  const WorldMapConfig* GetMapConfig() const { return mapCfg; }
  engine::UILabel* GetMapLabel() const { return mapLabel.Get(); }
  engine::UILabel* GetNumLabel() const { return numLabel.Get(); }
  bool IsSelectedShown() const;
  bool IsLockedShown() const;

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> noSelectBgSprite;
  engine::ObjectRef<engine::UISprite> lockBgSprite;
  engine::ObjectRef<engine::UILabel> mapLabel;
  engine::ObjectRef<engine::UILabel> lockMapLabel;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UISprite> locationSprite;
  // Null until the first Refresh and handed to onClick as it is, so the receiver must test it, as
  // OnMapClicked does.
  const WorldMapConfig* mapCfg = nullptr;
  std::function<void(const WorldMapConfig*)> onClick;
};

// One NPC row of the selected map.
class WorldNpcNewNpcWidget : public ITableItemValue {
 public:
  // Init looks up this many star sprites, and ShowStars cannot light more than that.
  static constexpr std::size_t kStars = 3;
  static constexpr std::uint32_t kPreviewMaxSize = 118;
  static constexpr float kPreviewScale = 3.0f;

  ~WorldNpcNewNpcWidget() override;
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const pb::MsgNpcMapNpcInfo& _entry);
  // The second step of filling a row: it adds the record and stars for the NPC that the overload
  // above has set.
  void Refresh(const pb::MsgNpcFightInfoRes& _fightInfo);
  void SetSelected(bool _isSelected);
  void ClosePreview();
  void SetOnClick(std::function<void(WorldNpcNewNpcWidget*)> _action) { onClick = std::move(_action); }
  // Runs when the selected row's record arrives.
  void SetOnSelectedRecord(std::function<void(const pb::MsgNpcFightInfoRes&)> _action) { onSelectedRecord = std::move(_action); }

  std::uint32_t GetNpcId() const { return npcId; }
  bool IsSelected() const { return isSelected; }
  // Empty from the moment the row is bound to an NPC until that NPC's record arrives.
  const std::optional<pb::MsgNpcFightInfoRes>& GetFightInfo() const { return fightInfo; }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UISprite* GetHeadSprite() const { return headSprite.Get(); }
  std::size_t ShownStars() const;
  bool HasPreview() const { return preview != nullptr; }

 private:
  void ShowStars(std::uint32_t _n);
  void OpenPreview();

  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> selectSprite;
  engine::ObjectRef<engine::UISprite> noSelectSprite;
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UITexture> headTexture;
  std::vector<engine::ObjectRef<engine::UISprite>> stars;
  std::uint32_t npcId = 0;
  bool isSelected = false;
  std::optional<pb::MsgNpcFightInfoRes> fightInfo;
  // Created and closed through ModelPreviewMgr, not deleted here; null while no preview is open.
  ModelBasePreview* preview = nullptr;
  std::function<void(WorldNpcNewNpcWidget*)> onClick;
  std::function<void(const pb::MsgNpcFightInfoRes&)> onSelectedRecord;
};

// The normal and elite buttons and their markers.
class WorldNpcNewModeSwitcher {
 public:
  // A null parent leaves the switcher without controls and button handlers, but the callback is
  // still stored.
  WorldNpcNewModeSwitcher(engine::GameObject* _parentGO, std::function<void()> _onModeChanged);
  void Refresh();
  void SetEliteOpen(bool _isOpen);
  // Also false when the button sprite is missing, in which case a click on elite goes through.
  bool IsEliteGreyed() const;
  void OnNormalClicked();
  void OnEliteClicked();

 private:
  engine::ObjectRef<engine::GameObject> lButton;
  engine::ObjectRef<engine::GameObject> rButton;
  engine::ObjectRef<engine::UISprite> rButtonSprite;
  engine::ObjectRef<engine::GameObject> greenButton;
  engine::ObjectRef<engine::GameObject> redButton;
  // Runs after the new mode is saved and before the buttons are refreshed; may be empty.
  std::function<void()> onModeChanged;
};

// The object's state outlives a close: recoverNpcId, the allowed map list and the scroll positions
// are still there at the next opening. The flags and IDs carry what a Show method asked for into
// OnPreOpen and on to the answer handlers.
class WorldNpcNewUI : public TBaseUI<WorldNpcNewUI> {
 public:
  static constexpr std::string_view kEliteToggleKey = "WORLD_NPC_NEW_UI_ELITE_TOGGLE";
  static constexpr std::uint32_t kDefaultMapId = 1000;
  static constexpr float kSpringStrength = 50.0f;

  WorldNpcNewUI();
  ~WorldNpcNewUI() override;

  static bool IsEliteMode();
  static void SetEliteMode(bool _isElite);
  // The map the player stands in (map 1000 when no map lists the scene).
  static void ShowByCurrentMap();
  // The NPC's map, the NPC selected once its list comes.
  static void ShowByNpcConfigId(std::uint32_t _npcCfgId);
  // Expects isSearchingNpc or isShowByCurrentMap to be set beforehand; without either, the map
  // given here does not survive OnPreOpen.
  static void ShowUI(const WorldMapConfig* _mapCfg);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  // Null stands for a selected NPC whose record has not come yet.
  void RefreshNpcInfo(const pb::MsgNpcFightInfoRes* _msgNpcFightInfoRes);
  void Refresh(bool _isReposition);
  const WorldMapConfig* GetCurWorldMapConfig() const { return worldMapCfg; }
  // The listed maps of that mode, in list order; without a mode the whole sorted list.
  std::vector<std::uint32_t> getAllowWorldMaps(bool _isElite);
  // The first call builds the list; afterwards neither its content nor its order changes, and the
  // reference holds as long as the screen does.
  const std::vector<std::uint32_t>& getAllowWorldMaps();
  // Answers false for any map until BuildAllowList has run, because that is what fills the set.
  bool IsEliteMap(std::uint32_t _mapId) const { return eliteMapIdSet.count(_mapId) != 0; }

  std::uint32_t GetSelectedNpcId() const { return selectedNpcId; }
  // The NPC that was selected at the last close, or 0 if there was none.
  std::uint32_t GetRecoverNpcId() const { return recoverNpcId; }
  const std::map<const WorldMapConfig*, WorldNpcNewMapWidget*>& GetMapWidgets() const { return worldMapCfgToWidgetDict; }
  const std::map<std::uint32_t, WorldNpcNewNpcWidget*>& GetNpcWidgets() const { return npcIdToWidgetDict; }
  WorldNpcNewRewardBar* GetRewardBar() const { return rewardBar.get(); }
  WorldNpcNewRightContainer* GetRightContainer() const { return rightContainer.get(); }
  WorldNpcNewModeSwitcher* GetModeSwitcher() const { return modeSwitcher.get(); }

  void OnMapClicked(const WorldMapConfig* _mapCfg);
  void OnNpcClicked(WorldNpcNewNpcWidget* _row);

 private:
  void BuildAllowList();
  // A map belongs to exactly one mode, so the normal and elite lists do not overlap.
  bool IsShownInMode(std::uint32_t _mapId, bool _isElite) const { return IsEliteMap(_mapId) == _isElite; }
  void ClearNpcTable();
  void RebuildNpcTable();
  void UpdateNpcSelection();
  void SpringNpcTable(std::int32_t _selectedKey);
  void Subscribe();
  void Unsubscribe();
  void OnNpcMapNpcResAction(const pb::MsgNpcMapNpcRes& _res);
  void OnNpcFightResAction(const pb::MsgNpcFightInfoRes& _res);
  void OnNpcBuyFightCntResAction(const pb::MsgNpcBuyFightCntRes& _res);

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<UIGridTemplate<std::uint32_t, WorldNpcNewMapWidget>> mapGrid;
  std::unique_ptr<UITableTemplate<std::int32_t, WorldNpcNewNpcWidget>> npcTable;
  std::unique_ptr<WorldNpcNewModeSwitcher> modeSwitcher;
  std::unique_ptr<WorldNpcNewRewardBar> rewardBar;
  std::unique_ptr<WorldNpcNewRightContainer> rightContainer;

  // The current map, which need not be open: Refresh can settle on a locked one when it is first
  // in the list.
  const WorldMapConfig* worldMapCfg = nullptr;
  // The last list accepted for a current map. After a click on another map it still holds the
  // former map's NPCs until the new answer comes.
  std::optional<pb::MsgNpcMapNpcRes> msgNpcMapNpcRes;
  // Holds just the rows built for the mode on show, so a failed lookup means that the map is not
  // displayed.
  std::map<const WorldMapConfig*, WorldNpcNewMapWidget*> worldMapCfgToWidgetDict;
  std::map<std::uint32_t, WorldNpcNewNpcWidget*> npcIdToWidgetDict;
  std::set<std::uint32_t> eliteMapIdSet;
  std::vector<std::uint32_t> worldAllowMap;
  std::optional<std::map<std::uint32_t, std::vector<std::uint32_t>>> worldNpcAllowDict;
  // Spans the wait between ShowByNpcConfigId and the list answer for the current map.
  bool isSearchingNpc = false;
  std::uint32_t searchingNpcId = 0;
  bool isShowByCurrentMap = false;
  // 0 means none. After a search it can name an NPC the list does not hold; no row is marked then.
  std::uint32_t selectedNpcId = 0;
  std::uint32_t recoverNpcId = 0;
  engine::Vector3 mapGridSpringBegin;
  // Stays 0 when the grid is not found.
  float mapGridCellHeight = 0.0f;
  engine::Vector3 npcTableSpringBegin;
  float npcTableCellHeight = 0.0f;
  // Lets the destructor call Unsubscribe after a normal close without any effect.
  bool subscribed = false;
};
