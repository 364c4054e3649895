/*
 * Fills two small reward screens: the odds of each preview tab, and a panel of reward icons placed
 * beside a pressed item. For the odds, the activity type selects a category row, each tab's first
 * entry selects a weight in it, and the weights become percentages of their sum. For the panel,
 * ShowRewardItem fills the icons and sizes the background, and SetPoition then uses that size to
 * choose a side, so it belongs after the fill.
 */
#include "mainui/reward/reward_ratio_ui.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/tables/lottery_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/screen_mgr.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

// The order matters: GetCategory returns the position plus one, so 30 gives 1 and 33 gives 4.
constexpr std::array<std::int32_t, 4> kEggActivityTypes{30, 31, 32, 33};
constexpr std::int32_t kRarityCount = 5;

using widget_tools::SetActive;

// The tab's weight in the category row; none for a tab that names no rarity of the row.
std::optional<std::uint32_t> TabWeight(const RewardPreviewUIData& _tab, const LotteryEggCategoryConfig* _row) {
  if (_row == nullptr || _tab.rewardItems.empty()) return std::nullopt;
  const float condition = _tab.rewardItems.front().condition1();
  // Written as a negated range so that NaN is refused too, before the cast to an integer. The
  // upper bound of 6 lets fractions such as 5.5 through, which truncate to 5.
  if (!(condition >= 1.0f && condition < static_cast<float>(kRarityCount + 1))) return std::nullopt;
  // Weights are stored from the highest rarity down: rarity 5 reads position 0, and rarity 1 reads
  // position 4. A row with fewer weights gives none for the lower rarities.
  const auto position = static_cast<std::size_t>(kRarityCount - static_cast<std::int32_t>(condition));
  if (position >= _row->CategoryWeight.size()) return std::nullopt;
  return _row->CategoryWeight[position];
}

}  // namespace

void RewardRatioUI::OnInitUICtrl() {
  HOTFIX_VOID(RewardRatioUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  for (std::size_t i = 0; i < kPairCount; ++i) {
    const std::string path = "UIGrid/" + std::to_string(i + 1);
    ratioList[i].sprite = GetChildControl<engine::UISprite>(path);
    ratioList[i].label = GetChildControl<engine::UILabel>(path + "/Label");
  }
  grid = GetChildControl<engine::UIGrid>("UIGrid");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

// Returns 0 for a type outside the table, otherwise a category counted from 1.
std::int32_t RewardRatioUI::GetCategory(std::int32_t _atyType) {
  const auto it = std::find(kEggActivityTypes.begin(), kEggActivityTypes.end(), _atyType);
  return it == kEggActivityTypes.end() ? 0 : static_cast<std::int32_t>(it - kEggActivityTypes.begin()) + 1;
}

std::string RewardRatioUI::PercentText(std::uint32_t _weight, std::uint32_t _total) {
  if (_total == 0) return "0";
  const float percent = static_cast<float>(_weight) / static_cast<float>(_total) * 100.0f;
  // Two places, halves to even (the default rounding mode rounds ties to even).
  const double rounded = std::nearbyint(static_cast<double>(percent) * 100.0) / 100.0;
  return FormatArgToString(FormatArg(rounded));
}

// Works in two passes, because no percentage can be computed before the total is complete. Weights
// 50, 30 and one unknown give a total of 80 and the texts 62.5, 37.5 and blank. Tabs beyond
// kPairCount are neither shown nor counted in the total.
void RewardRatioUI::ShowUI(const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _atyType) {
  HOTFIX_VOID(RewardRatioUI, ShowUI, _previewDatas, _atyType);
  CheckLoadResource();
  const LotteryEggCategoryConfig* row = LotteryEggCategoryConfigMgr::Instance().GetConfig(GetCategory(_atyType));
  const std::size_t shown = std::min(_previewDatas.size(), kPairCount);
  std::vector<std::optional<std::uint32_t>> weights;
  // Summed in 64 bits so that several large 32-bit weights cannot wrap; the sum is capped when
  // passed to PercentText.
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < shown; ++i) {
    weights.push_back(TabWeight(_previewDatas[i], row));
    total += weights.back().value_or(0);
  }
  const std::string suffix = MsgCfgTool::GetMessage("RewardRatioUI_0");
  for (std::size_t i = 0; i < shown; ++i) {
    const SpriteLabelPair& pair = ratioList[i];
    // tabName is a sprite name here, as on the preview tabs of a non-zero activity type, the case
    // in which the odds button is shown.
    if (engine::UISprite* sprite = pair.sprite.Get()) sprite->spriteName = _previewDatas[i].tabName;
    if (engine::UILabel* label = pair.label.Get()) {
      const bool known = weights[i].has_value();
      const auto sum = static_cast<std::uint32_t>(std::min<std::uint64_t>(total, UINT32_MAX));
      label->SetText(known ? PercentText(weights[i].value_or(0), sum) + suffix : std::string());
    }
    SetActive(pair.sprite.Get(), true);
    SetActive(pair.label.Get(), true);
  }
  // Hiding the sprite's object is enough, as the label is its child.
  for (std::size_t i = shown; i < kPairCount; ++i) SetActive(ratioList[i].sprite.Get(), false);
  if (engine::UIGrid* g = grid.Get()) g->Reposition();
  SetVisible(true, false);
}

RewardPressUI::RewardPressUI() = default;
RewardPressUI::~RewardPressUI() = default;

void RewardPressUI::OnInitUICtrl() {
  HOTFIX_VOID(RewardPressUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  bgSprite = GetChildControl<engine::UISprite>("BgSprite");
  rwdItemWidgetList.clear();
  for (std::size_t i = 0; i < kWidgetCount; ++i) {
    const std::string path = "RwdItem" + std::to_string(i + 1) + "Button";
    engine::GameObject* go = EngineExtends::FindChildWithPath(parentGO.Get(), path, false);
    // A missing object still takes a null slot, so index i keeps matching the object numbered i +
    // 1.
    rwdItemWidgetList.push_back(go != nullptr ? std::make_unique<RewardItemWidget>(go, false) : nullptr);
  }
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void RewardPressUI::ShowRewardItem(const std::vector<RewardItem>& _rwdItemList) {
  HOTFIX_VOID(RewardPressUI, ShowRewardItem, _rwdItemList);
  if (_rwdItemList.empty()) return;
  CheckLoadResource();
  // Every icon is cleared and hidden first, so rewards from a longer earlier list do not remain.
  // An invalid record, which leaves its icon untouched, then cannot show an old reward.
  for (const auto& widget : rwdItemWidgetList) {
    if (widget) {
      widget->Clear();
      widget->SetVisible(false);
    }
  }
  const std::size_t shown = std::min(_rwdItemList.size(), kWidgetCount);
  for (std::size_t i = 0; i < shown; ++i) {
    if (rwdItemWidgetList.size() > i && rwdItemWidgetList[i]) rwdItemWidgetList[i]->ShowRewardItem(_rwdItemList[i]);
  }
  // The background grows with the number of records shown: one gives 485, three give 785.
  if (engine::UISprite* bg = bgSprite.Get()) bg->SetWidth(150 * static_cast<std::int32_t>(shown) + 335);
  SetVisible(true, false);
}

// Prefers the left of the item and goes right when the panel would cross the left edge. With item
// width 100, panel width 485 and design width 1200, x = 0 reaches -540 and stays left at -355,
// while x = -100 would reach -640 and goes right to 185. Vertically it prefers the higher y and
// drops below the item when the top would pass half the design height. Positions are measured from
// the screen centre.
void RewardPressUI::SetPoition(engine::Vector3 _pressItemPos, float _itemWidth) {
  HOTFIX_VOID(RewardPressUI, SetPoition, _pressItemPos, _itemWidth);
  if (!parentGO) return;
  const float half = (_itemWidth + 10.0f) / 2.0f;
  const engine::UISprite* bg = bgSprite.Get();
  const float w = bg != nullptr ? static_cast<float>(bg->width()) : 0.0f;
  const float h = bg != nullptr ? static_cast<float>(bg->height()) : 0.0f;
  const ScreenMgr& screen = ScreenMgr::Instance();
  const float designWidth = static_cast<float>(screen.designWidth);
  const float designHeight = static_cast<float>(screen.designHeight);
  const float x = _pressItemPos.x;
  const float y = _pressItemPos.y;
  const float nx = x - half - w >= -designWidth / 2.0f ? x - half - 300.0f : x + half + 230.0f;
  const float ny = y + half + h > designHeight / 2.0f ? y - half - 180.0f : y + half + 50.0f + h - 255.0f;
  parentGO->transform()->SetLocalPosition({nx, ny, 0.0f});
}

// Uses the given position as it is, without the edge checks of SetPoition.
void RewardPressUI::SetPosition(engine::Vector3 _pressItemPos) {
  HOTFIX_VOID(RewardPressUI, SetPosition, _pressItemPos);
  if (parentGO) parentGO->transform()->SetLocalPosition(_pressItemPos);
}
