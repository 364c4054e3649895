/*
 * Fills one row of a ranking grid. Init looks up the controls once and hooks the button;
 * ShowPlayer then writes a player's data into them and can be called again for another player. The
 * place decides which of two containers is visible, the top-three sprites or the plain number, and
 * also gives the row its sort name.
 */
#include "ui/widgets/rank_player_row_widget.h"

#include <utility>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "proto/msg_types.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

void RankPlayerRowWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HeadBgSprite/HeadSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvTitleLabel/LvLabel");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  arenaPointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FightPointLabel");
  top3Widget = EngineExtends::FindChildWithPath(_parentGO, "RankContainer/Top3Container");
  for (std::int32_t place = 1; place <= 3; ++place) {
    // Keyed by place, so key 2 holds RankSprite2 and ShowPlayer can compare the key with the
    // player's place.
    rankSpriteDict[place] = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RankContainer/Top3Container/RankSprite" + std::to_string(place));
  }
  otherRankWidget = EngineExtends::FindChildWithPath(_parentGO, "RankContainer/OtherContainer");
  rankLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RankContainer/OtherContainer/RankLabel");
  // The callback holds a bare this pointer, so the row has to live as long as its button can be
  // clicked.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "", [this] { OnClick(); }, MSG_UNKNOWN, nullptr);
}

// Null for a place outside 1 to 3, and for every place before Init has filled the map.
engine::UISprite* RankPlayerRowWidget::GetRankSprite(std::int32_t _place) const {
  const auto it = rankSpriteDict.find(_place);
  return it != rankSpriteDict.end() ? it->second.Get() : nullptr;
}

// The place is also the sort key: place 2 is named 1002 and place 12 is named 1012. As text, a
// bare 12 would come before 2.
void RankPlayerRowWidget::ShowPlayer(std::uint32_t _headImage, std::uint32_t _lv, std::string _nameText, std::uint32_t _point,
                                     std::uint32_t _rankIndex) {
  using widget_tools::SetActive;
  using widget_tools::SetText;
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), _headImage);
  SetText(lvLabel, std::to_string(_lv));
  SetText(nameLabel, std::move(_nameText));
  SetText(arenaPointLabel, std::to_string(_point));
  // Both containers go off first, so a row used again does not keep the display of its former
  // place.
  SetActive(top3Widget.Get(), false);
  SetActive(otherRankWidget.Get(), false);
  if (_rankIndex > 3) {
    SetText(rankLabel, std::to_string(_rankIndex));
    SetActive(otherRankWidget.Get(), true);
  } else {
    // Place 2 turns the second sprite on and the first and third off. A place of 0 also comes here
    // and lights none of them.
    for (const auto& [place, sprite] : rankSpriteDict) SetActive(sprite.Get(), static_cast<std::uint32_t>(place) == _rankIndex);
    SetActive(top3Widget.Get(), true);
  }
  // Widened so the last places do not wrap round to the front of the name sort.
  SetName(std::to_string(static_cast<std::uint64_t>(_rankIndex) + kNameBase));
}
