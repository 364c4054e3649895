/*
 * Binds a row's player controls and fills them from plain values, so rows with different record
 * types can share it. Bind has to come first, since Show and Clear write to the controls it finds.
 */
#include "social/friend/ui/friend_row_look.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "social/friend/manager/friend_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"

void FriendRowLook::Bind(engine::GameObject* _row) {
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_row, "HeadBgSprite/HeadSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_row, "NameLabel");
  vipTitleLabel = EngineExtends::GetChildControl<engine::UILabel>(_row, "VipTitleLabel");
  vipSprite = EngineExtends::GetChildControl<engine::UISprite>(_row, "VipTitleLabel/VipSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_row, "LvTitleLabel/LvLabel");
  offlineLabel = EngineExtends::GetChildControl<engine::UILabel>(_row, "StatusTitleLabel/OfflineLabel");
  onlineLabel = EngineExtends::GetChildControl<engine::UILabel>(_row, "StatusTitleLabel/OnlineLabel");
}

void FriendRowLook::Show(std::uint32_t _headImage, const std::string& _name, std::uint32_t _vipType, std::uint32_t _lv, bool _isOnline,
                         std::uint32_t _offlineTime) {
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), _headImage);
  widget_tools::SetText(nameLabel, PlayerText::ForLabel(_name, PlayerText::kRoleNameBytes));
  CommonUITool::SetPlayerVipSprite(vipSprite.Get(), _vipType);
  const engine::UISprite* vip = vipSprite.Get();
  // The title follows the sprite's state, so this must run after SetPlayerVipSprite. A row without
  // the sprite hides its title.
  widget_tools::SetActive(vipTitleLabel, vip != nullptr && vip->gameObject()->activeSelf());
  widget_tools::SetText(lvLabel, std::to_string(_lv));
  widget_tools::SetActive(onlineLabel, _isOnline);
  widget_tools::SetActive(offlineLabel, !_isOnline);
  if (!_isOnline) {
    // A leave time ahead of the server clock (a clock step) reads as just now.
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // Left at 940 with the server at 1000 gives 60 seconds. Left at 1010 gives 0, where the
    // unsigned subtraction would wrap.
    widget_tools::SetText(offlineLabel, FriendMgr::SecondsToChineseDesc(now > _offlineTime ? now - _offlineTime : 0u));
  }
}

// Hides both state labels, as an empty row is neither online nor offline. Head and VIP controls
// keep their state until the next Show.
void FriendRowLook::Clear() {
  widget_tools::SetText(nameLabel, "");
  widget_tools::SetText(lvLabel, "");
  widget_tools::SetActive(onlineLabel, false);
  widget_tools::SetActive(offlineLabel, false);
}
