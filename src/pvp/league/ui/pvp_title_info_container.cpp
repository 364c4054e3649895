/*
 * Builds a list of title entries and keeps it in step with the player's highest PvP title. Refresh
 * marks and hides entries, and a click is checked against the highest title again before it
 * reaches the caller's callback. Opening and closing the list is left to the caller, which reports
 * the state through SetShowTitleState.
 */
#include "pvp/league/ui/pvp_title_info_container.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_grade_widgets.h"
#include "world/player/player_mgr.h"

PvpTitleInfoContainer::PvpTitleInfoContainer(engine::GameObject* _parentGO, std::function<void()> _onTitleButton,
                                             std::function<void(ePlayerTitleType)> _onSetPlayerTitleAction)
    : parentGO(_parentGO), onSetPlayerTitleAction(std::move(_onSetPlayerTitleAction)) {
  if (_parentGO == nullptr) return;
  pvpTitleButton = EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/PVPTitleButton");
  pvpArrowSprite = EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/PVPTitleButton/ArrowSprite");
  // The number is both the widget's name suffix and the title's enum value, so entry i - 1 holds
  // title i. Refresh relies on this order.
  for (std::uint32_t i = 1; i <= kTitleCount; ++i) {
    engine::GameObject* item =
        EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/TitlesContainer/ScrollView/Grid/TitleValueWidget" + std::to_string(i));
    pvpTitleItemList.push_back(std::make_unique<PlayerTitleItem>(item, static_cast<ePlayerTitleType>(i),
                                                                 [this](ePlayerTitleType t) { onClickPlayerTitle(t); }));
  }
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "LeftContainer/PVPTitleButton", [cb = std::move(_onTitleButton)] {
    if (cb) cb();
  });
}

PvpTitleInfoContainer::~PvpTitleInfoContainer() = default;

void PvpTitleInfoContainer::Refresh(bool _onlyOwned) {
  const auto highest = static_cast<std::uint32_t>(PlayerMgr::Instance().GetRolePvpTitleType());
  for (std::uint32_t i = 1; i <= pvpTitleItemList.size(); ++i) {
    PlayerTitleItem& item = *pvpTitleItemList[i - 1];
    // Titles are owned as a run from 1 up to the highest. With a highest of 4, entries 1 to 4 are
    // owned and 5 to 10 are not; with 0 none is.
    item.Refresh(i <= highest);
    item.SetVisable(!_onlyOwned || i <= highest);
  }
}

void PvpTitleInfoContainer::onClickPlayerTitle(ePlayerTitleType _titleType) {
  const auto title = static_cast<std::uint32_t>(_titleType);
  const auto highest = static_cast<std::uint32_t>(PlayerMgr::Instance().GetRolePvpTitleType());
  // Unowned titles can be on show, so the click itself must refuse them. The lower bound rejects a
  // zero title, which would otherwise pass as not above the highest.
  if (title < 1 || title > highest) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("ArenaTitleInfoContainer_0"));
    return;
  }
  if (onSetPlayerTitleAction) onSetPlayerTitleAction(_titleType);
}

void PvpTitleInfoContainer::SetUnVisableTitleGridItems() {
  // Ownership marks stay as they were; the next Refresh decides again which entries are visible.
  for (const auto& item : pvpTitleItemList) item->SetVisable(false);
}

void PvpTitleInfoContainer::SetShowTitleState(bool _isShow) {
  // The state is kept even when there is no arrow to turn.
  isShowNow = _isShow;
  engine::GameObject* arrow = pvpArrowSprite.Get();
  if (arrow == nullptr) return;
  // The two turns are opposite, so a show followed by a hide cancels out.
  arrow->transform()->Rotate(engine::Vector3(0.0f, 0.0f, _isShow ? -180.0f : 180.0f));
}
