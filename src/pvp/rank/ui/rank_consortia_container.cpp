/*
 * Draws guild ranking rows in two places: a scrolling grid and a single fixed row for the player's
 * guild. RankConsortiaContainer::Refresh empties the grid, asks whether the given module is also a
 * guild list, updates the fixed row with the answer and then fills the grid place by place. Both
 * places draw through RankConsortiaGridItem::Refresh, which copies what it needs out of a
 * short-lived view. A row must have been through Init before it is refreshed, because Init is
 * where its controls are looked up.
 */
#include "pvp/rank/ui/rank_consortia_container.h"

#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_scripts.h"
#include "pvp/rank/ui/rank_view_tools.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"

namespace {

using rank_views::AskDetails;
using rank_views::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

}  // namespace

void RankConsortiaGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rank1Sprite = Control<engine::UISprite>(_parentGO, "RankWidget/BgSprite1");
  rank2Sprite = Control<engine::UISprite>(_parentGO, "RankWidget/BgSprite2");
  rank3Sprite = Control<engine::UISprite>(_parentGO, "RankWidget/BgSprite3");
  rank4Sprite = Control<engine::UISprite>(_parentGO, "RankWidget/BgSprite4");
  rankLabel = Control<engine::UILabel>(_parentGO, "RankWidget/BgSprite4/RankLabel");
  consortiaNameLabel = Control<engine::UILabel>(_parentGO, "ConsortiaNameLabel");
  consortiaSprite = Control<engine::UISprite>(_parentGO, "ConsortiaNameLabel/Sprite");
  leaderNameLabel = Control<engine::UILabel>(_parentGO, "LeaderNameLabel");
  levelLabel = Control<engine::UILabel>(_parentGO, "LvLabel");
  prestigeLabel = Control<engine::UILabel>(_parentGO, "PrestigeLabel");
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [] {});
}

// Counts from 1 like the places do. Sprite 4 is shared by every place after the third, and other
// numbers give null.
engine::UISprite* RankConsortiaGridItem::GetRankSprite(std::size_t _i) const {
  switch (_i) {
    case 1: return rank1Sprite.Get();
    case 2: return rank2Sprite.Get();
    case 3: return rank3Sprite.Get();
    case 4: return rank4Sprite.Get();
    default: return nullptr;
  }
}

// Place 2 lights only the second sprite and leaves the label blank; place 7 lights the fourth and
// writes "7". Place 0 lights none. The label is a child of the fourth sprite, so it shows only
// together with it.
void RankConsortiaGridItem::setRankIndex(std::uint32_t _place) {
  SetActive(rank1Sprite.Get(), _place == 1);
  SetActive(rank2Sprite.Get(), _place == 2);
  SetActive(rank3Sprite.Get(), _place == 3);
  SetActive(rank4Sprite.Get(), _place > 3);
  SetText(rankLabel.Get(), _place < 4 ? std::string() : std::to_string(_place));
}

void RankConsortiaGridItem::Refresh(std::int32_t, const ConsortiaRankView* _item) {
  if (_item == nullptr || _item->baseInfo == nullptr) return;
  const pb::MsgConsortiaBaseInfo& base = *_item->baseInfo;
  consortiaId = base.consortiaid();
  setRankIndex(_item->rankIndex);
  ConsortiaToolScript::SetDadgeIcon(consortiaSprite.Get(), static_cast<std::int32_t>(base.icon()));
  SetText(leaderNameLabel.Get(), PlayerText::ForLabel(base.chairmanname(), PlayerText::kRoleNameBytes));
  ConsortiaToolScript::GetConsortiaHonor(base);
  SetText(levelLabel.Get(), StringFormat("Lv.{0}", base.consortialv()));
  SetActive(consortiaNameLabel.Get(), true);
  SetActive(consortiaSprite.Get(), true);
}

// The row has to exist before setConsortiaState, which uses it unchecked. The panel starts with
// the row hidden and the "none" label showing until a Refresh says otherwise.
RankPlayerConsortiaContainer::RankPlayerConsortiaContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  noneLabel = EngineExtends::FindChildWithPath(_parentGO, "NoneLabel");
  SetActive(noneLabel.Get(), false);
  itemWidget = std::make_unique<RankConsortiaGridItem>();
  itemWidget->Init(EngineExtends::FindChildWithPath(_parentGO, "RankItem"));
  setConsortiaState(false);
}

void RankPlayerConsortiaContainer::setConsortiaState(bool _inList) {
  itemWidget->SetVisible(_inList);
  SetActive(noneLabel.Get(), !_inList);
}

// A null module means the ranking on show is not a guild list. The view is a local that dies on
// return, which is fine because the row keeps no pointer to it.
void RankPlayerConsortiaContainer::Refresh(const IConsortiaRankList* _module, std::int32_t _type) {
  setConsortiaState(_module != nullptr);
  if (_module == nullptr) return;
  const ConsortiaRankView own = _module->GetPlayerConsortiaRankView();
  itemWidget->Refresh(_type, &own);
}

RankConsortiaContainer::RankConsortiaContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  auto* grid = Control<engine::UIGrid>(_parentGO, "RankListContainer/RankScrollView/Grid");
  engine::GameObject* tpl = EngineExtends::FindChildWithPath(_parentGO, "RankListContainer/RankScrollView/RankItem");
  // If the grid or the template is missing, rankItemGrid stays null. Refresh then skips the list
  // but still updates the player's guild row.
  if (grid != nullptr && tpl != nullptr) {
    rankItemGrid = std::make_unique<UIGridTemplate<std::uint64_t, RankConsortiaGridItem>>(grid, tpl, engine::UISorting::Alphabetic);
  }
  playerRankContainer = std::make_unique<RankPlayerConsortiaContainer>(EngineExtends::FindChildWithPath(_parentGO, "PlayerConsortiaRankContainer"));
}

void RankConsortiaContainer::SetVisable(bool _visible) { SetActive(parentGO.Get(), _visible); }

void RankConsortiaContainer::Refresh(const IRankModule& _module) {
  if (rankItemGrid) rankItemGrid->RemoveAll();
  // A cast across to a second interface the module may implement; null for every ranking that is
  // not about guilds. The old rows are already gone by then, so such a module leaves the grid
  // empty.
  const auto* guilds = dynamic_cast<const IConsortiaRankList*>(&_module);
  playerRankContainer->Refresh(guilds, _module.GetRankType());
  if (guilds == nullptr || !rankItemGrid) return;
  for (std::size_t i = 0; i < guilds->GetConsortiaCount(); ++i) {
    // Places count from 1, so index 0 asks for place 1.
    const ConsortiaRankView entry = guilds->GetConsortiaRankView(static_cast<std::int64_t>(i + 1));
    if (entry.baseInfo == nullptr) continue;
    const std::uint64_t key = entry.baseInfo->consortiaid();
    // Rows are keyed by guild id, so a guild listed twice reuses its row and the later entry wins:
    // at places 3 and 5 it appears once, as 5.
    RankConsortiaGridItem* row = rankItemGrid->GetValue(key);
    if (row == nullptr) row = rankItemGrid->Add(key, std::make_unique<RankConsortiaGridItem>());
    if (row != nullptr) row->Refresh(_module.GetRankType(), &entry);
  }
  // Laid out once, after the loop, when all rows exist. A missing scroll view only skips the
  // spring movement.
  rankItemGrid->RePositionNow();
  if (engine::UIScrollView* view = rankItemGrid->GetScrollView()) engine::SpringPanel::Begin(view->gameObject(), {0.0f, -225.0f, 0.0f}, 50.0f);
}
