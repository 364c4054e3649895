/*
 * Fills one card with a rune's icon, name and stats and places it beside a pressed item.
 * OnInitUICtrl looks the controls up once; Show then rewrites the texts for the rune it is given,
 * and SetPoition moves the card's root by the rule in CardPosition. Show does not place the card
 * and SetPoition does not fill it, so a caller needs both.
 */
#include "rune/screens/rune_press_ui.h"

#include <fmt/format.h>

#include "core/loop/screen_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/rune.pb.h"
#include "rune/tools/rune_tool.h"
#include "rune/ui/rune_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

std::string PressStatText(const pb::MsgRuneStatsInfo& _stat) {
  const auto type = static_cast<eRuneStatsType>(_stat.statstype());
  return fmt::format("{} {}", RuneTool::GetRuneStatsName(type), RuneTool::GetRuneStatsValue(type, _stat.statsvalue()));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares RuneWidget
// and RewardItemWidget, and unique_ptr needs the full types to delete them.
RunePressUI::RunePressUI() = default;
RunePressUI::~RunePressUI() = default;

void RunePressUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "BgSprite");
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "RuneButton")) {
    runeWidget = std::make_unique<RuneWidget>(go, nullptr, false);
  }
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "RwdItemButton")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(go, false);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NameLabel");
  mainStatsLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "MainStatsLabel");
  for (std::size_t i = 0; i < subStatsLabelList.size(); ++i) {
    // Object names count from 1 and the array from 0: entry 0 is "SubStats/Stats1", entry 3 is
    // "SubStats/Stats4".
    subStatsLabelList[i] = EngineExtends::GetChildControl<engine::UILabel>(root, fmt::format("SubStats/Stats{}", i + 1));
  }
  if (EngineExtends::FindChildWithPath(root, "BgContainer/BlurButton") != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  }
}

void RunePressUI::Show(const pb::MsgRuneDataInfo& _rune) {
  CheckLoadResource();
  SetVisible(true, false);
  if (runeWidget) runeWidget->Refresh(_rune);
  if (nameLabel) nameLabel->SetText(RuneTool::GetRuneName(_rune));
  const auto showSub = [this](std::size_t _i, bool _shown) {
    if (engine::UILabel* label = subStatsLabelList[_i].Get()) label->gameObject()->SetActive(_shown);
  };
  // A rune with no main stat, or with stat type 0, shows no sub stats either, even if it carries
  // some. Blanking and hiding here keeps the previous rune's lines from staying on the card.
  if (!_rune.has_mainstats() || _rune.mainstats().statstype() == 0) {
    if (mainStatsLabel) mainStatsLabel->SetText("");
    for (std::size_t i = 0; i < subStatsLabelList.size(); ++i) showSub(i, false);
    return;
  }
  if (mainStatsLabel) mainStatsLabel->SetText(PressStatText(_rune.mainstats()));
  // With two sub stats, labels 0 and 1 are written and shown and labels 2 and 3 are hidden; a
  // fifth sub stat would have no label and is skipped.
  for (std::size_t i = 0; i < subStatsLabelList.size(); ++i) {
    const bool held = static_cast<int>(i) < _rune.substats_size();
    if (held) {
      if (engine::UILabel* label = subStatsLabelList[i].Get()) label->SetText(PressStatText(_rune.substats(static_cast<int>(i))));
    }
    showSub(i, held);
  }
}

// The card goes left of the item if it fits there, otherwise right, and above the item if it fits,
// otherwise below; the origin is the screen's centre. For width 90, half is 50. With a 400 by 300
// card on a 1280 by 720 design, an item at (0, 0) gives -450 >= -640 and 350 <= 360, so the card
// lands at (-350, 145). An item at (-300, 100) fails both tests and gives (-20, -130).
engine::Vector3 RunePressUI::CardPosition(engine::Vector3 _pos, float _itemWidth, float _w, float _h, float _designWidth,
                                          float _designHeight) {
  const float half = (_itemWidth + 10.0f) * 0.5f;
  const float x = _pos.x - half - _w >= -_designWidth * 0.5f ? _pos.x - half - 300.0f : _pos.x + half + 230.0f;
  const float y = _pos.y + half + _h > _designHeight * 0.5f ? _pos.y - half - 180.0f : _pos.y + half + 50.0f + (_h - 255.0f);
  return engine::Vector3(x, y, 0.0f);
}

void RunePressUI::SetPoition(engine::Vector3 _pos, float _itemWidth) {
  const ScreenMgr& screen = ScreenMgr::Instance();
  // Without the background sprite the size counts as 0, so the fit tests look at the item's edge
  // alone.
  const float w = bgSprite ? static_cast<float>(bgSprite->width()) : 0.0f;
  const float h = bgSprite ? static_cast<float>(bgSprite->height()) : 0.0f;
  const engine::Vector3 at = CardPosition(_pos, _itemWidth, w, h, static_cast<float>(screen.designWidth),
                                          static_cast<float>(screen.designHeight));
  if (engine::GameObject* root = parentGO.Get()) root->transform()->SetLocalPosition(at);
}
