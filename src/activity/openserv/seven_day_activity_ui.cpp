/*
 * Builds and drives the seven-day screen, with the showcase pet and the point rewards on the left
 * and the rows of the chosen day on the right. Choosing a day tab refreshes both sides, choosing a
 * sub-tab only the right one. The screen listens to the manager's point and day events from Init
 * on: each event updates the red points even while it is closed and redraws both sides when it is
 * visible. List entries are cloned from hidden templates, kept for reuse, and hidden when there
 * are more of them than rows.
 */
#include "activity/openserv/seven_day_activity_ui.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "activity/openserv/open_serv_aty_info_grid_item.h"
#include "activity/openserv/open_serv_aty_shop_grid_item.h"
#include "activity/openserv/open_serv_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/info/pet_info_ui.h"
#include "proto/msg_types.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/common_tab_container.h"
#include "ui/widgets/pet_attr_widget.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "ui/widgets/widget_tools.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/e_model_preview_type.h"
#include "world/preview/model_preview_widget.h"

using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

namespace {

constexpr std::int32_t kSevenDayDays = 7;
constexpr float kSevenDayPetScale = 1.2f;

// Does nothing while the icon bar or the activity's icon is absent.
void SevenDaySetIconRedPoint(bool red) {
  // Only a bar that exists: a red mark never makes the main screen's icons.
  UIMgr& mgr = UIMgr::Instance();
  if (!mgr.IsContainUI("MainIconUI")) return;
  auto* icons = dynamic_cast<MainIconUI*>(mgr.GetUI("MainIconUI"));
  if (icons == nullptr) return;
  if (MainTopIconItem* item = icons->GetTopIconItem(eMainTopIconItemType::eMTIIT_OpenServ)) item->SetRedPoint(red);
}

}  // namespace

// Point widget.

SevenDayAtyPointWidget::SevenDayAtyPointWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  rewardItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
  shineLight = Child(_parentGO, "SelectedSprite");
  haveGettenObj = Child(_parentGO, "DarkSprite");
  unrechieveObj = Child(_parentGO, "MaskSprite");
  needPointLabel = Control<engine::UILabel>(_parentGO, "ReachNumberLabel");
  achievePointObj = Child(_parentGO, "ForeGround");
  // The button is tied to the point reward answer. A click that sends no request will get no such
  // answer, so OnClick has to report it through MarkRequestRefused.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "", [this] { OnClick(); }, MSG_OPENSERV_GET_POINT_REWARD_RES,
                                                                    nullptr);
}

SevenDayAtyPointWidget::~SevenDayAtyPointWidget() = default;

// Shows one of three looks. With 70 points a reward for 50 shines until it is taken and is dark
// afterwards, while one for 100 stays masked. A taken mark alone is not enough for the dark look,
// since the points must be reached as well.
void SevenDayAtyPointWidget::Refresh(const OpenServPointRewardConfig* row) {
  HOTFIX_VOID(SevenDayAtyPointWidget, Refresh, row);
  // Stored before the null check, so that after a null row a click finds nothing to claim and is
  // refused. The rest of the widget then keeps its former look.
  openServPointRewardConfig = row;
  if (row == nullptr) return;
  const OpenServMgr& mgr = OpenServMgr::Instance();
  const bool reached = mgr.GetTotalPoint() >= row->NeedPoint;
  const bool taken = mgr.IsGetPointRwd(row->ID);
  SetActive(shineLight, reached && !taken);
  SetActive(haveGettenObj, reached && taken);
  SetActive(unrechieveObj, !reached);
  SetActive(achievePointObj, reached);
  const std::vector<RewardItem> rewards = row->rwdCfgMgr.GetRewardItemList();
  // Only the first reward of the row is shown; with an empty list the item shown before stays.
  if (rewardItemWidget && !rewards.empty()) rewardItemWidget->ShowRewardItem(rewards.front());
  if (engine::UILabel* label = needPointLabel.Get()) label->SetText(std::to_string(row->NeedPoint));
  SetVisible(true);
}

void SevenDayAtyPointWidget::SetVisible(bool _value) { SetActive(parentGO, _value); }

// Checks the points and the taken mark again from the manager, because they may have changed since
// the last Refresh. No mark is set here: the widget changes its look when a point push brings the
// new list.
void SevenDayAtyPointWidget::OnClick() {
  HOTFIX_VOID(SevenDayAtyPointWidget, OnClick);
  const OpenServPointRewardConfig* row = openServPointRewardConfig;
  OpenServMgr& mgr = OpenServMgr::Instance();
  if (row == nullptr || mgr.GetTotalPoint() < row->NeedPoint || mgr.IsGetPointRwd(row->ID)) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  mgr.GetPointRwdReq(row->ID);
}

// Point part.

SevenDayActivityPointRwdContainer::SevenDayActivityPointRwdContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  itemTemplate = Child(_parentGO, "Grid/ItemWidget");
  // The template stays hidden, and each clone is switched on by its own Refresh.
  SetActive(itemTemplate, false);
  itemGrid = Control<engine::UIGrid>(_parentGO, "Grid");
  progressBar = Control<engine::UIProgressBar>(_parentGO, "ProgressBar");
  if (progressBar.Get() != nullptr) splitProgressBar = std::make_unique<UISplitProgressBar>(progressBar.Get());
  pointLabel = Control<engine::UILabel>(_parentGO, "CardSprite/NumberLabel");
}

SevenDayActivityPointRwdContainer::~SevenDayActivityPointRwdContainer() = default;

// Pairs the points needed by the first row with the first breakpoint, the second with the second,
// and so on in config order. Rows beyond the last breakpoint get no section on the bar, and with
// fewer rows the remaining breakpoints go unused.
std::vector<std::pair<std::uint32_t, float>> SevenDayActivityPointRwdContainer::GetPeriodRatio() {
  std::vector<std::pair<std::uint32_t, float>> ratios;
  for (const auto& [id, row] : OpenServPointRewardConfigMgr::Instance().config) {
    if (ratios.size() == std::size(kBreakpoints)) break;
    // The index is read before the new pair goes in, so the first row gets breakpoint 0.
    ratios.emplace_back(row->NeedPoint, kBreakpoints[ratios.size()]);
  }
  return ratios;
}

float SevenDayActivityPointRwdContainer::GetBarValue() const {
  const engine::UIProgressBar* bar = progressBar.Get();
  return bar != nullptr ? bar->value() : 0.0f;
}

// Shows the config rows in order, one widget each. If a clone cannot be made the loop ends early,
// yet the bar and the total below are still brought up to date.
void SevenDayActivityPointRwdContainer::Refresh() {
  HOTFIX_VOID(SevenDayActivityPointRwdContainer, Refresh);
  std::size_t shown = 0;
  for (const auto& [id, row] : OpenServPointRewardConfigMgr::Instance().config) {
    // True only when all existing widgets are in use, so a repeated Refresh makes no new clones
    // unless there are more rows than before.
    if (shown == rewardItemWidght.size()) {
      engine::GameObject* grid = itemGrid.Get() != nullptr ? itemGrid->gameObject() : nullptr;
      engine::GameObject* go = grid != nullptr && itemTemplate.Get() != nullptr ? GameTool::AddChild(grid, itemTemplate.Get()) : nullptr;
      if (go == nullptr) break;
      go->SetName("ItemWidget" + std::to_string(shown + 1));
      rewardItemWidght.push_back(std::make_unique<SevenDayAtyPointWidget>(go));
    }
    rewardItemWidght[shown++]->Refresh(row.get());
  }
  // Hidden before the grid is laid out, so the layout works on the final set of widgets.
  for (std::size_t i = shown; i < rewardItemWidght.size(); ++i) rewardItemWidght[i]->SetVisible(false);
  if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
  const std::uint32_t total = OpenServMgr::Instance().GetTotalPoint();
  if (splitProgressBar) {
    splitProgressBar->SetPeriodRatio(GetPeriodRatio());
    splitProgressBar->SetValue(total);
  }
  if (engine::UILabel* label = pointLabel.Get()) label->SetText(std::to_string(total));
}

// Left part.

SevenDayActivityLeftContainer::SevenDayActivityLeftContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  preViewWidget = std::make_unique<ModelPreviewWidget>(Control<engine::UITexture>(_parentGO, "PetSelect/left/Texture"));
  rankSprite = Control<engine::UISprite>(_parentGO, "PetSelect/left/RankSprite");
  attr1 = std::make_unique<PetAttrWidget>(Child(_parentGO, "PetSelect/left/AttrSprite1"));
  attr2 = std::make_unique<PetAttrWidget>(Child(_parentGO, "PetSelect/left/AttrSprite2"));
  petName = Control<engine::UILabel>(_parentGO, "PetSelect/left/PetName");
  ptRwdContainer = std::make_unique<SevenDayActivityPointRwdContainer>(Child(_parentGO, "RwdContainer"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "PetSelect/left/LeftButton", [this] { OnLeftClick(); });
  tools.SetButtonEvent(_parentGO, "PetSelect/left/RightButton", [this] { OnRightClick(); });
  tools.SetButtonEvent(_parentGO, "PetSelect/left/InformationButton", [this] {
    // Read at the moment of the click, so the pet now on show is opened. It is 0 while the
    // showcase entry names no known pet, and the button then does nothing.
    if (shownPetId == 0) return;
    if (PetInfoUI* ui = PetInfoUI::Instance()) ui->ShowUI(static_cast<std::uint32_t>(shownPetId), ePetType::ePT_Normal);
  });
  tools.SetButtonEvent(_parentGO, "InstructionsButton", [] {
    if (CommonRuleUI* rules = CommonRuleUI::Instance()) rules->ShowUI(eRuleUIType::SevenDayActivity);
  });
}

SevenDayActivityLeftContainer::~SevenDayActivityLeftContainer() = default;

// Splits the config text at each semicolon and keeps empty pieces: "4;7" gives two entries, and
// "4;" gives "4" and an empty one. A missing row or an empty text gives a single empty entry. The
// list is therefore never empty, and Refresh relies on that when it picks an entry by index.
std::vector<std::string> SevenDayActivityLeftContainer::GetShowPetIds() {
  std::vector<std::string> ids;
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(std::string("SeventDay_UIShowPet"), false);
  const std::string text = row != nullptr ? row->GetStringValue().value_or(std::string()) : std::string();
  std::size_t start = 0;
  while (start <= text.size()) {
    // For the last piece find returns npos, which min brings back to the end of the text. Without
    // that, end + 1 would wrap to 0 and the loop would start over without end.
    const std::size_t end = std::min(text.find(';', start), text.size());
    ids.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

void SevenDayActivityLeftContainer::OnPreOpen() {
  if (preViewWidget) preViewWidget->OnPreOpen();
  // Each opening starts again with the first pet.
  curIndex = 0;
  Refresh();
}

void SevenDayActivityLeftContainer::OnPreClose() {
  if (preViewWidget) preViewWidget->OnPreClose();
}

// The index may leave the valid range here, and Refresh brings it back.
void SevenDayActivityLeftContainer::OnLeftClick() {
  --curIndex;
  Refresh();
}

void SevenDayActivityLeftContainer::OnRightClick() {
  ++curIndex;
  Refresh();
}

void SevenDayActivityLeftContainer::Refresh() {
  HOTFIX_VOID(SevenDayActivityLeftContainer, Refresh);
  const std::vector<std::string> ids = GetShowPetIds();
  const std::int32_t count = static_cast<std::int32_t>(ids.size());
  // The arrows wrap around: with 3 entries an index of 3 becomes 0 and -1 becomes 2.
  if (curIndex >= count) curIndex = 0;
  if (curIndex < 0) curIndex = count - 1;
  std::int32_t id = 0;
  const std::string& entry = ids[static_cast<std::size_t>(std::max(curIndex, 0))];
  // The result is not checked. Text that does not start with a number, including an empty entry or
  // one with a leading space, leaves id at 0, and the lookup below then decides.
  std::from_chars(entry.data(), entry.data() + entry.size(), id);
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(id);
  shownPetId = pet != nullptr ? pet->ID : 0;
  // Without a pet row the old model, name and badges stay on screen, but shownPetId is already 0,
  // so the information button no longer opens the old pet.
  if (pet == nullptr) {
    ELOG_WARN("openserv: the showcase names no pet row {}", entry);
  } else {
    if (preViewWidget) {
      CreateModelPreviewInfo info(ePMT_Pet, static_cast<std::uint32_t>(pet->ID), 1u, 0u, 0u);
      info.maxSize = 512;
      preViewWidget->Refresh(info, kSevenDayPetScale);
    }
    PetTool::SetPetRankSprite(rankSprite.Get(), pet, false);
    if (!pet->Type.empty()) attr1->Refresh(pet->Type[0]);
    // The second badge may still show the type of the pet before, so it is hidden for a pet with a
    // single type.
    if (pet->Type.size() >= 2) {
      attr2->Refresh(pet->Type[1]);
      attr2->SetVisible(true);
    } else {
      attr2->SetVisible(false);
    }
    if (engine::UILabel* label = petName.Get()) label->SetText(pet->Name.value_or(std::string()));
  }
  // Stands outside the branch above, so the point rewards are refreshed even when the pet is
  // unknown.
  if (ptRwdContainer) ptRwdContainer->Refresh();
}

// Lists.

template <class Row>
SevenDayActivityRightListContainer<Row>::SevenDayActivityRightListContainer(engine::GameObject* _parentGO, const std::string& _scrollView,
                                                                            const std::string& _rowName, engine::Vector3 _home)
    : parentGO(_parentGO), home(_home) {
  itemTemplate = Child(_parentGO, _scrollView + "/Grid/" + _rowName);
  SetActive(itemTemplate, false);
  itemGrid = Control<engine::UIGrid>(_parentGO, _scrollView + "/Grid");
  itemPanel = Control<engine::UIPanel>(_parentGO, _scrollView);
}

template <class Row>
SevenDayActivityRightListContainer<Row>::~SevenDayActivityRightListContainer() = default;

// Shows the rows in the order given and reuses the items made earlier. An item is not tied to a
// row: after a new sort the same item may show another one, so it must take everything it shows
// from the row passed to its Refresh.
template <class Row>
void SevenDayActivityRightListContainer<Row>::Refresh(const OpenServTool::RowList& rows, bool reposition) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == itemList.size()) {
      engine::GameObject* grid = itemGrid.Get() != nullptr ? itemGrid->gameObject() : nullptr;
      engine::GameObject* go = grid != nullptr && itemTemplate.Get() != nullptr ? GameTool::AddChild(grid, itemTemplate.Get()) : nullptr;
      // Without a grid or a template the list stays as long as the items already made.
      if (go == nullptr) break;
      itemList.push_back(std::make_unique<Row>(go));
    }
    // Named by position, so the grid keeps the sorted order.
    itemList[i]->SetName("Item" + std::to_string(i + 1));
    itemList[i]->Refresh(rows[i].get());
  }
  for (std::size_t i = rows.size(); i < itemList.size(); ++i) itemList[i]->SetVisible(false);
  if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
  // Choosing a day or a sub-tab passes true and starts the list at the top. A push passes false,
  // so the list does not jump while the player is scrolling.
  if (reposition) {
    if (engine::UIPanel* panel = itemPanel.Get()) {
      // A spring still running would go on pulling the panel towards its old target after the
      // reset, so it is stopped first.
      if (auto* spring = panel->GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);
      panel->transform()->SetLocalPosition(home);
      // Scrolling moves the panel and its clip offset against each other. Both have to be reset
      // together, or the visible window would no longer lie over the rows.
      panel->clipOffset = engine::Vector2{0.0f, 0.0f};
    }
  }
  // The right part hides both lists before it refreshes one, and this brings the refreshed one
  // back.
  SetVisible(true);
}

template <class Row>
void SevenDayActivityRightListContainer<Row>::SetVisible(bool _value) {
  SetActive(parentGO, _value);
}

// The member functions are defined in this source file, so other files can link only to the row
// types named here. A new row type needs its own line.
template class SevenDayActivityRightListContainer<OpenServAtyInfoGridItem>;
template class SevenDayActivityRightListContainer<OpenServAtyShopGridItem>;

SevenDayActivityRightQuestContainer::SevenDayActivityRightQuestContainer(engine::GameObject* _parentGO)
    : SevenDayActivityRightListContainer(_parentGO, "ItemScrollView", "ItemWidget", {-163.0f, 47.0f, 0.0f}) {}

SevenDayActivityRightShopContainer::SevenDayActivityRightShopContainer(engine::GameObject* _parentGO)
    : SevenDayActivityRightListContainer(_parentGO, "BuyScrollView", "BuyWidget", {-316.8f, 102.9f, 0.0f}) {}

// Right part.

SevenDayActivityRightContainer::SevenDayActivityRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  atyLeftTimeLabel = Control<engine::UILabel>(_parentGO, "BgContainer/BGSprite/LeftTimeContainer/LeftTimeLabel");
  // Only the sub-tab has changed, so the stored day is used and the list goes back to the top.
  tabContainer = std::make_unique<CommonTabContainer>(Child(_parentGO, "TopContainer"), [this](std::int32_t) { Refresh(true, false); });
  shopContainer = std::make_unique<SevenDayActivityRightShopContainer>(Child(_parentGO, "ShopContainer"));
  questContainer = std::make_unique<SevenDayActivityRightQuestContainer>(Child(_parentGO, "QuestContainer"));
}

SevenDayActivityRightContainer::~SevenDayActivityRightContainer() = default;

// Sorts by a value, highest first. Claimable rows lead with 3300000 - id, then come unfinished
// ones with 300000 - id, shop rows with 100000 - id, and last taken rows and rows without a state
// with -id. Inside a group the lower id comes first. Claimable 5, unfinished 3, shop 8 and taken 2
// give 3299995, 299997, 99992 and -2. The groups stay apart as long as the ids differ by less than
// 100000.
OpenServTool::RowList SevenDayActivityRightContainer::SortRows(OpenServTool::RowList rows) {
  const auto value = [](const OpenServAtyRewardConfig& cfg) -> std::int64_t {
    // Widened to a signed type, so that -id below is really negative and does not wrap.
    const std::int64_t id = cfg.ID;
    const pb::MsgOpenServRwdAtyState* state = OpenServMgr::Instance().GetAtyRwdState(cfg.Day, cfg.ID);
    // Checked before the shop test, so a shop row already bought also sinks to the end.
    if (state == nullptr || state->isgetrwd()) return -id;
    if (OpenServTool::IsShopType(&cfg)) return 100000 - id;
    return OpenServTool::GetCurCnt(&cfg) >= OpenServTool::GetFinishCnt(&cfg) ? 3300000 - id : 300000 - id;
  };
  // The rows are dereferenced without a check, so the list must hold no null entry.
  std::stable_sort(rows.begin(), rows.end(), [&value](const auto& a, const auto& b) { return value(*a) > value(*b); });
  return rows;
}

// One shop row is enough to show the whole list in the shop layout. An empty list is not a shop
// list and goes to the quest layout.
bool SevenDayActivityRightContainer::IsShopList(const OpenServTool::RowList& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return OpenServTool::IsShopType(row.get()); });
}

// Hours are not turned into days: a full week of 604800 seconds gives 168:00:00. Each part has at
// least two digits, so 3661 gives 01:01:01.
std::string SevenDayActivityRightContainer::FormatLeftTime(std::uint32_t seconds) {
  return StringFormat("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void SevenDayActivityRightContainer::UpdateLeftTime() {
  if (engine::UILabel* label = atyLeftTimeLabel.Get()) label->SetText(FormatLeftTime(OpenServMgr::Instance().GetLeftTime()));
}

void SevenDayActivityRightContainer::Refresh(std::int32_t day, bool reposition, bool resetSubIndex) {
  // Kept for the sub-tab callback and the red points, which refresh later without being given a
  // day.
  dayIndex = day;
  Refresh(reposition, resetSubIndex);
}

// Matches tabs and groups by position. Refresh numbers the tabs from the same dictionary in the
// same order, and the two must stay alike, or a red point would land on the wrong sub-tab.
void SevenDayActivityRightContainer::RefreshSubTabRedPoints() {
  const auto groups = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(dayIndex);
  std::vector<const OpenServTool::RowList*> byIndex;
  for (const auto& group : groups) byIndex.push_back(&group.second);
  tabContainer->RefreshWithTabButton([&byIndex](std::int32_t i, CommonTabButton* tab) {
    // Tabs beyond the groups of this day are left alone, which also keeps the index in range.
    if (static_cast<std::size_t>(i) < byIndex.size()) tab->SetRedpoint(OpenServTool::IsHaveRedpoint(*byIndex[static_cast<std::size_t>(i)]));
  });
}

// Draws the sub-tabs of the stored day first, then settles which one is chosen, and last fills the
// list that fits its rows. The order matters, because the choice depends on the number of
// sub-tabs.
void SevenDayActivityRightContainer::Refresh(bool reposition, bool resetSubIndex) {
  HOTFIX_VOID(SevenDayActivityRightContainer, Refresh, reposition, resetSubIndex);
  const auto groups = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(dayIndex);
  std::vector<std::pair<std::uint32_t, const OpenServTool::RowList*>> byIndex;
  // Holds pointers into groups, so groups must live as long as the list and the callback below use
  // it.
  for (const auto& group : groups) byIndex.emplace_back(group.first, &group.second);
  const std::int32_t count = static_cast<std::int32_t>(byIndex.size());
  tabContainer->Refresh(count, [&byIndex](std::int32_t i, engine::GameObject* root) {
    const auto& [category, rows] = byIndex[static_cast<std::size_t>(i)];
    // The text key is made from the group number, so group 31 reads SevenDay_TabName_31.
    const std::string name = MsgCfgTool::GetMsgByMsgId("SevenDay_TabName_" + std::to_string(category));
    for (const char* path : {"SelectSprite/NameLabel", "NoSelectSprite/NameLabel"}) {
      if (engine::UILabel* label = Control<engine::UILabel>(root, path)) label->SetText(name);
    }
    SetActive(Child(root, "Redpoint"), OpenServTool::IsHaveRedpoint(*rows));
    // Shown once each row of the group is taken.
    SetActive(Child(root, "AnnotationLabel"), OpenServTool::IsAllGetReward(*rows));
  });
  std::int32_t index = tabContainer->GetIndex();
  // A negative index means that no sub-tab is chosen yet, and the first is taken. On a reset an
  // index that fits the day goes back to 0, while one beyond it moves to the last sub-tab: 3 with
  // two sub-tabs becomes 1.
  if (index < 0 || resetSubIndex) {
    index = index >= count ? count - 1 : 0;
    tabContainer->SetIndex(index);
  }
  // The kept index may lie beyond a newly chosen day's sub-tabs: that day then lists nothing.
  const std::uint32_t category = static_cast<std::uint32_t>(index + 10 * dayIndex + 1);
  // Group numbers are ten times the day plus the position counted from 1, so the third sub-tab of
  // day 3, index 2, gives 33. Config rows have to follow this numbering to be listed.
  const OpenServTool::RowList* group = groups.Find(category);
  // Works on a copy, so the order inside the config groups does not change.
  const OpenServTool::RowList rows = SortRows(group != nullptr ? *group : OpenServTool::RowList{});
  // Both lists are hidden first because the day before may have used the other one; the Refresh
  // below shows the right one again.
  shopContainer->SetVisible(false);
  questContainer->SetVisible(false);
  if (IsShopList(rows)) {
    shopContainer->Refresh(rows, reposition);
  } else {
    questContainer->Refresh(rows, reposition);
  }
  RefreshSubTabRedPoints();
}

// The screen.

SevenDayActivityUI::SevenDayActivityUI() = default;
// Covers a screen destroyed without Release. After a Release the call does nothing, because the
// flag is already cleared.
SevenDayActivityUI::~SevenDayActivityUI() { unsubscribe(); }

void SevenDayActivityUI::Init() {
  HOTFIX_VOID(SevenDayActivityUI, Init);
  BaseUI::Init();
  // A second Init must not add the handlers again, or each push would be handled twice.
  if (subscribed) return;
  subscribed = true;
  OpenServMgr::Instance().OnPointRwdUpdateAction.Add(this, &SevenDayActivityUI::onInfoUpdate);
  OpenServMgr::Instance().OnAtyDayInfoAction.Add(this, &SevenDayActivityUI::onInfoUpdate);
}

void SevenDayActivityUI::Release() {
  HOTFIX_VOID(SevenDayActivityUI, Release);
  // Done before the base class releases, so no push can reach a screen that is being taken down.
  unsubscribe();
  BaseUI::Release();
}

void SevenDayActivityUI::unsubscribe() {
  if (!subscribed) return;
  // Cleared even if the manager is gone, so a later Init can subscribe again.
  subscribed = false;
  if (!OpenServMgr::HasInstance()) return;
  OpenServMgr::Instance().OnPointRwdUpdateAction.Remove(this, &SevenDayActivityUI::onInfoUpdate);
  OpenServMgr::Instance().OnAtyDayInfoAction.Remove(this, &SevenDayActivityUI::onInfoUpdate);
}

void SevenDayActivityUI::OnInitUICtrl() {
  HOTFIX_VOID(SevenDayActivityUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  MainUIBackWidget::AddMutexBack(this);
  engine::GameObject* root = parentGO.Get();
  // The last callback tells which days are open. Tab indexes start at 0 and days at 1, so a login
  // count of 3 opens the indexes 0 to 2.
  dayTabContainer = std::make_unique<CommonTabContainer>(
      Child(root, "TabContainer"), [this](std::int32_t index) { OnSelectTab(index); },
      [](std::int32_t index) { return OpenServTool::GetLoginCnt() >= static_cast<std::uint32_t>(index + 1); });
  leftContainer = std::make_unique<SevenDayActivityLeftContainer>(Child(root, "LeftContainer"));
  rightContainer = std::make_unique<SevenDayActivityRightContainer>(Child(root, "RightContainer"));
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
}

void SevenDayActivityUI::OnPreOpen() {
  HOTFIX_VOID(SevenDayActivityUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (leftContainer) leftContainer->OnPreOpen();
  MainUIBackWidget::PreOpenHanle(this);
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
  // Registered only while the screen is open, and OnPreClose takes it off again, so the countdown
  // label is not updated in the background.
  TimeMgr::Instance().RegisterTimeModule(this);
  updateRedSprite();
  // Sets the label at once; otherwise it would show its old text until the first second has
  // passed.
  if (rightContainer) rightContainer->UpdateLeftTime();
}

void SevenDayActivityUI::OnAfterOpen() {
  HOTFIX_VOID(SevenDayActivityUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  // A role with no counted login day has no day to show.
  const std::uint32_t login = OpenServTool::GetLoginCnt();
  if (login == 0 || !dayTabContainer) return;
  // Opens on the latest day reached: a login count of 3 selects index 2, and a count of 12 is cut
  // to 7 and selects index 6.
  dayTabContainer->Select(static_cast<std::int32_t>(std::min<std::uint32_t>(login, kSevenDayDays)) - 1, true);
}

void SevenDayActivityUI::OnPreClose() {
  HOTFIX_VOID(SevenDayActivityUI, OnPreClose);
  BaseUI::OnPreClose();
  if (leftContainer) leftContainer->OnPreClose();
  TimeMgr::Instance().UnRegisterTimeModule(this);
}

void SevenDayActivityUI::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET == eTimeEventType::eTET_Second && rightContainer) rightContainer->UpdateLeftTime();
}

// Passes both flags on to the right part only. The left part keeps its pet, because curIndex is
// not touched here.
void SevenDayActivityUI::Refresh(bool reposition, bool resetSubIndex) {
  HOTFIX_VOID(SevenDayActivityUI, Refresh, reposition, resetSubIndex);
  if (leftContainer) leftContainer->Refresh();
  if (rightContainer && dayTabContainer) rightContainer->Refresh(dayTabContainer->GetIndex() + 1, reposition, resetSubIndex);
}

// The index passed in is not used. Refresh asks the tab container for it, so the container must
// have stored the new index before it makes this call.
void SevenDayActivityUI::OnSelectTab(std::int32_t index) {
  (void)index;
  Refresh(true, false);
  redressDayTabs();
}

void SevenDayActivityUI::redressDayTabs() {
  if (!dayTabContainer) return;
  const std::uint32_t login = OpenServTool::GetLoginCnt();
  dayTabContainer->RefreshWithTabButton([login](std::int32_t i, CommonTabButton* tab) {
    if (!tab->IsVisible()) return;
    engine::GameObject* root = tab->GetRootObject();
    const bool locked = login < static_cast<std::uint32_t>(i + 1);
    // A locked day shows the lock in place of both name sprites. For an open day they are not
    // touched here, so this function never turns one of them on.
    if (locked) {
      SetActive(Child(root, "SelectSprite"), false);
      SetActive(Child(root, "NoSelectSprite"), false);
    }
    SetActive(Child(root, "LockSprite"), locked);
    // Asked for locked days too, but the row check compares the login count with the day, so they
    // get no red point.
    tab->SetRedpoint(OpenServTool::IsHaveRedpoint(i + 1));
  });
}

void SevenDayActivityUI::RefreshPetInfoRedPoint() {
  HOTFIX_VOID(SevenDayActivityUI, RefreshPetInfoRedPoint);
  CheckLoadResource();
  updateRedSprite();
}

void SevenDayActivityUI::updateRedSprite() {
  HOTFIX_VOID(SevenDayActivityUI, updateRedSprite);
  // Skipped until a day has been set, since there is no list to redraw before that. Both flags are
  // false, so the scroll position and the chosen sub-tab stay as they are.
  if (rightContainer && rightContainer->GetDayIndex() >= 1) rightContainer->Refresh(false, false);
  redressDayTabs();
  // Covers all seven days and not just the one on show, and it runs while the screen is closed
  // too, which keeps the main screen's icon up to date.
  SevenDaySetIconRedPoint(OpenServTool::IsHaveRedpoint());
}

void SevenDayActivityUI::onInfoUpdate() {
  updateRedSprite();
  // The left part and the point rewards are redrawn only here, so a closed screen skips that work
  // and catches up in OnPreOpen.
  if (IsVisible()) Refresh(false, false);
}
