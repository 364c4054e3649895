/*
 * Fills the weekly reward rows and the grade list from the table in ArenaGradeConfigMgr. Each
 * screen walks the table on opening, finds or adds a row widget by config id and has the widget
 * look its config up again by that id. A weekly row deals its rewards out to a fixed set of slots
 * from the left and hides the slots it doesn't use. A slot works in one of two modes, reward cell
 * or rune bag, and its Refresh methods switch between them before SetVisible settles the button.
 * Neither screen subscribes to events, so what they show dates from the last refresh.
 */
#include "pvp/arena/ui/arena_reward_screens.h"

#include <set>

#include "config/framework/reward_item.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_long_press.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

const engine::Vector3 kWeeklySpring(5.0f, -75.0f, 0.0f);
const engine::Vector3 kGradeListSpring(5.0f, -40.0f, 0.0f);
constexpr float kGradeSpringStrength = 50.0f;

}  // namespace

// ---- one reward slot ----

ArenaWeeklyRwdItem::ArenaWeeklyRwdItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without a parent object the slot stays empty: no reward cell, no button and no label.
  if (_parentGO == nullptr) return;
  rewardItem = std::make_unique<RewardItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "RewardContainer"), false);
  // The button and the sprite are two components of the same object, so hiding the button's object
  // hides the icon as well.
  runeGiftBagButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "RuneGiftBagContainer/RuneButton");
  runeGiftBagSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RuneGiftBagContainer/RuneButton");
  runeGiftBagDescLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RuneGiftBagContainer/DescLabel");
  SetActive(runeGiftBagDescLabel.Get(), false);
  if (engine::UIButton* button = runeGiftBagButton.Get()) {
    if (engine::UILongPress* press = engine::UILongPress::Get(button->gameObject())) {
      // The handler captures this slot, so the slot must not move in memory. The row holds its
      // slots by unique_ptr, which keeps their addresses fixed while the vector grows.
      press->onLongPress.Add([this](bool _held, bool) { OnRunePress(_held); });
    }
  }
}

ArenaWeeklyRwdItem::~ArenaWeeklyRwdItem() {
  // The row object outlives its slots: the press must not reach a gone slot.
  if (engine::UIButton* button = runeGiftBagButton.Get()) {
    if (auto* press = button->gameObject()->GetComponent<engine::UILongPress>()) press->onLongPress.Clear();
  }
}

// Reached as the parent of the rune button; null when the slot has no button.
engine::GameObject* ArenaWeeklyRwdItem::GetRuneGiftBagContainer() const {
  engine::UIButton* button = runeGiftBagButton.Get();
  return button != nullptr ? button->gameObject()->parent() : nullptr;
}

// Releasing hides the description whatever it holds, while pressing shows it only if there is
// text, so an empty description opens no blank label.
void ArenaWeeklyRwdItem::OnRunePress(bool _held) {
  engine::UILabel* label = runeGiftBagDescLabel.Get();
  if (label == nullptr) return;
  if (!_held) {
    SetActive(label, false);
  } else if (!label->text().empty()) {
    SetActive(label, true);
  }
}

void ArenaWeeklyRwdItem::RefreshRewardItem(const RewardItem& _reward) {
  // Hiding the container, not just the button, matters: the row calls SetVisible(true) next, which
  // turns the button on, and the inactive container keeps it out of sight.
  SetActive(GetRuneGiftBagContainer(), false);
  if (rewardItem) {
    rewardItem->SetVisible(true);
    rewardItem->ShowRewardItem(_reward);
  }
}

// Switches the slot to the rune bag. The button may still be off from an earlier
// SetVisible(false), so the row follows this with SetVisible(true).
void ArenaWeeklyRwdItem::RefreshRuneGiftBag(const std::string& _spriteName, const std::string& _desc) {
  SetActive(GetRuneGiftBagContainer(), true);
  if (rewardItem) rewardItem->SetVisible(false);
  if (engine::UISprite* sprite = runeGiftBagSprite.Get()) sprite->spriteName = _spriteName;
  SetText(runeGiftBagDescLabel, _desc);
}

void ArenaWeeklyRwdItem::SetVisible(bool _visible) {
  SetActive(runeGiftBagButton.Get(), _visible);
  // Showing doesn't touch the reward cell, because RefreshRuneGiftBag has just hidden it and the
  // slot would otherwise show both.
  if (!_visible && rewardItem) rewardItem->SetVisible(false);
}

void ArenaWeeklyRwdItem::Clear() { SetActive(runeGiftBagButton.Get(), false); }

// ---- one weekly reward row ----

ArenaWeeklyRwdGridWidget::ArenaWeeklyRwdGridWidget() = default;
ArenaWeeklyRwdGridWidget::~ArenaWeeklyRwdGridWidget() = default;

void ArenaWeeklyRwdGridWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  mainSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RankMarkContainer/RankMarkSprite");
  arenaPointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainContainer/DownContainer/LeftContainer/NumberLabel");
  rankLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainContainer/DownContainer/RightContainer/NumberLabel");
  gradeNameSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "MainContainer/GradeTitleSprite");
  // Old slots must go before new ones are made: their destructors clear the long-press handlers,
  // and done later that would wipe the handlers the new slots put on the same buttons.
  rewardList.clear();
  // The child objects count from 1 and the vector from 0, so ItemWidget1 becomes rewardList[0].
  for (std::size_t i = 1; i <= kSlots; ++i) {
    rewardList.push_back(std::make_unique<ArenaWeeklyRwdItem>(EngineExtends::FindChildWithPath(_parentGO, "RwdItemContainer/ItemWidget" + std::to_string(i))));
  }
}

void ArenaWeeklyRwdGridWidget::Refresh(std::uint32_t _id) {
  const ArenaGradeConfig* row = ArenaGradeConfigMgr::Instance().GetConfig(_id);
  // An unknown id leaves the row showing what it showed before.
  if (row == nullptr) return;
  arenaGradeCfg = row;
  if (engine::UISprite* icon = mainSprite.Get()) {
    ArenaTool::SetGradeSprite(icon, row->Grade, true);
    // Scales the size the sprite has after SetGradeSprite, so it has to follow that call. The cast
    // drops the fraction: a width of 206 gives 175.1 and becomes 175.
    icon->SetDimensions(static_cast<std::int32_t>(static_cast<float>(icon->width()) * kGradeIconScale),
                        static_cast<std::int32_t>(static_cast<float>(icon->height()) * kGradeIconScale));
  }
  if (engine::UISprite* title = gradeNameSprite.Get()) title->spriteName = StringFormat("Arena_GradeRankName{0}", row->Grade);
  SetText(arenaPointLabel, std::to_string(row->ArenaPoints));
  if (engine::UILabel* rank = rankLabel.Get()) {
    // A zero condition leaves the old text in the label, which is harmless because the next line
    // hides the whole block around it.
    if (row->RankCondition != 0) rank->SetText(std::to_string(row->RankCondition));
    SetActive(rank->gameObject()->parent(), row->RankCondition != 0);
  }
  // Index of the next free slot; the lambda and the rune bag branch both advance it, so the order
  // of the calls below is the order on screen.
  std::size_t next = 0;
  const auto reward = [this, &next](const RewardItem& item) {
    // Rewards that find no free slot are dropped. A row with pet, diamonds, rune bag, gold and
    // store credit fills four slots and leaves the store credit out.
    if (next >= rewardList.size()) return;
    rewardList[next]->RefreshRewardItem(item);
    rewardList[next++]->SetVisible(true);
  };
  // A pet passes its id with an amount of 1, whereas the currencies below pass id 0 and their
  // amount.
  if (row->Pet != 0) reward(RewardItem(eRewardItemType::eRTT_Pet, row->Pet, 1, 0));
  if (row->Diamond != 0) reward(RewardItem(eRewardItemType::eRTT_Diamond, 0, row->Diamond, 0));
  const std::string icon = row->RuneGiftBagIcon.value_or("");
  // The bag needs both an icon and a rune count; an icon with a count of 0 takes no slot.
  if (!icon.empty() && row->RuneNumber != 0 && next < rewardList.size()) {
    rewardList[next]->RefreshRuneGiftBag(icon, row->RuneGiftBagDesc.value_or(""));
    rewardList[next++]->SetVisible(true);
  }
  if (row->Gold != 0) reward(RewardItem(eRewardItemType::eRTT_Gold, 0, row->Gold, 0));
  if (row->StoreCredit != 0) reward(RewardItem(eRewardItemType::eRTT_ArenaPoint, 0, row->StoreCredit, 0));
  // Clears what an earlier row left behind: with gold alone, next is 1 and slots 1 to 3 are
  // hidden.
  for (std::size_t i = next; i < rewardList.size(); ++i) rewardList[i]->SetVisible(false);
  // The grid sorts names as text, where "10" comes before "2". Adding the base gives 10002 and
  // 10010, which sort in id order as long as all names have five digits.
  SetName(std::to_string(row->ID + kNameBase));
}

ArenaWeeklyRewardUI::ArenaWeeklyRewardUI() = default;
ArenaWeeklyRewardUI::~ArenaWeeklyRewardUI() = default;

void ArenaWeeklyRewardUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  myRankLabel = GetChildControl<engine::UILabel>("BgContainer/BlueSprite/Label/Num");
  rwdWidgetGrid = std::make_unique<Grid>(GetChildControl<engine::UIGrid>("RewardScrollView/Grid"),
                                         EngineExtends::FindChildWithPath(root, "RewardScrollView/RewardWidget"), engine::UISorting::Alphabetic);
}

void ArenaWeeklyRewardUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
}

void ArenaWeeklyRewardUI::refresh() {
  if (!rwdWidgetGrid) return;
  rwdWidgetGrid->RemoveAll();
  for (const auto& [id, row] : ArenaGradeConfigMgr::Instance().config) {
    ArenaWeeklyRwdGridWidget* widget = rwdWidgetGrid->GetValue(id);
    if (widget == nullptr) widget = rwdWidgetGrid->Add(id, std::make_unique<ArenaWeeklyRwdGridWidget>());
    if (widget != nullptr) widget->Refresh(id);
  }
  rwdWidgetGrid->SpringBegin(kWeeklySpring, kGradeSpringStrength);
  if (engine::UIGrid* grid = rwdWidgetGrid->GetUIGrid()) grid->Reposition();
  const pb::MsgArenaInfoSync* info = ArenaMgr::Instance().GetArenaInfo();
  // Missing arena info and a place of 0 both show the message for an unranked player.
  SetText(myRankLabel, info != nullptr && info->rankindex() != 0 ? std::to_string(info->rankindex())
                                                                   : MsgCfgTool::GetMsgByMsgId("CrossPvpLeagueMgr_1"));
}

// ---- grade list ----

void ArenaGradeInfoGridWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  mainSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "GradeSprite");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DescLabel");
}

void ArenaGradeInfoGridWidget::Refresh(std::uint32_t _id) {
  const ArenaGradeConfig* row = ArenaGradeConfigMgr::Instance().GetConfig(_id);
  // An unknown id leaves the sprite and the text as they were.
  if (row == nullptr) return;
  arenaGradeCfg = row;
  ArenaTool::SetGradeSprite(mainSprite.Get(), row->Grade, true);
  SetText(descLabel, MsgCfgTool::GetMsgCfgFormat("ArenaGradeInfoUI_Desc", row->ArenaPoints));
}

ArenaGradeInfoUI::ArenaGradeInfoUI() = default;
ArenaGradeInfoUI::~ArenaGradeInfoUI() = default;

void ArenaGradeInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  gradeInfoGrid = std::make_unique<Grid>(GetChildControl<engine::UIGrid>("GradeScrollView/Grid"),
                                         EngineExtends::FindChildWithPath(root, "GradeScrollView/GradeItem"), engine::UISorting::Alphabetic);
}

void ArenaGradeInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
}

void ArenaGradeInfoUI::refresh() {
  if (!gradeInfoGrid) return;
  std::set<std::uint32_t> kept;
  for (const auto& [id, row] : ArenaGradeConfigMgr::Instance().config) {
    // insert reports false for a grade already met, so the first row in table order stands for its
    // grade: ids 1 and 2 of the same grade give one entry, keyed 1.
    if (!kept.insert(row->Grade).second) continue;
    ArenaGradeInfoGridWidget* widget = gradeInfoGrid->GetValue(id);
    if (widget == nullptr) widget = gradeInfoGrid->Add(id, std::make_unique<ArenaGradeInfoGridWidget>());
    if (widget != nullptr) widget->Refresh(id);
  }
  gradeInfoGrid->SpringBegin(kGradeListSpring, kGradeSpringStrength);
  if (engine::UIGrid* grid = gradeInfoGrid->GetUIGrid()) grid->Reposition();
}
